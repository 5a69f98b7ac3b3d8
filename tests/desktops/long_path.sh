#!/usr/bin/env bash
# Started from a folder whose path is longer than PATH_MAX, the game cannot learn where its
# program file is: it says so in the "Application Error" box (named by the name it was started
# by) and, once the box is closed, ends with exit code 1, rather than aborting.
set -uo pipefail
. "$(dirname "$0")/desktop-session.sh"

start_xvfb
start_wm
copy_game
# Twenty-two folders of 200 characters: 4,400 characters below the session's folder.
part=$(printf 'p%.0s' $(seq 200))
for _ in $(seq 22); do
  mkdir "$part" && cd "$part" || fail "could not make the deep folder"
done
cp "$work/game/pellora" . || fail "could not copy the program"

SDL_AUDIODRIVER=dummy ./pellora >"$work/game.log" 2>&1 &
game_pid=$!
error_box=""
error_box_open() {
  error_box=$(xdotool search --onlyvisible --name '^Application Error$' 2>/dev/null | head -n 1) &&
    [ -n "$error_box" ]
}
game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_until eval 'error_box_open || game_gone' || fail "no error box appeared"
error_box_open || { expect_game_end 1; fail "the game ended without its error box"; }
grep -q '^Exception EInOutError in module pellora at [0-9A-F]*\.$' "$work/game.log" ||
  fail "standard error does not tell the error as expected"
"$CLOSE_WINDOW" "$error_box"
expect_game_end 1
echo "program path past PATH_MAX: $(sed -n 3p "$work/game.log")"
echo "long program path: ok"
