#!/usr/bin/env bash
# The Windows program's first complete frame under Wine is the desktop's, pixel for pixel: the
# desktop's snapshot tool renders the window with the same seed and the same pinned clock, in a
# fresh folder (a first start's progress), and the program is started with them.
#
# Usage: first_frame.sh MASTER_PREFIX GAME_DIR SNAPSHOT_TOOL DESKTOP_GAME_DIR XWD_TO_PNG
set -uo pipefail
master=$1 GAME_DIR=$2 snapshot_tool=$3 desktop_game=$4 xwd_to_png=$5
# shellcheck source=wine-session.sh
source "$(dirname "$0")/wine-session.sh"
pins=(--seed=20261216 --time=12:34:56)

mkdir "$work/snapshot"
cp "$snapshot_tool" "$work/snapshot/pellora_snapshot"
(cd "$desktop_game" && "$work/snapshot/pellora_snapshot" "${pins[@]}" "$work/expected.png") ||
  fail "the snapshot tool failed"

prepare_wine "$master"
start_xvfb
copy_game
"$wine" ./pellora.exe "${pins[@]}" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ Pellora$' | head -n 1) ||
  fail "no window appeared"

# The window's place on the screen and its client area's size, as X sees Wine's window.
eval "$(xdotool getwindowgeometry --shell "$window")"
shows_snapshot() {
  xwd -root -silent >"$work/screen.xwd" &&
    "$xwd_to_png" "$work/screen.xwd" "$work/shown.png" "$X" "$Y" "$WIDTH" "$HEIGHT" &&
    cmp -s "$work/shown.png" "$work/expected.png"
}
if ! wait_until shows_snapshot; then
  kept=${TMPDIR:-/tmp}/pellora-windows-first-frame
  mkdir -p "$kept" && cp "$work/shown.png" "$work/expected.png" "$kept/"
  fail "the first frame (${WIDTH}x${HEIGHT} at $X,$Y) differs from the snapshot; both are in $kept"
fi
echo "windows first frame: ok"
