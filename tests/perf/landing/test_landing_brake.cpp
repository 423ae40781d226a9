// The landing brake-energy chart.
#include <gtest/gtest.h>

#include "perf/landing/landing.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

class LandingBrake : public test::PerfTest {
protected:
    void Run(double alt, double oat, double wind = 0, double slope = 0) {
        Perf.PressAlt = alt;
        Perf.OAT = oat;
        Perf.WindComp = wind;
        Perf.RwySlope = slope;
        LDBrakeEnergyChart();
    }
};

TEST_F(LandingBrake, HotAndHigh) {
    Run(10000, 40);
    // The 10000 ft line's last piece, 20904.4824 - 33.3506967052752 T:
    // about 19570.45 kg.
    EXPECT_TRUE(Near(Perf.LDWtLimBrake, 19570.454531788993));
    EXPECT_EQ(Perf.ChartValue, Perf.LDWtLimBrake);
}

TEST_F(LandingBrake, CappedAtMaximumTakeoffWeight) {
    Run(0, 15);
    EXPECT_NEAR(Perf.CurveVal[0], 24834.15, 0.005);
    EXPECT_EQ(Perf.LDWtLimBrake, 23995);  // the maximum takeoff weight, not 21319
}

// A temperature on a breakpoint stays on the lower piece.
TEST_F(LandingBrake, TemperatureOnBreakpointTakesLowerPiece) {
    Run(0, 19.8255);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 25512.8043 + -45.2434634213168 * 19.8255));
    Run(0, 19.83);
    const double t = 19.83;
    EXPECT_TRUE(Near(Perf.CurveVal[0], 25578.1484 + -52.2512420322785 * t + 0.187224316934936 * t * t));
    // The 2000 ft line, less its 2 kg, on a breakpoint.
    const double b = 4.3979;
    Run(0, b);
    EXPECT_TRUE(Near(Perf.CurveVal[1], 24614.595 + -46.8999922866935 * b + 0.255227038062773 * b * b - 2));
}

TEST_F(LandingBrake, TwoThousandFeetLineLessTwoKilograms) {
    // 24526.8839 - 42.3967733523381 * 40 + 0.0517893468776835 * 40^2 - 2
    Run(2000, 40);
    EXPECT_TRUE(Near(Perf.LDWtLimBrake, 22911.87592091077));
}

// Each stage reads its factor at the weight the stage before it left; worked
// by hand at 10000 ft and 40 C, where the chart gives 19570.4545 kg.
TEST_F(LandingBrake, CorrectionsInOrder) {
    struct Case { double wind, slope, expected; };
    const Case cases[] = {
        // Tailwind 5 kt: factor 185.8240 kg per kt at 19570.45 kg, less 1 kg:
        // 18640.3340; then downhill 1 %: factor 205.1694 at 18640.33 (below
        // 19000 kg now), less 1 kg.
        {-5, -1, 18434.164680558635},
        // Headwind 10 kt: 64.6447 kg per kt at 19570.45 kg: 20216.9014; then
        // uphill 2 %: 213.5600 kg per % at 20216.90.
        {10, 2, 20644.021357083377},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wind << " kt " << c.slope << " %");
        Run(10000, 40, c.wind, c.slope);
        EXPECT_TRUE(Near(Perf.LDWtLimBrake, c.expected));
    }
}

TEST_F(LandingBrake, DirectionOfCorrectionsAndIndependenceOfWeight) {
    for (double alt = 0; alt <= 10000; alt += 1000) {
        for (double oat = -40; oat <= 50; oat += 5) {
            SCOPED_TRACE(testing::Message() << alt << " ft " << oat << " C");
            Perf.CalcWeight = 14000;
            Run(alt, oat);
            const double calm = Perf.LDWtLimBrake;
            EXPECT_LE(calm, 23995);
            Perf.CalcWeight = 21000;
            Run(alt, oat);
            EXPECT_EQ(Perf.LDWtLimBrake, calm);
            Run(alt, oat, -10);
            EXPECT_LE(Perf.LDWtLimBrake, calm);
            Run(alt, oat, 0, -2);
            EXPECT_LE(Perf.LDWtLimBrake, calm);
            if (calm < 23995) {  // below the cap, strictly
                Run(alt, oat, -10);
                EXPECT_LT(Perf.LDWtLimBrake, calm);
                Run(alt, oat, 0, -2);
                EXPECT_LT(Perf.LDWtLimBrake, calm);
                Run(alt, oat, 20);
                EXPECT_GT(Perf.LDWtLimBrake, calm);
                Run(alt, oat, 0, 2);
                EXPECT_GT(Perf.LDWtLimBrake, calm);
            }
        }
    }
}

}  // namespace
}  // namespace cv612
