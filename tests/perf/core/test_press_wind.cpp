/*
 * Checks pressure altitude from field elevation and altimeter setting, the wind component along
 * the runway heading, and the shared Perf state's start values. Each check compares against a
 * hand-worked number; the state check also pins the types of several fields at compile time.
 */
#include <gtest/gtest.h>


#include "perf/core/press_wind.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

struct PressCase { double elev, alt, expected; };

TEST(PressAlt, CasesCutToWholeFeet) {
    // Worked: 0 ft at 30.12 gives -200, i.e. 1000 ft per inch from 29.92; 29.9205 gives -1, so a
    // fractional foot goes down.
    const PressCase cases[] = {
        {1000, 29.92, 1000},   {0, 30.12, -200},  {500, 29.42, 1000},
        {0, 1013.25, -8},      {0, 100, -70080},  {0, 29.9195, 0},
        {0, 29.9205, -1},      {5000, 39.92, -5000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcPressAlt(c.elev, c.alt), c.expected) << c.elev << " ft, " << c.alt;
    }
}

struct WindCase { double dir, speed, heading, expected; };

TEST(WindComp, AlongTheRunway) {
    // 300 deg on heading 270 is 30 deg off: 20 cos 30 = 17.32; -90 and 630 equal 270, so
    // directions wrap.
    const WindCase cases[] = {
        {270, 20, 270, 20}, {90, 10, 270, -10}, {300, 20, 270, 17.320508075688775},
        {-90, 20, 270, 20}, {630, 20, 270, 20},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(CalcWindComp(c.dir, c.speed, c.heading), c.expected))
            << c.dir << "/" << c.speed << " on " << c.heading;
    }
    // A wind square across the runway gives cos 90, which is only near zero in floating point.
    EXPECT_NEAR(CalcWindComp(360, 15, 90), 0.0, 1e-12);
}

// Every state part must equal a value-initialised PerfState until SetPerfWeightLimits writes the
// four weight limits.
TEST(PerfStateTest, ZeroAtStartExceptLimits) {
    ResetPerfState();
    const PerfState zero{};
    EXPECT_TRUE(static_cast<const CoreState&>(Perf) == zero);
    EXPECT_TRUE(static_cast<const LandingState&>(Perf) == zero);
    EXPECT_TRUE(static_cast<const EntryState&>(Perf) == zero);
    EXPECT_TRUE(Perf == zero);
    SetPerfWeightLimits();
    EXPECT_EQ(Perf.PerfMaxTOW, 23995);
    EXPECT_EQ(Perf.PerfMinTOW, 13608);
    EXPECT_EQ(Perf.PerfMaxLDW, 21319);
    EXPECT_EQ(Perf.PerfMinLDW, 13608);
    EXPECT_EQ(Perf.OffChart, 0);
    static_assert(std::is_same_v<decltype(Perf.FlapSel), std::int16_t>);
    static_assert(std::is_same_v<decltype(Perf.OffChart), std::int16_t>);
    static_assert(std::is_same_v<decltype(Perf.TrialLengthMode), double>);
    static_assert(std::is_same_v<decltype(Perf.ObsSIDMode), double>);
}

}  // namespace
}  // namespace cv612
