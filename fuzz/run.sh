#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one.
#   bash fuzz/run.sh                 each target for 100000 executions (the test command's run)
#   bash fuzz/run.sh SECONDS         each target for that many seconds
#   bash fuzz/run.sh SECONDS NAME    one target
# New inputs go to a scratch corpus, never into the committed seeds; a crash
# leaves its input in the build folder's findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
# CV612_FUZZ_BUILD names a build folder already configured with the fuzz
# targets (the test command's sanitizer build); otherwise build-fuzz.
bdir=${CV612_FUZZ_BUILD:-build-fuzz}
if [ ! -f "$bdir/CMakeCache.txt" ] || ! grep -q '^CV612_FUZZ:BOOL=ON' "$bdir/CMakeCache.txt"; then
    CC=clang CXX=clang++ cmake -S . -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV612_FUZZ=ON \
          -DCV612_GUI=OFF -DCV612_BENCH=OFF >/dev/null
fi
cmake --build "$bdir" -j "$jobs" --target fuzz_all

# The test command's run is the same every time (a fixed seed); a longer run
# explores anew each time.
limit=(-runs=100000 -seed=612)
if [ $# -ge 1 ]; then limit=(-max_total_time="$1"); fi
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
if [ $# -ge 2 ]; then targets=$2; fi

mkdir -p "$bdir"/findings
status=0
passed=0
failed=0
for t in $targets; do
    scratch="$bdir"/corpus/$t
    rm -rf "$scratch"; mkdir -p "$scratch"
    seeds=fuzz/corpus/$t
    [ -d "$seeds" ] || seeds=
    echo "fuzz: $t"
    if ! ./"$bdir"/$t "${limit[@]}" -timeout=1 -rss_limit_mb=2048 -print_final_stats=0 \
            -artifact_prefix="$bdir"/findings/$t- "$scratch" $seeds 2>"$bdir"/$t.log; then
        tail -40 "$bdir"/$t.log
        status=1
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
        grep -E '^(Done|#[0-9]+ *DONE)' "$bdir"/$t.log | tail -1 || true
    fi
done
if [ $status -ne 0 ]; then echo "fuzz: crashing inputs in "$bdir"/findings/"; fi
echo "fuzz: $passed passed, $failed failed"
exit $status
