#include "screens/logic/landing_logic.h"

namespace cv612 {

LandingCheck CheckLandingEntry(const LandingEntry& entry) {
    LandingCheck c;
    c.Text1 = entry.Text1;
    return c;
}
void StoreLandingCheck(const LandingCheck&) {}
ScreenOutput LandingFailureOutput(const LandingCheck&) { return {}; }
ScreenOutput BuildLandingOutput(const OutputFrame&, double, double) { return {}; }
std::string OverMaxLandingWeightText(double) { return {}; }

}  // namespace cv612
