// The landing chart lines, for the table check.
#pragma once

#include <span>

#include "perf/core/chart_line.h"

namespace cv612::landing_data {

std::span<const ChartLine> DistLines();       // landing distance by weight, 0..10000 ft, m
std::span<const ChartLine> DistWindFactors(); // wind factors by distance, m per kt
std::span<const ChartLine> DistWetLine();     // wet distance by dry distance, m
std::span<const ChartLine> SpeedLines();      // Vref, final-segment and landing-climb speeds, kt
std::span<const ChartLine> BrakeLines();      // brake-energy weight by OAT, 0..10000 ft, kg
std::span<const ChartLine> BrakeFactors();    // brake-energy wind and slope factors

}  // namespace cv612::landing_data
