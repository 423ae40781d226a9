/*
 * Times the two kernel interpolations against a fixed table of 13 curve values in Perf. Each
 * iteration steps the input, which wraps back to its start, so successive calls see different
 * values.
 */
#include <benchmark/benchmark.h>

#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"

namespace cv612 {
namespace {

void BM_InterpAlt(benchmark::State& state) {
    ResetPerfState();
    for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = 20000 - 300.0 * k;
    double alt = 0;
    for (auto _ : state) {
        Perf.PressAlt = alt;
        InterpAlt();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
        // Steps by 37 from 0 and goes back to 0 once past 10000.
        alt = alt >= 10000 ? 0 : alt + 37;
    }
}
BENCHMARK(BM_InterpAlt);

void BM_InterpRwyLenF8(benchmark::State& state) {
    ResetPerfState();
    for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = 1.0 + 0.2 * k;
    double len = 1000;
    for (auto _ : state) {
        Perf.ChartValue = len;
        InterpRwyLenF8();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
        len = len >= 4000 ? 1000 : len + 13;
    }
}
BENCHMARK(BM_InterpRwyLenF8);

}  // namespace
}  // namespace cv612
