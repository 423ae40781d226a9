// The strict reading of a number: a text is taken only when all of it
// (blanks and tabs around it aside) is one decimal number. Independent of the
// process locale.
#pragma once

#include <optional>
#include <string_view>

namespace cv612 {

// What a number beyond the range of a double reads as.
enum class OutOfRange {
    Hold,    // as the box number reader holds it: the largest finite double of
             // its sign, or 0 for one too small (the W&B boxes and files)
    Refuse,  // not a number (the airport database's fields)
};

// An optional sign, digits with at most one decimal point (at least one
// digit), and an optional exponent with digits: "12", "-2.5", ".5", "5.",
// "1e3". Anything else ("", "1,500", "12abc", "1e", "inf", "--5") is no
// number. The value is the one the box number reader gives.
std::optional<double> StrictNumber(std::string_view text, OutOfRange range = OutOfRange::Hold);

}  // namespace cv612
