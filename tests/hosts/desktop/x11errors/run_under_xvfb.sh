#!/usr/bin/env bash
# Runs a test program on a private Xvfb display.
set -uo pipefail
. "$(dirname "$0")/../../../realwindow/xvfb-session.sh"
start_xvfb
"$@"
