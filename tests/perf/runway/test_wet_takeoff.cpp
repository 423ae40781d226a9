// The wet chart in the takeoff calculation, and what the chart must do on a
// grid of inputs: never more than the dry chart, and the right way with the
// runway, the weather, the wind and the reversers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "perf/core/field_chart_data.h"
#include "perf/core/field_length.h"
#include "perf/core/field_stages.h"
#include "perf/core/flight_path.h"
#include "perf/core/kernel.h"
#include "perf/core/takeoff.h"
#include "perf/runway/runway.h"
#include "perf/runway/wet_chart_data.h"
#include "tests/perf/climb/takeoff_inputs.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

struct Inputs {
    int flaps, antiIce, bleed, apr;
    double alt, oat, length, slope, wind;
    int tr;
    double way;  // stopway and clearway
};

// The limit weight of one chart for the runway available (TrialLengthMode 0).
double LimitWeight(void (*chart)(), const Inputs& in) {
    PerfState& p = Perf;
    p.FlapSel = static_cast<std::int16_t>(in.flaps);
    p.EngAntiIce = static_cast<std::int16_t>(in.antiIce);
    p.BleedSel = static_cast<std::int16_t>(in.bleed);
    p.APRarmed = static_cast<std::int16_t>(in.apr);
    p.PressAlt = in.alt;
    p.OAT = in.oat;
    p.ChartRwyLength = in.length;
    p.RwySlope = in.slope;
    p.WindComp = in.wind;
    p.TRstate = static_cast<std::int16_t>(in.tr);
    p.Stopway = in.way;
    p.Clearway = in.way;
    p.TrialLengthMode = 0;
    p.ContamPass = 0;
    chart();
    return p.FieldLimWeight;
}

constexpr int kConfigs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};

template <typename F>
void ForGrid(const double* slopes, int nSlopes, F&& f) {
    for (int flaps : {1, 2})
        for (const auto& c : kConfigs)
            for (int apr : {0, 1})
                for (double alt = 0; alt <= 10000; alt += 2000)
                    for (double oat = -40; oat <= 50; oat += 10) {
                        if (c[0] != 0 && oat > 10) continue;  // the window refuses anti-ice above 10 C
                        for (double length : {1800.0, 2200.0, 2600.0, 3000.0, 3500.0, 4000.0})
                            for (int s = 0; s < nSlopes; ++s)
                                for (double wind : {-10.0, -5.0, 0.0, 10.0, 20.0, 30.0})
                                    for (int tr : {0, 1})
                                        for (double way : {0.0, 300.0})
                                            f(Inputs{flaps, c[0], c[1], apr, alt, oat, length, slopes[s], wind, tr, way});
                    }
}

class WetTakeoff : public test::PerfTest {};

