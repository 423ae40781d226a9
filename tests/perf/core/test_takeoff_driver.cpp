// The takeoff driver: its fourteen steps in order, with every chart standing
// in by a fake that logs its call and gives a chosen value; then the whole
// calculation on the real charts in two cases (the grid of inputs is in
// tests/perf/climb/test_takeoff_properties.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "perf/core/field_length.h"
#include "perf/core/perf_state.h"
#include "perf/core/runway_codes.h"
#include "base/rounding.h"
#include "perf/core/speed_charts.h"
#include "perf/core/takeoff.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

// Shared state for the fake charts: the value each writes into Perf, and what each saw. With the
// defaults the field limit, 22000, is the least of tire 23500, climb 23000 and field 22000, so a
// plain dry run takes off at 22000. The obs value only counts when ObsSIDMode picks a SID or
// obstacle search.
struct Fake {
    std::vector<std::string> log;
    double tire = 23500, climb = 23000, field = 22000, wet = 21000, contam = 20000, obs = 21500;
    double obsLevelOff = 777;
    double vrPerKg = 0.006;  // VR = vrPerKg * CalcWeight
    // The dry or wet field chart replaces V1VRratio with ratio or wetRatio. The contaminated chart
    // adds contamIncrement to whatever ratio is there, so a contaminated run ends at 0.99 - 0.02 =
    // 0.97.
    double ratio = 0.99, wetRatio = 0.97, contamIncrement = -0.02;
    // VR is 0.006 * 22000 = 132 and V1 is 132 * 0.99 = 130.68, so the default v1mbe of 200 keeps
    // the brake search out and v1min 96 raises nothing.
    double v1min = 96, v1mbe = 200;
    // The brake fake also sets CalcWeight to 1, so a test can see whether the driver forms the
    // takeoff weight again after the search.
    double brake = 18000;
    // The required-length fakes write different outputs. DryReq sets ReqFieldLength,
    // ReqFieldLengthDry and TOFieldLength; WetReq sets ReqFieldLength and ReqFieldLengthWet;
    // ContamReq sets only ReqFieldLength. A TOFieldLength of 1800 or 1900 therefore shows that the
    // driver copied it itself.
    double reqDry = 1700, reqWet = 1800, reqContam = 1900;
    // What the charts saw.
    std::vector<double> fieldContamPass, reqWeight, v2Weight;
    // The pressure altitude and temperature that each N1 chart read, taken from Perf.N1PressAlt
    // and Perf.ChartTemp at the moment of its call.
    double mctAlt = 0, mctTemp = 0, takeoffAlt = 0, takeoffTemp = 0, aprAlt = 0, aprTemp = 0;
} g;

void Log(const char* name) { g.log.push_back(name); }

