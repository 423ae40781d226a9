#include <gtest/gtest.h>

#include <cmath>

#include "base/rounding.h"

namespace cv612 {
namespace {

TEST(Rounding, HalfUpGoesTowardsPlusInfinity) {
    const double cases[][2] = {{-1.5, -1}, {-1.6, -2}, {2.5, 3}, {2.4999, 2}, {-0.5, 0}, {0.5, 1}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c[0]), c[1]) << c[0];
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(23994.96), 23995.0);
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(-0.05), 0.0);
    EXPECT_DOUBLE_EQ(RoundHalfUpHundredths(1.005), std::floor(1.005 * 100 + 0.5) / 100);
    EXPECT_DOUBLE_EQ(RoundHalfUpThousandths(176.9996), 177.0);
}

TEST(Rounding, HalfEvenAndCuts) {
    const double even[][2] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1234.5, 1234}, {1235.5, 1236}, {2.6, 3}};
    for (const auto& c : even) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
    EXPECT_EQ(FloorWhole(4.7), 4);
    EXPECT_EQ(FloorWhole(-4.2), -5);
    EXPECT_EQ(TruncateWhole(-4.2), -4);
}

}  // namespace
}  // namespace cv612
