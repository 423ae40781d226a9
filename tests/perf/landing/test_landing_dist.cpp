// The landing distance chart.
#include <gtest/gtest.h>

#include "perf/landing/landing.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

class LandingDist : public test::PerfTest {
protected:
    void Run(double weight, double alt, double wind) {
        Perf.CalcWeight = weight;
        Perf.PressAlt = alt;
        Perf.WindComp = wind;
        LandingDistChart();
    }
};

TEST_F(LandingDist, WorkedExampleAtSeaLevelCalm) {
    Run(20000, 0, 0);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 1413.0136));
    EXPECT_TRUE(Near(Perf.LandDistDry, 1410.0136));
    EXPECT_EQ(Perf.LandDist, Perf.LandDistDry);
    // Wet conversion on its 1200..1600 m piece, less 2 m.
    const double x = 1410.0136;
    EXPECT_TRUE(Near(Perf.LandDistWet, 107.096 + 1.00069499999479 * x + 5.12250000018604e-05 * x * x - 2));
    EXPECT_NEAR(Perf.LandDistWet, 1617.93, 0.005);
    EXPECT_NEAR(Perf.LandDistFact, 2350.02, 0.005);
    EXPECT_NEAR(Perf.LandDistWet192, 2702.53, 0.005);
    EXPECT_EQ(Perf.ChartValue, Perf.LandDistWet);
}

TEST_F(LandingDist, TenKnotTailwind) {
    Run(20000, 0, -10);
    // Factor read at the distance before the wind (1413.0136 - 2).
    const double x = 1411.0136;
    const double f = -7.1606 + -0.0116772499999582 * x + -1.70875000001493e-06 * x * x;
    EXPECT_NEAR(f, -27.039, 0.0005);
    EXPECT_TRUE(Near(Perf.LandDistDry, x - 10 * f - 1));
    EXPECT_NEAR(Perf.LandDistDry, 1680.41, 0.005);
}

TEST_F(LandingDist, HeadwindShortens) {
    Run(20000, 0, 10);
    const double x = 1411.0136;
    const double f = -4.17093 + -0.0010021666525028 * x + -1.13833333749913e-06 * x * x;
    EXPECT_TRUE(Near(Perf.LandDistDry, x + 10 * f - 1));
}

TEST_F(LandingDist, WeightOnBreakpointTakesUpperPiece) {
    const double w = 16305.9;
    Run(w, 0, 0);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 495.6959 + 0.0382704 * w + 3.8e-07 * w * w));
    EXPECT_TRUE(Near(Perf.LandDistDry, Perf.CurveVal[0] - 3));  // calm: only the -2 and -1 offsets
}

TEST_F(LandingDist, EndPiecesExtrapolateLinearly) {
    Run(15000, 0, 0);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 348.6707 + 0.0535504 * 15000));
    EXPECT_TRUE(Near(Perf.CurveVal[5], 376.9499 + 0.0705977 * 15000));
    Run(25000, 0, 0);
    EXPECT_TRUE(Near(Perf.CurveVal[4], -513.8441 + 0.1054708 * 25000));
    EXPECT_TRUE(Near(Perf.CurveVal[2], -110.4257 + 0.0792579 * 25000));
}

TEST_F(LandingDist, AltitudeInterpolatesBetweenLines) {
    Run(20000, 3000, 0);
    const double expected = (Perf.CurveVal[1] + Perf.CurveVal[2]) / 2 - 3;
    EXPECT_TRUE(Near(Perf.LandDistDry, expected));
}

// The derived distances are exactly the dry distance's multiples, and the
// distance rises with altitude and tailwind and falls with headwind.
TEST_F(LandingDist, PropertiesOnAGrid) {
    for (double w = 13608; w <= 24700; w += 97) {
        for (double alt = 0; alt <= 10000; alt += 1000) {
            for (double wind = -10; wind <= 30; wind += 5) {
                SCOPED_TRACE(testing::Message() << w << " kg " << alt << " ft " << wind << " kt");
                Run(w, alt, wind);
                const double dry = Perf.LandDistDry;
                EXPECT_EQ(Perf.LandDist, dry);
                EXPECT_EQ(Perf.LandDistFact, dry / 0.6);
                EXPECT_EQ(Perf.LandDistWet192, dry * 1.15 / 0.6);
                if (alt < 10000) {
                    Run(w, alt + 1000, wind);
                    EXPECT_GE(Perf.LandDistDry, dry);
                }
                Run(w, alt, wind + 2.5);
                EXPECT_LE(Perf.LandDistDry, dry);
            }
        }
    }
}

}  // namespace
}  // namespace cv612
