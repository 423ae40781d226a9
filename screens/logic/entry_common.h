// Pieces shared by the takeoff and landing Go checks.
#pragma once

#include <string>

namespace cv612 {

// A four-digit altimeter setting typed without a point, read as hundredths of
// in-Hg: the first two characters, ".", the third and fourth ("2992" ->
// "29.92", "30125" -> "30.12"). Texts holding a "." come back unchanged.
std::string RewriteAltimeterText(const std::string& text);

// A setting within the pressures met at the surface: 25.00 to 32.50 in-Hg,
// or, above 100, 850 to 1100 hPa.
bool IsAltimeterSettingValid(double setting);

}  // namespace cv612
