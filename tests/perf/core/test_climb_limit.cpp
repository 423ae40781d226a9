// Climb-limited takeoff weight charts: worked readings and the shape of the
// chart lines.
#include <gtest/gtest.h>

#include <cmath>

#include "perf/core/climb_limit.h"
#include "perf/core/field_chart_data.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;
using test::PerfTest;

// Fixture for the climb-limit stage. Each test sets inputs on the shared Perf record and calls
// CalcClimbLimWeight, which the tests show writes both ClimbLimWeight and ChartValue.
class ClimbLimit : public PerfTest {
protected:
    // Config sets the five configuration inputs in one call. APRarmed defaults to 1, so only the
    // APR-off tests pass it, and the casts narrow to the int16 fields.
    void Config(int antiIce, int bleed, double alt, double oat, int apr = 1) {
        Perf.EngAntiIce = static_cast<std::int16_t>(antiIce);
        Perf.BleedSel = static_cast<std::int16_t>(bleed);
        Perf.PressAlt = alt;
        Perf.OAT = oat;
        Perf.APRarmed = static_cast<std::int16_t>(apr);
    }
};

TEST_F(ClimbLimit, Flaps20OffClosedWorkedReadings) {
    Perf.FlapSel = 2;
    Config(0, 0, 0, 15);
    CalcClimbLimWeight();
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 27545.400805));
    EXPECT_EQ(Perf.ChartValue, Perf.ClimbLimWeight);
    Perf.OAT = 30;
    CalcClimbLimWeight();
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 26254.429041));
    // On the break temperature the hot set is read.
    Perf.OAT = 22.991;
    CalcClimbLimWeight();
    EXPECT_NEAR(Perf.ClimbLimWeight, 27492.3726, 5e-5);
    // Index 36 is 12*3+0, the cold 0 ft line of the fourth variant in the 12*v+k layout the shape
    // test uses. It reads about 15.8 above the hot result, inside the 18.5 that test allows at the
    // break.
    EXPECT_NEAR(EvalLine(charts::kClimbLimF20[36], 22.991), 27508.1978, 5e-5);
}

TEST_F(ClimbLimit, FlapSelOtherThanOneRunsFlaps20) {
    Config(0, 0, 0, 15);
    // FlapSel 0, 2 and 5 all give the flaps 20 result of the first test; only 1 selects flaps 8.
    for (std::int16_t f : {0, 2, 5}) {
        Perf.FlapSel = f;
        CalcClimbLimWeight();
        EXPECT_TRUE(Near(Perf.ClimbLimWeight, 27545.400805));
    }
    Perf.FlapSel = 1;
    CalcClimbLimWeight();
    // At 15 C the flaps 8 reading is 30717.456 - 4.601956 * 15 = 30648.427.
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 30717.456 - 4.601956 * 15));
}

TEST_F(ClimbLimit, BreakTemperatures) {
    using charts::kClimbBreakTempF20;
    using charts::kClimbBreakTempF8;
    // kClimbBreakTempF8[0] is a constant 20 up to 2000 ft and a quadratic from there, as its
    // structure below shows. So 1999.999 ft gives exactly 20 and 2000 ft gives 20.002.
    EXPECT_TRUE(Near(EvalLine(kClimbBreakTempF8[0], 2000), 20.002));
    EXPECT_EQ(EvalLine(kClimbBreakTempF8[0], 1999.999), 20);
    EXPECT_TRUE(Near(EvalLine(kClimbBreakTempF20[3], 5000), 13.085));
    EXPECT_TRUE(Near(EvalLine(kClimbBreakTempF20[3], 0), 22.991));
    EXPECT_TRUE(Near(EvalLine(kClimbBreakTempF8[1], 0), -7.21));
}

TEST_F(ClimbLimit, Flaps8CowlWingDeduction) {
    Perf.FlapSel = 1;
    Config(2, 0, 0, -30);
    CalcClimbLimWeight();
    // 29922.41 is exactly 500 below the 30422.41 that kClimbLimF8[12] reads at -40 C.
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 29922.41));
    Perf.FlapSel = 2;
    CalcClimbLimWeight();
    // Flaps 20 has no deduction: the (Cowl+Wing, Closed) cold 0 ft line at
    // -30 C as it stands in the chart table (a fitted line).
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 26980.46478011338));
}

TEST_F(ClimbLimit, AprOffCorrections) {
    // An unmatched configuration leaves ChartValue for the APR-off step.
    Config(1, 1, 0, 0, 0);
    Perf.FlapSel = 2;
    Perf.ChartValue = 25000;
    CalcClimbLimWeight();
    // For flaps 20, 25000 becomes 23579.025; for flaps 8 it becomes 23620.688. With APR armed it
    // passes through unchanged.
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 23579.025));
    Perf.FlapSel = 1;
    Perf.ChartValue = 25000;
    CalcClimbLimWeight();
    EXPECT_TRUE(Near(Perf.ClimbLimWeight, 23620.688));
    Perf.APRarmed = 1;
    Perf.ChartValue = 25000;
    CalcClimbLimWeight();
    EXPECT_EQ(Perf.ClimbLimWeight, 25000);
}

