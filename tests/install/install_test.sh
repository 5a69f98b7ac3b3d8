#!/usr/bin/env bash
# Installs the built game into a prefix in a player's home (with a blank and a "$" in its path,
# which the desktop entry must quote) and into a staging folder with DESTDIR, checks the files
# and the desktop entry, then starts the installed program as the desktop does, from the
# entry's Exec in its Path, in a real X window: it must open, find its first background and
# write its progress file in its installed folder.
set -uo pipefail
CMAKE=$1 BUILD_DIR=$2 GAME_SUBDIR=$3 CLOSE_WINDOW=$4 XWD_PIXEL=$5
. "$(dirname "$0")/../realwindow/xvfb-session.sh"

install_into() { "$CMAKE" --install "$BUILD_DIR" --prefix "$@" >"$work/install.log" 2>&1 ||
  fail "install failed: $(cat "$work/install.log")"; }

# The value of a key in the desktop entry, with the entry's own escapes (only "\\" is written
# here) undone.
entry_value() { local v; v=$(sed -n "s/^$1=//p" "$2"); printf '%s' "${v//\\\\/\\}"; }

# Exec holds one argument, quoted when it needs to be: undo the quoting.
exec_program() {
  local v
  v=$(entry_value Exec "$1")
  if [[ $v == \"*\" ]]; then v=${v:1:-1}; v=$(sed 's/\\\(.\)/\1/g' <<<"$v"); fi
  printf '%s' "$v"
}

# A 32 x 32 PNG: the signature, then the header chunk's width and height.
is_png_32x32() {
  [ "$(od -An -tx1 -N24 "$1" | tr -d ' \n')" == \
    "89504e470d0a1a0a0000000d4948445200000020""00000020" ]
}

prefix="$work/home of \$player/.local"
install_into "$prefix"
game="$prefix/$GAME_SUBDIR"
entry="$prefix/share/applications/pellora.desktop"

expected=$(printf '%s\n' pellora 1.wav 2.wav 3.wav cheering.wav oooh.wav bg{1..10}.jpg | sort)
[ "$(ls "$game" | sort)" == "$expected" ] || fail "the game folder holds: $(ls "$game")"
[ -x "$game/pellora" ] || fail "the program is not executable"
is_png_32x32 "$prefix/share/icons/hicolor/32x32/apps/pellora.png" || fail "no 32x32 PNG icon"

[ -f "$entry" ] || fail "no desktop entry"
cat "$entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
else
  echo "desktop-file-validate not installed: the entry's format is not validated"
fi
[ "$(exec_program "$entry")" == "$game/pellora" ] || fail "Exec is not the installed program"
[ "$(entry_value Path "$entry")" == "$game" ] || fail "Path is not the game folder"
[ "$(entry_value Icon "$entry")" == pellora ] || fail "Icon is not pellora"
[ "$(entry_value Categories "$entry")" == "Game;LogicGame;" ] || fail "not in the game menus"
[ "$(entry_value Type "$entry")" == Application ] || fail "not an application entry"

# A package build stages the files with DESTDIR; the entry names the final places.
DESTDIR="$work/stage" install_into /usr/local
staged="$work/stage/usr/local/share/applications/pellora.desktop"
[ -f "$work/stage/usr/local/$GAME_SUBDIR/pellora" ] || fail "DESTDIR: no program"
[ "$(exec_program "$staged")" == "/usr/local/$GAME_SUBDIR/pellora" ] || fail "DESTDIR leaked into Exec"
[ "$(entry_value Path "$staged")" == "/usr/local/$GAME_SUBDIR" ] || fail "DESTDIR leaked into Path"

# Started as the desktop starts it. The start-up reads the progress file only after it has dealt
# the first game, which needs bg1.jpg from the current folder: a written file shows both.
start_xvfb
cd "$(entry_value Path "$entry")" || fail "cannot enter Path"
start_game "$(exec_program "$entry")"
wait_until [ -f "$game/pellora.hs" ] || fail "no progress file in the installed folder"
cmp -s "$game/pellora.hs" <(printf '1\r\n100\r\n') || fail "progress file: $(od -c "$game/pellora.hs")"
xdotool search --class "^$(entry_value StartupWMClass "$entry")\$" | grep -qx "$window" ||
  fail "the window's class is not the entry's StartupWMClass"
# Disc 5 of the level-1 target strip (window row 361, centred at 4 + 44 * 4 + 22).
wait_until near 202 361 254 24 24 || fail "the first game was not dealt"
close_game 0
echo "install: ok"
