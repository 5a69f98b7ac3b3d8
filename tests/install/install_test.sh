#!/usr/bin/env bash
# Installs the built game and starts the installed game as its player would, in a real X window.
#
# home: into a prefix in the player's home (with a blank and a "$" in its path, which the
#   desktop entry must quote): the game keeps the ready-to-play folder's shape, and started from
#   the entry's Exec in its Path it writes the progress file beside the program. A DESTDIR
#   staging gives an entry that names the final places.
# system: as root into a prefix outside any home, then started by an ordinary user who types
#   `pellora` in their home: the command finds the backgrounds, no error box shows, and the
#   first-run progress file lands in ~/.local/share/pellora/, the install's folders untouched.
set -uo pipefail
MODE=$1 CMAKE=$2 BUILD_DIR=$3 CLOSE_WINDOW=$4 XWD_PIXEL=$5
GAME_SUBDIR=$6 PROGRAM_SUBDIR=$7 DATA_SUBDIR=$8 COMMAND_SUBDIR=$9
. "$(dirname "$0")/../realwindow/xvfb-session.sh"
# The system install is made read-only for its owner too when the test does not run as root.
trap 'chmod -R u+w "$work" 2>/dev/null; session_cleanup' EXIT

install_into() { "$CMAKE" --install "$BUILD_DIR" --prefix "$@" >"$work/install.log" 2>&1 ||
  fail "install failed: $(cat "$work/install.log")"; }
# The same build installed with the game-folder layout, as a home install is configured.
install_as_folder_into() {
  "$CMAKE" -DPELLORA_INSTALL_LAYOUT=folder -DCMAKE_INSTALL_PREFIX="$1" \
    -P "$BUILD_DIR/cmake_install.cmake" >"$work/install.log" 2>&1 ||
    fail "install failed: $(cat "$work/install.log")"
}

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

# A PNG of SIZE x SIZE pixels: the signature, then the header chunk's width and height.
is_png_of_size() {
  local side
  side=$(printf '%08x' "$2")
  [ "$(od -An -tx1 -N24 "$1" | tr -d ' \n')" == "89504e470d0a1a0a0000000d49484452$side$side" ]
}

# What every install gives the desktop: entry, icons, metainfo, man page.
check_desktop_files() {
  local prefix=$1 entry=$1/share/applications/pellora.desktop size
  [ -f "$entry" ] || fail "no desktop entry"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
  else
    echo "desktop-file-validate not installed: the entry's format is not validated"
  fi
  [ "$(entry_value Icon "$entry")" == pellora ] || fail "Icon is not pellora"
  [ "$(entry_value Categories "$entry")" == "Game;LogicGame;" ] || fail "not in the game menus"
  [ "$(entry_value Type "$entry")" == Application ] || fail "not an application entry"
  for size in 16 24 32 48 64 128 256; do
    is_png_of_size "$prefix/share/icons/hicolor/${size}x$size/apps/pellora.png" "$size" ||
      fail "no ${size}x$size PNG icon"
  done
  ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null || fail "no metainfo"
  gzip -t "$prefix/share/man/man6/pellora.6.gz" || fail "no man page"
}

# Started by the window's own name: its class must be the one the entry promises.
check_window_class() {
  xdotool search --class "^$(entry_value StartupWMClass "$1")\$" | grep -qx "$window" ||
    fail "the window's class is not the entry's StartupWMClass"
}

# Disc 5 of the level-1 target strip (window row 361, centred at 4 + 44 * 4 + 22): the first
# game was dealt, so bg1.jpg was found in the current folder.
check_first_deal() { wait_until near 202 361 254 24 24 || fail "the first game was not dealt"; }

first_run_file() { cmp -s "$1" <(printf '1\r\n100\r\n'); }

