#!/usr/bin/env bash
# A first run under Wine won by clicks is kept across a restart: the desktop's window, played
# without a display (the desktop build's plan_page_game), tells the clicks that win the pinned
# deal, the progress file the win leaves and the picture the next start shows. PLACE is where the
# program's folder stands and so where its progress file goes:
#   beside     a folder the player may write: the file beside the program
#   non-ascii  the same in a folder whose path is not ASCII
#   read-only  a folder the player may not write: the file in %APPDATA%\Pellora
#
# Usage: won_game.sh PLACE MASTER_PREFIX GAME_DIR PLAN_TOOL DESKTOP_GAME_DIR XWD_TO_PNG
set -uo pipefail
place=$1 master=$2 GAME_DIR=$3 plan_tool=$4 desktop_game=$5 XWD_TO_PNG=$6
# shellcheck source=wine-session.sh
source "$(dirname "$0")/wine-session.sh"
# shellcheck source=wine-window.sh
source "$(dirname "$0")/wine-window.sh"
pins=(--seed=20261216 --time=12:34:56)

# The plan: the win's clicks and progress, then the next start's picture with that progress.
plan() {
  mkdir "$work/$1" && cp "$plan_tool" "$work/$1/plan"
  [ -z "${3:-}" ] || cp "$3" "$work/$1/pellora.hs"
  (cd "$desktop_game" && "$work/$1/plan" "${pins[@]}" "$work/$1/last.png" $2) >"$work/$1/script" ||
    fail "plan_page_game failed"
}
plan won win
plan restart "" "$work/won/pellora.hs"
grep -q '^notice CONGRATULATIONS!!!$' "$work/won/script" || fail "the plan wins no game"

prepare_wine "$master"
start_xvfb
case $place in
  beside | read-only) folder="$work/game" ;;
  non-ascii) folder="$work/Spieler Ünïcødé 游戏/game" ;;
  *) fail "no such place: $place" ;;
esac
mkdir -p "$folder" && cp -r "$GAME_DIR"/. "$folder/" && cd "$folder" || fail "no game folder"
rm -f pellora.hs
expected_file=$folder/pellora.hs
if [ "$place" = read-only ]; then
  # The player may not add files to the program's folder. Root may write anywhere, so a test
  # run as root plays as the user nobody, in a prefix that user owns; the program code the prefix
  # shares with its master (hard links) stays as it is.
  player=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is needed to leave root"; exit 77; }
    player=nobody
    # The file naming the wineserver's folder names root's.
    rm -f "$WINEPREFIX/wineserver"
    find "$WINEPREFIX" ! -type l '(' -type d -o -links 1 ')' -exec chown 65534:65534 {} +
    chmod a+rx "$work"
    for program in wine wineserver; do
      printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups env USER=nobody HOME="%s" "%s" "$@"\n' \
        "$WINEPREFIX" "${!program}" >"$work/$program-as-player"
      chmod a+rx "$work/$program-as-player"
      printf -v "$program" '%s' "$work/$program-as-player"
    done
  fi
  chmod -R a-w "$folder"
  trap 'chmod -R u+w "$work" 2>/dev/null; wine_session_cleanup' EXIT
  expected_file=$WINEPREFIX/drive_c/users/$player/AppData/Roaming/Pellora/pellora.hs
fi

has_won_progress() { cmp -s "$expected_file" "$work/won/pellora.hs"; }

start_windows_game "${pins[@]}"
while read -r what x y; do
  [ "$what" = click ] && click_window_at "$x" "$y"
done <"$work/won/script"
# The notice, a window of its own, closes with Enter; the win is saved then.
timeout 30 xdotool search --sync --onlyvisible --name '^pellora$' >/dev/null || fail "no notice"
xdotool key Return
wait_until has_won_progress || fail "the win was not saved in $expected_file"
[ "$place" != read-only ] || [ ! -e "$folder/pellora.hs" ] || fail "a file beside the program"

end_windows_game
start_windows_game "${pins[@]}"
expect_window_shows "$work/restart/last.png" "restart-$place"
has_won_progress || fail "the restart changed the progress file"
echo "windows won game ($place): ok"
