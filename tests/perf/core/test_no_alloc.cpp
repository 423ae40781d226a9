// Chart readings run hundreds of times per calculation: they must not touch
// the heap.
#include <gtest/gtest.h>

#include "perf/core/kernel.h"
#include "perf/core/n1_charts.h"
#include "perf/core/speed_charts.h"
#include "perf/core/takeoff.h"
#include "tests/perf/alloc_counter.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using NoAlloc = test::PerfTest;

// The sweep runs from -2000 to 15750 ft, past both ends of the kernels' line positions, so the
// end-interval extrapolation is measured too; ChartValue = x / 500 spans -4 to 31.5 on the
// reference scales.
TEST_F(NoAlloc, KernelsAllocateNothing) {
    for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = k;
    // The probe is made after the curve values are set, so that setup stays outside the count.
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
    // Over 400 passes OAT runs -40 to 49.775 C and weight 13608 to 23982 kg; the flap, APR and
    // anti-ice settings cycle, so each chart branch is reached.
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

TEST_F(NoAlloc, N1ChartsAllocateNothing) {
    test::AllocProbe probe;
    // EngAntiIce cycles every three passes and BleedSel flips every three, so all six anti-ice and
    // bleed pairs come up every six passes, including those that select no chart.
    for (int i = 0; i < 400; ++i) {
        Perf.N1PressAlt = -1500 + 37 * i;
        Perf.ChartTemp = -45 + 0.24 * i;
        Perf.EngAntiIce = static_cast<std::int16_t>(i % 3);
        Perf.BleedSel = static_cast<std::int16_t>((i / 3) & 1);
        CalcTakeoffN1();
        CalcAPRN1();
        CalcMCTN1();
    }
    EXPECT_EQ(probe.Count(), 0);
}

TEST_F(NoAlloc, TakeoffCalculationAllocatesNothing) {
    test::AllocProbe probe;
    for (int i = 0; i < 24; ++i) {
        Perf.FlapSel = static_cast<std::int16_t>(1 + (i & 1));
        Perf.PressAlt = 500.0 * i;
        Perf.OAT = -30 + 3.0 * i;
        // Standard temperature falls 1.98 C per 1000 ft from 15 C: at i = 2, 1000 ft and -24 C
        // give -24 - 13.02 = -37.02.
        Perf.ISADev = Perf.OAT - (15 - 0.00198 * Perf.PressAlt);
        Perf.RwyLength = 1800 + 100.0 * i;
        Perf.APRarmed = 1;
        TakeoffCalc();
        // The two searches on their own, including a brake-energy search
        // that steps through all four levels.
        Perf.CalcWeight = 23995;
        DryReqFieldLength();
        Perf.V1VRratio = 1.4;
        CalcBrakeLimWeight();
    }
    EXPECT_EQ(probe.Count(), 0);
}

}  // namespace
}  // namespace cv612
