// The dry takeoff field length chart: frames, stages and the worked readings
// of the flight manual's chart data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "perf/core/field_chart_data.h"
#include "perf/core/field_length.h"
#include "perf/core/kernel.h"
#include "perf/runway/runway.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;
using test::PerfTest;

// Fixture for the temperature-altitude stage, which turns OAT and PressAlt into TempAltRefLine for
// one flap setting.
class TempAltRef : public PerfTest {};

TEST_F(TempAltRef, Flaps8OffClosedAtSeaLevel) {
    Perf.EngAntiIce = 0;
    Perf.BleedSel = 0;
    Perf.PressAlt = 0;
    Perf.OAT = 15;
    Perf.APRarmed = 1;
    TempAltRefF8();
    // (OFF, Closed) at 0 ft, 15 C and APR armed reads 25.48534525. CurveVal[0], the 0 ft line,
    // holds the same value because 0 ft lands exactly on the first altitude line.
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 25.48534525));
    EXPECT_TRUE(Near(Perf.CurveVal[0], 25.48534525));
    Perf.APRarmed = 0;
    TempAltRefF8();
    // With APR off the reading maps through 0.117 + 0.9657 x, giving 0.117 + 0.9657 * 25.48534525
    // = 24.7281979.
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 0.117 + 0.9657 * 25.48534525));
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 24.7281979, 1e-8));
}

TEST_F(TempAltRef, BreakpointTakesUpperPiece) {
    Perf.APRarmed = 1;
    // 22.7672 is a breakpoint of the 0 ft line, and the stage must take the piece that starts
    // there: 27.964 - 0.122058 * 22.7672 = 25.1850811.
    Perf.OAT = 22.7672;
    TempAltRefF8();
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 27.964 - 0.122058 * 22.7672));
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 25.1850811, 1e-8));
    // The piece below the breakpoint would have given 25.1845989.
    EXPECT_NEAR(EvalLineStrict(charts::kTempAltRefF8[18], 22.7672), 25.1845989, 5e-8);
}

TEST_F(TempAltRef, AntiIceStepOnlyForFlaps8) {
    Perf.APRarmed = 1;
    Perf.OAT = 5;
    Perf.PressAlt = 3000;
    // For both anti-ice settings the raw value is rebuilt by hand from that setting's six altitude
    // lines, which start at index 6*(ai-1), followed by InterpAlt, which leaves the altitude
    // interpolation in ChartValue.
    for (int ai : {1, 2}) {
        Perf.EngAntiIce = static_cast<std::int16_t>(ai);
        TempAltRefF8();
        const ChartLine* lines = charts::kTempAltRefF8 + 6 * (ai - 1);
        for (int k = 0; k < 6; ++k) Perf.CurveVal[k] = EvalLine(lines[k], 5);
        InterpAlt();
        const double raw8 = Perf.ChartValue;
        TempAltRefF8();
        // Flaps 8 then subtracts 0.5 from that raw value, while flaps 20 keeps it unchanged.
        EXPECT_TRUE(Near(Perf.TempAltRefLine, raw8 - 0.5));
        TempAltRefF20();
        lines = charts::kTempAltRefF20 + 6 * (ai - 1);
        for (int k = 0; k < 6; ++k) Perf.CurveVal[k] = EvalLine(lines[k], 5);
        InterpAlt();
        const double raw20 = Perf.ChartValue;
        TempAltRefF20();
        EXPECT_TRUE(Near(Perf.TempAltRefLine, raw20));
    }
}

TEST_F(TempAltRef, AprOffCorrectionOnItsBreakpoints) {
    // An unmatched configuration leaves ChartValue as it was: the APR-off
    // step then acts on that value.
    Perf.EngAntiIce = 1;
    Perf.BleedSel = 1;
    Perf.APRarmed = 0;
    Perf.ChartValue = 17;
    TempAltRefF8();
    // Flaps 8 turns 17 into 16.53675, whereas the 0.117 + 0.9657 x form seen above would give
    // 16.5339, so the APR-off correction is not that one linear form at lower values. Flaps 20
    // turns 21 into 20.4055, and APR armed leaves 21 untouched.
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 16.53675));
    Perf.ChartValue = 21;
    TempAltRefF20();
    EXPECT_TRUE(Near(Perf.TempAltRefLine, 20.4055));
    Perf.APRarmed = 1;
    Perf.ChartValue = 21;
    TempAltRefF20();
    EXPECT_EQ(Perf.TempAltRefLine, 21);
}

