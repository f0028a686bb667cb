#!/usr/bin/env bash
# make bench: start-up and memory against Qt's floor for the same window,
# the first question against later ones, the prime test against a plain int
# loop, and click to result; start-up also against a bare-frame floor and,
# where Tk is at hand, Tk's peer window, and the first question against Tk's. Prints a Markdown table; exits 1
# when a bound does not hold.
# Usage: bench/run.sh BUILD_DIR [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
runs=${2:-15}
source "$root/tests/e2e/xsession.sh"
export XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=xcb LANG=es_ES.UTF-8
samples=$(mktemp)
questions=$(mktemp)
trap 'stop_x_session; rm -rf "$samples" "$questions" "$XDG_RUNTIME_DIR"' EXIT

declare -A programs=(
    [valtrena]="$build/valtrena"
    [floor]="$build/bench/floor_window"
    [bare]="$build/bench/floor_window --bare"
)
if command -v wish >/dev/null; then
    programs[tk]="$(command -v wish) $root/bench/tk_window.tcl"
fi

# Start-up: the programs alternate, so all see the same noise.
start_x_server
for name in "${!programs[@]}"; do "$build/bench/launch_to_frame" ${programs[$name]} >/dev/null; done
for _ in $(seq "$runs"); do
    for name in "${!programs[@]}"; do
        echo "$name $("$build/bench/launch_to_frame" ${programs[$name]})" >>"$samples"
    done
done
# Each launch gives one first question and several later ones; Tk's peer
# asks its own, launch for launch.
for _ in $(seq "$runs"); do
    echo "valtrena $("$build/bench/click_to_question" "$build/valtrena")" >>"$questions"
    if [ -n "${programs[tk]:-}" ]; then
        echo "tk $("$build/bench/click_to_question" ${programs[tk]})" >>"$questions"
    fi
done
stop_x_session

prime_json=$("$build/bench/bench_prime" --benchmark_format=json 2>/dev/null)
click_json=$("$build/bench/bench_click" --benchmark_format=json 2>/dev/null)

python3 - "$samples" "$questions" "$prime_json" "$click_json" "$runs" <<'PY'
import json, statistics, sys

samples, questions, prime, click, runs = sys.argv[1:6]
prime, click = json.loads(prime), json.loads(click)
rows = {}
for line in open(samples):
    program, map_ms, frame_ms, kib = line.split()
    rows.setdefault(program, []).append((float(map_ms), float(frame_ms), int(kib)))
clicks = {}
for line in open(questions):
    program, *times = line.split()
    clicks.setdefault(program, []).append([float(ms) for ms in times])
first = statistics.median(times[0] for times in clicks["valtrena"])
later = statistics.median(ms for times in clicks["valtrena"] for ms in times[1:])

def median(program, column):
    return statistics.median(sample[column] for sample in rows[program])

def ns(results, name):
    return next(b["real_time"] for b in results["benchmarks"] if b["name"].startswith(name))

start, rss = median("valtrena", 1), median("valtrena", 2) / 1024
checked, plain = ns(prime, "primeTestChecked"), ns(prime, "primeTestPlainInt")
click_ms = ns(click, "clickToResult")

# (figure, ours, theirs, ratio, bound or None)
table = [
    (f"start-up to first readable frame (median of {runs})", f"{start:.1f} ms",
     f"{median('floor', 1):.1f} ms (Qt, same widgets)", start / median("floor", 1), 1.10),
    ("peak resident memory at that frame (median)", f"{rss:.1f} MiB",
     f"{median('floor', 2) / 1024:.1f} MiB (Qt, same widgets)", rss * 1024 / median("floor", 2),
     1.10),
    (f"click to first question mapped (median of {runs})", f"{first:.2f} ms",
     f"{later:.2f} ms (later questions)", first / later, 1.5),
    ("prime test of 32749", f"{checked / 1000:.1f} µs", f"{plain / 1000:.1f} µs (plain int)",
     checked / plain, 2),
    ("click to result, 32749", f"{click_ms:.2f} ms", "16.7 ms (one frame)", click_ms / 16.7, 1),
    # Shown, not bounded.
    ("start-up to first readable frame", f"{start:.1f} ms",
     f"{median('bare', 1):.1f} ms (Qt, bare frame for the pane)", start / median("bare", 1), None),
]
if "tk" in rows:
    tk_first = statistics.median(times[0] for times in clicks["tk"])
    table += [
        (f"click to first question mapped (median of {runs})", f"{first:.2f} ms",
         f"{tk_first:.2f} ms (Tk's first question)", first / tk_first, 1.5),
        ("start-up to first readable frame", f"{start:.1f} ms", f"{median('tk', 1):.1f} ms (Tk)",
         start / median("tk", 1), None),
        ("peak resident memory at that frame", f"{rss:.1f} MiB",
         f"{median('tk', 2) / 1024:.1f} MiB (Tk)", rss * 1024 / median("tk", 2), None),
    ]
print("| figure | Valtrena | compared with | ratio | bound | holds |")
print("|---|---|---|---|---|---|")
holds = True
for name, ours, theirs, ratio, bound in table:
    if bound is None:
        print(f"| {name} | {ours} | {theirs} | {ratio:.2f} | — | — |")
        continue
    ok = ratio <= bound
    holds &= ok
    print(f"| {name} | {ours} | {theirs} | {ratio:.2f} | ≤ {bound:g} | {'yes' if ok else 'NO'} |")
sys.exit(0 if holds else 1)
PY
