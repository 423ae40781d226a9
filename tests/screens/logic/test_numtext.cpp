/*
 * Checks that LeadingNumber reads an empty text as zero.
 */
#include <gtest/gtest.h>

#include "screens/logic/numtext.h"

namespace cv612 {
namespace {

TEST(LeadingNumber, EmptyReadsZero) { EXPECT_EQ(LeadingNumber(""), 0.0); }

}  // namespace
}  // namespace cv612