// The wet weight is never more than the dry one, except where the printed wet
// stop-length slope lines themselves give more: uphill they shorten the runway
// less than the dry ones (and the printed 2400 m go-length slope line the go
// length). On a 2400 m runway with no wind, no clearway and the stopway that
// puts the stop length on the printed runway reference line, read on printed
// temperature-altitude and weight lines only, the wet weight exceeds the dry
// one from +0.75 % (flaps 8: 86 kg, 288 kg at +1 %) and from +1.5 % (flaps 20:
// 96 kg; below that both weights stand at the maximum takeoff weight there).
// Below those slopes, with a headwind and a stopway and clearway, the wet
// weight is still a little above dry (flaps 8 +0.5 %, flaps 20 +1 %); there
// the printed stop-length slope line is the whole of it: with the dry
// correction in its place (the stopway shortened by the difference) the wet
// weight is at most the dry one.
// The takeoff calculation takes the lesser weight in any case.
TEST_F(WetTakeoff, WetWeightIsNoMoreThanDry) {
    const double slopes[] = {-2, -1, 0, 0.5, 1, 1.5, 2};
    double largestCut = 0;  // the most the wet runway takes off the dry weight
    ForGrid(slopes, 7, [&](const Inputs& in) {
        const double dry = std::fmin(LimitWeight(CalcFieldLimWeight, in), Perf.PerfMaxTOW);
        const double wetRaw = LimitWeight(CalcWetFieldLimWeight, in);
        ASSERT_TRUE(std::isfinite(wetRaw));
        if (in.slope >= (in.flaps == 1 ? 0.75 : 1.5)) return;  // the printed uphill lines
        double wet = std::fmin(wetRaw, Perf.PerfMaxTOW);
        if (in.slope > 0 && wet > dry + 0.5) {
            // the stop length as the dry stop-length slope line would correct it
            const bool f8 = in.flaps == 1;
            void (*kernel)() = f8 ? InterpRwyLenF8 : InterpRwyLenF20;
            Perf.ChartValue = in.length + in.way;
            ApplyGrid(f8 ? charts::kWetStopSlopeF8 : charts::kWetStopSlopeF20, in.slope, kernel);
            const double printed = Perf.ChartValue;
            Perf.ChartValue = in.length + in.way;
            ApplyGrid(f8 ? charts::kStopSlopeF8 : charts::kStopSlopeF20, in.slope, kernel);
            const double asDry = Perf.ChartValue;
            LimitWeight(CalcWetFieldLimWeight, in);
            Perf.Stopway = in.way - (printed - asDry);
            CalcWetFieldLimWeight();
            wet = std::fmin(Perf.FieldLimWeight, Perf.PerfMaxTOW);
        }
        EXPECT_LE(wet, dry + 0.5) << "flaps " << in.flaps << " config " << in.antiIce << in.bleed << " apr " << in.apr
                                  << " alt " << in.alt << " oat " << in.oat << " rwy " << in.length << " slope "
                                  << in.slope << " wind " << in.wind << " tr " << in.tr << " way " << in.way;
        largestCut = std::fmax(largestCut, dry - wet);
    });
    // The grid reaches weights the wet runway limits hard (about 3040 kg below dry).
    EXPECT_GT(largestCut, 2000);
}

// The uphill excess is the printed lines' own: read on printed lines only (a
// 2400 m runway, no wind, no clearway, both reversers, the stopway that puts
// the stop length on the printed runway reference line, (OFF, Closed) at a
// printed altitude, a TempAltRefLine between the two printed weight lines),
// the wet weight exceeds the dry one.
TEST_F(WetTakeoff, PrintedUphillLinesGiveMoreThanDry) {
    // Exact excesses are in the chart models; here only that there is one, from
    // the slopes at which the grid comparison stops.
    struct Case {
        int flaps;
        double slope, printedRef, lowLine, highLine, oat;
    };
    const Case cases[] = {
        {1, 0.75, 2.4, 21, 23, 34.5}, {1, 1.0, 2.4, 21, 23, 34.5}, {1, 1.5, 2.4, 21, 23, 31.5},
        {2, 1.5, 2.3, 23, 25, 20.5},  {2, 1.75, 2.3, 23, 25, 20.5},
    };
    for (const auto& c : cases) {
        Inputs in{c.flaps, 0, 0, 0, 0, c.oat, 2400, c.slope, 0, 1, 0};
        auto readRef = [&](double stopway) {
            LimitWeight(CalcWetFieldLimWeight, in);
            Perf.Stopway = stopway;
            Perf.Clearway = 0;
            CalcWetFieldLimWeight();
            return Perf.RwyRefLine;
        };
        double lo = 0, hi = 1500;
        ASSERT_LT(readRef(lo), c.printedRef);
        ASSERT_GT(readRef(hi), c.printedRef);
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (lo + hi);
            (readRef(mid) < c.printedRef ? lo : hi) = mid;
        }
        readRef(hi);
        const double wet = std::fmin(Perf.FieldLimWeight, Perf.PerfMaxTOW);
        EXPECT_NEAR(Perf.RwyRefLine, c.printedRef, 1e-9);
        EXPECT_GE(Perf.TempAltRefLine, c.lowLine);
        EXPECT_LT(Perf.TempAltRefLine, c.highLine);
        Perf.TrialLengthMode = 0;
        CalcFieldLimWeight();
        const double dry = std::fmin(Perf.FieldLimWeight, Perf.PerfMaxTOW);
        EXPECT_GT(wet, dry) << "flaps " << c.flaps << " slope " << c.slope;
    }
}

