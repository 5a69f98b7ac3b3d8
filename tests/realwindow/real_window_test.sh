#!/usr/bin/env bash
# Starts the built game in a real X window (Xvfb, no window manager), checks that it opens at
# its place and size, that the start-up ran, that a click on START deals a game, and that
# closing the window ends the process with exit code 0. Pixels are read back with xwd.
set -euo pipefail

game_dir=$1 close_window=$2 xwd_pixel=$3

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

display=""
for n in $(seq 91 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

mkdir "$work/game"
cp -r "$game_dir"/. "$work/game/"
rm -f "$work/game/pellora.hs"
printf '4\r\n5000\r\n' >"$work/game/pellora.hs"
cd "$work/game"
SDL_AUDIODRIVER=dummy ./pellora >"$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^ Pellora$' | head -n 1) ||
  fail "no window appeared"
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
grep -q "Position: 107,103" <<<"$geometry" || fail "window not centred on the 1024x768 desktop"
grep -q "Geometry: 802x535" <<<"$geometry" || fail "client area is not 802x535"

# Reads one pixel of the screen as "r g b".
pixel() {
  xwd -root -silent >"$work/screen.xwd"
  "$xwd_pixel" "$work/screen.xwd" "$1" "$2"
}
# True when the pixel at window coordinates is within 40 of the given colour on each channel.
near() {
  local x=$(( $1 + 107 )) y=$(( $2 + 103 ))
  read -r r g b < <(pixel "$x" "$y")
  (( ${r} - $3 < 40 && $3 - ${r} < 40 && ${g} - $4 < 40 && $4 - ${g} < 40 &&
     ${b} - $5 < 40 && $5 - ${b} < 40 ))
}
wait_until() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.05; done
  return 1
}

# Target strip discs sit at window row 61 + 276 + 24; disc k is centred at 4 + 44 (k - 1) + 22.
disc_y=361
# The start-up deals a level-1 game: five discs, the sixth is hidden.
wait_until near 202 $disc_y 254 24 24 || fail "start-up deal: disc 5 not shown"
near 246 $disc_y 255 107 27 && fail "start-up deal: disc 6 shown"
grep -q $'^4\r$' pellora.hs || fail "progress file changed by the start-up"

# START sits at 8, 8 on the level panel, which lies at the board's top-left (window 0, 61).
xdotool mousemove --window "$window" 46 89 click 1
wait_until near 246 $disc_y 255 107 27 || fail "START did not deal the unlocked level 4"

"$close_window" "$window"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "exit code $status"; }
echo "real window: ok"
