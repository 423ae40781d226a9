// Final-segment climb gradient chart.
#include "climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

// Empty fixture: the tests use ClimbTest's Config, which sets (OFF, Closed), APR armed, no wind
// and a 400 ft level-off height.
class FinalSeg : public ClimbTest {};

// The chart copies its result into ChartValue. A 10 headwind raises the gradient to 6.928599, and
// a 10 tailwind lowers it to 6.08943.
TEST_F(FinalSeg, WorkedExample) {
    Config(0, 15, 20000);
    FinalSegGradChart();
    EXPECT_TRUE(Printed(Perf.FinalSegGrad, 6.689067, 6));
    EXPECT_EQ(Perf.ChartValue, Perf.FinalSegGrad);
    EXPECT_TRUE(Printed(Perf.CurveVal[0], -3.0087345, 7));
    EXPECT_TRUE(Printed(Perf.CurveVal[1], 3.9986016, 7));
    EXPECT_TRUE(Printed(Perf.CurveVal[2], 10.9928302, 7));
    Perf.WindComp = 10;
    FinalSegGradChart();
    EXPECT_TRUE(Printed(Perf.FinalSegGrad, 6.928599, 6));
    Perf.WindComp = -10;
    FinalSegGradChart();
    EXPECT_TRUE(Printed(Perf.FinalSegGrad, 6.08943, 5));
}

// At 10000 ft, 40 deg C, 23995 kg and a tailwind, the gradient comes out below zero and is passed
// on as it is, not clamped at zero.
TEST_F(FinalSeg, NegativeGradientPassedOn) {
    Config(10000, 40, 23995);
    Perf.LevelOffHeight = 1500;
    Perf.WindComp = -10;
    FinalSegGradChart();
    EXPECT_TRUE(Printed(Perf.FinalSegGrad, -1.3126107, 7));
    EXPECT_TRUE(Printed(EvalLine(kFinalSegWind[0], -1.347854), -0.0035243, 7));
}

// The OFF break temperature at 0 ft lies between 21.0385 and 21.0386. A temperature at or above it
// reads the hot line, and one just below it reads the cold line.
TEST_F(FinalSeg, BreakTemperatureAndBreakpoints) {
    const climb::VariantLines off = {&kFinalSegBreak[2], kFinalSegColdOff, kFinalSegHotOff};
    climb::ReadTempLines(off, 6, 0, 21.0386);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 9.0464 - 0.111541 * 21.0386));
    climb::ReadTempLines(off, 6, 0, 21.0385);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 6.6685 + 0.001866 * 21.0385));
    // Height line 4 changes pieces at 1300 ft.
    EXPECT_TRUE(Near(EvalLine(kFinalSegHeight[1], 1300), 4.0262 - 0.000138356466181874 * 1300));
    // Just below 1300 ft, the earlier, quadratic piece applies.
    const double h = 1299.9;
    EXPECT_TRUE(Near(EvalLine(kFinalSegHeight[1], h), 4.4945 - 0.00085207636111182 * h + 2.71868668430795e-7 * (h * h)));
}

// At 200 ft the result is 6.692685, the weight stage's value, instead of 6.689067 at 400 ft, so
// the height stage leaves the gradient unchanged here.
TEST_F(FinalSeg, LowLevelOffHeightLeavesTheGradient) {
    Config(0, 15, 20000);
    Perf.LevelOffHeight = 200;
    FinalSegGradChart();
    // Worked by hand: the OFF 0 ft line at 15 C reads 6.6294 + 0.069210 - 0.005922
    // = 6.692688; the printed guide lines -1 and 7 read -0.99998571 and
    // 6.99999681 at 20000 kg; 6.99999681 - (7 - 6.692688) / 8 * 7.99998252.
    EXPECT_TRUE(Near(Perf.FinalSegGrad, 6.692685481497179));
}

}  // namespace
}  // namespace cv612::test