TEST_F(ClimbLimit, PinnedConstants) {
    using charts::kClimbLimF20;
    using charts::kClimbLimF8;
    // These are the constant hot values of the first variant at 0, 2000 and 4000 ft. The cold line
    // of the same altitude reaches each value exactly at 30 C, so the two lines meet there.
    const double hot8[] = {29942, 28551.72, 27206.9};
    const double hot20[] = {26939.65, 25663.79, 24431};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(EvalLine(kClimbLimF8[6 + k], 0), hot8[k]);
        EXPECT_EQ(EvalLine(kClimbLimF8[k], 30), hot8[k]);
        EXPECT_EQ(EvalLine(kClimbLimF20[6 + k], 0), hot20[k]);
        // The flaps 20 2000 ft cold line is checked instead for a flat stretch at 25672.41 from
        // -9.7464 to 2.7 C.
        if (k != 1) {
            EXPECT_EQ(EvalLine(kClimbLimF20[k], 30), hot20[k]);
        }
    }
    EXPECT_EQ(EvalLine(kClimbLimF20[1], -9.7464), 25672.41);
    EXPECT_EQ(EvalLine(kClimbLimF20[1], 2.7), 25672.41);
    EXPECT_EQ(EvalLine(kClimbLimF8[12], -40), 30422.41);
    // Readings above the maximum takeoff weight are left for the driver to cap.
    Perf.FlapSel = 1;
    Config(0, 0, 0, -20);
    CalcClimbLimWeight();
    // Flaps 8 at -20 C reads above 27000, so CalcClimbLimWeight itself applies no maximum takeoff
    // weight cap.
    EXPECT_GT(Perf.ClimbLimWeight, 27000);
}

TEST(ClimbLimitProvenance, GivenAndFittedLinesAreMarked) {
    using namespace charts;
    // In the six lines starting at 36 (flaps 8) and at 42 (flaps 20), the 0 ft and 10000 ft lines
    // are given as printed and the four lines between are fitted.
    for (int k = 0; k < 6; ++k) {
        const bool given = k == 0 || k == 5;
        EXPECT_EQ(kClimbLimF8[36 + k].source, given ? LineSource::Given : LineSource::Fitted);
        EXPECT_EQ(kClimbLimF20[42 + k].source, given ? LineSource::Given : LineSource::Fitted);
    }
    EXPECT_EQ(kClimbLimF8[6].source, LineSource::Given);  // (Cowl, Closed) hot 0 ft constant
    // LineStructure spells a line as the kind of each piece in order, with the breakpoint where
    // the next piece starts written between them.
    EXPECT_EQ(LineStructure(kClimbLimF8[2]), "L -33.0254 Q -21.8841 Q -12.6449 Q -2.4094 L 1.3043 C");
    EXPECT_EQ(LineStructure(kClimbLimF20[24 + 7]), "L 17.3716 Q 23.8066 Q 29.7885 Q 33.8671 Q 40.0302 L 43.2024 L");
    EXPECT_EQ(LineStructure(kClimbBreakTempF8[0]), "C 2000 Q 6000 L");
}

TEST(ClimbLimitShape, ColdFlatHotFallingAndTheyMeetAtTheBreak) {
    for (int f = 0; f < 2; ++f) {
        const ChartLine* lines = f == 0 ? charts::kClimbLimF8 : charts::kClimbLimF20;
        const ChartLine* breaks = f == 0 ? charts::kClimbBreakTempF8 : charts::kClimbBreakTempF20;
        for (int v = 0; v < 4; ++v) {
            for (int k = 0; k < 6; ++k) {
                // Each of the four variants holds twelve lines: six cold lines for 0 to 10000 ft
                // in 2000 ft steps, then six hot lines. This matches the break temperature read at
                // 2000*k ft.
                const ChartLine& cold = lines[12 * v + k];
                const ChartLine& hot = lines[12 * v + 6 + k];
                const double tb = EvalLine(breaks[v], 2000.0 * k);
                // Variants 0 and 1 are charted only up to 15 C; the others go to 55 C.
                const double top = v < 2 ? 15 : 55;
                EXPECT_LE(std::fabs(EvalLine(cold, tb) - EvalLine(hot, tb)), 18.5) << cold.label;
                // cold lines nearly flat: within 2 % over the cold range
                const double c0 = EvalLine(cold, -45);
                for (double t = -45; t < std::min(tb, top); t += 0.5) {
                    EXPECT_NEAR(EvalLine(cold, t), c0, 0.02 * c0) << cold.label << " " << t;
                }
                // hot lines fall (the given constants of (Cowl, Closed) stay)
                if (hot.pieces.size() == 1 && hot.pieces[0].deg == 0) continue;
                // The hot range runs at least 1 C past the break, even where the break lies above
                // the chart top.
                for (double t = tb; t < std::max(top, tb + 1); t += 0.5) {
                    EXPECT_LT(EvalLine(hot, t + 0.5), EvalLine(hot, t)) << hot.label << " " << t;
                }
            }
        }
    }
}

TEST_F(ClimbLimit, WeightFallsWithAltitude) {
    const int variants[4][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 0}};
    for (std::int16_t f : {1, 2}) {
        Perf.FlapSel = f;
        for (const auto& v : variants) {
            // Anti-ice variants are checked to 10 C and the others to 50 C. The weight must
            // strictly drop at every 500 ft step.
            const double top = v[0] != 0 ? 10 : 50;
            for (double t = -40; t <= top; t += 5) {
                double prev = 1e9;
                for (double alt = 0; alt <= 10000; alt += 500) {
                    Config(v[0], v[1], alt, t);
                    CalcClimbLimWeight();
                    EXPECT_LT(Perf.ClimbLimWeight, prev) << f << " " << v[0] << v[1] << " " << t << " " << alt;
                    prev = Perf.ClimbLimWeight;
                }
            }
        }
    }
}

}  // namespace
}  // namespace cv612
