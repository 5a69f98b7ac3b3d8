#!/usr/bin/env bash
# A first run that wins the level-1 game: the board is read off the screen, the shortest way to
# sort it is clicked on the arrows, the win is announced, its score and the unlocked level 2 are
# written to the progress file, and the next game deals six tapes. Whatever the win's notice
# needs is ready before the first click: fontconfig (the boxes' font) has read its configuration
# and mapped its caches by then, and a configuration taken away afterwards is never looked for.
set -uo pipefail
. "$(dirname "$0")/scenario-lib.sh"

start_xvfb
copy_game
cp "${FONTCONFIG_FILE:-/etc/fonts/fonts.conf}" "$work/fonts.conf" || fail "no fontconfig configuration"
export FONTCONFIG_FILE="$work/fonts.conf"
start_game
wait_for_deal 5
wait_until progress_file_is 1 100 || fail "first run did not create the progress file"
fontconfig_ready() { grep -q '\.cache-[0-9]*$' "/proc/$game_pid/maps"; }
wait_until fontconfig_ready || fail "the boxes' font was not made ready before the first click"
rm "$work/fonts.conf"

win_first_game
answer_box notice "CONGRATULATIONS!!!"
wait_until progress_file_is 2 "$best" || fail "progress file: $(od -c pellora.hs)"

# Level 2: six target discs (disc k is centred at 4 + 44 (k - 1) + 22 on window row 361) and a
# board of six tapes.
wait_until near 246 361 255 107 27 || fail "the next deal shows no sixth disc"
wait_for_deal 6

close_game 0
! grep -i fontconfig "$work/game.log" || fail "the win's notice looked for fontconfig's configuration"
echo "won game: ok"
