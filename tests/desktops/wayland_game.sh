#!/usr/bin/env bash
# The game on SDL's Wayland driver under weston: its window shows and is painted, the level-1
# game is played by clicks to its win, whose notice box is a toplevel modal for the main window
# (its parent is the main window's toplevel), Enter closes the box and the win is saved.
# Usage: wayland_game.sh GAME_DIR CLOSE_WINDOW XWD_PIXEL FIND_WINDOW READ_BOARD SOLVE_BOARD
set -uo pipefail
READ_BOARD=$5 SOLVE_BOARD=$6
. "$(dirname "$0")/weston-session.sh"

# The board panel lies at 0, 61 in the window; the arrows' centres in window coordinates.
declare -A arrow=(
  [B1_left]="651 368" [B3_up]="699 368" [B1_right]="747 368"
  [B2_left]="651 416" [B3_down]="699 416" [B2_right]="747 416"
)
board_dealt() {
  xwd -root -silent >"$work/screen.xwd"
  board=$("$READ_BOARD" "$work/screen.xwd" "$origin_x" $((origin_y + 61)) 5 2>/dev/null) &&
    [ "$(cut -d ' ' -f 3 <<<"$board")" != "-" ]
}
progress_file_is() { [ -f pellora.hs ] && cmp -s pellora.hs <(printf '%s\r\n%s\r\n' "$1" "$2"); }

# The toplevels the game asked to be modal for another, as "box parent" ids.
parented_toplevels() {
  protocol_log | sed -n 's/.*\(xdg_toplevel@[0-9]*\)\.set_parent(\(xdg_toplevel@[0-9]*\)).*/\1 \2/p'
}
box_shown() { [ -n "$(parented_toplevels)" ]; }
# True once the box is gone: SDL destroys its surface (the surface the box's toplevel was made
# for) when the box closes. Ids are reused, so only what came after the box was made counts.
box_surface() {
  local xdg_surface
  xdg_surface=$(protocol_log | grep -ao "xdg_surface@[0-9]*\.get_toplevel(new id $1)" | tail -n 1 | cut -d . -f 1)
  protocol_log | grep -ao "get_xdg_surface(new id $xdg_surface, wl_surface@[0-9]*)" | tail -n 1 |
    grep -o 'wl_surface@[0-9]*'
}
box_closed() {
  protocol_log | sed -n "/$1\.set_parent/,\$p" | grep -aq -- "-> $(box_surface "$1")\.destroy()"
}

start_xvfb
start_weston
copy_game
start_wayland_game
wait_until board_dealt || fail "no deal of five tapes on the screen"
wait_until progress_file_is 1 100 || fail "first run did not create the progress file"

clicks=$("$SOLVE_BOARD" $board) || fail "no plan for the board $board"
count=$(wc -l <<<"$clicks")
for button in $clicks; do click_at ${arrow[$button]}; done
echo "board $board, won in $count clicks"
left=$((50 - count))
score=$((left + 2 * ((left + 10) + left * left)))
best=$((score > 100 ? score : 100))

wait_until box_shown || fail "the win's notice came without a modal toplevel"
read -r box parent < <(parented_toplevels)
[ "$parent" == "$(main_toplevel)" ] || fail "the box $box is modal for $parent, not for the main window $(main_toplevel)"
echo "notice box $box modal for the main window $parent"

# weston gives the new toplevel the keyboard focus.
xdotool key Return
wait_until box_closed "$box" || fail "Enter did not close the box"
wait_until progress_file_is 2 "$best" || fail "progress file: $(od -c pellora.hs)"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended with its box"
echo "Wayland game: ok"
