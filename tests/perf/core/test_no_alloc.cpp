// Chart readings run hundreds of times per calculation: they must not touch
// the heap.
#include <gtest/gtest.h>

#include "perf/core/kernel.h"
#include "perf/core/speed_charts.h"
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

TEST_F(NoAlloc, SpeedChartsAllocateNothing) {
    test::AllocProbe probe;
    for (int i = 0; i < 400; ++i) {
        Perf.OAT = -40 + 0.225 * i;
        Perf.PressAlt = (i * 97) % 10001;
        Perf.CalcWeight = 13608 + 26 * i;
        Perf.WindComp = -12 + (i % 43);
        Perf.RwySlope = -2 + 0.5 * (i % 9);
        Perf.FlapSel = static_cast<std::int16_t>(1 + (i & 1));
        Perf.APRarmed = static_cast<std::int16_t>(i & 1);
        Perf.EngAntiIce = static_cast<std::int16_t>(i % 3);
        V1LimitChart();
        TireLimWeightF8();
        VRChartF8();
        VRChartF20();
        V2ChartF8();
        V2ChartF20();
    }
    EXPECT_EQ(probe.Count(), 0);
}

}  // namespace
}  // namespace cv612
