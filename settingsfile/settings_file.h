// The settings file "All82p.ini": the state of the takeoff and landing
// windows, the current main window and a few options, kept between runs and
// across window switches.
//
// The file holds exactly 69 lines, one item a line, each ended by CR LF, in
// the old platform's sequential-write form: a text between double quotes
// (unchanged, no escaping), a Boolean as #TRUE# or #FALSE#, a number in plain
// decimal form, and an empty line for the flap choice when no flap button is
// selected. This file knows only the text form; the windows fill and apply
// the items (app/settings.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cv612::settings {

inline constexpr int kSettingsLines = 69;
inline constexpr const char* kSettingsFileName = "All82p.ini";
// The largest settings file read: a real one holds well under a kilobyte.
inline constexpr std::size_t kSettingsFileMaxBytes = std::size_t{1} << 20;

// The blocks of lines holding the windows' box texts: TOText[k] is line
// first + k - 1 of the takeoff block, LDText[k] of the landing block. Which
// box goes on which line is the windows' box tables' (screens/logic/input_boxes.h).
struct LineBlock {
    int first, last;
    constexpr int Size() const { return last - first + 1; }
};
inline constexpr LineBlock kTakeoffBoxLines{11, 25};
inline constexpr LineBlock kLandingBoxLines{53, 61};

// Every item of the file, by the name of the variable or box it comes from.
// The defaults are those of freshly loaded windows.
struct SettingsItems {
    bool SettingsFlag = true;                 // line 1
    bool ReservedFlag = false;                // line 2
    std::int16_t AircraftNo = 1;              // line 3
    std::string CurrentModule = "Takeoff";    // line 4
    bool InvertColors = false;                // line 5: written, never read back
    // Lines 6 to 10: three zeros and two markers.
    std::array<std::string, kTakeoffBoxLines.Size() + 1> TOText{};  // [1..15] lines 11-25
    double ObsSIDMode = 0;                    // line 26, read as a 16-bit whole number
    std::int16_t UseProposedWt = 1;           // line 27
    // Line 28: marker.
    std::int16_t FlapChoice = 1;              // line 29: 1 flaps 8, 2 flaps 20, anything else neither (empty line)
    std::int16_t TOAntiIceSel = 0;            // line 30
    std::int16_t TOTRSel = 1;                 // line 31
    std::int16_t TOAPRSel = 1;                // line 32
    std::int16_t TOBleedSel = 0;              // line 33
    std::int16_t UseStdFpath = 0;             // line 34
    // Line 35: marker.
    std::int16_t TORwyCond = 0;               // line 36
    // Lines 37 to 40: markers.
    double ComboVrefSetting = 0;              // line 41, read as a 16-bit whole number
    // Lines 42, 43: markers.
    std::int16_t LDRwyCond = 0;               // line 44
    // Line 45: marker.
    std::int16_t LDAntiIceSel = 0;            // line 46
    std::int16_t LDBleedSel = 0;              // line 47
    // Line 48: marker.
    std::int16_t LDTRSel = 2;                 // line 49
    // Line 50: marker.
    std::int16_t LDAntiSkidSel = 1;           // line 51
    // Line 52: marker.
    std::array<std::string, kLandingBoxLines.Size() + 1> LDText{};  // [1..9] lines 53-61
    std::string TOInfo;                       // line 62: takeoff airport name box
    std::string LDInfo;                       // line 63: landing airport name box
    std::string LastAirportID;                // line 64
    bool SIDPercSel = true;                   // line 65
    std::int16_t ObsDistUnit = 0;             // line 66
    double BankAngle = 0;                     // line 67
    double TOContamDepth = 0;                 // line 68
    double ContamDepth = 0;                   // line 69
};

// Which lines a read took: taken[n] is true when line n (1..69) was present
// and converted into its item. Lines that were missing or did not convert
// left their item as it was.
struct SettingsReadResult {
    std::array<bool, kSettingsLines + 1> taken{};
    int linesPresent = 0;   // lines found in the text (at most 69 counted)
    int linesRejected = 0;  // lines present whose item did not convert

    bool Took(int line) const { return line >= 1 && line <= kSettingsLines && taken[line]; }
    bool Complete() const { return linesPresent == kSettingsLines && linesRejected == 0; }
};

// The whole file text: 69 lines, each ended by CR LF.
std::string WriteSettingsText(const SettingsItems& items);

// Reads the items line by line into `items`. A line that is missing or whose
// item does not convert leaves that item unchanged; markers and the fixed
// zeros are skipped whatever they hold; line 5 is read and discarded. Lines
// may end in CR LF or LF alone; lines after the 69th are ignored.
SettingsReadResult ReadSettingsText(std::string_view text, SettingsItems& items);

// The line (1..69) whose item is `field`, a member of `items`; 0 for none.
int LineOf(const SettingsItems& items, const void* field);

// Item readers, one line each (without its line end). Each returns false and
// leaves `out` unchanged when the line does not hold its kind of item.
//
// A text: from the first to the last double quote of the line, so a text
// holding double quotes reads back whole; a lone opening quote reads to the
// end of the line; a line without quotes reads as itself without the blanks
// around it.
bool ReadTextItem(std::string_view line, std::string& out);
// #TRUE# or #FALSE#, blanks around allowed.
bool ReadBooleanItem(std::string_view line, bool& out);
// A number as StrictNumber reads it (base/strict_number.h), none beyond the
// range of a double; an empty line reads 0.
bool ReadNumberItem(std::string_view line, double& out);
// A number converted to the nearest 16-bit whole number, a half going to the
// even one; a number outside -32768..32767 does not convert.
bool ReadInt16Item(std::string_view line, std::int16_t& out);

// The number as written into the file: plain decimal text, the shortest form
// keeping up to 15 significant digits, a point as decimal separator, no
// decimal point for a whole value, never an exponent ("0", "2", "12.7").
std::string SettingsNumberText(double value);

// Line 41 and the landing window's Vref increment list ("Vref+0 Kts",
// "Vref+10 Kts"): the list position stored as position x 5, read back as
// the whole part of the value divided by 5; a value outside 0 to 9 gives
// "Vref+0 Kts" below 5 and "Vref+10 Kts" from 5 up.
int VrefListPosition(double comboVrefSetting);
double ComboVrefSettingOf(int listPosition);

}  // namespace cv612::settings
