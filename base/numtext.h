// Numbers in the input boxes and in the output texts of the takeoff and
// landing windows. Both directions are independent of the process locale
// (the window toolkit sets it from the user's environment).
#pragma once

#include <string>
#include <string_view>

namespace cv612 {

// The leading number of a box text: optional blanks, an optional sign,
// digits with at most one decimal point, and an optional exponent. Reading
// stops at the first character that cannot continue the number; an empty or
// non-numeric text reads 0 ("1,500" reads 1, "-" reads 0, "12abc" reads 12).
// A number too large for a double reads as the largest finite double of its
// sign; one too small reads 0. Never infinite, never NaN.
double LeadingNumber(std::string_view text);

// Plain decimal text of a number: the shortest form that keeps up to 15
// significant digits, a minus sign when negative, no blank, no decimal point
// for a whole value (92 -> "92", 2.5 -> "2.5", -0.0 -> "0"). Magnitudes of
// 1e15 and above, or below 1e-5, are written as mantissa and exponent
// ("1E+15", "1E-06").
std::string PlainNumber(double value);

}  // namespace cv612
