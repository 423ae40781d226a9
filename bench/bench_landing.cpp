#include <benchmark/benchmark.h>

#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"

namespace cv612 {
namespace {

// One landing calculation on a wet runway; the factored-distance search
// bisects (the distance search does too at the higher altitudes).
void BM_LandingCalc(benchmark::State& state) {
    ResetPerfState();
    SetPerfWeightLimits();
    double alt = 0;
    for (auto _ : state) {
        Perf.PressAlt = alt;
        Perf.OAT = 20;
        Perf.WindComp = -5;
        Perf.RwySlope = -1;
        Perf.RwyLength = 1800;
        Perf.RwyCond = 1;
        Perf.TRstate = 2;
        Perf.InputWeight = 19500;
        Perf.CalcWeight = 19500;
        Perf.OffChart = kFalse;
        LandingCalc();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
        alt = alt >= 10000 ? 0 : alt + 500;
    }
}
BENCHMARK(BM_LandingCalc);

}  // namespace
}  // namespace cv612
