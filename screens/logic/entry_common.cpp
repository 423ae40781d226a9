#include "screens/logic/entry_common.h"

#include <cmath>

#include "perf/core/perf_state.h"
#include "perf/core/press_wind.h"
#include "screens/logic/numtext.h"

namespace cv612 {

void EntryCheck::Fail(const char* item, const char* heading) {
    if (Failures.empty()) Failures = std::string(heading) + kCrLf;
    Failures += item;
    Failures += kCrLf;
    Items.emplace_back(item);
}

std::string RewriteAltimeterText(const std::string& text) {
    if (text.find('.') != std::string::npos) return text;
    return text.substr(0, 2) + "." + (text.size() > 2 ? text.substr(2, 2) : std::string());
}

bool IsAltimeterSettingValid(double setting) {
    if (setting > 100) return setting >= 850 && setting <= 1100;
    return setting >= 25 && setting <= 32.5;
}

void CheckFieldAndWind(std::span<std::string> text, int lastDefaultBox, double minRwyLength, EntryCheck& c) {
    auto read = [text](int box) { return LeadingNumber(text[box]); };

    for (int box = 1; box <= lastDefaultBox; ++box) {
        if (text[box].empty()) text[box] = "0";
    }

    // Field elevation and altimeter setting.
    if (read(1) < 0) c.Fail("Field Elevation");
    c.FieldElev = read(1);
    c.AltimeterSet = read(5);
    if (read(5) > 1700) {
        text[5] = RewriteAltimeterText(text[5]);
        c.AltimeterSet = read(5);
    }
    if (!IsAltimeterSettingValid(read(5))) c.Fail("Altimeter Setting");

    c.PressAlt = CalcPressAlt(c.FieldElev, c.AltimeterSet);
    if (c.PressAlt > 10000) {
        c.Fail("Pressure Altitude");
        c.Fail("Above 10,000 ft!");
    }

    if (read(2) < 0 || read(2) > 360) c.Fail("Runway Heading");
    if (read(7) < 0 || read(7) > 360) c.Fail("Wind Direction");

    c.InWindSpeed = read(8);
    c.InRwyHeading = read(2);
    c.InWindDir = read(7);
    c.WindComp = CalcWindComp(c.InWindDir, c.InWindSpeed, c.InRwyHeading);
    if (c.WindComp < -10) c.Fail("10 Kts of Tailwind Exceeded!");
    if (c.WindComp > 30) c.WindComp = 30;

    c.InRwyLength = read(3);
    if (c.InRwyLength < minRwyLength || c.InRwyLength > 18000) c.Fail("Runway Length");
}

void ApplyAntiIceAndBleeds(int optionEAI, int optionBLD, EntryCheck& c) {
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

ScreenOutput FailureOutput(const EntryCheck& c) {
    ScreenOutput out;
    out.BoxA = c.Failures;
    out.BoxAColour = kColourRed;
    out.OutputA = c.Failures;
    return out;
}

}  // namespace cv612
