// Rounding as the flight manual procedures do it. std::round and friends
// round halves away from zero and must not be used for these figures.
#pragma once

#include <cmath>

namespace cv612 {

// The largest whole number not above x + 0.5 (so -1.5 gives -1, -1.6 gives -2).
inline double RoundHalfUp(double x) { return std::floor(x + 0.5); }

// Half up to tenths and hundredths: on ten or a hundred times the value.
inline double RoundHalfUpTenths(double x) { return std::floor(x * 10 + 0.5) / 10; }
inline double RoundHalfUpHundredths(double x) { return std::floor(x * 100 + 0.5) / 100; }

// Half up to thousandths (V1mbe is kept to 0.001 kt).
inline double RoundHalfUpThousandths(double x) { return std::floor(1000 * x + 0.5) / 1000; }

// Whole number with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double x) {
    const double f = std::floor(x);
    const double d = x - f;
    if (d < 0.5) return f;
    if (d > 0.5) return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// The largest whole number not above x (4.7 -> 4, -4.2 -> -5).
inline double FloorWhole(double x) { return std::floor(x); }

// The whole part, cut towards zero (4.7 -> 4, -4.2 -> -4).
inline double TruncateWhole(double x) { return std::trunc(x); }

}  // namespace cv612
