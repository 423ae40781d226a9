// The landing calculation runs inside a button handler: it must not touch
// the heap.
#include <gtest/gtest.h>

#include "perf/landing/landing.h"
#include "tests/perf/alloc_counter.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using NoAlloc = test::PerfTest;

TEST_F(NoAlloc, LandingCalcAllocatesNothing) {
    test::AllocProbe probe;
    for (double rwy = 900; rwy <= 2700; rwy += 300) {
        Perf.PressAlt = 3000;
        Perf.OAT = 20;
        Perf.WindComp = -5;
        Perf.RwyLength = rwy;
        Perf.RwyCond = 1;
        Perf.InputWeight = 19500;
        Perf.CalcWeight = 19500;
        LandingCalc();
    }
    EXPECT_EQ(probe.Count(), 0);
}

}  // namespace
}  // namespace cv612
