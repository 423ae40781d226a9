#include <gtest/gtest.h>


#include "perf/core/kernel.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;
class KernelTest : public test::PerfTest {
protected:
    // Distinct, non-linear line values so that a wrong interval shows.
    void FillCurves() {
        for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = 100.0 + 7.0 * k + 0.5 * k * k;
    }
};

TEST_F(KernelTest, ValueOnALinePositionIsThatLine) {
    FillCurves();
    Perf.PressAlt = 4000;
    InterpAlt();
    EXPECT_TRUE(Near(Perf.ChartValue, Perf.CurveVal[2]));
    Perf.ChartValue = 27;
    InterpTempAltRefF8();
    EXPECT_TRUE(Near(Perf.ChartValue, Perf.CurveVal[7]));
    Perf.ChartValue = 28;
    InterpTempAltRefF8();
    EXPECT_TRUE(Near(Perf.ChartValue, Perf.CurveVal[8]));
    Perf.ChartValue = 2600;
    InterpRwyLenF20();
    EXPECT_TRUE(Near(Perf.ChartValue, Perf.CurveVal[8]));
    Perf.SegPressAlt = 14000;
    InterpSegAlt();
    EXPECT_TRUE(Near(Perf.ChartValue, Perf.CurveVal[7]));
}

TEST_F(KernelTest, EndIntervalsExtrapolate) {
    FillCurves();
    const double* c = Perf.CurveVal;
    Perf.PressAlt = 0;
    InterpAlt1000();
    EXPECT_TRUE(Near(Perf.ChartValue, 2 * c[0] - c[1]));
    Perf.PressAlt = 12000;
    InterpAlt();
    EXPECT_TRUE(Near(Perf.ChartValue, c[5] + (c[5] - c[4])));
    InterpN1Alt(-1000);
    EXPECT_TRUE(Near(Perf.ChartValue, c[0]));
    InterpN1Alt(-2000);
    EXPECT_TRUE(Near(Perf.ChartValue, 2 * c[0] - c[1]));
    Perf.ChartValue = -3;
    InterpSecondSegF20();
    EXPECT_TRUE(Near(Perf.ChartValue, c[0] - (c[1] - c[0]) * 0.5));
    Perf.ChartValue = 1300;
    InterpRwyLenF8();
    EXPECT_TRUE(Near(Perf.ChartValue, c[0] - (c[1] - c[0]) * 0.5));
    Perf.ChartValue = 3500;
    InterpRwyLenF20();
    EXPECT_TRUE(Near(Perf.ChartValue, c[12] + (c[12] - c[11]) * 0.5));
    Perf.ChartValue = 8.0;  // above the flaps-8 level-off lines
    InterpMaxLevelOffF8();
    EXPECT_TRUE(Near(Perf.ChartValue, c[11] + (c[11] - c[10]) * 2));
    Perf.ChartValue = 155;
    InterpVRRef();
    EXPECT_TRUE(Near(Perf.ChartValue, c[6] + (c[6] - c[5])));
}

TEST_F(KernelTest, UnevenLinePositions) {
    FillCurves();
    const double* c = Perf.CurveVal;
    // 17 to 19 is two apart on the flaps-8 reference scale.
    Perf.ChartValue = 18;
    InterpTempAltRefF8();
    EXPECT_TRUE(Near(Perf.ChartValue, (c[2] + c[3]) / 2));
    // 23 to 25 on the flaps-20 scale.
    Perf.ChartValue = 24.5;
    InterpTempAltRefF20();
    EXPECT_TRUE(Near(Perf.ChartValue, c[8] + (c[9] - c[8]) * 0.75));
    // -1000 to 0 ft is 1000 ft wide on the N1 altitude lines.
    InterpN1Alt(-500);
    EXPECT_TRUE(Near(Perf.ChartValue, (c[0] + c[1]) / 2));
    // Level-off flaps 20 stops at 6.0.
    Perf.ChartValue = 5.75;
    InterpMaxLevelOffF20();
    EXPECT_TRUE(Near(Perf.ChartValue, (c[8] + c[9]) / 2));
}

TEST_F(KernelTest, V2RefWritesNothingAtOrAboveTopLine) {
    FillCurves();
    const double* c = Perf.CurveVal;
    Perf.ChartValue = 150;
    InterpV2Ref();
    EXPECT_EQ(Perf.ChartValue, 150);
    Perf.ChartValue = 147.5;
    InterpV2Ref();
    EXPECT_EQ(Perf.ChartValue, 147.5);
    Perf.ChartValue = 126;
    InterpV2Ref();
    EXPECT_TRUE(Near(Perf.ChartValue, c[0] - (c[1] - c[0]) * 0.6));
    Perf.ChartValue = 147.4;
    InterpV2Ref();
    EXPECT_TRUE(Near(Perf.ChartValue, c[8] - (c[8] - c[7]) * 0.1 / 2.5));
}

TEST_F(KernelTest, KernelTouchesOnlyChartValue) {
    FillCurves();
    PerfState before = Perf;
    Perf.PressAlt = 3000;
    before.PressAlt = 3000;
    InterpAlt();
    before.ChartValue = Perf.ChartValue;
    EXPECT_TRUE(Perf == before);
}

}  // namespace
}  // namespace cv612
