# Shared by the desktop tests: the real-window session of tests/realwindow on a screen run by a
# window manager from Debian's packages (or by none), with the checks that look at our windows
# the way a window manager and a compositor see them.
# Source it with the arguments WM GAME_DIR CLOSE_WINDOW XWD_PIXEL, where WM is a window
# manager's name or "bare" for a screen without one.

WM=$1 GAME_DIR=$2 CLOSE_WINDOW=$3 XWD_PIXEL=$4
. "$(dirname "${BASH_SOURCE[0]}")/../realwindow/xvfb-session.sh"

# As the session's wait, for up to a minute: a window manager, and kwin's compositing on the
# processor above all, slow every start on a loaded machine. A check that holds returns at once.
wait_seconds=60

# The window managers and the programs they start write their settings, caches and logs into
# the home and the session's folders: all of them live in the session's folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
wm_pid=""

# The window manager runs in a message bus session of its own, which ends with it.
wm_command() {
  case $1 in
    openbox | fluxbox | metacity) echo "$1" ;;
    xfwm4) echo "xfwm4 --sm-client-disable" ;;
    mutter) echo "mutter --x11 --replace --sm-disable" ;;
    kwin) echo "kwin_x11 --replace" ;;
    *) return 1 ;;
  esac
}

# The window manager's own name, once it has announced itself on the screen.
wm_name() {
  local check
  check=$(xprop -root -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{ print $2 }')
  [ -n "$check" ] && xprop -id "$check" -notype 8u ' $0' _NET_WM_NAME 2>/dev/null | cut -d '"' -f 2
}
wm_ready() { [ -n "$(wm_name)" ]; }

# Starts the window manager named by WM (none for "bare") and waits until it runs the screen.
start_wm() {
  [ "$WM" == bare ] && return 0
  local command
  command=$(wm_command "$WM") || fail "no window manager named $WM"
  # shellcheck disable=SC2086
  dbus-run-session -- $command >"$work/wm.log" 2>&1 &
  wm_pid=$!
  wait_until wm_ready || { cat "$work/wm.log" >&2; fail "$WM did not take the screen"; }
  echo "window manager: $(wm_name)"
}

# The window manager ends when its X server goes, and the message bus session it runs in ends
# with it; whatever is left after a while is ended by its id.
desktop_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if [ -n "$wm_pid" ]; then
    local deadline=$((SECONDS + 10))
    while kill -0 "$wm_pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
    kill "$wm_pid" 2>/dev/null
  fi
  session_cleanup
}
trap desktop_cleanup EXIT

# The window's client area on the screen, as "x y width height". (xdotool's geometry counts a
# window manager's frame twice under some window managers.)
client_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print x, y, w, h }'
}

# Sets origin_x and origin_y, which the window-relative helpers of the session use, to where
# the window's client area is now: a window manager may place or move it after it shows.
find_origin() { read -r origin_x origin_y _ < <(client_geometry "$window"); }

# True once the title strip is painted: its gradient shows blue at the window's top middle,
# whatever the density.
title_strip_painted() {
  local r g b
  find_origin
  read -r r g b < <(screen_pixel $((400 + origin_x)) $((30 + origin_y)))
  ((b > 120 && r < 90))
}

# Starts the program (the copied game's, or the one named) and waits for its window. xdotool's
# own search with --sync ends with an X error when a window it walks past goes away meanwhile, as
# the last run's windows may still do under a window manager: this search is asked again.
game_window_shown() {
  window=$(xdotool search --onlyvisible --name '^ Pellora$' 2>/dev/null | head -n 1) && [ -n "$window" ]
}
start_game() {
  SDL_AUDIODRIVER=dummy "${1:-$work/game/pellora}" >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_until game_window_shown || fail "no window appeared"
}

# Starts the game and waits for its window and its first painting. The window-relative helpers
# of the session then address this window.
start_painted_game() {
  start_game "$@"
  wait_until title_strip_painted || fail "the window was never painted"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended after its window appeared"
}

# Asks the window manager to close the window, as its close button does (_NET_CLOSE_WINDOW),
# and checks the exit code. Without a window manager the close request goes to the window.
close_through_wm() {
  if [ "$WM" == bare ]; then
    "$CLOSE_WINDOW" "$window"
  else
    wmctrl -i -c "$window"
  fi
  expect_game_end "${1:-0}"
}

# The message boxes are captioned with the application title, "pellora".
box=""
box_open() {
  box=$(xdotool search --onlyvisible --name '^pellora$' 2>/dev/null | head -n 1) && [ -n "$box" ]
}
box_closed() { ! box_open; }
wait_for_box() { wait_until box_open || fail "no message box appeared"; }

# True when the window manager calls the main window the active one (always without one).
main_window_active() {
  [ "$WM" == bare ] && return 0
  local active
  active=$(xprop -root -notype 32x ' $0' _NET_ACTIVE_WINDOW | awk '{ print $2 }')
  [ -n "$active" ] && ((active == window))
}

# One property of a window as xprop prints it (empty when unset).
window_property() { xprop -id "$1" "$2" 2>/dev/null | grep -v 'not found\|no such atom'; }

# The window's frame on the screen, as "x y width height": the client area with the frame
# widths the window manager announces (_NET_FRAME_EXTENTS; a window manager's frame window may
# hold invisible borders besides).
frame_geometry() {
  local x y w h left=0 right=0 top=0 bottom=0 extents
  read -r x y w h < <(client_geometry "$1")
  extents=$(window_property "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
  echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# True when the window is mapped and viewable (not minimised, not withdrawn).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The visual of a window, and the screen's default one.
window_visual() { xwininfo -id "$1" | awk '/Visual:/ { print $2 }'; }
default_visual() { xdpyinfo | awk '/default visual id:/ { print $4; exit }'; }
