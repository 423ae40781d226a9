// The lines of the speed charts and of the tyre-speed limit chart, exactly as
// the flight manual's chart data gives them. Used by speed_charts.cpp and the
// table check; nothing else should need them.
#pragma once

#include "perf/core/chart_line.h"

namespace cv612 {

// Tyre-speed limit, flaps 8: limit weight (kg) with 10 kt of tailwind in OAT,
// one line per pressure altitude 1000, 2000, 4000, 6000, 8000, 10000 ft.
extern const ChartLine kTireLimLinesF8[6];

// Tailwind factor F (kg per kt) in the weight it is read at.
extern const ChartLine kTireTailwindFactor[1];

// Headwind factor G (kg per kt) in the zero-wind weight.
extern const ChartLine kTireHeadwindFactor[1];

// VR, flaps 8, temperature-altitude stage: VR at 20000 kg (kt) in OAT,
// one line per pressure altitude 1000, 2000, 4000, 6000, 8000, 10000 ft.
extern const ChartLine kVRTempAltLinesF8[6];

// VR, flaps 8, weight stage: guide lines labelled 132.5 and 142.5 kt, in CalcWeight.
extern const ChartLine kVRGuideLinesF8[2];

// VR, flaps 8: runway-slope factor (kt per percent) in the VR before the correction.
extern const ChartLine kVRSlopeFactorF8[1];

// VR, flaps 20, temperature-altitude stage: VR at 20000 kg (kt) in OAT,
// one line per pressure altitude 1000, 2000, 4000, 6000, 8000, 10000 ft.
extern const ChartLine kVRTempAltLinesF20[6];

// VR, flaps 20, weight stage: guide lines labelled 125 and 132.5 kt, in CalcWeight.
extern const ChartLine kVRGuideLinesF20[2];

// VR, flaps 20, pressure-altitude stage: lines labelled 120, 125 ... 150 kt, in PressAlt.
extern const ChartLine kVRPressAltLinesF20[7];

// VR, flaps 20: runway-slope factor (kt per percent) in the VR before the correction.
extern const ChartLine kVRSlopeFactorF20[1];

// V2, flaps 8: the 8000 ft (and below) and 10000 ft lines, in CalcWeight.
extern const ChartLine kV2LinesF8[2];

// V2, flaps 20, first stage: V2 of the flat part of the chart, in CalcWeight.
extern const ChartLine kV2WeightLineF20[1];

// V2, flaps 20: kink altitude (ft) in the first-stage V2.
extern const ChartLine kV2KinkAltF20[1];

// V2, flaps 20, second stage: lines labelled 127.5, 130 ... 147.5 kt, in PressAlt.
extern const ChartLine kV2AltLinesF20[9];

}  // namespace cv612
