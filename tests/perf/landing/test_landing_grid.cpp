// The landing calculation over the whole range of its entries: runway
// conditions, anti-ice and bleed configurations the landing window admits,
// altitudes, temperatures, runways, slopes, winds, reversers, Vref increments
// and landing weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "perf/landing/landing.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

// One anti-ice and bleed selection, copied into Perf.EngAntiIce and Perf.BleedSel for each cell.
struct Config { std::int16_t antiIce, bleeds; };
// Reversers are paired with a Vref increment, so only three stopping cases run instead of every
// combination of the two.
struct Stopping { std::int16_t reversers, vrefIncrement; };

// The axes of the grid. The landing window admits anti-ice up to 10 C only,
// not with the bleeds Open, and temperatures up to ISA + 40.
constexpr std::int16_t kConds[] = {0, 1, 2, 3, 4, 5};
// None of these four pairs combines anti-ice with a nonzero bleed selection.
constexpr Config kConfigs[] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
// Both reversers with no increment, one reverser with +10 kt, and no reverser with no increment.
constexpr Stopping kStopping[] = {{2, 0}, {1, 10}, {0, 0}};
// Wet runways (code 1) clamp these to ±2.0 at the assignment to RwySlope; every other condition
// takes ±2.4 as it is.
constexpr double kSlopes[] = {-2.4, 2.4};
// Holding a single weight keeps the grid small, since the weight axis is covered by its own test.
constexpr double kWeights[] = {19000};  // the weight axis: DistancesGrowWithWeight
constexpr double kAlts[] = {0, 5000, 10000};
// Whether 50 C runs depends on altitude. At sea level ISA + 40 is 55 C, so it runs. At 5000 ft the
// limit is 45.1 C and at 10000 ft it is 35.2 C, so it is skipped there.
constexpr double kOats[] = {-40, -10, 0, 10, 30, 50};
constexpr double kRunways[] = {800, 1800, 4000};
// Negative is tailwind and positive is headwind. Ascending order means the next index along this
// axis always has more headwind.
constexpr double kWinds[] = {-10, 0, 30};

// The landing limit weight: the least of the distance, approach-climb and
// brake-energy limits.
struct Result {
    // Set only for cells that passed the temperature filter. Cells left false are skipped in the
    // comparisons.
    bool run = false;
    // limit is the least of the four weight limits; dist and contam are the dry and contaminated
    // distances for the cell.
    double limit = 0, dist = 0, contam = 0;
};

class LandingGrid : public test::PerfTest {};

