// The wet-runway field length chart, stage by stage: the worked readings of
// the chart data, the reading rules at breakpoints and between lines, and what
// each stage writes in either TrialLengthMode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "perf/core/field_length.h"
#include "perf/runway/runway.h"
#include "perf/runway/wet_chart_data.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using namespace charts;
using test::Near;

class WetChart : public test::PerfTest {};

void SetConfig(int antiIce, int bleed, int apr, double oat, double alt) {
    Perf.EngAntiIce = static_cast<std::int16_t>(antiIce);
    Perf.BleedSel = static_cast<std::int16_t>(bleed);
    Perf.APRarmed = static_cast<std::int16_t>(apr);
    Perf.OAT = oat;
    Perf.PressAlt = alt;
}

// ------------------------------------------------------------ stage 1

TEST_F(WetChart, TempAltRefWorkedReadings) {
    // Flaps 20, OFF/Closed, 15 C, 1000 ft: the six lines, halfway between the
    // two lowest, with APR armed and off.
    SetConfig(0, 0, 1, 15, 1000);
    WetTempAltRefF20();
    const double lines[6] = {23.9345375, 22.54205475, 21.2240845, 19.68611925, 18.23099, 16.8542305};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(Perf.CurveVal[k], lines[k], 1e-9) << k;
    EXPECT_NEAR(Perf.TempAltRefLine, 23.2382961, 5e-8);
    Perf.APRarmed = 0;
    WetTempAltRefF20();
    EXPECT_NEAR(Perf.TempAltRefLine, 22.5431009, 5e-8);
    // Flaps 8, OFF/Closed, 30 C, 3000 ft.
    SetConfig(0, 0, 1, 30, 3000);
    WetTempAltRefF8();
    EXPECT_NEAR(Perf.TempAltRefLine, 21.4082495, 5e-8);
    Perf.APRarmed = 0;
    WetTempAltRefF8();
    EXPECT_NEAR(Perf.TempAltRefLine, 20.7825432, 5e-8);
    // The fitted flaps-20 Cowl line passes through the chart's anchor.
    SetConfig(1, 0, 1, -10, 0);
    WetTempAltRefF20();
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 24.628778));
}

TEST_F(WetChart, TempAltRefBreakpointsTakeTheUpperPiece) {
    // The 0 ft OFF/Closed line at 22.9 C (the piece below would give 23.6423763).
    SetConfig(0, 0, 1, 22.9, 0);
    WetTempAltRefF20();
    EXPECT_NEAR(Perf.TempAltRefLine, 23.6415287, 5e-8);
    // The APR-off corrections at exactly 16 take the piece from 16.
    EXPECT_TRUE(Near(EvalLine(kWetTempAltAprOffF20[0], 16), -1.943 + 1.19865 * 16 - 0.00655 * 256));
    EXPECT_TRUE(Near(EvalLine(kWetTempAltAprOffF8[0], 16), 0.271 + 0.9575 * 16));
}

TEST_F(WetChart, TempAltRefHasNoAntiIceStep) {
    // The dry flaps-8 chart lowers anti-ice readings by 0.5 after the altitude
    // interpolation; the wet chart reads its lines as they are.
    SetConfig(2, 0, 1, -5, 3000);
    WetTempAltRefF8();
    const double expected = 0.5 * (EvalLine(kWetTempAltRefF8[6 + 1], -5) + EvalLine(kWetTempAltRefF8[6 + 2], -5));
    EXPECT_TRUE(Near(Perf.TempAltRefLine, expected));
}

