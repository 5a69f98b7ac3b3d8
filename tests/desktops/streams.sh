#!/usr/bin/env bash
# Started with its standard streams closed, as some launchers start programs: the game finds
# them open on /dev/null, so that the X connections never take their descriptors and nothing
# written to standard error (here the sound library's complaint that there is no sound card)
# lands in an X connection. It starts, plays a cue and ends with exit code 0.
set -uo pipefail
. "$(dirname "$0")/desktop-session.sh"

start_xvfb
start_wm
copy_game

(SDL_AUDIODRIVER=alsa exec "$work/game/pellora" <&- >&- 2>&-) &
game_pid=$!
wait_until game_window_shown || fail "no window appeared"
wait_until title_strip_painted || fail "the window was never painted"

for fd in 0 1 2; do
  target=$(readlink "/proc/$game_pid/fd/$fd")
  echo "descriptor $fd: $target"
  [ "$target" == /dev/null ] || fail "descriptor $fd is $target, not /dev/null"
done

# The upper left arrow plays a cue.
click_at 651 368
game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
"$CLOSE_WINDOW" "$window"
wait_until game_gone || fail "the game did not end after its window was closed"
expect_game_end 0
echo "closed standard streams: ok"
