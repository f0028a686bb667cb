#!/usr/bin/env bash
# make bench: start-up and memory against Qt's floor for the same window,
# the prime test against a plain int loop, and click to result. Prints a
# Markdown table; exits 1 when a bound does not hold.
# Usage: bench/run.sh BUILD_DIR [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
runs=${2:-15}
source "$root/tests/e2e/xsession.sh"
export XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=xcb LANG=es_ES.UTF-8
samples=$(mktemp)
trap 'stop_x_session; rm -rf "$samples" "$XDG_RUNTIME_DIR"' EXIT

# Start-up: the program and the floor alternate, so both see the same noise.
start_x_server
for program in valtrena bench/floor_window; do "$build/bench/launch_to_frame" "$build/$program" >/dev/null; done
for _ in $(seq "$runs"); do
    for program in valtrena bench/floor_window; do
        echo "$program $("$build/bench/launch_to_frame" "$build/$program")" >>"$samples"
    done
done
stop_x_session

prime_json=$("$build/bench/bench_prime" --benchmark_format=json 2>/dev/null)
click_json=$("$build/bench/bench_click" --benchmark_format=json 2>/dev/null)

python3 - "$samples" "$prime_json" "$click_json" "$runs" <<'PY'
import json, statistics, sys

samples, prime, click, runs = sys.argv[1], json.loads(sys.argv[2]), json.loads(sys.argv[3]), sys.argv[4]
rows = {}
for line in open(samples):
    program, map_ms, frame_ms, kib = line.split()
    rows.setdefault(program, []).append((float(map_ms), float(frame_ms), int(kib)))

def median(program, column):
    return statistics.median(sample[column] for sample in rows[program])

def ns(results, name):
    return next(b["real_time"] for b in results["benchmarks"] if b["name"].startswith(name))

mapped, floor_mapped = median("valtrena", 0), median("bench/floor_window", 0)
start, floor_start = median("valtrena", 1), median("bench/floor_window", 1)
rss, floor_rss = median("valtrena", 2) / 1024, median("bench/floor_window", 2) / 1024
checked, plain = ns(prime, "primeTestChecked"), ns(prime, "primeTestPlainInt")
click_ms = ns(click, "clickToResult")

table = [
    (f"start-up to first frame drawn (median of {runs})", f"{start:.1f} ms",
     f"{floor_start:.1f} ms", start / floor_start, "≤ 1.10", start / floor_start <= 1.10),
    ("peak resident memory at that frame (median)", f"{rss:.1f} MiB", f"{floor_rss:.1f} MiB",
     rss / floor_rss, "≤ 1.10", rss / floor_rss <= 1.10),
    ("prime test of 32749", f"{checked / 1000:.1f} µs", f"{plain / 1000:.1f} µs (plain int)",
     checked / plain, "< 2", checked / plain < 2),
    ("click to result, 32749", f"{click_ms:.2f} ms", "16.7 ms (one frame)",
     click_ms / 16.7, "< 1", click_ms < 16.7),
]
print("| figure | Valtrena | floor | ratio | bound | holds |")
print("|---|---|---|---|---|---|")
for name, ours, floor, ratio, bound, holds in table:
    print(f"| {name} | {ours} | {floor} | {ratio:.2f} | {bound} | {'yes' if holds else 'NO'} |")
# Mapping comes before the toolkit has drawn anything: shown, not bounded.
print(f"| window mapped, frame not yet drawn | {mapped:.1f} ms | {floor_mapped:.1f} ms "
      f"| {mapped / floor_mapped:.2f} | — | — |")
sys.exit(0 if all(row[-1] for row in table) else 1)
PY