// Variant order, and a reading that falls with temperature and altitude, on
// the assembled stage (lines, altitude interpolation, APR-off correction);
// within the worst jump of the given lines and corrections (0.0024).
TEST_F(WetChart, TempAltRefVariantOrderAndMonotony) {
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        for (int apr : {0, 1}) {
            for (double alt = 0; alt <= 10000; alt += 250) {
                double prev[4] = {1e9, 1e9, 1e9, 1e9};
                for (double t = -40; t <= 50; t += 0.5) {
                    // (OFF, Closed), (OFF, Open), Cowl, Cowl+Wing
                    const int cfg[4][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
                    double v[4];
                    const int n = t <= 10 ? 4 : 2;  // anti-ice only up to 10 C
                    for (int i = 0; i < n; ++i) {
                        SetConfig(cfg[i][0], cfg[i][1], apr, t, alt);
                        if (flaps == 1) WetTempAltRefF8(); else WetTempAltRefF20();
                        v[i] = Perf.TempAltRefLine;
                        ASSERT_TRUE(std::isfinite(v[i]));
                        EXPECT_LE(v[i], prev[i] + 0.0024) << "falls with OAT " << flaps << " " << alt << " " << t;
                        prev[i] = v[i];
                        Perf.PressAlt = alt + 250;
                        if (flaps == 1) WetTempAltRefF8(); else WetTempAltRefF20();
                        EXPECT_LE(Perf.TempAltRefLine, v[i] + 0.0024) << "falls with altitude";
                    }
                    for (int i = 1; i < n; ++i) {
                        EXPECT_LE(v[i], v[i - 1] + 0.0024) << "order " << flaps << " apr " << apr << " alt " << alt
                                                           << " oat " << t << " variant " << i;
                    }
                }
            }
        }
    }
}

// The assembled stage is as continuous as the given lines allow: across every
// breakpoint of any line, at any altitude, the reading jumps by no more than
// the given (OFF, Closed) lines jump (0.00185 flaps 8, 0.00113 flaps 20).
TEST_F(WetChart, TempAltRefContinuousAcrossBreakpoints) {
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        const ChartLine* lines = flaps == 1 ? kWetTempAltRefF8 : kWetTempAltRefF20;
        const double bound = flaps == 1 ? 0.00186 : 0.00114;
        const int cfg[4][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 0}};
        for (int v = 0; v < 4; ++v)
            for (int k = 0; k < 6; ++k)
                for (std::size_t i = 1; i < lines[6 * v + k].pieces.size(); ++i) {
                    const double b = lines[6 * v + k].pieces[i].from;
                    if (v < 2 && b > 10) continue;  // anti-ice only up to 10 C
                    for (double alt = 0; alt <= 10000; alt += 500) {
                        SetConfig(cfg[v][0], cfg[v][1], 1, b, alt);
                        if (flaps == 1) WetTempAltRefF8(); else WetTempAltRefF20();
                        const double on = Perf.TempAltRefLine;
                        Perf.OAT = std::nextafter(b, -1e9);
                        if (flaps == 1) WetTempAltRefF8(); else WetTempAltRefF20();
                        EXPECT_LE(std::fabs(on - Perf.TempAltRefLine), bound)
                            << "flaps " << flaps << " variant " << v << " line " << k << " at " << b << " alt " << alt;
                    }
                }
    }
}

// ------------------------------------------------------------ stage 3

TEST_F(WetChart, WeightWorkedReadings) {
    Perf.TrialLengthMode = 0;
    Perf.TrialLimWeight = 123;
    Perf.TempAltRefLine = 23.2382961;
    Perf.RwyRefLine = 2.5;
    WetFieldLimWeightF20();
    EXPECT_NEAR(Perf.CurveVal[8], 25.1831471, 5e-8);
    EXPECT_NEAR(Perf.CurveVal[9], 27.4215934, 5e-8);
    EXPECT_NEAR(Perf.FieldLimWeight, 25449.85, 0.005);  // above PerfMaxTOW: not capped here
    EXPECT_EQ(Perf.ChartValue, Perf.FieldLimWeight);
    EXPECT_EQ(Perf.TrialLimWeight, 123);

    Perf.TempAltRefLine = 21.4082495;
    Perf.RwyRefLine = 3.0;
    WetFieldLimWeightF8();
    EXPECT_NEAR(Perf.CurveVal[4], 22.7803272, 5e-8);
    EXPECT_NEAR(Perf.CurveVal[5], 24.9331286, 5e-8);
    EXPECT_NEAR(Perf.FieldLimWeight, 23219.77, 0.005);

    // Any mode but 0 writes the trial weight and leaves the limit weight.
    for (double mode : {1.0, 2.0, -1.0}) {
        Perf.TrialLengthMode = mode;
        Perf.FieldLimWeight = 7;
        Perf.TempAltRefLine = 23.2382961;
        Perf.RwyRefLine = 2.5;
        WetFieldLimWeightF20();
        EXPECT_NEAR(Perf.TrialLimWeight, 25449.85, 0.005);
        EXPECT_EQ(Perf.FieldLimWeight, 7);
    }
}

