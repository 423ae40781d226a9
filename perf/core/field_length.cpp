// The dry takeoff field length chart: the frames, the temperature-altitude
// stage, the runway stage with its slope and wind corrections, and the weight
// stage, for flaps 8 and flaps 20.
#include "perf/core/field_length.h"

#include "perf/core/field_chart_data.h"
#include "perf/core/field_stages.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/runway/runway.h"

namespace cv612 {

namespace {

using namespace charts;

// ------------------------------------------------------------ the frames

}  // namespace

void CalcFieldLimWeight() {
    if (Perf.FlapSel == 1) {
        TempAltRefF8();
        RwyRefF8();
        FieldLimWeightF8();
    } else {
        TempAltRefF20();
        RwyRefF20();
        FieldLimWeightF20();
    }
}

void CalcWetFieldLimWeight() {
    if (Perf.FlapSel == 1) {
        WetTempAltRefF8();
        WetRwyRefF8();
        WetFieldLimWeightF8();
    } else {
        WetTempAltRefF20();
        WetRwyRefF20();
        WetFieldLimWeightF20();
    }
}

// ------------------------------------------- stage 1: temperature-altitude

namespace {

// Six pressure-altitude lines of variant v at OAT into CurveVal(0..5), then
// InterpAlt; flaps 8 lowers the anti-ice variants by 0.5 right after it.
void ReadTempAltVariant(const ChartLine* lines, int v, bool flaps8) {
    for (int k = 0; k < 6; ++k) Perf.CurveVal[k] = EvalLine(lines[6 * v + k], Perf.OAT);
    InterpAlt();
    if (flaps8 && (v == 0 || v == 1)) Perf.ChartValue -= 0.5;
}

}  // namespace

void TempAltRef(const ChartLine* lines, const ChartLine& aprOff, bool flaps8) {
    // Each configuration test on its own, in the chart's order. With none of
    // them the stage goes on with ChartValue as the chart read before left it.
    if (Perf.EngAntiIce == 1 && Perf.BleedSel == 0) ReadTempAltVariant(lines, 0, flaps8);  // (Cowl, Closed)
    if (Perf.EngAntiIce == 2 && Perf.BleedSel == 0) ReadTempAltVariant(lines, 1, flaps8);  // (Cowl+Wing, Closed)
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 1) ReadTempAltVariant(lines, 2, flaps8);  // (OFF, Open)
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 0) ReadTempAltVariant(lines, 3, flaps8);  // (OFF, Closed)
    if (Perf.APRarmed == 0) Perf.ChartValue = EvalLine(aprOff, Perf.ChartValue);
    Perf.TempAltRefLine = Perf.ChartValue;
}

void TempAltRefF8() { TempAltRef(kTempAltRefF8, kTempAltAprOffF8[0], true); }
void TempAltRefF20() { TempAltRef(kTempAltRefF20, kTempAltAprOffF20[0], false); }

// ------------------------------------------------------ stage 2: runway

namespace {

struct RwyChart {
    const ChartLine& clearwayLimit;
    const ChartLine& goCap;
    const ChartLine* ratioLines;   // 0.80, 0.84, 0.90, 0.96, 1.00
    const ChartLine* ratioScales;  // 1, 2, 3, 4a, 4b
    double scaleStart[5];
    double scaleEnd[5];
    double scale4aBelow;           // go length below which region 4 reads scale 4a
    const ChartLine* refLines;
    const double* refValues;
    int refCount;
    const ChartLine* goSlope;
    const ChartLine* goWind;
    const ChartLine* stopSlope;
    const ChartLine* stopWind;
    void (*kernel)();
};

constexpr double kRefValuesF8[] = {1.5, 1.6, 1.8, 2.1, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9};
constexpr double kRefValuesF20[] = {1.0, 1.1, 1.4, 1.7, 2.0, 2.3, 2.5, 2.7, 2.9, 3.1, 3.2};

const RwyChart kRwyF8 = {
    kClearwayLimitF8[0], kGoCapF8[0], kRatioLinesF8, kRatioScalesF8,
    {1387.93, 1705, 2120.7, 1908.6, 2732.8}, {1587.93, 2120.67, 2732.8, 2269, 3398.3}, 2600,
    kRwyRefLinesF8, kRefValuesF8, 10, kGoSlopeF8, kGoWindF8, kStopSlopeF8, kStopWindF8, InterpRwyLenF8};

const RwyChart kRwyF20 = {
    kClearwayLimitF20[0], kGoCapF20[0], kRatioLinesF20, kRatioScalesF20,
    {1383.309, 1583.597, 1963.453, 1820.15, 2514.245}, {1583.597, 1963.453, 2514.245, 2170.65, 3084}, 2500,
    kRwyRefLinesF20, kRefValuesF20, 11, kGoSlopeF20, kGoWindF20, kStopSlopeF20, kStopWindF20, InterpRwyLenF20};

}  // namespace

