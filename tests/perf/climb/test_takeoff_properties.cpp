// The whole takeoff calculation on a grid of inputs, on a dry, a wet and
// every contaminated runway: finite results, limit weights in range, and a takeoff
// weight that moves the right way.
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "perf/core/flight_path.h"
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

TEST(TakeoffProperties, GridOfInputs) {
    ResetPerfState();
    SetPerfWeightLimits();
    SetFlightPathProcs(nullptr);
    std::map<Key, double> weight;
    int runs = 0;
    for (int flaps : {1, 2})
      for (int rc = 0; rc < 7; ++rc)
        for (int c = 0; c < 8; ++c)
            for (int a = 0; a < 3; ++a)
                for (int t = 0; t < 5; ++t) {
                    if (kConfigs[c].antiIce != 0 && kTemps[t] > 10) continue;  // the window refuses it
                    if (rc > 0 && c % 3 != 0) continue;  // wet and contaminated: OFF, Cowl+Wing, Cowl with APR off
                    for (int r = 0; r < 2; ++r)
                        for (int w = 0; w < 2; ++w)
                            for (int s = (flaps + c) % 2, sOnce = 0; sOnce < 1; ++sOnce)  // slope by configuration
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
                                    if (Perf.ClimbLimWeight == 0) continue;
                                    if (in.mode == 0) {
                                        EXPECT_EQ(Perf.ObsLimWeight, 23995);
                                        EXPECT_EQ(Perf.LevelOffHeight, 400);
                                    } else {
                                        EXPECT_LE(Perf.ObsLimWeight, Perf.FieldLimWeight);
                                    }
                                }
                }
    EXPECT_GT(runs, 8000);
    // The takeoff weight does not rise with temperature, altitude, tailwind or
    // a higher or nearer obstacle, and does not fall with a longer runway.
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
    }
    EXPECT_GT(compared, 5000);
}

}  // namespace
}  // namespace cv612::test