TEST_F(WetChart, WeightLinesMeetAtTheCommonPoint) {
    // Every line, given or fitted, equals its reference line there within 0.002.
    const double f20[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 27};
    const double f8[] = {15, 16, 17, 19, 21, 23, 25, 27, 28};
    for (int k = 0; k < 11; ++k) EXPECT_NEAR(EvalLine(kWetFieldWeightF20[k], 2.0), f20[k], 0.002) << k;
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(EvalLine(kWetFieldWeightF8[k], 2.5), f8[k], 0.002) << k;
    Perf.TrialLengthMode = 0;
    Perf.TempAltRefLine = 23;
    Perf.RwyRefLine = 2;
    WetFieldLimWeightF20();
    EXPECT_NEAR(Perf.FieldLimWeight, 23000.2245, 5e-5);  // the piece from 2 (below: 23000.078)
    Perf.TempAltRefLine = 21;
    Perf.RwyRefLine = 2.5;
    WetFieldLimWeightF8();
    EXPECT_NEAR(Perf.FieldLimWeight, 20999.9, 0.05);
}

TEST_F(WetChart, WeightExtrapolatesBeyondTheOuterLines) {
    Perf.TrialLengthMode = 0;
    Perf.RwyRefLine = 2.7;
    const double l25 = EvalLine(kWetFieldWeightF20[9], 2.7), l27 = EvalLine(kWetFieldWeightF20[10], 2.7);
    Perf.TempAltRefLine = 28;
    WetFieldLimWeightF20();
    EXPECT_TRUE(Near(Perf.FieldLimWeight, 1000 * (l27 + (l27 - l25) / 2)));
    const double l15 = EvalLine(kWetFieldWeightF20[0], 2.7), l16 = EvalLine(kWetFieldWeightF20[1], 2.7);
    Perf.TempAltRefLine = 14;
    WetFieldLimWeightF20();
    EXPECT_TRUE(Near(Perf.FieldLimWeight, 1000 * (l15 - (l16 - l15))));
}

// ------------------------------------------------------------ stage 2

class WetRwy : public test::PerfTest {
protected:
    void Read(int flaps, double length, double clearway = 0, double stopway = 0, int tr = 1, double mode = 0,
              double slope = 0, double wind = 0) {
        Perf.ChartRwyLength = length;
        Perf.Clearway = clearway;
        Perf.Stopway = stopway;
        Perf.TRstate = static_cast<std::int16_t>(tr);
        Perf.TrialLengthMode = mode;
        Perf.RwySlope = slope;
        Perf.WindComp = wind;
        if (flaps == 1) WetRwyRefF8(); else WetRwyRefF20();
    }
};

TEST_F(WetRwy, ClearwayCreditLimits) {
    struct Case {
        int flaps;
        double length, limit;
    };
    for (const Case& c : {Case{2, 1000, 102.238}, Case{2, 2000, 142.542}, Case{2, 3000, 178.358},
                          Case{1, 1000, 108.559}, Case{1, 2000, 134.835}, Case{1, 3000, 165.593},
                          Case{1, 2400, 146.846}}) {
        Read(c.flaps, c.length, 1000);
        EXPECT_NEAR(Perf.ChartScratch, c.limit, 5e-4) << c.flaps << " " << c.length;
    }
    // Just short of 2400 m the flaps-8 piece below gives 0.001 m more.
    EXPECT_NEAR(EvalLine(kWetClearwayLimitF8[0], 2400 - 1e-9), 146.847, 5e-4);

    // The credit is the clearway up to the limit: a reading with more
    // clearway than the limit equals one with exactly the limit.
    for (int flaps : {1, 2}) {
        Read(flaps, 2000, 300);
        const double capped = Perf.RwyRefLine;
        const double limit = Perf.ChartScratch;
        Read(flaps, 2000, limit);
        EXPECT_EQ(Perf.RwyRefLine, capped);
        Read(flaps, 2000, 100);
        EXPECT_LT(Perf.RwyRefLine, capped);
    }
}