// One correction grid: the length is in ChartValue, the corrected length is
// left there.
void ApplyGrid(const ChartLine* grid, double input, void (*kernel)()) {
    for (int k = 0; k < 13; ++k) Perf.CurveVal[k] = EvalLine(grid[k], input);
    kernel();
}

namespace {

void RwyRef(const RwyChart& c) {
    auto& P = Perf;
    // 1. Go length.
    double go;
    if (P.TrialLengthMode != 0) {
        go = P.ChartRwyLength;
    } else if (P.ContamPass != 0) {
        ContamClearwayCredit();
        go = P.ContamEffLength;
    } else {
        P.ChartScratch = EvalLine(c.clearwayLimit, P.ChartRwyLength);
        if (P.Clearway <= P.ChartScratch) {
            go = P.ChartRwyLength + P.Clearway;
        } else {
            go = P.ChartRwyLength + P.ChartScratch;
        }
    }
    // 2. Go-length corrections (a grid whose input is exactly 0 is skipped).
    P.ChartValue = go;
    if (P.RwySlope != 0) ApplyGrid(c.goSlope, P.RwySlope, c.kernel);
    if (P.WindComp != 0) ApplyGrid(c.goWind, P.WindComp, c.kernel);
    go = P.ChartValue;
    // 3. Stop length and its corrections.
    double stop = P.ChartRwyLength + P.Stopway;
    P.ChartValue = stop;
    if (P.RwySlope != 0) ApplyGrid(c.stopSlope, P.RwySlope, c.kernel);
    if (P.WindComp != 0) ApplyGrid(c.stopWind, P.WindComp, c.kernel);
    stop = P.ChartValue;
    // 4. Go cap.
    P.CurveVal[0] = EvalLine(c.goCap, stop);
    if (go > P.CurveVal[0]) go = P.CurveVal[0];
    // 5. Ratio region.
    const double line84 = EvalLine(c.ratioLines[1], go);
    const double line90 = EvalLine(c.ratioLines[2], go);
    const double line96 = EvalLine(c.ratioLines[3], go);
    int found = 0;
    double ratio = 0;
    auto readRegion = [&](int lower, int scale) {
        P.CurveVal[0] = EvalLine(c.ratioLines[lower], go);
        P.CurveVal[1] = EvalLine(c.ratioLines[lower + 1], go);
        const double t = (stop - P.CurveVal[0]) / (P.CurveVal[1] - P.CurveVal[0]);
        P.ChartValue = c.scaleStart[scale] + (c.scaleEnd[scale] - c.scaleStart[scale]) * t;
        ratio = EvalLine(c.ratioScales[scale], P.ChartValue);
        found = 1;
    };
    if (found == 0 && stop < line84) readRegion(0, 0);
    if (found == 0 && stop < line90) readRegion(1, 1);
    if (found == 0 && stop < line96) readRegion(2, 2);
    if (found == 0) readRegion(3, go < c.scale4aBelow ? 3 : 4);
    // 6. Stop cap at the 1.00 line.
    P.CurveVal[1] = EvalLine(c.ratioLines[4], go);
    if (stop > P.CurveVal[1]) stop = P.CurveVal[1];
    // 7. Reference line.
    found = 0;
    const int n = c.refCount;
    for (int j = 0; j < n; ++j) P.CurveVal[j] = EvalLine(c.refLines[j], go);
    auto readSegment = [&](int j) {
        P.ChartValue = c.refValues[j] + (c.refValues[j + 1] - c.refValues[j]) * (stop - P.CurveVal[j]) /
                                            (P.CurveVal[j + 1] - P.CurveVal[j]);
        P.RwyRefLine = P.ChartValue;
        found = 1;
    };
    for (int k = 1; k <= n - 2; ++k) {
        if (found == 0 && stop < P.CurveVal[k]) readSegment(k - 1);
    }
    if (found == 0) readSegment(n - 2);
    // 8. Ratio for the runway available.
    if (P.TrialLengthMode == 0) P.V1VRratio = ratio > 1.0 ? 1.0 : ratio;
}

}  // namespace

void RwyRefF8() { RwyRef(kRwyF8); }
void RwyRefF20() { RwyRef(kRwyF20); }

// ------------------------------------------------------- stage 3: weight

void FieldLimWeight(const ChartLine* lines, int count, void (*kernel)()) {
    auto& P = Perf;
    P.ChartValue = P.TempAltRefLine;
    for (int k = 0; k < count; ++k) P.CurveVal[k] = EvalLine(lines[k], P.RwyRefLine);
    kernel();
    P.ChartValue = P.ChartValue * 1000;
    if (P.TrialLengthMode == 0) {
        P.FieldLimWeight = P.ChartValue;
    } else {
        P.TrialLimWeight = P.ChartValue;
    }
}

void FieldLimWeightF8() { FieldLimWeight(kFieldWeightF8, 9, InterpTempAltRefF8); }
void FieldLimWeightF20() { FieldLimWeight(kFieldWeightF20, 11, InterpTempAltRefF20); }

}  // namespace cv612
