# Helpers for the hostile-file tests, on top of the real-window session: the error box (a second
# top-level window captioned with the application title, "pellora"), how it looks and how it
# closes, and signs that the game still takes clicks.
#
# Needs, besides what xvfb-session.sh needs: XWD_TO_PNG and SHOT_DIR (where each box's
# screenshot is left for a person to look at).
. "$(dirname "${BASH_SOURCE[0]}")/../realwindow/xvfb-session.sh"

screen_width=1024
screen_height=768
box=""

box_shown() { xdotool search --onlyvisible --name '^pellora$' >/dev/null 2>&1; }

# Waits for the error box and checks that a person can read it: all of it on the screen,
# centred, and no larger than the message calls for ($1 x $2 at most). Leaves a screenshot.
expect_box() {
  local max_width=$1 max_height=$2 shot=$3 x y width height
  box=$(timeout 20 xdotool search --sync --onlyvisible --name '^pellora$' | head -n 1) ||
    fail "no error box appeared"
  read -r x y width height < <(xdotool getwindowgeometry --shell "$box" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}')
  echo "error box ${width}x${height} at $x,$y"
  xwd -root -silent >"$work/box.xwd" && mkdir -p "$SHOT_DIR" &&
    "$XWD_TO_PNG" "$work/box.xwd" "$SHOT_DIR/$shot.png"
  (( x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height )) ||
    fail "the error box ${width}x${height} at $x,$y does not fit on the screen"
  (( width <= max_width && height <= max_height )) ||
    fail "the error box is ${width}x${height}, more than the ${max_width}x${max_height} its text needs"
  (( width >= 100 && height >= 60 )) || fail "the error box is only ${width}x${height}"
  (( ${x} - (screen_width - width) / 2 <= 1 && (screen_width - width) / 2 - x <= 1 &&
     ${y} - (screen_height - height) / 2 <= 1 && (screen_height - height) / 2 - y <= 1 )) ||
    fail "the error box is not centred on the screen"
  box_width=$width box_height=$height
}

# A second more, as long as an error box takes to appear after the event that causes it.
no_box_for_a_while() {
  for _ in $(seq 10); do box_shown && fail "an unexpected error box appeared"; sleep 0.05; done
  return 0
}

box_gone() { ! box_shown; }

# The box takes the keyboard focus just after it shows; a key pressed before would go elsewhere.
box_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$box" ]; }

close_box_with_enter() {
  wait_until box_has_focus || fail "the error box did not take the keyboard focus"
  xdotool key --clearmodifiers Return
  wait_until box_gone || fail "Enter did not close the error box"
}

# The OK button is centred at the bottom: its lower edge one line height above the box's, and
# it is 1.75 line heights high. 31 pixels up lies inside it for every line height of 14 … 19.
close_box_with_click() {
  xdotool mousemove --window "$box" $(( box_width / 2 )) $(( box_height - 31 )) click 1
  wait_until box_gone || fail "a click on OK did not close the error box"
}

# The middle row of the clicks-left display (its digits' middle segments) as one line of text.
clicks_left_signature() {
  local x points=()
  for x in $(seq 760 3 795); do points+=($(( x + origin_x )) $(( 175 + origin_y ))); done
  xwd -root -silent >"$work/led.xwd"
  "$XWD_PIXEL" "$work/led.xwd" "${points[@]}" | tr '\n' ' '
}

# Clicks the lower left arrow, which always charges a click, and checks that the clicks-left
# display changed: the window takes clicks and runs the game's handlers.
expect_arrow_to_work() {
  local before
  before=$(clicks_left_signature)
  click_at 651 416
  wait_until eval '[ "$(clicks_left_signature)" != "$before" ]' ||
    fail "an arrow click left the clicks-left display as it was"
  no_box_for_a_while
}

click_start() { click_at 46 89; }

# Disc k of the target strip, in the window's row of discs.
disc_shown() { near $(( 4 + 44 * ($1 - 1) + 22 )) 361 "${@:2}"; }
