// The takeoff and flight-path charts read through their whole procedures
// (cold/hot switch at the altitude's break temperature, altitude
// interpolation, variant increments, later stages), not line by line:
// - more bleed air or anti-ice never helps: (OFF, Closed) reads at least as
//   well as (OFF, Open) and as Cowl, Cowl at least as well as Cowl+Wing;
// - where the cold/hot switch passes, no variant jumps more than the
//   reference variant (OFF, Closed) or OFF, whose lowest and highest lines are
//   printed, jumps anywhere in the chart.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "perf/core/climb_limit.h"
#include "perf/core/field_chart_data.h"
#include "tests/perf/climb/climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

// A configuration as the takeoff window sets it.
struct Variant {
    const char* name;
    int antiIce, bleed;
    int breakIndex;  // its line in the chart's break-temperature table
};

struct Chart {
    const char* name;
    void (*run)();
    double PerfState::*out;
    int flaps;
    bool more;                   // true: more is better (weight, gradient, height); false: distance
    const ChartLine* breakTemp;  // break-temperature table
    bool bleeds;                 // variants by anti-ice and bleeds (else by anti-ice alone)
    double topAlt;               // highest altitude line
    bool segment;                // read at SegPressAlt and ChartTemp
};

void ClimbLimF8() { Perf.FlapSel = 1, CalcClimbLimWeight(); }
void ClimbLimF20() { Perf.FlapSel = 2, CalcClimbLimWeight(); }

const Chart kCharts[] = {
    {"climb-limited weight F8", ClimbLimF8, &PerfState::ClimbLimWeight, 1, true, kClimbBreakTempF8, true, 10000, false},
    {"climb-limited weight F20", ClimbLimF20, &PerfState::ClimbLimWeight, 2, true, kClimbBreakTempF20, true, 10000, false},
    {"first segment F8", FirstSegGradF8, &PerfState::FirstSegGrad, 1, true, kFirstSegF8Break, true, 10000, false},
    {"first segment F20", FirstSegGradF20, &PerfState::FirstSegGrad, 2, true, kFirstSegF20Break, true, 10000, false},
    {"second segment F8", SecondSegGradF8, &PerfState::SecondSegGrad, 1, true, kSecondSegF8Break, true, 10000, false},
    {"second segment F20", SecondSegGradF20, &PerfState::SecondSegGrad, 2, true, kSecondSegF20Break, true, 10000, false},
    {"acceleration segment F8", AccelSegDistF8, &PerfState::AccelSegDist, 1, false, kAccelSegF8Break, false, 14000, true},
    {"acceleration segment F20", AccelSegDistF20, &PerfState::AccelSegDist, 2, false, kAccelSegF20Break, false, 14000, true},
    {"final segment", FinalSegGradChart, &PerfState::FinalSegGrad, 1, true, kFinalSegBreak, false, 10000, false},
    {"level-off height F8", MaxLevelOffHtF8, &PerfState::MaxLevelOffHt, 1, true, kMaxLevelOffF8Break, true, 10000, false},
    {"level-off height F20", MaxLevelOffHtF20, &PerfState::MaxLevelOffHt, 2, true, kMaxLevelOffF20Break, true, 10000, false},
};

const Variant kOffClosed{"(OFF, Closed)", 0, 0, 3}, kOffOpen{"(OFF, Open)", 0, 1, 2},
    kCowl{"(Cowl, Closed)", 1, 0, 0}, kCowlWing{"(Cowl+Wing, Closed)", 2, 0, 1};
const Variant kOff{"OFF", 0, 0, 2}, kCowlOnly{"Cowl", 1, 0, 0}, kCowlWingOnly{"Cowl+Wing", 2, 0, 1};

