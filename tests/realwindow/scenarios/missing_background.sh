#!/usr/bin/env bash
# Started where bg1.jpg is missing: the start-up reports it in the error box and stops, leaving
# the fourteen tapes at their laid-out places on the default background and the progress file
# unread. After the box is closed the window goes on: with the file back, START deals.
set -uo pipefail
. "$(dirname "$0")/scenario-lib.sh"

start_xvfb
copy_game
mv bg1.jpg "$work/bg1.jpg"
start_game

answer_box error "Cannot open file bg1.jpg."
[ -e pellora.hs ] && fail "the progress file was read although the start-up stopped"

wait_until read_board 14 || fail "no laid-out tapes: $(cat "$work/read_board.err")"
[ "$board" == "- 1,2,3,4,5,6,7,8,9,10,11,12,13,14 - 0 0" ] || fail "tapes not at their places: $board"

# Below the lower rod, right of the five target discs, only the background shows: the default
# one has a deep blue band along its bottom.
read -r r g b < <(window_rect_pixels 240 390 360 60 |
  awk '{ r += $1; g += $2; b += $3 } END { printf "%d %d %d\n", r / NR, g / NR, b / NR }')
echo "background below the rod: mean $r $g $b"
((r < 50 && g > 60 && g < 130 && b > 130)) || fail "the default background does not show"

mv "$work/bg1.jpg" bg1.jpg
click_at 46 89
wait_for_deal 5

close_game 0
echo "missing background: ok"