TEST_F(WetRwy, TrialModeIgnoresClearwayAndKeepsRatioAndScratch) {
    for (int flaps : {1, 2}) {
        Read(flaps, 2300, 0, 150, 1, 0, 0.5, 5);
        const double ref0 = Perf.RwyRefLine;
        Perf.V1VRratio = 0.123;
        Perf.ChartScratch = 4.5;
        for (double mode : {1.0, 2.0}) {
            Read(flaps, 2300, 400, 150, 1, mode, 0.5, 5);
            EXPECT_EQ(Perf.RwyRefLine, ref0);
            EXPECT_EQ(Perf.ChartValue, ref0);
            EXPECT_EQ(Perf.V1VRratio, 0.123);
            EXPECT_EQ(Perf.ChartScratch, 4.5);
        }
    }
}

TEST_F(WetRwy, ZeroSlopeWindAndRunwayAloneLeaveTheLengths) {
    // With no clearway, stopway, slope or wind the go and stop lengths are the
    // runway: the reading is the reference lines' at (L, L).
    for (int flaps : {1, 2}) {
        const ChartLine* lines = flaps == 1 ? kWetRwyRefLinesF8 : kWetRwyRefLinesF20;
        Read(flaps, 2500);
        const int n = flaps == 1 ? 10 : 11;
        for (int k = 0; k < n; ++k) EXPECT_EQ(Perf.CurveVal[k], EvalLine(lines[k], 2500));
        // A tiny slope or wind runs the stages, and lines whose value at 0 is
        // not their own length shift the result slightly.
        const double length = flaps == 1 ? 1400 : 1000;
        Read(flaps, length);
        const double plain = Perf.RwyRefLine;
        Read(flaps, length, 0, 0, 1, 0, 0, 1e-9);
        EXPECT_NE(Perf.RwyRefLine, plain);
        EXPECT_NEAR(Perf.RwyRefLine, plain, 0.01);
        Read(flaps, length, 0, 0, 1, 0, 1e-9, 0);
        EXPECT_NEAR(Perf.RwyRefLine, plain, 0.01);
    }
}

TEST_F(WetRwy, OneReverserInoperative) {
    struct Case {
        int flaps;
        double stop, after;
    };
    for (const Case& c : {Case{2, 2000, 1866.69}, Case{2, 1000, 898.594}, Case{1, 2000, 1860.2},
                          Case{1, 1000, 887.26}, Case{1, 1600, 1472.024}}) {
        EXPECT_NEAR(EvalLine((c.flaps == 1 ? kWetReverserF8 : kWetReverserF20)[0], c.stop), c.after, 5e-4);
    }
    // In the chart: TRstate 0 reads as a shorter stop length, any other value
    // not at all.
    for (int flaps : {1, 2}) {
        Read(flaps, 2000, 0, 0, 1);
        const double both = Perf.RwyRefLine;
        Read(flaps, 2000, 0, 0, 2);
        EXPECT_EQ(Perf.RwyRefLine, both);
        Read(flaps, 2000, 0, 0, 0);
        EXPECT_LT(Perf.RwyRefLine, both);
    }
}

TEST_F(WetRwy, GoCapPutsTheReadingOnRatioLineOne) {
    // The go cap at 1200 m of stop length and the ratio on line 1.
    EXPECT_NEAR(EvalLine(kWetGoCapF20[0], 1200), 1792.0662, 5e-5);
    EXPECT_NEAR(EvalLine(kWetGoCapF8[0], 1200), 1752.9594, 5e-5);
    EXPECT_NEAR(EvalLine(kWetRatioLinesF20[0], 1792.0662), 1200, 0.5);
    EXPECT_NEAR(EvalLine(kWetRatioLinesF8[0], 1752.9594), 1200, 0.5);
    // A steep downhill runway with one reverser inoperative and a long
    // clearway gives a go length beyond the cap: the ratio is line 1's.
    for (int flaps : {1, 2}) {
        Read(flaps, 1000, 500, 0, 0, 0, -2);
        EXPECT_NEAR(Perf.V1VRratio, flaps == 1 ? 0.80046 : 0.79955, 5e-6) << flaps;
    }
}

