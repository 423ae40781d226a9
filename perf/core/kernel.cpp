/*
 * Holds the line positions of each chart family and one routine that interpolates Perf.CurveVal
 * across them. Each kernel pairs a position table with its input (an argument, PressAlt,
 * SegPressAlt or ChartValue) and hands both to Run. Run writes Perf.ChartValue. The kernels read
 * at ChartValue take their input from it and then overwrite it with the result.
 */
#include "perf/core/kernel.h"

#include "perf/core/perf_state.h"

namespace cv612 {

namespace {

// Eight positions, matching the eight line values that the N1 charts put in CurveVal(0..7) before
// calling InterpN1Alt.
constexpr double kN1Alt[] = {-1000, 0, 2000, 4000, 6000, 8000, 10000, 12000};
constexpr double kAlt1000[] = {1000, 2000, 4000, 6000, 8000, 10000};
constexpr double kAlt[] = {0, 2000, 4000, 6000, 8000, 10000};
constexpr double kTempAltRefF8[] = {15, 16, 17, 19, 21, 23, 25, 27, 28};
constexpr double kTempAltRefF20[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 27};
// Thirteen positions, one per runway-length line, filling the thirteen CurveVal slots a grid stage
// evaluates.
constexpr double kRwyLenF8[] = {1400, 1600, 1800, 2000, 2200, 2400, 2600,
                                2800, 3000, 3200, 3400, 3600, 3800};
constexpr double kRwyLenF20[] = {1000, 1200, 1400, 1600, 1800, 2000, 2200,
                                 2400, 2600, 2800, 3000, 3200, 3400};
constexpr double kVRRef[] = {120, 125, 130, 135, 140, 145, 150};
constexpr double kV2Ref[] = {127.5, 130, 132.5, 135, 137.5, 140, 142.5, 145, 147.5};
constexpr double kMaxLevelOffF8[] = {1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0};
constexpr double kMaxLevelOffF20[] = {1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0};
constexpr double kSecondSegF20[] = {-2, 0, 2, 4, 6, 8, 10, 12};
constexpr double kSegAlt[] = {0, 2000, 4000, 6000, 8000, 10000, 12000, 14000};

// Every kernel ends here, so each one changes ChartValue and nothing else in Perf.
void Run(std::span<const double> positions, double x) {
    Perf.ChartValue = InterpolateLines(positions, Perf.CurveVal, x);
}

}  // namespace

// Needs at least two positions, because k - 1 is read.
double InterpolateLines(std::span<const double> p, const double* c, double x) {
    const std::size_t n = p.size();
    // The first p(k), k = 1 .. n-2, above x closes the interval; else the last one.
    std::size_t k = n - 1;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (x < p[i]) {
            k = i;
            break;
        }
    }
    // With positions 0, 2000 ... 10000 and x = 3000, k = 2 and r = 0.5, giving the midpoint of
    // c[1] and c[2]. With x = 2000, k = 2 and r = 1, giving exactly c[1]. With x above 10000, k =
    // 5 and r is negative, so the last interval extrapolates.
    const double r = (p[k] - x) / (p[k] - p[k - 1]);
    return c[k] - (c[k] - c[k - 1]) * r;
}

void InterpN1Alt(const double& pressAlt) { Run(kN1Alt, pressAlt); }
void InterpAlt1000() { Run(kAlt1000, Perf.PressAlt); }
void InterpAlt() { Run(kAlt, Perf.PressAlt); }
void InterpTempAltRefF8() { Run(kTempAltRefF8, Perf.ChartValue); }
void InterpTempAltRefF20() { Run(kTempAltRefF20, Perf.ChartValue); }
void InterpRwyLenF8() { Run(kRwyLenF8, Perf.ChartValue); }
void InterpRwyLenF20() { Run(kRwyLenF20, Perf.ChartValue); }
void InterpVRRef() { Run(kVRRef, Perf.ChartValue); }

void InterpV2Ref() {
    // At or above the top line the value is left as it came in.
    if (Perf.ChartValue >= kV2Ref[std::size(kV2Ref) - 1]) return;
    Run(kV2Ref, Perf.ChartValue);
}

void InterpMaxLevelOffF8() { Run(kMaxLevelOffF8, Perf.ChartValue); }
void InterpMaxLevelOffF20() { Run(kMaxLevelOffF20, Perf.ChartValue); }
void InterpSecondSegF20() { Run(kSecondSegF20, Perf.ChartValue); }
void InterpSegAlt() { Run(kSegAlt, Perf.SegPressAlt); }

}  // namespace cv612
