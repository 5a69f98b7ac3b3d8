#!/usr/bin/env bash
# The built game in a real window, started with one hostile file: a background picture that is
# huge, truncated, empty or no picture at all, a progress file that is malformed, enormous or
# out of range, or a program folder it may not write. Where the file is an error, the error box
# must appear, fit on the screen, close with Enter and with a click on OK, and the game must go
# on; in every case the progress file must end as it was (or as the first run writes it).
#
# usage: hostile_file_test.sh CASE GAME_DIR CLOSE_WINDOW XWD_PIXEL XWD_TO_PNG SHOT_DIR
set -uo pipefail
CASE=$1 GAME_DIR=$(cd "$2" && pwd) CLOSE_WINDOW=$3 XWD_PIXEL=$4 XWD_TO_PNG=$5 SHOT_DIR=$6
. "$(dirname "$0")/hostile-session.sh"

first_run_file=$'1\r\n100\r\n'

# bg1.jpg patched to declare a picture of $1 x $1 (its frame header is at byte 158).
declare_square_picture() {
  LC_ALL=C grep -obUaP '\xff\xc0\x00\x11\x08' bg1.jpg | head -n 1 | grep -q '^158:' ||
    fail "bg1.jpg has its frame header elsewhere"
  local side
  printf -v side '\\x%02x\\x%02x' $(( $1 >> 8 )) $(( $1 & 255 ))
  printf "$side$side" | dd of=bg1.jpg bs=1 seek=163 conv=notrunc status=none
}

# Laid out before the first deal, tape 14 hangs at the right end of the lower rod; a deal of
# five tapes hides it.
tape14_laid_out() { near 598 235 255 255 255; }

# A background that fails as it loads: the start-up stops at its first START, so nothing is
# dealt and the progress file is not read. START fails the same way again; with the file put
# right, it deals.
background_refused() {
  expect_box 400 160 "$CASE"
  close_box_with_enter
  tape14_laid_out || fail "the tapes moved although nothing could be dealt"
  click_start
  expect_box 400 160 "$CASE-again"
  close_box_with_click
  cp "$GAME_DIR/bg1.jpg" bg1.jpg
  click_start
  no_box_for_a_while
  wait_until eval '! tape14_laid_out' || fail "START did not deal once the picture was put right"
  expect_arrow_to_work
}

# A background whose fault shows only when it is drawn: the start-up runs to its end and the
# error comes with the first painting; it does not come back with every later painting.
background_fails_when_drawn() {
  expect_box 400 160 "$CASE"
  close_box_with_enter
  no_box_for_a_while
  expect_arrow_to_work
  click_start
  expect_box 400 160 "$CASE-again"
  close_box_with_click
  no_box_for_a_while
  expect_arrow_to_work
}

# A background that declares a picture far larger than its 40 KiB of data: the start-up deals
# and the board shows the picture's top rows, mid grey where the data ran out (between the two
# rows of tapes).
background_shown_where_data_ran_out() {
  no_box_for_a_while
  wait_until near 300 206 128 128 128 || fail "the board does not show the declared picture"
  expect_arrow_to_work
}

# A progress file that does not convert: the start-up stops at it, once per run. The game is
# started twice, to close the box once with Enter and once with a click.
progress_refused() {
  local max_width=$1 max_height=$2 closing
  for closing in close_box_with_enter close_box_with_click; do
    start_game
    expect_box "$max_width" "$max_height" "$CASE-${closing##*_}"
    "$closing"
    expect_arrow_to_work
    click_start
    no_box_for_a_while
    disc_shown 6 255 107 27 && fail "START dealt above level 1 although no progress was read"
    close_game 0
  done
}

# Runs the game as a player: as the user nobody when this shell is root, who may write anywhere.
# The game's folder is the player's own, as a folder they unpacked, and their home, so when that
# folder is read-only the progress file has no place at all, and nothing lands in the home of
# whoever runs the test.
as_player() {
  local run_as=""
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is needed to leave root"; exit 77; }
    run_as="setpriv --reuid=65534 --regid=65534 --clear-groups"
    chown -R 65534:65534 "$work/game"
  fi
  chmod a+rx "$work"
  printf '#!/bin/sh\nexec %s env -u XDG_DATA_HOME HOME="%s" "%s"\n' "$run_as" "$work/game" \
    "$work/game/pellora" >"$work/as-player"
  chmod a+rx "$work/as-player"
  start_game "$work/as-player"
}
read_only_folder() {
  chmod -R a-w "$work/game"
  trap 'chmod -R u+w "$work" 2>/dev/null; session_cleanup' EXIT
}

