// The flat-rated landing charts: the approach-climb weight limits for flaps 8
// and flaps 20, and the landing-climb and approach-climb gradients.
//
// Each chart holds one data set per anti-ice and bleed variant. The variant's
// corner temperature at PressAlt chooses one set of six altitude lines for all
// of them (OAT below it the below-corner set, otherwise the above-corner set);
// the lines at OAT go through the altitude kernel. The gradient charts then
// move the reading from 20000 kg to the landing weight between two guide lines.
//
// No variant exists for anti-ice on with the bleeds Open (nor for a selector
// value outside the chart): then a chart reads nothing and leaves its result,
// the workspace and everything else as they are, rather than pass on whatever
// the chart before it left in ChartValue.
#include "perf/core/chart_line.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"
#include "perf/landing/landing_chart_lines.h"

namespace cv612 {
namespace {

using namespace charts;

// The four configuration tests, each on its own, in the charts' order; at most
// one holds. -1: none.
int ChartVariant() {
    int v = -1;
    if (Perf.EngAntiIce == 1 && Perf.BleedSel == 0) v = 0;  // Cowl, Closed
    if (Perf.EngAntiIce == 2 && Perf.BleedSel == 0) v = 1;  // Cowl+Wing, Closed
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 1) v = 2;  // OFF, Open
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 0) v = 3;  // OFF, Closed
    return v;
}

// The temperature-altitude stage of variant v: ChartValue at OAT and PressAlt.
void ReadFlatRated(const ChartLine* lines, const ChartLine* corner, int v) {
    const double tc = EvalLine(corner[v], Perf.PressAlt);
    const int set = Perf.OAT < tc ? 0 : 1;
    for (int k = 0; k < 6; ++k) Perf.CurveVal[k] = EvalLine(lines[12 * v + 6 * set + k], Perf.OAT);
    InterpAlt();
}

// A gradient chart: the first stage, then the weight stage between the guide
// lines of 0 and r percent at CalcWeight.
void ClimbGradient(const ChartLine* lines, const ChartLine* corner, const ChartLine* guide, double r,
                   double& result) {
    const int v = ChartVariant();
    if (v < 0) return;
    ReadFlatRated(lines, corner, v);
    auto& P = Perf;
    P.CurveVal[0] = EvalLine(guide[0], P.CalcWeight);
    P.CurveVal[1] = EvalLine(guide[1], P.CalcWeight);
    const double share = (r - P.ChartValue) / r;
    const double span = P.CurveVal[1] - P.CurveVal[0];
    P.ChartValue = P.CurveVal[1] - span * share;
    result = P.ChartValue;
}

}  // namespace

void ApprClimbWtLimChartF8() {
    const int v = ChartVariant();
    if (v < 0) return;
    ReadFlatRated(kApprWtLimF8, kApprWtCornerF8, v);
    Perf.LDWtLimApprF8 = Perf.ChartValue;
}

void ApprClimbWtLimChartF20() {
    const int v = ChartVariant();
    if (v < 0) return;
    ReadFlatRated(kApprWtLimF20, kApprWtCornerF20, v);
    // These variants' lines hold thousands of kilograms.
    if (v != 3) Perf.ChartValue = Perf.ChartValue * 1000;
    Perf.LDWtLimApprF20 = Perf.ChartValue;
}

void LandClimbGradChart() {
    ClimbGradient(kLandClimbGrad, kLandClimbGradCorner, kLandClimbGradGuide, 16, Perf.LandClimbGrad);
}

void ApprClimbGradChartF8() {
    ClimbGradient(kApprClimbGradF8, kApprClimbGradF8Corner, kApprClimbGradF8Guide, 9, Perf.ApprClimbGradF8);
}

void ApprClimbGradChartF20() {
    ClimbGradient(kApprClimbGradF20, kApprClimbGradF20Corner, kApprClimbGradF20Guide, 8, Perf.ApprClimbGradF20);
}

}  // namespace cv612
