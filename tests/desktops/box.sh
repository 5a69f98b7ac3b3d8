#!/usr/bin/env bash
# The error box under a window manager: a modal dialog transient for the main window, in the
# screen's default visual and asking no compositor to step aside, offering neither minimising nor
# maximising, its frame centred on the screen; minimised, it comes back when the main window is activated; Return closes it. A box
# that another program destroys ends as if dismissed and the game goes on; a held Alt+F4 closes
# the box and nothing else; closing the main window through the window manager while a box is
# open ends the game with exit code 0.
# Usage: box.sh WM GAME_DIR CLOSE_WINDOW XWD_PIXEL READ_BOARD
set -uo pipefail
READ_BOARD=$5
. "$(dirname "$0")/desktop-session.sh"

# True once the board on the screen is a dealt one of five tapes: the laid-out row of tapes
# before the first deal leaves the side rod empty.
board_dealt() {
  local board
  find_origin
  xwd -root -silent >"$work/screen.xwd"
  board=$("$READ_BOARD" "$work/screen.xwd" "$origin_x" $((origin_y + 61)) 5 2>/dev/null) &&
    [ "$(cut -d ' ' -f 3 <<<"$board")" != "-" ]
}

# A check that fails is reported and the others still run; the test fails at its end.
flaws=0
flaw() { echo "FLAW: $*" >&2; flaws=$((flaws + 1)); }

# A window manager that has just handed the focus back to the main window may still hold the
# pointer's buttons for its own click-to-focus for a moment (kwin and mutter do): the click then
# never reaches the game, which sees only the pointer move. START is clicked until what it does
# shows; a further click meanwhile meets the box, which takes the input, or deals once more.
click_start_until() {
  local attempt
  for attempt in 1 2 3 4 5 6; do
    click_at 46 89
    wait_seconds=5 wait_until "$@" && return 0
  done
  return 1
}

# The script clicks START again within half a second of its last click, where SDL would report
# the second half of a double click, which START takes as no deal. A player's clicks on either
# side of a box are seconds apart; here no two clicks make a double click.
export SDL_MOUSE_DOUBLE_CLICK_TIME=0

start_xvfb
start_wm
copy_game
printf '1\r\n100\r\n' >pellora.hs
mv bg1.jpg "$work/bg1.jpg"
start_painted_game
wait_for_box

# What a window manager and a compositor read off both windows.
for w in "$window" "$box"; do
  [ "$(window_visual "$w")" == "$(default_visual)" ] ||
    flaw "window $w uses visual $(window_visual "$w"), the screen's default is $(default_visual)"
  [ -z "$(window_property "$w" _NET_WM_BYPASS_COMPOSITOR)" ] ||
    flaw "window $w asks the compositor to step aside: $(window_property "$w" _NET_WM_BYPASS_COMPOSITOR)"
done
grep -q '_NET_WM_WINDOW_TYPE_DIALOG' <<<"$(window_property "$box" _NET_WM_WINDOW_TYPE)" ||
  flaw "the box is no dialog: $(window_property "$box" _NET_WM_WINDOW_TYPE)"
grep -q '_NET_WM_STATE_MODAL' <<<"$(window_property "$box" _NET_WM_STATE)" ||
  flaw "the box is not modal: $(window_property "$box" _NET_WM_STATE)"
owner=$(window_property "$box" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
((owner == window)) || flaw "the box is transient for '$owner', not for the main window $window"
# A box offers neither minimising nor maximising: its Motif hints name the functions it offers,
# and a window manager that lists what it allows lists neither. Openbox and KWin keep offering to
# minimise a dialog whatever its hints say: there the box goes on being minimised with its owner
# (checked below).
read -r mflags mfunctions _ < <(window_property "$box" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
if ((${mflags:-0} & 1)); then
  # MWM_FUNC_ALL (1) reverses the sense of the others; MINIMIZE is 8, MAXIMIZE 16.
  ((mfunctions & (1 | 8 | 16))) && flaw "the box's Motif functions $mfunctions offer minimise or maximise"
else
  flaw "the box's Motif hints name no functions: $(window_property "$box" _MOTIF_WM_HINTS)"
fi
case $WM in
  openbox | kwin) refused='MAXIMIZE' ;;
  *) refused='MINIMIZE\|MAXIMIZE' ;;
