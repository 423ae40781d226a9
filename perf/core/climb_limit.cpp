// Climb-limited takeoff weight charts for flaps 8 and flaps 20.
#include "perf/core/climb_limit.h"

#include "perf/core/field_chart_data.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"

namespace cv612 {

namespace {

using namespace charts;

// Variant v: break temperature at PressAlt, cold set below it, hot set at or
// above it; six altitude lines at OAT into CurveVal(0..5), then InterpAlt.
void ReadClimbVariant(const ChartLine* lines, const ChartLine* breakTemp, int v) {
    const double tb = EvalLine(breakTemp[v], Perf.PressAlt);
    const int set = Perf.OAT < tb ? 0 : 1;
    for (int k = 0; k < 6; ++k) Perf.CurveVal[k] = EvalLine(lines[12 * v + 6 * set + k], Perf.OAT);
    InterpAlt();
}

void ClimbLimWeight(const ChartLine* lines, const ChartLine* breakTemp, bool flaps8) {
    auto& P = Perf;
    // Each configuration test on its own, in the chart's order. With none of
    // them the later steps act on ChartValue as the chart read before left it.
    if (P.EngAntiIce == 1 && P.BleedSel == 0) ReadClimbVariant(lines, breakTemp, 0);  // (Cowl, Closed)
    if (P.EngAntiIce == 2 && P.BleedSel == 0) {                                       // (Cowl+Wing, Closed)
        ReadClimbVariant(lines, breakTemp, 1);
        if (flaps8) P.ChartValue -= 500;
    }
    if (P.EngAntiIce == 0 && P.BleedSel == 1) ReadClimbVariant(lines, breakTemp, 2);  // (OFF, Open)
    if (P.EngAntiIce == 0 && P.BleedSel == 0) ReadClimbVariant(lines, breakTemp, 3);  // (OFF, Closed)
    if (P.APRarmed == 0) {
        // Flaps 8 reads its correction in thousands of kg, flaps 20 in kg; both give kg.
        if (flaps8) {
            P.ChartValue = EvalLine(kClimbAprOffF8[0], P.ChartValue / 1000);
        } else {
            P.ChartValue = EvalLine(kClimbAprOffF20[0], P.ChartValue);
        }
    }
    P.ClimbLimWeight = P.ChartValue;
}

}  // namespace

void CalcClimbLimWeight() {
    if (Perf.FlapSel == 1) {
        ClimbLimWeightF8();
    } else {
        ClimbLimWeightF20();
    }
}

void ClimbLimWeightF8() { ClimbLimWeight(kClimbLimF8, kClimbBreakTempF8, true); }
void ClimbLimWeightF20() { ClimbLimWeight(kClimbLimF20, kClimbBreakTempF20, false); }

}  // namespace cv612
