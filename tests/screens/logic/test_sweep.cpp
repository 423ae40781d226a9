// A seeded random sweep of the whole takeoff and landing calculation through
// the windows' Go checks: every case is typed as box texts and option buttons,
// checked, stored and calculated as the window's Go press does it, then laid
// out as the window shows it.
//
// Each press must give finite results, limit weights in range, a takeoff
// weight that is the least of the limits, and V1 <= VR <= V2 as shown. Each
// random case is then pressed again with one input made worse (hotter,
// higher, more tailwind, a worse slope, a shorter runway): the weight must
// not rise (and on landing the distances at the same weight must not fall).
// Every violation names the pair of entries. Violations the printed charts or
// the prescribed procedure cause are listed below as known, with their cause
// and their largest size; anything else fails.
//
// Environment: CV612_SWEEP_SEED (default 612) and CV612_SWEEP_SCALE (a whole
// factor on the number of cases) run a different or a longer sweep. The known
// list and its sizes are explained in sweep_known.md beside this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "perf/core/perf_state.h"
#include "perf/core/press_wind.h"
#include "perf/core/takeoff.h"
#include "perf/core/weight_limits.h"
#include "perf/landing/landing.h"
#include "screens/logic/landing_logic.h"
#include "screens/logic/runway_choices.h"
#include "base/numtext.h"
#include "screens/logic/takeoff_logic.h"

namespace cv612 {
namespace {

// ---------------------------------------------------------------- what is swept

// Runway conditions of the takeoff window swept (all of them).
constexpr int kTakeoffConditions[] = {0, 1, 2, 3, 4, 5, 6};
// Runway conditions of the landing window swept (all of them).
constexpr int kLandingConditions[] = {0, 1, 2, 3, 4, 5};
static_assert(std::size(kTakeoffConditions) == kTakeoffRunwayChoiceCount);
static_assert(std::size(kLandingConditions) == kLandingRunwayChoiceCount);

// Cases per calculation; each case is pressed once as drawn and once per
// input made worse (about six presses). A takeoff press costs about twenty
// landing presses (its searches read the field-length charts many times), so
// the landing sweep takes the larger share of the presses. Sanitizer builds
// and builds without optimisation sweep a twentieth.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CV612_SWEEP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(CV612_SWEEP_SANITIZED) || !defined(__OPTIMIZE__)
constexpr int kCaseDivisor = 20;
#else
constexpr int kCaseDivisor = 1;
#endif
constexpr int kTakeoffCases = 1500 / kCaseDivisor;
constexpr int kLandingCases = 15000 / kCaseDivisor;

// The lowest takeoff weight on the charts: below it a case is off the chart.
constexpr double kLowestWeight = kMinTOWeight;

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return std::atoi(v);
}

// ---------------------------------------------------------------- random draws

// Draws from the 64-bit Mersenne twister, whose output the standard fixes, so
// a seed gives the same cases with every standard library.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : g_(seed) {}
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(g_() >> 11) * 0x1.0p-53; }
    // A whole number from lo to hi, both included.
    int Int(int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(Unit() * (hi - lo + 1));
    }
    bool Chance(double p) { return Unit() < p; }

private:
    std::mt19937_64 g_;
};

std::string Tenths(int t) { return PlainNumber(t / 10.0); }
std::string Hundredths(int h) { return PlainNumber(h / 100.0); }

// The altimeter setting as typed: in-Hg with a point, four digits without
// one, or hPa.
struct Altimeter {
    int form = 0;   // 0 "29.92", 1 "2992", 2 "1013" (hPa)
    int value = 2992;  // hundredths of in-Hg, or whole hPa
    std::string Text() const { return form == 0 ? Hundredths(value) : std::to_string(value); }
    double Setting() const { return form == 2 ? value : value / 100.0; }
};

Altimeter DrawAltimeter(Draw& d) {
    Altimeter a;
    a.form = d.Int(0, 2);
    a.value = a.form == 2 ? d.Int(965, 1050) : d.Int(2850, 3100);
    return a;
}

// The pressure altitude the check computes from the field elevation.
double PressAltOf(int elev, const Altimeter& a) { return CalcPressAlt(elev, a.Setting()); }

// Wind from direction `dir` at `speed` on runway heading `hdg`: the component
// the check computes (positive headwind, not yet capped).
double WindCompOf(int dir, int speed, int hdg) { return CalcWindComp(dir, speed, hdg); }

// A wind whose tailwind does not exceed 10 kt.
void DrawWind(Draw& d, int hdg, int& dir, int& speed) {
    do {
        dir = d.Int(0, 360);
        speed = d.Chance(0.1) ? 0 : d.Int(1, 40);
    } while (WindCompOf(dir, speed, hdg) < -10);
}

