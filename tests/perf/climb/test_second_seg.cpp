// Second-segment climb gradient charts, flaps 8 and 20.
#include "climb_fixture.h"
#include "perf/core/kernel.h"

namespace cv612::test {
namespace {

using namespace charts;

struct Worked {
    const char* name;
    double pressAlt, oat, weight, levelOff, wind;
    int antiIce, apr;
    double expected;  // printed to five decimals
};

class SecondSegWorked : public ClimbTest, public ::testing::WithParamInterface<std::pair<bool, Worked>> {};

TEST_P(SecondSegWorked, ReproducesTheChartData) {
    const auto& [flaps8, w] = GetParam();
    Config(w.pressAlt, w.oat, w.weight);
    Perf.LevelOffHeight = w.levelOff;
    Perf.WindComp = w.wind;
    Perf.EngAntiIce = static_cast<std::int16_t>(w.antiIce);
    Perf.APRarmed = static_cast<std::int16_t>(w.apr);
    if (flaps8) {
        SecondSegGradF8();
    } else {
        SecondSegGradF20();
    }
    EXPECT_TRUE(Printed(Perf.SecondSegGrad, w.expected, 5)) << w.name;
    EXPECT_EQ(Perf.ChartValue, Perf.SecondSegGrad);
}

std::vector<std::pair<bool, Worked>> Cases() {
    const Worked f8[] = {
        {"base", 0, 15, 20000, 400, 0, 0, 1, 7.16101},
        {"apr_off", 0, 15, 20000, 400, 0, 0, 0, 6.20910},
        {"headwind20", 0, 15, 20000, 400, 20, 0, 1, 7.76624},
        {"tailwind10", 0, 15, 20000, 400, -10, 0, 1, 6.39252},
        {"leveloff1500", 0, 15, 20000, 1500, 0, 0, 1, 6.92763},
        {"weight15000", 0, 15, 15000, 400, 0, 0, 1, 12.76416},
        {"cowl5", 0, 5, 20000, 400, 0, 1, 1, 6.81840},
        {"alt10000cold", 10000, -20, 20000, 400, 0, 0, 1, 3.38332},
        {"alt10000hot_heavy", 10000, 30, 23995, 400, 0, 0, 1, -0.40109},
    };
    const Worked f20[] = {
        {"base", 0, 15, 20000, 400, 0, 0, 1, 6.00230},
        {"apr_off", 0, 15, 20000, 400, 0, 0, 0, 5.05651},
        {"headwind20", 0, 15, 20000, 400, 20, 0, 1, 6.54852},
        {"tailwind10", 0, 15, 20000, 400, -10, 0, 1, 5.30872},
        {"leveloff1500", 0, 15, 20000, 1500, 0, 0, 1, 5.75819},
        {"weight15000", 0, 15, 15000, 400, 0, 0, 1, 11.62572},
        {"cowl5", 0, 5, 20000, 400, 0, 1, 1, 5.65159},
        {"alt10000cold", 10000, -20, 20000, 400, 0, 0, 1, 2.20414},
        {"alt10000hot_heavy", 10000, 30, 23995, 400, 0, 0, 1, -1.26178},
    };
    std::vector<std::pair<bool, Worked>> out;
    for (const Worked& w : f8) out.push_back({true, w});
    for (const Worked& w : f20) out.push_back({false, w});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Charts, SecondSegWorked, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             return std::string(info.param.first ? "F8_" : "F20_") + info.param.second.name;
                         });

class SecondSeg : public ClimbTest {};

TEST_F(SecondSeg, WeightPanelOnItsMiddleLabel) {
    // v exactly 2 (flaps 8) or 3 (flaps 20) takes the upper pair and returns that guide line.
    Config(0, 15, 17500);
    NoVariant(2.0);
    SecondSegGradF8();
    EXPECT_TRUE(Near(Perf.SecondSegGrad, EvalLine(kSecondSegF8Weight[1], 17500)));
    // Flaps 20 at 0 ft level-off height: the level-off panel returns its input.
    Perf.LevelOffHeight = 0;
    NoVariant(3.0);
    SecondSegGradF20();
    EXPECT_TRUE(Near(Perf.SecondSegGrad, EvalLine(kSecondSegF20Weight[1], 17500)));
}

TEST_F(SecondSeg, WeightPanelKeepsItsInputAt20000kg) {
    Perf.APRarmed = 1;
    Perf.CalcWeight = 20000;
    Perf.LevelOffHeight = 400;
    for (double v = 0; v <= 8; v += 0.25) {
        NoVariant(v);
        SecondSegGradF8();
        EXPECT_NEAR(Perf.SecondSegGrad, v, 1e-3) << v;
    }
}

TEST_F(SecondSeg, Flaps20LevelOffPanelLowersAt400ft) {
    // v = 3 becomes 2.98635 and v = 6 becomes 5.98667; -2 and 0 stay.
    for (auto [v, out] : {std::pair{3.0, 2.98635}, {6.0, 5.98667}, {-2.0, -2.0}, {0.0, 0.0}}) {
        double cv[8];
        for (int k = 0; k < 8; ++k) cv[k] = EvalLine(kSecondSegF20Height[k], 400);
        static constexpr double kLabels[] = {-2, 0, 2, 4, 6, 8, 10, 12};
        EXPECT_TRUE(Printed(InterpolateLines(kLabels, cv, v), out, 5)) << v;
    }
}

TEST_F(SecondSeg, AntiIceIncrementOnlyForFlaps8) {
    // (Cowl, Closed) at 5 deg C, sea level: flaps 8 adds 0.25 to its given cold 0 ft line
    // (the weight panel holds the value within 0.001 at 20000 kg).
    Config(0, 5, 20000);
    Perf.EngAntiIce = 1;
    SecondSegGradF8();
    EXPECT_NEAR(Perf.SecondSegGrad, 6.5705 - 0.000496 * 5 + 0.25, 1e-3);
    // Flaps 20 adds nothing: its cold 0 ft line from 5.6522 is 5.6587 + 0.0008081 * OAT.
    Config(0, 5.0, 20000);
    Perf.EngAntiIce = 1;
    Perf.LevelOffHeight = 0;
    SecondSegGradF20();
    EXPECT_NEAR(Perf.SecondSegGrad, 5.6633, 6e-3);
}

TEST_F(SecondSeg, HeadwindExtraTermOnlyAboveFive) {
    Config(0, 15, 20000);
    Perf.WindComp = 20;
    // Worked by hand, 20 kt at 400 ft. The weight and height stages leave
    // 4.900456 and 7.000371 %; the printed headwind factor line gives about
    // 0.020749 and 0.030591 per kt there:
    //   4.900456 + 0.020749 x 20 = 5.315431 (no extra term at or below 5 %);
    //   7.000371 + 0.030591 x 20 = 7.61219, plus
    //   (0.04167 - 0.0083333 x 7.61219) x (0.15 x 20 - 0.005 x 400) = -0.02177: 7.59044.
    const struct { double gradient, expected; } cases[] = {{4.9, 5.3154311510954964}, {7.0, 7.59044350312967}};
    for (const auto& c : cases) {
        NoVariant(c.gradient);
        SecondSegGradF8();
        EXPECT_NEAR(Perf.SecondSegGrad, c.expected, 1e-9 * c.expected) << c.gradient;
    }
    // A tailwind never gets it: about 7.0 + 0.07486 x -10 = 6.2514.
    Perf.WindComp = -10;
    NoVariant(7.0);
    SecondSegGradF8();
    EXPECT_NEAR(Perf.SecondSegGrad, 6.2517249971472042, 1e-9 * 6.2517);
}

}  // namespace
}  // namespace cv612::test
