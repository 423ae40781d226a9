// Pressure altitude and runway wind component from the raw entries.
#pragma once

namespace cv612 {

// Pressure altitude in whole feet (cut downwards) from the field elevation
// (ft) and the altimeter setting (in-Hg, or hPa when above 100).
double CalcPressAlt(const double& elevation, const double& altimeter);

// Wind component along the runway in kt, positive for a headwind, from the
// wind direction (deg, blowing from), wind speed (kt) and runway heading (deg).
double CalcWindComp(const double& windDir, const double& windSpeed, const double& rwyHeading);

}  // namespace cv612
