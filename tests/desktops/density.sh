#!/usr/bin/env bash
# The layout follows the density the desktop is set to (the Xft.dpi resource, 96 where it is
# unset), never the monitor's physical density: on a screen of 157 dots per inch by its size in
# millimetres, the game shows the layout for 96 dpi with Xft.dpi unset or 96, and the layouts
# for 120 and 144 dpi with Xft.dpi at those values, in a window as much larger as the screen
# allows. Xvfb gives its RandR output no size, so the screen's millimetres reach SDL only where
# SDL reads the core protocol's screen size: the case "physical" has it do so.
# Usage: density.sh WM GAME_DIR CLOSE_WINDOW XWD_PIXEL LAYOUT_SHOWS
set -uo pipefail
LAYOUT_SHOWS=$5
. "$(dirname "$0")/desktop-session.sh"

start_xvfb -dpi 157
start_wm
copy_game
printf '3\r\n700\r\n' >pellora.hs

layout_shows() {
  find_origin
  xwd -root -silent >"$work/screen.xwd"
  "$LAYOUT_SHOWS" "$work/screen.xwd" "$origin_x" "$origin_y" "$1" 2>"$work/layout.err"
}

# The window grows with the density: 802 x 535 scaled by 120 / 96 is 1003 x 669; at 144 dpi
# (1203 x 803) it is cut to the 1024 x 768 screen less the 8 x 27 pixels of a frame.
declare -A client_sizes=([96]=802x535 [120]=1003x669 [144]=1016x741)
for setting in unset physical 96 120 144; do
  if [ "$setting" == unset ] || [ "$setting" == physical ]; then
    xrdb -remove
    expected=96
  else
    echo "Xft.dpi: $setting" | xrdb -merge
    expected=$setting
  fi
  if [ "$setting" == physical ]; then
    SDL_VIDEO_X11_XRANDR=0 start_painted_game
  else
    start_painted_game
  fi
  wait_until layout_shows "$expected" ||
    fail "Xft.dpi $setting: $(cat "$work/layout.err")"
  read -r _ _ width height < <(client_geometry "$window")
  [ "${width}x$height" == "${client_sizes[$expected]}" ] ||
    fail "Xft.dpi $setting: a window of ${width}x$height, not ${client_sizes[$expected]}"
  echo "Xft.dpi $setting on a 157 dpi screen: the layout for $expected dpi, ${width}x$height"
  close_through_wm 0
done
echo "density: ok"