struct Pair {
    Variant better, worse;
};
std::vector<Pair> Pairs(const Chart& c) {
    if (c.bleeds) return {{kOffClosed, kOffOpen}, {kOffClosed, kCowl}, {kCowl, kCowlWing}};
    return {{kOff, kCowlOnly}, {kCowlOnly, kCowlWingOnly}};
}
std::vector<Variant> Variants(const Chart& c) {
    if (c.bleeds) return {kOffClosed, kOffOpen, kCowl, kCowlWing};
    return {kOff, kCowlOnly, kCowlWingOnly};
}

// Anti-ice is not taken above 10 deg C; the window takes up to 54 deg C.
double TopTemp(const Variant& v) { return v.antiIce != 0 ? 10.0 : 54.0; }

class AssembledCharts : public ClimbTest {
protected:
    double Read(const Chart& c, const Variant& v, double alt, double temp, double weight, int apr) {
        ResetPerfState();
        SetPerfWeightLimits();
        Config(alt, temp, weight);
        Perf.FlapSel = static_cast<std::int16_t>(c.flaps);
        Perf.EngAntiIce = static_cast<std::int16_t>(v.antiIce);
        Perf.BleedSel = static_cast<std::int16_t>(v.bleed);
        Perf.APRarmed = static_cast<std::int16_t>(apr);
        Perf.SegPressAlt = alt;
        Perf.ChartTemp = temp;
        c.run();
        return Perf.*c.out;
    }
    // Largest change of the reading where the switch passes (just below the
    // break temperature against at it), over the chart's altitudes.
    double MaxSwitchJump(const Chart& c, const Variant& v, double* where) {
        double worst = 0;
        for (double h = 0; h <= c.topAlt; h += 50) {
            const double tb = EvalLine(c.breakTemp[v.breakIndex], h);
            if (tb > TopTemp(v) || tb < -54) continue;
            const double below = std::nextafter(tb, -std::numeric_limits<double>::infinity());
            const double j = std::fabs(Read(c, v, h, tb, 19000, 1) - Read(c, v, h, below, 19000, 1));
            if (j > worst) worst = j, *where = h;
        }
        return worst;
    }
};

TEST_F(AssembledCharts, MoreBleedOrAntiIceNeverHelps) {
    for (const Chart& c : kCharts) {
        for (const Pair& p : Pairs(c)) {
            int points = 0, bad = 0;
            double worst = 0;
            std::string at;
            const double top = std::fmin(TopTemp(p.better), TopTemp(p.worse));
            for (int apr : {1, 0})
                for (double w : {14000.0, 19000.0, 24000.0})
                    for (double h = 0; h <= c.topAlt; h += 250)
                        for (double t = -40; t <= top; t += 1) {
                            const double b = Read(c, p.better, h, t, w, apr);
                            const double x = Read(c, p.worse, h, t, w, apr);
                            const double excess = c.more ? x - b : b - x;
                            ++points;
                            if (excess > 1e-9 * std::fmax(1.0, std::fabs(b))) {
                                ++bad;
                                if (excess > worst) {
                                    worst = excess;
                                    at = std::to_string(h) + " ft, " + std::to_string(t) + " C, " +
                                         std::to_string(w) + " kg, APR " + std::to_string(apr);
                                }
                            }
                        }
            EXPECT_EQ(bad, 0) << c.name << ": " << p.worse.name << " better than " << p.better.name << " at "
                              << bad << " of " << points << " points, by up to " << worst << " (" << at << ")";
        }
    }
}

TEST_F(AssembledCharts, SwitchJumpsNoLargerThanTheReferenceVariants) {
    for (const Chart& c : kCharts) {
        const std::vector<Variant> vs = Variants(c);
        double refAt = 0;
        const double bound = MaxSwitchJump(c, vs[0], &refAt);
        for (std::size_t k = 1; k < vs.size(); ++k) {
            double at = 0;
            const double j = MaxSwitchJump(c, vs[k], &at);
            EXPECT_LE(j, bound * (1 + 1e-9)) << c.name << " " << vs[k].name << " jumps " << j << " at " << at
                                              << " ft; the reference " << bound << " at " << refAt << " ft";
        }
    }
}

}  // namespace
}  // namespace cv612::test
