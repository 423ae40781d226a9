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
    # Chart tables: the committed ones must be what the generator writes.
    if [ -f tools/chartfit/chartfit.py ]; then
        /usr/bin/python3 tools/chartfit/chartfit.py --check
    fi
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
    # The performance library and its tests again under ASan and UBSan.
    cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCV612_SANITIZE=ON \
          -DCV612_GUI=OFF -DCV612_BENCH=OFF
    cmake --build build-san -j "$jobs"
    ctest --test-dir build-san --output-on-failure -j "$jobs"
    # Every parser fuzzed for a bounded number of executions.
    bash fuzz/run.sh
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
