#include "base/numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace cv612 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;  // first character of the unsigned number

    // Integer digits, then an optional fraction.
    std::size_t intDigits = 0;
    std::size_t firstNonZero = std::string::npos;  // position among the digits
    std::size_t digitsSeen = 0;
    std::size_t pointAt = std::string::npos;       // number of digits before the point
    while (i < n && IsDigit(text[i])) {
        if (text[i] != '0' && firstNonZero == std::string::npos) firstNonZero = digitsSeen;
        ++i, ++intDigits, ++digitsSeen;
    }
    std::size_t fracDigits = 0;
    if (i < n && text[i] == '.') {
        pointAt = digitsSeen;
        ++i;
        while (i < n && IsDigit(text[i])) {
            if (text[i] != '0' && firstNonZero == std::string::npos) firstNonZero = digitsSeen;
            ++i, ++fracDigits, ++digitsSeen;
        }
    }
    if (intDigits + fracDigits == 0) return 0;
    std::size_t end = i;

    // An exponent counts only when digits follow it.
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            end = j;
        }
    }

    if (firstNonZero == std::string::npos) return 0;  // all digits zero

    double value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        // Decimal exponent of the first significant digit decides the side.
        const long long intPart = pointAt == std::string::npos ? static_cast<long long>(digitsSeen)
                                                               : static_cast<long long>(pointAt);
        const long long magnitude = intPart - static_cast<long long>(firstNonZero) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc() || ptr != last) {
        return 0;
    }
    return negative ? -value : value;
}

std::string PlainNumber(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    if (value == 0) return "0";

    // The value as kept to 15 significant digits, then the fewest digits that
    // give the same value back.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double target = 0;
    std::from_chars(buf, r.ptr, target);
    int precision = 0;
    for (; precision < 14; ++precision) {
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
        double back = 0;
        std::from_chars(buf, r.ptr, back);
        if (back == target) break;
    }
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    const std::string sci(buf, r.ptr);  // e.g. "-2.5e+01"

    // Split into sign, digits and decimal exponent.
    const bool negative = sci[0] == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k) {
        if (sci[k] != '.') digits += sci[k];
    }
    int exp10 = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(), exp10);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    const double magnitude = std::fabs(target);
    if (magnitude >= 1e15 || magnitude < 1e-5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exp10 < 0 ? "E-" : "E+";
        const int e = exp10 < 0 ? -exp10 : exp10;
        if (e < 10) out += '0';
        out += std::to_string(e);
        return out;
    }
    if (exp10 < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exp10 - 1), '0');
        out += digits;
    } else if (static_cast<std::size_t>(exp10) + 1 >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(exp10) + 1 - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(exp10) + 1) + "." +
               digits.substr(static_cast<std::size_t>(exp10) + 1);
    }
    return out;
}

}  // namespace cv612
