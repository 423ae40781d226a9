// The stage readings that the dry and the wet field length charts share:
// each takes the chart's lines and works on Perf.
#pragma once

#include "perf/core/chart_line.h"

namespace cv612 {

// Stage 1: the lines of the variant that EngAntiIce and BleedSel select (24
// lines: (Cowl, Closed), (Cowl+Wing, Closed), (OFF, Open), (OFF, Closed), each
// 0 ... 10000 ft) at OAT, InterpAlt, the APR-off correction when APRarmed is
// 0, into TempAltRefLine. `flaps8` lowers the anti-ice variants by 0.5 (the
// dry flaps-8 chart only).
void TempAltRef(const ChartLine* lines, const ChartLine& aprOff, bool flaps8);

// One correction stage of a runway length: the thirteen lines at `input` into
// CurveVal(0..12), then the kernel at the length in ChartValue.
void ApplyGrid(const ChartLine* grid, double input, void (*kernel)());

// Stage 3: the guide lines at RwyRefLine, the kernel at TempAltRefLine, in kg
// into FieldLimWeight (TrialLengthMode 0) or TrialLimWeight.
void FieldLimWeight(const ChartLine* lines, int count, void (*kernel)());

}  // namespace cv612