test_home() {
  local home="$work/home of \$player"
  local prefix="$home/.local"
  install_as_folder_into "$prefix"
  local game="$prefix/$GAME_SUBDIR" entry="$prefix/share/applications/pellora.desktop"

  local expected
  expected=$(printf '%s\n' pellora 1.wav 2.wav 3.wav cheering.wav oooh.wav bg{1..10}.jpg | sort)
  [ "$(ls "$game" | sort)" == "$expected" ] || fail "the game folder holds: $(ls "$game")"
  [ -x "$game/pellora" ] || fail "the program is not executable"
  [ ! -e "$prefix/$COMMAND_SUBDIR" ] || fail "a home install got a system command folder"
  check_desktop_files "$prefix"
  cat "$entry"
  [ "$(exec_program "$entry")" == "$game/pellora" ] || fail "Exec is not the installed program"
  [ "$(entry_value Path "$entry")" == "$game" ] || fail "Path is not the game folder"

  # A package build stages the files with DESTDIR; the entry names the final places.
  DESTDIR="$work/stage" install_into /usr/local
  local staged="$work/stage/usr/local/share/applications/pellora.desktop"
  [ -x "$work/stage/usr/local/$PROGRAM_SUBDIR/pellora" ] || fail "DESTDIR: no program"
  [ "$(exec_program "$staged")" == "/usr/local/$COMMAND_SUBDIR/pellora" ] ||
    fail "DESTDIR leaked into Exec"
  [ "$(entry_value Path "$staged")" == "/usr/local/$DATA_SUBDIR" ] || fail "DESTDIR leaked into Path"

  # Started as the desktop starts it. The start-up reads the progress file only after it has
  # dealt the first game, which needs bg1.jpg from the current folder: a written file shows both.
  start_xvfb
  cd "$(entry_value Path "$entry")" || fail "cannot enter Path"
  start_game "$(exec_program "$entry")"
  wait_until [ -f "$game/pellora.hs" ] || fail "no progress file in the installed folder"
  first_run_file "$game/pellora.hs" || fail "progress file: $(od -c "$game/pellora.hs")"
  check_window_class "$entry"
  check_first_deal
  close_game 0
}

test_system() {
  local prefix="$work/system"
  install_into "$prefix"
  local entry="$prefix/share/applications/pellora.desktop"
  check_desktop_files "$prefix"
  [ "$(exec_program "$entry")" == "$prefix/$COMMAND_SUBDIR/pellora" ] ||
    fail "Exec is not the pellora command"
  [ "$(entry_value Path "$entry")" == "$prefix/$DATA_SUBDIR" ] || fail "Path is not the data folder"
  local cue
  for cue in 1.wav 2.wav 3.wav cheering.wav oooh.wav; do
    cmp -s "$prefix/$PROGRAM_SUBDIR/$cue" "$prefix/$DATA_SUBDIR/$cue" ||
      fail "cue $cue not beside the program"
  done

  # The player: nobody, when the test runs as root; otherwise the test's own user, for whom the
  # install is made read-only as a system folder is.
  local player_home="$work/player" run_as=()
  mkdir "$player_home"
  chmod 755 "$work"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$player_home"
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  else
    chmod -R a-w "$prefix"
  fi
  cat >"$work/as-player" <<END
#!/bin/sh
exec ${run_as[*]} env -u XDG_DATA_HOME HOME='$player_home' '$prefix/$COMMAND_SUBDIR/pellora'
END
  chmod 755 "$work/as-player"

  start_xvfb
  cd "$player_home" || fail "cannot enter the player's home"
  start_game "$work/as-player"
  local progress="$player_home/.local/share/pellora/pellora.hs"
  wait_until [ -f "$progress" ] || fail "no progress file in ~/.local/share/pellora"
  first_run_file "$progress" || fail "progress file: $(od -c "$progress")"
  check_window_class "$entry"
  check_first_deal
  xdotool search --onlyvisible --name '^pellora$' >/dev/null && fail "a message box showed"
  [ -z "$(find "$prefix" -name pellora.hs)" ] || fail "a progress file in the install"
  close_game 0
}

case $MODE in
  home) test_home ;;
  system) test_system ;;
  *) fail "unknown mode $MODE" ;;
esac
echo "install $MODE: ok"