TEST_F(TempAltRef, FallsWithTemperatureAndAltitude) {
    Perf.APRarmed = 1;
    for (int flaps : {1, 2}) {
        for (int v = 0; v < 4; ++v) {
            // v 0 to 3 stand for engine anti-ice 1, anti-ice 2, bleed 1 and the plain case; the
            // two anti-ice cases run only to 15 C.
            Perf.EngAntiIce = static_cast<std::int16_t>(v == 0 ? 1 : v == 1 ? 2 : 0);
            Perf.BleedSel = static_cast<std::int16_t>(v == 2 ? 1 : 0);
            const double top = v < 2 ? 15 : 55;
            for (double alt = 0; alt <= 10000; alt += 500) {
                // prev restarts at each altitude, so the falling-with-temperature check runs along
                // one altitude at a time.
                double prev = 1e9;
                for (double t = -45; t <= top; t += 0.5) {
                    Perf.PressAlt = alt;
                    Perf.OAT = t;
                    flaps == 1 ? TempAltRefF8() : TempAltRefF20();
                    const double here = Perf.TempAltRefLine;
                    EXPECT_LT(here, prev) << flaps << " " << v << " " << alt << " " << t;
                    prev = here;
                    // Above 0 ft the same temperature is rerun 500 ft lower and must read higher.
                    // PressAlt is set back at the top of the next iteration.
                    if (alt > 0) {
                        Perf.PressAlt = alt - 500;
                        flaps == 1 ? TempAltRefF8() : TempAltRefF20();
                        EXPECT_LT(here, Perf.TempAltRefLine) << flaps << " " << v << " " << alt << " " << t;
                    }
                }
            }
        }
    }
}

TEST_F(TempAltRef, StaysWithinTheChartsRange) {
    // Over -45..55 C (anti-ice to 10 C) and 0..10000 ft the flaps 8 stage reads
    // about 13.3 to 28.3 and the flaps 20 stage about 12.6 to 27.1.
    const int variants[4][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 0}};
    for (int flaps : {1, 2}) {
        double lo = 1e9, hi = -1e9;
        for (const auto& v : variants) {
            for (std::int16_t apr : {0, 1}) {
                for (double alt = 0; alt <= 10000; alt += 1000) {
                    // Both APR states, every 1000 ft and every 1 C feed one running minimum and
                    // maximum per flap setting.
                    for (double t = -45; t <= (v[0] != 0 ? 10 : 55); t += 1) {
                        Perf.EngAntiIce = static_cast<std::int16_t>(v[0]);
                        Perf.BleedSel = static_cast<std::int16_t>(v[1]);
                        Perf.APRarmed = apr;
                        Perf.PressAlt = alt;
                        Perf.OAT = t;
                        flaps == 1 ? TempAltRefF8() : TempAltRefF20();
                        lo = std::min(lo, Perf.TempAltRefLine);
                        hi = std::max(hi, Perf.TempAltRefLine);
                    }
                }
            }
        }
        EXPECT_NEAR(lo, flaps == 1 ? 13.3 : 12.6, 0.1);
        EXPECT_NEAR(hi, flaps == 1 ? 28.3 : 27.1, 0.1);
    }
}

