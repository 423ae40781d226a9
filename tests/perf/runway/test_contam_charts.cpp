// The contaminated-runway charts one by one: the clearway credit, the V1/VR
// ratio increments and the weight charts, at the readings the chart data
// works out, and the rules of their stages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "perf/core/perf_state.h"
#include "perf/runway/contam.h"
#include "perf/runway/contam_chart_data.h"
#include "perf/runway/runway.h"
#include "tests/perf/perf_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

// ------------------------------------------------------------ clearway credit

class ClearwayCredit : public PerfTest {
protected:
    double Credit(int flaps, int cond, double length, double clearway) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        Perf.RwyCond = static_cast<std::int16_t>(cond);
        Perf.ChartRwyLength = length;
        Perf.Clearway = clearway;
        ContamClearwayCredit();
        return Perf.ContamEffLength;
    }
};

TEST_F(ClearwayCredit, ClearwayCountsUpToTheAllowance) {
    // Flaps 8, ice, 3400 m: the allowance is the constant 200.344 m.
    EXPECT_TRUE(Near(Credit(1, 6, 3400, 300), 3600.344));
    EXPECT_TRUE(Near(Credit(1, 6, 3400, 200.344), 3600.344));
    EXPECT_TRUE(Near(Credit(1, 6, 3400, 150), 3550));
    // All four allowances land in CurveVal(0..3) whatever the contaminant.
    EXPECT_TRUE(Near(Perf.CurveVal[0], 200.344));
    EXPECT_TRUE(Near(Perf.CurveVal[1], 200.0));
    EXPECT_TRUE(Near(Perf.CurveVal[2], -530.33 + 0.394144 * 3400 - 5.631e-05 * (3400.0 * 3400)));
    EXPECT_TRUE(Near(Perf.CurveVal[3], 21.156 + 0.060095 * 3400 - 8.58e-06 * (3400.0 * 3400)));
    // A zero or negative clearway is added as it is.
    EXPECT_TRUE(Near(Credit(2, 5, 2000, -20), 1980));
}

TEST_F(ClearwayCredit, EachContaminantReadsItsOwnCurve) {
    struct Case {
        int flaps, cond;
        double length, allowance;
    };
    const Case cases[] = {
        // a length on a breakpoint takes the piece above it
        {1, 5, 1200, 98.495 - 0.011276 * 1200 + 1.88e-05 * (1200.0 * 1200)},
        {1, 2, 3600, 145.346 + 0.003754 * 3600},
        {1, 3, 1000, 100.138 + 0.010302 * 1000},
        {2, 6, 3400, 201.73},
        {2, 2, 2400, 35.506 + 0.063874 * 2400 - 8.63e-06 * (2400.0 * 2400)},
        {2, 3, 5000, 126.236},
        {3, 5, 1100, 54.124 + 0.04811 * 1100},  // any FlapSel but 1 takes flaps 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flaps " << c.flaps << " cond " << c.cond << " L " << c.length);
        EXPECT_TRUE(Near(Credit(c.flaps, c.cond, c.length, 1000), c.length + c.allowance));
    }
}

TEST_F(ClearwayCredit, DeepWaterGivesNoCredit) {
    for (int flaps : {1, 2}) {
        EXPECT_EQ(Credit(flaps, 4, 2500, 300), 2500);
        EXPECT_GT(Perf.CurveVal[0], 100);  // the curves are still read
    }
}

// ------------------------------------------------------------ increments

class Increment : public PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        Perf.APRarmed = 1;
        Perf.TRstate = 1;
        Perf.FieldLimWeight = 20000;
    }
};

