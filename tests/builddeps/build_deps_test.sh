#!/usr/bin/env bash
# scripts/build-deps on stand-ins for apt, dpkg and CMake: it says which libraries it builds and
# how far along each one's compiling is, hands PELLORA_JOBS to the build, builds nothing again
# once stamped, turns away a number of jobs that is none, and ends a failed build with the end of
# that library's own output.
# Usage: build_deps_test.sh SOURCE_DIR
set -uo pipefail
build_deps=$1/scripts/build-deps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/err" ] && cat "$work/err" >&2; exit 1; }

mkdir "$work/bin"
stub() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1" && chmod +x "$work/bin/$1"; }
stub dpkg-query 'echo 1.0-1'
stub apt-get '
case $* in
  indextargets*) echo "Debian http://deb.example/debian stable main" ;;
  *" source "*) echo "Version: 1.0-1" >"${*: -1}.dsc" ;;
esac'
stub dpkg-source 'mkdir -p "${*: -1}"'
stub patch ':'
stub emcmake '"$@"'
# The build prints Ninja's twenty steps, and fails where FAIL_BUILD names the library.
stub cmake '
case $1 in
  --build)
    echo "$*" >>"$STUB_LOG"
    for i in $(seq 20); do echo "[$i/20] Building C object step$i.o"; done
    [[ -n ${FAIL_BUILD:-} && $2 == */$FAIL_BUILD ]] && { echo "stub: error in step 20"; exit 1; }
    exit 0 ;;
  --install) exit 0 ;;
  *) exit 0 ;;
esac'
export PATH="$work/bin:$PATH" STUB_LOG="$work/builds"
cd "$work" || fail "no work folder"

PELLORA_JOBS=3 "$build_deps" web "$work/deps" 2>"$work/err" >"$work/out" || fail "the build failed"
for line in "building 3 libraries for web from Debian's sources" \
  "libsdl2 1.0-1, freetype 1.0-1, libjpeg-turbo 1.0-1" \
  "[1/3] libsdl2: fetching the source" "[1/3] libsdl2: configuring" \
  "[1/3] libsdl2: compiled 50% (10 of 20 steps)" "[1/3] libsdl2: compiled 100% (20 of 20 steps)" \
  "[3/3] libjpeg-turbo: built and installed"; do
  grep -qF -- "$line" "$work/err" || fail "build-deps did not say: $line"
done
(($(grep -c 'compiled' "$work/err") == 30)) || fail "not one line at each tenth of each library's steps"
[ ! -s "$work/out" ] || fail "the libraries' own output reached standard output"
(($(grep -c -- '-j 3' "$work/builds") == 3)) || fail "PELLORA_JOBS did not reach the builds: $(cat "$work/builds")"
echo "first build: told, with 3 jobs"

"$build_deps" web "$work/deps" 2>"$work/err" || fail "the stamped build failed"
[ ! -s "$work/err" ] || fail "a stamped build said something"
echo "stamped: nothing built again"

status=0
PELLORA_JOBS=many "$build_deps" web "$work/other" 2>"$work/err" || status=$?
((status == 2)) && grep -q 'PELLORA_JOBS must be a number of jobs' "$work/err" ||
  fail "PELLORA_JOBS=many gave exit code $status"

rm "$work/deps/prefix/stamps/freetype"
status=0
FAIL_BUILD=freetype "$build_deps" web "$work/deps" 2>"$work/err" || status=$?
((status != 0)) || fail "a failed build ended with exit code 0"
grep -qF '[1/1] freetype failed' "$work/err" && grep -qF 'stub: error in step 20' "$work/err" ||
  fail "the failure did not show the library's output"
[ ! -f "$work/deps/prefix/stamps/freetype" ] || fail "a failed build was stamped"
echo "build-deps: ok"