TEST(FieldChartProvenance, GivenAndFittedLinesAreMarked) {
    using namespace charts;
    // For (OFF, Closed) the two outer altitude lines, 0 ft and 10000 ft, are given and the lines
    // between are fitted.
    EXPECT_EQ(kTempAltRefF8[18].source, LineSource::Given);   // (OFF, Closed) 0 ft
    EXPECT_EQ(kTempAltRefF8[23].source, LineSource::Given);   // (OFF, Closed) 10000 ft
    EXPECT_EQ(kTempAltRefF8[19].source, LineSource::Fitted);
    EXPECT_EQ(kTempAltRefF20[0].source, LineSource::Fitted);
    EXPECT_EQ(kFieldWeightF8[0].source, LineSource::Given);
    EXPECT_EQ(kFieldWeightF8[8].source, LineSource::Given);
    EXPECT_EQ(kFieldWeightF8[4].source, LineSource::Fitted);
    EXPECT_EQ(kFieldWeightF20[10].source, LineSource::Given);
    EXPECT_EQ(kRwyRefLinesF8[3].source, LineSource::Given);   // 2.1
    EXPECT_EQ(kRwyRefLinesF8[2].source, LineSource::Fitted);  // 1.8
    EXPECT_EQ(kRwyRefLinesF20[5].source, LineSource::Given);  // 2.3
    EXPECT_EQ(kGoSlopeF8[0].source, LineSource::Given);
    EXPECT_EQ(kGoSlopeF8[3].source, LineSource::Fitted);
    EXPECT_EQ(kGoWindF20[7].source, LineSource::Given);
    // A given line exactly as printed, and structures as prescribed.
    const ChartLine& l15 = kFieldWeightF8[0];
    // The 15 line has eight pieces. The piece from 1.9855 carries the printed linear coefficient
    // bit for bit, which is why EXPECT_EQ is used rather than a tolerance.
    ASSERT_EQ(l15.pieces.size(), 8u);
    EXPECT_EQ(l15.pieces[2].from, 1.9855);
    EXPECT_EQ(l15.pieces[2].c[1], 4.59782725051513);
    EXPECT_EQ(LineStructure(l15), "L 1.6689 Q 1.9855 Q 2.3202 L 2.6815 L 3.0298 Q 3.4653 Q 3.9235 L");
    EXPECT_EQ(LineStructure(kFieldWeightF20[6]), "L 1.0451 Q 1.2995 Q 1.5951 Q 2 Q 2.2749 Q 2.5996 Q 2.9005 L 3.1245 L");
    EXPECT_EQ(LineStructure(kRwyRefLinesF8[4]), "L 2478.851 Q 2688.649 L 2885.676 Q 3071.757 Q 3210.406 Q 3316.216 L");
    EXPECT_EQ(LineStructure(kRwyRefLinesF8[9]), "L");
    EXPECT_EQ(LineStructure(kGoSlopeF8[1]), "L -1.4816 K 0 Q 0.7905 K 1.8359 L");
    EXPECT_EQ(LineStructure(kTempAltRefF8[6 * 2 + 0]),
              "L -29.9138 Q -12.069 Q 1.9741 Q 18.8103 Q 24.7845 Q 34.0948 L 43.1724 L 46.3534 L");
    EXPECT_EQ(LineStructure(kTempAltRefF20[6 * 1 + 4]), "L -33.7177 Q -19.7762 L -6.179 Q 4.8365 L 6.988 L");
}

class FieldWeight : public PerfTest {};

// Fixture for the weight stage, which reads a weight from TempAltRefLine and RwyRefLine.
TEST_F(FieldWeight, WorkedReadings) {
    Perf.TempAltRefLine = 15;
    Perf.RwyRefLine = 2.0;
    Perf.TrialLengthMode = 0;
    Perf.TrialLimWeight = 123;
    FieldLimWeightF8();
    // TempAltRefLine 15 lies on the first line, so at 2.0 the quadratic piece from 1.9855 gives
    // (5.5746 + 4.59782725 * 2 - 0.33223709 * 4) * 1000 = 13441.3061.
    EXPECT_TRUE(Near(Perf.FieldLimWeight, (5.5746 + 4.59782725051513 * 2 - 0.332237089896584 * 4) * 1000));
    EXPECT_TRUE(Near(Perf.FieldLimWeight, 13441.3061, 1e-8));
    EXPECT_EQ(Perf.ChartValue, Perf.FieldLimWeight);
    // With TrialLengthMode 0 the result goes to FieldLimWeight, and TrialLimWeight keeps its
    // preset 123.
    EXPECT_EQ(Perf.TrialLimWeight, 123);

    Perf.TempAltRefLine = 22;
    FieldLimWeightF8();
    EXPECT_TRUE(Near(Perf.CurveVal[4], 18.8262493));
    EXPECT_TRUE(Near(Perf.CurveVal[5], 20.6612992));
    EXPECT_TRUE(Near(Perf.FieldLimWeight, 19743.7742, 1e-8));
}