TEST_F(WetRwy, RatioOnLineFiveAndBeyond) {
    // Flaps 20: on line 5 the ratio is 0.99959; above it the interval-4
    // polynomial exceeds 1 from X of about 3344.8 and is stored as 1.
    const ChartLine& r4f20 = kWetRatioIntervalsF20[3];
    EXPECT_NEAR(EvalLine(r4f20, 3336.51), 0.99959, 5e-6);
    EXPECT_LT(EvalLine(r4f20, 3344.7), 1.0);
    EXPECT_GT(EvalLine(r4f20, 3344.9), 1.0);
    EXPECT_NEAR(EvalLine(r4f20, 4308.8), 1.02408, 5e-6);
    EXPECT_GT(EvalLine(r4f20, 5272.8), 1.0);
    EXPECT_LT(EvalLine(r4f20, 5273.0), 1.0);
    // Flaps 8: 1.00001 on line 5, largest 1.01967 at about 4888.34, below 1 beyond 5876.15.
    const ChartLine& r4f8 = kWetRatioIntervalsF8[3];
    EXPECT_NEAR(EvalLine(r4f8, 3900.817), 1.00001, 5e-6);
    EXPECT_NEAR(EvalLine(r4f8, 4888.34), 1.01967, 5e-6);
    EXPECT_GT(EvalLine(r4f8, 5876.0), 1.0);
    EXPECT_LT(EvalLine(r4f8, 5876.3), 1.0);

    for (int flaps : {1, 2}) {
        // A stopway that puts the stop length right on line 5 (no slope, wind
        // or clearway: the go length is the runway).
        const double length = 2400;
        const double onLine5 = EvalLine((flaps == 1 ? kWetRatioLinesF8 : kWetRatioLinesF20)[4], length);
        Read(flaps, length, 0, onLine5 - length);
        if (flaps == 1) {
            EXPECT_EQ(Perf.V1VRratio, 1.0);  // 1.00001 stored as 1
        } else {
            EXPECT_NEAR(Perf.V1VRratio, 0.99959, 5e-6);
        }
        // Beyond line 5 every longer stopway reads the same reference line
        // (the stop cap), and the ratio never exceeds 1.
        Read(flaps, length, 0, onLine5 - length + 10);
        const double capped = Perf.RwyRefLine;
        for (double more : {50.0, 400.0, 3000.0, 20000.0}) {
            Read(flaps, length, 0, onLine5 - length + more);
            EXPECT_EQ(Perf.RwyRefLine, capped);
            EXPECT_LE(Perf.V1VRratio, 1.0);
        }
        // A stopway far longer than the runway: the polynomial has turned
        // down again, and the ratio is stored as it comes (below 1).
        Read(flaps, length, 0, 20000);
        EXPECT_LT(Perf.V1VRratio, 1.0);
    }
}

TEST_F(WetRwy, ReadingOnALineTakesTheIntervalAbove) {
    // A stop length exactly on V1/VR line 3 reads interval 3, whose polynomial
    // differs from interval 2's in the fourth decimal there (go length
    // 2000 m; the stopway, negative here, sets the stop length exactly).
    for (int flaps : {1, 2}) {
        const double s = EvalLine((flaps == 1 ? kWetRatioLinesF8 : kWetRatioLinesF20)[2], 2000);
        Read(flaps, 2000, 0, s - 2000);
        EXPECT_NEAR(Perf.V1VRratio, flaps == 1 ? 0.90048 : 0.89971, 5e-6) << flaps;
        // The same on a runway reference line (1.8 or 2.0, near where it
        // crosses the diagonal): its own value.
        const double g = flaps == 1 ? 1800 : 2000;
        const double r = EvalLine((flaps == 1 ? kWetRwyRefLinesF8 : kWetRwyRefLinesF20)[flaps == 1 ? 2 : 4], g);
        Read(flaps, g, 0, r - g);
        EXPECT_EQ(Perf.RwyRefLine, flaps == 1 ? 1.8 : 2.0);
    }
}