TEST_F(LandingGrid, PropertiesOverTheWholeRange) {
    // The sizes are 3 × 6 × 3 × 3, so each grid has 162 cells.
    constexpr std::size_t nA = std::size(kAlts), nT = std::size(kOats), nR = std::size(kRunways),
                          nW = std::size(kWinds);
    for (const std::int16_t cond : kConds) {
        for (const Config& cfg : kConfigs) {
            for (const Stopping& st : kStopping) {
                for (const double slope : kSlopes) {
                    for (const double weight : kWeights) {
                        // alt x oat x runway x wind, filled and then compared along each axis
                        std::vector<Result> grid(nA * nT * nR * nW);
                        auto at = [&](std::size_t a, std::size_t t, std::size_t r, std::size_t w) -> Result& {
                            // Row-major order with wind varying fastest. For example, a=1, t=2,
                            // r=0, w=1 gives ((1·6+2)·3+0)·3+1 = 73.
                            return grid[((a * nT + t) * nR + r) * nW + w];
                        };
                        for (std::size_t a = 0; a < nA; ++a) {
                            for (std::size_t t = 0; t < nT; ++t) {
                                // ISA temperature in C falls 1.98 C per 1000 ft from 15 C, so
                                // 10000 ft gives −4.8 C.
                                const double isa = 15 - 0.00198 * kAlts[a];
                                // This filter depends only on altitude and temperature. All runway
                                // and wind cells for an (a, t) pair are therefore either all run
                                // or all skipped.
                                if (kOats[t] > isa + 40 || (cfg.antiIce > 0 && kOats[t] > 10)) continue;
                                for (std::size_t r = 0; r < nR; ++r) {
                                    for (std::size_t w = 0; w < nW; ++w) {
                                        SCOPED_TRACE(testing::Message()
                                                     << "cond " << cond << " eai " << cfg.antiIce << " bld "
                                                     << cfg.bleeds << " tr " << st.reversers << " vref+"
                                                     << st.vrefIncrement << " slope " << slope << " " << weight
                                                     << " kg " << kAlts[a] << " ft " << kOats[t] << " C "
                                                     << kRunways[r] << " m " << kWinds[w] << " kt");
                                        // Resetting before every cell keeps outputs of the
                                        // previous cell out of this one. The reset also undoes the
                                        // fixture's state, so weight limits are set again right
                                        // after.
                                        ResetPerfState();
                                        SetPerfWeightLimits();
                                        Perf.RwyCond = cond;
                                        Perf.EngAntiIce = cfg.antiIce;
                                        Perf.BleedSel = cfg.bleeds;
                                        Perf.TRstate = st.reversers;
                                        Perf.VrefIncrement = st.vrefIncrement;
                                        // On a wet runway, 2.4 becomes 2.0 and −2.4 becomes −2.0.
                                        Perf.RwySlope = cond == 1 ? std::clamp(slope, -2.0, 2.0) : slope;
                                        Perf.InputWeight = weight;
                                        Perf.CalcWeight = weight;
                                        Perf.PressAlt = kAlts[a];
                                        Perf.OAT = kOats[t];
                                        Perf.RwyLength = kRunways[r];
                                        Perf.WindComp = kWinds[w];
                                        // OffChart is cleared on every call so that each cell
                                        // starts without the flag set.
                                        Perf.OffChart = kFalse;
                                        LandingCalc();

                                        // std::isfinite rejects both NaN and infinity in any of
                                        // these outputs.
                                        for (const double x :
                                             {Perf.LDWtLimDist, Perf.LDWtLimFactDist, Perf.LDWtLimApprF8,
                                              Perf.LDWtLimApprF20, Perf.LDWtLimBrake, Perf.LandDist, Perf.LandDistWet,
                                              Perf.LandDistContam, Perf.Vref, Perf.LandClimbGrad,
                                              Perf.ApprClimbGradF8, Perf.ApprClimbGradF20, Perf.APRN1}) {
                                            EXPECT_TRUE(std::isfinite(x)) << x;
                                        }
                                        // The three chart limits must stay within 23995 kg.
                                        // LDWtLimDist and LDWtLimFactDist are not bounded here.
                                        EXPECT_LE(Perf.LDWtLimApprF8, 23995);
                                        EXPECT_LE(Perf.LDWtLimApprF20, 23995);
                                        EXPECT_LE(Perf.LDWtLimBrake, 23995);
                                        // Codes 2 and up are the contaminated charts; their
                                        // distance is never below the dry distance.
                                        if (cond >= 2) EXPECT_GE(Perf.LandDistContam, Perf.LandDist);
                                        // On a wet runway the contaminated slot carries the wet
                                        // distance.
                                        if (cond == 1) EXPECT_EQ(Perf.LandDistContam, Perf.LandDistWet);

                                        Result& res = at(a, t, r, w);
                                        res.run = true;
                                        // LDWtLimFactDist is not part of this minimum.
                                        res.limit = std::min({Perf.LDWtLimDist, Perf.LDWtLimApprF8,
                                                              Perf.LDWtLimApprF20, Perf.LDWtLimBrake});
                                        res.dist = Perf.LandDist;
                                        res.contam = Perf.LandDistContam;
                                    }
                                }
                            }
                        }
                        // Along each axis: the limit does not rise with altitude,
                        // temperature (beyond the 60 kg the approach-climb charts
                        // allow where they switch line sets) or tailwind, nor fall
                        // as the runway grows; the distances do not depend on OAT
                        // or the runway and grow with altitude.
                        for (std::size_t a = 0; a < nA; ++a) {
                            for (std::size_t t = 0; t < nT; ++t) {
                                for (std::size_t r = 0; r < nR; ++r) {
                                    for (std::size_t w = 0; w < nW; ++w) {
                                        const Result& p = at(a, t, r, w);
                                        // Skips cells removed by the temperature filter.
                                        if (!p.run) continue;
                                        SCOPED_TRACE(testing::Message()
                                                     << "cond " << cond << " eai " << cfg.antiIce << " bld "
                                                     << cfg.bleeds << " tr " << st.reversers << " slope " << slope
                                                     << " " << weight << " kg " << kAlts[a] << " ft " << kOats[t]
                                                     << " C " << kRunways[r] << " m " << kWinds[w] << " kt");
                                        // The higher altitude can be filtered even when this cell
                                        // is not, for example 50 C at 5000 ft. That is why its run
                                        // flag is checked.
                                        if (a + 1 < nA && at(a + 1, t, r, w).run) {
                                            EXPECT_LE(at(a + 1, t, r, w).limit, p.limit);
                                            EXPECT_GT(at(a + 1, t, r, w).dist, p.dist);
                                            if (cond >= 2) EXPECT_GT(at(a + 1, t, r, w).contam, p.contam);
                                        }
                                        if (t + 1 < nT && at(a, t + 1, r, w).run) {
                                            // A rise of up to 60 kg is tolerated where the
                                            // approach-climb charts switch line sets.
                                            EXPECT_LE(at(a, t + 1, r, w).limit, p.limit + 60);
                                        }
                                        // Runway and wind neighbours share a and t, so they have
                                        // run whenever p has. No run check is needed here.
                                        if (r + 1 < nR) EXPECT_GE(at(a, t, r + 1, w).limit, p.limit);
                                        if (w + 1 < nW) {
                                            EXPECT_GE(at(a, t, r, w + 1).limit, p.limit);
                                            // The next wind index has more headwind, so the dry
                                            // distance must be strictly shorter.
                                            EXPECT_LT(at(a, t, r, w + 1).dist, p.dist);
                                            if (cond >= 2) EXPECT_LT(at(a, t, r, w + 1).contam, p.contam);
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

// The landing distance, dry and contaminated, grows with the landing weight.
TEST_F(LandingGrid, DistancesGrowWithWeight) {
    for (const std::int16_t cond : kConds) {
        for (const Stopping& st : kStopping) {
            for (const double alt : kAlts) {
                for (const double wind : kWinds) {
                    // Both start at 0, so the first weight of each series always passes the strict
                    // checks.
                    double lastDist = 0, lastContam = 0;
                    // Nineteen weights: 13608 + 18 × 577 = 23994 kg is the last one within 23995.
                    for (double weight = 13608; weight <= 23995; weight += 577) {
                        SCOPED_TRACE(testing::Message() << "cond " << cond << " tr " << st.reversers << " "
                                                        << alt << " ft " << wind << " kt " << weight << " kg");
                        ResetPerfState();
                        SetPerfWeightLimits();
                        Perf.RwyCond = cond;
                        Perf.TRstate = st.reversers;
                        Perf.VrefIncrement = st.vrefIncrement;
                        Perf.InputWeight = weight;
                        Perf.PressAlt = alt;
                        Perf.OAT = 0;
                        // OAT and runway length are held fixed, so only weight varies along the
                        // series.
                        Perf.RwyLength = 2000;
                        Perf.WindComp = wind;
                        LandingCalc();
                        EXPECT_GT(Perf.LandDist, lastDist);
                        // Only codes 2 and up compute a contaminated distance of their own.
                        if (cond >= 2) EXPECT_GT(Perf.LandDistContam, lastContam);
                        lastDist = Perf.LandDist;
                        lastContam = Perf.LandDistContam;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace cv612