TEST_F(WetTakeoff, WetWeightMovesTheRightWay) {
    const double slopes[] = {-2, -1, 0, 1, 2};
    ForGrid(slopes, 5, [&](const Inputs& in) {
        // A thinner grid than the comparison with dry: each point reads the chart seven times.
        if (in.length == 2200 || in.length == 3000 || in.wind == -5 || in.wind == 10 || in.wind == 30) return;
        if (in.alt == 2000 || in.alt == 6000) return;
        const double w = LimitWeight(CalcWetFieldLimWeight, in);
        auto other = [&](auto change) {
            Inputs o = in;
            change(o);
            return LimitWeight(CalcWetFieldLimWeight, o);
        };
        const char* what = nullptr;
        if (other([](Inputs& o) { o.length += 200; }) < w - 1e-6) what = "longer runway";
        if (other([](Inputs& o) { o.oat += 10; }) > w + 1e-6) what = "hotter";
        if (other([](Inputs& o) { o.alt += 2000; }) > w + 1e-6) what = "higher";
        if (other([](Inputs& o) { o.slope += 1; }) > w + 1e-6) what = "more uphill";
        if (in.wind <= 0 && other([](Inputs& o) { o.wind -= 5; }) > w + 1e-6) what = "more tailwind";
        if (in.tr == 1 && other([](Inputs& o) { o.tr = 0; }) > w + 1e-6) what = "one reverser inoperative";
        if (what) {
            ADD_FAILURE() << what << ": flaps " << in.flaps << " config " << in.antiIce << in.bleed << " apr "
                          << in.apr << " alt " << in.alt << " oat " << in.oat << " rwy " << in.length << " slope "
                          << in.slope << " wind " << in.wind << " tr " << in.tr << " way " << in.way;
        }
    });
}

// The required-length search relies on it: the trial weight does not fall as
// the trial length grows, over the search's whole reach.
TEST_F(WetTakeoff, TrialWeightNeverFallsAsTheTrialLengthGrows) {
    for (int flaps : {1, 2})
        for (const auto& c : kConfigs)
            for (double oat : {-40.0, 0.0, 10.0}) {
                Inputs in{flaps, c[0], c[1], 1, 5000, oat, 0, -1, -5, 0, 0};
                Perf.TrialLengthMode = 1;
                double prev = -1e300;
                for (double length = 800; length <= 18100; length += 25) {
                    in.length = length;
                    LimitWeight(CalcWetFieldLimWeight, in);
                    Perf.TrialLengthMode = 1;
                    Perf.ChartRwyLength = length;
                    CalcWetFieldLimWeight();
                    ASSERT_TRUE(std::isfinite(Perf.TrialLimWeight));
                    EXPECT_GE(Perf.TrialLimWeight, prev - 1e-6) << flaps << " " << length;
                    prev = Perf.TrialLimWeight;
                }
            }
}

TEST_F(WetTakeoff, ZeroGapBetweenTwoLinesIsOffTheChartNotNaN) {
    Perf.OffChart = kFalse;
    const double v = ReadBetweenLines(2.3, 2.5, 2500, 2400, 2400);
    EXPECT_EQ(v, 2.3);
    EXPECT_EQ(Perf.OffChart, kTrue);
    Perf.OffChart = kFalse;
    EXPECT_DOUBLE_EQ(ReadBetweenLines(2.3, 2.5, 2450, 2400, 2500), 2.4);
    EXPECT_EQ(Perf.OffChart, kFalse);
}

