// V1 limits, the tyre-speed limit chart (flaps 8) and the VR and V2 charts.
// Each procedure follows the steps of its flight-manual chart in order and
// reads its lines from speed_chart_data.cpp. Nothing here allocates.
#include "perf/core/speed_charts.h"

#include <iterator>

#include "perf/core/chart_line.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "base/rounding.h"
#include "perf/core/speed_chart_data.h"

namespace cv612 {

namespace {

// Evaluate a family of lines at x into CurveVal(0) onwards.
template <std::size_t N>
void FillCurveVal(const ChartLine (&lines)[N], double x) {
    static_assert(N <= std::size(Perf.CurveVal));
    for (std::size_t k = 0; k < N; ++k) Perf.CurveVal[k] = EvalLine(lines[k], x);
}

// VR weight stage: the two guide lines at CalcWeight into CurveVal(0) and
// CurveVal(1), then interpolate between them by the reference VR in ChartValue.
void VRWeightStage(const ChartLine (&guide)[2], double upperLabel, double labelDistance) {
    FillCurveVal(guide, Perf.CalcWeight);
    const double r = Perf.ChartValue;
    Perf.ChartValue =
        Perf.CurveVal[1] - (Perf.CurveVal[1] - Perf.CurveVal[0]) * (upperLabel - r) / labelDistance;
}

// The runway-slope step and the two fixed increments, common to both VR charts.
void VRFinalSteps(const ChartLine& slopeFactor) {
    if (Perf.RwySlope != 0) {
        Perf.ChartValue = Perf.ChartValue + EvalLine(slopeFactor, Perf.ChartValue) * Perf.RwySlope;
    }
    if (Perf.APRarmed == 0) Perf.ChartValue = Perf.ChartValue + 1;
    if (Perf.EngAntiIce == 2) Perf.ChartValue = Perf.ChartValue + 1;
    Perf.VR = Perf.ChartValue;
}

}  // namespace

void V1LimitChart() {
    double x = (25000 - Perf.CalcWeight) * 4 / 1000 + 157;
    if (Perf.FlapSel == 1) x = x - 3;
    Perf.ChartValue = x;
    Perf.V1mbe = RoundHalfUpThousandths(x);
    Perf.V1min = 96;
}

void TireLimWeightF8() {
    // Limit weight with 10 kt of tailwind at OAT and PressAlt.
    FillCurveVal(kTireLimLinesF8, Perf.OAT);
    InterpAlt1000();

    // Credit the wind from 10 kt of tailwind.
    const double w0 = Perf.ChartValue;
    if (Perf.WindComp > -10 && Perf.WindComp <= 0) {
        Perf.ChartValue = w0 + EvalLine(kTireTailwindFactor[0], w0) * (Perf.WindComp + 10);
    } else if (Perf.WindComp > 0) {
        const double w1 = w0 + 10 * EvalLine(kTireTailwindFactor[0], w0);  // zero wind
        Perf.ChartValue = w1 + EvalLine(kTireHeadwindFactor[0], w1) * Perf.WindComp;
    }

    if (Perf.APRarmed == 0) Perf.ChartValue = Perf.ChartValue - 180;
    Perf.TireLimWeight = Perf.ChartValue;
}

void VRChartF8() {
    FillCurveVal(kVRTempAltLinesF8, Perf.OAT);
    InterpAlt1000();  // reference VR at 20000 kg

    if (Perf.CalcWeight != 20000) VRWeightStage(kVRGuideLinesF8, 142.5, 10);

    VRFinalSteps(kVRSlopeFactorF8[0]);
}

void VRChartF20() {
    FillCurveVal(kVRTempAltLinesF20, Perf.OAT);
    InterpAlt1000();  // reference VR at 20000 kg

    if (Perf.CalcWeight != 20000) VRWeightStage(kVRGuideLinesF20, 132.5, 7.5);

    if (Perf.ChartValue > 120) {
        FillCurveVal(kVRPressAltLinesF20, Perf.PressAlt);
        InterpVRRef();
    }

    VRFinalSteps(kVRSlopeFactorF20[0]);
}

void V2ChartF8() {
    FillCurveVal(kV2LinesF8, Perf.CalcWeight);  // 8000 ft and below, 10000 ft
    if (Perf.PressAlt < 8000) {
        Perf.ChartValue = Perf.CurveVal[0];
    } else {
        Perf.ChartValue =
            Perf.CurveVal[1] - (Perf.CurveVal[1] - Perf.CurveVal[0]) * (10000 - Perf.PressAlt) / 2000;
    }
    Perf.V2 = Perf.ChartValue;
}

void V2ChartF20() {
    Perf.ChartValue = EvalLine(kV2WeightLineF20[0], Perf.CalcWeight);
    if (Perf.ChartValue > 127.5) {
        const double kinkAlt = EvalLine(kV2KinkAltF20[0], Perf.ChartValue);
        if (Perf.PressAlt > kinkAlt) {
            FillCurveVal(kV2AltLinesF20, Perf.PressAlt);
            InterpV2Ref();
        }
    }
    Perf.V2 = Perf.ChartValue;
}

}  // namespace cv612
