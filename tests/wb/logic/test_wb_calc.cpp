#include <gtest/gtest.h>

#include <cmath>

#include "base/rounding.h"
#include "tests/wb/logic/wb_example.h"
#include "wb/logic/wb_calc.h"

namespace cv612::wb {
namespace {

void ExpectRel(double actual, double expected, double rel = 1e-9) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << "expected " << expected;
}

// The worked example to the printed decimals (4 decimals: within 5e-5).
TEST(WBcalc, WorkedExample) {
    WBState s = test::ExampleState();
    WBcalc(s);
    ExpectRel(s.WBZFWeight, 14210);
    ExpectRel(s.WBRampWeight, 17710);
    ExpectRel(s.WBTOWeight, 17610);
    ExpectRel(s.WBLDWeight, 15210);
    struct Row {
        const char* name;
        double value, printed;
    };
    const Row rows[] = {
        {"ZFCG", s.ZFCG, 11.3503},       {"ZFCGFwd", s.ZFCGFwd, 10.9997},     {"ZFCGAft", s.ZFCGAft, 32.0004},
        {"RampCG", s.RampCG, 11.3425},   {"RampCGFwd", s.RampCGFwd, 8.6474},  {"RampCGAft", s.RampCGAft, 35.0005},
        {"TOCG", s.TOCG, 11.3507},       {"TOCGFwd", s.TOCGFwd, 8.6729},      {"TOCGAft", s.TOCGAft, 35.0005},
        {"LDCG", s.LDCG, 9.8361},        {"LDCGFwd", s.LDCGFwd, 10.9997},     {"LDCGAft", s.LDCGAft, 32.0004},
    };
    for (const Row& r : rows) EXPECT_NEAR(r.value, r.printed, 0.5e-4) << r.name;
    EXPECT_DOUBLE_EQ(s.TOTrim, 7.8);
    EXPECT_DOUBLE_EQ(s.LDTrim, 8.0);
}

TEST(WBcalc, TankMomentBands) {
    // Main tank at 2000 kg: arm 12.434 m.
    ExpectRel(MainTankMoment(2000), 24868);
    // Center tank: 11.71 m from 803 to below 1766 kg.
    for (double q : {803.0, 1000.0, 1765.9}) ExpectRel(CenterTankMoment(q), q * 11.71);
    // 1766 kg takes the band above: 11.929 - 0.000124223602484517 x 1766 = 11.70962112 m,
    // 20679.1909 kg m (the band below would give 1766 x 11.71 = 20679.86).
    ExpectRel(CenterTankMoment(1766), 20679.190894409798);
    // A quantity on a bound takes the next band.
    // 321 kg: -0.0395017 + 0.1985058 + 11.931 = 12.0900039 m, 3880.8912 kg m (the
    // first band would give 321 x 12.0904673 = 3881.0401).
    ExpectRel(MainTankMoment(321), 3880.8912461186871);
    ExpectRel(MainTankMoment(4175), 4175 * (0.000250000000000909 * 4175 + 11.776));
    ExpectRel(AftTankMoment(500), 8320);
    EXPECT_EQ(MainTankMoment(0), 0);
    EXPECT_EQ(CenterTankMoment(0), 0);
    EXPECT_EQ(AftTankMoment(0), 0);
    // The arm rises from 11.975 m empty to about 12.84 m full; bands meet
    // within 0.0006 m at every bound.
    ExpectRel(MainTankMoment(1e-9) / 1e-9, 11.975, 1e-6);
    EXPECT_NEAR(MainTankMoment(4255) / 4255, 12.84, 0.01);
    for (double bound : {321.0, 642.0, 963.0, 1285.0, 1606.0, 1927.0, 2087.0, 2248.0, 2409.0, 2730.0, 3051.0, 3372.0,
                         3693.0, 4014.0, 4175.0}) {
        const double below = MainTankMoment(bound - 1e-7) / (bound - 1e-7);
        const double at = MainTankMoment(bound) / bound;
        EXPECT_NEAR(below, at, 0.0006) << bound;
    }
}

TEST(WBcalc, CGLimitBands) {
    const double kg34000 = 34000 / kLbPerKg;
    // The bound takes the second band, which gives the same value there.
    EXPECT_NEAR(FwdCGLimit(kg34000), FwdCGLimit(kg34000 * (1 - 1e-12)), 1e-6);
    EXPECT_NEAR(AftCGLimit(kg34000), AftCGLimit(kg34000 * (1 - 1e-12)), 1e-6);
    // 538.526 - 0.000994 x 34000 = 504.73 in; (504.73 - 493.793) x 100 / 99.43 = 10.9997 %MAC.
    ExpectRel(FwdCGLimit(kg34000), 10.999698280197124);
    // Rounded to 0.1: forward 11.0 to 9.0 to 7.0, aft 32.0, 35.0, about 24 at the ramp maximum.
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(FwdCGLimit(15000)), 11.0);
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(FwdCGLimit(36000 / kLbPerKg)), 9.0);
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(FwdCGLimit(53250 / kLbPerKg)), 7.0);
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(AftCGLimit(15000)), 32.0);
    EXPECT_DOUBLE_EQ(RoundHalfUpTenths(AftCGLimit(20000)), 35.0);
    EXPECT_NEAR(AftCGLimit(53250 / kLbPerKg), 24.0, 0.1);
    // The pieces are continuous.
    for (double lb : {36000.0, 51850.0}) {
        EXPECT_NEAR(FwdCGLimit(lb / kLbPerKg), FwdCGLimit(lb / kLbPerKg * (1 - 1e-12)), 1e-3) << lb;
        EXPECT_NEAR(AftCGLimit(lb / kLbPerKg), AftCGLimit(lb / kLbPerKg * (1 - 1e-12)), 1e-3) << lb;
    }
}