// A wind with less headwind (or more tailwind) than the one given, within the
// 10 kt tailwind limit. False when there is none (already 10 kt of tailwind).
bool WorseWind(Draw& d, int hdg, int& dir, int& speed) {
    const double comp = std::min(30.0, WindCompOf(dir, speed, hdg));
    for (int attempt = 0; attempt < 50; ++attempt) {
        int ndir = dir, nspeed = speed;
        if (d.Chance(0.5)) {
            nspeed = d.Int(0, 40);
        } else {
            ndir = d.Int(0, 360);
            nspeed = d.Int(0, 40);
        }
        const double c = WindCompOf(ndir, nspeed, hdg);
        if (c >= -10 && std::min(30.0, c) < comp) {
            dir = ndir;
            speed = nspeed;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- violations

// One property broken by one press or one pair of presses.
struct Finding {
    std::string property;
    double size = 0;  // kg, kt or m by how much it is broken
    std::string entries;
};

// Known violations: a property, where it occurs, its largest size seen, and
// its cause. A finding of that property where `where` holds, no larger than
// `maxSize`, is counted and reported, not failed.
template <class Case>
struct Known {
    std::string property;
    std::function<bool(const Case& worse, const Case& better)> where;
    double maxSize;
    const char* cause;
};

// Collects the findings of a sweep: known ones by table row, unknown ones as
// failures naming the entries (the first few of each property in full).
template <class Case>
class Findings {
public:
    explicit Findings(const std::vector<Known<Case>>& known) : known_(known), knownCount_(known.size()),
                                                               knownMax_(known.size()) {}

    void Add(const Case& worse, const Case& better, Finding f) {
        for (std::size_t k = 0; k < known_.size(); ++k) {
            const Known<Case>& row = known_[k];
            if (f.property == row.property && f.size <= row.maxSize && row.where(worse, better)) {
                ++knownCount_[k];
                knownMax_[k] = std::max(knownMax_[k], f.size);
                return;
            }
        }
        Tally& t = unknown_[f.property];
        ++t.count;
        if (f.size > t.worst.size) t.worst = f;
        if (t.count <= kListed) ADD_FAILURE() << f.property << " broken by " << f.size << ": " << f.entries;
    }

    // What the sweep found, for the log.
    std::string Summary() const {
        std::ostringstream s;
        for (std::size_t k = 0; k < known_.size(); ++k) {
            s << "known: " << known_[k].property << " (" << known_[k].cause << "): " << knownCount_[k]
              << " pairs, largest " << knownMax_[k] << "\n";
        }
        for (const auto& [property, t] : unknown_) {
            s << "UNKNOWN: " << property << ": " << t.count << " findings, largest " << t.worst.size << " at "
              << t.worst.entries << "\n";
        }
        return s.str();
    }

private:
    static constexpr int kListed = 10;
    struct Tally {
        int count = 0;
        Finding worst;
    };
    const std::vector<Known<Case>>& known_;
    std::vector<int> knownCount_;
    std::vector<double> knownMax_;
    std::map<std::string, Tally> unknown_;
};

// Relative slack for comparing computed weights and distances.
bool Above(double a, double b) { return a > b + 1e-9 * std::max(1.0, std::fabs(b)); }

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool ShowsNonNumber(const std::string& text) {
    for (const char* bad : {"nan", "NaN", "inf", "Inf", "INF"})
        if (text.find(bad) != std::string::npos) return true;
    return false;
}

// The number a line of an output text shows: the line starting with `label`,
// the value before its unit. NaN when there is no such line.
double ShownValue(const std::string& text, const std::string& label, const std::string& unit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.rfind(label, 0) == 0) {
            const std::size_t u = line.rfind(unit);
            const std::size_t sp = line.rfind(' ', u == std::string::npos ? line.size() : u - 1);
            if (u != std::string::npos && sp != std::string::npos) return LeadingNumber(line.substr(sp + 1));
        }
        start = end + 2;
    }
    return std::nan("");
}

// The airport and weather boxes 1 to 8, the same on both windows.
struct AirportBoxes {
    int elev = 0, hdg = 0, rwy = 2000, slope = 0 /* tenths % */, temp = 150 /* tenths deg C */;
    Altimeter alt;
    int wdir = 0, wspd = 0;

    double PressAlt() const { return PressAltOf(elev, alt); }

    template <std::size_t N>
    void FillAirportBoxes(std::array<std::string, N>& t) const {
        t[1] = std::to_string(elev);
        t[2] = std::to_string(hdg);
        t[3] = std::to_string(rwy);
        t[4] = Tenths(slope);
        t[5] = alt.Text();
        t[6] = Tenths(temp);
        t[7] = std::to_string(wdir);
        t[8] = std::to_string(wspd);
    }
};

// ---------------------------------------------------------------- takeoff

struct TakeoffCase : AirportBoxes {
    int flaps = 1, eai = 1, bld = 1, apr = 1, tr = 1;  // option buttons, numbered as the controls
    int cond = 0;
    int mode = 0, sidUnit = 1, distUnit = 0;
    int box9 = 0, box10 = 0;  // mode 1: gradient (tenths % or whole ft/NM), SID altitude (ft);
                              // mode 2: height (ft), distance (ft, tenths NM or m)
    int clearway = 0, stopway = 0;
    bool useWeight = false;
    int weight = 0;

    TakeoffEntry Entry() const {
        TakeoffEntry e;
        auto& t = e.Text1;
        FillAirportBoxes(t);
        if (mode == 1) {
            t[9] = sidUnit == 1 ? Tenths(box9) : std::to_string(box9);
            t[10] = std::to_string(box10);
        } else if (mode == 2) {
            t[9] = std::to_string(box9);
            t[10] = distUnit == 1 ? Tenths(box10) : std::to_string(box10);
        } else {
            t[9] = t[10] = "0";
        }
        t[13] = useWeight ? std::to_string(weight) : "";
        t[14] = std::to_string(clearway);
        t[15] = std::to_string(stopway);
        e.OptionFlaps = flaps;
        e.OptionEAI = eai;
        e.OptionBLD = bld;
        e.OptionTR = tr;
        e.OptionAPR = apr;
        e.CheckWeight = useWeight;
        e.TORwyCond = static_cast<std::int16_t>(cond);
        e.ObsSIDMode = mode;
        e.SIDUnit = sidUnit;
        e.ObsDistUnit = distUnit;
        return e;
    }

    std::string Describe() const {
        static const char* kEai[] = {"", "OFF", "Cowl", "Cowl+Wing"};
        std::ostringstream s;
        const TakeoffEntry e = Entry();
        s << "{flaps " << (flaps == 1 ? 8 : 20) << ", anti-ice " << kEai[eai] << ", bleeds "
          << (bld == 1 ? "Closed" : "Open") << ", APR " << (apr == 1 ? "Armed" : "Off") << ", condition " << cond;
        if (mode == 1) s << ", SID " << (sidUnit == 1 ? "%" : "ft/NM");
        if (mode == 2) s << ", obstacle " << (distUnit == 0 ? "ft" : distUnit == 1 ? "NM" : "m");
        if (useWeight) s << ", proposed weight";
        s << ", boxes";
        for (int k = 1; k <= kTakeoffBoxCount; ++k) s << (k == 1 ? " " : "|") << e.Text1[k];
        s << "}";
        return s.str();
    }
};

// The hottest temperature (tenths) the window takes at this case's altitude and anti-ice.
int HottestTakeoffTemp(const TakeoffCase& c) {
    const double limit = std::min(50.0, 54 - 0.0023571 * c.PressAlt());
    int t = static_cast<int>(std::floor(limit * 10)) - 1;
    if (c.eai > 1) t = std::min(t, 100);
    return t;
}

TakeoffCase DrawTakeoffCase(Draw& d, int cond) {
    TakeoffCase c;
    c.cond = cond;
    c.flaps = d.Int(1, 2);
    // Anti-ice only with the bleeds closed; bleeds open only without anti-ice.
    c.eai = d.Chance(0.3) ? d.Int(2, 3) : 1;
    c.bld = c.eai > 1 ? 1 : d.Int(1, 2);
    c.apr = d.Int(1, 2);
    c.tr = d.Int(1, 2);
    do {
        c.elev = d.Chance(0.1) ? 0 : d.Int(0, 10000);
        c.alt = DrawAltimeter(d);
    } while (c.PressAlt() > 10000);
    c.hdg = d.Int(0, 360);
    c.rwy = d.Int(1800, 4000);
    c.slope = d.Int(-20, 20);
    const int hottest = HottestTakeoffTemp(c);
    c.temp = c.eai > 1 ? d.Int(-400, std::min(100, hottest)) : d.Int(-400, hottest);
    DrawWind(d, c.hdg, c.wdir, c.wspd);
    c.mode = d.Int(0, 2);
    if (c.mode == 1) {
        c.sidUnit = d.Int(0, 1);
        c.box9 = c.sidUnit == 1 ? d.Int(10, 80) : d.Int(60, 500);
        c.box10 = c.elev + d.Int(300, 6000);
    } else if (c.mode == 2) {
        c.distUnit = d.Int(0, 2);
        c.box9 = d.Int(30, 1500);
        c.box10 = c.distUnit == 0 ? d.Int(1000, 60000) : c.distUnit == 1 ? d.Int(2, 100) : d.Int(300, 18000);
    }
    if (d.Chance(0.3)) c.clearway = d.Int(0, c.rwy / 4);
    if (d.Chance(0.3)) c.stopway = d.Int(0, 400);
    c.useWeight = d.Chance(0.2);
    if (c.useWeight) c.weight = d.Int(13608, 23995);
    return c;
}

// What one press of Go gives.
struct TakeoffPress {
    std::string failures;  // the check's failure list ("" passed)
    bool offChart = false;
    double weight = 0;  // CalcWeight, unrounded; 0 off the chart
    double field = 0, climb = 0, brake = 0, obs = 0, tire = 0, input = 0;
    bool finite = true;
    double v1 = 0, vr = 0, v2 = 0;  // as shown
    std::string shown;
};

TakeoffPress PressTakeoff(const TakeoffCase& c) {
    ResetPerfState();
    SetPerfWeightLimits();
    TakeoffPress r;
    const TakeoffCheck check = CheckTakeoffEntry(c.Entry());
    StoreTakeoffCheck(check);
    r.failures = check.Failures;
    if (!check.Passed()) return r;
    const double oat = Perf.OAT;
    TakeoffCalc();
    Perf.OAT = oat;
    const PerfState& p = Perf;
    r.offChart = p.OffChart == kTrue;
    r.weight = r.offChart ? 0 : p.CalcWeight;
    r.field = p.FieldLimWeight;
    r.climb = p.ClimbLimWeight;
    r.brake = p.BrakeLimWeight;
    r.obs = p.ObsLimWeight;
    r.tire = p.TireLimWeight;
    r.input = p.InputWeight;
    r.finite = AllFinite({p.CalcWeight, p.FieldLimWeight, p.ClimbLimWeight, p.BrakeLimWeight, p.ObsLimWeight,
                          p.TireLimWeight, p.V1, p.VR, p.V2, p.V1mbe, p.V1min, p.TOFieldLength, p.ReqFieldLength,
                          p.FirstSegGrad, p.SecondSegGrad, p.AccelSegDist, p.FinalSegGrad, p.LevelOffHeight,
                          p.TakeoffN1, p.APRN1, p.MCTN1, p.Vref, p.FinalSegSpd});
    const ScreenOutput out = BuildTakeoffOutput(OutputFrame{"N612CV", ""});
    r.shown = out.OutputA + out.OutputB + out.BoxA + out.BoxB;
    r.v1 = ShownValue(out.OutputB, " V1 ", " (Kts)");
    r.vr = ShownValue(out.OutputB, " VR ", " (Kts)");
    r.v2 = ShownValue(out.OutputB, " V2 ", " (Kts)");
    return r;
}

// ---------------------------------------------------------------- chart bounds

// The field-length-limited weight of a case as the takeoff calculation reads
// it (step 4 of the procedure: the dry charts, then the wet or contaminated
// chart), with the later stages left out: no obstacle or SID, the climb and
// tyre limits held at the maximum weight. `offChart` as the procedure sets it
// at that step (a contaminated weight below the lowest chart weight).
struct FieldReading {
    bool refused = false;
    bool offChart = false;
    double weight = 0;
};

FieldReading ReadFieldLimit(const TakeoffCase& c) {
    static const TakeoffProcs procs = [] {
        TakeoffProcs p = DefaultTakeoffProcs();
        p.TireLimWeightF8 = [] { Perf.TireLimWeight = Perf.PerfMaxTOW; };
        p.CalcClimbLimWeight = [] { Perf.ClimbLimWeight = Perf.PerfMaxTOW; };
        auto none = [] {};
        for (auto* f : {&p.CalcVR, &p.CalcV2, &p.V1LimitChart, &p.CalcBrakeLimWeight, &p.DryReqFieldLength,
                        &p.WetReqFieldLength, &p.ContamReqFieldLength, &p.CalcFirstSegGrad, &p.CalcSecondSegGrad,
                        &p.CalcPressHeight, &p.CalcAccelSegDist, &p.FinalSegGradChart, &p.CalcTakeoffN1,
                        &p.CalcAPRN1, &p.CalcMCTN1, &p.VrefChart, &p.FinalSegSpeedChart})
            *f = none;
        return p;
    }();
    ResetPerfState();
    SetPerfWeightLimits();
    FieldReading r;
    const TakeoffCheck check = CheckTakeoffEntry(c.Entry());
    StoreTakeoffCheck(check);
    if (!check.Passed()) {
        r.refused = true;
        return r;
    }
    TakeoffCalcWith(procs);
    r.offChart = Perf.OffChart == kTrue;
    r.weight = Perf.FieldLimWeight;
    return r;
}

// Every case of the bound grids below for one runway condition and flap
// setting: the four bleed and anti-ice settings, APR armed and off, one and
// both reversers, 0 to 10000 ft by 1000 ft and runways 1800 to 4000 m by
// 200 m; `each` sets the rest and reads the charts.
template <class Each>
void ForEachBoundCase(int cond, int flaps, Each&& each) {
    for (int config = 0; config < 4; ++config) {
        for (int apr : {1, 2}) {
            for (int tr : {1, 2}) {
                for (int elev = 0; elev <= 10000; elev += 1000) {
                    for (int rwy = 1800; rwy <= 4000; rwy += 200) {
                        TakeoffCase c;
                        c.cond = cond;
                        c.flaps = flaps;
                        c.eai = config < 2 ? 1 : config;
                        c.bld = config == 1 ? 2 : 1;
                        c.apr = apr;
                        c.tr = tr;
                        c.elev = elev;
                        c.rwy = rwy;
                        each(c);
                    }
                }
            }
        }
    }
}

// The bounds of the known list that the charts decide: on a grid of every
// admitted input (both flap settings, the four bleed and anti-ice settings,
// APR armed and off, one and both reversers, 0 to 10000 ft by 1000 ft,
// -40 deg C to the hottest admitted by 5 deg C, runways 1800 to 4000 m by
// 200 m, 10 kt of tailwind to 30 kt of headwind by 10 kt, slopes -2 to +2 %
// by 0.2 %), for each runway condition: the largest rise of the
// field-length-limited weight when the runway slopes more uphill (every pair
// of slopes of the grid), and the largest weight a case comes on the chart
// at when it was off the chart on the less uphill slope (above the lowest
// chart weight). Run by hand (some minutes per condition); the sizes are
// written in sweep_known.md and in kChartBounds.
//   CV612_BOUND_COND=6 ./build/test_screens_logic --gtest_also_run_disabled_tests
//       --gtest_filter='Sweep.DISABLED_ChartBoundsUphill'
TEST(Sweep, DISABLED_ChartBoundsUphill) {
    const int only = EnvInt("CV612_BOUND_COND", -1);
    for (int cond : kTakeoffConditions) {
        if (!IsContaminated(TakeoffRunwayAt(cond)) || (only >= 0 && cond != only)) continue;
        for (int flaps : {1, 2}) {
            double rise = 0, onChart = 0;
            std::string riseAt, onAt;
            // Every slope of the grid for one case; every pair of them.
            auto slopes = [&](TakeoffCase c) {
                std::vector<FieldReading> at;
                for (int slope = -20; slope <= 20; slope += 2) {
                    c.slope = slope;
                    at.push_back(ReadFieldLimit(c));
                }
                for (std::size_t i = 0; i < at.size(); ++i) {
                    for (std::size_t j = i + 1; j < at.size(); ++j) {
                        const FieldReading& a = at[i];
                        const FieldReading& b = at[j];
                        if (a.refused || b.refused || b.offChart) continue;
                        auto where = [&] {
                            c.slope = -20 + 2 * static_cast<int>(j);
                            return c.Describe() + " from slope " + Tenths(-20 + 2 * static_cast<int>(i));
                        };
                        if (!a.offChart && b.weight - a.weight > rise) {
                            rise = b.weight - a.weight;
                            riseAt = where();
                        }
                        if (a.offChart && b.weight - kLowestWeight > onChart) {
                            onChart = b.weight - kLowestWeight;
                            onAt = where();
                        }
                    }
                }
            };
            ForEachBoundCase(cond, flaps, [&](TakeoffCase c) {
                for (int wind : {-10, 0, 10, 20, 30}) {
                    c.hdg = 360;
                    c.wdir = wind < 0 ? 180 : 360;
                    c.wspd = std::abs(wind);
                    for (int temp = -400; temp <= HottestTakeoffTemp(c); temp += 50) {
                        c.temp = temp;
                        slopes(c);
                    }
                }
            });
            std::cout << "condition " << cond << ", flaps " << (flaps == 1 ? 8 : 20) << ": uphill rise up to "
                      << rise << " kg at " << riseAt << "\n    comes on chart up to " << onChart
                      << " kg above the lowest weight at " << onAt << std::endl;
        }
    }
}

// The rise of the field-length-limited weight from the least headwind (a
// wind square across the runway, whose component is a rounding above zero)
// to calm, on the same grid as above by runway condition (0 to 6) and flap
// setting, slopes by 0.5 %: the step of the charts at 0 kt, the largest
// weight a worse wind can gain without an obstacle or SID.
//   CV612_BOUND_COND=2 ./build/test_screens_logic --gtest_also_run_disabled_tests
//       --gtest_filter='Sweep.DISABLED_ChartBoundsCalmWind'
TEST(Sweep, DISABLED_ChartBoundsCalmWind) {
    const int only = EnvInt("CV612_BOUND_COND", -1);
    for (int cond : kTakeoffConditions) {
        if (only >= 0 && cond != only) continue;
        for (int flaps : {1, 2}) {
            double rise = 0;
            std::string riseAt;
            ForEachBoundCase(cond, flaps, [&](TakeoffCase c) {
                for (int slope = -20; slope <= 20; slope += 5) {
                    c.slope = slope;
                    c.hdg = 110;
                    c.wdir = 200;
                    for (int temp = -400; temp <= HottestTakeoffTemp(c); temp += 50) {
                        c.temp = temp;
                        c.wspd = 1;
                        const FieldReading across = ReadFieldLimit(c);
                        c.wspd = 0;
                        const FieldReading calm = ReadFieldLimit(c);
                        if (across.refused || calm.refused || calm.offChart) continue;
                        const double r =
                            across.offChart ? calm.weight - kLowestWeight : calm.weight - across.weight;
                        if (r > rise) {
                            rise = r;
                            riseAt = c.Describe();
                        }
                    }
                }
            });
            std::cout << "condition " << cond << ", flaps " << (flaps == 1 ? 8 : 20) << ": calm rises up to " << rise
                      << " kg at " << riseAt << std::endl;
        }
    }
}

// VR above V2: the largest over a grid of whole takeoff presses (no obstacle
// or SID, calm; both flap settings, the four bleed and anti-ice settings, APR
// armed and off, 0 to 10000 ft by 250 ft, -40 deg C to the hottest by 1 deg C,
// runways 1800 and 4000 m, slopes -2 to +2 % by 0.5 %, the weight from the
// charts or proposed at 13608, 14500 and 16000 kg), as shown and unrounded, by
// flap setting and whether the runway slopes uphill.
//   ./build/test_screens_logic --gtest_also_run_disabled_tests --gtest_filter='Sweep.DISABLED_ChartBoundsVRV2'
TEST(Sweep, DISABLED_ChartBoundsVRV2) {
    double shown[2][2] = {}, plain[2][2] = {};  // [flaps 8, 20][level or downhill, uphill]
    std::string at[2][2];
    for (int flaps : {1, 2}) {
        for (int config = 0; config < 4; ++config) {
            for (int apr : {1, 2}) {
                for (int elev = 0; elev <= 10000; elev += 250) {
                    for (int rwy : {1800, 4000}) {
                        for (int slope = -20; slope <= 20; slope += 5) {
                            for (int weight : {0, 13608, 14500, 16000}) {
                                TakeoffCase c;
                                c.flaps = flaps;
                                c.eai = config < 2 ? 1 : config;
                                c.bld = config == 1 ? 2 : 1;
                                c.apr = apr;
                                c.elev = elev;
                                c.rwy = rwy;
                                c.slope = slope;
                                c.useWeight = weight != 0;
                                c.weight = weight;
                                c.hdg = 360;
                                c.wdir = 360;
                                for (int temp = -400; temp <= HottestTakeoffTemp(c); temp += 10) {
                                    c.temp = temp;
                                    const TakeoffPress r = PressTakeoff(c);
                                    if (!r.failures.empty() || r.offChart) continue;
                                    const int f = flaps - 1, u = slope > 0 ? 1 : 0;
                                    plain[f][u] = std::max(plain[f][u], Perf.VR - Perf.V2);
                                    if (r.vr - r.v2 > shown[f][u]) {
                                        shown[f][u] = r.vr - r.v2;
                                        at[f][u] = c.Describe();
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    for (int f : {0, 1})
        for (int u : {0, 1})
            std::cout << "flaps " << (f == 0 ? 8 : 20) << (u ? ", uphill" : ", level or downhill")
                      << ": VR - V2 up to " << plain[f][u] << " kt, as shown " << shown[f][u] << " kt at " << at[f][u]
                      << std::endl;
}

// The limit that set the takeoff weight (the first of equal ones).
std::string LimitingName(const TakeoffPress& r) {
    if (r.offChart) return "off-chart";
    const std::pair<const char*, double> limits[] = {{"proposed", r.input != 0 ? r.input : 1e9},
                                                     {"field", r.field}, {"climb", r.climb}, {"brake", r.brake},
                                                     {"obstacle/SID", r.obs}, {"tire", r.tire}};
    for (const auto& [name, w] : limits)
        if (w == r.weight) return name;
    return "maximum";
}

// The properties of one press.
void CheckTakeoffPress(const TakeoffCase& c, const TakeoffPress& r, Findings<TakeoffCase>& f) {
    const std::string who = c.Describe();
    auto add = [&](const char* property, double size) { f.Add(c, c, Finding{property, size, who}); };
    if (!r.failures.empty()) {
        add("admitted entries refused", 1);
        return;
    }
    if (!r.finite) add("finite results", 1);
    if (ShowsNonNumber(r.shown)) add("no NaN or infinity shown", 1);
    const double maxTOW = 23995;
    for (double limit : {r.field, r.climb, r.brake, r.obs, r.tire}) {
        if (limit < 0) add("limits from 0 to the maximum weight", -limit);
        if (limit > maxTOW) add("limits from 0 to the maximum weight", limit - maxTOW);
    }
    if (r.offChart) return;
    double least = std::min({r.field, r.climb, r.brake, r.obs, r.tire, maxTOW});
    if (r.input != 0) least = std::min(least, r.input);
    if (Above(r.weight, least) || Above(least, r.weight)) add("takeoff weight the least of the limits",
                                                             std::fabs(r.weight - least));
    if (!(r.v1 <= r.vr)) add("V1 <= VR as shown", std::isnan(r.v1 - r.vr) ? 1 : r.v1 - r.vr);
    if (!(r.vr <= r.v2)) add("VR <= V2 as shown", std::isnan(r.vr - r.v2) ? 1 : r.vr - r.v2);
}

// One input made worse for takeoff. Returns false when no admitted worse
// value exists for this case.
using TakeoffChange = bool (*)(Draw&, TakeoffCase&);

bool TakeoffHotter(Draw& d, TakeoffCase& c) {
    const int hottest = HottestTakeoffTemp(c);
    if (c.temp >= hottest) return false;
    c.temp = d.Int(c.temp + 1, std::min(hottest, c.temp + 150));
    return true;
}

bool TakeoffHigher(Draw& d, TakeoffCase& c) {
    const TakeoffCase before = c;
    for (int attempt = 0; attempt < 20; ++attempt) {
        c = before;
        const int up = d.Int(1, 2000);
        c.elev += up;
        if (c.mode == 1) c.box10 += up;  // the same height to climb
        const bool sidTaken = c.mode != 1 || c.box10 <= 18000;
        if (c.PressAlt() <= 10000 && c.PressAlt() > before.PressAlt() && c.temp <= HottestTakeoffTemp(c) && sidTaken)
            return true;
    }
    c = before;
    return false;
}

bool TakeoffTailwind(Draw& d, TakeoffCase& c) { return WorseWind(d, c.hdg, c.wdir, c.wspd); }

bool TakeoffUphill(Draw& d, TakeoffCase& c) {
    if (c.slope >= 20) return false;
    c.slope = d.Int(c.slope + 1, 20);
    return true;
}

bool TakeoffShorter(Draw& d, TakeoffCase& c) {
    // The clearway stays within a quarter of the runway.
    const int least = std::max(1800, c.clearway * 4);
    if (c.rwy <= least) return false;
    c.rwy = d.Int(std::max(least, c.rwy - 1500), c.rwy - 1);
    return true;
}

struct TakeoffChangeDef {
    const char* name;
    TakeoffChange change;
};
constexpr TakeoffChangeDef kTakeoffChanges[] = {
    {"hotter", TakeoffHotter},   {"higher", TakeoffHigher},           {"more tailwind", TakeoffTailwind},
    {"more uphill", TakeoffUphill}, {"shorter runway", TakeoffShorter},
};

// Known takeoff violations (sweep_known.md): the obstacle and SID searches,
// the temperature limit below sea level, the contaminated charts uphill and
// V1min above the flaps-20 VR.
//
// The obstacle and SID searches step down from the field-limited weight in
// steps that are fractions of (that weight - the lowest chart weight) and stop
// at the first weight whose flight path clears; the path check switches
// between its short, full and level-off-above-maximum forms and between the
// segments the obstacle falls in, so clearing is not monotone in the weight,
// and a worse case that starts from a different field limit can stop on a
// heavier clearing weight.
bool WithObstacleOrSid(const TakeoffCase& worse, const TakeoffCase&) { return worse.mode != 0; }

// Below sea level the window limits the temperature to ISA - 15 at the
// (negative) pressure altitude, while the charts read at 0 ft: a cold day on a
// lower field reads warmer than on a higher one, so raising the field can
// lower the temperature the charts see (and turn an off-chart case on).
bool ColdBelowSeaLevel(const TakeoffCase& worse, const TakeoffCase& better) {
    const double pa = better.PressAlt();
    return pa < 0 && worse.PressAlt() > pa && better.temp / 10.0 < 15 - 0.00198 * pa - 15;
}
// What the charts decide, by runway condition (0 dry, 1 wet, 2 to 4 standing
// water 3, 6.4 and 12.7 mm, 5 compacted snow, 6 ice) and flap setting.
//
// Uphill: the contaminated-runway charts add weight uphill: the ice chart by
// its printed worked readings (+0.01 % adds 9.3 kg to 15334.8 kg at 22000 kg,
// sea level: stopping on ice is shorter uphill, and the stop decides there),
// the flaps-8 12.7 mm water chart by its printed uphill factor, and the other
// water charts whose slope factors are fitted by the same factor. Where the
// dry field-length charts lose less uphill than that, the contaminated
// field-length-limited weight rises, and a case off the chart (contaminated
// weight below the lowest chart weight) can come on it.
//
// Calm wind: the charts step at 0 kt. The ice charts take a fixed 20 kg
// (flaps 8) or 12 kg (flaps 20) off after any headwind correction, so the
// least headwind reads less than calm; the printed dry wind lines and the wet
// wind lines meet their 0 kt value from the two sides a little apart. A worse
// wind can gain that step and no more.
//
// The sizes are the largest over the grids of Sweep.DISABLED_ChartBoundsUphill
// and Sweep.DISABLED_ChartBoundsCalmWind (the assembled dry and wet or
// contaminated charts), rounded up to the next kg: the rise of the weight
// with more uphill, how far above the lowest chart weight a case comes on the
// chart with more uphill, and the rise from the least headwind to calm.
struct ChartBound {
    int cond;
    int flaps;  // 1: flaps 8, 2: flaps 20
    double uphillRise;
    double uphillOnChart;
    double calmRise;
};
constexpr ChartBound kChartBounds[] = {
    {0, 1, 0, 0, 1},       {0, 2, 0, 0, 1},      // dry
    {1, 1, 0, 0, 1},       {1, 2, 0, 0, 3},      // wet
    {2, 1, 93, 0, 1},      {2, 2, 90, 0, 2},     // 3 mm water
    {3, 1, 247, 0, 1},     {3, 2, 165, 0, 2},    // 6.4 mm water
    {4, 1, 116, 0, 1},     {4, 2, 55, 0, 1},     // 12.7 mm water
    {5, 1, 0, 0, 1},       {5, 2, 0, 0, 3},      // compacted snow
    {6, 1, 2261, 2215, 21}, {6, 2, 682, 666, 15},  // ice
};
static_assert(std::size(kChartBounds) == 2 * kTakeoffRunwayChoiceCount);  // each condition, both flap settings
// The obstacle and SID searches step down from the field-length-limited
// weight in steps of a fortieth of (that weight - the lowest chart weight),
// then a twentieth and a four-hundredth of that, and stop at the first weight
// that clears. Clearing is not monotone in the weight, so a search that starts
// elsewhere (another field limit) can stop in a window of clearing weights
// that the other search's first steps stepped over. Such a window lies
// within about one first step of the other search's result; allowed: two
// first steps at the heaviest start, 2 x (23995 - 13608) / 40 = 519.35 kg
// (largest seen over 19 seeds at five times the scale: 306 kg, hotter).
constexpr double kSearchBound = 2 * (23995 - kLowestWeight) / 40;

// V1 is raised to V1min (96 kt), which lies above the flaps-20 VR on cold days
// near the lowest weight (by up to 3.1 kt at sea level and -45 deg C).
bool Flaps20(const TakeoffCase& c, const TakeoffCase&) { return c.flaps == 2; }
// VR takes the runway slope correction, V2 none: uphill at flaps 20 VR comes
// out up to 1 kt above V2 (Sweep.DISABLED_ChartBoundsVRV2; nowhere at flaps 8
// or on a level or downhill runway).
bool Flaps20Uphill(const TakeoffCase& c, const TakeoffCase&) { return c.flaps == 2 && c.slope > 0; }

const std::vector<Known<TakeoffCase>>& TakeoffKnown() {
    static const char* kSearch = "obstacle/SID step-down search over a path check that is not monotone in weight";
    static const std::vector<Known<TakeoffCase>> known = [] {
        std::vector<Known<TakeoffCase>> k{
            {"weight not rising: higher", ColdBelowSeaLevel, 23995,
             "cold limit ISA-15 taken below sea level, charts read at 0 ft"},
            {"comes on chart: higher", ColdBelowSeaLevel, 23995 - kLowestWeight,
             "cold limit ISA-15 taken below sea level, charts read at 0 ft"},
            {"V1 <= VR as shown", Flaps20, 3, "V1 raised to V1min, above the flaps-20 VR at the lowest weights"},
            {"VR <= V2 as shown", Flaps20Uphill, 1, "VR's slope correction uphill, none on V2 (flaps 20)"},
        };
        for (const ChartBound& b : kChartBounds) {
            for (bool search : {false, true}) {
                auto where = [b, search](const TakeoffCase& worse, const TakeoffCase&) {
                    return worse.cond == b.cond && worse.flaps == b.flaps && (worse.mode != 0) == search;
                };
                const double add = search ? kSearchBound : 0;
                const char* up = b.cond == 6 ? (search ? "the ice chart adds weight uphill, then the obstacle/SID search"
                                                       : "the ice chart adds weight uphill (its printed worked readings)")
                                             : (search ? "the chart's uphill factor adds weight, then the obstacle/SID search"
                                                       : "the chart's uphill factor adds more weight than the dry charts lose");
                const char* calm = search ? "the charts' step at 0 kt, then the obstacle/SID search"
                                          : "the charts' step at 0 kt (ice: the headwind subtraction)";
                k.push_back({"weight not rising: more uphill", where, b.uphillRise + add, up});
                if (b.uphillOnChart > 0) k.push_back({"comes on chart: more uphill", where, b.uphillOnChart + add, up});
                k.push_back({"weight not rising: more tailwind", where, b.calmRise + add, calm});
            }
        }
        for (const char* change : {"hotter", "higher", "more tailwind", "more uphill", "shorter runway"}) {
            k.push_back({std::string("weight not rising: ") + change, WithObstacleOrSid, kSearchBound, kSearch});
            k.push_back({std::string("comes on chart: ") + change, WithObstacleOrSid, kSearchBound, kSearch});
        }
        return k;
    }();
    return known;
}

TEST(Sweep, TakeoffThroughTheWindowCheck) {
    const int seed = EnvInt("CV612_SWEEP_SEED", 612);
    const int cases = kTakeoffCases * std::max(1, EnvInt("CV612_SWEEP_SCALE", 1));
    Draw d(static_cast<std::uint64_t>(seed));
    Findings<TakeoffCase> f(TakeoffKnown());
    long presses = 0;
    // Which limit set the weight of the cases as drawn, and how many pairs
    // went off or on the chart by which change, for the log.
    std::map<std::string, int> limiting, transitions;
    for (int n = 0; n < cases; ++n) {
        const int cond = kTakeoffConditions[n % std::size(kTakeoffConditions)];
        const TakeoffCase base = DrawTakeoffCase(d, cond);
        const TakeoffPress r = PressTakeoff(base);
        ++presses;
        CheckTakeoffPress(base, r, f);
        if (!r.failures.empty()) continue;
        ++limiting[LimitingName(r)];
        for (const TakeoffChangeDef& ch : kTakeoffChanges) {
            TakeoffCase worse = base;
            if (!ch.change(d, worse)) continue;
            const TakeoffPress w = PressTakeoff(worse);
            ++presses;
            CheckTakeoffPress(worse, w, f);
            if (!w.failures.empty()) continue;
            const std::string pair = base.Describe() + " gives " + (r.offChart ? "off chart" : std::to_string(r.weight) + " kg") +
                                     ", " + ch.name + " " + worse.Describe() + " gives " +
                                     (w.offChart ? "off chart" : std::to_string(w.weight) + " kg");
            if (r.offChart != w.offChart) ++transitions[std::string(r.offChart ? "on chart " : "off chart ") + ch.name];
            if (r.offChart && !w.offChart) {
                // Off the chart as drawn, on it when made worse: the size is
                // how far above the lowest chart weight the worse case lands.
                f.Add(worse, base, Finding{std::string("comes on chart: ") + ch.name, w.weight - kLowestWeight, pair});
            } else if (Above(w.weight, r.weight)) {
                f.Add(worse, base, Finding{std::string("weight not rising: ") + ch.name, w.weight - r.weight, pair});
            }
        }
    }
    std::cout << "takeoff sweep, seed " << seed << ": " << cases << " cases, " << presses << " presses; limited by";
    for (const auto& [name, n] : limiting) std::cout << " " << name << " " << n;
    std::cout << "\nmade worse, went";
    for (const auto& [name, n] : transitions) std::cout << " " << name << " " << n << ";";
    std::cout << "\n" << f.Summary();
}

// ---------------------------------------------------------------- landing

struct LandingCase : AirportBoxes {
    int eai = 1, bld = 1, tr = 1;  // option buttons
    int cond = 0, vrefIncrement = 0;
    int weight = 0;  // 0: the maximum landing weight

    LandingEntry Entry() const {
        LandingEntry e;
        auto& t = e.Text1;
        FillAirportBoxes(t);
        t[9] = weight == 0 ? "" : std::to_string(weight);
        e.OptionEAI = eai;
        e.OptionBLD = bld;
        e.OptionTR = tr;
        e.LDRwyCond = static_cast<std::int16_t>(cond);
        return e;
    }

    std::string Describe() const {
        static const char* kEai[] = {"", "OFF", "Cowl", "Cowl+Wing"};
        std::ostringstream s;
        const LandingEntry e = Entry();
        s << "{anti-ice " << kEai[eai] << ", bleeds " << (bld == 1 ? "Closed" : "Open") << ", reversers "
          << 3 - tr << ", condition " << cond << ", Vref +" << vrefIncrement << ", boxes";
        for (int k = 1; k <= kLandingBoxCount; ++k) s << (k == 1 ? " " : "|") << e.Text1[k];
        s << "}";
        return s.str();
    }
};

int HottestLandingTemp(const LandingCase& c) {
    const double pa = std::max(0.0, c.PressAlt());
    const double limit = std::min(50.0, 15 - 0.00198 * pa + 40);
    int t = static_cast<int>(std::floor(limit * 10)) - 1;
    if (c.eai > 1) t = std::min(t, 100);
    return t;
}

int SteepestSlope(const LandingCase& c) { return c.cond == 1 ? 20 : 24; }

LandingCase DrawLandingCase(Draw& d, int cond) {
    LandingCase c;
    c.cond = cond;
    c.vrefIncrement = d.Chance(0.3) ? 10 : 0;
    c.eai = d.Chance(0.3) ? d.Int(2, 3) : 1;
    c.bld = c.eai > 1 ? 1 : d.Int(1, 2);
    c.tr = d.Int(1, 3);
    do {
        c.elev = d.Chance(0.1) ? 0 : d.Int(0, 10000);
        c.alt = DrawAltimeter(d);
    } while (c.PressAlt() > 10000);
    c.hdg = d.Int(0, 360);
    c.rwy = d.Int(800, 4000);
    c.slope = d.Int(-SteepestSlope(c), SteepestSlope(c));
    c.temp = d.Int(-400, HottestLandingTemp(c));
    DrawWind(d, c.hdg, c.wdir, c.wspd);
    c.weight = d.Chance(0.2) ? 0 : d.Int(13608, 23995);
    return c;
}

struct LandingPress {
    std::string failures;
    bool offChart = false;
    // Limit weights: landing distance, factored distance, approach climb
    // flaps 8 and 20, brake energy.
    double limits[5] = {};
    // Distances at the landing weight: dry, contaminated (or wet), wet x 1.92.
    double dists[3] = {};
    bool finite = true;
    std::string shown;
};

constexpr const char* kLandingLimitNames[] = {"landing distance", "factored distance", "approach climb flaps 8",
                                              "approach climb flaps 20", "brake energy"};
constexpr const char* kLandingDistNames[] = {"dry distance", "wet or contaminated distance", "wet 1.92 distance"};

LandingPress PressLanding(const LandingCase& c) {
    ResetPerfState();
    SetPerfWeightLimits();
    Perf.VrefIncrement = static_cast<std::int16_t>(c.vrefIncrement);
    LandingPress r;
    const LandingCheck check = CheckLandingEntry(c.Entry());
    StoreLandingCheck(check);
    r.failures = check.Failures;
    if (!check.Passed()) return r;
    LandingCalc();
    const PerfState& p = Perf;
    r.offChart = p.OffChart == kTrue;
    const double limits[] = {p.LDWtLimDist, p.LDWtLimFactDist, p.LDWtLimApprF8, p.LDWtLimApprF20, p.LDWtLimBrake};
    std::copy(std::begin(limits), std::end(limits), r.limits);
    r.dists[0] = p.LandDist;
    r.dists[1] = p.LandDistContam;
    r.dists[2] = p.LandDistWet192;
    r.finite = AllFinite({p.LDWtLimDist, p.LDWtLimFactDist, p.LDWtLimApprF8, p.LDWtLimApprF20, p.LDWtLimBrake,
                          p.LandDist, p.LandDistWet, p.LandDistWet192, p.LandDistContam, p.LandClimbGrad,
                          p.ApprClimbGradF8, p.ApprClimbGradF20, p.Vref, p.FinalSegSpd, p.LandClimbSpd,
                          p.ApprClimbSpdF8, p.ApprClimbSpdF20, p.APRN1});
    const ScreenOutput out = BuildLandingOutput(OutputFrame{"N612CV", ""});
    r.shown = out.OutputA + out.OutputB + out.BoxA + out.BoxB;
    return r;
}

void CheckLandingPress(const LandingCase& c, const LandingPress& r, Findings<LandingCase>& f) {
    const std::string who = c.Describe();
    auto add = [&](const char* property, double size) { f.Add(c, c, Finding{property, size, who}); };
    if (!r.failures.empty()) {
        add("admitted entries refused", 1);
        return;
    }
    if (!r.finite) add("finite results", 1);
    if (ShowsNonNumber(r.shown)) add("no NaN or infinity shown", 1);
    for (double limit : r.limits) {
        if (limit < 0) add("limits from 0 to the maximum weight", -limit);
        if (limit > 23995) add("limits from 0 to the maximum weight", limit - 23995);
    }
    // The distance limits are 0 (none fits) or within the landing weights.
    for (int k : {0, 1}) {
        const double w = r.limits[k];
        if (w != 0 && (w < 13608 || w > 21319)) add("distance limits within the landing weights", 1);
    }
}

using LandingChange = bool (*)(Draw&, LandingCase&);

bool LandingHotter(Draw& d, LandingCase& c) {
    const int hottest = HottestLandingTemp(c);
    if (c.temp >= hottest) return false;
    c.temp = d.Int(c.temp + 1, std::min(hottest, c.temp + 150));
    return true;
}

bool LandingHigher(Draw& d, LandingCase& c) {
    const LandingCase before = c;
    for (int attempt = 0; attempt < 20; ++attempt) {
        c = before;
        c.elev += d.Int(1, 2000);
        if (c.PressAlt() <= 10000 && c.PressAlt() > before.PressAlt() && c.temp <= HottestLandingTemp(c)) return true;
    }
    c = before;
    return false;
}

bool LandingTailwind(Draw& d, LandingCase& c) { return WorseWind(d, c.hdg, c.wdir, c.wspd); }

// Downhill is the worse slope for a landing.
bool LandingDownhill(Draw& d, LandingCase& c) {
    if (c.slope <= -SteepestSlope(c)) return false;
    c.slope = d.Int(-SteepestSlope(c), c.slope - 1);
    return true;
}

bool LandingShorter(Draw& d, LandingCase& c) {
    if (c.rwy <= 800) return false;
    c.rwy = d.Int(std::max(800, c.rwy - 1500), c.rwy - 1);
    return true;
}

struct LandingChangeDef {
    const char* name;
    LandingChange change;
};
constexpr LandingChangeDef kLandingChanges[] = {
    {"hotter", LandingHotter},       {"higher", LandingHigher},           {"more tailwind", LandingTailwind},
    {"more downhill", LandingDownhill}, {"shorter runway", LandingShorter},
};

// Known landing violations (sweep_known.md): the approach-climb limits rise
// with temperature where the printed flaps-8 OFF/Closed lines (0 and 10000 ft)
// rise below the corner temperature (at most 19.4 kg read on them alone) and
// across the switch at the corner (all six altitude lines are read on the
// side of the corner at PressAlt, so the lines between 0 and 10000 ft are read
// beyond their own corner): beside the printed 10000 ft line, and where the
// corner temperature of Cowl+Wing bends between two line altitudes (its
// fitted lines are held there to a rise of 10 kg at the switch). The
// sizes are the largest rises of the assembled charts over 0-10000 ft by
// 50 ft and -40 to 50 deg C by 0.1.
bool ReadsOnlyGivenApproachLines(const LandingCase& worse, const LandingCase& better) {
    const bool offClosed = worse.eai == 1 && worse.bld == 1;
    auto atGivenAltitude = [](const LandingCase& c) { return c.PressAlt() <= 0 || c.PressAlt() == 10000; };
    return offClosed && atGivenAltitude(worse) && atGivenAltitude(better);
}
bool Anywhere(const LandingCase&, const LandingCase&) { return true; }

const std::vector<Known<LandingCase>>& LandingKnown() {
    static const std::vector<Known<LandingCase>> known{
        {"approach climb flaps 8 limit not rising: hotter", ReadsOnlyGivenApproachLines, 19.5,
         "given flaps-8 OFF/Closed lines at 0 and 10000 ft"},
        {"approach climb flaps 8 limit not rising: hotter", Anywhere, 20.6,
         "FITTED flaps-8 lines: switch beside the given 10000 ft line, Cowl+Wing switch"},
        {"approach climb flaps 20 limit not rising: hotter", Anywhere, 10.5,
         "FITTED flaps-20 lines: Cowl+Wing switch"},
    };
    return known;
}

TEST(Sweep, LandingThroughTheWindowCheck) {
    const int seed = EnvInt("CV612_SWEEP_SEED", 612);
    const int cases = kLandingCases * std::max(1, EnvInt("CV612_SWEEP_SCALE", 1));
    Draw d(static_cast<std::uint64_t>(seed) ^ 0x4c414e44u);
    Findings<LandingCase> f(LandingKnown());
    long presses = 0;
    for (int n = 0; n < cases; ++n) {
        const int cond = kLandingConditions[n % std::size(kLandingConditions)];
        const LandingCase base = DrawLandingCase(d, cond);
        const LandingPress r = PressLanding(base);
        ++presses;
        CheckLandingPress(base, r, f);
        if (!r.failures.empty()) continue;
        for (const LandingChangeDef& ch : kLandingChanges) {
            LandingCase worse = base;
            if (!ch.change(d, worse)) continue;
            const LandingPress w = PressLanding(worse);
            ++presses;
            CheckLandingPress(worse, w, f);
            if (!w.failures.empty()) continue;
            auto pair = [&](const std::string& what, double a, double b) {
                return base.Describe() + " gives " + what + " " + std::to_string(a) + ", " + ch.name + " " +
                       worse.Describe() + " gives " + std::to_string(b);
            };
            for (int k = 0; k < 5; ++k) {
                if (Above(w.limits[k], r.limits[k])) {
                    f.Add(worse, base,
                          Finding{std::string(kLandingLimitNames[k]) + " limit not rising: " + ch.name,
                                  w.limits[k] - r.limits[k], pair(kLandingLimitNames[k], r.limits[k], w.limits[k])});
                }
            }
            for (int k = 0; k < 3; ++k) {
                if (Above(r.dists[k], w.dists[k])) {
                    f.Add(worse, base,
                          Finding{std::string(kLandingDistNames[k]) + " not falling: " + ch.name,
                                  r.dists[k] - w.dists[k], pair(kLandingDistNames[k], r.dists[k], w.dists[k])});
                }
            }
        }
    }
    std::cout << "landing sweep, seed " << seed << ": " << cases << " cases, " << presses << " presses\n"
              << f.Summary();
}

}  // namespace
}  // namespace cv612
