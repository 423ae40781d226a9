// V1 limits, tyre-speed limit, VR and V2 charts against hand readings of the
// flight manual's charts: every expected value below is worked out from the
// printed coefficients of the pieces that hold, not from the program's tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "perf/core/chart_line.h"
#include "perf/core/speed_chart_data.h"
#include "perf/core/speed_charts.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

// Linear reading between two chart lines at positions pLo and pHi.
double Lerp(double cLo, double cHi, double pLo, double pHi, double x) {
    return cHi - (cHi - cLo) * (pHi - x) / (pHi - pLo);
}

class SpeedChartTest : public test::PerfTest {};

// ---------------------------------------------------------------- V1 limits

TEST_F(SpeedChartTest, V1LimitChartReadings) {
    struct Case {
        double weight;
        std::int16_t flap;
        double chartValue;  // unrounded x
        double v1mbe;
    };
    const Case cases[] = {
        {23995, 2, 161.02, 161.02},     {23995, 1, 158.02, 158.02},
        {13608, 2, 202.568, 202.568},   {13608, 1, 199.568, 199.568},
        {25000, 2, 157, 157},           {25000, 1, 154, 154},
        {26000, 2, 153, 153},           // linear above 25000 kg as well
        {20000.1, 2, 176.9996, 177},    // kept to 0.001 kt, half up
        {20000.1, 1, 173.9996, 174},
        {20000.125, 2, 176.9995, 177},  // exactly half a thousandth goes up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " kg, FlapSel " << c.flap);
        ResetPerfState();
        Perf.CalcWeight = c.weight;
        Perf.FlapSel = c.flap;
        Perf.V1min = 1;
        V1LimitChart();
        EXPECT_TRUE(Near(Perf.ChartValue, c.chartValue));
        EXPECT_TRUE(Near(Perf.V1mbe, c.v1mbe));
        EXPECT_EQ(Perf.V1min, 96);
    }
}

// ---------------------------------------------------------- Tyre-speed limit

// Hand readings of the tyre chart's lines and factors (pieces that hold there).
const double kL1000At15 = 28519.86 - 91.698113 * 15;    // 1000 ft, below 42.6277
const double kL2000At15 = 27536.65 - 89.845813 * 15;    // 2000 ft, below 36.4234
double TailF_Top(double w) { return 111.72135 + 0.00689759300207412 * w; }  // from 22016.76
double TailF_Low(double w) { return 109.61761 + 0.0068499372969567 * w; }   // below 19034.1
double TailF_Quad(double w) {                                              // from 19034.1
    return 672.41626 - 0.0501913584520375 * w + 1.44337692966314e-06 * (w * w);
}
double HeadG_Top(double w) { return 14.53489 + 0.00299146089013743 * w; }   // from 22502.31
double HeadG_Low(double w) { return -5.21623 + 0.00384629602247548 * w; }   // below 21434.1

