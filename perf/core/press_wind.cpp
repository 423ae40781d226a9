/*
 * Turns the field elevation and the altimeter setting into pressure altitude, and the wind into
 * its component along the runway, positive for a headwind.
 */
#include "perf/core/press_wind.h"

#include <cmath>

namespace cv612 {

double CalcPressAlt(const double& elevation, const double& altimeter) {
    double x;
    // Settings above 100 are read as hPa and converted to in-Hg first; each in-Hg below 29.92 adds
    // 1000 ft, so 28.92 at elevation 500 gives 1500.
    if (altimeter > 100) {
        x = elevation + (29.92 - altimeter * 100 / 3385.7) * 1000;  // hPa
    } else {
        x = (29.92 - altimeter) * 1000 + elevation;  // in-Hg
    }
    return std::floor(x);
}

double CalcWindComp(const double& windDir, const double& windSpeed, const double& rwyHeading) {
    // Wind from the runway heading gives an angle of -180 degrees and a cosine of -1, so the full
    // speed comes out as a positive headwind.
    const double angle = (rwyHeading - windDir - 180) * (3.14159265358979 / 180);
    return -windSpeed * std::cos(angle);
}

}  // namespace cv612
