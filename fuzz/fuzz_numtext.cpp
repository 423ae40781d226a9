// The box number reader against the C library's strtod in the C locale:
// whatever prefix the reader takes as a number must read as strtod reads it,
// and no text ever gives an infinite or NaN value.
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/numtext.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The number prefix of a box text, by the reader's documented grammar:
// blanks or tabs, an optional sign, digits with at most one point, an
// exponent only when digits follow it. Empty when no digit is found.
std::string NumberPrefix(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t from = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && Digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return {};
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && Digit(s[j])) {
            while (j < s.size() && Digit(s[j])) ++j;
            end = j;
        }
    }
    return s.substr(from, end - from);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool cLocale = std::setlocale(LC_ALL, "C") != nullptr;
    (void)cLocale;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = cv612::LeadingNumber(text);
    if (!std::isfinite(v)) std::abort();

    const std::string prefix = NumberPrefix(text);
    if (prefix.empty()) {
        if (v != 0) std::abort();
        return 0;
    }
    errno = 0;
    const double ref = std::strtod(prefix.c_str(), nullptr);
    if (std::isinf(ref)) {
        // Too large: the largest finite double of its sign.
        if (std::fabs(v) != DBL_MAX || std::signbit(v) != std::signbit(ref)) std::abort();
    } else if (std::fabs(ref) < DBL_MIN) {
        // Too small (or zero): zero, or the same subnormal value.
        if (v != 0 && v != ref) std::abort();
    } else if (v != ref) {
        std::abort();
    }
    return 0;
}
