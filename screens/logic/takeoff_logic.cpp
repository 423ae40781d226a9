/*
 * Checks the takeoff window's entries into a TakeoffCheck, writes it into the program-wide Perf
 * state, and later turns the figures left in Perf into the screen output. The calls run in this
 * order: CheckTakeoffEntry, StoreTakeoffCheck, then, after the computation, BuiltTakeoffCharts and
 * BuildTakeoffOutput. The check starts from Perf's current values and changes only what the
 * entries set. BuildTakeoffOutput rounds Perf's figures in place, so every later reader of Perf
 * sees the rounded values.
 */
#include "screens/logic/takeoff_logic.h"

#include <cmath>

#include "perf/core/charts_built.h"
#include "perf/core/perf_state.h"
#include "perf/core/weight_limits.h"
#include "base/rounding.h"
#include "perf/core/runway_codes.h"
#include "screens/logic/entry_common.h"
#include "base/numtext.h"
#include "screens/logic/runway_choices.h"

namespace cv612 {

TakeoffCheck CheckTakeoffEntry(const TakeoffEntry& entry) {
    TakeoffCheck c;
    // The checks work on a copy of the boxes; the entry itself is left as it is.
    c.Text1 = entry.Text1;
    auto& text = c.Text1;
    auto read = [&text](int box) { return LeadingNumber(text[box]); };
    auto fail = [&c](const char* item) { c.Fail(item); };
    auto noNumber = [&text](int box) { return HoldsNoNumber(text[box]); };

    // Values the press keeps when it does not overwrite them.
    c.ObsHeight = Perf.ObsHeight;
    c.ObsDistance = Perf.ObsDistance;
    c.SIDGradient = Perf.SIDGradient;
    c.SIDAltitude = Perf.SIDAltitude;
    c.FlapSel = Perf.FlapSel;
    c.EngAntiIce = Perf.EngAntiIce;
    c.BleedSel = Perf.BleedSel;
    c.TRstate = Perf.TRstate;
    c.APRarmed = Perf.APRarmed;
    c.ObsSIDMode = entry.ObsSIDMode;

    // Empty boxes 1 to 11 become "0"; airport and weather boxes.
    CheckFieldAndWind(text, 11, 1800, c);

    // A negative clearway or stopway (a damaged settings or airport file can
    // hold one) would lengthen the runway the charts see beyond any limit.
    c.InClearway = read(to_box::Clearway);
    c.Clearway = c.InClearway;
    if (c.Clearway < 0 || noNumber(to_box::Clearway)) fail("Clearway Length");
    // For example, on a 2000 m runway a clearway of 600 m fails, since the limit is 500 m.
    if (c.Clearway > 0.25 * c.InRwyLength) fail("Clearway > 25% Runway");

    c.InStopway = read(to_box::Stopway);
    c.Stopway = c.InStopway;
    if (c.Stopway < 0 || c.Stopway > 16100 || noNumber(to_box::Stopway)) fail("Stopway Length");

    if (read(to_box::RunwaySlope) < -2 || read(to_box::RunwaySlope) > 2 || noNumber(to_box::RunwaySlope))
        fail("Runway Slope");
    c.InRwySlope = read(to_box::RunwaySlope);

    if (read(to_box::Temperature) < -45 || read(to_box::Temperature) > 55 || noNumber(to_box::Temperature))
        fail("Temperature");
    c.InOAT = read(to_box::Temperature);
    c.OAT = c.InOAT;

    // At 5000 ft pressure altitude this gives an ISA temperature of 5.1 °C. The same altitude puts
    // the upper limit on the next line at about 42.2 °C.
    c.ISATemp = 15 - 0.00198 * c.PressAlt;
    if (c.OAT > 54 - 0.0023571 * c.PressAlt) fail("Temperature Too High");
    // A temperature colder than ISA-15 is raised to it; InOAT keeps the figure as entered. At 5000
    // ft, -20 °C becomes -9.9 °C.
    if (c.OAT < c.ISATemp - 15) c.OAT = c.ISATemp - 15;

    // Both temperature limits above used the unclamped altitude. The N1 copies then take altitude
    // clamped at -1000 ft, and the rest at 0. For example, -1500 ft gives TOPressAltN1 of -1000
    // and PressAlt of 0.
    if (c.PressAlt < -1000) c.PressAlt = -1000;
    c.TOPressAltN1 = c.PressAlt;
    c.TOOATN1 = c.OAT;
    if (c.PressAlt < 0) c.PressAlt = 0;

    // The obstacle/SID boxes, by mode.
    if (entry.ObsSIDMode == 1) {
        c.SIDGradient = read(to_box::ObstacleOrSid1);
        c.SIDAltitude = read(to_box::ObstacleOrSid2);
    } else if (entry.ObsSIDMode == 2) {
        c.ObsHeight = read(to_box::ObstacleOrSid1);
        const double distance = read(to_box::ObstacleOrSid2);
        if (entry.ObsDistUnit == 1) {
            // Nautical miles are converted to feet and rounded to whole feet; 2 NM gives 12152 ft.
            c.ObsDistance = RoundHalfUp(distance * 6076.115);
        } else if (entry.ObsDistUnit == 2) {
            // Metres are converted to feet and rounded to tenths; 1000 m gives 3280.8 ft.
            c.ObsDistance = RoundHalfUpTenths(distance * 3.28084);
        } else {
            c.ObsDistance = distance;
        }
    }
    // Only the copy in c.Text1 is overwritten.
    text[to_box::Spare11] = "txt11";
    text[to_box::Spare12] = "txt12";

    if (entry.ObsSIDMode == 1) {
        if (c.SIDGradient > 1094) fail("SID Gradient");
        if (c.SIDGradient <= 0 || noNumber(to_box::ObstacleOrSid1)) fail("SID Gradient");
        if (c.SIDAltitude < c.FieldElev || noNumber(to_box::ObstacleOrSid2)) fail("SID Altitude");
        if (c.SIDAltitude > 18000) fail("SID Altitude");
        // For a SID, the height to climb is the SID altitude less the field elevation. The
        // distance to reach it follows from the gradient. For example, 3000 ft less 500 ft is 2500
        // ft; at 5 % that is 50000 ft, and at 400 ft per NM it is about 37976 ft.
        c.ObsHeight = c.SIDAltitude - c.FieldElev;
        // A zero gradient has already failed above. The division is skipped, and the distance
        // stays as taken from Perf.
        if (c.SIDGradient != 0) {
            c.ObsDistance = entry.SIDUnit == 1 ? c.ObsHeight * 100 / c.SIDGradient
                                               : c.ObsHeight * 6076.115 / c.SIDGradient;
        }
        // The limit of 1094 applies in either unit; this tighter limit of 19 applies only when
        // SIDUnit is 1 (percent).
        if (c.SIDGradient > 19 && entry.SIDUnit == 1) fail("SID Gradient");
        // A vanishing gradient would put the SID altitude infinitely far away.
        if (!std::isfinite(c.ObsDistance)) fail("SID Gradient");
    }
    if (entry.ObsSIDMode == 2) {
        if (c.ObsHeight <= 0 || c.ObsHeight > 18000 || noNumber(to_box::ObstacleOrSid1)) fail("Obstacle Height");
        // Too far to be a number once converted to feet is as wrong as too near.
        if (c.ObsDistance <= 0 || !std::isfinite(c.ObsDistance) || noNumber(to_box::ObstacleOrSid2))
            fail("Obstacle Distance");
    }

    // The option buttons.
    if (entry.OptionFlaps == 1) c.FlapSel = 1;
    if (entry.OptionFlaps == 2) c.FlapSel = 2;
    ApplyAntiIceAndBleeds(entry.OptionEAI, entry.OptionBLD, c);
    if (entry.OptionTR == 1) c.TRstate = 1;
    if (entry.OptionTR == 2) c.TRstate = 0;
    if (entry.OptionAPR == 1) c.APRarmed = 1;
    if (entry.OptionAPR == 2) c.APRarmed = 0;

    // This tests the temperature as typed, not the OAT raised above.
    if (read(to_box::Temperature) > 10 && c.EngAntiIce > 0) fail("Temp > 10 Deg. With Anti-Ice On!");
    if (c.EngAntiIce > 0 && c.BleedSel == 1) fail("Bleeds Closed With Anti-Ice On!");

    c.TOBleedSel = c.BleedSel;
    c.TOAntiIceSel = c.EngAntiIce;
    c.TOAPRSel = c.APRarmed;
    c.TOTRSel = c.TRstate;
    // The list position is stored as the calculation's runway code.
    c.RwyCond = Code(TakeoffRunwayAt(entry.TORwyCond));

    c.UseProposedWt = entry.CheckWeight ? 1 : 0;
    if (c.UseProposedWt == 1) {
        if (read(to_box::ProposedWeight) < kMinTOWeight) fail("Weight");
        if (read(to_box::ProposedWeight) > kMaxTOWeight) fail("Weight");
    }
    // Without "Use Proposed Weight" the input weight is 0.
    c.InputWeight = c.UseProposedWt == 1 ? read(to_box::ProposedWeight) : 0;
    return c;
}

void StoreTakeoffCheck(const TakeoffCheck& c) {
    // The values below are written whether or not the check passed.
    StoreEntryCheck(c);
    Perf.TOPressAltN1 = Finite(c.TOPressAltN1);
    Perf.TOOATN1 = Finite(c.TOOATN1);
    Perf.Clearway = Finite(c.Clearway);
    Perf.Stopway = Finite(c.Stopway);
    Perf.InClearway[1] = Finite(c.InClearway);
    Perf.InStopway[1] = Finite(c.InStopway);
    Perf.ObsHeight = Finite(c.ObsHeight);
    Perf.ObsDistance = Finite(c.ObsDistance);
    Perf.SIDGradient = Finite(c.SIDGradient);
    Perf.SIDAltitude = Finite(c.SIDAltitude);
    Perf.ObsSIDMode = c.ObsSIDMode;
    Perf.FlapSel = c.FlapSel;
    Perf.APRarmed = c.APRarmed;
    // The rest is written only for a check that passed.
    if (!c.Passed()) return;

    Perf.SegPressAlt = Perf.PressAlt;
    Perf.RwyLength = c.InRwyLength;
    Perf.RwySlope = c.InRwySlope;
    // The weight is never below the minimum. An input weight of 0, meaning no proposed weight,
    // starts the computation at kMinTOWeight.
    Perf.CalcWeight = c.InputWeight < kMinTOWeight ? kMinTOWeight : c.InputWeight;
    Perf.OffChart = kFalse;
    // This reads the OAT and ISA temperature already held in Perf.
    Perf.ISADev = Perf.OAT - Perf.ISATemp;
}

ScreenOutput TakeoffFailureOutput(const TakeoffCheck& check) {
    ScreenOutput out = FailureOutput(check);
    // An empty caption clears the label; nullopt would leave it as it was.
    out.Warning = std::string();
    return out;
}

// The result covers the charts of the runway condition the press stored in Perf.
TakeoffCharts BuiltTakeoffCharts() { return {TakeoffRunwayChartsBuilt(Perf.RwyCond)}; }

ScreenOutput BuildTakeoffOutput(const OutputFrame& frame, const TakeoffCharts& charts) {
    ScreenOutput out;
    // This returns before any of Perf's figures are rounded. The box head has the tail number on
    // one line and the notice on the next.
    if (Perf.OffChart == kTrue) {
        return OffChartOutput("Off the Takeoff Chart!",
                              "TAKEOFF, For  " + frame.TailNumber + "   " + kCrLf + frame.Notice);
    }

    out.Warning = "Weight Not Limited!";
    out.WarningColour = kColourGreen;
    const std::string header = HeaderLines(frame, "TAKEOFF,  " + frame.TailNumber) + kCrLf + kCrLf;
    // Until the charts of the runway condition are built, the weights, the
    // field length, the speeds and the climb figures at that weight are not
    // known: "No Data!" stands in their place, and no limiting factor is named.
    const bool data = charts.runway;
    if (!data) {
        out.Warning = kNoData;
        out.WarningColour = kColourRed;
    }

    // The takeoff weight as computed: shown rounded once, to whole kilograms.
    const double computedWeight = Perf.CalcWeight;

    // Weights are compared at tenths so that equal limits match. Later tests override earlier
    // ones, which sets the priority. For example, a weight equal to both the field and the climb
    // limit reads "Climb Limited!". In mode 2, with the field length below the runway length, it
    // reads "Rwy/Obstacle Limited!". The tire-speed test comes last and wins over all.
    if (data && Perf.CalcWeight != kMaxTOWeight) {
        Perf.TOFieldLength = RoundHalfUp(Perf.TOFieldLength);
        Perf.CalcWeight = RoundHalfUpTenths(Perf.CalcWeight);
        Perf.FieldLimWeight = RoundHalfUpTenths(Perf.FieldLimWeight);
        Perf.ClimbLimWeight = RoundHalfUpTenths(Perf.ClimbLimWeight);
        Perf.BrakeLimWeight = RoundHalfUpTenths(Perf.BrakeLimWeight);
        Perf.ObsLimWeight = RoundHalfUpTenths(Perf.ObsLimWeight);
        Perf.TireLimWeight = RoundHalfUpTenths(Perf.TireLimWeight);
        if (Perf.CalcWeight < kMaxTOWeight) {
            const double w = Perf.CalcWeight;
            const double mode = Perf.ObsSIDMode;
            const bool shortField = Perf.TOFieldLength < Perf.RwyLength;
            const char* caption = nullptr;
            if (w == Perf.FieldLimWeight) caption = "Field Length Limited!";
            if (w == Perf.ClimbLimWeight) caption = "Climb Limited!";
            if (w == Perf.BrakeLimWeight) caption = "Brake Energy Limited!";
            if (mode == 1 && w == Perf.ObsLimWeight) caption = "SID Limited!";
            if (mode == 2 && w == Perf.ObsLimWeight) caption = "Obstacle Limited!";
            if (mode == 1 && w == Perf.FieldLimWeight && shortField) caption = "Rwy/SID Limited!";
            if (mode == 2 && w == Perf.FieldLimWeight && shortField) caption = "Rwy/Obstacle Limited!";
            if (mode == 0 && w == Perf.FieldLimWeight && shortField) caption = "Limited by Runway Condition!";
            if (w == Perf.TireLimWeight) caption = "Tire Speed Limited!";
            if (caption != nullptr) {
                out.Warning = caption;
                out.WarningColour = kColourRed;
            }
        }
    }

    // The shown weight is rounded from the unrounded value, not from the tenths used above. For
    // example, 15432.46 gives 15432, where rounding 15432.5 would give 15433.
    Perf.CalcWeight = RoundHalfUp(computedWeight);
    Perf.TOFieldLength = RoundHalfUp(Perf.TOFieldLength);
    Perf.PressAlt = RoundHalfUp(Perf.PressAlt);
    Perf.V1 = RoundHalfUp(Perf.V1);
    Perf.VR = RoundHalfUp(Perf.VR);
    Perf.V2 = RoundHalfUp(Perf.V2);
    Perf.V1mbe = RoundHalfUp(Perf.V1mbe);
    Perf.FinalSegSpd = RoundHalfUp(Perf.FinalSegSpd);
    Perf.Vref = RoundHalfUp(Perf.Vref);
    Perf.SecondSegGrad = RoundHalfUpTenths(Perf.SecondSegGrad);
    Perf.FinalSegGrad = RoundHalfUpTenths(Perf.FinalSegGrad);
    Perf.TakeoffN1 = RoundHalfUpTenths(Perf.TakeoffN1);
    Perf.APRN1 = RoundHalfUpTenths(Perf.APRN1);
    Perf.MCTN1 = RoundHalfUpTenths(Perf.MCTN1);
    // The minimum V1 can lift V1 above VR for a light aircraft with flaps 20
    // in the cold; nobody can reject a takeoff after rotating, so VR is raised
    // to V1 then.
    if (Perf.VR < Perf.V1) Perf.VR = Perf.V1;

    std::string& a = out.OutputA;
    // Thrust does not depend on the runway charts, so it is still printed without them.
    if (!data) {
        AddNoDataLine(a, "Takeoff Weight .............. ");
        AddNoDataLine(a, "Takeoff Field Length ....... ");
        AddNoDataLine(a, " Net 2nd. Seg. Gradient..... ", 2);
        AddOutputLine(a, Perf.TakeoffN1, 100, " Takeoff Thrust ............ ", " Takeoff Thrust ........... ", " (%)", 1);
        AddOutputLine(a, Perf.APRN1, 100, " Takeoff Thrust-APR ........ ", " Takeoff Thrust-APR ....... ", " (%)", 1);
        AddNoDataLine(a, " Net Final Seg. Gradient ... ", 2);
        AddNoDataLine(a, " Max. Continuous Thrust .... ");
    } else if (Perf.CalcWeight != kMaxTOWeight && Perf.CalcWeight != Perf.InputWeight) {
        AddOutputLine(a, Perf.CalcWeight, 10000, "Max TOW Allowed ............. ", "Max TOW Allowed ............ ",
                      " (kg)", 1);
    } else {
        AddOutputLine(a, Perf.CalcWeight, 10000, "Takeoff Weight .............. ", "Takeoff Weight ............. ",
                      " (kg)", 1);
    }
    if (data) {
        AddOutputLine(a, Perf.TOFieldLength, 10000, "Takeoff Field Length ....... ", "Takeoff Field Length ...... ",
                      " (m)", 1);
        // Two line ends leave a blank line before the thrust lines.
        AddOutputLine(a, Perf.SecondSegGrad, 10, " Net 2nd. Seg. Gradient..... ", " Net 2nd. Seg. Gradient.... ",
                      " (%)", 2);
        AddOutputLine(a, Perf.TakeoffN1, 100, " Takeoff Thrust ............ ", " Takeoff Thrust ........... ", " (%)",
                      1);
        AddOutputLine(a, Perf.APRN1, 100, " Takeoff Thrust-APR ........ ", " Takeoff Thrust-APR ....... ", " (%)", 1);
        AddOutputLine(a, Perf.FinalSegGrad, 10, " Net Final Seg. Gradient ... ", " Net Final Seg. Gradient ...",
                      " (%)", 2);
        AddOutputLine(a, Perf.MCTN1, 100, " Max. Continuous Thrust .... ", " Max. Continuous Thrust ... ", " (%)", 1);
    }

    // The wind is rounded before the sign test, so a tailwind of 0.4 kt prints as "0 Kts
    // Headwind".
    Perf.WindComp = RoundHalfUp(Perf.WindComp);
    // Only the box carries the header; OutputA, kept for the report, does not.
    out.BoxA = header + out.OutputA;

    std::string& b = out.OutputB;
    b += "Pressure Altitude = " + PlainNumber(Perf.PressAlt) + " ft" + kCrLf;
    if (Perf.WindComp >= 0) {
        b += PlainNumber(Perf.WindComp) + " Kts Headwind" + kCrLf + kCrLf;
    } else {
        b += PlainNumber(-Perf.WindComp) + " Kts Tailwind" + kCrLf + kCrLf;
    }
    if (!data) {
        AddNoDataLine(b, " V1 ........... ");
        AddNoDataLine(b, " VR ........... ");
        AddNoDataLine(b, " V2 ........... ", 2);
        AddNoDataLine(b, " V1mbe........ ", 2);
        AddNoDataLine(b, " Final Seg. Speed.. ", 2);
        AddNoDataLine(b, " Return Vref.. ");
        // Without runway charts the speeds are all "No Data!", and the output ends here.
        out.BoxB = out.OutputB;
        return out;
    }
    AddOutputLine(b, Perf.V1, 100, " V1 ........... ", " V1 .......... ", " (Kts)", 1);
    AddOutputLine(b, Perf.VR, 100, " VR ........... ", " VR .......... ", " (Kts)", 1);
    AddOutputLine(b, Perf.V2, 100, " V2 ........... ", " V2 .......... ", " (Kts)", 2);
    // These three lines have one fixed label each, with no threshold.
    b += " V1mbe........ " + PlainNumber(Perf.V1mbe) + " (Kts)" + kCrLf + kCrLf;
    b += " Final Seg. Speed.. " + PlainNumber(Perf.FinalSegSpd) + " (Kts)" + kCrLf + kCrLf;
    b += " Return Vref.. " + PlainNumber(Perf.Vref) + " (Kts)" + kCrLf;
    // The second box shows exactly the text kept for the report.
    out.BoxB = out.OutputB;
    return out;
}

}  // namespace cv612
