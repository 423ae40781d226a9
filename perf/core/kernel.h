// The chart kernels: linear interpolation across the lines of a chart family.
//
// A chart stores the value of each of its lines at its first input in
// Perf.CurveVal(0...) in ascending order of line position, and calls one
// kernel, which interpolates at the chart's second input between the two
// bracketing lines (extrapolating with the end intervals) into
// Perf.ChartValue. Each kernel writes ChartValue and nothing else.
#pragma once

#include <span>

namespace cv612 {

// The one interpolation routine behind every kernel. x on a line position
// belongs to the interval above it; below the first and above the last line
// the end intervals extend.
double InterpolateLines(std::span<const double> positions, const double* curveVal, double x);

void InterpN1Alt(const double& pressAlt);  // -1000, 0, 2000 ... 12000 ft
void InterpAlt1000();                      // 1000, 2000 ... 10000 ft at PressAlt
void InterpAlt();                          // 0, 2000 ... 10000 ft at PressAlt
void InterpTempAltRefF8();                 // 15,16,17,19,21,23,25,27,28 at ChartValue
void InterpTempAltRefF20();                // 15..23, 25, 27 at ChartValue
void InterpRwyLenF8();                     // 1400..3800 m at ChartValue
void InterpRwyLenF20();                    // 1000..3400 m at ChartValue
void InterpVRRef();                        // 120..150 kt at ChartValue
void InterpV2Ref();                        // 127.5..147.5 kt; nothing at or above 147.5
void InterpMaxLevelOffF8();                // 1.5..7.0 at ChartValue
void InterpMaxLevelOffF20();               // 1.5..6.0 at ChartValue
void InterpSecondSegF20();                 // -2, 0 ... 12 at ChartValue
void InterpSegAlt();                       // 0..14000 ft at SegPressAlt

}  // namespace cv612