TEST_F(Increment, IceFlaps8WorkedReadings) {
    struct Case {
        double alt, slope, wind;
        int apr;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 0, 1, -0.276259},    {2500, 0, 0, 1, -0.265885}, {0, 0, 0, 0, -0.272412},
        {0, -1, 0, 1, -0.337941},   {0, 0, -5, 1, -0.302016},   {0, 0, 10, 1, -0.273151},
        {5000, 0, 0, 1, -0.255511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "alt " << c.alt << " slope " << c.slope << " wind " << c.wind);
        Perf.PressAlt = c.alt;
        Perf.RwySlope = c.slope;
        Perf.WindComp = c.wind;
        Perf.APRarmed = static_cast<std::int16_t>(c.apr);
        for (int tr : {0, 1, 2}) {  // ice has no reverser variants
            Perf.TRstate = static_cast<std::int16_t>(tr);
            ContamIncIceF8();
            EXPECT_NEAR(Perf.ContamIncrement, c.expected, 5e-7);
            EXPECT_EQ(Perf.ChartValue, Perf.ContamIncrement);
        }
    }
    // Above 10000 ft the two upper lines continue. At 20000 kg the printed
    // 10000 ft line gives -3.461 + 5.18475148 - 1.87987288 = -0.15612140 and the
    // 5000 ft line -0.25551085; 12000 ft: -0.15612140 + 0.4 x 0.09938945 = -0.11636562.
    Perf.PressAlt = 12000;
    ContamIncIceF8();
    EXPECT_TRUE(Near(Perf.ContamIncrement, -0.11636561929891279));
}

TEST_F(Increment, CompactedSnowFlaps8WorkedReadings) {
    ContamIncCompSnowF8();
    EXPECT_TRUE(Near(Perf.CurveVal[0], -0.090336));  // held by the fitted line
    EXPECT_NEAR(Perf.CurveVal[1], -0.077084, 5e-7);
    EXPECT_NEAR(EvalLine(kContamIncCompSnowF8[kInc10000], -0.077084), -0.065651, 5e-7);
    EXPECT_NEAR(Perf.CurveVal[2], -0.065651, 1e-6);
    Perf.PressAlt = 7500;
    ContamIncCompSnowF8();
    EXPECT_NEAR(Perf.ContamIncrement, -0.071368, 5e-7);
    Perf.PressAlt = 0;
    for (int tr : {0, 2}) {  // any value but 1: one reverser inoperative
        Perf.TRstate = static_cast<std::int16_t>(tr);
        ContamIncCompSnowF8();
        EXPECT_TRUE(Near(Perf.ContamIncrement, -0.117461));
    }
}

TEST_F(Increment, PositiveReadingCountsAsZero) {
    // Flaps 8, ice, 24000 kg, 10000 ft, 2 % uphill: the printed lines read
    // about +0.0157, which would raise V1 on ice.
    Perf.FieldLimWeight = 24000;
    Perf.PressAlt = 10000;
    Perf.RwySlope = 2;
    const double line = EvalLine(kContamIncIceF8[kIncIce10000], 24000);
    const double raw = line + EvalLine(kContamIncIceF8[kIncIceUp], line) * 2;
    EXPECT_NEAR(raw, 0.0157, 5e-5);
    ContamIncIceF8();
    EXPECT_EQ(Perf.ContamIncrement, 0);
    EXPECT_EQ(Perf.ChartValue, 0);
    // The dispatcher then leaves the ratio as the dry chart left it.
    Perf.RwyCond = 6;
    Perf.FlapSel = 1;
    Perf.V1VRratio = 0.97;
    CalcContamIncrement();
    EXPECT_EQ(Perf.V1VRratio, 0.97);
    // Level, the same weight lowers the ratio.
    Perf.RwySlope = 0;
    CalcContamIncrement();
    EXPECT_LT(Perf.V1VRratio, 0.97);
}

