// The table check: what holds for every chart line of the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "perf/core/chart_line.h"

namespace cv612 {
namespace {

class ChartTableCheck : public ::testing::TestWithParam<ChartTable> {};

TEST_P(ChartTableCheck, EveryLineIsWellFormed) {
    const ChartTable& t = GetParam();
    ASSERT_FALSE(t.lines.empty());
    for (const ChartLine& line : t.lines) {
        SCOPED_TRACE(line.label);
        ASSERT_FALSE(line.pieces.empty());
        EXPECT_EQ(line.pieces[0].from, kBelow) << "first piece holds below";
        for (std::size_t i = 0; i < line.pieces.size(); ++i) {
            const Piece& p = line.pieces[i];
            EXPECT_GE(p.deg, 0);
            EXPECT_LE(p.deg, 4);
            for (int d = p.deg + 1; d < 5; ++d) EXPECT_EQ(p.c[d], 0.0) << "coefficient above degree";
            if (i >= 2) {
                EXPECT_LT(line.pieces[i - 1].from, p.from) << "breakpoints ascend";
            }
        }
        EXPECT_LE(MaxBreakpointJump(line), t.maxJump) << LineStructure(line);
    }
}

// A fitted line is fitted with its pieces meeting at every breakpoint: whatever
// a table's bound (for the flight-path tables it is taken from the data), a fitted
// line jumps by no more than the rounding of its written coefficients.
// (The wet charts' wind lines are the exception the chart data makes: their
// tailwind piece passes through the nominal length at 0 kt and the headwind
// piece starts from a printed value of its own; the table bound holds that jump.)
TEST_P(ChartTableCheck, FittedLinesMeetAtEveryBreakpoint) {
    const std::string name = GetParam().name;
    const bool jumpsAtZero = name.rfind("WetGoWind", 0) == 0 || name.rfind("WetStopWind", 0) == 0;
    for (const ChartLine& line : GetParam().lines) {
        if (line.source != LineSource::Fitted) continue;
        for (std::size_t i = 1; i < line.pieces.size(); ++i) {
            const double b = line.pieces[i].from;
            if (jumpsAtZero && b == 0) continue;
            const double below = PieceValue(line.pieces[i - 1], b);
            const double above = PieceValue(line.pieces[i], b);
            EXPECT_LE(std::fabs(above - below), 1e-6 * std::fmax(1.0, std::fabs(above)))
                << line.label << " at " << b << ": " << below << " / " << above;
        }
    }
}

std::string TableName(const ::testing::TestParamInfo<ChartTable>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(AllTables, ChartTableCheck, ::testing::ValuesIn(AllChartTables()), TableName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChartTableCheck);

}  // namespace
}  // namespace cv612