// The aft limit on each side of its bounds, worked from the printed limit
// arms: (arm - 493.793) x 100 / 99.43.
TEST(WBcalc, AftLimitBands) {
    struct Case {
        double lb, percMAC;
    };
    const Case cases[] = {
        {33999, 32.000402293070502},  // 525.611 in
        {36000, 35.000502866338127},  // 528.594 in from 36000 lb
        {51700, 35.000502866338127},  // 528.594 in up to 51850 lb
        {51849, 35.000502866338127},
        // 934.3573 - 0.00782571428570972 w from 51850 lb: 528.5940143 in at
        // 51850, 517.6380143 in at the ramp maximum of 53250 lb.
        {51850, 35.000517234185878},
        {53250, 23.981710033146344},
    };
    for (const Case& c : cases) ExpectRel(AftCGLimit(c.lb / kLbPerKg), c.percMAC, 1e-9);
}

TEST(WBcalc, TrimLines) {
    EXPECT_DOUBLE_EQ(TrimSetting(0), 9.6);
    EXPECT_DOUBLE_EQ(TrimSetting(35), 4.0);
    // A CG on a bound takes the next line.
    // 9.574 - 0.160424768 x 13.1803 + 0.045 = 7.50455, 7.5 after rounding.
    EXPECT_DOUBLE_EQ(TrimSetting(13.1803), 7.5);
    EXPECT_DOUBLE_EQ(TrimSetting(29.3573), std::floor((9.599 - 0.161296763536691 * 29.3573 + 0.045) * 10 + 0.5) / 10);
    EXPECT_DOUBLE_EQ(TrimSetting(11.3507), 7.8);
    EXPECT_DOUBLE_EQ(TrimSetting(9.8361), 8.0);
}

TEST(WBcalc, FuelMovesTheResults) {
    // With no fuel the ramp, takeoff and landing results are the zero-fuel ones.
    WBState s = test::ExampleState();
    s.FuelLoad = {};
    WBcalc(s);
    for (double w : {s.WBRampWeight, s.WBTOWeight, s.WBLDWeight}) EXPECT_DOUBLE_EQ(w, s.WBZFWeight);
    for (double cg : {s.RampCG, s.TOCG, s.LDCG}) EXPECT_DOUBLE_EQ(cg, s.ZFCG);
    // Taxi fuel equal to the Main fuel leaves no Main moment at takeoff.
    s = test::ExampleState();
    s.FuelLoad[4] = s.FuelLoad[1];
    WBcalc(s);
    const double mzf = 14000 * 12.9 + 2 * 80 * 5.0 + 50 * 18.0;
    ExpectRel(s.TOCG, ArmToPercMAC((mzf + CenterTankMoment(1000) + AftTankMoment(500)) / 15710));
    // Only the stations in use count.
    s = test::ExampleState();
    s.SeatWeight[3] = 500;
    s.SeatArm[3] = 30;
    s.BaggWeight[2] = 400;
    WBcalc(s);
    ExpectRel(s.WBZFWeight, 14210);
}

}  // namespace
}  // namespace cv612::wb
