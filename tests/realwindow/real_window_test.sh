#!/usr/bin/env bash
# Starts the built game in a real X window (Xvfb, no window manager), checks that it opens at
# its place and size, that the start-up ran, that a click on START deals a game, and that
# closing the window ends the process with exit code 0. Pixels are read back with xwd.
set -uo pipefail
GAME_DIR=$1 CLOSE_WINDOW=$2 XWD_PIXEL=$3
. "$(dirname "$0")/xvfb-session.sh"

start_xvfb
copy_game
printf '4\r\n5000\r\n' >pellora.hs
start_game

geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q "Position: 107,103" <<<"$geometry" || fail "window not centred on the 1024x768 desktop"
grep -q "Geometry: 802x535" <<<"$geometry" || fail "client area is not 802x535"

# Target strip discs sit at window row 61 + 276 + 24; disc k is centred at 4 + 44 (k - 1) + 22.
disc_y=361
# The start-up deals a level-1 game: five discs, the sixth is hidden.
wait_until near 202 $disc_y 254 24 24 || fail "start-up deal: disc 5 not shown"
near 246 $disc_y 255 107 27 && fail "start-up deal: disc 6 shown"
grep -q $'^4\r$' pellora.hs || fail "progress file changed by the start-up"

# START sits at 8, 8 on the level panel, which lies at the board's top-left (window 0, 61).
click_at 46 89
wait_until near 246 $disc_y 255 107 27 || fail "START did not deal the unlocked level 4"

close_game 0
echo "real window: ok"
