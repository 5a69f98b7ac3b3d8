#!/usr/bin/env bash
# A puzzle may wait for its player for hours: the game lets the screen saver, and the screen
# lock that comes with it, come on over its idle window as over any other. The server's saver is
# set to come on after a second without input; it must come on while the game is open.
# Usage: screen_saver.sh WM GAME_DIR CLOSE_WINDOW XWD_PIXEL SCREEN_SAVER_STATE
set -uo pipefail
SCREEN_SAVER_STATE=$5
. "$(dirname "$0")/desktop-session.sh"

start_xvfb
start_wm
copy_game
xset s 1 0 || fail "cannot set the screen saver's time"
start_game
wait_until title_strip_painted || fail "the window was never painted"

saver_on() { [ "$("$SCREEN_SAVER_STATE")" == on ]; }
wait_until saver_on || fail "the screen saver never came on: it is $("$SCREEN_SAVER_STATE")"

close_game 0
echo "screen saver: ok"
