#!/usr/bin/env bash
# Set-up, build, test and run of CV612 on Debian 12.
#   bash tools/cv612.sh test   install what is needed, build, run every test
#   bash tools/cv612.sh run    install what is needed, build, start the program
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
jobs=$(nproc 2>/dev/null || echo 2)

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev fonts-liberation python3 python3-numpy python3-scipy
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

case "$mode" in
test)
    # Chart tables: the committed ones must be what the generator writes
    # (checked beside the build, which does not need it).
    chartlog=$(mktemp)
    /usr/bin/python3 tools/chartfit/chartfit.py --check >"$chartlog" 2>&1 &
    chartpid=$!
    # Line tables are enough for the backtrace of a failed test; full debug
    # information makes the Qt-heavy sources take half as long again to build.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    cmake --build build -j "$jobs"
    if ! wait "$chartpid"; then cat "$chartlog"; exit 1; fi
    cat "$chartlog"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
    # The whole program and its tests again, built with clang under ASan
    # and UBSan together with the fuzz targets; then every parser fuzzed for
    # a bounded number of executions.
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
          -DCV612_SANITIZE=ON -DCV612_FUZZ=ON -DCV612_GUI=ON -DCV612_BENCH=OFF
    cmake --build build-asan -j "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$jobs"
    CV612_FUZZ_BUILD=build-asan bash fuzz/run.sh
    ;;
run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target cv612
    exec ./build/cv612
    ;;
*)
    echo "usage: $0 test|run" >&2
    exit 2
    ;;
esac
