// The first stage shared by the flight-path charts: the configuration variant
// and the temperature lines of one pressure altitude each, split at the
// variant's break temperature.
#pragma once

#include <cstdint>

#include "perf/core/chart_line.h"
#include "perf/core/perf_state.h"

namespace cv612::climb {

// Variant of the charts read by anti-ice and bleeds: 0 (Cowl, Closed),
// 1 (Cowl+Wing, Closed), 2 (OFF, Open), 3 (OFF, Closed); -1 for any other
// combination. Four separate tests in that order, as the charts make them.
inline int AntiIceBleedVariant() {
    int v = -1;
    if (Perf.EngAntiIce == 1 && Perf.BleedSel == 0) v = 0;
    if (Perf.EngAntiIce == 2 && Perf.BleedSel == 0) v = 1;
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 1) v = 2;
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 0) v = 3;
    return v;
}

// Variant of the charts read by anti-ice alone: 0 Cowl, 1 Cowl+Wing, 2 OFF; -1 otherwise.
inline int AntiIceVariant() {
    int v = -1;
    if (Perf.EngAntiIce == 1) v = 0;
    if (Perf.EngAntiIce == 2) v = 1;
    if (Perf.EngAntiIce == 0) v = 2;
    return v;
}

// One variant's lines: its break temperature and its cold and hot line sets
// (one line per altitude, lowest first).
struct VariantLines {
    const ChartLine* breakTemp;
    const ChartLine* cold;
    const ChartLine* hot;
};

// Stores the value of every line of the variant's cold set (temp below the
// break temperature at alt) or hot set (at or above it) in CurveVal(0...).
inline void ReadTempLines(const VariantLines& v, int lines, double alt, double temp) {
    const double tb = EvalLine(*v.breakTemp, alt);
    const ChartLine* set = temp < tb ? v.cold : v.hot;
    for (int k = 0; k < lines; ++k) Perf.CurveVal[k] = EvalLine(set[k], temp);
}

}  // namespace cv612::climb
