# Shared by the Windows tests: Wine on a private Xvfb screen (tests/realwindow/xvfb-session.sh,
# whose helpers come along), in a Wine prefix of the run's own. Source it, call
# prepare_wine MASTER_PREFIX, then start_xvfb, then run programs with "$wine" PROGRAM.exe.
# Everything, the prefix's wineserver included, is cleaned up on exit.
#
# MASTER_PREFIX, one per build folder, is made the first time it is wanted (10 to 20 seconds) and
# again only when Wine's version or this file changes. Each run gets a copy of its own, so that
# runs at the same time never share a wineserver and nothing a program writes reaches the master
# or another run: the program code is hard-linked (nothing writes it once the prefix is made),
# everything else (the registry, the .ini files Wine rewrites in place) is copied.

# shellcheck source=../realwindow/xvfb-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/xvfb-session.sh"
wine_session_file=${BASH_SOURCE[0]}

# Debian's wine64 package keeps its programs out of PATH.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || echo /usr/lib/wine/wineserver64)
[ -x "$wine" ] && [ -x "$wineserver" ] || fail "wine64 is missing (scripts/install-deps installs it)"
# Wine's own diagnostics only when asked for; no offer to install Mono or Gecko.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

# Leaves the master locked (descriptor 9) for the caller.
make_wine_master() {
  local master=$1 recipe
  recipe="$("$wine" --version) $(sha256sum <"$wine_session_file" | cut -d ' ' -f 1)"
  exec 9>"$master.lock"
  flock 9
  if [ "$(cat "$master/.recipe" 2>/dev/null)" != "$recipe" ]; then
    rm -rf "$master"
    (
      unset DISPLAY
      export WINEPREFIX=$master
      "$wine" wineboot --init &&
      # A program that crashes prints Wine's backtrace and ends, rather than leaving a crash
      # dialog that waits for a click nobody makes.
      "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
      "$wineserver" -w
    ) >"$master.log" 2>&1 || { cat "$master.log" >&2; fail "no Wine prefix could be made"; }
    # Wine links the player's folders (Documents, Desktop, ...) to the home folder: a test must
    # not write there.
    find "$master/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' _ {} \;
    echo "$recipe" >"$master/.recipe"
  fi
}

# Makes the master prefix where it is missing or stale, then the run's copy, $work/prefix.
prepare_wine() {
  local master
  master=$(realpath -m "$1")
  make_wine_master "$master"
  # Other runs may copy the master at the same time, but none may make it anew meanwhile.
  flock -s 9
  local not_code=(-type f ! '(' -iname '*.dll' -o -iname '*.exe' -o -iname '*.sys' -o -iname '*.drv'
                  -o -iname '*.nls' ')')
  cp -al "$master" "$work/prefix"
  find "$work/prefix" "${not_code[@]}" -delete
  (cd "$master" && find . "${not_code[@]}" -print0 | xargs -0 cp -p --parents -t "$work/prefix")
  exec 9>&-
  export WINEPREFIX=$work/prefix
  trap wine_session_cleanup EXIT
}

# The prefix's wineserver and whatever it started go before the X screen they draw on.
wine_session_cleanup() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  session_cleanup
}
