// First-segment climb charts.
#include "climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

class FirstSeg : public ClimbTest {};

TEST_F(FirstSeg, WorkedExampleFlaps8SeaLevel) {
    Config(0, 15, 20000);
    FirstSegGradF8();
    // Cold 0 ft line 5.1732 - 0.001396 * 15 = 5.15226; the weight stage gives 5.15223.
    EXPECT_TRUE(Printed(Perf.FirstSegGrad, 5.15223, 5));
    const double g = Perf.FirstSegGrad;
    EXPECT_TRUE(Near(Perf.FirstSegHeight, -2.7415 + 28.216471 * g - 0.571514932412491 * (g * g)));
    EXPECT_TRUE(Printed(Perf.FirstSegHeight, 127.465, 3));
    EXPECT_EQ(Perf.CurveVal[0], Perf.FirstSegHeight);
    EXPECT_EQ(Perf.ChartValue, Perf.FirstSegGrad);
    const double height = Perf.FirstSegHeight;

    Perf.WindComp = -5;
    FirstSegGradF8();
    EXPECT_TRUE(Printed(Perf.FirstSegGrad, 4.86163, 5));
    EXPECT_EQ(Perf.FirstSegHeight, height);

    Perf.WindComp = 10;
    FirstSegGradF8();
    EXPECT_TRUE(Printed(Perf.FirstSegGrad, 5.39032, 5));
    EXPECT_EQ(Perf.FirstSegHeight, height);
}

TEST_F(FirstSeg, AprOffCorrectsBeforeTheWeightStage) {
    Config(0, 15, 20000);
    Perf.APRarmed = 0;
    FirstSegGradF8();
    // -0.3242 + 0.9324 * 5.15226 = 4.47977; the guide lines hold it within 0.0001 at 20000 kg.
    EXPECT_NEAR(Perf.FirstSegGrad, -0.3242 + 0.9324 * (5.1732 - 0.001396 * 15), 1e-4);
}

TEST_F(FirstSeg, GuideLinesGiveTheirLabelsAt20000kg) {
    EXPECT_TRUE(Printed(EvalLine(kFirstSegF8Guide[0], 20000), -0.99995, 5));
    EXPECT_TRUE(Printed(EvalLine(kFirstSegF8Guide[1], 20000), 5.99996, 5));
    for (const ChartLine* g : {kFirstSegF8Guide, kFirstSegF20Guide}) {
        EXPECT_NEAR(EvalLine(g[0], 20000), -1, 1e-4);
        EXPECT_NEAR(EvalLine(g[1], 20000), 6, 1e-4);
    }
}

TEST_F(FirstSeg, NoVariantActsOnThePreviousChartValue) {
    Config(0, 15, 20000);
    NoVariant(3.0);
    FirstSegGradF20();
    // Worked by hand: the printed guide lines -1 and 6 read -1.00004822 and
    // 5.99997426 at 20000 kg; 3 lies 3/7 of the way down from 6:
    // 5.99997426 - 3 / 7 * 7.00002248.
    EXPECT_TRUE(Near(Perf.FirstSegGrad, 2.9999646239709437));
}

TEST_F(FirstSeg, HeightAndWindFactorsOnBreakpoints) {
    // The height gained at a gradient of 0 and a wind factor on a breakpoint.
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8Height[0], 0), -8.4409));
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8Wind[0], 2), -0.00476 + 0.0153799999999979 * 2 - 0.000789999999999657 * 4));
    // A gradient that ends negative is passed on: heavy, hot and high.
    Config(10000, 45, 23995);
    Perf.WindComp = -10;
    FirstSegGradF8();
    EXPECT_LT(Perf.FirstSegGrad, 0);
}

TEST_F(FirstSeg, Flaps20ReadsItsOwnLines) {
    Config(0, 15, 20000);
    FirstSegGradF20();
    // Cold 0 ft line of flaps 20 from 10.4917: 4.921 - 0.002107 * 15.
    EXPECT_NEAR(Perf.FirstSegGrad, 4.921 - 0.002107 * 15, 2e-4);
    const double g = Perf.FirstSegGrad;
    EXPECT_TRUE(Near(Perf.FirstSegHeight, -15.076 + 30.0381244870334 * g - 0.844394677349845 * (g * g)));
}

}  // namespace
}  // namespace cv612::test
