/*
 * Tests StrictNumber, which turns text into a double only when the whole text, apart from
 * surrounding blanks, is one decimal number. Out-of-range text is either clamped (the default,
 * OutOfRange::Hold) or refused (OutOfRange::Refuse).
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "base/strict_number.h"

namespace cv612 {
namespace {

TEST(StrictNumber, TakesOnlyAWholeNumber) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"80", 80},           {" 12.9 ", 12.9},       {"\t-5", -5},          {"+7", 7},
        {"1e3", 1000},        {"2E-2", 0.02},         {".5", 0.5},           {"5.", 5},
        {"-0.0", 0},         {"", std::nullopt},     {"-", std::nullopt},   {".", std::nullopt},
        {":", std::nullopt},  {"8;0", std::nullopt},  {"1,5", std::nullopt}, {"12abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt}, {"5-0", std::nullopt},
        {"--5", std::nullopt}, {"+-5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"0x10", std::nullopt}, {"1 000", std::nullopt},
    };
    // All of these cases are in range, so both modes must give the same answer.
    for (const OutOfRange range : {OutOfRange::Hold, OutOfRange::Refuse}) {
        for (const Case& c : cases) {
            const auto v = StrictNumber(c.text, range);
            // ASSERT rather than EXPECT, so the check stops before *c.value is read when the two
            // disagree on whether there is a value.
            ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
            if (v) {
                EXPECT_EQ(*v, *c.value) << c.text;
            }
        }
    }
}

TEST(StrictNumber, OutOfRangeHeldOrRefused) {
    struct Case {
        const char* text;
        double held;
    };
    // Overflow is held at ±DBL_MAX and underflow at 0, and the blanks in " 9e99999 " are skipped
    // before the range test.
    const Case cases[] = {{"1e400", DBL_MAX}, {"-1e400", -DBL_MAX}, {"1e-400", 0}, {" 9e99999 ", DBL_MAX}};
    for (const Case& c : cases) {
        EXPECT_EQ(StrictNumber(c.text), std::optional<double>(c.held)) << c.text;
        EXPECT_EQ(StrictNumber(c.text, OutOfRange::Refuse), std::nullopt) << c.text;
    }
    // A small number that still has a double is read alike both ways.
    EXPECT_EQ(StrictNumber("1e-310", OutOfRange::Refuse), StrictNumber("1e-310"));
    // 1e-310 is subnormal, below DBL_MIN yet above zero, so Refuse keeps it rather than treating
    // it as underflow.
    EXPECT_GT(*StrictNumber("1e-310", OutOfRange::Refuse), 0);
}

}  // namespace
}  // namespace cv612