esac
if grep -q "$refused" <<<"$(window_property "$box" _NET_WM_ALLOWED_ACTIONS)"; then
  flaw "$WM offers more than it should for the box: $(window_property "$box" _NET_WM_ALLOWED_ACTIONS)"
fi
echo "box and main window properties checked"

# The box stands centred on the screen (1024 x 768), frame and all.
read -r fx fy fw fh < <(frame_geometry "$box")
dx=$((2 * fx + fw - 1024)) dy=$((2 * fy + fh - 768))
echo "box frame ${fw}x${fh} at $fx,$fy: centre off by $((dx / 2)),$((dy / 2)) pixels (x2: $dx,$dy)"
((dx <= 4 && dx >= -4 && dy <= 4 && dy >= -4)) || flaw "the box's frame is not centred within 2 pixels"

# Minimised where the window manager allows it, the box comes back with the main window.
if grep -q _NET_WM_ACTION_MINIMIZE <<<"$(window_property "$box" _NET_WM_ALLOWED_ACTIONS)"; then
  xdotool windowminimize "$box"
  wait_until eval '! viewable "$box"' || fail "the box was not minimised"
  xdotool windowactivate "$window" 2>/dev/null
  if wait_until viewable "$box"; then
    echo "box minimised and brought back by activating the main window"
  else
    flaw "activating the main window did not bring its box back"
    xdotool windowmap "$box"
    wait_until viewable "$box" || fail "the box could not be mapped again"
  fi
else
  echo "box: $WM offers no minimising"
fi

xdotool windowfocus --sync "$box" key Return
wait_until box_closed || fail "Return did not close the box"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with its box"
# A window manager may take a click for its own while it hands the focus back.
wait_until main_window_active || fail "the main window did not become active after its box"

# START meets the missing picture again; another program destroys that box.
click_start_until box_open || fail "no message box appeared"
xdotool windowclose "$box"
wait_until box_closed || fail "the destroyed box is still shown"
wait_until main_window_active || fail "the main window did not become active after its box"
mv "$work/bg1.jpg" bg1.jpg
board_dealt && fail "a board was dealt although the background is missing"
click_start_until board_dealt || fail "the game did not go on after its box was destroyed"
echo "box destroyed by another program: the game went on"

# A held Alt+F4 closes the box, and its repeats reach the main window without closing it. Every
# window manager here keeps Alt+F4 for itself: there it is the window manager that closes.
if [ "$WM" == bare ]; then
  mv bg1.jpg "$work/bg1.jpg"
  click_start_until box_open || fail "no message box appeared"
  xdotool windowfocus --sync "$box"
  start_key_listener
  xdotool keydown alt+F4
  wait_until box_closed || fail "Alt+F4 did not close the box"
  repeats_seen() { (($(grep -c '^KeyPress' "$work/keys.log") >= 6)) || ! kill -0 "$game_pid" 2>/dev/null; }
  wait_until repeats_seen
  xdotool keyup alt+F4
  kill "$key_listener_pid"
  kill -0 "$game_pid" 2>/dev/null || fail "the held Alt+F4 closed the game after its box"
  mv "$work/bg1.jpg" bg1.jpg
  echo "held Alt+F4: closed the box alone ($(grep -c '^KeyPress' "$work/keys.log") repeats reached the main window)"
fi

# Closed through the window manager with a box open, the game ends with exit code 0.
mv bg1.jpg "$work/bg1.jpg"
click_start_until box_open || fail "no message box appeared"
close_through_wm 0
((flaws == 0)) || fail "$flaws of the checks failed"
echo "box under $WM: ok"
