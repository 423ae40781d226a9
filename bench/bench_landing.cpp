#include <benchmark/benchmark.h>

#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"

namespace cv612 {
namespace {

// One landing calculation; the factored-distance search bisects (the distance
// search does too at the higher altitudes). Argument: the runway condition,
// 1 wet, 4 loose snow (the contaminated-runway chart with one reverser and the
// Vref increment, so that every stage of it runs).
void BM_LandingCalc(benchmark::State& state) {
    ResetPerfState();
    SetPerfWeightLimits();
    const auto cond = static_cast<std::int16_t>(state.range(0));
    double alt = 0;
    for (auto _ : state) {
        Perf.PressAlt = alt;
        Perf.OAT = 20;
        Perf.WindComp = -5;
        Perf.RwySlope = -1;
        Perf.RwyLength = 1800;
        Perf.RwyCond = cond;
        Perf.TRstate = cond == 1 ? 2 : 1;
        Perf.VrefIncrement = cond == 1 ? 0 : 10;
        Perf.InputWeight = 19500;
        Perf.CalcWeight = 19500;
        Perf.OffChart = kFalse;
        LandingCalc();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
        alt = alt >= 10000 ? 0 : alt + 500;
    }
}
BENCHMARK(BM_LandingCalc)->Arg(1)->Arg(4)->ArgName("rwycond");

}  // namespace
}  // namespace cv612
