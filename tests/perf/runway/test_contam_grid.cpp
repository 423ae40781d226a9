// The contaminated-runway limit weight read through its whole procedure (the
// dry field-length charts with the contaminated clearway credit, then the
// contaminated chart) on a grid of the inputs the takeoff window admits: what
// must hold for a slippery runway whatever the fitted lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "perf/core/field_length.h"
#include "perf/core/perf_state.h"
#include "perf/runway/contam.h"
#include "perf/runway/runway.h"
#include "tests/perf/perf_fixture.h"

namespace cv612::test {
namespace {

struct Config {
    int antiIce, bleed, apr;
};
// The engine configurations the window admits (anti-ice only with the bleeds
// closed), with APR armed and off.
const Config kConfigs[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {2, 0, 1}, {0, 0, 0}, {2, 0, 0}};
const double kAlts[] = {0, 2500, 5000, 7500, 10000};
const double kTemps[] = {-40, -20, 0, 10};
const double kRunways[] = {1800, 2400, 3000, 4000};
const double kSlopes[] = {-2, 0, 2};
const double kWinds[] = {-10, -5, 0, 10, 30};
const double kClearways[] = {0, 300};

struct Reading {
    double dry, contam, ratio;
};

// The limit-weight steps of the takeoff calculation on a contaminated runway.
Reading Read() {
    auto& P = Perf;
    P.ChartRwyLength = P.RwyLength;
    P.TrialLengthMode = 0;
    P.ContamPass = 1;
    CalcFieldLimWeight();
    const double dry = std::fmin(P.FieldLimWeight, P.PerfMaxTOW);
    CalcFieldLimWeight();
    CalcContamLimWeight();
    P.ContamPass = 0;
    return {dry, std::fmin(P.ContamLimWeight, P.PerfMaxTOW), P.V1VRratio};
}

// flaps, cond, tr, config, alt, temp, runway, slope, wind, clearway
using Key = std::tuple<int, int, int, int, int, int, int, int, int, int>;

class ContamGrid : public PerfTest {};

TEST_F(ContamGrid, LimitWeightIsPlausibleOnTheWholeGrid) {
    std::map<Key, Reading> r;
    for (int flaps : {1, 2})
        for (int cond = kFirstContamTakeoff; cond <= kLastContamTakeoff; ++cond)
            for (int tr : {0, 1})
                for (int c = 0; c < 6; ++c)
                    for (int a = 0; a < 5; ++a)
                        for (int t = 0; t < 4; ++t)
                            for (int rw = 0; rw < 4; ++rw)
                                for (int s = 0; s < 3; ++s)
                                    for (int w = 0; w < 5; ++w)
                                        for (int cw = 0; cw < 2; ++cw) {
                                            auto& P = Perf;
                                            P.FlapSel = static_cast<std::int16_t>(flaps);
                                            P.RwyCond = static_cast<std::int16_t>(cond);
                                            P.TRstate = static_cast<std::int16_t>(tr);
                                            P.EngAntiIce = static_cast<std::int16_t>(kConfigs[c].antiIce);
                                            P.BleedSel = static_cast<std::int16_t>(kConfigs[c].bleed);
                                            P.APRarmed = static_cast<std::int16_t>(kConfigs[c].apr);
                                            P.PressAlt = kAlts[a];
                                            P.OAT = kTemps[t];
                                            P.RwyLength = kRunways[rw];
                                            P.RwySlope = kSlopes[s];
                                            P.WindComp = kWinds[w];
                                            P.Clearway = kClearways[cw];
                                            P.Stopway = 0;
                                            const Reading x = Read();
                                            r[{flaps, cond, tr, c, a, t, rw, s, w, cw}] = x;
                                        }
    int failures = 0;
    std::map<std::string, int> byWhat;
    auto report = [&](bool ok, const Key& k, const char* what, double a, double b) {
        if (ok) return;
        ++byWhat[std::string(what) + " cond " + std::to_string(std::get<1>(k)) + " flaps " + std::to_string(std::get<0>(k)) + " tr " + std::to_string(std::get<2>(k))];
        if (++failures > 3000) return;
        auto [f, cond, tr, c, al, t, rw, s, w, cw] = k;
        ADD_FAILURE() << what << ": " << a << " vs " << b << " flaps " << f << " cond " << cond << " TR " << tr
                      << " config " << c << " alt " << kAlts[al] << " oat " << kTemps[t] << " rwy " << kRunways[rw]
                      << " slope " << kSlopes[s] << " wind " << kWinds[w] << " clearway " << kClearways[cw];
    };
    auto at = [&](Key k) -> const Reading* {
        auto it = r.find(k);
        return it == r.end() ? nullptr : &it->second;
    };
    for (const auto& [k, x] : r) {
        auto [f, cond, tr, c, al, t, rw, s, w, cw] = k;
        report(std::isfinite(x.contam) && std::isfinite(x.ratio), k, "finite", x.contam, x.ratio);
        report(x.contam <= x.dry + 1e-6, k, "above the dry weight", x.contam, x.dry);
        if (tr == 0) {
            const Reading* both = at({f, cond, 1, c, al, t, rw, s, w, cw});
            report(x.contam <= both->contam + 1e-6, k, "one reverser above both", x.contam, both->contam);
            report(x.ratio <= both->ratio + 1e-12, k, "ratio: one reverser above both", x.ratio, both->ratio);
        }
        if (cond == Code(TakeoffRunway::Ice)) {
            const Reading* other = at({f, cond, 1 - tr, c, al, t, rw, s, w, cw});
            report(x.contam == other->contam && x.ratio == other->ratio, k, "ice reads TRstate", x.contam,
                   other->contam);
        }
        // Deeper water never gives more where the printed lines are in order:
        // from about 18890 kg of dry weight with both reversers; the lines of
        // one reverser inoperative are the printed ones moved up by the
        // reverser shift (about 1760 kg), and so is their crossing.
        const double inOrder = tr == 1 ? 18890 : 20700;
        if ((cond == Code(TakeoffRunway::Water6mm) || cond == Code(TakeoffRunway::Water13mm)) && x.dry >= inOrder) {
            const Reading* shallower = at({f, cond - 1, tr, c, al, t, rw, s, w, cw});
            if (shallower->dry >= inOrder)
                report(x.contam <= shallower->contam + 1e-6, k, "deeper water above shallower", x.contam,
                       shallower->contam);
        }
        if (const Reading* hotter = at({f, cond, tr, c, al, t + 1, rw, s, w, cw}))
            report(hotter->contam <= x.contam + 1e-6, k, "hotter gives more", hotter->contam, x.contam);
        if (const Reading* higher = at({f, cond, tr, c, al + 1, t, rw, s, w, cw}))
            report(higher->contam <= x.contam + 1e-6, k, "higher gives more", higher->contam, x.contam);
        if (const Reading* longer = at({f, cond, tr, c, al, t, rw + 1, s, w, cw}))
            report(longer->contam >= x.contam - 1e-6, k, "longer runway gives less", longer->contam, x.contam);
        if (const Reading* more = at({f, cond, tr, c, al, t, rw, s, w + 1, cw}))
            report(more->contam >= x.contam - 1e-6, k, "more tailwind gives more", x.contam, more->contam);
    }
    for (const auto& [w, n] : byWhat) ADD_FAILURE() << w << ": " << n;
    EXPECT_EQ(failures, 0);
}


// The charts read through their whole procedure have no jump beyond what the
// printed lines themselves have: sweeping the dry weight moves every chart
// line and stage across its breakpoints (and the chained lines across theirs),
// and the altitude interpolation switches its pair of lines at 5000 ft
// without a step.
TEST_F(ContamGrid, ProcedureIsContinuous) {
    auto& P = Perf;
    P.TrialLengthMode = 0;
    P.PerfMaxTOW = 1e9;  // look at the charts themselves, not at the cap
    double worstWeight = 0, worstInc = 0, worstAlt = 0;
    for (int flaps : {1, 2})
        for (int cond = kFirstContamTakeoff; cond <= kLastContamTakeoff; ++cond)
            for (int tr : {0, 1})
                for (double alt : {0.0, 5000.0, 7500.0})
                    for (double slope : {-2.0, 2.0})
                        for (double wind : {-10.0, 30.0}) {
                            P.FlapSel = static_cast<std::int16_t>(flaps);
                            P.RwyCond = static_cast<std::int16_t>(cond);
                            P.TRstate = static_cast<std::int16_t>(tr);
                            P.APRarmed = 0;
                            P.PressAlt = alt;
                            P.RwySlope = slope;
                            P.WindComp = wind;
                            double lastW = 0, lastI = 0;
                            for (double w = 13000; w <= 30000; w += 2) {
                                P.FieldLimWeight = w;
                                P.V1VRratio = 0;
                                CalcContamLimWeight();
                                if (w > 13000) {
                                    worstWeight = std::fmax(worstWeight, std::fabs(P.ContamLimWeight - lastW));
                                    worstInc = std::fmax(worstInc, std::fabs(P.V1VRratio - lastI));
                                }
                                lastW = P.ContamLimWeight;
                                lastI = P.V1VRratio;
                            }
                            // The switch of line pair at 5000 ft.
                            for (double w = 15000; w <= 27000; w += 500) {
                                P.FieldLimWeight = w;
                                P.PressAlt = 5000 - 1e-6;
                                CalcContamLimWeight();
                                const double below = P.ContamLimWeight;
                                P.PressAlt = 5000;
                                CalcContamLimWeight();
                                worstAlt = std::fmax(worstAlt, std::fabs(P.ContamLimWeight - below));
                            }
                        }
    // Steepest lines about 5 kg per kg of dry weight over the 2 kg step, plus
    // the printed lines' own jumps of up to 2.6 kg.
    EXPECT_LT(worstWeight, 20);
    EXPECT_LT(worstInc, 0.002);
    EXPECT_LT(worstAlt, 1e-3);
}

}  // namespace
}  // namespace cv612::test
