#!/usr/bin/env bash
# The idle CPU of the running desktop program: under the offscreen platform, once its fader window
# is up with a line of 100 characters in Text1, the share of one core it uses over 10 seconds, as
# /proc counts it. Usage: bench/desktop/idle_cpu.sh [build folder, default build]
set -euo pipefail
build=${1:-build}
program=$build/desktop/velkor
helper=$build/bench/desktop/libvelkor_idle_line.so
for file in "$program" "$helper"; do
  [[ -e $file ]] || { echo "missing $file: build the $build folder first" >&2; exit 1; }
done

log=$(mktemp)
QT_QPA_PLATFORM=offscreen LD_PRELOAD=$(realpath "$helper") "$program" 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

# The start announcement takes about four seconds; give it twenty.
for _ in $(seq 200); do
  grep -q "Text1 holds" "$log" && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$log" >&2; exit 1; }
  sleep 0.1
done
grep -q "Text1 holds" "$log" || { echo "the fader window did not come up" >&2; exit 1; }

sleep 1  # the line's first fade and redraw are not idle
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }  # user and system time of all threads
seconds=10
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "idle CPU of velkor with 100 characters in Text1: %.2f%% of one core over %d s\n", 100 * ticks / hz / s, s }'
