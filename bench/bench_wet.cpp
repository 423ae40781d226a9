// The takeoff calculation on a wet runway, flaps 8 and flaps 20: the dry and
// the wet field length charts, both required-field-length searches (every
// level of each), and an obstacle-limited takeoff whose weight search runs
// both length searches at every trial weight. The dry runs of the same cases
// stand beside them for the comparison. (The benchmark program counts heap
// allocations in bench_speed.cpp; that the wet calculation makes none is a
// test: tests/perf/runway/test_wet_no_alloc.cpp.)
#include <benchmark/benchmark.h>

#include <cstdint>

#include "perf/core/flight_path.h"
#include "perf/core/perf_state.h"
#include "perf/core/takeoff.h"
#include "perf/runway/runway.h"

namespace cv612 {
namespace {

void SetWetCase(int flap, int rwyCond, int obstacle) {
    ResetPerfState();
    SetPerfWeightLimits();
    SetFlightPathProcs(nullptr);
    Perf.FlapSel = static_cast<std::int16_t>(flap);
    Perf.RwyCond = static_cast<std::int16_t>(rwyCond);
    Perf.APRarmed = 1;
    Perf.TRstate = 1;
    Perf.PressAlt = 5000;
    Perf.OAT = flap == 1 ? 40 : 15;
    Perf.ISATemp = 15 - 0.00198 * Perf.PressAlt;
    Perf.ISADev = Perf.OAT - Perf.ISATemp;
    Perf.TOPressAltN1 = Perf.PressAlt;
    Perf.TOOATN1 = Perf.OAT;
    Perf.RwyLength = 2600;
    Perf.RwySlope = 0.5;
    Perf.WindComp = 5;
    Perf.Stopway = 100;
    Perf.Clearway = 200;
    if (obstacle) {
        Perf.ObsSIDMode = 2;
        Perf.ObsHeight = 800;
        Perf.ObsDistance = 10000;
    }
}

void Run(benchmark::State& state, int rwyCond) {
    const int flap = static_cast<int>(state.range(0));
    const int obstacle = static_cast<int>(state.range(1));
    SetWetCase(flap, rwyCond, obstacle);
    for (auto _ : state) {
        TakeoffCalc();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
    state.counters["takeoffWeight"] = Perf.CalcWeight;
    state.counters["reqLength"] = Perf.ReqFieldLength;
    state.counters["wetLength"] = Perf.ReqFieldLengthWet;
    state.counters["wetUsed"] = Perf.WetLimitUsed;
    state.counters["offChart"] = Perf.OffChart;
}

void BM_TakeoffCalcWet(benchmark::State& state) { Run(state, 1); }
void BM_TakeoffCalcDrySameCase(benchmark::State& state) { Run(state, 0); }

BENCHMARK(BM_TakeoffCalcWet)->ArgNames({"flap", "obstacle"})->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1});
BENCHMARK(BM_TakeoffCalcDrySameCase)
    ->ArgNames({"flap", "obstacle"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1});

void BM_WetReqFieldLength(benchmark::State& state) {
    SetWetCase(static_cast<int>(state.range(0)), 1, 0);
    TakeoffCalc();
    const double weight = Perf.CalcWeight;
    for (auto _ : state) {
        Perf.CalcWeight = weight;
        WetReqFieldLength();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
    state.counters["wetLength"] = Perf.ReqFieldLengthWet;
}
BENCHMARK(BM_WetReqFieldLength)->Arg(1)->Arg(2);

}  // namespace
}  // namespace cv612
