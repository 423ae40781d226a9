// The aircraft's structural weight limits, kg: the takeoff and landing
// calculations' limits, the windows' weight checks, the weight-and-balance
// check and diagram, and the load sheet all read these.
#pragma once

namespace cv612 {

inline constexpr double kMaxRampWeight = 24154;
inline constexpr double kMaxTOWeight = 23995;
inline constexpr double kMinTOWeight = 13608;
inline constexpr double kMaxLDWeight = 21319;
inline constexpr double kMinLDWeight = 13608;
inline constexpr double kMaxZFWeight = 19958;

}  // namespace cv612