TEST_F(SpeedChartTest, TireLimWeightF8Readings) {
    const double w0 = kL1000At15;  // 1000 ft, 15 C: 27144.388305 kg
    const double w1 = w0 + 10 * TailF_Top(w0);
    // 8000 ft at 30 C (from 25.4745) and 6000 ft at 30 C (from 22.1898).
    const double l8000At30 = 21957.769 - 71.474573 * 30;
    const double l6000At30 = 23952.062 - 95.739254 * 30 + 0.34185065 * (30.0 * 30);
    const double w7000 = Lerp(l6000At30, l8000At30, 6000, 8000, 7000);
    // 10000 ft at 30 C (from 20.146), light enough for the low pieces of F and G.
    const double l10000At30 = 20354.903 - 67.283 * 30;
    const double w1Light = l10000At30 + 10 * TailF_Low(l10000At30);

    struct Case {
        const char* what;
        double pressAlt, oat, wind;
        std::int16_t apr;
        double expected;
    };
    const Case cases[] = {
        {"15 kt tailwind: no correction", 1000, 15, -15, 1, w0},
        {"10 kt tailwind: chart value", 1000, 15, -10, 1, w0},
        {"9 kt tailwind: one F", 1000, 15, -9, 1, w0 + TailF_Top(w0)},
        {"no wind: ten F", 1000, 15, 0, 1, w0 + TailF_Top(w0) * 10},
        {"10 kt headwind: G at zero-wind weight", 1000, 15, 10, 1, w1 + HeadG_Top(w1) * 10},
        {"APR off, no wind", 1000, 15, 0, 0, w0 + TailF_Top(w0) * 10 - 180},
        {"APR off, 10 kt tailwind", 1000, 15, -10, 0, w0 - 180},
        {"0 ft extrapolates 1000/2000 ft", 0, 15, -10, 1, 2 * kL1000At15 - kL2000At15},
        {"500 ft extrapolates", 500, 15, -10, 1, Lerp(kL1000At15, kL2000At15, 1000, 2000, 500)},
        {"8000 ft, F quadratic piece", 8000, 30, -5, 1, l8000At30 + TailF_Quad(l8000At30) * 5},
        {"7000 ft between lines", 7000, 30, -10, 1, w7000},
        {"light: low F and G pieces", 10000, 30, 20, 1, w1Light + HeadG_Low(w1Light) * 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPerfState();
        Perf.PressAlt = c.pressAlt;
        Perf.OAT = c.oat;
        Perf.WindComp = c.wind;
        Perf.APRarmed = c.apr;
        TireLimWeightF8();
        EXPECT_TRUE(Near(Perf.TireLimWeight, c.expected));
        EXPECT_EQ(Perf.ChartValue, Perf.TireLimWeight);
    }

    // The worked example: about 30133.9 kg before the driver's cap.
    EXPECT_NEAR(w0 + 10 * TailF_Top(w0), 30133.9, 0.05);
    EXPECT_NEAR(TailF_Top(w0), 298.95, 0.005);
}

// ---------------------------------------------------------------- VR and V2

struct SpeedCase {
    const char* what;
    void (*chart)();
    double weight, pressAlt, oat, slope;
    std::int16_t apr, antiIce;
    double expected;
    double absTol;  // 0: relative 1e-9; else a printed, rounded figure
};

double VRF8Worked() {  // 22000 kg, 3000 ft, 25 C, 1.5 % up, APR off, Cowl+Wing
    const double l2000 = 133.412 + 0.0898040978863348 * 25 + 0.000410492662982093 * (25.0 * 25);
    const double l4000 = 134.643 + 0.110159767793716 * 25 - 0.000193069305774941 * (25.0 * 25);
    const double r = Lerp(l2000, l4000, 2000, 4000, 3000);
    const double w = 22000;
    const double g0 = 14.063 + 0.00749488645887093 * w - 7.86303231700567e-08 * (w * w);
    const double g1 = 71.239 + 0.00299235257592614 * w + 2.85755597718722e-08 * (w * w);
    const double v = g1 - (g1 - g0) * (142.5 - r) / 10;
    const double f = 0.21321 + 0.00425499999999943 * v;  // slope factor from 140
    return v + f * 1.5 + 1 + 1;
}

const double kVRF8At1000Ft15C =
    133.671 + 0.0154874655996204 * 15 + 0.00029994125297503 * (15.0 * 15);
const double kVRF8At2000Ft15C =
    134.941 + 0.0196672234397373 * 15 - 9.44877668750415e-05 * (15.0 * 15);

double VRF20Worked() {  // 21500 kg, 8500 ft, 10 C, 0.8 % down, APR armed, Cowl
    const double l8000 = 128.66 + 0.074253 * 10;
    const double l10000 = 129.814 + 0.057289 * 10 + 4.29e-05 * (10.0 * 10);
    const double r = Lerp(l8000, l10000, 8000, 10000, 8500);
    const double w = 21500;
    const double g0 = 16.9224 + 0.00672474381639542 * w - 6.59194100526847e-08 * (w * w);
    const double g1 = -27.5425 + 0.0119627790593198 * w - 1.98604737898981e-07 * (w * w);
    const double v = g1 - (g1 - g0) * (132.5 - r) / 7.5;
    const double p135 = 134.68 + 0.000277 * 8500;
    const double p140 = 140.414 + 0.000263 * 8500;
    const double p = Lerp(p135, p140, 135, 140, v);
    const double f = 1404.13312 - 40.4711348122991 * p + 0.437198745642672 * (p * p) -
                     0.00209674244815924 * (p * p * p) + 3.76668294315902e-06 * (p * p * p * p);
    return p + f * -0.8;
}

double VRF20Light() {  // 14000 kg, 5000 ft, 0 C: below 120 kt, no altitude stage
    const double r = Lerp(127.511, 128.35, 4000, 6000, 5000);
    const double g0 = 28.9792 + 0.00486596800880693 * 14000;
    const double g1 = 44.8069 + 0.00447232784115041 * 14000;
    return g1 - (g1 - g0) * (132.5 - r) / 7.5;
}

double VRF20Reference() {  // 20000 kg, 6000 ft, 0 C: weight stage skipped
    return Lerp(125 - 1e-06 * 6000, 130, 125, 130, 128.35);
}

double VRF20FlatLines(double* beforeStage) {  // 19000 kg, 2000 ft, 20 C
    const double r = 125.086 + 0.087053 * 20 + 0.00014455 * (20.0 * 20);  // 2000 ft line
    const double w = 19000;
    const double g0 = 24.2605 + 0.00577237826636697 * w - 3.67623878904292e-08 * (w * w);
    const double g1 = 32.8086 + 0.00621939104470171 * w - 6.17786904038937e-08 * (w * w);
    const double v = g1 - (g1 - g0) * (132.5 - r) / 7.5;
    if (beforeStage) *beforeStage = v;
    return Lerp(120, 125 - 1e-06 * 2000, 120, 125, v);
}

// V2 flaps 8 lines at 22000 kg (from 21156.96 and 21249.19) and at 17000 kg
// (the common piece from 16061.08).
const double kV2F8Low = 76.384 + 0.00341633821692816 * 22000;
const double kV2F8High = 69.492 + 0.00375967323215053 * 22000;
const double kV2F8At17000 = 67.178 + 0.0038834666260374 * 17000;
// On the breakpoint 20004.04 the upper pieces hold.
const double kV2F8AtBreak = 72.601 + 0.00359443846928238 * 20004.04;

// V2 flaps 20 first stage at 21000 kg (from 19907.41): kink altitude about
// 7018 ft (piece from 135), between the 135 and 137.5 kt lines.
const double kV2F20At21000 = 67.613 + 0.00327390399774008 * 21000;
double V2F20Above(double alt) {  // the 135 and 137.5 kt lines' upper pieces
    return Lerp(133.597 + 0.000356 * alt, 136.595 + 0.000348 * alt, 135, 137.5, kV2F20At21000);
}
const double kV2F20At9000 = V2F20Above(9000);
const double kV2F20At10000 = V2F20Above(10000);
// 18000 kg (from 17058.72): first stage below 127.5 kt.
const double kV2F20At18000 =
    43.869 + 0.00565451059616552 * 18000 - 5.97031965369916e-08 * (18000.0 * 18000);

TEST_F(SpeedChartTest, VRAndV2Readings) {
    const SpeedCase cases[] = {
        // VR flaps 8
        {"F8 20000 kg: reference VR stands", VRChartF8, 20000, 1000, 15, 0, 1, 0, kVRF8At1000Ft15C, 0},
        {"F8 0 ft extrapolates 1000/2000 ft", VRChartF8, 20000, 0, 15, 0, 1, 0,
         2 * kVRF8At1000Ft15C - kVRF8At2000Ft15C, 0},
        {"F8 all steps", VRChartF8, 22000, 3000, 25, 1.5, 0, 2, VRF8Worked(), 0},
        {"F8 20000.01 kg at reference 142.5 kt", VRChartF8, 20000.01, 10000,
         (142.5 - 139.16) / 0.0596370943909432, 0, 1, 0, 142.4528, 5e-4},
        // VR flaps 20
        {"F20 all steps", VRChartF20, 21500, 8500, 10, -0.8, 1, 1, VRF20Worked(), 0},
        {"F20 below 120 kt: no altitude stage", VRChartF20, 14000, 5000, 0, 0, 1, 0, VRF20Light(), 0},
        {"F20 20000 kg", VRChartF20, 20000, 6000, 0, 0, 1, 0, VRF20Reference(), 0},
        {"F20 flat lines", VRChartF20, 19000, 2000, 20, 0, 1, 0, VRF20FlatLines(nullptr), 0},
        // V2 flaps 8
        {"V2 F8 0 ft", V2ChartF8, 22000, 0, 15, 0, 1, 0, kV2F8Low, 0},
        {"V2 F8 7999 ft", V2ChartF8, 22000, 7999, 15, 0, 1, 0, kV2F8Low, 0},
        {"V2 F8 8000 ft by the blend", V2ChartF8, 22000, 8000, 15, 0, 1, 0, kV2F8Low, 0},
        {"V2 F8 9000 ft: mean", V2ChartF8, 22000, 9000, 15, 0, 1, 0, (kV2F8Low + kV2F8High) / 2, 0},
        {"V2 F8 10000 ft", V2ChartF8, 22000, 10000, 15, 0, 1, 0, kV2F8High, 0},
        {"V2 F8 common pieces", V2ChartF8, 17000, 9500, 15, 0, 1, 0, kV2F8At17000, 0},
        {"V2 F8 on a breakpoint", V2ChartF8, 20004.04, 0, 15, 0, 1, 0, kV2F8AtBreak, 0},
        {"V2 F8 ignores OAT", V2ChartF8, 22000, 9000, -40, 0, 1, 0, (kV2F8Low + kV2F8High) / 2, 0},
        // V2 flaps 20
        {"V2 F20 below the kink", V2ChartF20, 21000, 7000, 15, 0, 1, 0, kV2F20At21000, 0},
        {"V2 F20 above the kink", V2ChartF20, 21000, 9000, 15, 0, 1, 0, kV2F20At9000, 0},
        {"V2 F20 10000 ft", V2ChartF20, 21000, 10000, 15, 0, 1, 0, kV2F20At10000, 0},
        {"V2 F20 ignores OAT", V2ChartF20, 21000, 10000, 45, 0, 1, 0, kV2F20At10000, 0},
        {"V2 F20 at most 127.5 kt: no second stage", V2ChartF20, 18000, 12000, 15, 0, 1, 0,
         kV2F20At18000, 0},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPerfState();
        Perf.CalcWeight = c.weight;
        Perf.PressAlt = c.pressAlt;
        Perf.OAT = c.oat;
        Perf.RwySlope = c.slope;
        Perf.APRarmed = c.apr;
        Perf.EngAntiIce = c.antiIce;
        c.chart();
        const bool isVR = c.chart == VRChartF8 || c.chart == VRChartF20;
        const double out = isVR ? Perf.VR : Perf.V2;
        if (c.absTol > 0) {
            EXPECT_NEAR(out, c.expected, c.absTol);
        } else {
            EXPECT_TRUE(Near(out, c.expected));
        }
        EXPECT_EQ(Perf.ChartValue, out);
        EXPECT_EQ(isVR ? Perf.V2 : Perf.VR, 0) << "writes only its own output";
    }

    // Where both lines around the VR are flat, the altitude stage moves it by
    // less than 0.01 kt.
    double before = 0;
    const double after = VRF20FlatLines(&before);
    EXPECT_GT(before, 120);
    EXPECT_LT(before, 125);
    EXPECT_LT(std::fabs(after - before), 0.01);
    EXPECT_NE(after, before);
}

// Slope, APR-off and anti-ice steps, against the same chart read without them.
TEST_F(SpeedChartTest, VRCorrectionsAddToTheChartReading) {
    for (auto chart : {VRChartF8, VRChartF20}) {
        auto read = [&](double slope, std::int16_t apr, std::int16_t antiIce) {
            ResetPerfState();
            Perf.CalcWeight = 21000;
            Perf.PressAlt = 4000;
            Perf.OAT = 20;
            Perf.RwySlope = slope;
            Perf.APRarmed = apr;
            Perf.EngAntiIce = antiIce;
            chart();
            return Perf.VR;
        };
        const double base = read(0, 1, 0);
        EXPECT_TRUE(Near(read(0, 0, 2), base + 2)) << "APR off and Cowl+Wing";
        EXPECT_TRUE(Near(read(0, 0, 0), base + 1)) << "APR off";
        EXPECT_TRUE(Near(read(0, 1, 2), base + 1)) << "Cowl+Wing";
        EXPECT_EQ(read(0, 1, 1), base) << "Cowl adds nothing";
        const ChartLine& f = chart == VRChartF8 ? kVRSlopeFactorF8[0] : kVRSlopeFactorF20[0];
        EXPECT_TRUE(Near(read(1, 1, 0), base + EvalLine(f, base)));
        EXPECT_TRUE(Near(read(-1, 1, 0), base - EvalLine(f, base)));
        EXPECT_TRUE(Near(read(2.5, 0, 2), base + EvalLine(f, base) * 2.5 + 2));
    }
}

// ------------------------------------------------ Structure of the chart lines

TEST_F(SpeedChartTest, LinesHaveTheChartsStructure) {
    auto counts = [](std::span<const ChartLine> lines) {
        std::vector<std::size_t> n;
        for (const ChartLine& l : lines) n.push_back(l.pieces.size());
        return n;
    };
    using V = std::vector<std::size_t>;
    EXPECT_EQ(counts(kTireLimLinesF8), (V{2, 2, 4, 6, 6, 6}));
    EXPECT_EQ(counts(kTireTailwindFactor), (V{4}));
    EXPECT_EQ(counts(kTireHeadwindFactor), (V{3}));
    EXPECT_EQ(counts(kVRTempAltLinesF8), (V{5, 5, 5, 5, 6, 6}));
    EXPECT_EQ(counts(kVRGuideLinesF8), (V{7, 7}));
    EXPECT_EQ(counts(kVRSlopeFactorF8), (V{7}));
    EXPECT_EQ(counts(kVRTempAltLinesF20), (V{6, 6, 5, 5, 5, 5}));
    EXPECT_EQ(counts(kVRGuideLinesF20), (V{7, 7}));
    EXPECT_EQ(counts(kVRPressAltLinesF20), (V{1, 2, 3, 5, 4, 4, 7}));
    EXPECT_EQ(counts(kVRSlopeFactorF20), (V{4}));
    EXPECT_EQ(counts(kV2LinesF8), (V{7, 7}));
    EXPECT_EQ(counts(kV2WeightLineF20), (V{6}));
    EXPECT_EQ(counts(kV2KinkAltF20), (V{5}));
    EXPECT_EQ(counts(kV2AltLinesF20), (V{1, 2, 3, 3, 3, 3, 3, 4, 4}));

    EXPECT_EQ(LineStructure(kVRSlopeFactorF20[0]), "L 105 4 130 4 150 L");
    EXPECT_EQ(LineStructure(kVRSlopeFactorF8[0]), "L 110 Q 120 Q 130 Q 140 L 150 Q 160 L");
    EXPECT_EQ(LineStructure(kTireLimLinesF8[2]), "L 12.4088 Q 24.6715 Q 36.7883 L");
    EXPECT_EQ(LineStructure(kV2AltLinesF20[8]), "C 2738.461 L 3600 L 7661.539 C");
    for (std::span<const ChartLine> family :
         {std::span<const ChartLine>(kTireLimLinesF8), std::span<const ChartLine>(kVRGuideLinesF20),
          std::span<const ChartLine>(kV2AltLinesF20), std::span<const ChartLine>(kV2LinesF8)}) {
        for (const ChartLine& l : family) EXPECT_EQ(l.source, LineSource::Given) << l.label;
    }

    // Guide lines at the reference weight of 20000 kg.
    EXPECT_NEAR(EvalLine(kVRGuideLinesF20[0], 20000), 125, 1e-4);
    EXPECT_NEAR(EvalLine(kVRGuideLinesF20[1], 20000), 132.5, 1e-4);
    EXPECT_NEAR(EvalLine(kVRGuideLinesF8[0], 20000), 132.4945, 5e-5);
    EXPECT_NEAR(EvalLine(kVRGuideLinesF8[1], 20000), 142.4528, 5e-5);

    // Flaps 20 slope factor at 125 kt (quartic piece from 105).
    EXPECT_NEAR(EvalLine(kVRSlopeFactorF20[0], 125), 0.8092, 5e-5);

    // Altitude lines: flat at their labels at low altitude; the 120 kt VR and
    // 127.5 kt V2 lines flat everywhere; the 125 kt VR line falls 1e-06 kt/ft.
    const double vrLabels[] = {120, 125, 130, 135, 140, 145, 150};
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(Near(EvalLine(kVRPressAltLinesF20[k], 0), vrLabels[k]));
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(Near(EvalLine(kV2AltLinesF20[k], 0), 127.5 + 2.5 * k));
    for (double alt : {-1000.0, 5000.0, 10000.0, 15000.0}) {
        EXPECT_EQ(EvalLine(kVRPressAltLinesF20[0], alt), 120);
        EXPECT_EQ(EvalLine(kV2AltLinesF20[0], alt), 127.5);
    }
    EXPECT_TRUE(Near(EvalLine(kVRPressAltLinesF20[1], 8999), 125 - 1e-06 * 8999));
    EXPECT_EQ(EvalLine(kV2AltLinesF20[8], 7661.539), 150.691);
    EXPECT_EQ(EvalLine(kV2AltLinesF20[8], 12000), 150.691);

    // Kink altitudes at the labels.
    EXPECT_NEAR(EvalLine(kV2KinkAltF20[0], 130), 9569.23, 0.01);
    EXPECT_NEAR(EvalLine(kV2KinkAltF20[0], 147.5), 2738.46, 0.01);

    // Flaps 8 V2: the first three pieces of both lines are the same.
    for (int i = 0; i < 3; ++i) {
        const Piece& a = kV2LinesF8[0].pieces[i];
        const Piece& b = kV2LinesF8[1].pieces[i];
        EXPECT_EQ(a.from, b.from);
        EXPECT_EQ(a.deg, b.deg);
        for (int d = 0; d < 5; ++d) EXPECT_EQ(a.c[d], b.c[d]);
    }

    // Flaps 20 V2 first stage stays below the top line (147.5 kt) up to the
    // maximum takeoff weight.
    for (double w = 13608; w <= 23995; w += 0.5) {
        ASSERT_LT(EvalLine(kV2WeightLineF20[0], w), 147.5) << w;
    }
}

}  // namespace
}  // namespace cv612
