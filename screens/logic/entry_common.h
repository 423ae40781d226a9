// Pieces shared by the takeoff and landing Go checks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screens/logic/screen_output.h"

namespace cv612 {

// The heading of a failure list.
inline constexpr const char* kCheckHeading = "Please check the following:";

// What both windows' checks find, under the names of Perf.
struct EntryCheck {
    // "" when every check passed; otherwise the heading of the first failure,
    // CR LF, then each item and CR LF, in the order of the checks.
    std::string Failures;
    // The failed items in order (second lines such as "Above 10,000 ft!" included).
    std::vector<std::string> Items;

    // Performance-state values (names as in Perf).
    double FieldElev = 0, AltimeterSet = 0, PressAlt = 0, ISATemp = 0, WindComp = 0, OAT = 0;
    double InputWeight = 0;
    double InRwyHeading = 0, InWindDir = 0, InWindSpeed = 0, InRwyLength = 0, InRwySlope = 0, InOAT = 0;
    std::int16_t EngAntiIce = 0, BleedSel = 0, TRstate = 0, RwyCond = 0;

    bool Passed() const { return Failures.empty(); }
    // Adds a failed item: under `heading` when it is the first failure, under
    // the heading already there otherwise.
    void Fail(const char* item, const char* heading = kCheckHeading);
};

// True for a box text that holds no digit but is not empty (a lone sign or
// point such as "-", "+", "." or "-."): it reads 0 but is no number, and it
// fails the check of its box.
bool HoldsNoNumber(const std::string& text);

// A four-digit altimeter setting typed without a point, read as hundredths of
// in-Hg: the first two characters, ".", the third and fourth ("2992" ->
// "29.92", "30125" -> "30.12"). Texts holding a "." come back unchanged.
std::string RewriteAltimeterText(const std::string& text);

// A setting within the pressures met at the surface: 25.00 to 32.50 in-Hg,
// or, above 100, 850 to 1100 hPa.
bool IsAltimeterSettingValid(double setting);

// The checks both windows run first, in this order, on the box texts `text`
// (element 0 unused; boxes 1 to 8 are the airport and weather boxes of both
// windows): empty boxes 1 to `lastDefaultBox` become "0"; a box holding no
// number (HoldsNoNumber) fails the check of its box; field elevation
// (box 1); altimeter setting (box 5, rewritten when typed as four digits);
// pressure altitude above 10,000 ft; runway heading (box 2); wind direction
// (box 7); more than 10 kt of tailwind (speed in box 8), the headwind capped
// at 30 kt; runway length (box 3) from `minRwyLength` to 18000 m.
void CheckFieldAndWind(std::span<std::string> text, int lastDefaultBox, double minRwyLength, EntryCheck& c);

// Anti-ice and bleed buttons (numbered as the controls, 0 when none of the
// group is on, which keeps the selector): OptionEAI 1 "OFF", 2 "Cowl",
// 3 "Cowl+Wing" -> EngAntiIce 0, 1, 2; OptionBLD 1 "Closed", 2 "Open" ->
// BleedSel 0, 1.
void ApplyAntiIceAndBleeds(int optionEAI, int optionBLD, EntryCheck& c);

// The value, or 0 when it is not a finite number: what a check stores into
// Perf, so that no box, however damaged its text, puts a NaN or an infinity
// there (a huge altimeter setting overflows the pressure altitude).
double Finite(double value);

// Writes the values common to both checks into Perf, whatever the outcome.
void StoreEntryCheck(const EntryCheck& c);

// The screen after a failed check: the failure list in red in TextOutputA and
// in OutputA, TextOutputB and OutputB empty, LabelWarning left as it is.
ScreenOutput FailureOutput(const EntryCheck& c);

}  // namespace cv612
