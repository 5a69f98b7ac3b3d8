#!/usr/bin/env bash
# The Windows program's first complete frame under Wine is the desktop's, pixel for pixel: the
# desktop's snapshot tool renders the window with the same seed and the same pinned clock, in a
# fresh folder (a first start's progress), and the program is started with them.
#
# Usage: first_frame.sh MASTER_PREFIX GAME_DIR SNAPSHOT_TOOL DESKTOP_GAME_DIR XWD_TO_PNG
set -uo pipefail
master=$1 GAME_DIR=$2 snapshot_tool=$3 desktop_game=$4 XWD_TO_PNG=$5
# shellcheck source=wine-session.sh
source "$(dirname "$0")/wine-session.sh"
# shellcheck source=wine-window.sh
source "$(dirname "$0")/wine-window.sh"
pins=(--seed=20261216 --time=12:34:56)

mkdir "$work/snapshot"
cp "$snapshot_tool" "$work/snapshot/pellora_snapshot"
(cd "$desktop_game" && "$work/snapshot/pellora_snapshot" "${pins[@]}" "$work/expected.png") ||
  fail "the snapshot tool failed"

prepare_wine "$master"
start_xvfb
copy_game
start_windows_game "${pins[@]}"
expect_window_shows "$work/expected.png" first-frame
echo "windows first frame: ok"
