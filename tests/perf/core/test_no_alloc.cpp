// Chart readings run hundreds of times per calculation: they must not touch
// the heap.
#include <gtest/gtest.h>

#include "perf/core/kernel.h"
#include "tests/perf/alloc_counter.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using NoAlloc = test::PerfTest;

TEST_F(NoAlloc, KernelsAllocateNothing) {
    for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = k;
    test::AllocProbe probe;
    for (double x = -2000; x < 16000; x += 250) {
        Perf.PressAlt = x;
        Perf.SegPressAlt = x;
        InterpAlt();
        InterpAlt1000();
        InterpN1Alt(x);
        InterpSegAlt();
        Perf.ChartValue = x / 500;
        InterpTempAltRefF8();
        InterpTempAltRefF20();
    }
    EXPECT_EQ(probe.Count(), 0);
}

}  // namespace
}  // namespace cv612