// The lambdas capture nothing, so each reaches its inputs and outputs only through the globals g
// and Perf. Each logs its name first, and the log gives Steps() the order of calls.
TakeoffProcs FakeProcs() {
    TakeoffProcs p;
    p.TireLimWeightF8 = [] { Log("Tire"); Perf.TireLimWeight = g.tire; };
    p.CalcClimbLimWeight = [] { Log("Climb"); Perf.ClimbLimWeight = g.climb; };
    p.CalcFieldLimWeight = [] {
        Log("Field");
        // ContamPass is recorded on each call, so a contaminated run can show that both dry
        // readings were made with it set to 1.
        g.fieldContamPass.push_back(Perf.ContamPass);
        Perf.FieldLimWeight = g.field;
        Perf.V1VRratio = g.ratio;
    };
    p.CalcWetFieldLimWeight = [] { Log("Wet"); Perf.FieldLimWeight = g.wet; Perf.V1VRratio = g.wetRatio; };
    p.CalcContamLimWeight = [] {
        Log("Contam");
        // The value is capped at PerfMaxTOW, so a chart value of 30000 yields the maximum.
        Perf.ContamLimWeight = std::fmin(g.contam, Perf.PerfMaxTOW);
        Perf.V1VRratio += g.contamIncrement;
    };
    // The SID and obstacle fakes write the same values; only the logged name shows which search
    // the driver chose.
    p.CalcSIDLimWeight = [](const FlightPathProcs&) { Log("SID"); Perf.ObsLimWeight = g.obs; Perf.LevelOffHeight = g.obsLevelOff; };
    p.CalcObsLimWeight = [](const FlightPathProcs&) { Log("Obs"); Perf.ObsLimWeight = g.obs; Perf.LevelOffHeight = g.obsLevelOff; };
    // VR is in proportion to CalcWeight, so V1 reveals the weight at which the speeds were read.
    p.CalcVR = [] { Log("VR"); Perf.VR = g.vrPerKg * Perf.CalcWeight; };
    p.CalcV2 = [] { Log("V2"); g.v2Weight.push_back(Perf.CalcWeight); Perf.V2 = 150; };
    p.V1LimitChart = [] { Log("V1Limits"); Perf.V1min = g.v1min; Perf.V1mbe = g.v1mbe; };
    p.CalcBrakeLimWeight = [] { Log("Brake"); Perf.BrakeLimWeight = g.brake; Perf.CalcWeight = 1; };
    p.DryReqFieldLength = [] {
        Log("DryReq");
        g.reqWeight.push_back(Perf.CalcWeight);
        Perf.ReqFieldLength = Perf.ReqFieldLengthDry = Perf.TOFieldLength = g.reqDry;
    };
    p.WetReqFieldLength = [] { Log("WetReq"); Perf.ReqFieldLength = Perf.ReqFieldLengthWet = g.reqWet; };
    p.ContamReqFieldLength = [] { Log("ContamReq"); Perf.ReqFieldLength = g.reqContam; };
    p.CalcFirstSegGrad = [] { Log("FirstSeg"); };
    p.CalcSecondSegGrad = [] { Log("SecondSeg"); };
    // Pressure height is 0.9 of true height, so a level-off height of 400 puts the MCT reading 360
    // above PressAlt.
    p.CalcPressHeight = [] { Log("PressHeight"); Perf.PressHeight = Perf.TrueHeight * 0.9; };
    p.CalcAccelSegDist = [] { Log("AccelSeg"); };
    p.FinalSegGradChart = [] { Log("FinalSeg"); };
    p.CalcTakeoffN1 = [] { Log("TakeoffN1"); g.takeoffAlt = Perf.N1PressAlt; g.takeoffTemp = Perf.ChartTemp; Perf.TakeoffN1 = 90; };
    p.CalcAPRN1 = [] { Log("APRN1"); g.aprAlt = Perf.N1PressAlt; g.aprTemp = Perf.ChartTemp; Perf.APRN1 = 92; };
    p.CalcMCTN1 = [] { Log("MCTN1"); g.mctAlt = Perf.N1PressAlt; g.mctTemp = Perf.ChartTemp; Perf.MCTN1 = 91; };
    p.VrefChart = [] { Log("Vref"); Perf.Vref = 120; };
    p.FinalSegSpeedChart = [] { Log("FinalSegSpd"); Perf.FinalSegSpd = 160; };
    return p;
}

class DriverTest : public test::PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        // Resetting g leaves Perf alone, so within a test Perf keeps its inputs, such as RwyCond,
        // from one Run to the next.
        g = Fake{};
        Perf.FlapSel = 1;
        Perf.RwyLength = 2500;
        Perf.PressAlt = 2000;
        Perf.OAT = 20;
        // The takeoff-thrust window matches PressAlt and OAT here, so all three N1 readings start
        // from 2000 and 20 unless a test sets them apart.
        Perf.TOPressAltN1 = 2000;
        Perf.TOOATN1 = 20;
    }
    void Run() { TakeoffCalcWith(FakeProcs()); }
    std::string Steps() const {
        std::string s;
        // Joins the log with single spaces, so a test can compare a whole call sequence or search
        // for a run of adjacent steps.
        for (const std::string& n : g.log) s += (s.empty() ? "" : " ") + n;
        return s;
    }
};