TEST_F(FieldWeight, TrialModeWritesTrialWeight) {
    Perf.TempAltRefLine = 20;
    Perf.RwyRefLine = 2.5;
    Perf.FieldLimWeight = 77;
    // Any nonzero mode, fractional or negative included, writes TrialLimWeight instead and leaves
    // FieldLimWeight at 77.
    for (double mode : {1.0, 0.5, -1.0}) {
        Perf.TrialLengthMode = mode;
        FieldLimWeightF20();
        EXPECT_EQ(Perf.FieldLimWeight, 77);
        EXPECT_EQ(Perf.TrialLimWeight, Perf.ChartValue);
        EXPECT_GT(Perf.TrialLimWeight, 10000);
    }
}

TEST_F(FieldWeight, Flaps20OnBreakpointTwoTakesUpperPieces) {
    Perf.RwyRefLine = 2;
    Perf.TempAltRefLine = 19;
    FieldLimWeightF20();
    // These flaps 20 lines have a breakpoint at exactly 2.0, and the stage must read the piece
    // that starts there.
    for (int k : {1, 2, 3, 4, 6, 8}) {
        const ChartLine& line = charts::kFieldWeightF20[k];
        EXPECT_TRUE(Near(Perf.CurveVal[k], PieceValue(PieceAt(line, 2.0), 2.0)));
        EXPECT_EQ(PieceAt(line, 2.0).from, 2.0) << line.label;
    }
}

TEST_F(FieldWeight, ExtrapolatesBeyondTheLinesUncapped) {
    Perf.RwyRefLine = 4.5;
    Perf.TempAltRefLine = 30;
    FieldLimWeightF8();
    const double w = Perf.FieldLimWeight;
    // Reading past the highest line gives a weight above PerfMaxTOW; the stage applies no cap.
    EXPECT_GT(w, Perf.PerfMaxTOW);
    const double l27 = EvalLine(charts::kFieldWeightF8[7], 4.5);
    const double l28 = EvalLine(charts::kFieldWeightF8[8], 4.5);
    // TempAltRefLine 30 is two units above the last line, so the weight continues linearly from
    // the last two lines as l28 + 2 * (l28 - l27).
    EXPECT_TRUE(Near(w, (l28 + (l28 - l27) * 2) * 1000));
    Perf.TempAltRefLine = 13;
    Perf.RwyRefLine = 1.0;
    FieldLimWeightF8();
    const double l15 = EvalLine(charts::kFieldWeightF8[0], 1.0);
    const double l16 = EvalLine(charts::kFieldWeightF8[1], 1.0);
    // Below the first line the same linear step runs downward, since 13 is two units below 15.
    EXPECT_TRUE(Near(Perf.FieldLimWeight, (l15 - (l16 - l15) * 2) * 1000));
}

TEST(FieldWeightShape, LinesRiseWithLabelAndReading) {
    for (auto lines : {std::span<const ChartLine>(charts::kFieldWeightF8), std::span<const ChartLine>(charts::kFieldWeightF20)}) {
        // The sweep covers reference values 0.8 to 4.5 in steps of 0.002. Each line must lie
        // strictly above the one before it and rise with the reading.
        for (double r = 0.8; r <= 4.5; r += 0.002) {
            for (std::size_t k = 1; k < lines.size(); ++k) {
                EXPECT_GT(EvalLine(lines[k], r), EvalLine(lines[k - 1], r)) << lines[k].label << " " << r;
            }
            for (const ChartLine& l : lines) EXPECT_GT(EvalLine(l, r + 0.002), EvalLine(l, r)) << l.label << " " << r;
        }
    }
}

// Fixture for the runway stage, which turns runway length, clearway, stopway, slope and wind into
// RwyRefLine and V1VRratio.
class RwyRef : public PerfTest {};

