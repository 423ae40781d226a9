// Which charts behind the windows' results are built. A chart family that is
// not built has only stand-in procedures that leave the performance state as
// they found it, so a result read from it would be an earlier run's or a dry
// runway's: the windows show "No Data!" in its place. The answers are in
// charts_built.cpp (today every family is built).
#pragma once

namespace cv612 {

// The takeoff charts of a takeoff runway condition (a TakeoffRunway code,
// runway_codes.h): field-limit weight, field length and V1/VR.
bool TakeoffRunwayChartsBuilt(int rwyCond);

// The landing distances of a landing runway condition (a LandingRunway code).
bool LandingRunwayDistancesBuilt(int rwyCond);

// The approach-climb weight limits (flaps 8 and 20).
bool ApprClimbWeightLimitsBuilt();

// The approach-climb gradients (flaps 8 and 20) and the landing-climb gradient.
bool ApprClimbGradientsBuilt();
bool LandClimbGradientBuilt();

}  // namespace cv612
