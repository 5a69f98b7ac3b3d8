#!/usr/bin/env bash
# Ten starts in a row under a window manager, each giving a painted window that the window
# manager then closes (exit code 0); then ten starts with the error box at start-up (bg1.jpg
# missing), each closed through the window manager while the box is open. The window manager
# must have found nothing to complain about in the game's requests for the focus.
set -uo pipefail
. "$(dirname "$0")/desktop-session.sh"

start_xvfb
start_wm
copy_game

for run in $(seq 10); do
  start_painted_game
  close_through_wm 0
done
echo "10 of 10 plain starts gave a window and ended with exit 0"

mv bg1.jpg "$work/bg1.jpg"
for run in $(seq 10); do
  start_painted_game
  wait_for_box
  kill -0 "$game_pid" 2>/dev/null || fail "start $run: the game ended with its error box open"
  close_through_wm 0
done
echo "10 of 10 starts with an error box gave a window and ended with exit 0"

if grep -i 'timestamp of 0' "$work/wm.log"; then
  fail "$WM took our focus requests for a buggy client's"
fi
echo "starts under $WM: ok"