// ------------------------------------------------------------ the driver

class WetDriver : public test::PerfTest {
protected:
    void SetUp() override {
        test::PerfTest::SetUp();
        test::TakeoffInputs in;
        in.rwyLength = 2000;
        test::SetTakeoffInputs(in);
        Perf.RwyCond = 1;
    }
};

TEST_F(WetDriver, LesserWeightAndTheWetRatio) {
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        TakeoffCalc();
        ASSERT_EQ(Perf.OffChart, kFalse);
        const double taken = Perf.DryLimWeight;
        const double v1 = Perf.V1, vr = Perf.VR, limit = Perf.FieldLimWeight;
        const std::int16_t used = Perf.WetLimitUsed;
        // The two charts read on their own for the runway available.
        Perf.TrialLengthMode = 0;
        Perf.ChartRwyLength = Perf.RwyLength;
        CalcFieldLimWeight();
        const double dry = std::fmin(Perf.FieldLimWeight, Perf.PerfMaxTOW);
        const double dryRatio = Perf.V1VRratio;
        CalcWetFieldLimWeight();
        const double wet = std::fmin(Perf.FieldLimWeight, Perf.PerfMaxTOW);
        EXPECT_NE(Perf.V1VRratio, dryRatio);
        EXPECT_EQ(taken, dry);
        EXPECT_EQ(limit, std::fmin(dry, wet));
        EXPECT_LT(wet, dry) << flaps;  // a 2000 m wet runway at 15 C is field-limited by the wet chart
        // V1 from the wet chart's ratio, and the wet length governs.
        EXPECT_LE(Perf.V1VRratio, 1.0);
        ASSERT_GT(v1, Perf.V1min);
        EXPECT_NEAR(v1, vr * Perf.V1VRratio, 1e-9 * v1);
        EXPECT_EQ(used, 1);
    }
}

TEST_F(WetDriver, RequiredLengthIsTheLongerAndEqualLengthsTakeWet) {
    static double dryLength, wetLength;
    TakeoffProcs procs = DefaultTakeoffProcs();
    procs.DryReqFieldLength = [] {
        Perf.ReqFieldLength = dryLength;
        Perf.ReqFieldLengthDry = dryLength;
        Perf.TOFieldLength = dryLength;
    };
    procs.WetReqFieldLength = [] {
        Perf.ReqFieldLength = wetLength;
        Perf.ReqFieldLengthWet = wetLength;
    };
    struct Case {
        double dry, wet, length;
        int used;
    };
    for (const Case& c : {Case{1800, 1800, 1800, 1}, Case{1800.1, 1800, 1800.1, 0}, Case{1700, 1800, 1800, 1}}) {
        dryLength = c.dry;
        wetLength = c.wet;
        TakeoffCalcWith(procs);
        EXPECT_EQ(Perf.ReqFieldLength, c.length);
        EXPECT_EQ(Perf.TOFieldLength, c.length);
        EXPECT_EQ(Perf.WetLimitUsed, c.used);
    }
}

TEST_F(WetDriver, WetObstacleLimitedTakeoff) {
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        Perf.ObsSIDMode = 2;
        Perf.ObsHeight = 800;
        Perf.ObsDistance = 10000;
        TakeoffCalc();
        ASSERT_EQ(Perf.OffChart, kFalse);
        EXPECT_LE(Perf.ObsLimWeight, Perf.FieldLimWeight);
        EXPECT_GE(Perf.TOFieldLength, Perf.ReqFieldLengthDry);
        EXPECT_GE(Perf.TOFieldLength, Perf.ReqFieldLengthWet);
        for (double v : {Perf.CalcWeight, Perf.V1, Perf.TOFieldLength, Perf.ObsLimWeight}) EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace
}  // namespace cv612
