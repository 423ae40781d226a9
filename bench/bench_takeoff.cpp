// The takeoff calculation on a dry runway, flaps 8 and flaps 20, at weights
// that need the full required-field-length search (every level of it), and
// the same with the brake-energy search running through its four levels.
//
// Within the charts' range V1 stays below V1mbe at every weight the other
// limits allow, so no takeoff on the real charts needs the brake-energy
// search; the "BrakeSearch" runs therefore read V1mbe 25 kt lower than the
// chart gives (every other chart real), which makes the search step through
// all four levels.
#include <benchmark/benchmark.h>

#include "perf/core/n1_charts.h"
#include "perf/core/perf_state.h"
#include "perf/core/speed_charts.h"
#include "perf/core/takeoff.h"

namespace cv612 {
namespace {

void SetCase(int flap) {
    ResetPerfState();
    SetPerfWeightLimits();
    Perf.FlapSel = static_cast<std::int16_t>(flap);
    Perf.APRarmed = 1;
    Perf.TRstate = 1;
    Perf.PressAlt = 5000;
    Perf.OAT = flap == 1 ? 40 : 15;
    Perf.ISADev = Perf.OAT - (15 - 0.00198 * Perf.PressAlt);
    Perf.TOPressAltN1 = Perf.PressAlt;
    Perf.TOOATN1 = Perf.OAT;
    Perf.RwyLength = 4000;
    Perf.Stopway = 100;
    Perf.Clearway = 200;
}

void LowV1mbe() {
    V1LimitChart();
    Perf.V1mbe -= 25;
}

void BM_TakeoffCalc(benchmark::State& state) {
    const int flap = static_cast<int>(state.range(0));
    const bool brake = state.range(1) != 0;
    TakeoffProcs procs = DefaultTakeoffProcs();
    if (brake) {
        procs.V1LimitChart = LowV1mbe;
        procs.CalcBrakeLimWeight = [] { BrakeLimitSearch(CalcVR, LowV1mbe); };
    }
    SetCase(flap);
    for (auto _ : state) {
        TakeoffCalcWith(procs);
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
    state.counters["takeoffWeight"] = Perf.CalcWeight;
    state.counters["reqLength"] = Perf.ReqFieldLength;
    state.counters["brakeLimit"] = Perf.BrakeLimWeight;
}
BENCHMARK(BM_TakeoffCalc)->ArgNames({"flap", "brakeSearch"})->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1});

void BM_DryReqFieldLength(benchmark::State& state) {
    SetCase(static_cast<int>(state.range(0)));
    TakeoffCalc();
    const double weight = Perf.CalcWeight;
    for (auto _ : state) {
        Perf.CalcWeight = weight;
        DryReqFieldLength();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DryReqFieldLength)->Arg(1)->Arg(2);

void BM_N1Charts(benchmark::State& state) {
    ResetPerfState();
    int i = 0;
    for (auto _ : state) {
        Perf.N1PressAlt = -1000 + 11 * (i & 1023);
        Perf.ChartTemp = -40 + 0.09 * (i & 1023);
        Perf.EngAntiIce = static_cast<std::int16_t>(i % 3);
        CalcTakeoffN1();
        CalcAPRN1();
        CalcMCTN1();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
        ++i;
    }
}
BENCHMARK(BM_N1Charts);

}  // namespace
}  // namespace cv612
