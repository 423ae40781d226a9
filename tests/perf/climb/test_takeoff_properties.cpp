// The whole takeoff calculation on a grid of inputs (the one grid of the
// whole calculation on the real charts), on a dry, a wet and every
// contaminated runway: finite results, limit weights in range, the takeoff
// weight the least of them, a required field length at which the charts just
// allow that weight, and a takeoff weight that moves the right way.
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "perf/core/field_length.h"
#include "perf/core/flight_path.h"
#include "base/rounding.h"
#include "perf/core/takeoff.h"
#include "takeoff_inputs.h"
#include "tests/perf/perf_fixture.h"

namespace cv612::test {
namespace {

struct Obs {
    int mode;
    double height, distance;
};
// Neither; for SID and obstacle: low far, high far, high near.
const Obs kObstacles[] = {{0, 0, 0},         {1, 200, 20000}, {1, 800, 20000}, {1, 800, 10000},
                          {2, 200, 20000},   {2, 800, 20000}, {2, 800, 10000}};
struct Config {
    int antiIce, bleed, apr;
};
const Config kConfigs[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {2, 0, 1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0}};
const double kTemps[] = {-40, -10, 10, 30, 50};
const double kAlts[] = {0, 5000, 10000};
const double kRunways[] = {1800, 4000};
const double kWinds[] = {-10, 20};
const double kSlopes[] = {-2, 2};
// Dry, then 3, 6.4 and 12.7 mm of water, compacted snow, ice and wet (one
// reverser inoperative on every other condition).
const int kRwyConds[] = {0, 2, 3, 4, 5, 6, 1};
constexpr int kWetIndex = 6;

// flaps, config, alt, temp, runway, wind, slope, obstacle, runway condition
using Key = std::tuple<int, int, int, int, int, int, int, int, int>;

double Weight() {
    // A calculation that ends off the chart gives no takeoff weight.
    return Perf.OffChart == kTrue ? 0 : Perf.CalcWeight;
}

// The limit weight the dry charts give for a trial length.
double ChartWeightAt(double length) {
    const double mode = Perf.TrialLengthMode, chartLength = Perf.ChartRwyLength, trial = Perf.TrialLimWeight;
    Perf.TrialLengthMode = 1;
    Perf.ChartRwyLength = length;
    CalcFieldLimWeight();
    const double w = Perf.TrialLimWeight;
    Perf.TrialLengthMode = mode;
    Perf.ChartRwyLength = chartLength;
    Perf.TrialLimWeight = trial;
    return w;
}

// What the calculation leaves when it ran to its end on a dry runway: the
// takeoff weight is one of the limits and above none; V1 lies between V1min
// and VR (or is V1min); the required length is the field length, the charts
// allow the weight there and, 0.1 m shorter, no longer (unless the search
// started there or the length is capped at the runway).
void CheckCompleteRun(double rwyLength, int& searched) {
    const double limits[] = {Perf.FieldLimWeight, Perf.ClimbLimWeight, Perf.BrakeLimWeight, Perf.ObsLimWeight,
                             Perf.TireLimWeight};
    bool isOne = false;
    for (double l : limits) {
        EXPECT_LE(Perf.CalcWeight, l);
        isOne = isOne || Perf.CalcWeight == l;
    }
    EXPECT_TRUE(isOne) << Perf.CalcWeight;
    EXPECT_GE(Perf.V1, Perf.V1min);
    EXPECT_LE(Perf.V1, std::fmax(Perf.VR, Perf.V1min));
    for (double n1 : {Perf.TakeoffN1, Perf.APRN1, Perf.MCTN1}) {
        EXPECT_GT(n1, 70);
        EXPECT_LT(n1, 105);
    }
    if (Perf.OffChart != kFalse) {
        // Without SID or obstacle only the required length can fail.
        if (Perf.ObsSIDMode == 0) {
            EXPECT_EQ(Perf.ReqFieldLength, 0);
        }
        return;
    }
    EXPECT_EQ(Perf.TOFieldLength, Perf.ReqFieldLength);
    EXPECT_EQ(Perf.ReqFieldLengthDry, Perf.ReqFieldLength);
    const double req = Perf.ReqFieldLength;
    const double start = Perf.FlapSel == 1 ? 1000 : 800;
    const double w = RoundHalfUp(Perf.CalcWeight);
    if (req == rwyLength) return;  // capped
    EXPECT_GE(RoundHalfUp(ChartWeightAt(req)), w) << req;
    if (req > start + 0.1 + 1e-9) {
        EXPECT_LT(RoundHalfUp(ChartWeightAt(req - 0.1)), w) << req;
        ++searched;
    }
}

TEST(TakeoffProperties, GridOfInputs) {
    ResetPerfState();
    SetPerfWeightLimits();
    std::map<Key, double> weight;
    int runs = 0, dryRuns = 0, searched = 0;
    for (int flaps : {1, 2})
      for (int rc = 0; rc < 7; ++rc)
        for (int c = 0; c < 8; ++c)
            for (int a = 0; a < 3; ++a)
                for (int t = 0; t < 5; ++t) {
                    if (kConfigs[c].antiIce != 0 && kTemps[t] > 10) continue;  // the window refuses it
                    if (rc > 0 && c % 3 != 0) continue;  // wet and contaminated: OFF, Cowl+Wing, Cowl with APR off
                    for (int r = 0; r < 2; ++r)
                        for (int w = 0; w < 2; ++w)
                            for (int s = (flaps + c / 2) % 2, sOnce = 0; sOnce < 1; ++sOnce)  // slope by configuration pair
                                for (int o = 0; o < 7; ++o) {
                                    TakeoffInputs in;
                                    in.flaps = flaps;
                                    in.antiIce = kConfigs[c].antiIce;
                                    in.bleed = kConfigs[c].bleed;
                                    in.apr = kConfigs[c].apr;
                                    in.pressAlt = kAlts[a];
                                    in.oat = kTemps[t];
                                    in.rwyLength = kRunways[r];
                                    in.wind = kWinds[w];
                                    in.slope = kSlopes[s];
                                    in.mode = kObstacles[o].mode;
                                    in.obsHeight = kObstacles[o].height;
                                    in.obsDistance = kObstacles[o].distance;
                                    SetTakeoffInputs(in);
                                    Perf.RwyCond = static_cast<std::int16_t>(kRwyConds[rc]);
                                    Perf.TRstate = static_cast<std::int16_t>(rc % 2);
                                    TakeoffCalc();
                                    ++runs;
                                    const Key key{flaps, c, a, t, r, w, s, o, rc};
                                    SCOPED_TRACE(::testing::Message()
                                                 << "flaps " << flaps << " config " << c << " alt " << kAlts[a]
                                                 << " oat " << kTemps[t] << " rwy " << kRunways[r] << " wind "
                                                 << kWinds[w] << " slope " << kSlopes[s] << " obstacle " << o
                                                 << " runway condition " << kRwyConds[rc]);
                                    weight[key] = Weight();
                                    const double limits[] = {Perf.FieldLimWeight, Perf.ClimbLimWeight,
                                                             Perf.BrakeLimWeight, Perf.ObsLimWeight,
                                                             Perf.TireLimWeight};
                                    // A contaminated runway whose limit falls below the charts is
                                    // off the chart, whatever that limit reads.
                                    const bool offContam = kRwyConds[rc] >= 2 && Perf.OffChart == kTrue;
                                    for (double l : limits) {
                                        EXPECT_TRUE(std::isfinite(l));
                                        if (offContam) continue;
                                        EXPECT_GE(l, 0);
                                        EXPECT_LE(l, 23995);
                                    }
                                    for (double v : {Perf.CalcWeight, Perf.V1, Perf.VR, Perf.V2, Perf.ReqFieldLength,
                                                     Perf.TOFieldLength, Perf.FirstSegGrad, Perf.SecondSegGrad,
                                                     Perf.AccelSegDist, Perf.FinalSegGrad, Perf.LevelOffHeight,
                                                     Perf.TakeoffN1, Perf.APRN1, Perf.MCTN1}) {
                                        EXPECT_TRUE(std::isfinite(v));
                                    }
                                    // Mode results only when the calculation ran to its end (it
                                    // stops early when the climb limit is off the chart).
                                    if (Perf.ClimbLimWeight == 0) {
                                        EXPECT_EQ(Perf.OffChart, kTrue);
                                        continue;
                                    }
                                    if (rc == 0) {
                                        ++dryRuns;
                                        CheckCompleteRun(in.rwyLength, searched);
                                    }
                                    if (in.mode == 0) {
                                        EXPECT_EQ(Perf.ObsLimWeight, 23995);
                                        EXPECT_EQ(Perf.LevelOffHeight, 400);
                                    } else {
                                        EXPECT_LE(Perf.ObsLimWeight, Perf.FieldLimWeight);
                                    }
                                }
                }
    EXPECT_GT(runs, 8000);
    EXPECT_GT(searched, dryRuns / 4);
    // The takeoff weight does not rise with temperature, altitude, tailwind or
    // a higher or nearer obstacle, from Closed to Open bleeds or from Cowl to
    // Cowl+Wing anti-ice, and does not fall with a longer runway. (The
    // configurations come in pairs that share the slope: 0/1 and 4/5 Closed and
    // Open, 2/3 and 6/7 Cowl and Cowl+Wing.)
    int compared = 0;
    auto noMore = [&](const Key& lighter, const Key& heavier, const char* why) {
        auto a = weight.find(lighter), b = weight.find(heavier);
        if (a == weight.end() || b == weight.end()) return;
        ++compared;
        EXPECT_LE(a->second, b->second + 1e-6) << why << " flaps " << std::get<0>(lighter) << " config "
                                               << std::get<1>(lighter) << " alt " << std::get<2>(lighter) << " oat "
                                               << std::get<3>(lighter) << " rwy " << std::get<4>(lighter) << " wind "
                                               << std::get<5>(lighter) << " slope " << std::get<6>(lighter)
                                               << " obstacle " << std::get<7>(lighter) << " runway condition "
                                               << kRwyConds[std::get<8>(lighter)];
    };
    for (const auto& [k, w] : weight) {
        auto [f, c, a, t, r, wi, s, o, rc] = k;
        noMore({f, c, a, t + 1, r, wi, s, o, rc}, k, "hotter");
        noMore({f, c, a + 1, t, r, wi, s, o, rc}, k, "higher");
        noMore(k, {f, c, a, t, r + 1, wi, s, o, rc}, "longer runway");
        if (wi == 1) noMore({f, c, a, t, r, 0, s, o, rc}, k, "tailwind");
        if (o == 1 || o == 4) noMore({f, c, a, t, r, wi, s, o + 1, rc}, k, "higher obstacle");
        if (o == 2 || o == 5) noMore({f, c, a, t, r, wi, s, o + 1, rc}, k, "nearer obstacle");
        // (Wet against dry is held where the printed wet lines allow it, in the wet runway tests.)
        if (rc > 0 && rc != kWetIndex) noMore(k, {f, c, a, t, r, wi, s, o, 0}, "contaminated above dry");
        if (c % 2 == 0) noMore({f, c + 1, a, t, r, wi, s, o, rc}, k, c % 4 == 0 ? "bleeds open" : "wing anti-ice");
    }
    EXPECT_GT(compared, 5000);
}

}  // namespace
}  // namespace cv612::test