TEST_F(DriverTest, DryRunwayStepsInOrder) {
    // Set beforehand so that the check below shows the driver clears OffChart itself.
    Perf.OffChart = kTrue;  // whatever the previous calculation left
    // In the expected log, VR and V1Limits are read twice: first at the takeoff weight, before the
    // required length, then again with V2 afterwards.
    Run();
    EXPECT_EQ(Steps(),
              "Tire Climb Field VR V1Limits DryReq VR V2 V1Limits FirstSeg SecondSeg PressHeight "
              "AccelSeg FinalSeg TakeoffN1 APRN1 PressHeight MCTN1 Vref FinalSegSpd");
    EXPECT_EQ(Perf.OffChart, kFalse);
    EXPECT_EQ(Perf.CalcWeight, 22000);
    // 23995 is the maximum weight; the contaminated case caps a field reading of 26000 to it. With
    // no obstacle mode and no brake search, both limits sit at that maximum, and the level-off
    // height stays at 400.
    EXPECT_EQ(Perf.ObsLimWeight, 23995);
    EXPECT_EQ(Perf.BrakeLimWeight, 23995);
    EXPECT_EQ(Perf.LevelOffHeight, 400);
    EXPECT_EQ(Perf.TrialLengthMode, 1);
    EXPECT_EQ(Perf.ChartRwyLength, 2500);
    EXPECT_TRUE(Near(Perf.V1, 0.006 * 22000 * 0.99));
    EXPECT_EQ(Perf.TOFieldLength, 1700);
    EXPECT_EQ(Perf.ReqFieldLength, 1700);
    // Thrust settings at their three reading points.
    EXPECT_EQ(g.takeoffAlt, 2000);
    // APR N1 reads at PressAlt and OAT, which equal the window values in this test.
    EXPECT_EQ(g.aprAlt, 2000);
    EXPECT_EQ(g.aprTemp, 20);
    // MCT is read at PressAlt plus the pressure height of the 400 level-off, 2000 + 360. Its
    // temperature is lowered by 2 per 1000, giving 20 - 0.72 = 19.28.
    EXPECT_TRUE(Near(g.mctAlt, 2000 + 360));
    EXPECT_TRUE(Near(g.mctTemp, 20 - 2 * 360.0 / 1000));
    EXPECT_TRUE(Near(Perf.SegPressAlt, 2360));
}

TEST_F(DriverTest, TakeoffThrustReadWhereTheWindowSaysSeparately) {
    Perf.TOPressAltN1 = -1000;
    Perf.TOOATN1 = 31;
    Perf.PressAlt = -1400;
    Perf.OAT = 30;
    Run();
    EXPECT_EQ(g.takeoffAlt, -1000);
    EXPECT_EQ(g.takeoffTemp, 31);
    EXPECT_EQ(g.aprAlt, -1400);
    EXPECT_EQ(g.aprTemp, 30);
}

TEST_F(DriverTest, FlapsTwentyHasNoTyreChart) {
    // Flap values other than 1 skip the tire chart, so the log starts at Climb and the preset
    // TireLimWeight of 1 becomes the maximum.
    for (std::int16_t flap : {2, 0, 3}) {
        g.log.clear();
        Perf.FlapSel = flap;
        Perf.TireLimWeight = 1;
        Run();
        EXPECT_EQ(Perf.TireLimWeight, 23995);
        EXPECT_EQ(g.log.front(), "Climb");
    }
    // And caps a flaps-8 tyre limit.
    g.tire = 30000;
    Perf.FlapSel = 1;
    Run();
    EXPECT_EQ(Perf.TireLimWeight, 23995);
}

TEST_F(DriverTest, ClimbLimitBelowTheChartEndsTheCalculation) {
    // These are sentinel values. They show that a climb limit under 13608 stops the run after
    // Climb, and that only ClimbLimWeight, set to 0, and OffChart are written.
    Perf.FieldLimWeight = 111;
    Perf.CalcWeight = 222;
    Perf.V1 = 333;
    Perf.MCTN1 = 444;
    g.climb = 13607;
    Run();
    EXPECT_EQ(Steps(), "Tire Climb");
    EXPECT_EQ(Perf.ClimbLimWeight, 0);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.FieldLimWeight, 111);
    EXPECT_EQ(Perf.CalcWeight, 222);
    EXPECT_EQ(Perf.V1, 333);
    EXPECT_EQ(Perf.MCTN1, 444);
    // 13608 kg is on the chart.
    g.climb = 13608;
    Run();
    EXPECT_EQ(Perf.OffChart, kFalse);
    EXPECT_EQ(Perf.CalcWeight, 13608);
}

