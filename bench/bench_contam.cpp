// The takeoff calculation on each contaminated runway, flaps 8 and flaps 20
// (the dry field-length charts twice, the contaminated weight and increment
// charts, and the required-length search through the dry and contaminated
// charts), with the dry runway of the same inputs as the reference; and a
// contaminated takeoff limited by an obstacle, whose search runs the
// contaminated required-length search at every weight it assesses.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "perf/core/flight_path.h"
#include "perf/core/perf_state.h"
#include "perf/core/takeoff.h"
#include "perf/runway/runway.h"
#include "tests/perf/climb/takeoff_inputs.h"

namespace cv612 {
namespace {

void SetContamCase(int flaps, int cond, const test::TakeoffInputs& in) {
    test::TakeoffInputs x = in;
    x.flaps = flaps;
    test::SetTakeoffInputs(x);
    Perf.RwyCond = static_cast<std::int16_t>(cond);
    Perf.TRstate = 0;
    Perf.Clearway = 150;
}

void BM_TakeoffContaminated(benchmark::State& state) {
    const int flaps = static_cast<int>(state.range(0));
    const int cond = static_cast<int>(state.range(1));
    ResetPerfState();
    SetPerfWeightLimits();
    test::TakeoffInputs in;
    in.pressAlt = 2000;
    in.oat = 5;
    in.rwyLength = 2800;
    in.wind = -3;
    in.slope = 0.5;
    for (auto _ : state) {
        SetContamCase(flaps, cond, in);
        TakeoffCalc();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
    state.counters["takeoffWeight"] = Perf.CalcWeight;
    state.counters["reqLength"] = Perf.ReqFieldLength;
    state.counters["offChart"] = Perf.OffChart == kTrue ? 1 : 0;
}
// Runway condition 0 (dry) is the reference; 2, 3, 4: 3, 6.4, 12.7 mm of
// water; 5 compacted snow; 6 ice.
BENCHMARK(BM_TakeoffContaminated)
    ->ArgNames({"flap", "cond"})
    ->ArgsProduct({{1, 2}, {0, 2, 3, 4, 5, 6}});

int gAssessed = 0;
void CountingContamReqFieldLength() {
    ++gAssessed;
    ContamReqFieldLength();
}

void BM_TakeoffContaminatedObstacle(benchmark::State& state) {
    const int cond = static_cast<int>(state.range(0));
    ResetPerfState();
    SetPerfWeightLimits();
    test::TakeoffInputs in;
    in.pressAlt = 2000;
    in.oat = 5;
    in.rwyLength = 2800;
    in.mode = 2;
    in.obsHeight = 1000;
    in.obsDistance = 20000;
    // One counted run: how many weights the obstacle search assesses.
    FlightPathProcs counting = DefaultFlightPathProcs();
    counting.ContamReqFieldLength = CountingContamReqFieldLength;
    SetFlightPathProcs(&counting);
    gAssessed = 0;
    SetContamCase(1, cond, in);
    TakeoffCalc();
    SetFlightPathProcs(nullptr);
    for (auto _ : state) {
        SetContamCase(1, cond, in);
        TakeoffCalc();
        benchmark::DoNotOptimize(&Perf);
        benchmark::ClobberMemory();
    }
    state.counters["obsLimit"] = Perf.ObsLimWeight;
    state.counters["takeoffWeight"] = Perf.CalcWeight;
    state.counters["weightsAssessed"] = gAssessed;
}
BENCHMARK(BM_TakeoffContaminatedObstacle)->ArgName("cond")->Arg(5)->Arg(2);

}  // namespace
}  // namespace cv612
