#include <gtest/gtest.h>


#include "perf/core/kernel.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;
class KernelTest : public test::PerfTest {
protected:
    // Distinct, non-linear line values so that a wrong interval shows:
    // 100, 107.5, 116, 125.5, 136, 147.5, 160, 173.5, 188, 203.5, 220, 237.5, 256.
    // The expected readings below are worked by hand from these, e.g. 1300 m on
    // the flaps-8 runway lines (1400, 1600, ...) is half a step below the first:
    // 100 - 0.5 * 7.5 = 96.25.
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
    Perf.PressAlt = 0;
    InterpAlt1000();
    EXPECT_TRUE(Near(Perf.ChartValue, 92.5));
    Perf.PressAlt = 12000;
    InterpAlt();
    EXPECT_TRUE(Near(Perf.ChartValue, 159.0));
    InterpN1Alt(-1000);
    EXPECT_TRUE(Near(Perf.ChartValue, 100.0));
    InterpN1Alt(-2000);
    EXPECT_TRUE(Near(Perf.ChartValue, 92.5));
    Perf.ChartValue = -3;
    InterpSecondSegF20();
    EXPECT_TRUE(Near(Perf.ChartValue, 96.25));
    Perf.ChartValue = 1300;
    InterpRwyLenF8();
    EXPECT_TRUE(Near(Perf.ChartValue, 96.25));
    Perf.ChartValue = 3500;
    InterpRwyLenF20();
    EXPECT_TRUE(Near(Perf.ChartValue, 265.25));
    Perf.ChartValue = 8.0;  // above the flaps-8 level-off lines
    InterpMaxLevelOffF8();
    EXPECT_TRUE(Near(Perf.ChartValue, 272.5));
    Perf.ChartValue = 155;
    InterpVRRef();
    EXPECT_TRUE(Near(Perf.ChartValue, 172.5));
}

TEST_F(KernelTest, UnevenLinePositions) {
    FillCurves();
    // 17 to 19 is two apart on the flaps-8 reference scale.
    Perf.ChartValue = 18;
    InterpTempAltRefF8();
    EXPECT_TRUE(Near(Perf.ChartValue, 120.75));
    // 23 to 25 on the flaps-20 scale.
    Perf.ChartValue = 24.5;
    InterpTempAltRefF20();
    EXPECT_TRUE(Near(Perf.ChartValue, 199.625));
    // -1000 to 0 ft is 1000 ft wide on the N1 altitude lines.
    InterpN1Alt(-500);
    EXPECT_TRUE(Near(Perf.ChartValue, 103.75));
    // Level-off flaps 20 stops at 6.0.
    Perf.ChartValue = 5.75;
    InterpMaxLevelOffF20();
    EXPECT_TRUE(Near(Perf.ChartValue, 195.75));
}

TEST_F(KernelTest, V2RefWritesNothingAtOrAboveTopLine) {
    FillCurves();
    Perf.ChartValue = 150;
    InterpV2Ref();
    EXPECT_EQ(Perf.ChartValue, 150);
    Perf.ChartValue = 147.5;
    InterpV2Ref();
    EXPECT_EQ(Perf.ChartValue, 147.5);
    Perf.ChartValue = 126;
    InterpV2Ref();
    EXPECT_TRUE(Near(Perf.ChartValue, 95.5));
    Perf.ChartValue = 147.4;
    InterpV2Ref();
    EXPECT_TRUE(Near(Perf.ChartValue, 187.42));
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
