#!/usr/bin/env bash
# Another program destroys the main window (as `xdotool windowclose` does, or a window manager
# that crashed): the game ends as after a click on its close button, with exit code 0, both at
# rest and while a win is being announced, whose progress is saved all the same.
set -uo pipefail
. "$(dirname "$0")/scenario-lib.sh"

destroy_game_window() {
  xdotool windowclose "$window"
  expect_game_end 0
}

start_xvfb
copy_game

start_game
wait_for_deal 5
destroy_game_window
echo "destroyed at rest: ok"

win_a_first_run_to_its_notice
destroy_game_window
progress_file_is 2 "$best" || fail "the win was not saved: $(od -c pellora.hs)"
echo "destroyed during the win's notice: ok"