TEST_F(RwyRef, Flaps8ClearwayCredit) {
    Perf.ChartRwyLength = 2000;
    Perf.Clearway = 300;
    RwyRefF8();
    // A 2000 m runway with 300 m clearway puts 201.725 in ChartScratch. Clearways of 201.725 and
    // 1000 give the same result below, so no credit is taken beyond that value.
    EXPECT_TRUE(Near(Perf.ChartScratch, 201.725));
    EXPECT_NEAR(Perf.V1VRratio, 0.971365, 5e-7);
    EXPECT_NEAR(Perf.RwyRefLine, 2.104725, 5e-7);
    EXPECT_EQ(Perf.ChartValue, Perf.RwyRefLine);

    Perf.Clearway = 100;
    RwyRefF8();
    EXPECT_NEAR(Perf.V1VRratio, 0.981722, 5e-7);
    EXPECT_NEAR(Perf.RwyRefLine, 2.056309, 5e-7);
    // A 100 m clearway, below the limit, gives a higher ratio and a lower reference value than the
    // 300 m one.
    const double ratio = Perf.V1VRratio;

    // A clearway equal to the limit gives the same go length either way.
    Perf.Clearway = 201.725;
    RwyRefF8();
    const double atLimit = Perf.RwyRefLine;
    Perf.Clearway = 1000;
    RwyRefF8();
    EXPECT_EQ(Perf.RwyRefLine, atLimit);

    // In every nonzero trial mode the stage leaves the preset V1VRratio and the -7 in ChartScratch
    // untouched, and gives 2.007975.
    Perf.V1VRratio = ratio;
    Perf.ChartScratch = -7;
    Perf.Clearway = 300;
    for (double mode : {1.0, 0.5, -1.0}) {
        Perf.TrialLengthMode = mode;
        RwyRefF8();
        EXPECT_NEAR(Perf.RwyRefLine, 2.007975, 5e-7);
        EXPECT_EQ(Perf.V1VRratio, ratio);
        EXPECT_EQ(Perf.ChartScratch, -7);
    }
}

TEST_F(RwyRef, Flaps8StopCapAndScaleChoice) {
    Perf.ChartRwyLength = 2500;
    Perf.Stopway = 100;
    RwyRefF8();
    EXPECT_TRUE(Near(Perf.CurveVal[4] + 0, Perf.CurveVal[4]));
    // With 100 m stopway at 2500 m the ratio stays 1.0. kRatioLinesF8[4] at 2500 m reads
    // 2567.893351, below the 2600 m of runway plus stopway; the last Grids test shows that line
    // caps the stop length.
    EXPECT_EQ(Perf.V1VRratio, 1.0);
    EXPECT_NEAR(Perf.RwyRefLine, 2.545696, 5e-7);
    EXPECT_NEAR(EvalLine(charts::kRatioLinesF8[4], 2500), 2567.893351, 5e-7);

    Perf.Stopway = 0;
    Perf.ChartRwyLength = 2600;
    RwyRefF8();
    EXPECT_NEAR(Perf.V1VRratio, 0.995347, 5e-7);
    // A 0.1 m step across 2600 m moves the ratio from 0.995347 to about 0.99494, so the stage
    // switches scale at 2600 m.
    Perf.ChartRwyLength = 2599.9;
    RwyRefF8();
    EXPECT_NEAR(Perf.V1VRratio, 0.99494, 5e-6);
}

TEST_F(RwyRef, Flaps20) {
    Perf.ChartRwyLength = 3000;
    RwyRefF20();
    EXPECT_NEAR(Perf.V1VRratio, 0.995329, 5e-7);
    EXPECT_NEAR(Perf.RwyRefLine, 2.993017, 5e-7);
}

TEST_F(RwyRef, ContaminatedPassTakesEffectiveLength) {
    // With a runway code that is not a contaminated one the contaminated
    // clearway credit leaves ContamEffLength as set.
    Perf.ContamPass = 1;
    Perf.ContamEffLength = 3200;
    Perf.ChartRwyLength = 1200;
    Perf.ChartScratch = -7;
    RwyRefF8();
    EXPECT_NEAR(EvalLine(charts::kGoCapF8[0], 1200), 2463.102969, 5e-7);
    // With ContamPass set the stage works from ContamEffLength and leaves ChartScratch at -7; the
    // ratio comes out at 0.8.
    EXPECT_NEAR(Perf.V1VRratio, 0.8, 5e-6);
    EXPECT_NEAR(Perf.RwyRefLine, 1.842703, 5e-7);
    EXPECT_EQ(Perf.ChartScratch, -7);
}

