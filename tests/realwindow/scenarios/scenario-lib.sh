# Shared by the scenarios: the real-window session of tests/realwindow, plus reading the board
# off the screen, clicking the arrows, and reading and closing the message boxes.
# Source it with the arguments GAME_DIR CLOSE_WINDOW XWD_PIXEL READ_BOARD SOLVE_BOARD BOX_SHOWS.

GAME_DIR=$1 CLOSE_WINDOW=$2 XWD_PIXEL=$3 READ_BOARD=$4 SOLVE_BOARD=$5 BOX_SHOWS=$6
. "$(dirname "${BASH_SOURCE[0]}")/../xvfb-session.sh"

# The board panel lies at 0, 61 in the window.
board_x=$origin_x
board_y=$((origin_y + 61))

# Centres of the arrow buttons in window coordinates: the pad lies at 620, 276 on the board,
# its 40 x 40 buttons in columns 11, 59, 107 and rows 11, 59.
declare -A arrow=(
  [B1_left]="651 368" [B3_up]="699 368" [B1_right]="747 368"
  [B2_left]="651 416" [B3_down]="699 416" [B2_right]="747 416"
)
click_arrow() { click_at ${arrow[$1]}; }

dump_screen() { xwd -root -silent >"$work/screen.xwd"; }

# Sets $board to the board on the screen (as solve_board takes it) once tapes 1 … $1 each show
# at one place.
read_board() {
  dump_screen
  board=$("$READ_BOARD" "$work/screen.xwd" "$board_x" "$board_y" "$1" 2>"$work/read_board.err")
}
# A dealt board always has a tape on the side rod; the laid-out row of tapes before the first
# deal has none.
board_dealt() { read_board "$1" && [ "$(cut -d ' ' -f 3 <<<"$board")" != "-" ]; }
wait_for_deal() {
  wait_until board_dealt "$1" ||
    fail "no deal of $1 tapes on the screen: ${board:-$(cat "$work/read_board.err")}"
}

# Prints the pixels of a window rectangle (x y width height), one "r g b" line each.
window_rect_pixels() {
  local x y points=()
  for ((y = $2; y < $2 + $4; y++)); do
    for ((x = $1; x < $1 + $3; x++)); do points+=($((x + origin_x)) $((y + origin_y))); done
  done
  dump_screen
  "$XWD_PIXEL" "$work/screen.xwd" "${points[@]}"
}

# The clicks-left display: vcLeft at 8, 101 on the clicks panel, which lies at 712, 0 on the board.
clicks_left_display() { window_rect_pixels 720 162 76 26 | md5sum; }
clicks_left_shows() { [ "$(clicks_left_display)" == "$1" ]; }
clicks_left_changed_from() { ! clicks_left_shows "$1"; }

# The message boxes are windows of their own, captioned with the application title (the
# program file's name, "pellora"; the main window's caption is " Pellora").
box=""
box_open() { box=$(xdotool search --onlyvisible --name '^pellora$' | head -n 1) && [ -n "$box" ]; }
box_closed() { ! box_open; }

# True when the open box is exactly the box of that kind (notice or error) showing that text.
box_shows() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$box")"
  dump_screen
  "$BOX_SHOWS" "$work/screen.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT" "$1" "$2"
}

# Waits for the box of that kind and text, then closes it with Enter as a player would.
answer_box() {
  wait_until box_open || fail "no message box appeared (expected \"$2\")"
  wait_until box_shows "$1" "$2" 2>/dev/null || { box_shows "$1" "$2"; fail "wrong message box"; }
  xdotool windowfocus --sync "$box" key Return
  wait_until box_closed || fail "Enter did not close the box \"$2\""
}

# True when the progress file holds exactly these two lines.
progress_file_is() { [ -f pellora.hs ] && cmp -s pellora.hs <(printf '%s\r\n%s\r\n' "$1" "$2"); }

# Plays the dealt level-1 game of a first run to its win by the shortest way, and sets $best to
# the best score the win must save.
win_first_game() {
  local clicks count left score
  clicks=$("$SOLVE_BOARD" $board) || fail "no plan for the board $board"
  count=$(wc -l <<<"$clicks")
  echo "board $board, won in $count clicks"
  for button in $clicks; do click_arrow "$button"; done
  left=$((50 - count))
  score=$((left + 2 * ((left + 10) + left * left)))
  best=$((score > 100 ? score : 100))
}

# A first run from no progress file, played to its win, its notice left open.
win_a_first_run_to_its_notice() {
  rm -f pellora.hs
  start_game
  wait_for_deal 5
  wait_until progress_file_is 1 100 || fail "first run did not create the progress file"
  win_first_game
  wait_until box_open || fail "the win was not announced"
  wait_until box_shows notice "CONGRATULATIONS!!!" 2>/dev/null || fail "wrong message box"
}
