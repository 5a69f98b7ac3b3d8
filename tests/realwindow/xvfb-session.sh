# Shared by the real-window tests: a private Xvfb screen (1024 x 768, no window manager), the
# game started from a copy of its folder, and helpers to read pixels and wait for them.
# Source it, then call start_xvfb and start_game. Everything is cleaned up on exit.
#
# Needs: GAME_DIR (the ready-to-play folder), CLOSE_WINDOW and XWD_PIXEL (the two helper tools).

work=$(mktemp -d)
# Whatever fontconfig caches for the games goes here rather than into the caller's home.
export XDG_CACHE_HOME="$work/cache"
xvfb_pid=""
game_pid=""
window=""

session_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap session_cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && cat "$work/game.log" >&2; exit 1; }

# Xvfb picks a free display number itself and writes it once it accepts connections, so that
# two sessions started at the same moment never end up sharing one screen. Without -noreset it
# would reset whenever its last client leaves and refuse whoever connects meanwhile: a test that
# starts the game twice, or a test program that opens its connections anew, would fail now and
# then. Arguments go to Xvfb.
start_xvfb() {
  Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    if [ "$(wc -l <"$work/display")" -ge 1 ]; then
      export DISPLAY=":$(head -n 1 "$work/display")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/xvfb.log" >&2
  fail "Xvfb did not start"
}

# Copies the game folder to $work/game (run prepare hooks there before start_game) and makes it
# the current directory.
copy_game() {
  mkdir "$work/game"
  cp -r "$GAME_DIR"/. "$work/game/"
  rm -f "$work/game/pellora.hs"
  cd "$work/game" || fail "no game folder"
}

# Starts the program (the copied game's, or the one named) from the current directory and waits
# for its window.
start_game() {
  SDL_AUDIODRIVER=dummy "${1:-$work/game/pellora}" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^ Pellora$' | head -n 1) ||
    fail "no window appeared"
}

# Waits for the game to end and checks its exit code.
expect_game_end() {
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq "$1" ] || fail "exit code $status"
}

# Sends the window the close request of a window manager's close button and checks the exit code.
close_game() {
  "$CLOSE_WINDOW" "$window"
  expect_game_end "${1:-0}"
}

# One screen pixel as "r g b".
screen_pixel() {
  xwd -root -silent >"$work/screen.xwd"
  "$XWD_PIXEL" "$work/screen.xwd" "$1" "$2"
}

# Window origin on the screen; the game centres itself on the 1024 x 768 desktop.
origin_x=107
origin_y=103

# True when the pixel at window coordinates is within 40 of the colour on every channel.
near() {
  local r g b
  read -r r g b < <(screen_pixel $(( $1 + origin_x )) $(( $2 + origin_y )))
  (( r - $3 < 40 && $3 - r < 40 && g - $4 < 40 && $4 - g < 40 && b - $5 < 40 && $5 - b < 40 ))
}

# Retries a check until it holds, for up to wait_seconds (twenty unless a session sets more): a
# loaded machine may take that long, and a check that holds returns at once.
wait_seconds=20
wait_until() {
  local deadline=$((SECONDS + wait_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Clicks at window coordinates.
# Starts xev beside the game on the main window, writing the keys that reach it (and changes of
# its properties) to $work/keys.log, and waits until it listens: xev prints nothing until an event
# reaches it, so it is listening once it reports a change of a property of the window. Sets
# key_listener_pid.
key_listener_pid=""
start_key_listener() {
  xev -id "$window" -event keyboard -event property >"$work/keys.log" 2>&1 &
  key_listener_pid=$!
  key_listener_ready() {
    xprop -id "$window" -f _PELLORA_PROBE 8s -set _PELLORA_PROBE x
    grep -q PropertyNotify "$work/keys.log"
  }
  wait_until key_listener_ready || fail "xev did not start listening"
}

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
