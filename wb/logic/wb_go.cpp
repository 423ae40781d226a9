/*
 * Carries out the weight-and-balance window's commands on its box texts and the WBState, both
 * changed in place. Go runs CheckedGo, which checks the BOW boxes, reads the stations and then the
 * fuel, computes on a copy of the state and takes the copy only when every result is finite, then
 * rounds, fills the result boxes and flags the limits. A Go stopped at a check clears the results.
 * TotalWeight reuses the same station and fuel readers without the computation. GoInputs and
 * HandOverLoading render the loading as text lists so that two loadings can be compared.
 */
#include "wb/logic/wb_go.h"

#include <cmath>

#include "base/numtext.h"
#include "base/rounding.h"

namespace cv612::wb {

namespace {

// The message of fuel box k.
std::string FuelMessage(int k) {
    switch (k) {
    case 1: return kMsgMainFuel;
    case 2: return kMsgCenterFuel;
    case 3: return kMsgAftFuel;
    case 4: return kMsgTaxiFuel;
    case 5: return kMsgMainFuelLanding;
    case 6: return kMsgCenterFuelLanding;
    default: return kMsgAftFuelLanding;
    }
}

// The largest quantity box k may hold: the tank, or for the taxi and landing
// fuel the quantity the tank held at the ramp.
double FuelMax(const WBState& s, int k) {
    // Boxes 4 and up are limited by FuelLoad values that ReadFuel has already stored in the same
    // pass, so the fuel boxes must be read from 1 upwards.
    switch (k) {
    case 1: return kMainTankMax;
    case 2: return kCenterTankMax;
    case 3: return kAftTankMax;
    case 4: return s.FuelLoad[1];
    case 5: return s.FuelLoad[1];
    case 6: return s.FuelLoad[2];
    default: return s.FuelLoad[3];
    }
}

// Returns false so the bool readers can end with `return Stop(...)`; CheckedGo ignores the result
// and returns the outcome itself.
bool Stop(WBCommandOutcome& o, std::string message, BoxRef focus) {
    o.Messages.push_back(std::move(message));
    o.Focus = focus;
    o.Stopped = true;
    return false;
}

// Empty station boxes in use become "0"; the station weights are read.
bool ReadStations(WBState& s, WBBoxes& b, WBCommandOutcome& o) {
    // Every empty box in use becomes "0" before any box is parsed, so a bad seat 2 still leaves an
    // empty seat 5 showing "0". Weights read before the failing box stay in the state.
    for (int i = 1; i <= SeatsInUse(s); ++i)
        if (b.TextSeat[i].empty()) b.TextSeat[i] = "0";
    for (int j = 1; j <= BaggInUse(s); ++j)
        if (b.TextBagg[j].empty()) b.TextBagg[j] = "0";
    for (int i = 1; i <= SeatsInUse(s); ++i) {
        const auto v = StrictNumber(b.TextSeat[i]);
        if (!v) return Stop(o, SeatNotNumberMessage(i), {Box::Seat, i});
        s.SeatWeight[i] = *v;
    }
    for (int j = 1; j <= BaggInUse(s); ++j) {
        const auto v = StrictNumber(b.TextBagg[j]);
        if (!v) return Stop(o, BaggNotNumberMessage(j), {Box::Bagg, j});
        s.BaggWeight[j] = *v;
    }
    return true;
}

// The fuel boxes one at a time, each checked as soon as it is read.
bool ReadFuel(WBState& s, const WBBoxes& b, WBCommandOutcome& o) {
    for (int k = 1; k <= kFuelBoxes; ++k) {
        // The value is stored before it is checked, so a failing box leaves its reading in
        // FuelLoad. For example, a main fuel above kMainTankMax stops at k = 1.
        s.FuelLoad[k] = LeadingNumber(b.TextFuel[k]);
        if (s.FuelLoad[k] > FuelMax(s, k) || s.FuelLoad[k] < 0)
            return Stop(o, FuelMessage(k), {Box::Fuel, k});
    }
    return true;
}

// Run on the copy, so a computation that overflows never reaches the caller's state.
bool AllFinite(const WBState& r) {
    for (double v : {r.WBZFWeight, r.WBRampWeight, r.WBTOWeight, r.WBLDWeight, r.ZFCG, r.RampCG, r.TOCG, r.LDCG,
                     r.ZFCGFwd, r.RampCGFwd, r.TOCGFwd, r.LDCGFwd, r.ZFCGAft, r.RampCGAft, r.TOCGAft, r.LDCGAft,
                     r.TOTrim, r.LDTrim})
        if (!std::isfinite(v)) return false;
    return true;
}

// Rounds half up to whole kilograms for display only; the limit checks use the unrounded weights.
std::string WholeText(double v) { return PlainNumber(RoundHalfUp(v)); }

}  // namespace

std::string SeatNotNumberMessage(int seat) {
    return "Please Correct Seat " + std::to_string(seat) + " weight! (a number in kg)";
}

std::string BaggNotNumberMessage(int station) {
    return "Please Correct Baggage " + std::to_string(station) + " weight! (a number in kg)";
}

namespace {
WBCommandOutcome CheckedGo(WBState& s, WBBoxes& b, bool visible);
}  // namespace

WBCommandOutcome Go(WBState& s, WBBoxes& b, bool visible) {
    WBCommandOutcome o = CheckedGo(s, b, visible);
    // A Go that fails its checks leaves no result of an earlier Go on show.
    if (o.Stopped) {
        ClearResults(s, b);
        o.ResultsCleared = true;
        o.ColoursReset = true;
    }
    return o;
}

void ClearResults(WBState& s, WBBoxes& b) {
    for (std::string* t : {&b.TextRmpW, &b.TextTOW, &b.TextLndW, &b.TextZFW, &b.TextTrim20, &b.TextTrim12})
        t->clear();
    ParkResults(s);
}

// The counts come from the state, and only the stations in use contribute, so editing a box of an
// unused station does not change the list.
std::vector<std::string> GoInputs(const WBState& s, const WBBoxes& b) {
    std::vector<std::string> v{b.TextBOW, b.TextBOWarm, PlainNumber(s.NumSeats), PlainNumber(s.NumBaggStations)};
    for (int i = 1; i <= SeatsInUse(s); ++i) {
        v.push_back(b.TextSeat[i]);
        v.push_back(PlainNumber(s.SeatArm[i]));
    }
    for (int j = 1; j <= BaggInUse(s); ++j) {
        v.push_back(b.TextBagg[j]);
        v.push_back(PlainNumber(s.BaggArm[j]));
    }
    for (int k = 1; k <= kFuelBoxes; ++k) v.push_back(b.TextFuel[k]);
    return v;
}

namespace {
// A strict number becomes PlainNumber of its value, so "80" and "80.0" give the same text; any
// other text is kept verbatim and still compares as text.
std::string LoadingText(const std::string& box) {
    const auto v = StrictNumber(box);
    return v ? PlainNumber(*v) : box;
}
}  // namespace

std::vector<std::string> HandOverLoading(const WBState& s, const WBBoxes& b) {
    // What a Go's results follow, each number by its value, and besides the
    // configuration, the BOW taken and the station names.
    std::vector<std::string> v = GoInputs(s, b);
    for (std::string& t : v) t = LoadingText(t);
    // These values and the station names are appended after the conversion, so a name that looks
    // like a number is kept exactly as typed.
    v.insert(v.end(), {PlainNumber(s.WBconfigSel), PlainNumber(s.BOW), PlainNumber(s.BOWarm)});
    for (int i = 1; i <= SeatsInUse(s); ++i) v.push_back(b.LabelSeat[i]);
    for (int j = 1; j <= BaggInUse(s); ++j) v.push_back(b.LabelBagg[j]);
    return v;
}

namespace {
WBCommandOutcome CheckedGo(WBState& s, WBBoxes& b, bool visible) {
    WBCommandOutcome o;
    o.Warning = false;
    // An empty box is set to "0" and the Go stops; the user must press Go again to have the "0"
    // read.
    if (b.TextBOW.empty()) {
        b.TextBOW = "0";
        Stop(o, kMsgCheckBOW, {});
        return o;
    }
    if (b.TextBOWarm.empty()) {
        b.TextBOWarm = "0";
        Stop(o, kMsgCheckBOWArm, {});
        return o;
    }
    // This is the only place where a Go that computes flags the colours as reset; on every stopped
    // path, Go sets the flag itself.
    o.ColoursReset = true;
    const auto bow = StrictNumber(b.TextBOW);
    if (!bow) {
        Stop(o, kMsgBOWNotNumber, {});
        return o;
    }
    // The BOW is stored before the arm is checked, so a bad arm leaves the new BOW in the state.
    s.BOW = *bow;
    const auto arm = StrictNumber(b.TextBOWarm);
    if (!arm) {
        Stop(o, kMsgBOWArmNotNumber, {});
        return o;
    }
    s.BOWarm = *arm;
    if (!ReadStations(s, b, o) || !ReadFuel(s, b, o)) return o;

    // The zero-fuel weight divides every CG; the fuel only adds to it.
    if (!(ZeroFuelWeight(s) > 0)) {
        Stop(o, kMsgZeroWeight, {});
        return o;
    }
    WBState r = s;
    WBcalc(r);
    if (!AllFinite(r)) {
        Stop(o, kMsgTooLarge, {});
        return o;
    }
    s = r;
    o.Computed = true;

    // The CGs and their bounds are rounded to tenths before the comparisons below. For example,
    // TOCG 25.04 against an aft limit of 24.96 gives 25.0 against 25.0, which is within limits.
    for (double* v : {&s.RampCG, &s.ZFCG, &s.TOCG, &s.LDCG, &s.RampCGFwd, &s.ZFCGFwd, &s.TOCGFwd, &s.LDCGFwd,
                      &s.RampCGAft, &s.ZFCGAft, &s.TOCGAft, &s.LDCGAft})
        *v = RoundHalfUpTenths(*v);
    b.TextTrim20 = PlainNumber(s.TOTrim);
    b.TextTrim12 = PlainNumber(s.LDTrim);
    b.TextTOW = WholeText(s.WBTOWeight);
    b.TextLndW = WholeText(s.WBLDWeight);
    b.TextZFW = WholeText(s.WBZFWeight);
    b.TextRmpW = WholeText(s.WBRampWeight);

    // Only the ramp weight and the ramp CG add a message; the other limits only mark a box or a
    // legend line red, and the ramp CG has no red flag.
    if (s.WBRampWeight > kMaxRampWeight) {
        o.Warning = o.RedRmpW = true;
        o.Messages.push_back(kMsgRampWeight);
    }
    if (s.WBTOWeight > kMaxTOWeight) o.Warning = o.RedTOW = true;
    if (s.WBLDWeight > kMaxLDWeight) o.Warning = o.RedLndW = true;
    if (s.WBZFWeight > kMaxZFWeight) o.Warning = o.RedZFW = true;
    if (s.RampCG < s.RampCGFwd || s.RampCG > s.RampCGAft) {
        o.Warning = true;
        o.Messages.push_back(kMsgRampCG);
    }
    if (s.ZFCG < s.ZFCGFwd || s.ZFCG > s.ZFCGAft) o.Warning = o.RedLegend3 = true;
    if (s.TOCG < s.TOCGFwd || s.TOCG > s.TOCGAft) o.Warning = o.RedLegend1 = true;
    if (s.LDCG < s.LDCGFwd || s.LDCG > s.LDCGAft) o.Warning = o.RedLegend2 = true;
    // When the window is hidden, the focus is left where it is.
    if (visible) o.Focus = {Box::Seat, 1};
    return o;
}
}  // namespace

// Checks no BOW box and computes no CG. The totals are stored before the fuel is read, so a fuel
// failure still leaves SeatsTotal and BaggTotal updated.
WBCommandOutcome TotalWeight(WBState& s, WBBoxes& b, std::string& wbOutput) {
    WBCommandOutcome o;
    if (!ReadStations(s, b, o)) return o;
    s.SeatsTotal = SeatsWeight(s);
    s.BaggTotal = BaggWeight(s);
    if (!ReadFuel(s, b, o)) return o;
    const LoadingWeights w = WeightsOf(s);
    auto line = [](const char* label, double v) { return std::string(label) + PlainNumber(v) + " kg\r\n"; };
    // Cleared only when every check has passed; a failing check leaves the earlier summary in
    // wbOutput.
    wbOutput.clear();
    wbOutput += line("    Ramp Weight:     ", w.Ramp);
    wbOutput += line("    Takeoff Weight:     ", w.Takeoff);
    wbOutput += line("    Landing Weight:     ", w.Landing);
    wbOutput += line("    Zero Fuel Weight:     ", w.ZeroFuel);
    o.Messages.push_back(wbOutput);
    return o;
}

void ClearAllData(WBState& s, WBBoxes& b) {
    // Only the stations in use are zeroed; the boxes of unused stations keep their texts.
    for (int i = 1; i <= SeatsInUse(s); ++i) b.TextSeat[i] = "0";
    for (int j = 1; j <= BaggInUse(s); ++j) b.TextBagg[j] = "0";
    for (int k = 1; k <= kFuelBoxes; ++k) b.TextFuel[k] = "0";
    ClearResults(s, b);
}

void ClearAllSeats(WBBoxes& b) {
    // Runs over every seat up to kMaxSeats, whatever the number of seats in use.
    for (int i = 1; i <= kMaxSeats; ++i) b.TextSeat[i] = "0";
}

void AutoFillSeats(const WBState& s, WBBoxes& b) {
    for (int i = 1; i <= SeatsInUse(s); ++i) b.TextSeat[i] = PlainNumber(kAutoFillSeatWeight);
}

std::array<std::string, 3> LegendTexts(const WBState& s, bool fresh) {
    // The placeholder " - " stands where the CG would be, because no computation has been drawn
    // yet.
    if (fresh) {
        return {"Takoff Weight          " + std::string(" - ") + " %MAC",
                "Landing Weight       " + std::string(" - ") + " %MAC",
                "Zero Fuel Weight    " + std::string(" - ") + " %MAC"};
    }
    // Rounding here again gives the same text after a Go has already rounded the values, and it
    // also covers values that have not been rounded.
    auto line = [](const char* title, double cg, double fwd, double aft) {
        return std::string(title) + PlainNumber(RoundHalfUpTenths(cg)) + " %MAC" + "        (" +
               PlainNumber(RoundHalfUpTenths(fwd)) + " , " + PlainNumber(RoundHalfUpTenths(aft)) + ")";
    };
    return {line("Takoff Weight        ", s.TOCG, s.TOCGFwd, s.TOCGAft),
            line("Landing Weight      ", s.LDCG, s.LDCGFwd, s.LDCGAft),
            line("Zero Fuel Weight    ", s.ZFCG, s.ZFCGFwd, s.ZFCGAft)};
}

}  // namespace cv612::wb
