# Shared by the Wayland tests: the real-window session of tests/realwindow with weston running on
# its Xvfb screen (weston's X11 backend draws its output into one X window filling the screen),
# and the game started on SDL's Wayland driver. xdotool's input reaches weston's window, which
# hands it to the surface under the pointer or with the focus; xwd captures what weston draws.
# Source it with the arguments GAME_DIR CLOSE_WINDOW XWD_PIXEL FIND_WINDOW, then call start_xvfb,
# start_weston, copy_game and start_wayland_game.

GAME_DIR=$1 CLOSE_WINDOW=$2 XWD_PIXEL=$3 FIND_WINDOW=$4
. "$(dirname "${BASH_SOURCE[0]}")/../realwindow/xvfb-session.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=pellora-test
weston_pid=""

wayland_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  session_cleanup
}
trap wayland_cleanup EXIT

# As the session's wait, for up to a minute: weston's software rendering slows every start on a
# loaded machine. A check that holds returns at once.
wait_seconds=60

# weston's shell draws a plain background, no panel (its launcher would open a terminal at a
# stray click) and never locks the screen.
# weston draws the pointer itself, at 0,0 until the pointer moves in: the background is looked
# for away from it.
background="32 48 64"
weston_ready() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && [ "$(screen_pixel 512 5)" == "$background" ]; }
start_weston() {
  printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\nbackground-color=0xff203040\n' \
    >"$work/weston.ini"
  weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman \
    --socket="$WAYLAND_DISPLAY" --width=1000 --height=740 >"$work/weston.log" 2>&1 &
  weston_pid=$!
  wait_until weston_ready || { cat "$work/weston.log" >&2; fail "weston did not start"; }
  # weston follows the pointer only once it has crossed into its window, which is why its output
  # leaves a strip of the screen bare. The pointer then waits in a corner, out of the way. The
  # keys go to weston's window once it has the X focus, and on to the surface weston gives it.
  xdotool mousemove 1023 767 mousemove 995 735
  xdotool search --name '^Weston Compositor' windowfocus --sync
}

# The game's requests and events, as libwayland-client logs them.
protocol_log() { grep -a '^\[' "$work/game.log"; }

# The id of the main window's xdg_toplevel, once its title is set.
main_toplevel() { protocol_log | grep -ao 'xdg_toplevel@[0-9]*\.set_title(" Pellora")' | head -n 1 | cut -d . -f 1; }

# Sets origin_x and origin_y, which the session's window-relative helpers use, to where weston
# placed the main window (it has no frame: libdecor finds no plugin here).
find_origin() {
  xwd -root -silent >"$work/screen.xwd"
  read -r origin_x origin_y _ < <("$FIND_WINDOW" "$work/screen.xwd" 400 $background)
  [ -n "$origin_x" ]
}

# True once the title strip is painted: its gradient shows blue at the window's top middle.
title_strip_painted() {
  local r g b
  find_origin || return 1
  read -r r g b < <(screen_pixel $((400 + origin_x)) $((30 + origin_y)))
  ((b > 120 && r < 90))
}

# Starts the game on the Wayland driver and waits for its main window's first painting.
start_wayland_game() {
  SDL_VIDEODRIVER=wayland WAYLAND_DEBUG=client SDL_AUDIODRIVER=dummy "$work/game/pellora" \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  wait_until eval '[ -n "$(main_toplevel)" ]' || fail "no Wayland window was made"
  wait_until title_strip_painted || fail "the window was never painted"
}

# The last pointer position the game was told of, as "x y" in surface coordinates.
last_pointer() {
  protocol_log | grep -ao 'wl_pointer@[0-9]*\.\(motion([0-9]*, \|enter([0-9]*, wl_surface@[0-9]*, \)[0-9.]*, [0-9.]*)' |
    tail -n 1 | sed 's/.*, \([0-9]*\)\.[0-9]*, \([0-9]*\)\.[0-9]*)/\1 \2/'
}
pointer_seen_at() { [ "$(last_pointer)" == "$1 $2" ]; }

# Clicks at window coordinates. A click sent with the move goes where the pointer was: the move
# is made first, and the click once the game has been told of it.
click_at() {
  xdotool mousemove $(($1 + origin_x)) $(($2 + origin_y))
  wait_until pointer_seen_at "$1" "$2" || fail "the game never saw the pointer at $1,$2 (last at $(last_pointer))"
  xdotool click 1
}
