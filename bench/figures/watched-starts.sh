# Shared by run-figures and compare-starts: programs started under first_frame_watch on the
# private Xvfb screen of tests/realwindow/xvfb-session.sh, and the statistics of their figures.
# Source it after xvfb-session.sh, with `watch` set to first_frame_watch.

# Starts a program under the watcher, with the environment settings that follow it; sets
# game_pid (the watcher, whose exit code is the program's), pid, window, frame_ms and cpu_ms.
start_watched() {
  # Removed first: until the watcher starts, the last run's figures would read as this one's.
  rm -f "$work/watch.out"
  env SDL_AUDIODRIVER=dummy "${@:2}" "$watch" 1000 "$1" >"$work/watch.out" 2>>"$work/game.log" &
  game_pid=$!
  for _ in $(seq 400); do
    [ -s "$work/watch.out" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "$1: no settled window"
    sleep 0.1
  done
  read -r pid window frame_ms cpu_ms <"$work/watch.out" || fail "$1: no settled window"
}

# The bare window is closed like the game, but its exit code is not checked: SDL's event wait
# may send its wakeup to the window just destroyed, and the X error that follows ends a plain
# SDL program with exit code 1 now and then (the game drops that one error).
close_floor() {
  "$CLOSE_WINDOW" "$window"
  wait "$game_pid"
  game_pid=""
}

fastest() { sort -g | head -n 1; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
