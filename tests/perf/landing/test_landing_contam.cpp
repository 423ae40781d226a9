// The contaminated-runway landing distance charts.
#include <gtest/gtest.h>

#include "perf/landing/landing.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

class ContamLanding : public test::PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        Perf.RwyCond = 2;
        Perf.CalcWeight = 20000;
        Perf.PressAlt = 0;
        Perf.WindComp = 0;
        Perf.VrefIncrement = 0;
        Perf.TRstate = 2;
    }
};

// Ice, 20000 kg, sea level, calm: the 0 ft line's second piece,
// 288.75 + 0.0873086704678391 * 20000 = 2034.923409... m.
TEST_F(ContamLanding, IceWorkedValues) {
    struct Case { std::int16_t reversers; std::int16_t vrefIncrement; double expected; };
    const Case cases[] = {
        {2, 0, 2034.923409356782},   // about 2034.92 m
        {1, 0, 2468.7963680589132},  // 39.225 + 1.1939375 x: about 2468.80 m
        {0, 0, 4171.592989181403},   // x 2.05: about 4171.59 m
        // Vref factor at x: -5.1185 + 0.0144015 x - 2.08e-06 x^2 = 15.5743 m per kt.
        {2, 10, 2190.6669078906093},  // about 2190.67 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reversers << " reversers, Vref +" << c.vrefIncrement);
        Perf.TRstate = c.reversers;
        Perf.VrefIncrement = c.vrefIncrement;
        ContamLandingDist();
        EXPECT_TRUE(Near(Perf.LandDistContam, c.expected));
        EXPECT_EQ(Perf.ChartValue, Perf.LandDistContam);
    }
}

// With no reverser operative each chart's distance is its distance with both
// reversers (no reverser stage) times the chart's printed factor.
TEST_F(ContamLanding, NoReverserFactors) {
    struct Case { std::int16_t cond; double factor; };
    const Case cases[] = {{2, 2.05}, {3, 1.2}, {4, 1.3}, {5, 1.35}};  // ice, compacted snow, loose snow, slush
    for (const Case& c : cases) {
        for (double w : {15000.0, 20000.0, 23000.0}) {
            SCOPED_TRACE(testing::Message() << "runway " << c.cond << ", " << w << " kg");
            Perf.RwyCond = c.cond;
            Perf.CalcWeight = w;
            Perf.TRstate = 2;
            ContamLandingDist();
            const double both = Perf.LandDistContam;
            Perf.TRstate = 0;
            ContamLandingDist();
            EXPECT_TRUE(Near(Perf.LandDistContam / both, c.factor));
        }
    }
}

TEST_F(ContamLanding, DryAndWetRunwaysRunNoChart) {
    for (const std::int16_t cond : {0, 1, 6, -1}) {
        Perf.RwyCond = cond;
        Perf.LandDistContam = 777;
        Perf.ChartValue = 5;
        ContamLandingDist();
        EXPECT_EQ(Perf.LandDistContam, 777) << cond;
        EXPECT_EQ(Perf.ChartValue, 5) << cond;
    }
}

// A pressure altitude on a line's altitude reads that line: 2000 ft takes the
// 2000-4000 ft segment and gives the 2000 ft line, 287.097 + 0.0931707681109362 W.
TEST_F(ContamLanding, AltitudeOnALineReadsThatLine) {
    Perf.PressAlt = 2000;
    ContamLandingDist();
    EXPECT_TRUE(Near(Perf.LandDistContam, 2150.512362218724));
    // Between the lines: 3000 ft is the mean of the 2000 ft line and the 4000 ft
    // line (288.793 + 0.0994066894127171 W = 2276.926788254342).
    Perf.PressAlt = 3000;
    ContamLandingDist();
    EXPECT_TRUE(Near(Perf.LandDistContam, (2150.512362218724 + 2276.926788254342) / 2));
}

// Every chart over weights, altitudes, winds, Vref increments and reversers:
// longer with weight, altitude, tailwind, the Vref increment and fewer
// reversers; never shorter than the dry distance; compacted snow the shortest
// of the snow and slush charts.
TEST_F(ContamLanding, PropertiesOfEveryChart) {
    auto dist = [](std::int16_t cond, double w, double alt, double wind, std::int16_t vref, std::int16_t tr) {
        Perf.RwyCond = cond;
        Perf.CalcWeight = w;
        Perf.PressAlt = alt;
        Perf.WindComp = wind;
        Perf.VrefIncrement = vref;
        Perf.TRstate = tr;
        ContamLandingDist();
        return Perf.LandDistContam;
    };
    for (double w = 13608; w <= 23995; w += 1731) {
        for (double alt = 0; alt <= 10000; alt += 2500) {
            for (double wind = -10; wind <= 30; wind += 10) {
                Perf.CalcWeight = w;
                Perf.PressAlt = alt;
                Perf.WindComp = wind;
                LandingDistChart();
                const double dry = Perf.LandDist;
                for (std::int16_t cond = test::kFirstContamLanding; cond <= test::kLastContamLanding; ++cond) {
                    SCOPED_TRACE(testing::Message() << cond << ": " << w << " kg " << alt << " ft " << wind << " kt");
                    const double d = dist(cond, w, alt, wind, 0, 2);
                    EXPECT_GE(d, dry);
                    EXPECT_GT(dist(cond, w + 100, alt, wind, 0, 2), d);
                    EXPECT_GT(dist(cond, w, alt + 1000, wind, 0, 2), d);
                    EXPECT_LT(dist(cond, w, alt, wind + 5, 0, 2), d);
                    EXPECT_GT(dist(cond, w, alt, wind, 10, 2), d);
                    const double one = dist(cond, w, alt, wind, 0, 1);
                    EXPECT_GT(one, d);
                    EXPECT_GT(dist(cond, w, alt, wind, 0, 0), one);
                    if (cond > 3) EXPECT_GT(d, dist(3, w, alt, wind, 0, 2));
                }
            }
        }
    }
}

}  // namespace
}  // namespace cv612
