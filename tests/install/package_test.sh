#!/usr/bin/env bash
# Builds the Debian package and checks it: its name, its control fields, that it depends on the
# program's libraries and the fonts and on nothing of the build, its exact file list, the files
# desktops and software centres read, and lintian's verdict where lintian is installed.
set -uo pipefail
CPACK=$1 BUILD_DIR=$2 VERSION=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Into a folder of its own, so that a package built by hand in the build folder is left alone.
"$CPACK" -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb="$work/out/pellora_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" == pellora ] || fail "Package: $(field Package)"
[ "$(field Version)" == "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Section)" == games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -ge 5 ] || fail "no long description"

# Names of the packages depended on, one a line.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort)
echo "Depends: $(field Depends)"
for needed in fonts-liberation2 fonts-lato libsdl2-2.0-0 libjpeg62-turbo libfreetype6 \
  libfontconfig1 libc6 libstdc++6; do
  grep -qx "$needed" <<<"$depends" || fail "does not depend on $needed"
done
grep -E -- '-dev$|^(gcc|g\+\+|clang|cmake|ninja-build|xvfb|xdotool|libgtest|libbenchmark)' \
  <<<"$depends" && fail "depends on a build or test tool"

# Every file and link, by its installed path.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/files"
{
  printf '/usr/games/pellora\n/usr/lib/games/pellora/pellora\n'
  for cue in 1.wav 2.wav 3.wav cheering.wav oooh.wav; do
    printf '/usr/lib/games/pellora/%s\n/usr/share/games/pellora/%s\n' "$cue" "$cue"
  done
  printf '/usr/share/games/pellora/bg%d.jpg\n' {1..10}
  printf '/usr/share/icons/hicolor/%sx%s/apps/pellora.png\n' 16 16 24 24 32 32 48 48 64 64 \
    128 128 256 256
  printf '%s\n' /usr/share/applications/pellora.desktop /usr/share/man/man6/pellora.6.gz \
    /usr/share/doc/pellora/copyright /usr/share/doc/pellora/changelog.gz
  ls "$BUILD_DIR"/metainfo/*.metainfo.xml | sed 's|.*/|/usr/share/metainfo/|'
} | sort >"$work/expected"
diff "$work/expected" "$work/files" || fail "the package's files differ from the list above"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for cue in 1.wav 2.wav 3.wav cheering.wav oooh.wav; do
  cmp -s "$root/usr/lib/games/pellora/$cue" "$root/usr/share/games/pellora/$cue" ||
    fail "the cue link $cue does not lead to the cue"
done
grep -qx "cd '/usr/share/games/pellora' || exit 1" "$root/usr/games/pellora" ||
  fail "the command does not start the game in its data folder: $(cat "$root/usr/games/pellora")"
grep -qx "exec '/usr/lib/games/pellora/pellora' \"\$@\"" "$root/usr/games/pellora" ||
  fail "the command does not start the program"

checked() {
  if command -v "$1" >/dev/null; then
    "$@" || fail "$1 rejects the package's file"
  else
    echo "$1 not installed: not checked"
  fi
}
checked desktop-file-validate "$root/usr/share/applications/pellora.desktop"
checked appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/pellora.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the man page: $warnings"
fi

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root privileges' |
    tee "$work/lintian.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian reports errors or warnings"
else
  echo "lintian not installed: the package is not checked by it"
fi
echo "package: ok"
