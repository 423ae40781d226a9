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
    // Wet conversion on its 1200..1600 m piece at 1410.0136 m, less 2 m:
    // about 1617.93 m.
    EXPECT_TRUE(Near(Perf.LandDistWet, 1617.931946539027));
    EXPECT_NEAR(Perf.LandDistFact, 2350.02, 0.005);
    EXPECT_NEAR(Perf.LandDistWet192, 2702.53, 0.005);
    EXPECT_EQ(Perf.ChartValue, Perf.LandDistWet);
}

// The wind factor is read at the distance before the wind, 1413.0136 - 2 m:
// tailwind -27.0394 m per kt, headwind -7.8514 m per kt; then less 1 m.
TEST_F(LandingDist, WindCorrections) {
    struct Case { double wind, expected; };
    const Case cases[] = {
        {-10, 1680.4077040009477},  // about 1680.41 m
        {-5, 1545.2106520004736},
        {10, 1331.4998378869157},
        {30, 1174.4723136607477},
    };
    for (const Case& c : cases) {
        Run(20000, 0, c.wind);
        EXPECT_TRUE(Near(Perf.LandDistDry, c.expected)) << c.wind << " kt";
    }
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

// 3000 ft lies halfway between the 2000 ft line (1472.9947 m at 20000 kg) and
// the 4000 ft line (1538.905 m); then the calm offsets, -3 m.
TEST_F(LandingDist, AltitudeInterpolatesBetweenLines) {
    Run(20000, 3000, 0);
    EXPECT_TRUE(Near(Perf.LandDistDry, 1502.94985));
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