// At sea level, 20000 kg, level and calm, the reading is the sea-level
// line's own value as the chart data works it out: ice -0.276259, compacted
// snow -0.090336 (both reversers). A zero slope or wind (of either sign)
// changes nothing; a downhill slope cuts more.
TEST_F(Increment, ZeroSlopeAndWindSkipTheirStages) {
    struct Case {
        void (*chart)();
        double level;
    };
    for (const Case& c : {Case{ContamIncIceF8, -0.276259}, Case{ContamIncCompSnowF8, -0.090336}}) {
        Perf.RwySlope = 0;
        Perf.WindComp = 0;
        c.chart();
        const double level = Perf.ContamIncrement;
        EXPECT_NEAR(level, c.level, 5e-7);
        Perf.RwySlope = -0.0;
        Perf.WindComp = -0.0;
        c.chart();
        EXPECT_EQ(Perf.ContamIncrement, level);
        Perf.RwySlope = -1;
        c.chart();
        EXPECT_LT(Perf.ContamIncrement, level);  // downhill: more of a cut
    }
}

// ------------------------------------------------------------ weight charts

class WeightChart : public PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        Perf.APRarmed = 1;
        Perf.TRstate = 1;
        Perf.TrialLengthMode = 0;
    }
    double Read(void (*chart)(), double w) {
        Perf.FieldLimWeight = w;
        chart();
        return Perf.ContamLimWeight;
    }
};

TEST_F(WeightChart, CompactedSnowWithTailwindAndAprOff) {
    Perf.WindComp = -5;
    Perf.APRarmed = 0;
    EXPECT_TRUE(Near(Read(ContamTOWtCompSnowF8, 20000), 19129.38198234748));
    EXPECT_TRUE(Near(Perf.CurveVal[0], 19280.8072113602));
    Perf.APRarmed = 1;
    EXPECT_TRUE(Near(Read(ContamTOWtCompSnowF8, 20000), 19232.030005263077));
    EXPECT_EQ(Perf.ChartValue, Perf.ContamLimWeight);
}

TEST_F(WeightChart, DeepWaterAprOff) {
    Perf.APRarmed = 0;
    EXPECT_TRUE(Near(Read(ContamTOWtWater12F8, 24000), 18736.909043772004));
    EXPECT_TRUE(Near(Perf.CurveVal[0], 18842.710727390175));
    // Only 0 counts as off.
    Perf.APRarmed = 2;
    const double two = Read(ContamTOWtWater12F8, 24000);
    Perf.APRarmed = 1;
    EXPECT_EQ(Read(ContamTOWtWater12F8, 24000), two);
    EXPECT_GT(two, 18736.909043772004);
}

