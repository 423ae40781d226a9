// Flight-path clearance and the SID- and obstacle-limited weights.
//
// The net flight path starts 35 ft above the field at the end of the takeoff
// field length: first segment (FirstSegHeight at FirstSegGrad), second segment
// up to SecondSegEndHt, acceleration segment level over AccelSegDist, final
// segment at FinalSegGrad. It clears the obstacle when it passes at least
// 35 ft above it.
//
// Where the procedure as the flight manual's data gives it divides by zero or
// places the obstacle at or behind the end of the takeoff field length (a
// gradient or a distance of 0, D <= 0), the path does not clear: a negative
// distance would otherwise give a negative required gradient that any
// gradient "meets". A segment that does not climb towards its end height never
// ends (see SegmentEnds).
#include "perf/core/flight_path.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "perf/climb/climb.h"
#include "perf/core/chart_line.h"
#include "perf/core/perf_state.h"
#include "base/rounding.h"
#include "perf/core/runway_codes.h"
#include "perf/core/takeoff.h"
#include "perf/runway/runway.h"

namespace cv612 {

namespace charts {
// Temperature factor of the pressure height, a function of ISADev.
constexpr Piece kPressHeightFactor_0[] = {
    {kBelow, 1, {0.945, -0.005299, 0, 0, 0}},
    {-50, 2, {1.004, -0.003175, 0.00001886, 0, 0}},
    {-30, 2, {1.001, -0.003413, 0.00001495, 0, 0}},
    {-10, 2, {1, -0.003496, 0.00001266, 0, 0}},
    {10, 2, {1, -0.003427, 0.00000983, 0, 0}},
    {30, 1, {0.988, -0.002757, 0, 0, 0}},
};
extern const ChartLine kPressHeightFactor[1] = {{"pressure height factor", LineSource::Given, kPressHeightFactor_0}};
}  // namespace charts

namespace {

PerfState& P = Perf;

const FlightPathProcs kDefaultProcs = {
    .CalcMaxLevelOffHt = CalcMaxLevelOffHt,
    .CalcFirstSegGrad = CalcFirstSegGrad,
    .CalcSecondSegGrad = CalcSecondSegGrad,
    .CalcAccelSegDist = CalcAccelSegDist,
    .FinalSegGradChart = FinalSegGradChart,
    .DryReqFieldLength = DryReqFieldLength,
    .WetReqFieldLength = WetReqFieldLength,
    .ContamReqFieldLength = ContamReqFieldLength,
};

// The acceleration-segment test holds exactly when the level-off height comes
// from the assessment; floating point may leave it one unit low.
constexpr double kHeightTolerance = 1e-9;  // ft

// Halves to even, into the 32-bit margin (saturating; not a number gives 0).
std::int32_t ToMargin(double x) {
    const double r = RoundHalfEven(x);
    if (!(r == r)) return 0;
    if (r >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (r <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<std::int32_t>(r);
}

// Segment geometry with LevelOffHeight and SecondSegEndHt set. False when a
// segment gradient is 0 (its distance is then not computed and nothing clears).
bool SegmentGeometry(const FlightPathProcs& procs) {
    procs.CalcFirstSegGrad();
    procs.CalcSecondSegGrad();
    bool ok = true;
    if (P.FirstSegGrad != 0) {
        P.FirstSegDist = P.FirstSegHeight * 100 / P.FirstSegGrad;
    } else {
        ok = false;
    }
    if (P.SecondSegGrad != 0) {
        P.SecondSegDist = 100 * (P.SecondSegEndHt - P.FirstSegHeight - 35) / P.SecondSegGrad;
    } else {
        ok = false;
    }
    P.TrueHeight = P.LevelOffHeight;
    CalcPressHeight();
    P.SegPressAlt = P.PressAlt + P.PressHeight;
    P.ChartTemp = P.OAT - 2 * P.PressHeight / 1000;
    procs.CalcAccelSegDist();
    procs.FinalSegGradChart();
    return ok;
}

// Distances from the end of the takeoff field length to the ends of the first,
// second and acceleration segments. A segment whose distance comes out
// negative (a gradient that does not climb towards the height the segment has
// to reach) never ends: the path stays in it, and the obstacle is judged
// against that segment's own gradient. Taken as printed, such a distance
// would put the later segments behind the field, where a path that never
// climbs "clears" any obstacle beyond.
void SegmentEnds(double& s1, double& s2, double& s3) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    s1 = P.FirstSegDist >= 0 ? P.FirstSegDist : kNever;
    s2 = P.SecondSegDist >= 0 ? s1 + P.SecondSegDist : kNever;
    s3 = P.AccelSegDist >= 0 ? s2 + P.AccelSegDist : kNever;
}

// Final-segment test: FinalSegDist = D - S3; clears when FinalSegGrad meets
// the gradient needed to pass 35 ft above the obstacle.
void FinalSegmentTest(double d, double s3) {
    P.FinalSegDist = d - s3;
    if (!(P.FinalSegDist > 0)) return;
    P.ReqSegGrad = 100 * (P.ObsHeight + 35 - P.SecondSegEndHt) / P.FinalSegDist;
    if (P.FinalSegGrad >= P.ReqSegGrad) P.PathClear = -1;
}

// Steps 1 and 2 of the maximum checks; returns D'.
double LevelOffAtMaximum() {
    if (P.LevelOffHeight < 400) P.LevelOffHeight = 400;
    const double dScaled = P.ObsDistFromEnd * P.MaxLevelOffHt / P.LevelOffHeight;
    P.LevelOffHeight = P.MaxLevelOffHt;
    P.SecondSegEndHt = P.MaxLevelOffHt - 0.008 * dScaled;
    return dScaled;
}

// The weight search of both modes.
void WeightSearch(FlightPathCheck maxCheck, const FlightPathProcs& procs) {
    P.PathClear = 0;
    const double w0 = P.CalcWeight;
    AssessTrialWeight(maxCheck, procs);
    if (P.PathClear != 0) {
        P.ObsLimWeight = w0;
        return;
    }
    const double s = (w0 - P.PerfMinTOW) / 40;
    const double steps[3] = {s, s / 20, s / 400};
    const double minWhole = std::floor(P.PerfMinTOW);
    for (int level = 0; level < 3; ++level) {
        P.PathClear = 0;
        double lastNotClear = P.CalcWeight;
        while (P.PathClear == 0) {
            lastNotClear = P.CalcWeight;
            P.CalcWeight = lastNotClear - steps[level];
            AssessTrialWeight(maxCheck, procs);
            // Written so that a weight that is not a number ends the search too.
            if (P.PathClear == 0 && !(std::floor(P.CalcWeight) > minWhole)) {
                P.OffChart = kTrue;
                P.ObsLimWeight = 0;
                return;
            }
        }
        if (level < 2) P.CalcWeight = lastNotClear;
    }
    P.ObsLimWeight = P.CalcWeight;
}

}  // namespace

const FlightPathProcs& DefaultFlightPathProcs() { return kDefaultProcs; }

void CalcPressHeight() {
    P.PressHeight = P.TrueHeight * EvalLine(charts::kPressHeightFactor[0], P.ISADev);
}

void CheckFlightPath(const FlightPathProcs& procs) {
    if (P.LevelOffHeight < 400) P.LevelOffHeight = 400;
    if (P.LevelOffHeight > P.MaxLevelOffHt) {
        P.PathClear = 0;
        return;
    }
    const double d = P.ObsDistFromEnd;
    P.SecondSegEndHt = P.LevelOffHeight - 0.008 * d;
    if (!SegmentGeometry(procs) || !(d > 0)) return;
    double s1, s2, s3;
    SegmentEnds(s1, s2, s3);
    // Each distance condition on its own, as the path's segments lie.
    if (d <= s1) {
        P.ReqSegGrad = P.ObsHeight * 100 / d;
        if (P.FirstSegGrad >= P.ReqSegGrad) P.PathClear = -1;
    }
    if (s1 < d && d <= s2) {
        P.ReqSegGrad = (P.ObsHeight - P.FirstSegHeight) * 100 / (d - s1);
        if (P.SecondSegGrad >= P.ReqSegGrad) P.PathClear = -1;
    }
    if (s2 < d && d <= s3) {
        if (P.ObsHeight + 35 <= P.SecondSegEndHt + kHeightTolerance) P.PathClear = -1;
    }
    if (d > s3) FinalSegmentTest(d, s3);
}

void CheckFlightPathSIDMax(const FlightPathProcs& procs) {
    const double dScaled = LevelOffAtMaximum();
    const double d = P.ObsDistFromEnd;
    if (!SegmentGeometry(procs) || !(d > 0)) return;
    double s1, s2, s3;
    SegmentEnds(s1, s2, s3);
    if (P.SecondSegEndHt > 0 && dScaled > s3) FinalSegmentTest(d, s3);
}

void CheckFlightPathObsMax(const FlightPathProcs& procs) {
    LevelOffAtMaximum();
    const double d = P.ObsDistFromEnd;
    if (!SegmentGeometry(procs) || !(d > 0)) return;
    double s1, s2, s3;
    SegmentEnds(s1, s2, s3);
    if (P.SecondSegEndHt > 0) {
        if (!std::isfinite(s3)) return;  // the path never reaches the final segment
        FinalSegmentTest(d, s3);
        if (P.FinalSegDist < 0) P.PathClear = 0;
    }
}

void CheckFlightPathShort(const FlightPathProcs& procs) {
    procs.CalcFirstSegGrad();
    procs.CalcSecondSegGrad();
    const double d = P.ObsDistFromEnd;
    if (P.FirstSegGrad == 0 || !(d > 0)) return;
    P.FirstSegDist = P.FirstSegHeight * 100 / P.FirstSegGrad;
    // A negative first-segment distance: the path never leaves the first segment.
    if (d <= P.FirstSegDist || P.FirstSegDist < 0) {
        P.ReqSegGrad = P.ObsHeight * 100 / d;
        if (P.FirstSegGrad >= P.ReqSegGrad) P.PathClear = -1;
    } else {
        P.ReqSegGrad = (P.ObsHeight - P.FirstSegHeight) * 100 / (d - P.FirstSegDist);
        if (P.SecondSegGrad >= P.ReqSegGrad) P.PathClear = -1;
    }
}

void CalcObsDistFromEnd() {
    P.RwyMargin = ToMargin(P.RwyLength - P.TOFieldLength);
    P.RwyMargin = ToMargin(P.RwyMargin * 3.28084);
    P.ObsDistFromEnd = P.RwyMargin + P.ObsDistance;
}

void AssessTrialWeight(FlightPathCheck maxCheck, const FlightPathProcs& procs) {
    procs.CalcMaxLevelOffHt();
    if (IsContaminated(AsTakeoffRunway(P.RwyCond))) {
        procs.ContamReqFieldLength();
        P.TOFieldLength = P.ReqFieldLength;
    } else {
        procs.DryReqFieldLength();
        if (AsTakeoffRunway(P.RwyCond) == TakeoffRunway::Wet) {
            procs.WetReqFieldLength();
            const double longer =
                P.ReqFieldLengthWet > P.ReqFieldLengthDry ? P.ReqFieldLengthWet : P.ReqFieldLengthDry;
            P.ReqFieldLength = longer;
            P.TOFieldLength = longer;
        }
    }
    CalcObsDistFromEnd();
    P.LevelOffHeight = P.ObsDistFromEnd * 0.008 + (P.ObsHeight + 35);
    if (P.LevelOffHeight < 400) P.LevelOffHeight = 400;
    if (P.LevelOffHeight > P.MaxLevelOffHt) {
        maxCheck(procs);
    } else if (P.MaxLevelOffHt < 1500) {
        CheckFlightPath(procs);
    } else {
        CheckFlightPathShort(procs);
    }
}

void CalcObsLimWeight(const FlightPathProcs& procs) { WeightSearch(CheckFlightPathObsMax, procs); }
void CalcSIDLimWeight(const FlightPathProcs& procs) { WeightSearch(CheckFlightPathSIDMax, procs); }

}  // namespace cv612
