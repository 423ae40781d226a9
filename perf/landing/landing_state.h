// Variables of the landing calculation that the core does not already hold
// (see CoreState: CalcWeight, InputWeight, Vref, FinalSegSpd, V2, APRN1 and
// the chart workspace live there).
#pragma once

#include <cstdint>

namespace cv612 {

struct LandingState {
    std::int16_t VrefIncrement = 0;  // kt, 0 or 10

    // Landing-weight limits, kg.
    double LDWtLimApprF8 = 0;    // approach climb, flaps 8 (capped at PerfMaxTOW)
    double LDWtLimApprF20 = 0;   // approach climb, flaps 20 (capped at PerfMaxTOW)
    double LDWtLimDist = 0;      // landing distance, whole kg (0: none fits)
    double LDWtLimFactDist = 0;  // factored landing distance, whole kg (0: none fits)
    double LDWtLimBrake = 0;     // brake energy (capped at PerfMaxTOW)

    // Landing distances, m.
    double LandDist = 0;        // dry, wind-corrected (equals LandDistDry)
    double LandDistDry = 0;     // dry, wind-corrected
    double LandDistWet = 0;     // wet runway
    double LandDistFact = 0;    // LandDistDry / 0.6
    double LandDistWet192 = 0;  // LandDistDry * 1.15 / 0.6
    double LandDistContam = 0;  // contaminated runway; on a wet runway the wet distance

    // Climb gradients, %.
    double LandClimbGrad = 0;
    double ApprClimbGradF8 = 0;
    double ApprClimbGradF20 = 0;

    // Climb speeds, kt.
    double LandClimbSpd = 0;
    double ApprClimbSpdF8 = 0;
    double ApprClimbSpdF20 = 0;

    bool operator==(const LandingState&) const = default;  // field by field
};

}  // namespace cv612