TEST_F(WetRwy, ReferenceLinesRiseWithTheirValueAndNeverMeet) {
    // The interpolation between two adjacent lines divides by their distance:
    // the lines keep apart over every go length the searches can reach.
    for (double g = 500; g <= 20000; g += 1) {
        for (int k = 0; k + 1 < 10; ++k) {
            EXPECT_GT(EvalLine(kWetRwyRefLinesF8[k + 1], g) - EvalLine(kWetRwyRefLinesF8[k], g), 1.0) << k << " " << g;
        }
        for (int k = 0; k + 1 < 11; ++k) {
            EXPECT_GT(EvalLine(kWetRwyRefLinesF20[k + 1], g) - EvalLine(kWetRwyRefLinesF20[k], g), 1.0) << k << " " << g;
        }
        for (int j = 0; j + 1 < 5; ++j) {
            EXPECT_GT(EvalLine(kWetRatioLinesF8[j + 1], g) - EvalLine(kWetRatioLinesF8[j], g), 1.0) << j << " " << g;
            EXPECT_GT(EvalLine(kWetRatioLinesF20[j + 1], g) - EvalLine(kWetRatioLinesF20[j], g), 1.0) << j << " " << g;
        }
        if (::testing::Test::HasFailure()) break;
    }
}

TEST_F(WetRwy, ExtremeInputsGiveFiniteReadings) {
    for (int flaps : {1, 2})
        for (double length : {800.0, 1000.0, 18000.0, 18100.0})
            for (double stopway : {0.0, 1e5})
                for (int tr : {0, 1}) {
                    Read(flaps, length, 1e5, stopway, tr, 0, -2, -10);
                    EXPECT_TRUE(std::isfinite(Perf.RwyRefLine));
                    EXPECT_TRUE(std::isfinite(Perf.V1VRratio));
                    EXPECT_LE(Perf.V1VRratio, 1.0);
                    Read(flaps, length, 0, stopway, tr, 1, 2, 30);
                    EXPECT_TRUE(std::isfinite(Perf.RwyRefLine));
                }
    EXPECT_EQ(Perf.OffChart, kFalse);
}

TEST(WetChartProvenance, GivenAndFittedLinesAreMarked) {
    auto src = [](const ChartLine& l) { return l.source; };
    for (int k = 0; k < 24; ++k) {
        // (OFF, Closed) lines given, the other variants fitted.
        const LineSource want = k >= 18 ? LineSource::Given : LineSource::Fitted;
        EXPECT_EQ(src(kWetTempAltRefF8[k]), want) << k;
        EXPECT_EQ(src(kWetTempAltRefF20[k]), want) << k;
    }
    for (int k = 0; k < 11; ++k) EXPECT_EQ(src(kWetFieldWeightF20[k]), k == 8 || k == 9 ? LineSource::Given : LineSource::Fitted);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(src(kWetFieldWeightF8[k]), k == 4 || k == 5 ? LineSource::Given : LineSource::Fitted);
    for (int k = 0; k < 13; ++k) {
        const LineSource want = (k == 7) ? LineSource::Given : LineSource::Fitted;  // the 2400 m line (flaps 20)
        EXPECT_EQ(src(kWetGoSlopeF20[k]), want);
        EXPECT_EQ(src(kWetGoWindF20[k]), want);
        EXPECT_EQ(src(kWetStopWindF20[k]), want);
        const LineSource want8 = (k == 5) ? LineSource::Given : LineSource::Fitted;  // 2400 m (flaps 8)
        EXPECT_EQ(src(kWetGoSlopeF8[k]), want8);
        EXPECT_EQ(src(kWetGoWindF8[k]), want8);
        EXPECT_EQ(src(kWetStopWindF8[k]), want8);
        EXPECT_EQ(src(kWetStopSlopeF8[k]), LineSource::Given);
        EXPECT_EQ(src(kWetStopSlopeF20[k]), LineSource::Given);
    }
    for (int j = 0; j < 5; ++j) {
        const LineSource want = (j == 0 || j == 4) ? LineSource::Given : LineSource::Fitted;
        EXPECT_EQ(src(kWetRatioLinesF8[j]), want);
        EXPECT_EQ(src(kWetRatioLinesF20[j]), want);
    }
    for (int k = 0; k < 11; ++k) EXPECT_EQ(src(kWetRwyRefLinesF20[k]), k == 5 ? LineSource::Given : LineSource::Fitted);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(src(kWetRwyRefLinesF8[k]), k == 4 ? LineSource::Given : LineSource::Fitted);
}

}  // namespace
}  // namespace cv612