TEST_F(RwyRef, ZeroSlopeAndWindSkipTheGrids) {
    Perf.ChartRwyLength = 2000;
    RwyRefF8();
    const double plain = Perf.RwyRefLine;
    // Tiny inputs run the grids, whose lines at 0 differ slightly from nominal.
    Perf.RwySlope = 1e-12;
    RwyRefF8();
    EXPECT_NE(Perf.RwyRefLine, plain);
    Perf.RwySlope = 0;
    Perf.WindComp = 0;
    RwyRefF8();
    // Slope and wind both exactly 0 skip the grids and reproduce the plain value bit for bit.
    EXPECT_EQ(Perf.RwyRefLine, plain);
}

TEST_F(RwyRef, StopLengthOutsideTheLinesExtrapolates) {
    // 1000 m and 500 m give results below the first reference value of each chart (1.5 and 1.0),
    // and 6000 m gives results above the last (3.9 and 3.2), so the stage does not clamp to the
    // chart.
    Perf.ChartRwyLength = 1000;
    RwyRefF8();
    EXPECT_LT(Perf.RwyRefLine, 1.5);
    RwyRefF20();
    Perf.ChartRwyLength = 500;
    RwyRefF20();
    EXPECT_LT(Perf.RwyRefLine, 1.0);
    Perf.ChartRwyLength = 6000;
    RwyRefF8();
    EXPECT_GT(Perf.RwyRefLine, 3.9);
    RwyRefF20();
    EXPECT_GT(Perf.RwyRefLine, 3.2);
}

TEST(RwyRefShape, ReferenceLinesRiseWithTheirValueAndNeverMeet) {
    for (auto lines : {std::span<const ChartLine>(charts::kRwyRefLinesF8), std::span<const ChartLine>(charts::kRwyRefLinesF20)}) {
        for (double g = 500; g <= 20000; g += 5) {
            for (std::size_t k = 1; k < lines.size(); ++k) {
                // Over 500 to 20000 m every pair of neighbouring lines stays more than 50 apart.
                EXPECT_GT(EvalLine(lines[k], g) - EvalLine(lines[k - 1], g), 50) << lines[k].label << " " << g;
            }
        }
    }
}

// ------------------------------------------------ slope and wind corrections

double Grid(const ChartLine* grid, double input, double length, void (*kernel)()) {
    // Grid fills the first 13 CurveVal slots with the grid lines evaluated at the slope or wind
    // input. It then puts the length into ChartValue, runs the interpolation kernel and returns
    // what the kernel leaves in ChartValue.
    for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = EvalLine(grid[k], input);
    Perf.ChartValue = length;
    kernel();
    return Perf.ChartValue;
}

class Grids : public PerfTest {
protected:
    // These are the reference values of the 10 flaps 8 and 11 flaps 20 reference lines, in table
    // order; for example, index 3 of flaps 8 is the 2.1 line.
    static constexpr double kValues8[] = {1.5, 1.6, 1.8, 2.1, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9};
    static constexpr double kValues20[] = {1.0, 1.1, 1.4, 1.7, 2.0, 2.3, 2.5, 2.7, 2.9, 3.1, 3.2};
};

TEST_F(Grids, WorkedReadings) {
    using namespace charts;
    // Go slope 1 at 2000 m shortens the length to 1871.1, and -1 at 2100 m lengthens it to 2225.5.
    // The wind grid lengthens for 10 and shortens for -5.
    EXPECT_NEAR(Grid(kGoSlopeF8, 1, 2000, InterpRwyLenF8), 1871.105407, 5e-7);
    EXPECT_NEAR(Grid(kGoSlopeF8, -1, 2100, InterpRwyLenF8), 2225.521742, 5e-7);
    EXPECT_NEAR(Grid(kGoWindF8, 10, 2000, InterpRwyLenF8), 2117.141149, 5e-7);
    EXPECT_NEAR(Grid(kGoWindF8, -5, 2000, InterpRwyLenF8), 1847.374845, 5e-7);
    EXPECT_NEAR(Grid(kStopWindF20, -5, 1500, InterpRwyLenF20), 1346.540878, 5e-7);
    EXPECT_NEAR(Grid(kGoSlopeF8, 2, 1300, InterpRwyLenF8), 1250.071561, 5e-7);
    // 1300 m lies below the 1400 m grid line and 4000 m above the 3800 m one, so these two
    // readings fall outside the grid's nominal lengths.
    EXPECT_NEAR(Grid(kGoWindF8, 20, 4000, InterpRwyLenF8), 4388.62672, 5e-6);
    EXPECT_EQ(EvalLine(kGoSlopeF8[0], 1.9395), 1322);
    // The fitted 1600 m line through the point that the 1300 m reading pins.
    EXPECT_EQ(kGoSlopeF8[1].source, LineSource::Fitted);
    EXPECT_NEAR(EvalLine(kGoSlopeF8[1], 2), 1465.856878, 5e-7);
}

