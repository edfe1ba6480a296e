#!/usr/bin/env bash
# matches_linux.sh fade|style WINDOWS_PROGRAM LINUX_PROGRAM: runs velkor-text.exe under Wine and
# velkor-text for Linux on the same command lines and inputs (inputs/ beside this script), and
# fails unless every run gives the same bytes on standard output and standard error and the same
# exit status on both.
set -uo pipefail
command=$1 windows=$2 linux=$3
inputs=$(cd "$(dirname "$0")/inputs" && pwd)
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A line of 60000 characters, read in many blocks and faded or restyled in pieces.
for _ in $(seq 3000); do printf 'Velkor fades \xe2\x82\xac text '; done >"$work/long.txt"
printf '\n' >>"$work/long.txt"

runs=0
failures=0
# same INPUT ARGUMENT...: INPUT is a file for standard input, - for an empty one.
same() {
    local input=$1
    shift
    [[ $input == - ]] && input=/dev/null
    "$linux" "$@" <"$input" >"$work/linux.out" 2>"$work/linux.err"
    local linuxStatus=$?
    wine "$windows" "$@" <"$input" >"$work/windows.out" 2>"$work/windows.err"
    local windowsStatus=$?
    runs=$((runs + 1))
    local stream
    for stream in out err; do
        if ! cmp -s "$work/linux.$stream" "$work/windows.$stream"; then
            echo "velkor-text ${*@Q} < ${input##*/}: standard ${stream}put differs:"
            cmp "$work/linux.$stream" "$work/windows.$stream" 2>&1 | head -n1
            failures=$((failures + 1))
        fi
    done
    if [[ $linuxStatus != "$windowsStatus" ]]; then
        echo "velkor-text ${*@Q} < ${input##*/}: exit status $linuxStatus on Linux, $windowsStatus on Windows"
        failures=$((failures + 1))
    fi
}

fadeCommand() {
    local formats
    readarray -t formats < <("$linux" fade --help | sed -n '/^Formats:/,/^$/s/^  \([a-z0-9-]*\) .*/\1/p')
    local palettes=(FF0000,0000FF 00ff00,#FF00FF,0000FF 000000,FF0000,00FF00,0000FF
                    FFFFFF,FF0000,FFFF00,00FF00,00FFFF
                    FF0000,FF8000,FFFF00,80FF00,00FF00,00FF80,00FFFF,0080FF,0000FF,8000FF)
    local format palette input
    for format in "${formats[@]}"; do
        same "$inputs/lines.txt" fade --format "$format" --colors FF0000,00FF00,0000FF
    done
    for palette in "${palettes[@]}"; do
        for input in "$inputs/lines.txt" "$inputs/invalid.txt" "$work/long.txt"; do
            same "$input" fade --colors "$palette"
        done
    done
    same "$inputs/lines.txt" fade --wavy --colors FF0000,00FF00,0000FF
    same "$inputs/lines.txt" fade --exact-ends --colors FF0000,00FF00,0000FF
    same "$inputs/lines.txt" fade --compact --format bbcode --colors FF0000,0000FF
    # Lines fitted into fewer characters, the shortest too short for any colour or the text.
    for fit in 400 120 20; do
        same "$inputs/lines.txt" fade --fit "$fit" --colors FF0000,00FF00,0000FF
        same "$inputs/lines.txt" fade --fit "$fit" --format irc --colors FF0000,00FF00,0000FF
    done
    # Arguments: blanks, characters outside the ANSI code page, a line feed inside one.
    same - fade --colors FF0000,0000FF "Café au lait" "€ 5, 日本語 😀"
    same - fade --wavy --colors FF0000,00FF00,0000FF $'two\nlines'
    # Command lines that are wrong: the same messages and statuses.
    same - fade --colors FF0000
    same - fade --format sepia --colors FF0000,0000FF x
    same - fade --help
}

styleCommand() {
    local name
    cat "$inputs/art.txt" "$work/long.txt" "$inputs/lines.txt" >"$work/styled.txt"
    while read -r name; do
        same "$work/styled.txt" style "$name"
    done < <("$linux" style --list)
    same "$inputs/invalid.txt" style MirrorText
    same - style NoSuchStyle
    same - style --help
    same - --help
    same - --version
}

case $command in
    fade) fadeCommand ;;
    style) styleCommand ;;
    *) echo "usage: matches_linux.sh fade|style WINDOWS_PROGRAM LINUX_PROGRAM" >&2; exit 2 ;;
esac
echo "$runs command lines, $failures differences"
[[ $failures -eq 0 && $runs -gt 0 ]]
