// The contaminated-runway landing distance: the choice of chart by the
// landing runway condition, the four charts and their altitude kernel.
#include "perf/core/chart_line.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/core/runway_codes.h"
#include "perf/landing/landing.h"
#include "perf/landing/landing_chart_lines.h"

namespace cv612 {
namespace {

using namespace charts;

// One chart: the six altitude lines at CalcWeight, the altitude kernel, then
// the wind, Vref and reverser stages, each reading its table at the distance
// the stages before it left.
void ContamLandDist(const ChartLine* lines, double noReverserFactor) {
    auto& P = Perf;
    for (int k = 0; k < 6; ++k) P.CurveVal[k] = EvalLine(lines[k], P.CalcWeight);
    InterpAltContam();
    if (P.WindComp < 0) {
        const double f = EvalLine(lines[kContamTailwind], P.ChartValue);
        P.ChartValue = P.ChartValue + P.WindComp * f;
    }
    if (P.WindComp > 0) {
        const double f = EvalLine(lines[kContamHeadwind], P.ChartValue);
        P.ChartValue = P.ChartValue + P.WindComp * f;
    }
    if (P.VrefIncrement > 0) {
        const double f = EvalLine(lines[kContamVref], P.ChartValue);
        P.ChartValue = P.ChartValue + P.VrefIncrement * f;
    }
    if (P.TRstate == 1) {
        P.ChartValue = EvalLine(lines[kContamOneReverser], P.ChartValue);
    } else if (P.TRstate == 0) {
        P.ChartValue = P.ChartValue * noReverserFactor;
    }
    P.LandDistContam = P.ChartValue;
}

}  // namespace

// On a dry or wet runway, or for a number that is no code, no chart runs and
// LandDistContam keeps its value.
void ContamLandingDist() {
    switch (AsLandingRunway(Perf.RwyCond)) {
        case LandingRunway::Dry:
        case LandingRunway::Wet: break;
        case LandingRunway::Ice: ContamLandDistIce(); break;
        case LandingRunway::CompactedSnow: ContamLandDistCompSnow(); break;
        case LandingRunway::LooseSnow: ContamLandDistLooseSnow(); break;
        case LandingRunway::Slush: ContamLandDistSlush(); break;
    }
}

void ContamLandDistIce() { ContamLandDist(kContamIce, 2.05); }
void ContamLandDistCompSnow() { ContamLandDist(kContamCompSnow, 1.2); }
void ContamLandDistLooseSnow() { ContamLandDist(kContamLooseSnow, 1.3); }
void ContamLandDistSlush() { ContamLandDist(kContamSlush, 1.35); }

// The lines of 0, 2000 ... 10000 ft at PressAlt, as InterpAlt.
void InterpAltContam() { InterpAlt(); }

}  // namespace cv612