# The progress file the game starts with, which must also be how it ends.
write_progress() {
  expected_file=$1
  printf '%s' "$1" >pellora.hs
}

start_xvfb
copy_game
# How the progress file must end: its contents; "none" for no file at all; "unchanged" for a file
# too large to compare, whose inode, size, blocks and time must stay as file_before holds them.
expected_file=""
file_before=""
case "$CASE" in
  bg-text)
    echo "This is no picture." >bg1.jpg
    start_game; background_refused; expected_file=none ;;
  bg-huge-header)
    declare_square_picture 20000
    start_game; background_shown_where_data_ran_out; expected_file=$first_run_file ;;
  bg-huge-area)
    # A gigabyte of pixels declared: only the rows the board shows are decoded.
    declare_square_picture 16000
    start_game; background_shown_where_data_ran_out; expected_file=$first_run_file ;;
  bg-70-mib)
    head -c $(( 70 << 20 )) /dev/zero >>bg1.jpg
    start_game; background_refused; expected_file=none ;;
  bg-truncated-header)
    head -c 100 "$GAME_DIR/bg1.jpg" >bg1.jpg
    start_game; background_refused; expected_file=none ;;
  bg-truncated-data)
    # Damaged compressed data is drawn as far as it goes, without an error.
    head -c 20000 "$GAME_DIR/bg1.jpg" >bg1.jpg
    start_game; no_box_for_a_while; expect_arrow_to_work; expected_file=$first_run_file ;;
  bg-empty)
    : >bg1.jpg
    start_game; background_fails_when_drawn; expected_file=$first_run_file ;;
  progress-line-feeds)
    write_progress $'4\n5000\n'
    progress_refused 400 200 ;;
  progress-megabyte-line)
    write_progress "$(head -c $(( 1 << 20 )) /dev/zero | tr '\0' 7)"$'\r\n100\r\n'
    progress_refused "$screen_width" 200 ;;
  progress-nul-gibibyte)
    # What a crash or a preallocating file system can leave: a gibibyte of NUL bytes (sparse)
    # and no line end. Only the start of the line is read, so the box comes at once.
    truncate -s 1G pellora.hs
    expected_file=unchanged
    file_before=$(stat -c '%i %s %b %Y' pellora.hs)
    progress_refused "$screen_width" 200 ;;
  progress-above-caps)
    write_progress $'12\r\n123456\r\n'
    start_game; no_box_for_a_while
    click_start
    wait_until disc_shown 14 255 255 255 || fail "12 did not unlock level 10: no fourteenth disc"
    no_box_for_a_while ;;
  progress-negative-level)
    write_progress $'-3\r\n500\r\n'
    start_game; no_box_for_a_while
    click_start; no_box_for_a_while; expect_arrow_to_work
    disc_shown 6 255 107 27 && fail "a level below 1 dealt more than five tapes" ;;
  read-only-folder)
    # A first run where the progress file cannot be made.
    read_only_folder
    as_player
    expect_box 400 160 "$CASE"
    close_box_with_enter
    expect_arrow_to_work
    click_start; no_box_for_a_while
    expected_file=none ;;
  read-only-progress)
    write_progress $'2\r\n700\r\n'
    read_only_folder
    as_player
    no_box_for_a_while
    click_start
    wait_until disc_shown 6 255 107 27 || fail "the read-only progress file did not unlock level 2"
    expect_arrow_to_work ;;
  *) fail "unknown case $CASE" ;;
esac
[ -n "$game_pid" ] && close_game 0

if [ "$expected_file" = none ]; then
  [ ! -e pellora.hs ] || fail "a progress file was written: $(head -c 100 pellora.hs | od -c | head -3)"
elif [ "$expected_file" = unchanged ]; then
  [ "$(stat -c '%i %s %b %Y' pellora.hs)" = "$file_before" ] ||
    fail "the progress file changed: $(stat -c '%i %s %b %Y' pellora.hs), was $file_before"
else
  [ "$(cat pellora.hs; echo .)" = "$expected_file." ] ||
    fail "the progress file changed: $(head -c 100 pellora.hs | od -c | head -3)"
fi
echo "hostile file $CASE: ok"
