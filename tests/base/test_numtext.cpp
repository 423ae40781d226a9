#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <string>

#include "base/numtext.h"

namespace cv612 {
namespace {

struct ReadCase { const char* text; double expected; };

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const ReadCase cases[] = {
        {"", 0},           {"abc", 0},        {"-", 0},          {".", 0},
        {"+", 0},          {"1,500", 1},      {"12abc", 12},     {"29.92", 29.92},
        {"-2.5", -2.5},    {"+7", 7},         {".5", 0.5},       {"5.", 5},
        {"  42", 42},      {"1 000", 1},      {"1.2.3", 1.2},    {"1e3", 1000},
        {"1e", 1},         {"1e+", 1},        {"2E-2", 0.02},    {"--5", 0},
        {"0", 0},          {"-0", 0},         {"007", 7},        {"nan", 0},
        {"inf", 0},        {"1e-999", 0},     {"0.000", 0},      {"30125", 30125},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, HugeNumbersStayFinite) {
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), DBL_MAX);
    EXPECT_EQ(LeadingNumber("-" + std::string(400, '9') + ".5"), -DBL_MAX);
    EXPECT_EQ(LeadingNumber("1e999"), DBL_MAX);
    EXPECT_EQ(LeadingNumber("0.0000" + std::string(400, '0') + "1"), 0.0);
}

TEST(LeadingNumber, IgnoresTheProcessLocale) {
    // A locale with a decimal comma, when the machine has one.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(LeadingNumber("29.92"), 29.92);
    EXPECT_EQ(LeadingNumber("29,92"), 29);
    EXPECT_EQ(PlainNumber(2.5), "2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct PlainCase { double value; const char* expected; };

TEST(PlainNumber, ShortestFormUpTo15Digits) {
    const PlainCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {92, "92"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {23995, "23995"},
        {100, "100"},
        {0.1, "0.1"},
        {12.4, "12.4"},
        {0.1 + 0.2, "0.3"},  // 0.30000000000000004 keeps 15 digits: 0.3
        {29.92, "29.92"},
        {90909.0909090909, "90909.0909090909"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {0.00001, "0.00001"},
        {0.000001, "1E-06"},
        {1e15, "1E+15"},
        {-1234.5e17, "-1.2345E+20"},
        {1000000, "1000000"},
        {3280.8, "3280.8"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumber(c.value), c.expected) << c.value;
}

TEST(PlainNumber, ReadsBackToTheSameValue) {
    const double values[] = {21319, 85.3, 1013.25, -10, 0.25, 18000, 9114, 12345.6789};
    for (const double v : values) EXPECT_EQ(LeadingNumber(PlainNumber(v)), v) << v;
}

}  // namespace
}  // namespace cv612