TEST_F(WeightChart, IceWorkedReadingsAtTheBillionth) {
    struct Case {
        double slope, wind, expected;
    };
    const Case cases[] = {
        {0, 0, 15334.823543750164},     {0.01, 0, 15344.144325324474}, {0.001, 0, 15326.755621907596},
        {0, 1, 15364.658802108645},     {0, 0.1, 15319.807069586011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slope " << c.slope << " wind " << c.wind);
        Perf.RwySlope = c.slope;
        Perf.WindComp = c.wind;
        for (int tr : {0, 1, 2}) {
            Perf.TRstate = static_cast<std::int16_t>(tr);
            EXPECT_TRUE(Near(Read(ContamTOWtIceF8, 22000), c.expected));
        }
    }
    // A downhill slope or a tailwind takes nothing off on its own.
    Perf.RwySlope = -1e-9;
    Perf.WindComp = 0;
    EXPECT_NEAR(Read(ContamTOWtIceF8, 22000), 15334.823543750164, 1e-3);
    Perf.RwySlope = 0;
    Perf.WindComp = -1e-9;
    EXPECT_NEAR(Read(ContamTOWtIceF8, 22000), 15334.823543750164, 1e-3);
}

TEST_F(WeightChart, IceFlaps20TakesTwelveKgAfterUphillAndHeadwind) {
    const double level = Read(ContamTOWtIceF20, 22000);
    Perf.RwySlope = 1e-9;
    EXPECT_NEAR(Read(ContamTOWtIceF20, 22000), level - 12, 1e-3);
    Perf.WindComp = 1e-9;
    EXPECT_NEAR(Read(ContamTOWtIceF20, 22000), level - 24, 1e-3);
}

TEST_F(WeightChart, PrintedLinesAsPrinted) {
    // On a breakpoint the piece above holds, even where the pieces do not meet.
    EXPECT_NEAR(EvalLine(kContamWtWater3F8[kWtSeaBoth], 23490.35), 20918.966, 5e-4);
    EXPECT_NEAR(EvalLine(kContamWtCompSnowF20[kWtSeaBoth], 21296.88), 20475.859792944775, 1e-8);
    EXPECT_NEAR(EvalLine(kContamWtIceF20[kIce0], 22488.89), 16751.2502, 1e-4);
    // Below the first breakpoint the first piece goes on without a floor.
    EXPECT_NEAR(EvalLine(kContamWtIceF8[kIce0], 16000), -2066.748, 5e-4);
    EXPECT_NEAR(EvalLine(kContamWtIceF20[kIce0], 16000), -1648.793, 5e-4);
}

TEST_F(WeightChart, AltitudeInterpolatesBetweenTheThreeLines) {
    for (void (*chart)() : {ContamTOWtWater6F8, ContamTOWtIceF20}) {
        Perf.PressAlt = 0;
        Read(chart, 21000);
        const double c0 = Perf.CurveVal[0], c5 = Perf.CurveVal[1], c10 = Perf.CurveVal[2];
        EXPECT_TRUE(Near(Perf.ContamLimWeight, c5 - (c5 - c0)));
        Perf.PressAlt = 2500;
        EXPECT_TRUE(Near(Read(chart, 21000), (c0 + c5) / 2));
        Perf.PressAlt = 5000;
        EXPECT_EQ(Read(chart, 21000), c5);
        Perf.PressAlt = 10000;
        EXPECT_EQ(Read(chart, 21000), c10);
    }
}

TEST_F(WeightChart, ChainedLinesReadTheValueBelowThem) {
    Read(ContamTOWtCompSnowF8, 23000);
    EXPECT_EQ(Perf.CurveVal[1], EvalLine(kContamWtCompSnowF8[kWt5000], Perf.CurveVal[0]));
    EXPECT_EQ(Perf.CurveVal[2], EvalLine(kContamWtCompSnowF8[kWt10000], Perf.CurveVal[1]));
    Perf.TRstate = 2;  // any value but 1: one reverser inoperative
    Read(ContamTOWtCompSnowF8, 23000);
    EXPECT_EQ(Perf.CurveVal[0], EvalLine(kContamWtCompSnowF8[kWtSeaOneInop], 23000));
}

TEST_F(WeightChart, OffPiecesLeaveTheWeight) {
    // Compacted snow: downhill from 17000 kg and uphill below 21500 kg change nothing.
    const double level = Read(ContamTOWtCompSnowF8, 20000);
    Perf.RwySlope = -2;
    EXPECT_EQ(Read(ContamTOWtCompSnowF8, 20000), level);
    Perf.RwySlope = 2;
    EXPECT_EQ(Read(ContamTOWtCompSnowF8, 20000), level);
    // 3 and 6.4 mm: uphill below 20000 kg.
    Perf.RwySlope = 0;
    const double low = Read(ContamTOWtWater3F8, 21500);
    ASSERT_LT(low, 20000);
    Perf.RwySlope = 2;
    EXPECT_EQ(Read(ContamTOWtWater3F8, 21500), low);
}

TEST_F(WeightChart, TrialLengthUseIsUncapped) {
    Perf.TrialLengthMode = 1;
    Perf.ContamLimWeight = 123;
    Perf.TrialLimWeight = 30000;
    ContamTOWtWater12F8();
    EXPECT_TRUE(Near(Perf.TrialLimWeight, 24490.386017117795));
    EXPECT_EQ(Perf.ContamLimWeight, 123);
    Perf.TrialLengthMode = 0;
    EXPECT_EQ(Read(ContamTOWtWater12F8, 30000), 23995);
    EXPECT_EQ(Perf.ChartValue, 23995);
}

}  // namespace
}  // namespace cv612::test
