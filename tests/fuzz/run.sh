#!/usr/bin/env bash
# Runs each fuzz target for SECONDS from the seed corpus; any finding fails
# the run and leaves the input under BUILD_DIR/fuzz-findings for a regression
# test. Usage: run.sh BUILD_DIR [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
seconds=${2:-30}
findings="$build/fuzz-findings"
mkdir -p "$findings"

for target in fuzz_text_to_integer:text fuzz_text_to_real:text fuzz_real_round_trip:real; do
    name=${target%%:*}
    seeds="$here/corpus/${target##*:}"
    work=$(mktemp -d)
    echo "== $name, $seconds s"
    status=0
    "$build/tests/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$work" "$seeds" >"$work.log" 2>&1 || status=$?
    grep -E '^stat::number_of_executed_units' "$work.log" || true
    rm -rf "$work"
    if [ "$status" -ne 0 ]; then
        tail -n 30 "$work.log" >&2
        echo "$name found a failing input: $(ls "$findings")" >&2
        exit 1
    fi
    rm -f "$work.log"
done
echo "fuzzing found nothing"
