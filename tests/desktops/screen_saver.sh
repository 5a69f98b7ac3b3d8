#!/usr/bin/env bash
# A puzzle may wait for its player for hours: the game lets the screen saver, and the screen
# lock that comes with it, come on over its idle window as over any other. Once the window is
# painted, the server's saver is set to come on after a second without input, and it must come
# on while the game is open. (Set earlier, it could come on before the window is there.)
# Usage: screen_saver.sh WM GAME_DIR CLOSE_WINDOW XWD_PIXEL SCREEN_SAVER_STATE
set -uo pipefail
SCREEN_SAVER_STATE=$5
. "$(dirname "$0")/desktop-session.sh"

start_xvfb
start_wm
copy_game
start_game
wait_until title_strip_painted || fail "the window was never painted"
xset s 1 0 || fail "cannot set the screen saver's time"

saver_on() { [ "$("$SCREEN_SAVER_STATE")" == on ]; }
wait_until saver_on || fail "the screen saver never came on: it is $("$SCREEN_SAVER_STATE")"

close_game 0
echo "screen saver: ok"
