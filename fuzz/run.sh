#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one.
#   bash fuzz/run.sh                 each target for 100000 executions (the test command's run)
#   bash fuzz/run.sh SECONDS         each target for that many seconds
#   bash fuzz/run.sh SECONDS NAME    one target
# New inputs go to a scratch corpus, never into the committed seeds; a crash
# leaves its input in build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCV612_FUZZ=ON \
      -DCV612_GUI=OFF -DCV612_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_all

limit=(-runs=100000)
if [ $# -ge 1 ]; then limit=(-max_total_time="$1"); fi
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
if [ $# -ge 2 ]; then targets=$2; fi

mkdir -p build-fuzz/findings
status=0
passed=0
failed=0
for t in $targets; do
    scratch=build-fuzz/corpus/$t
    rm -rf "$scratch"; mkdir -p "$scratch"
    seeds=fuzz/corpus/$t
    [ -d "$seeds" ] || seeds=
    echo "fuzz: $t"
    if ! ./build-fuzz/$t "${limit[@]}" -timeout=1 -rss_limit_mb=2048 -print_final_stats=0 \
            -artifact_prefix=build-fuzz/findings/$t- "$scratch" $seeds 2>build-fuzz/$t.log; then
        tail -40 build-fuzz/$t.log
        status=1
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
        grep -E '^(Done|#[0-9]+ *DONE)' build-fuzz/$t.log | tail -1 || true
    fi
done
if [ $status -ne 0 ]; then echo "fuzz: crashing inputs in build-fuzz/findings/"; fi
echo "fuzz: $passed passed, $failed failed"
exit $status
