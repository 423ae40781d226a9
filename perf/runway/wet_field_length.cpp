// The wet-runway takeoff field length chart, read in three stages like the dry
// one (temperature-altitude, runway, weight), and the wet required field
// length. All work on Perf.
#include <iterator>
#include <span>

#include "perf/core/field_length.h"
#include "perf/core/field_stages.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/core/takeoff.h"
#include "perf/runway/runway.h"
#include "perf/runway/wet_chart_data.h"

namespace cv612 {

namespace {

using namespace charts;

PerfState& P = Perf;

// ------------------------------------------------------------ stage 2: runway

struct WetRwyChart {
    const ChartLine& clearwayLimit;
    const ChartLine* goSlope;
    const ChartLine* goWind;
    const ChartLine* stopSlope;
    const ChartLine* stopWind;
    const ChartLine& reverser;
    const ChartLine& goCap;
    const ChartLine* ratioLines;  // lines 1 to 5 (line 5 as read between lines)
    const ChartLine& line5Cap;    // line 5 as read for the stop cap
    const ChartLine* intervals;   // the ratio over the scale position, intervals 1 to 4
    double scale[5];              // scale positions of lines 1 to 5
    std::span<const ChartLine> refLines;  // the runway reference lines, one per value
    std::span<const double> refValues;
    void (*kernel)();
};

constexpr double kRefValuesF8[] = {1.5, 1.6, 1.8, 2.1, 2.4, 2.7, 3.0, 3.3, 3.6, 3.7};
constexpr double kRefValuesF20[] = {1.0, 1.1, 1.4, 1.7, 2.0, 2.3, 2.5, 2.7, 2.9, 3.1, 3.2};
static_assert(std::size(kWetRwyRefLinesF8) == std::size(kRefValuesF8));
static_assert(std::size(kWetRwyRefLinesF20) == std::size(kRefValuesF20));

const WetRwyChart kWetRwyF8 = {
    .clearwayLimit = kWetClearwayLimitF8[0],
    .goSlope = kWetGoSlopeF8,
    .goWind = kWetGoWindF8,
    .stopSlope = kWetStopSlopeF8,
    .stopWind = kWetStopWindF8,
    .reverser = kWetReverserF8[0],
    .goCap = kWetGoCapF8[0],
    .ratioLines = kWetRatioLinesF8,
    .line5Cap = kWetRatioLine5CapF8[0],
    .intervals = kWetRatioIntervalsF8,
    .scale = {1774.251, 2021.526, 2487.602, 3167.984, 3900.817},
    .refLines = kWetRwyRefLinesF8,
    .refValues = kRefValuesF8,
    .kernel = InterpRwyLenF8,
};

const WetRwyChart kWetRwyF20 = {
    .clearwayLimit = kWetClearwayLimitF20[0],
    .goSlope = kWetGoSlopeF20,
    .goWind = kWetGoWindF20,
    .stopSlope = kWetStopSlopeF20,
    .stopWind = kWetStopWindF20,
    .reverser = kWetReverserF20[0],
    .goCap = kWetGoCapF20[0],
    .ratioLines = kWetRatioLinesF20,
    .line5Cap = kWetRatioLine5CapF20[0],
    .intervals = kWetRatioIntervalsF20,
    .scale = {1541.074, 1753.691, 2155.302, 2731.141, 3336.51},
    .refLines = kWetRwyRefLinesF20,
    .refValues = kRefValuesF20,
    .kernel = InterpRwyLenF20,
};

void WetRwyRef(const WetRwyChart& c) {
    // 1. Go length: the clearway credited only for the runway available.
    double go;
    if (P.TrialLengthMode == 0) {
        P.ChartScratch = EvalLine(c.clearwayLimit, P.ChartRwyLength);
        go = P.ChartRwyLength + (P.Clearway <= P.ChartScratch ? P.Clearway : P.ChartScratch);
    } else {
        go = P.ChartRwyLength;
    }
    // 2, 3. Go-length corrections (an input of exactly 0 skips its stage).
    P.ChartValue = go;
    if (P.RwySlope != 0) ApplyGrid(c.goSlope, P.RwySlope, c.kernel);
    if (P.WindComp != 0) ApplyGrid(c.goWind, P.WindComp, c.kernel);
    go = P.ChartValue;
    // 4-7. Stop length, its corrections and one reverser inoperative.
    P.ChartValue = P.ChartRwyLength + P.Stopway;
    if (P.RwySlope != 0) ApplyGrid(c.stopSlope, P.RwySlope, c.kernel);
    if (P.WindComp != 0) ApplyGrid(c.stopWind, P.WindComp, c.kernel);
    if (P.TRstate == 0) P.ChartValue = EvalLine(c.reverser, P.ChartValue);
    double stop = P.ChartValue;
    // 8. Go cap.
    P.CurveVal[0] = EvalLine(c.goCap, stop);
    if (go > P.CurveVal[0]) go = P.CurveVal[0];
    // 9. V1/VR ratio between the two lines around the stop length.
    int interval = 3;
    for (int j = 0; j < 3; ++j) {
        if (stop < EvalLine(c.ratioLines[j + 1], go)) {
            interval = j;
            break;
        }
    }
    P.CurveVal[0] = EvalLine(c.ratioLines[interval], go);
    P.CurveVal[1] = EvalLine(c.ratioLines[interval + 1], go);
    P.ChartValue = ReadBetweenLines(c.scale[interval], c.scale[interval + 1], stop, P.CurveVal[0], P.CurveVal[1]);
    const double ratio = EvalLine(c.intervals[interval], P.ChartValue);
    // 10. Stop cap at line 5 (the ratio stands).
    P.CurveVal[1] = EvalLine(c.line5Cap, go);
    if (stop > P.CurveVal[1]) stop = P.CurveVal[1];
    // 11. Runway reference line between the two lines around the stop length.
    const int n = static_cast<int>(c.refLines.size());
    for (int j = 0; j < n; ++j) P.CurveVal[j] = EvalLine(c.refLines[j], go);
    int k = n - 2;
    for (int j = 0; j <= n - 3; ++j) {
        if (stop < P.CurveVal[j + 1]) {
            k = j;
            break;
        }
    }
    P.ChartValue = ReadBetweenLines(c.refValues[k], c.refValues[k + 1], stop, P.CurveVal[k], P.CurveVal[k + 1]);
    P.RwyRefLine = P.ChartValue;
    // 12. The ratio for the runway available, at most 1.
    if (P.TrialLengthMode == 0) P.V1VRratio = ratio > 1.0 ? 1.0 : ratio;
}

}  // namespace

// lower + (upper - lower) * (x - at lower) / (at upper - at lower), for a
// reading between two adjacent chart lines. Two lines that meet at the
// reading point leave no position between them: the chart cannot be read
// there, so the calculation is marked off the chart and the lower value is
// taken instead of dividing by zero.
double ReadBetweenLines(double lower, double upper, double x, double atLower, double atUpper) {
    const double gap = atUpper - atLower;
    if (gap == 0) {
        P.OffChart = kTrue;
        return lower;
    }
    return lower + (upper - lower) * (x - atLower) / gap;
}

// ------------------------------------------------ stage 1: temperature-altitude

void WetTempAltRefF8() { TempAltRef(kWetTempAltRefF8, kWetTempAltAprOffF8[0], false); }
void WetTempAltRefF20() { TempAltRef(kWetTempAltRefF20, kWetTempAltAprOffF20[0], false); }

void WetRwyRefF8() { WetRwyRef(kWetRwyF8); }
void WetRwyRefF20() { WetRwyRef(kWetRwyF20); }

// ------------------------------------------------------------ stage 3: weight

void WetFieldLimWeightF8() { FieldLimWeight(kWetFieldWeightF8, 9, InterpTempAltRefF8); }
void WetFieldLimWeightF20() { FieldLimWeight(kWetFieldWeightF20, 11, InterpTempAltRefF20); }

// ------------------------------------------------------ required field length

void WetReqFieldLength() { P.ReqFieldLengthWet = RequiredFieldLength(CalcWetFieldLimWeight); }

}  // namespace cv612
