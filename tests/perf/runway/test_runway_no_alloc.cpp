// The wet and contaminated runway charts run hundreds of times per
// calculation: they must not touch the heap.
#include <gtest/gtest.h>

#include <cstdint>

#include "perf/core/field_length.h"
#include "perf/core/flight_path.h"
#include "perf/core/takeoff.h"
#include "perf/runway/runway.h"
#include "tests/perf/alloc_counter.h"
#include "tests/perf/climb/takeoff_inputs.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using WetNoAlloc = test::PerfTest;

// For each flap setting, reads the wet limit-weight chart, runs the required-length search for
// 20000 kg, then a full takeoff with an obstacle, all under one probe whose count must stay zero.
TEST_F(WetNoAlloc, ChartSearchAndWetTakeoffAllocateNothing) {
    test::AllocProbe probe;
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        Perf.RwyCond = 1;
        Perf.APRarmed = 1;
        // TRstate 0 sends the wet reading through the reverser-shortened stop length.
        Perf.TRstate = 0;
        Perf.OAT = 20;
        Perf.PressAlt = 3000;
        Perf.RwyLength = 2500;
        Perf.RwySlope = -1;
        Perf.WindComp = 10;
        // Mode 0 with ChartRwyLength equal to the runway makes the chart write the limit weight
        // for this runway.
        Perf.TrialLengthMode = 0;
        Perf.ChartRwyLength = 2500;
        CalcWetFieldLimWeight();
        Perf.CalcWeight = 20000;
        WetReqFieldLength();
        Perf.ObsSIDMode = 2;
        Perf.ObsHeight = 800;
        Perf.ObsDistance = 10000;
        TakeoffCalc();
    }
    EXPECT_EQ(probe.Count(), 0);
}

using ContamNoAlloc = test::PerfTest;

TEST_F(ContamNoAlloc, TakeoffOnEveryContaminantAllocatesNothing) {
    test::TakeoffInputs in;
    in.pressAlt = 2000;
    in.oat = 5;
    in.rwyLength = 2800;
    in.obsHeight = 1000;
    in.obsDistance = 20000;
    test::AllocProbe probe;
    for (int flaps : {1, 2})
        for (int mode : {0, 2})
            for (int cond = test::kFirstContamTakeoff; cond <= test::kLastContamTakeoff; ++cond) {
                in.flaps = flaps;
                in.mode = mode;
                SetTakeoffInputs(in);
                Perf.RwyCond = static_cast<std::int16_t>(cond);
                // Code parity alternates TRstate, so every contaminant is run with one reverser
                // state or the other.
                Perf.TRstate = static_cast<std::int16_t>(cond % 2);
                TakeoffCalc();
            }
    EXPECT_EQ(probe.Count(), 0);
}

}  // namespace
}  // namespace cv612
