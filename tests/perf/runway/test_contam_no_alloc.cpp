// The contaminated-runway takeoff, searches included, does not touch the heap.
#include <gtest/gtest.h>

#include <cstdint>

#include "perf/core/flight_path.h"
#include "perf/core/takeoff.h"
#include "tests/perf/alloc_counter.h"
#include "tests/perf/climb/takeoff_inputs.h"
#include "tests/perf/perf_fixture.h"

namespace cv612::test {
namespace {

using ContamNoAlloc = PerfTest;

// Runs the full takeoff for both flap settings, mode values 0 and 2, and runway codes 2 to 6,
// which makes twenty calculations under one probe, so an allocation in any of them fails the test.
TEST_F(ContamNoAlloc, TakeoffOnEveryContaminantAllocatesNothing) {
    TakeoffInputs in;
    in.pressAlt = 2000;
    in.oat = 5;
    in.rwyLength = 2800;
    in.obsHeight = 1000;
    in.obsDistance = 20000;
    AllocProbe probe;
    for (int flaps : {1, 2})
        for (int mode : {0, 2})
            for (int cond = 2; cond <= 6; ++cond) {
                in.flaps = flaps;
                in.mode = mode;
                SetTakeoffInputs(in);
                // Runway code and TRstate are written after SetTakeoffInputs, so they hold this
                // pass's values when TakeoffCalc runs.
                Perf.RwyCond = static_cast<std::int16_t>(cond);
                // Odd codes give TRstate 1 and even codes give 0, so both reverser states are
                // exercised.
                Perf.TRstate = static_cast<std::int16_t>(cond % 2);
                TakeoffCalc();
            }
    EXPECT_EQ(probe.Count(), 0);
}

}  // namespace
}  // namespace cv612::test