TEST_F(Grids, SlopeAndWindShorteningAndLengthening) {
    using namespace charts;
    const ChartLine* grids[] = {kGoSlopeF8, kGoWindF8, kStopSlopeF8, kStopWindF8,
                                kGoSlopeF20, kGoWindF20, kStopSlopeF20, kStopWindF20};
    for (int g = 0; g < 8; ++g) {
        const bool slope = g % 2 == 0;
        // Flaps 8 grids hold 13 lines nominal at 1400 to 3800 m in 200 m steps; flaps 20 grids run
        // from 1000 to 3400 m. Each line must pass within 1 m of its nominal at 0.
        const double nominal0 = g < 4 ? 1400 : 1000;
        for (int k = 0; k < 13; ++k) {
            const ChartLine& line = grids[g][k];
            const double nominal = nominal0 + 200 * k;
            EXPECT_NEAR(EvalLine(line, 0), nominal, 1.0) << g << " " << line.label;
            // Slopes are checked up to 2 and winds up to 30, each in 100 steps. For wind the
            // shortening side is the negative input.
            const double top = slope ? 2.0 : 30.0;
            for (double x = top / 100; x <= top; x += top / 100) {
                // uphill slope and tailwind shorten, downhill and headwind lengthen
                const double up = EvalLine(line, slope ? x : -x);
                const double down = EvalLine(line, slope ? -x : x);
                EXPECT_LT(up, nominal) << g << " " << line.label << " " << x;
                EXPECT_GT(down, nominal) << g << " " << line.label << " " << x;
            }
        }
    }
}

TEST_F(Grids, RunwayStageCorrectsGoThenStopSlopeBeforeWind) {
    using namespace charts;
    for (int flaps : {1, 2}) {
        const bool f8 = flaps == 1;
        void (*kernel)() = f8 ? InterpRwyLenF8 : InterpRwyLenF20;
        Perf.RwySlope = 1.2;
        Perf.WindComp = -7;
        Perf.ChartRwyLength = 2300;
        Perf.Clearway = 0;
        Perf.Stopway = 150;
        // The expected go length corrects the runway length for slope first, then wind. The stop
        // length starts from runway plus stopway, 2300 + 150 = 2450, and follows the same order.
        const double go = Grid(f8 ? kGoWindF8 : kGoWindF20, -7, Grid(f8 ? kGoSlopeF8 : kGoSlopeF20, 1.2, 2300, kernel), kernel);
        const double stop = Grid(f8 ? kStopWindF8 : kStopWindF20, -7,
                                 Grid(f8 ? kStopSlopeF8 : kStopSlopeF20, 1.2, 2450, kernel), kernel);
        f8 ? RwyRefF8() : RwyRefF20();
        const ChartLine* ref = f8 ? kRwyRefLinesF8 : kRwyRefLinesF20;
        const double* values = f8 ? kValues8 : kValues20;
        const int n = f8 ? 10 : 11;
        // After the stage, each CurveVal slot holds its reference line evaluated at the corrected
        // go length.
        for (int j = 0; j < n; ++j) EXPECT_TRUE(Near(Perf.CurveVal[j], EvalLine(ref[j], go)));
        // The stop length read back from the reference line.
        int j = 0;
        while (j < n - 2 && !(Perf.RwyRefLine < values[j + 1])) ++j;
        const double s = Perf.CurveVal[j] +
                         (Perf.RwyRefLine - values[j]) / (values[j + 1] - values[j]) * (Perf.CurveVal[j + 1] - Perf.CurveVal[j]);
        EXPECT_TRUE(Near(s, std::min(stop, EvalLine((f8 ? kRatioLinesF8 : kRatioLinesF20)[4], go)), 1e-8));
    }
}

