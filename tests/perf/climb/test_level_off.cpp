// Maximum level-off height charts.
#include "climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

class LevelOff : public ClimbTest {};

TEST_F(LevelOff, Flaps20SeaLevelReading) {
    Config(0, 15, 16000);
    MaxLevelOffHtF20();
    // First stage 5.4067 + 0.00933 * 15 = 5.54665; the weight stage within 0.01 at 16000 kg.
    EXPECT_NEAR(Perf.MaxLevelOffHt, 1000 * (5.4067 + 0.00933 * 15), 10);
    EXPECT_EQ(Perf.ChartValue, Perf.MaxLevelOffHt);
}

TEST_F(LevelOff, HeavyLowReadingGoesNegative) {
    Config(0, 15, 23995);
    NoVariant(1.5);
    MaxLevelOffHtF20();
    EXPECT_TRUE(Printed(Perf.MaxLevelOffHt, -1458.0165, 4));
}

TEST_F(LevelOff, AprOffCorrection) {
    EXPECT_TRUE(Near(EvalLine(kMaxLevelOffF20AprOff[0], 4.2), -0.3366 + 0.9513 * 4.2));
    EXPECT_TRUE(Near(EvalLine(kMaxLevelOffF20AprOff[0], 2), 1.566));
    // Through the chart: with APR off the reading is corrected after the weight stage.
    Config(0, 15, 16000);
    NoVariant(4.2);
    MaxLevelOffHtF20();
    const double armed = Perf.MaxLevelOffHt;
    Perf.APRarmed = 0;
    NoVariant(4.2);
    MaxLevelOffHtF20();
    // The printed APR-off piece from 2 on, -0.3366 + 0.9513 x, x in thousands of feet.
    ASSERT_GE(armed, 2000);
    EXPECT_TRUE(Near(Perf.MaxLevelOffHt, -336.6 + 0.9513 * armed));
}

TEST_F(LevelOff, BreakTemperatureTakesTheHotSet) {
    const climb::VariantLines oc = {&kMaxLevelOffF20Break[3], kMaxLevelOffF20ColdOffClosed, kMaxLevelOffF20HotOffClosed};
    const double tb = EvalLine(kMaxLevelOffF20Break[3], 5000);
    EXPECT_TRUE(Near(tb, 12.9962));
    climb::ReadTempLines(oc, 6, 5000, tb);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 6.848 - 0.053617 * tb));
    climb::ReadTempLines(oc, 6, 5000, 12.99);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 5.402 + 0.009647 * 12.99));
}

// Every guide line: within 0.01 of its label at 16000 kg, falling with weight
// (steps under 0.025 at breakpoints allowed), the lines in label order.
TEST_F(LevelOff, GuideLinesAreOrdered) {
    for (const auto& [guide, n] : {std::pair{kMaxLevelOffF8Guide, 12}, std::pair{kMaxLevelOffF20Guide, 10}}) {
        for (int k = 0; k < n; ++k) {
            SCOPED_TRACE(guide[k].label);
            EXPECT_NEAR(EvalLine(guide[k], 16000), 1.5 + 0.5 * k, 0.01);
            double prev = EvalLine(guide[k], 13608);
            for (double w = 13618; w <= 23995; w += 10) {
                const double v = EvalLine(guide[k], w);
                EXPECT_LT(v - prev, 0.025) << w;
                if (k > 0) {
                    EXPECT_GT(v, EvalLine(guide[k - 1], w)) << w;
                }
                prev = v;
            }
        }
    }
}

}  // namespace
}  // namespace cv612::test
