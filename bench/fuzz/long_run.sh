#!/usr/bin/env bash
# Runs every fuzz target of a built fuzz preset for a million inputs (RUNS), four at a time (JOBS),
# from its seed corpus, and prints per target the inputs run, the seconds taken and whether it
# found anything. A finding stops that target early and is kept in build-fuzz/findings/<target>/.
#   cmake --preset fuzz && cmake --build --preset fuzz && bench/fuzz/long_run.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-fuzz
runs=${RUNS:-1000000}
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
    for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run_one() {
    local target=$1 runs=$2 build=$3 scratch=$4
    local findings=$build/findings/$target start=$SECONDS result="nothing found"
    rm -rf "$findings" && mkdir -p "$findings" "$scratch/$target"
    "$build/fuzz/${target}_fuzz" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$scratch/$target" "fuzz/corpus/$target" \
        >"$scratch/$target.log" 2>&1 || result="FOUND something (see $findings/)"
    rmdir "$findings" 2>/dev/null || true
    local done
    done=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$' || echo "?")
    printf '%-14s %9s runs %6d s  %s\n' "$target" "$done" $((SECONDS - start)) "$result"
}
export -f run_one
printf '%s\n' "${targets[@]}" |
    xargs -P "${JOBS:-4}" -I{} bash -c 'run_one "$@"' _ {} "$runs" "$build" "$scratch"
