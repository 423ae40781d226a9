// The takeoff calculation with an obstacle and with a SID gradient: each
// searches the limit weight (up to about 81 weights, each with a full
// required-field-length search and the flight-path charts).
#include <benchmark/benchmark.h>

#include "perf/core/flight_path.h"
#include "perf/core/perf_state.h"
#include "perf/core/takeoff.h"
#include "tests/perf/climb/takeoff_inputs.h"

namespace cv612 {
namespace {

int gAssessed = 0;
void CountingDryReqFieldLength() {
    ++gAssessed;
    DryReqFieldLength();
}

void RunTakeoff(benchmark::State& state, const test::TakeoffInputs& in) {
    ResetPerfState();
    SetPerfWeightLimits();
    // One counted run: how many weights the search assesses.
    TakeoffProcs counting = DefaultTakeoffProcs();
    counting.flightPath.DryReqFieldLength = CountingDryReqFieldLength;
    gAssessed = 0;
    test::SetTakeoffInputs(in);
    TakeoffCalcWith(counting);
    for (auto _ : state) {
        test::SetTakeoffInputs(in);
        TakeoffCalc();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
    state.counters["obsLimit"] = Perf.ObsLimWeight;
    state.counters["takeoffWeight"] = Perf.CalcWeight;
    state.counters["weightsAssessed"] = gAssessed;
}

void BM_TakeoffObstacleLimited(benchmark::State& state) {
    test::TakeoffInputs in;
    in.pressAlt = 2000;
    in.oat = 25;
    in.rwyLength = 2800;
    in.mode = 2;
    in.obsHeight = 1000;
    in.obsDistance = 20000;
    RunTakeoff(state, in);
}
BENCHMARK(BM_TakeoffObstacleLimited);

void BM_TakeoffSIDLimited(benchmark::State& state) {
    test::TakeoffInputs in;
    in.pressAlt = 2000;
    in.oat = 25;
    in.rwyLength = 2800;
    in.mode = 1;
    // A SID of 6 % up to 1500 ft above the field: 25000 ft.
    in.obsHeight = 1500;
    in.obsDistance = 25000;
    RunTakeoff(state, in);
}
BENCHMARK(BM_TakeoffSIDLimited);

}  // namespace
}  // namespace cv612
