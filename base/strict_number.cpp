/*
 * Checks by a hand scan that the trimmed text has exactly the shape of one decimal number. The
 * value then comes from LeadingNumber for Hold, or from std::from_chars for Refuse, which fails on
 * a value too large for a double.
 */
#include "base/strict_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "base/numtext.h"

namespace cv612 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

}  // namespace

std::optional<double> StrictNumber(std::string_view text, OutOfRange range) {
    std::string_view t = TrimBlanks(text);
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    // Parsing starts after the sign because std::from_chars takes no leading '+'. The sign is
    // applied at the end, so "-2.5" parses as 2.5 and returns -2.5.
    const std::size_t unsignedStart = p;
    std::size_t digits = 0;
    while (p < t.size() && IsDigit(t[p])) ++p, ++digits;
    if (p < t.size() && t[p] == '.') {
        ++p;
        while (p < t.size() && IsDigit(t[p])) ++p, ++digits;
    }
    // Digits on both sides of the point count together, so ".5" and "5." pass but "." does not.
    if (digits == 0) return std::nullopt;
    if (p < t.size() && (t[p] == 'e' || t[p] == 'E')) {
        ++p;
        if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
        std::size_t expDigits = 0;
        while (p < t.size() && IsDigit(t[p])) ++p, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (p != t.size()) return std::nullopt;
    if (range == OutOfRange::Hold) return LeadingNumber(t);
    double v = 0;
    const char* last = t.data() + t.size();
    const auto [ptr, ec] = std::from_chars(t.data() + unsignedStart, last, v, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
    return t.front() == '-' ? -v : v;
}

}  // namespace cv612
