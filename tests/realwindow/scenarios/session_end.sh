#!/usr/bin/env bash
# The session ends while a win is being announced: the terminal that started the game closes
# (SIGHUP), or the X server goes away (the player logs out). The progress file stays as it was
# while "CONGRATULATIONS!!!" is open, and holds the win once the game has ended.
set -uo pipefail
. "$(dirname "$0")/scenario-lib.sh"

# Starts a first run and plays it to its win, leaving the notice open.
win_and_leave_the_notice_open() {
  win_a_first_run_to_its_notice
  progress_file_is 1 100 || fail "the file changed while the notice was open: $(od -c pellora.hs)"
}

start_xvfb
copy_game

win_and_leave_the_notice_open
kill -HUP "$game_pid"
expect_game_end 0
progress_file_is 2 "$best" || fail "the win was not saved on a hang-up: $(od -c pellora.hs)"
echo "hang-up during the win's notice: ok"

win_and_leave_the_notice_open
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
# Xlib ends the program itself, with its own exit code, once the connection is gone.
wait "$game_pid"
game_pid=""
progress_file_is 2 "$best" || fail "the win was not saved when the X server went away: $(od -c pellora.hs)"
echo "X server gone during the win's notice: ok"