TEST_F(DriverTest, WetRunwayTakesTheLesserWeightAndTheWetRatio) {
    // RwyCond 1 selects the wet chart. The field limit is the lesser of dry 22000 and wet 22500,
    // yet V1VRratio still comes from the wet chart.
    Perf.RwyCond = 1;
    g.wet = 22500;  // the wet weight is the greater
    Run();
    EXPECT_EQ(Perf.FieldLimWeight, 22000);
    EXPECT_EQ(Perf.DryLimWeight, 22000);
    EXPECT_EQ(Perf.V1VRratio, 0.97);
    // These 24 characters are exactly "Tire Climb Field Wet VR ", with the wet reading straight
    // after the dry one.
    EXPECT_EQ(Steps().substr(0, 24), "Tire Climb Field Wet VR ");
    // Required length: the larger of dry and wet, in both results.
    EXPECT_EQ(Perf.ReqFieldLength, 1800);
    EXPECT_EQ(Perf.TOFieldLength, 1800);
    // RwyCond stays 1 because only g is reset. Now wet 21000 is the lesser weight, and dry 1850
    // beats wet 1800 for the required length.
    g = Fake{};
    g.reqDry = 1850;
    Run();
    EXPECT_EQ(Perf.FieldLimWeight, 21000);
    EXPECT_EQ(Perf.ReqFieldLength, 1850);
    EXPECT_EQ(Perf.TOFieldLength, 1850);
    EXPECT_NE(Steps().find("DryReq WetReq"), std::string::npos);
}

TEST_F(DriverTest, ContaminatedRunwayReadsTheDryChartsTwice) {
    // Walks every runway code up to kLastTakeoffRunway and checks only those that IsContaminated
    // accepts.
    for (std::int16_t cond = 0; cond <= Code(kLastTakeoffRunway); ++cond) {
        if (!IsContaminated(AsTakeoffRunway(cond))) continue;
        g = Fake{};
        g.field = 26000;  // dry weight above the maximum
        g.contam = 30000;
        Perf.RwyCond = cond;
        Run();
        // Field appears twice before Contam, both times with ContamPass 1, and the driver sets
        // ContamPass back to 0 afterwards.
        EXPECT_NE(Steps().find("Climb Field Field Contam VR"), std::string::npos) << Steps();
        ASSERT_EQ(g.fieldContamPass.size(), 2u);
        EXPECT_EQ(g.fieldContamPass[0], 1);
        EXPECT_EQ(g.fieldContamPass[1], 1);
        EXPECT_EQ(Perf.ContamPass, 0);
        // The dry 26000 is capped to the maximum, and the ratio is 0.99 - 0.02 = 0.97. Only
        // ContamReq runs, and its 1900 becomes TOFieldLength.
        EXPECT_EQ(Perf.FieldLimWeight, 23995);
        EXPECT_TRUE(Near(Perf.V1VRratio, 0.97));
        EXPECT_NE(Steps().find("ContamReq"), std::string::npos);
        EXPECT_EQ(Steps().find("DryReq"), std::string::npos);
        EXPECT_EQ(Perf.TOFieldLength, 1900);
    }
}

// A number that is no runway code reads the dry charts once, as on a dry
// runway, and no wet or contaminated chart.
TEST_F(DriverTest, NoRunwayCodeRunsNoRunwayChart) {
    // One past the last code, and -1, both fall outside the runway codes.
    for (int cond : {Code(kLastTakeoffRunway) + 1, -1}) {
        g = Fake{};
        Perf.RwyCond = static_cast<std::int16_t>(cond);
        Run();
        EXPECT_EQ(Steps().substr(0, 20), "Tire Climb Field VR ") << cond;
        EXPECT_EQ(g.fieldContamPass, std::vector<double>{0}) << cond;
        EXPECT_EQ(Steps().find("Wet"), std::string::npos) << cond;
        EXPECT_EQ(Steps().find("Contam"), std::string::npos) << cond;
    }
}

