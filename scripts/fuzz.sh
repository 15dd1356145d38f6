#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (the outside inputs, and the window's drawer on random render lists),
# then runs every target for SECONDS (all at once, one core each) starting from the seeds in
# fuzz/corpus. Prints executions and crashes per target and fails when any target crashed, leaked
# or hung; the input that did it is kept in build/fuzz/artifacts. New inputs found go to
# build/fuzz/corpus, never into the seeds of the repository.
#   scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: scripts/fuzz.sh SECONDS   (how long each target runs, a whole number above 0)" >&2
    exit 2
fi
jobs=${FG_JOBS:-8}
targets=(fuzz_sheet fuzz_save fuzz_remote_value fuzz_raster)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$jobs"

out=build/fuzz
mkdir -p "$out/artifacts"
pids=()
for t in "${targets[@]}"; do
    mkdir -p "$out/corpus/$t"
    rm -f "$out/artifacts/$t-"*
    # The JSON words help every target but the drawer's, whose input is binary.
    dict=(-dict=fuzz/json.dict)
    [ "$t" = fuzz_raster ] && dict=()
    "$out/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "${dict[@]}" -artifact_prefix="$out/artifacts/$t-" \
        "$out/corpus/$t" "fuzz/corpus/$t" > "$out/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    rc=0
    wait "${pids[$i]}" || rc=$?
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/$t.log" | awk '{print $2}' | tail -1)
    crashes=$(find "$out/artifacts" -name "$t-*" | wc -l)
    if [ "$rc" -ne 0 ]; then
        failed=1
        [ "$crashes" -eq 0 ] && crashes=1
        echo "fuzz: $t FAILED after ${execs:-?} executions ($crashes crash(es)); log: $out/$t.log"
        grep -E "ERROR|SUMMARY|Test unit written" "$out/$t.log" | head -5 | sed 's/^/    /'
    else
        echo "fuzz: $t: ${execs:-?} executions in ${seconds} s, 0 crashes"
    fi
done
exit "$failed"
