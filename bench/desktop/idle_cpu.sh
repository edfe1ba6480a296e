#!/usr/bin/env bash
# The idle CPU of the running desktop program: once its fader window is up with a line of the given
# length pasted into Text1, the share of one core it uses over 10 seconds, as /proc counts it; one
# run per length, then its floor, an empty Qt program running a 5-millisecond timer. The line must
# reach Text1 whole (it holds 32,767 at most). Under the offscreen platform unless QT_QPA_PLATFORM
# says otherwise (xcb, with DISPLAY, for an X server: there Text1's caret blinks).
# Usage: bench/desktop/idle_cpu.sh [build folder, default build] [lengths, default 100 1500 32767]
set -euo pipefail
build=${1:-build}
shift || true
lengths=("$@")
[[ ${#lengths[@]} -gt 0 ]] || lengths=(100 1500 32767)
program=$build/desktop/velkor
helper=$build/bench/desktop/libvelkor_idle_line.so
floor=$build/bench/desktop/desktop_empty_timer
for file in "$program" "$helper" "$floor"; do
  [[ -e $file ]] || { echo "missing $file: build the $build folder first" >&2; exit 1; }
done

log=$(mktemp)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

measure() {
  local length=$1
  : >"$log"
  VELKOR_IDLE_LINE_LENGTH=$length QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} LD_PRELOAD=$(realpath "$helper") \
    "$program" 2>"$log" &
  pid=$!
  # The start announcement takes about four seconds; give it twenty.
  for _ in $(seq 200); do
    grep -q "Text1 holds" "$log" && break
    kill -0 "$pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  grep -q "Text1 holds a line of $length characters" "$log" ||
    { echo "Text1 did not take a line of $length characters:" >&2; cat "$log" >&2; exit 1; }

  sleep 1  # the line's first fade and redraw are not idle
  report "velkor with $(printf %6d "$length") characters in Text1"
}

# The share of one core the process $pid takes over 10 seconds (user and system time of all its
# threads); the process ends after.
report() {
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  local seconds=10 before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "idle CPU of %-40s %6.2f%% of one core over %d s\n", what ":", 100 * ticks / hz / s, s }'
}

for length in "${lengths[@]}"; do
  measure "$length"
done
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$floor" 2>/dev/null &
pid=$!
sleep 2
report "an empty Qt program with a 5 ms timer"
