// The landing speed charts.
#include <gtest/gtest.h>

#include "perf/core/speed_charts.h"
#include "perf/landing/landing.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

using LandingSpeeds = test::PerfTest;

// Each chart leaves its reading in ChartValue. Vref keeps 136.37 rounded to the whole knot, 136.
TEST_F(LandingSpeeds, WorkedExampleAt20000kg) {
    Perf.CalcWeight = 20000;
    VrefChart();
    EXPECT_NEAR(Perf.ChartValue, 136.37, 0.005);
    EXPECT_EQ(Perf.Vref, 136);
    LandClimbSpeedChart();
    EXPECT_NEAR(Perf.LandClimbSpd, 130.69, 0.005);
    EXPECT_EQ(Perf.ChartValue, Perf.LandClimbSpd);
    FinalSegSpeedChart();
    EXPECT_NEAR(Perf.FinalSegSpd, 171.77, 0.005);
    EXPECT_EQ(Perf.ChartValue, Perf.FinalSegSpd);
}

TEST_F(LandingSpeeds, VrefRoundsHalfUp) {
    // On the first (linear) piece: 59.609 + 0.003902 W.
    struct Case { double target; double vref; };
    for (const Case c : {Case{119.4999, 119}, Case{119.5001, 120}, Case{120.4999, 120}, Case{120.5001, 121}}) {
        // Weights are found by inverting the linear piece, so readings fall just either side of a
        // half knot. For 119.5001 this gives (119.5001 − 59.609) / 0.003902 ≈ 15349 kg.
        Perf.CalcWeight = (c.target - 59.609) / 0.003902;
        VrefChart();
        EXPECT_TRUE(Near(Perf.ChartValue, c.target));
        EXPECT_EQ(Perf.Vref, c.vref) << c.target;
    }
}

TEST_F(LandingSpeeds, WeightOnBreakpointTakesUpperPiece) {
    // A weight on a breakpoint must take the piece above it.
    const double w = 18552.82;
    Perf.CalcWeight = w;
    VrefChart();
    EXPECT_TRUE(Near(Perf.ChartValue, 49.902 + 0.00525 * w + -4.63204120341259e-08 * w * w));
    Perf.CalcWeight = 18482.99;
    LandClimbSpeedChart();
    EXPECT_TRUE(Near(Perf.LandClimbSpd, 64.279 + 0.00332055958651664 * 18482.99));
    Perf.CalcWeight = 24190.48;
    FinalSegSpeedChart();
    EXPECT_TRUE(Near(Perf.FinalSegSpd, 89.947 + 0.00409732256159344 * 24190.48));
}

TEST_F(LandingSpeeds, ApproachClimbSpeedsAreTheV2s) {
    Perf.PressAlt = 4000;
    Perf.CalcWeight = 19000;
    // Any V2 reading worth checking is above 100 kt, so a −1 left untouched fails the checks
    // below.
    Perf.V2 = -1;
    V2ChartF8();
    const double v2f8 = Perf.V2;
    V2ChartF20();
    const double v2f20 = Perf.V2;
    // Cleared again so ApprClimbSpeeds has to read both V2 charts itself. Afterwards V2 holds the
    // flaps 20 reading.
    Perf.V2 = -1;
    ApprClimbSpeeds();
    EXPECT_GT(v2f8, 100);  // real V2 readings, not what the state held
    EXPECT_GT(v2f20, 100);
    EXPECT_NE(v2f8, v2f20);
    EXPECT_EQ(Perf.ApprClimbSpdF8, v2f8);
    EXPECT_EQ(Perf.ApprClimbSpdF20, v2f20);
    EXPECT_EQ(Perf.V2, v2f20);
}

}  // namespace
}  // namespace cv612
