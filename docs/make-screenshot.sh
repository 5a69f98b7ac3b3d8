#!/usr/bin/env bash
# Remakes docs/screenshot.png from a build: the window as the program's own canvas draws it, in
# a mid game at level 6 with a tape in each lift place.
# Usage: docs/make-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$docs/../build}" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The snapshot tool reads the progress file from its own folder and the backgrounds from the
# current one, as the game does: both are this copy of the game folder.
cp "$build"/game/bg*.jpg "$build"/game/*.wav "$build/tools/snapshot/pellora_snapshot" "$folder/"
printf '6\r\n8450\r\n' >"$folder/pellora.hs"
cd "$folder"
# START, then B1_right, B3_down, B1_right on the arrow pad.
./pellora_snapshot "$docs/screenshot.png" 46,89 747,368 699,416 747,368