TEST_F(DriverTest, ProposedWeight) {
    struct Case { double input, weight; };
    // An InputWeight of 0 takes the least limit. Both 22000.5 and 22000 are held to the 22000
    // limit, and 15000, which is below it, is used as given.
    for (const Case& c : {Case{0, 22000}, Case{22000.5, 22000}, Case{22000, 22000}, Case{15000, 15000}}) {
        g = Fake{};
        Perf.InputWeight = c.input;
        Run();
        EXPECT_EQ(Perf.CalcWeight, c.weight);
        ASSERT_EQ(g.reqWeight.size(), 1u);
        // DryReq runs once, at the final weight, and the last V2 reading is made there too.
        EXPECT_EQ(g.reqWeight[0], c.weight);   // required length at the takeoff weight
        EXPECT_EQ(g.v2Weight.back(), c.weight);  // and the speeds
        // At 15000, 0.006 * 15000 * 0.99 = 89.1, so V1 is raised to v1min 96.
        EXPECT_TRUE(Near(Perf.V1, std::fmax(0.006 * c.weight * 0.99, 96)));
    }
}

TEST_F(DriverTest, TakeoffWeightIsTheLeastLimit) {
    struct Case { double tire, climb, field, obs, weight; };
    // In the third case, tire and climb at 24000 and field at 30000 are all capped to 23995, which
    // then becomes the takeoff weight.
    for (const Case& c : {Case{21000, 23000, 22000, 0, 21000}, Case{24000, 19000, 22000, 0, 19000},
                          Case{24000, 24000, 30000, 0, 23995}}) {
        g = Fake{};
        g.tire = c.tire;
        g.climb = c.climb;
        g.field = c.field;
        Run();
        EXPECT_EQ(Perf.CalcWeight, c.weight);
        for (double w : {Perf.TireLimWeight, Perf.ClimbLimWeight, Perf.FieldLimWeight, Perf.ObsLimWeight,
                         Perf.BrakeLimWeight}) EXPECT_LE(w, 23995);
    }
}

TEST_F(DriverTest, BrakeEnergyDecision) {
    // V1 at the first takeoff weight exactly V1mbe: that weight, without a search.
    g.v1mbe = (0.006 * 22000) * 0.99;
    Run();
    EXPECT_EQ(Perf.BrakeLimWeight, 22000);
    EXPECT_EQ(Steps().find("Brake"), std::string::npos);
    // V1 just below: the maximum.
    g = Fake{};
    // nextafter moves V1mbe just above V1, which leaves V1 just below it, so the brake limit
    // becomes the maximum.
    g.v1mbe = std::nextafter((0.006 * 22000) * 0.99, 1000.0);
    Run();
    EXPECT_EQ(Perf.BrakeLimWeight, 23995);
    g = Fake{};
    // A V1mbe of 120 is under 130.68, so the search runs between V1Limits and DryReq. The fake's
    // CalcWeight of 1 is then replaced by its 18000.
    g.v1mbe = 120;  // V1 above: the search, then the weight formed again
    Run();
    EXPECT_NE(Steps().find("V1Limits Brake DryReq"), std::string::npos);
    EXPECT_EQ(Perf.BrakeLimWeight, 18000);
    EXPECT_EQ(Perf.CalcWeight, 18000);
    // A failed search leaves 0: the takeoff weight is 0 and the charts read there.
    g = Fake{};
    g.v1mbe = 120;
    g.brake = 0;
    Run();
    EXPECT_EQ(Perf.CalcWeight, 0);
    EXPECT_EQ(g.reqWeight.back(), 0);
    // V1 below V1min is raised to it.
    g = Fake{};
    // A v1min of 140 is above V1 130.68.
    g.v1min = 140;
    Run();
    EXPECT_EQ(Perf.V1, 140);
}

TEST_F(DriverTest, SidAndObstacleModes) {
    // Mode 1 runs the SID search and mode 2 the obstacle search, each straight after Field. The
    // 21500 it returns is under the field limit of 22000, so it sets the weight.
    for (double mode : {1.0, 2.0}) {
        g = Fake{};
        Perf.ObsSIDMode = mode;
        Run();
        EXPECT_NE(Steps().find(mode == 1 ? "Field SID VR" : "Field Obs VR"), std::string::npos) << Steps();
        EXPECT_EQ(Perf.ObsLimWeight, 21500);
        EXPECT_EQ(Perf.CalcWeight, 21500);
        EXPECT_EQ(Perf.LevelOffHeight, 777);  // kept from the search
        // The level-off height of 777 gives an MCT altitude of 2000 + 777 * 0.9 = 2699.3.
        EXPECT_TRUE(Near(g.mctAlt, 2000 + 777 * 0.9));
        EXPECT_EQ(Perf.OffChart, kFalse);
    }
    // Below the chart: OffChart, and the calculation goes on with that limit.
    g = Fake{};
    // 13000 is under 13608, so OffChart is set, yet the log still runs to FinalSegSpd and the
    // weight is 13000.
    g.obs = 13000;
    Perf.ObsSIDMode = 2;
    Run();
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.CalcWeight, 13000);
    EXPECT_EQ(g.log.back(), "FinalSegSpd");
    // Mode neither: no search.
    g = Fake{};
    // Mode 0 runs neither search, and the driver overwrites the preset 5 with 23995 and resets
    // LevelOffHeight to 400.
    Perf.ObsSIDMode = 0;
    Perf.ObsLimWeight = 5;
    Run();
    EXPECT_EQ(Perf.ObsLimWeight, 23995);
    EXPECT_EQ(Perf.LevelOffHeight, 400);
}

