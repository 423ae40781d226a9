// The takeoff and landing input checks on any box texts and choices: a text
// the checks accept never puts a value that is not a finite number into the
// performance state.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "perf/core/perf_state.h"
#include "screens/logic/landing_logic.h"
#include "screens/logic/runway_choices.h"
#include "screens/logic/takeoff_logic.h"

namespace {

void RequireFinite(double v) {
    if (!std::isfinite(v)) std::abort();
}

// Checks every input field the store steps can write, including both runway ends of each per-end
// array.
void RequireFiniteInputs() {
    const auto& p = cv612::Perf;
    for (double v : {p.PressAlt, p.OAT, p.ISATemp, p.ISADev, p.WindComp, p.RwyLength, p.RwySlope, p.Stopway,
                     p.Clearway, p.ObsHeight, p.ObsDistance, p.InputWeight, p.TOPressAltN1, p.TOOATN1,
                     p.ObsSIDMode, p.FieldElev, p.AltimeterSet, p.SIDGradient, p.SIDAltitude}) {
        RequireFinite(v);
    }
    for (int i = 0; i < 2; ++i) {
        for (double v : {p.InRwyHeading[i], p.InWindDir[i], p.InWindSpeed[i], p.InRwyLength[i], p.InRwySlope[i],
                         p.InOAT[i], p.InClearway[i], p.InStopway[i]}) {
            RequireFinite(v);
        }
    }
}

// Splits at each LF, so n line feeds give n + 1 fields; the LF bytes are dropped and a CR stays in
// the field text.
std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') out.emplace_back();
        else out.back().push_back(static_cast<char>(data[i]));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cv612;
    // Needs the three option bytes and at least one byte of box text.
    if (size < 4) return 0;
    const std::uint8_t a = data[0], b = data[1], c = data[2];
    // Bit 0 of the first byte picks the window; its remaining bits and the next two bytes pick the
    // options.
    const bool takeoff = a & 1;
    const std::vector<std::string> f = Fields(data + 3, size - 3);
    // Cleared first so values left by an earlier input cannot hide or cause a failure here.
    cv612::Perf = {};
    if (takeoff) {
        TakeoffEntry e;
        // Box 0 is left unset: field k goes into box k + 1, and fields beyond the last box are
        // dropped.
        for (std::size_t i = 1; i < e.Text1.size() && i - 1 < f.size(); ++i) e.Text1[i] = f[i - 1];
        e.OptionFlaps = (a >> 1) % 3;
        e.OptionEAI = (a >> 3) % 4;
        e.OptionBLD = b % 3;
        e.OptionTR = (b >> 2) % 3;
        e.OptionAPR = (b >> 4) % 3;
        e.CheckWeight = (b >> 6) & 1;
        e.TORwyCond = static_cast<std::int16_t>(c % kTakeoffRunwayChoiceCount);
        // Example: c = 96 gives ObsSIDMode (96 >> 3) % 3 = 0, SIDUnit (96 >> 5) & 1 = 1 and
        // ObsDistUnit (96 >> 6) % 3 = 1.
        e.ObsSIDMode = (c >> 3) % 3;
        e.SIDUnit = (c >> 5) & 1;
        e.ObsDistUnit = (c >> 6) % 3;
        const TakeoffCheck check = CheckTakeoffEntry(e);
        // Only an entry the checks accept is stored and tested, since only accepted texts must
        // give finite values.
        if (check.Passed()) {
            StoreTakeoffCheck(check);
            RequireFiniteInputs();
        }
    } else {
        LandingEntry e;
        // Same mapping as the takeoff boxes: field k into box k + 1.
        for (std::size_t i = 1; i < e.Text1.size() && i - 1 < f.size(); ++i) e.Text1[i] = f[i - 1];
        e.OptionEAI = (a >> 1) % 4;
        e.OptionBLD = (a >> 3) % 3;
        e.OptionTR = (a >> 5) % 4;
        e.LDRwyCond = static_cast<std::int16_t>(b % kLandingRunwayChoiceCount);
        const LandingCheck check = CheckLandingEntry(e);
        if (check.Passed()) {
            StoreLandingCheck(check);
            RequireFiniteInputs();
        }
    }
    return 0;
}