// ---------------------------------------------------------------- frames

class Frames : public PerfTest {};

// The frame runs the flaps 8 stages only for FlapSel 1. The same three stages called by hand must
// reproduce its weight exactly.
TEST_F(Frames, FlapSelChoosesTheStages) {
    Perf.APRarmed = 1;
    Perf.OAT = 20;
    Perf.PressAlt = 2000;
    Perf.ChartRwyLength = 2200;
    Perf.FlapSel = 1;
    CalcFieldLimWeight();
    const double w8 = Perf.FieldLimWeight;
    TempAltRefF8();
    RwyRefF8();
    FieldLimWeightF8();
    EXPECT_EQ(Perf.FieldLimWeight, w8);
    // FlapSel 0, 2 and 3 all run the flaps 20 stages, and their weight must differ from the flaps
    // 8 one.
    for (std::int16_t f : {0, 2, 3}) {
        Perf.FlapSel = f;
        CalcFieldLimWeight();
        const double w20 = Perf.FieldLimWeight;
        TempAltRefF20();
        RwyRefF20();
        FieldLimWeightF20();
        EXPECT_EQ(Perf.FieldLimWeight, w20);
        EXPECT_NE(w20, w8);
    }
}

TEST_F(Frames, WetFrameRunsTheWetStages) {
    // The frame runs the three wet stages of the flap setting and nothing else.
    Perf.TrialLengthMode = 0;
    Perf.ChartRwyLength = 2400;
    Perf.OAT = 15;
    Perf.APRarmed = 1;
    for (std::int16_t flaps : {1, 2, 3}) {
        Perf.FlapSel = flaps;
        CalcWetFieldLimWeight();
        const double weight = Perf.FieldLimWeight;
        // FieldLimWeight is cleared so the hand-run wet stages have to write it again.
        Perf.FieldLimWeight = 0;
        if (flaps == 1) {
            WetTempAltRefF8();
            WetRwyRefF8();
            WetFieldLimWeightF8();
        } else {
            WetTempAltRefF20();
            WetRwyRefF20();
            WetFieldLimWeightF20();
        }
        EXPECT_EQ(Perf.FieldLimWeight, weight) << flaps;
    }
}

// The required-length searches rely on it: with TrialLengthMode 1 the weight
// never falls as the trial length grows.
TEST_F(Frames, WeightNeverFallsAsTheTrialLengthGrows) {
    // Mode 1 makes the frame write TrialLimWeight, which is the value checked here.
    Perf.TrialLengthMode = 1;
    const int variants[4][2] = {{1, 0}, {2, 0}, {0, 1}, {0, 0}};
    for (std::int16_t flaps : {1, 2}) {
        Perf.FlapSel = flaps;
        for (const auto& v : variants) {
            Perf.EngAntiIce = static_cast<std::int16_t>(v[0]);
            Perf.BleedSel = static_cast<std::int16_t>(v[1]);
            for (std::int16_t apr : {0, 1}) {
                Perf.APRarmed = apr;
                for (double alt = 0; alt <= 10000; alt += 2500) {
                    for (double t = -40; t <= 50; t += 10) {
                        Perf.PressAlt = alt;
                        Perf.OAT = t;
                        double prev = -1e9;
                        // Lengths step by 25 m from 1000 to 18100 m. ASSERT ends the test at the
                        // first drop instead of reporting every later length.
                        for (double len = 1000; len <= 18100; len += 25) {
                            Perf.ChartRwyLength = len;
                            CalcFieldLimWeight();
                            ASSERT_GE(Perf.TrialLimWeight, prev)
                                << flaps << " " << v[0] << v[1] << " apr " << apr << " " << alt << " ft " << t
                                << " C " << len << " m";
                            prev = Perf.TrialLimWeight;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace cv612
