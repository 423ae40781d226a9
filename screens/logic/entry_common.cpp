/*
 * Runs the input checks shared by both windows' Go presses. CheckFieldAndWind replaces empty boxes
 * with "0", then checks elevation, altimeter, pressure altitude, heading, wind and runway length
 * in a fixed order. It records each value in an EntryCheck and each failure through Fail.
 * ApplyAntiIceAndBleeds maps the option buttons to selectors. StoreEntryCheck copies the result
 * into Perf with non-finite values set to 0, and FailureOutput turns the failure list into the red
 * screen. The static_assert keeps boxes 1 to 8 numbered alike in both windows, so one check serves
 * both.
 */
#include "screens/logic/entry_common.h"

#include <cmath>

#include "perf/core/perf_state.h"
#include "perf/core/press_wind.h"
#include "screens/logic/input_boxes.h"
#include "base/numtext.h"

namespace cv612 {
namespace {
constexpr bool SameBox(int takeoff, int landing) { return takeoff == landing; }
}  // namespace
// The airport and weather boxes 1 to 8 mean the same in both windows.
static_assert(SameBox(to_box::Elevation, ld_box::Elevation) && SameBox(to_box::RunwayHeading, ld_box::RunwayHeading) &&
              SameBox(to_box::RunwayLength, ld_box::RunwayLength) && SameBox(to_box::RunwaySlope, ld_box::RunwaySlope) &&
              SameBox(to_box::Altimeter, ld_box::Altimeter) && SameBox(to_box::Temperature, ld_box::Temperature) &&
              SameBox(to_box::WindDirection, ld_box::WindDirection) && SameBox(to_box::WindSpeed, ld_box::WindSpeed));
}  // namespace cv612

namespace cv612 {

// The heading is written only for the first failure; the heading argument of later calls is
// ignored.
void EntryCheck::Fail(const char* item, const char* heading) {
    if (Failures.empty()) Failures = std::string(heading) + kCrLf;
    Failures += item;
    Failures += kCrLf;
    Items.emplace_back(item);
}

bool HoldsNoNumber(const std::string& text) {
    // Empty text is not flagged here; earlier defaulting has normally turned it into "0".
    if (text.empty()) return false;
    for (const char ch : text)
        if (ch >= '0' && ch <= '9') return false;
    return true;
}

std::string RewriteAltimeterText(const std::string& text) {
    // Without a point, "299" becomes "29.9" and "2992" becomes "29.92".
    if (text.find('.') != std::string::npos) return text;
    return text.substr(0, 2) + "." + (text.size() > 2 ? text.substr(2, 2) : std::string());
}

bool IsAltimeterSettingValid(double setting) {
    // Values above 100 are taken as hPa, so 1013 passes; 33 fails both ranges.
    if (setting > 100) return setting >= 850 && setting <= 1100;
    return setting >= 25 && setting <= 32.5;
}

void CheckFieldAndWind(std::span<std::string> text, int lastDefaultBox, double minRwyLength, EntryCheck& c) {
    // The lambdas copy only the span, so writes through text[box] still reach the caller's
    // strings.
    auto read = [text](int box) { return LeadingNumber(text[box]); };
    auto noNumber = [text](int box) { return HoldsNoNumber(text[box]); };

    // Defaulting comes before any read, so an empty box reads 0 and is not flagged by noNumber.
    for (int box = 1; box <= lastDefaultBox; ++box) {
        if (text[box].empty()) text[box] = "0";
    }

    // Field elevation and altimeter setting.
    if (read(to_box::Elevation) < 0 || noNumber(to_box::Elevation)) c.Fail("Field Elevation");
    // The value is stored even when its check failed.
    c.FieldElev = read(to_box::Elevation);
    c.AltimeterSet = read(to_box::Altimeter);
    // Only a pointless inHg entry exceeds 1700: "2992" is rewritten to 29.92, while "1013" hPa is
    // left alone.
    if (read(to_box::Altimeter) > 1700) {
        text[to_box::Altimeter] = RewriteAltimeterText(text[to_box::Altimeter]);
        c.AltimeterSet = read(to_box::Altimeter);
    }
    if (!IsAltimeterSettingValid(read(to_box::Altimeter)) || noNumber(to_box::Altimeter)) c.Fail("Altimeter Setting");

    // The pressure altitude may be computed from invalid inputs; StoreEntryCheck's Finite guards
    // against what follows from them.
    c.PressAlt = CalcPressAlt(c.FieldElev, c.AltimeterSet);
    if (c.PressAlt > 10000) {
        c.Fail("Pressure Altitude");
        c.Fail("Above 10,000 ft!");
    }

    if (read(to_box::RunwayHeading) < 0 || read(to_box::RunwayHeading) > 360 || noNumber(to_box::RunwayHeading))
        c.Fail("Runway Heading");
    if (read(to_box::WindDirection) < 0 || read(to_box::WindDirection) > 360 || noNumber(to_box::WindDirection))
        c.Fail("Wind Direction");

    c.InWindSpeed = read(to_box::WindSpeed);
    c.InRwyHeading = read(to_box::RunwayHeading);
    c.InWindDir = read(to_box::WindDirection);
    c.WindComp = CalcWindComp(c.InWindDir, c.InWindSpeed, c.InRwyHeading);
    // A negative component is tailwind: -11 fails. A headwind of 35 is stored as 30.
    if (c.WindComp < -10) c.Fail("10 Kts of Tailwind Exceeded!");
    if (c.WindComp > 30) c.WindComp = 30;

    c.InRwyLength = read(to_box::RunwayLength);
    if (c.InRwyLength < minRwyLength || c.InRwyLength > 18000 || noNumber(to_box::RunwayLength)) c.Fail("Runway Length");
}

void ApplyAntiIceAndBleeds(int optionEAI, int optionBLD, EntryCheck& c) {
    // Out-of-range buttons leave the selectors at their current values.
    if (optionEAI >= 1 && optionEAI <= 3) c.EngAntiIce = static_cast<std::int16_t>(optionEAI - 1);
    if (optionBLD == 1) c.BleedSel = 0;
    if (optionBLD == 2) c.BleedSel = 1;
}

double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

void StoreEntryCheck(const EntryCheck& c) {
    Perf.FieldElev = Finite(c.FieldElev);
    Perf.AltimeterSet = Finite(c.AltimeterSet);
    Perf.PressAlt = Finite(c.PressAlt);
    Perf.ISATemp = Finite(c.ISATemp);
    Perf.WindComp = Finite(c.WindComp);
    Perf.OAT = Finite(c.OAT);
    Perf.InputWeight = Finite(c.InputWeight);
    // The per-runway values go to index 1 of Perf's arrays.
    Perf.InRwyHeading[1] = Finite(c.InRwyHeading);
    Perf.InWindDir[1] = Finite(c.InWindDir);
    Perf.InWindSpeed[1] = Finite(c.InWindSpeed);
    Perf.InRwyLength[1] = Finite(c.InRwyLength);
    Perf.InRwySlope[1] = Finite(c.InRwySlope);
    Perf.InOAT[1] = Finite(c.InOAT);
    Perf.EngAntiIce = c.EngAntiIce;
    Perf.BleedSel = c.BleedSel;
    Perf.TRstate = c.TRstate;
    Perf.RwyCond = c.RwyCond;
}

// Only box A and OutputA are set; the other fields keep their defaults.
ScreenOutput FailureOutput(const EntryCheck& c) {
    ScreenOutput out;
    out.BoxA = c.Failures;
    out.BoxAColour = kColourRed;
    out.OutputA = c.Failures;
    return out;
}

}  // namespace cv612
