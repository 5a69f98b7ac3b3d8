#!/usr/bin/env bash
# A first run won from the keyboard alone: Tab gives START the focus, the arrows are played on
# their keys (by turns on the keypad's 7 8 9 / 1 2 3 and on Q W E / A S D), a held key shows its
# arrow pressed, and the win is saved as a won game's clicks would save it. Enter held on the
# notice closes it at its press; its release, with START focused, deals no second game.
set -uo pipefail
. "$(dirname "$0")/scenario-lib.sh"

declare -A letter_key=(
  [B1_left]=q [B3_up]=w [B1_right]=e [B2_left]=a [B3_down]=s [B2_right]=d
)
declare -A keypad_key=(
  [B1_left]=KP_7 [B3_up]=KP_8 [B1_right]=KP_9 [B2_left]=KP_1 [B3_down]=KP_2 [B2_right]=KP_3
)
# The pixels of an arrow button, 40 x 40 at its centre's place.
arrow_look() {
  local x y
  read -r x y <<<"${arrow[$1]}"
  window_rect_pixels $((x - 20)) $((y - 20)) 40 40 | md5sum
}
arrow_looks() { [ "$(arrow_look "$1")" == "$2" ]; }
arrow_look_changed_from() { ! arrow_looks "$1" "$2"; }

start_xvfb
copy_game
start_game
wait_for_deal 5
wait_until progress_file_is 1 100 || fail "first run did not create the progress file"
xdotool windowfocus --sync "$window" key Tab

clicks=$("$SOLVE_BOARD" $board) || fail "no plan for the board $board"
count=$(wc -l <<<"$clicks")
echo "board $board, won in $count key presses"
first=$(head -n 1 <<<"$clicks")
up=$(arrow_look "$first")
xdotool keydown "${keypad_key[$first]}"
wait_until arrow_look_changed_from "$first" "$up" || fail "a held key does not show its arrow pressed"
xdotool keyup "${keypad_key[$first]}"
wait_until arrow_looks "$first" "$up" || fail "a released key leaves its arrow pressed"
on_keypad=0
for button in $(tail -n +2 <<<"$clicks"); do
  if ((on_keypad)); then xdotool key "${keypad_key[$button]}"; else xdotool key "${letter_key[$button]}"; fi
  on_keypad=$((1 - on_keypad))
done
left=$((50 - count))
best=$((left + 2 * ((left + 10) + left * left)))

wait_until box_open || fail "the win was not announced"
wait_until box_shows notice "CONGRATULATIONS!!!" 2>/dev/null || fail "wrong message box"
# A held key repeats, as a player's keyboard makes it: the fault showed only where a repeat came
# to the game's window between the press that closed the box and the release.
xset r rate 200 20
xdotool windowfocus --sync "$box" keydown Return
wait_until box_closed || fail "Enter did not close the notice"
wait_until progress_file_is 2 "$best" || fail "progress file: $(od -c pellora.hs)"
wait_for_deal 6
dealt=$board
full=$(clicks_left_display)
# The focus back on the game's window, where a window manager puts it when the box closes; the
# key is held on, as a player's Enter is, until one of its repeats has reached the window, and
# only then released. xev, listening on the window beside the game, tells when a repeat came.
start_key_listener
xdotool windowfocus --sync "$window"
return_repeated() { grep -q 'keysym 0xff0d, Return' "$work/keys.log"; }
wait_until return_repeated || fail "no repeat of the held Enter reached the window"
xdotool keyup Return
kill "$key_listener_pid"
# Q with the upper lift place empty moves nothing and charges a click: once that shows, the
# release of Enter before it has been answered too.
xdotool key q
wait_until clicks_left_changed_from "$full" || fail "Q did not count"
read_board 6
[ "$board" == "$dealt" ] || fail "releasing Enter dealt again: $dealt became $board"

close_game 0
echo "keyboard game: ok"
