# Shared by the tests of the Windows program's window under Wine (after wine-session.sh): the
# program started from the current folder, its window found, compared with a PNG, and clicked.
# Needs: XWD_TO_PNG (the desktop build's tool).

# Starts pellora.exe from the current folder with the arguments given, and waits for its window;
# sets game_pid, window and the window's place and size (X, Y, WIDTH, HEIGHT).
start_windows_game() {
  "$wine" ./pellora.exe "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ Pellora$' | head -n 1) ||
    fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Whether the window's client area shows exactly the picture in the PNG (PNGs written by the same
# writer are equal byte for byte when their pixels are); what it shows is left in $work/shown.png.
window_shows() {
  xwd -root -silent >"$work/screen.xwd" &&
    "$XWD_TO_PNG" "$work/screen.xwd" "$work/shown.png" "$X" "$Y" "$WIDTH" "$HEIGHT" &&
    cmp -s "$work/shown.png" "$1"
}

# Waits until the window shows the PNG; fails, keeping both pictures for a look, if it never does.
expect_window_shows() {
  wait_until window_shows "$1" && return 0
  local kept=${TMPDIR:-/tmp}/pellora-windows-$2
  mkdir -p "$kept" && cp "$work/shown.png" "$kept/shown.png" && cp "$1" "$kept/expected.png"
  fail "$2: the window (${WIDTH}x${HEIGHT} at $X,$Y) differs from the expected picture; both are in $kept"
}

# Clicks at window coordinates.
click_window_at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }

# Ends the game as Windows ends a program whose session is over and waits for it.
end_windows_game() {
  "$wineserver" -k
  wait "$game_pid" 2>/dev/null
  game_pid=""
}
