#!/usr/bin/env bash
# The idle CPU of velkor.exe under Wine on a virtual X server (Xvfb), beside an empty Win32 program
# that runs a 5 ms timer (velkor-empty-timer.exe), then that of the desktop program (idle_cpu.sh):
# one run gives all the figures. For each Windows program, once it is up (velkor.exe with a line of
# 100 and one of 32,767 characters pasted into Text1 by velkor-paste-line.exe), the share of one
# core used over 20 seconds, as /proc counts it, by the program's process, by the wineserver and by
# the whole Wine session (every process of the prefix). No chat client runs: an idle fader does
# not talk to it.
# Usage: bench/desktop/wine_idle_cpu.sh [build for Windows, default build-win32]
#                                        [desktop build, default build; - leaves it out]
set -euo pipefail
cd "$(dirname "$0")/../.."
win=${1:-build-win32}
qt=${2:-build}
fader=$win/win32_fader/velkor.exe
empty=$win/bench/desktop/velkor-empty-timer.exe
paste=$win/bench/desktop/velkor-paste-line.exe
for file in "$fader" "$empty" "$paste"; do
  [[ -e $file ]] || { echo "missing $file: build the $win folder first (cmake --preset win32)" >&2; exit 1; }
done
seconds=20
export WINEPREFIX="$PWD/$win/bench-wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [[ -s "$display_file" ]] && break
  sleep 0.1
done
[[ -s "$display_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

if [[ ! -e $WINEPREFIX/system.reg ]]; then
  wineboot -i
  wineserver -w
  # Unmanaged windows, as the tests run them (scripts/run-wine-tests).
  wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null
  wineserver -w
fi
wineserver -p  # one wineserver for the whole run

# The processes of this Wine session: those whose environment names the prefix.
session() {
  local p
  for p in /proc/[0-9]*; do
    { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "${p#/proc/}"
  done
  return 0
}
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }  # user + system
# The wineserver of the prefix works in a folder named after the prefix's device and inode.
server() {
  local folder p
  folder=$(printf "server-%x-%x" $(stat -c "%d %i" "$WINEPREFIX"))
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/cwd" 2>/dev/null) == */"$folder" ]] && echo "${p#/proc/}"
  done
  return 0
}
percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%6.2f%%", 100 * t / hz / s }'; }

measure() {
  local label=$1 program=$2 length=${3:-}
  wine "$program" >/dev/null 2>&1 &
  pid=$!
  if [[ -n $length ]]; then
    local said
    said=$(wine "$paste" "$length" 2>&1 | tr -d '\r')
    [[ $said == "Text1 holds a line of $length characters" ]] ||
      { echo "the line did not reach Text1 whole: $said" >&2; exit 1; }
  fi
  sleep 5  # the start, and the pasted line's first fade and redraw, are not idle
  local -a pids
  mapfile -t pids < <({ session; server; } | sort -u)
  local -A before
  local p
  for p in "${pids[@]}"; do before[$p]=$(ticks "$p"); done
  sleep "$seconds"
  local own=0 wineserver=0 all=0 spent
  local serverPid
  serverPid=$(server)
  for p in "${pids[@]}"; do
    spent=$(($(ticks "$p") - before[$p]))
    ((spent < 0)) && spent=0
    all=$((all + spent))
    [[ $p == "$pid" ]] && own=$spent
    [[ $p == "$serverPid" ]] && wineserver=$spent
  done
  printf "%-44s process %s  wineserver %s  Wine session %s  (of one core over %d s)\n" \
    "$label" "$(percent "$own")" "$(percent "$wineserver")" "$(percent "$all")" "$seconds"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  sleep 1
}

measure "velkor-empty-timer.exe (5 ms timer)" "$empty"
measure "velkor.exe, 100 characters in Text1" "$fader" 100
measure "velkor.exe, 32767 characters in Text1" "$fader" 32767

if [[ $qt != - ]]; then
  if [[ -x $qt/desktop/velkor ]]; then
    bench/desktop/idle_cpu.sh "$qt" 100 32767
  else
    echo "no desktop program in $qt: its figures are left out" >&2
  fi
fi