// ---------------------------------------------------------------- the real charts

// The whole calculation on a grid of the real charts: the one grid in
// tests/perf/climb/test_takeoff_properties.cpp (TakeoffProperties.GridOfInputs).

// Without SID or obstacle the calculation builds no flight path to an
// obstacle: what the last SID or obstacle calculation left stays.
TEST(TakeoffGrid, ModeNeitherLeavesTheObstaclePathAlone) {
    ResetPerfState();
    SetPerfWeightLimits();
    Perf.FlapSel = 1;
    Perf.APRarmed = 1;
    Perf.PressAlt = 2000;
    Perf.OAT = 20;
    // ISADev is OAT minus the standard temperature, 15 - 0.00198 * 2000 = 11.04, which gives 8.96.
    Perf.ISADev = 20 - (15 - 0.00198 * 2000);
    Perf.TOPressAltN1 = 2000;
    Perf.TOOATN1 = 20;
    Perf.RwyLength = 2500;
    Perf.ObsSIDMode = 0;
    // These are sentinel values in the flight-path outputs; each must survive a run in mode 0.
    Perf.MaxLevelOffHt = 1111;
    Perf.RwyMargin = 2222;
    Perf.ObsDistFromEnd = 3333;
    Perf.FirstSegDist = 4444;
    Perf.SecondSegDist = 5555;
    Perf.FinalSegDist = 6666;
    Perf.SecondSegEndHt = 7777;
    TakeoffCalc();
    // Asserted first, so the checks below run only when the climb limit let the calculation
    // continue.
    ASSERT_NE(Perf.ClimbLimWeight, 0);
    EXPECT_EQ(Perf.LevelOffHeight, 400);
    EXPECT_EQ(Perf.MaxLevelOffHt, 1111);
    EXPECT_EQ(Perf.RwyMargin, 2222);
    EXPECT_EQ(Perf.ObsDistFromEnd, 3333);
    EXPECT_EQ(Perf.FirstSegDist, 4444);
    EXPECT_EQ(Perf.SecondSegDist, 5555);
    EXPECT_EQ(Perf.FinalSegDist, 6666);
    EXPECT_EQ(Perf.SecondSegEndHt, 7777);
}

TEST(TakeoffGrid, SelectorsTakeFlapsTwentyForAnyOtherValue) {
    for (std::int16_t other : {0, 2, 3, -1}) {
        ResetPerfState();
        SetPerfWeightLimits();
        Perf.PressAlt = 4000;
        Perf.OAT = 25;
        Perf.CalcWeight = 21000;
        // FlapSel 2 is flaps 20; its VR and V2 at 21000 kg serve as the reference.
        Perf.FlapSel = 2;
        CalcVR();
        CalcV2();
        const double vr = Perf.VR, v2 = Perf.V2;
        Perf.FlapSel = other;
        // Zeroed so that equal results below must come from the charts and not from the earlier
        // values.
        Perf.VR = Perf.V2 = 0;
        CalcVR();
        CalcV2();
        EXPECT_EQ(Perf.VR, vr);
        EXPECT_EQ(Perf.V2, v2);
        // Flaps 1 gives a different VR, which shows the selector does not simply ignore FlapSel.
        Perf.FlapSel = 1;
        CalcVR();
        EXPECT_NE(Perf.VR, vr);
    }
}

}  // namespace
}  // namespace cv612
