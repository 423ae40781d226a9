// The landing calculation: the driver and the two landing-weight searches.
#include "perf/core/n1_charts.h"
#include "perf/core/perf_state.h"
#include "base/rounding.h"
#include "perf/core/runway_codes.h"
#include "perf/landing/landing.h"

namespace cv612 {
namespace {

// The distance a search compares with the runway, at the trial weight w.
using TrialDistance = double (*)(double w);

double DryDistanceAt(double w) {
    Perf.CalcWeight = w;
    LandingDistChart();
    return Perf.LandDist;
}

double FactoredDistanceAt(double w) {
    Perf.CalcWeight = w;
    LandingDistChart();
    Perf.LandDistFact = Perf.LandDist / 0.6;
    return Perf.LandDistFact;
}

// Passes the bisection needs when every distance is a number: one per move
// of step s and its halves down to 0.5 kg, and the pass that takes the
// result (13 with the start-up weight limits). A distance that no
// comparison can order (not a number) neither moves the trial weight nor
// halves the step, so without this bound such a search would never end.
int PassesNeeded(double s) {
    int passes = 1;
    while (s >= 0.5 && passes < 2000) {
        s /= 2;
        ++passes;
    }
    return passes;
}

// The landing-weight bisection shared by both searches. Returns false when
// the lowest chart weight does not fit or when the search reaches no result
// (then result is 0).
bool LandingWeightSearch(TrialDistance distance, double& result) {
    const double rwy = Perf.RwyLength;
    bool done = false;

    if (distance(Perf.PerfMaxLDW) <= rwy) {
        result = Perf.PerfMaxLDW;
        done = true;
    } else {
        if (distance(Perf.PerfMinLDW) > rwy) {
            result = 0;
            return false;
        }
        double s = (Perf.PerfMaxLDW - Perf.PerfMinLDW) / 2;
        double w = Perf.PerfMaxLDW - s;
        s = s / 2;
        const int maxPasses = PassesNeeded(s);
        for (int pass = 0; !done && pass < maxPasses; ++pass) {
            if (s < 0.5) {
                result = w;
                done = true;
            }
            const double d = distance(w);
            if (d == rwy) {
                result = w;
                done = true;
            }
            if (d < rwy) {
                w = w + s;
                s = s / 2;
            } else if (d > rwy) {
                w = w - s;
                s = s / 2;
            }
        }
        if (!done) {
            result = 0;
            return false;
        }
    }

    if (result > Perf.PerfMaxLDW) result = Perf.PerfMaxLDW;
    return true;
}

}  // namespace

void LDWtLimDistSearch() {
    if (!LandingWeightSearch(DryDistanceAt, Perf.LDWtLimDist)) Perf.OffChart = kTrue;
}

// Never sets OffChart: a factored distance that does not fit at the lowest
// chart weight leaves only the weight at 0.
void LDWtLimFactDistSearch() { LandingWeightSearch(FactoredDistanceAt, Perf.LDWtLimFactDist); }

void LandingCalc() {
    // A negative entry (the window lets no other weight below the lowest
    // chart weight through) stands for the maximum landing weight.
    if (Perf.InputWeight < Perf.PerfMinLDW) Perf.InputWeight = Perf.PerfMaxLDW;
    Perf.CalcWeight = Perf.InputWeight;

    ApprClimbWtLimChartF8();
    ApprClimbWtLimChartF20();
    // Capped at the maximum takeoff weight, not the maximum landing weight.
    if (Perf.LDWtLimApprF8 > Perf.PerfMaxTOW) Perf.LDWtLimApprF8 = Perf.PerfMaxTOW;
    if (Perf.LDWtLimApprF20 > Perf.PerfMaxTOW) Perf.LDWtLimApprF20 = Perf.PerfMaxTOW;

    VrefChart();
    LandClimbGradChart();
    ApprClimbGradChartF8();
    ApprClimbGradChartF20();

    LDWtLimDistSearch();
    LDWtLimFactDistSearch();
    Perf.LDWtLimDist = RoundHalfUp(Perf.LDWtLimDist);
    Perf.LDWtLimFactDist = RoundHalfUp(Perf.LDWtLimFactDist);

    // Everything below is read at the landing weight again.
    Perf.CalcWeight = Perf.InputWeight;
    ContamLandingDist();
    LandingDistChart();
    FinalSegSpeedChart();
    LandClimbSpeedChart();
    ApprClimbSpeeds();
    LDBrakeEnergyChart();
    if (AsLandingRunway(Perf.RwyCond) == LandingRunway::Wet) Perf.LandDistContam = Perf.LandDistWet;

    // The go-around thrust.
    Perf.N1PressAlt = Perf.PressAlt;
    Perf.ChartTemp = Perf.OAT;
    CalcAPRN1();
}

}  // namespace cv612
