#!/usr/bin/env bash
# A level-1 game lost by spending its 50 clicks on an arrow that moves nothing (B1_left with an
# empty upper lift place): the loss is announced, the game is dealt again at level 1 with its
# 50 clicks, and the progress file stays as it was.
set -uo pipefail
. "$(dirname "$0")/scenario-lib.sh"

start_xvfb
copy_game
printf '1\r\n4321\r\n' >pellora.hs
start_game
wait_for_deal 5
full=$(clicks_left_display)

click_arrow B1_left
wait_until clicks_left_changed_from "$full" || fail "a click did not count"
xdotool click --repeat 49 --delay 10 1
answer_box notice "SORRY, YOU LOST"

wait_until clicks_left_shows "$full" || fail "the new game does not have 50 clicks"
wait_for_deal 5
near 246 361 255 107 27 && fail "the game after the loss is not level 1"
progress_file_is 1 4321 || fail "the loss changed the progress file: $(od -c pellora.hs)"

close_game 0
echo "lost game: ok"
