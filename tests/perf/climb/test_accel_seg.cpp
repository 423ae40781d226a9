// Acceleration-segment distance charts.
#include "climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

class AccelSeg : public ClimbTest {
protected:
    void Read(double segAlt, double temp, double weight, double wind) {
        Perf.EngAntiIce = 0;
        Perf.SegPressAlt = segAlt;
        Perf.ChartTemp = temp;
        Perf.CalcWeight = weight;
        Perf.WindComp = wind;
        AccelSegDistF8();
    }
};

TEST_F(AccelSeg, WorkedExampleFlaps8) {
    // Cold 0 ft line at 15 deg C: 11.98824; weight stage 11.983951; upper fit.
    Read(0, 15, 16000, 0);
    EXPECT_TRUE(Printed(Perf.CurveVal[0], 924.3007, 4));
    EXPECT_TRUE(Printed(Perf.CurveVal[1], 999.4103, 4));
    EXPECT_TRUE(Printed(Perf.CurveVal[2], 1073.71, 2));
    EXPECT_TRUE(Printed(Perf.AccelSegDist, 999.4103, 4));
    EXPECT_EQ(Perf.ChartValue, Perf.AccelSegDist);
    for (auto [wind, dist, dec] : {std::tuple{15.0, 961.8555, 4}, {-10.0, 1073.71, 2}, {-15.0, 1110.8599, 3}}) {
        Read(0, 15, 16000, wind);
        EXPECT_TRUE(Printed(Perf.AccelSegDist, dist, dec)) << wind;
    }
}

TEST_F(AccelSeg, FittedHotLineMeetsTheStatedReadingAndLowerFitExtends) {
    // 10000 ft hot line at 25 deg C reads 4.70775; 23995 kg gives 0.364408,
    // read on the straight first piece of the lower calm line.
    Read(10000, 25, 23995, 0);
    EXPECT_TRUE(Printed(Perf.CurveVal[1], 101834.7887 - 59545.6666667 * 0.364408, 1));
    EXPECT_TRUE(Printed(Perf.AccelSegDist, 80135.892, 3));
    EXPECT_TRUE(Near(EvalLine(kAccelSegF8HotOff[5], 25), 4.70775));
    const double g5 = EvalLine(kAccelSegF8Guide[0], 23995), g12 = EvalLine(kAccelSegF8Guide[1], 23995);
    EXPECT_TRUE(Printed(g12 - ((12 - 4.70775) / 7) * (g12 - g5), 0.364408, 6));
}

TEST_F(AccelSeg, Flaps8SplitValues) {
    const ChartLine* lo = kAccelSegF8DistLower;
    const ChartLine* up = kAccelSegF8DistUpper;
    EXPECT_TRUE(Printed(EvalLineStrict(up[0], 4), 4505.9946, 4));
    EXPECT_TRUE(Printed(EvalLineStrict(up[1], 4), 4869.9539, 4));
    EXPECT_TRUE(Printed(EvalLineStrict(up[2], 4), 5236.3494, 4));
    const double below = std::nextafter(4.0, 0.0);
    // The given lower headwind line gives 4489.26348 there (printed 4489.2636).
    EXPECT_NEAR(EvalLineStrict(lo[0], below), 4489.2636, 2e-4);
    EXPECT_TRUE(Printed(EvalLineStrict(lo[1], below), 4855.0922, 4));
    EXPECT_TRUE(Printed(EvalLineStrict(lo[2], below), 5236.3494, 4));
    // The lower calm line's first piece and a reading on a breakpoint of the upper calm line.
    EXPECT_TRUE(Near(EvalLineStrict(lo[1], 0.5), 101834.7887 - 59545.6666667 * 0.5));
    const double x = 5.5311;
    EXPECT_TRUE(Near(EvalLineStrict(up[1], x), 15355.0099 - 3691.1533358 * x + 264.778593222514 * (x * x)));
}

TEST_F(AccelSeg, ChartTakesTheFitBySplitAndReadsStrictly) {
    // Readings set through the no-variant path at 16000 kg, where the flaps 20
    // weight stage changes a reading by less than 0.0001.
    Perf.CalcWeight = 16000;
    Perf.WindComp = 0;
    Perf.EngAntiIce = 7;
    Perf.ChartValue = 12.5;
    AccelSegDistF20();
    EXPECT_TRUE(Printed(Perf.CurveVal[0], 1478.908, 3));
    EXPECT_TRUE(Printed(Perf.CurveVal[1], 1665.012, 3));
    EXPECT_NEAR(Perf.CurveVal[2], 2231.4937 - 31.7152352 * 12.5, 0.01);
    // Flaps 20: the fits meet at 3 (one straight piece on both sides).
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(EvalLineStrict(kAccelSegF20DistLower[k], std::nextafter(3.0, 0.0)),
                    EvalLineStrict(kAccelSegF20DistUpper[k], 3.0), 1e-6);
    }
}

TEST_F(AccelSeg, WindLinesAreOrderedAndPositive) {
    for (const auto& [lower, upper, split] :
         {std::tuple{kAccelSegF8DistLower, kAccelSegF8DistUpper, 4.0},
          std::tuple{kAccelSegF20DistLower, kAccelSegF20DistUpper, 3.0}}) {
        for (double x = 0.3; x <= 13.0; x += 0.01) {
            const ChartLine* fit = x < split ? lower : upper;
            const double h = EvalLineStrict(fit[0], x), c = EvalLineStrict(fit[1], x), t = EvalLineStrict(fit[2], x);
            EXPECT_GT(h, 0) << x;
            EXPECT_LT(h, c) << x;
            EXPECT_LT(c, t) << x;
        }
    }
}

TEST_F(AccelSeg, BreakTemperatureTakesTheHotSet) {
    // Flaps 8, OFF, 0 ft: break temperature 20.9677 deg C.
    const climb::VariantLines off = {&kAccelSegF8Break[2], kAccelSegF8ColdOff, kAccelSegF8HotOff};
    climb::ReadTempLines(off, 8, 0, 20.9677);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 15.3154 - 0.1575111 * 20.9677));
    climb::ReadTempLines(off, 8, 0, 20.9676);
    EXPECT_TRUE(Near(Perf.CurveVal[0], 11.9094 + 0.0049329 * 20.9676));
}

TEST_F(AccelSeg, WeightStageKeepsReadingsAt16000kg) {
    Perf.CalcWeight = 16000;
    Perf.WindComp = 0;
    Perf.EngAntiIce = 7;
    for (double r = 5; r <= 12; r += 0.5) {
        Perf.ChartValue = r;
        AccelSegDistF8();
        const double g5 = EvalLine(kAccelSegF8Guide[0], 16000), g12 = EvalLine(kAccelSegF8Guide[1], 16000);
        EXPECT_NEAR(g12 - ((12 - r) / 7) * (g12 - g5), r, 0.005) << r;
    }
    for (double r = 3; r <= 11; r += 0.5) {
        double cv[3];
        for (int k = 0; k < 3; ++k) cv[k] = EvalLine(kAccelSegF20Guide[k], 16000);
        const double out = r < 5 ? cv[1] - ((5 - r) / 2) * (cv[1] - cv[0]) : cv[2] - ((11 - r) / 6) * (cv[2] - cv[1]);
        EXPECT_NEAR(out, r, 1e-4) << r;
    }
}

}  // namespace
}  // namespace cv612::test
