// Variables of the landing calculation that the core does not already hold
// (see CoreState).
#pragma once

#include <cstdint>

namespace cv612 {

struct LandingState {
    std::int16_t VrefIncrement = 0;  // kt, 0 or 10

    // Results of the landing calculation.
    double LDWtLimDist = 0;       // kg, whole
    double LDWtLimApprF8 = 0;     // kg
    double LDWtLimApprF20 = 0;    // kg
    double LDWtLimBrake = 0;      // kg
    double LDWtLimFactDist = 0;   // kg, whole
    double LandDist = 0;          // m, dry
    double LandDistFact = 0;      // m, LandDist / 0.6
    double LandDistWet192 = 0;    // m, dry x 1.15 / 0.6
    double LandDistContam = 0;    // m, wet or contaminated
    double ApprClimbSpdF8 = 0;    // kt
    double ApprClimbSpdF20 = 0;   // kt
    double LandClimbSpd = 0;      // kt
    double ApprClimbGradF8 = 0;   // %
    double ApprClimbGradF20 = 0;  // %
    double LandClimbGrad = 0;     // %
};

}  // namespace cv612
