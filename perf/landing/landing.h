// Landing performance: the landing calculation and its charts. Every
// procedure takes no arguments and works on the performance state Perf.
//
// The landing calculation reads the landing codes: RwyCond a LandingRunway
// (perf/core/runway_codes.h); TRstate the number of operative thrust
// reversers (2, 1 or 0).
#pragma once

namespace cv612 {

// The landing driver: every landing result at the landing weight InputWeight.
void LandingCalc();
// Landing weight limited by the landing distance (LDWtLimDist, unrounded) and
// by the factored landing distance (LDWtLimFactDist, unrounded); bisections
// between PerfMinLDW and PerfMaxLDW that leave CalcWeight at their last trial.
void LDWtLimDistSearch();
void LDWtLimFactDistSearch();

// Landing distance chart: dry, wet and factored distances at CalcWeight,
// PressAlt and WindComp.
void LandingDistChart();

// Landing speeds at CalcWeight.
void VrefChart();           // Vref in whole knots, the unrounded value in ChartValue
void FinalSegSpeedChart();  // FinalSegSpd
void LandClimbSpeedChart(); // LandClimbSpd
void ApprClimbSpeeds();     // ApprClimbSpdF8, ApprClimbSpdF20 from the V2 charts

// Brake-energy-limited landing weight LDWtLimBrake at OAT, PressAlt, WindComp
// and RwySlope.
void LDBrakeEnergyChart();

// Contaminated-runway landing distance LandDistContam (RwyCond a contaminated
// LandingRunway; dry, wet or no code leaves it as it is), at CalcWeight, PressAlt, WindComp,
// VrefIncrement and TRstate.
void ContamLandingDist();
void ContamLandDistIce();
void ContamLandDistCompSnow();
void ContamLandDistLooseSnow();
void ContamLandDistSlush();
void InterpAltContam();

// Approach-climb-limited landing weights LDWtLimApprF8, LDWtLimApprF20 (kg,
// uncapped) at OAT and PressAlt for the anti-ice and bleed configuration.
// Anti-ice on with the bleeds Open has no chart: then these charts, like the
// gradient charts below, leave their result and the chart workspace as they are.
void ApprClimbWtLimChartF8();
void ApprClimbWtLimChartF20();

// Landing- and approach-climb gradients (%) at OAT, PressAlt and CalcWeight:
// LandClimbGrad, ApprClimbGradF8, ApprClimbGradF20.
void LandClimbGradChart();
void ApprClimbGradChartF8();
void ApprClimbGradChartF20();

}  // namespace cv612
