// One full reading of the tyre-speed, VR and V2 charts. Each benchmark also
// counts the heap allocations per reading (counter "allocs"): a chart
// reading must make none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "perf/core/perf_state.h"
#include "perf/core/speed_charts.h"

namespace {
std::size_t gAllocations = 0;
}  // namespace

// Counting replacements of the global allocation functions (this program only).
// They pair malloc with free themselves; GCC cannot see that through the
// replacement and would warn about a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace cv612 {
namespace {

// Runs `chart` with inputs that sweep the chart's range, so that every piece
// and both sides of the tests are visited.
template <typename Setup>
void RunChart(benchmark::State& state, void (*chart)(), Setup setup) {
    ResetPerfState();
    SetPerfWeightLimits();
    int i = 0;
    const std::size_t before = gAllocations;
    for (auto _ : state) {
        setup(i);
        chart();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
        i = (i + 1) & 1023;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_TireLimWeightF8(benchmark::State& state) {
    RunChart(state, TireLimWeightF8, [](int i) {
        Perf.OAT = -40 + 0.09 * i;
        Perf.PressAlt = (i * 97) % 10001;
        Perf.WindComp = -12 + (i % 43);
        Perf.APRarmed = static_cast<std::int16_t>(i & 1);
    });
}
BENCHMARK(BM_TireLimWeightF8);

void SetVRInputs(int i) {
    Perf.OAT = -40 + 0.09 * i;
    Perf.PressAlt = (i * 97) % 10001;
    Perf.CalcWeight = 13608 + 10.2 * i;
    Perf.RwySlope = -2 + 0.5 * (i % 9);
    Perf.APRarmed = static_cast<std::int16_t>(i & 1);
    Perf.EngAntiIce = static_cast<std::int16_t>(i % 3);
}

void BM_VRChartF8(benchmark::State& state) { RunChart(state, VRChartF8, SetVRInputs); }
BENCHMARK(BM_VRChartF8);

void BM_VRChartF20(benchmark::State& state) { RunChart(state, VRChartF20, SetVRInputs); }
BENCHMARK(BM_VRChartF20);

void SetV2Inputs(int i) {
    Perf.PressAlt = (i * 97) % 10001;
    Perf.CalcWeight = 13608 + 10.2 * i;
}

void BM_V2ChartF8(benchmark::State& state) { RunChart(state, V2ChartF8, SetV2Inputs); }
BENCHMARK(BM_V2ChartF8);

void BM_V2ChartF20(benchmark::State& state) { RunChart(state, V2ChartF20, SetV2Inputs); }
BENCHMARK(BM_V2ChartF20);

void BM_V1LimitChart(benchmark::State& state) {
    RunChart(state, V1LimitChart, [](int i) {
        Perf.CalcWeight = 13608 + 10.2 * i;
        Perf.FlapSel = static_cast<std::int16_t>(1 + (i & 1));
    });
}
BENCHMARK(BM_V1LimitChart);

}  // namespace
}  // namespace cv612
