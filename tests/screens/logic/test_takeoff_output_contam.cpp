// The takeoff window's output after the whole calculation on each
// contaminated runway: real numbers where the charts allow a takeoff, the
// off-the-chart screen where they do not, never a made-up or negative figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "perf/core/flight_path.h"
#include "base/rounding.h"
#include "perf/core/runway_codes.h"
#include "perf/core/takeoff.h"
#include "screens/logic/takeoff_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

// Each test sets the shared Perf inputs through Calculate, runs the takeoff calculation, then
// checks the window's text that BuildTakeoffOutput makes from frame_.
class ContamTakeoffOutput : public test::ScreensTest {
protected:
    // Every input is assigned on each call, so nothing from an earlier pass of a test's loop
    // carries into the next calculation.
    void Calculate(int flaps, int cond, int tr, double alt, double oat, double length) {
        auto& P = Perf;
        P.FlapSel = static_cast<std::int16_t>(flaps);
        P.RwyCond = static_cast<std::int16_t>(cond);
        P.TRstate = static_cast<std::int16_t>(tr);
        P.APRarmed = 1;
        P.EngAntiIce = 0;
        P.BleedSel = 0;
        P.PressAlt = alt;
        P.OAT = oat;
        // ISA temperature drops 0.00198 degrees a foot: at 1000 ft it is 15 - 1.98 = 13.02, so an
        // OAT of 0 gives an ISADev of -13.02.
        P.ISATemp = 15 - 0.00198 * alt;
        P.ISADev = oat - P.ISATemp;
        P.TOPressAltN1 = alt;
        P.TOOATN1 = oat;
        P.RwyLength = length;
        P.RwySlope = 0;
        P.WindComp = -2;
        P.Stopway = 0;
        P.Clearway = 0;
        P.InputWeight = 0;
        P.ObsSIDMode = 0;
        // Cleared before the calculation, so the check that follows sees only this calculation's
        // verdict.
        P.OffChart = kFalse;
        TakeoffCalc();
    }
    OutputFrame frame_{"N612CV", "For planning only"};
};

TEST_F(ContamTakeoffOutput, EveryContaminantShowsItsOwnFigures) {
    // Covers both flap settings, every runway code up to the last takeoff one and both TR states;
    // only the contaminated codes go on to be checked.
    for (int flaps : {1, 2})
        for (int cond = 0; cond <= Code(kLastTakeoffRunway); ++cond)
            for (int tr : {0, 1}) {
                if (!IsContaminated(AsTakeoffRunway(static_cast<std::int16_t>(cond)))) continue;
                SCOPED_TRACE(::testing::Message() << "flaps " << flaps << " cond " << cond << " TR " << tr);
                Calculate(flaps, cond, tr, 1000, 0, 3000);
                ASSERT_EQ(Perf.OffChart, kFalse);
                const double weight = Perf.CalcWeight, length = Perf.TOFieldLength;
                EXPECT_GE(weight, Perf.PerfMinTOW);
                EXPECT_LE(length, Perf.RwyLength);
                const ScreenOutput out = BuildTakeoffOutput(frame_);
                // Figures appear rounded half up to whole numbers, e.g. 18234.5 shows as "18235
                // (kg)".
                EXPECT_NE(out.OutputA.find(std::to_string(static_cast<long>(RoundHalfUp(weight))) + " (kg)"),
                          std::string::npos)
                    << out.OutputA;
                EXPECT_NE(out.OutputA.find(std::to_string(static_cast<long>(RoundHalfUp(length))) + " (m)"),
                          std::string::npos)
                    << out.OutputA;
                // "nan" and "inf" catch non-finite values; a dot leader followed by " -" catches a
                // negative figure.
                for (const char* bad : {"nan", "inf", "... -", ".. -", ". -"}) {
                    EXPECT_EQ(out.OutputA.find(bad), std::string::npos) << out.OutputA;
                    EXPECT_EQ(out.OutputB.find(bad), std::string::npos) << out.OutputB;
                }
                EXPECT_NE(*out.Warning, "Off the Takeoff Chart!");
            }
}

TEST_F(ContamTakeoffOutput, RunwayTheChartsDoNotReachIsOffTheChart) {
    // Runway code 6 at 8000 ft, 10 degrees and 1800 m is a case the test expects to fall outside
    // the charts.
    Calculate(1, 6, 1, 8000, 10, 1800);
    const ScreenOutput out = BuildTakeoffOutput(frame_);
    EXPECT_EQ(out.Warning, "Off the Takeoff Chart!");
    EXPECT_EQ(out.OutputA, "Off the Takeoff Chart!\r\n\r\n    No Data!");
}

}  // namespace
}  // namespace cv612
