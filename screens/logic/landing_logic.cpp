/*
 * Turns the landing window's Go press into steps that share the global Perf. CheckLandingEntry
 * reads the box texts and option choices into a LandingCheck, and takes from Perf only the current
 * selectors. StoreLandingCheck writes that check into Perf. After LandingCalc, BuildLandingOutput
 * lays out the results and rounds them in Perf itself. Failures collect as items on the check
 * rather than stopping it, so one press lists every problem; LandingFailureOutput and
 * OverMaxLandingWeightText give the failure screen and the overweight caption.
 */
#include "screens/logic/landing_logic.h"

#include "perf/core/charts_built.h"
#include "perf/core/perf_state.h"
#include "perf/core/weight_limits.h"
#include "base/rounding.h"
#include "perf/core/runway_codes.h"
#include "screens/logic/entry_common.h"
#include "base/numtext.h"
#include "screens/logic/runway_choices.h"

namespace cv612 {

namespace {

// The ordinal indicator of the flap labels, in UTF-8.
constexpr const char* kDeg = "\xC2\xBA";

}  // namespace

// Every test runs, whatever failed before: fail only adds an item, so the order of the fail calls
// below is the order of the list and decides which heading a first failure brings.
LandingCheck CheckLandingEntry(const LandingEntry& entry) {
    LandingCheck c;
    c.Text1 = entry.Text1;
    auto& text = c.Text1;
    // Reads the leading number of c.Text1, the same copy handed to CheckFieldAndWind, so the later
    // reads see whatever that call leaves in it.
    auto read = [&text](int box) { return LeadingNumber(text[box]); };
    // An item under the common heading, or under its own heading when it is
    // the first failure.
    auto fail = [&c](const char* item, const char* ownHeading = kCheckHeading) { c.Fail(item, ownHeading); };

    // Seeded from Perf so that a group with no button on (option 0) keeps its selector; the option
    // handling below overrides them.
    c.EngAntiIce = Perf.EngAntiIce;
    c.BleedSel = Perf.BleedSel;
    c.TRstate = Perf.TRstate;

    CheckFieldAndWind(text, 9, 800, c);
    // A pressure altitude below zero counts as 0, so the ISA temperature below is at most 15.
    if (c.PressAlt < 0) c.PressAlt = 0;

    // Both limits are inclusive: 2.4 passes and 2.5 fails. A text such as "-" reads 0 and passes
    // the range, so HoldsNoNumber catches it.
    if (read(ld_box::RunwaySlope) < -2.4 || read(ld_box::RunwaySlope) > 2.4 || HoldsNoNumber(text[ld_box::RunwaySlope]))
        fail("Runway Slope");
    c.InRwySlope = read(ld_box::RunwaySlope);

    ApplyAntiIceAndBleeds(entry.OptionEAI, entry.OptionBLD, c);
    // 3 - option maps buttons 1, 2 and 3 to TRstate 2, 1 and 0; any other option leaves Perf's
    // value.
    if (entry.OptionTR >= 1 && entry.OptionTR <= 3) c.TRstate = static_cast<std::int16_t>(3 - entry.OptionTR);
    // Taken after the options are applied, so the window's copies hold this press's choices.
    c.LDAntiIceSel = c.EngAntiIce;
    c.LDBleedSel = c.BleedSel;
    c.LDTRSel = c.TRstate;
    c.RwyCond = Code(LandingRunwayAt(entry.LDRwyCond));

    c.InOAT = read(ld_box::Temperature);
    c.OAT = c.InOAT;
    // With PressAlt 5000 ft this gives 15 - 9.9 = 5.1, so the highest temperature taken is 45.1.
    c.ISATemp = 15 - 0.00198 * c.PressAlt;
    // A lone sign or point is no temperature (the box's caption names it).
    if (HoldsNoNumber(text[ld_box::Temperature])) fail("Temperature");
    if (c.OAT > c.ISATemp + 40) fail("Temperature Too High");
    // Clamped only after the too-high test, and InOAT keeps the typed value: -45 typed gives OAT
    // -40 and InOAT -45.
    if (c.OAT < -40) c.OAT = -40;

    c.RwySlope = c.InRwySlope;

    if (read(ld_box::Temperature) > 10 && c.EngAntiIce > 0) fail("Temp > 10 Deg. With Anti-Ice On!");
    // Engine anti-ice with the bleeds open (BleedSel 1) fails on every runway; only the item and
    // its heading differ.
    if (c.EngAntiIce > 0 && c.BleedSel == 1) {
        if (!IsDryOrWet(AsLandingRunway(c.RwyCond))) {
            fail("10th Stage Bleeds - Closed!", "Contaminated Runway:");
        } else {
            // No chart covers anti-ice with the bleeds open on a dry or wet
            // runway either: refuse it rather than show stale climb figures.
            fail("Bleeds Closed With Anti-Ice On!");
        }
    }
    // The wet runway narrows the slope range to ±2: a slope of 2.2 passes the test above but fails
    // here.
    if (AsLandingRunway(c.RwyCond) == LandingRunway::Wet && (c.RwySlope < -2 || c.RwySlope > 2)) {
        fail("Runway Slope must be between -2% and +2%", "Wet Runway:");
    }

    const double weight = read(ld_box::LandingWeight);
    // 0 (the box left empty) means the maximum landing weight; a lone sign or
    // point reads 0 too but is no weight.
    if ((weight > 0 && weight < kMinLDWeight) || HoldsNoNumber(text[ld_box::LandingWeight])) fail("Weight");
    if (weight > kMaxTOWeight) fail("Weight");
    c.InputWeight = weight;
    if (c.InputWeight == 0) c.InputWeight = kMaxLDWeight;
    return c;
}

// StoreEntryCheck and the slope go in even for a failed check; the landing figures go in only when
// it passed.
void StoreLandingCheck(const LandingCheck& c) {
    StoreEntryCheck(c);
    Perf.RwySlope = Finite(c.RwySlope);
    if (!c.Passed()) return;

    Perf.RwyLength = c.InRwyLength;
    Perf.CalcWeight = c.InputWeight;
    // Cleared on each passed press, so an off-chart mark from an earlier result does not carry
    // into this one.
    Perf.OffChart = kFalse;
}

ScreenOutput LandingFailureOutput(const LandingCheck& check) {
    // The warnings of an earlier result do not belong above a failure list.
    ScreenOutput out = FailureOutput(check);
    out.Warning = std::string();
    return out;
}

std::string OverMaxLandingWeightText() {
    return "Weight > Max. Landing Weight of " + PlainNumber(kMaxLDWeight) + " kg!";
}

LandingCharts BuiltLandingCharts() {
    return {LandingRunwayDistancesBuilt(Perf.RwyCond), ApprClimbWeightLimitsBuilt(), ApprClimbGradientsBuilt(),
            LandClimbGradientBuilt()};
}

// Must run once after LandingCalc, because it rounds Perf's results in place. An off-chart result
// returns before any rounding.
ScreenOutput BuildLandingOutput(const OutputFrame& frame, const LandingCharts& charts) {
    ScreenOutput out;
    out.Warning = std::string();
    out.WarningColour = kColourGreen;
    const std::string header = HeaderLines(frame, "(" + frame.TailNumber + ")");

    if (Perf.OffChart == kTrue) {
        return OffChartOutput("Off the Landing Chart!", header);
    }

    // Derived before LandDist is rounded: 999.6 / 0.6 gives 1666, whereas rounding first would
    // give 1000 and then 1667.
    Perf.LandDistFact = Perf.LandDist / 0.6;
    Perf.LandDist = RoundHalfUp(Perf.LandDist);
    Perf.LandDistFact = RoundHalfUp(Perf.LandDistFact);

    // Every warning that applies, in this order, one a line.
    auto warn = [&out](const std::string& caption) {
        // The first warning turns the label from green to red; each later one follows a CR LF.
        if (!out.Warning->empty()) *out.Warning += kCrLf;
        *out.Warning += caption;
        out.WarningColour = kColourRed;
    };
    const bool contamData = charts.runwayDistances;
    // CheckLandingEntry already refuses weights above kMaxTOWeight, so this band is the only
    // over-limit weight left.
    if (Perf.CalcWeight > kMaxLDWeight && Perf.CalcWeight <= kMaxTOWeight) warn(OverMaxLandingWeightText());
    const LandingRunway runway = AsLandingRunway(Perf.RwyCond);
    // Compared before the rounding further down: a wet distance of 1500.3 on a 1500 m runway
    // warns, though it prints as 1500.
    if (runway == LandingRunway::Wet && Perf.LandDistWet192 > Perf.RwyLength) warn("Lnding Field Length > Runway!");
    if (!IsDryOrWet(runway) && contamData && Perf.LandDistContam > Perf.RwyLength) {
        warn("Lnding Field Length > Runway!");
    }
    // LandDist and LandDistFact are already rounded at this point, unlike the distances tested
    // above.
    if (Perf.LandDistFact > Perf.RwyLength) warn("Lnding Field Length > Runway Length!");
    if (Perf.LandDist > Perf.RwyLength) warn("Landing Distance > Runway Length!");
    // No distance for the runway's contaminant: the dry figures alone must not look like a clear answer.
    if (!contamData) warn(kNoData);

    Perf.PressAlt = RoundHalfUp(Perf.PressAlt);
    Perf.CalcWeight = RoundHalfUp(Perf.CalcWeight);
    Perf.LDWtLimDist = RoundHalfUp(Perf.LDWtLimDist);
    Perf.LDWtLimApprF8 = RoundHalfUp(Perf.LDWtLimApprF8);
    Perf.LDWtLimApprF20 = RoundHalfUp(Perf.LDWtLimApprF20);
    Perf.LDWtLimBrake = RoundHalfUp(Perf.LDWtLimBrake);
    Perf.LandDistWet192 = RoundHalfUp(Perf.LandDistWet192);
    Perf.LandDistContam = RoundHalfUp(Perf.LandDistContam);
    Perf.Vref = RoundHalfUp(Perf.Vref);
    Perf.ApprClimbSpdF8 = RoundHalfUp(Perf.ApprClimbSpdF8);
    Perf.ApprClimbSpdF20 = RoundHalfUp(Perf.ApprClimbSpdF20);
    Perf.LandClimbSpd = RoundHalfUp(Perf.LandClimbSpd);
    Perf.WindComp = RoundHalfUp(Perf.WindComp);
    Perf.ApprClimbGradF8 = RoundHalfUpTenths(Perf.ApprClimbGradF8);
    Perf.ApprClimbGradF20 = RoundHalfUpTenths(Perf.ApprClimbGradF20);
    Perf.LandClimbGrad = RoundHalfUpTenths(Perf.LandClimbGrad);
    // Rounded once, from the chart value: rounding to hundredths first would
    // turn 85.2451 into 85.3, a tenth more than the chart gives.
    Perf.APRN1 = RoundHalfUpTenths(Perf.APRN1);
    // Taken from the contaminated distance as rounded at 451, not from the chart value.
    const double landDistContamFact = RoundHalfUp(Perf.LandDistContam / 0.6);

    std::string& a = out.OutputA;
    a += " Landing Weight ....... " + PlainNumber(Perf.CalcWeight) + " (kg)" + kCrLf;
    a += kCrLf;
    a += std::string("Weight Limited By:") + kCrLf;
    AddOutputLine(a, Perf.LDWtLimDist, 10000, " By Landing Distance ....... ", " By Landing Distance ...... ", " (kg)");
    if (charts.apprClimbWeights) {
        AddOutputLine(a, Perf.LDWtLimApprF8, 10000, " Appr. Climb Req (Flaps 8)   ", " Appr. Climb Req (Flaps 8)  ",
                      " (kg)");
        AddOutputLine(a, Perf.LDWtLimApprF20, 10000, " Appr. Climb Req (Flaps 20)  ", " Appr. Climb Req (Flaps 20) ",
                      " (kg)");
    } else {
        AddNoDataLine(a, " Appr. Climb Req (Flaps 8)   ");
        AddNoDataLine(a, " Appr. Climb Req (Flaps 20)  ");
    }
    AddOutputLine(a, Perf.LDWtLimBrake, 10000, " By Brake Energy...........  ", " By Brake Energy........... ",
                  " (kg)");
    a += kCrLf;
    // A dry runway has one landing distance. Otherwise the label marks it as the dry figure, which
    // stands beside the wet or contaminated section in box B.
    if (runway == LandingRunway::Dry) {
        AddOutputLine(a, Perf.LandDist, 10000, "Landing Distance .........  ", "Landing Distance ........  ", " (m)");
    } else {
        AddOutputLine(a, Perf.LandDist, 10000, "Landing Distance (Dry)....  ", "Landing Distance (Dry)...  ", " (m)");
    }
    if (IsDryOrWet(runway)) {
        AddOutputLine(a, Perf.LandDistFact, 10000, "Factored Land. Dist. (60%)  ", "Factored Land. Dist. (60%) ",
                      " (m)");
    } else {
        AddOutputLine(a, Perf.LandDistFact, 10000, "Factored Land. Dist.......  ", "Factored Land. Dist....... ",
                      " (m)");
    }
    a += kCrLf;
    const bool apprGrad = charts.apprClimbGradients;
    a += std::string("Appr. Climb Gradient (8") + kDeg + "):  " +
         (apprGrad ? PlainNumber(Perf.ApprClimbGradF8) + " (%)" : std::string(kNoData)) + kCrLf;
    a += std::string("Appr. Climb Gradient (20") + kDeg + "): " +
         (apprGrad ? PlainNumber(Perf.ApprClimbGradF20) + " (%)" : std::string(kNoData)) + kCrLf;
    a += "Land. Climb Gradient: ..... " +
         (charts.landClimbGradient ? PlainNumber(Perf.LandClimbGrad) + " (%)" : std::string(kNoData)) + kCrLf;

    std::string& b = out.OutputB;
    b += " (Pr. Alt.=  " + PlainNumber(Perf.PressAlt) + " ft)" + kCrLf;
    // The sign picks the wording: -7 is shown as "7 kts, Tailwind".
    if (Perf.WindComp >= 0) {
        b += " (" + PlainNumber(Perf.WindComp) + " kts, Headwind)" + kCrLf;
    } else {
        b += " (" + PlainNumber(-Perf.WindComp) + " kts, Tailwind)" + kCrLf;
    }
    b += kCrLf;
    AddOutputLine(b, Perf.Vref, 100, "Landing Speed Vref....  ", "Landing Speed Vref.... ", " (Kts)");
    b += kCrLf;
    AddOutputLine(b, Perf.ApprClimbSpdF8, 100, std::string("Appr. Climb Speed (8") + kDeg + ").... ",
                  std::string("Appr. Climb Speed (8") + kDeg + ").. ", " (Kts)");
    AddOutputLine(b, Perf.ApprClimbSpdF20, 100, std::string("Appr. Climb Speed (20") + kDeg + ")... ",
                  std::string("Appr. Climb Speed (20") + kDeg + ")..", " (Kts)");
    AddOutputLine(b, Perf.LandClimbSpd, 100, "Landing Climb Speed ...... ", "Landing Climb Speed .... ", " (Kts)");
    b += kCrLf;
    AddOutputLine(b, Perf.APRN1, 100, "Go-Around Thrust ......  ", "Go-Around Thrust ...... ", "(%)");
    // The wet/contaminated section appears for every runway except dry; without built distances
    // its two contaminated lines become no-data lines.
    if (runway != LandingRunway::Dry) {
        b += std::string(29, '-') + kCrLf;
        b += std::string("Wet/Contaminated Runway:") + kCrLf;
        if (contamData) {
            AddOutputLine(b, Perf.LandDistContam, 10000, "Actual Land. Dist...... ", "Actual Land. Dist..... ", " (m)");
            AddOutputLine(b, landDistContamFact, 10000, "Factored Land. Dist.... ", "Factored Land. Dist... ", " (m)");
        } else {
            AddNoDataLine(b, "Actual Land. Dist...... ");
            AddNoDataLine(b, "Factored Land. Dist.... ");
        }
        b += kCrLf;
        b += std::string(" ---Wet Runway (1.92 Factor):") + kCrLf;
        AddOutputLine(b, Perf.LandDistWet192, 10000, "    Landing Distance... ", "    Landing Distance...", " (m)", 0);
    }

    // Box A gets the header and a blank line ahead of the results; box B is the results alone.
    out.BoxA = header + kCrLf + kCrLf + out.OutputA;
    out.BoxB = out.OutputB;
    return out;
}

}  // namespace cv612
