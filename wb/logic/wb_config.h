// The cabin configuration files of the weight-and-balance window and the file
// that remembers which one is selected.
//
// A configuration file holds one item a line, each ended by CR LF: a text
// between double quotes or a bare number. In order: BOW and its arm; the
// weights, the names and the arms of every seat (kMaxSeats lines each); the
// weights, the names and the arms of every baggage station (kMaxBaggStations
// lines each); the fuel boxes; the seats in use; the baggage stations in use.
// All stations are always written; the line of each item follows from the
// counts (the line numbers below).
// The selection file holds one line, 1 or 2.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/safe_write.h"
#include "wb/logic/wb_calc.h"
#include "wb/logic/wb_go.h"

namespace cv612::wb {

inline constexpr const char* kConfigFile1 = "WBconfig01.txt";
inline constexpr const char* kConfigFile2 = "WBconfig02.txt";
inline constexpr const char* kConfigNumFile = "WBconfigNum.txt";
// The largest configuration or number file read: a real one holds about a
// kilobyte.
inline constexpr std::size_t kConfigFileMaxBytes = std::size_t{1} << 20;

// Line numbers of the items: each block follows the one before it.
inline constexpr int kLineBOW = 1, kLineBOWarm = 2;
inline constexpr int kSeatWeightLines = kLineBOWarm;  // the line before the block
inline constexpr int kSeatNameLines = kSeatWeightLines + kMaxSeats;
inline constexpr int kSeatArmLines = kSeatNameLines + kMaxSeats;
inline constexpr int kBaggWeightLines = kSeatArmLines + kMaxSeats;
inline constexpr int kBaggNameLines = kBaggWeightLines + kMaxBaggStations;
inline constexpr int kBaggArmLines = kBaggNameLines + kMaxBaggStations;
inline constexpr int kFuelLines = kBaggArmLines + kMaxBaggStations;
inline constexpr int SeatWeightLine(int i) { return kSeatWeightLines + i; }
inline constexpr int SeatNameLine(int i) { return kSeatNameLines + i; }
inline constexpr int SeatArmLine(int i) { return kSeatArmLines + i; }
inline constexpr int BaggWeightLine(int i) { return kBaggWeightLines + i; }
inline constexpr int BaggNameLine(int i) { return kBaggNameLines + i; }
inline constexpr int BaggArmLine(int i) { return kBaggArmLines + i; }
inline constexpr int FuelLine(int k) { return kFuelLines + k; }
inline constexpr int kLineNumSeats = kFuelLines + kFuelBoxes + 1, kLineNumBagg = kLineNumSeats + 1;
inline constexpr int kConfigLines = kLineNumBagg;

struct ConfigItem {
    std::string text;
    bool quoted = true;  // false: written bare (numbers)
};
// Items 1..kConfigLines (element 0 unused).
using ConfigItems = std::array<ConfigItem, kConfigLines + 1>;
// What a file held, line by line, quotes removed; missing lines empty.
using ConfigRead = std::array<std::optional<std::string>, kConfigLines + 1>;

// The boxes of the configuration editor (element 0 unused).
struct EditorBoxes {
    std::string TextBOW, TextBOWarm;
    std::string Text2;  // seats in use
    std::string Text1;  // baggage stations in use
    std::array<std::string, kMaxSeats + 1> NameSeat{}, TextSeat{};          // name, arm
    std::array<std::string, kMaxBaggStations + 1> NameBagg{}, TextBagg{};   // name, arm
    bool StationsEnabled = true;  // names and arms editable (configuration 1)
};

// The whole file text. A line break inside a text item would split the file,
// so CR and LF in a text are written as blanks.
std::string ConfigFileText(const ConfigItems& items);

// The items of a file text. A quoted item runs from the first to the last
// double quote of its line, so a name holding commas or double quotes reads
// back whole; an unquoted line is the item without the blanks around it.
// Lines may end in CR LF or LF; a CR inside a line reads as a blank; lines
// after the last item line are ignored.
ConfigRead ReadConfigItems(std::string_view text);

// A station count as stored or typed: a number, rounded to the nearest whole
// number (a half to the even one), held to 1..max. Not a number: nothing.
std::optional<std::int16_t> CountOf(std::string_view text, int max);

// The number as written bare into the file: plain decimal, never an exponent.
std::string FileNumberText(double v);

// The W&B window's loading into the selected file: BOW, its arm and the arms
// from the state, weights, fuel and names from the window's boxes and labels.
ConfigItems CurrentSettingsItems(const WBState& s, const WBBoxes& b);

// The editor's Save: what the state becomes and what the file holds. Empty
// arm boxes of the editor become "0" first. For configuration 2 only the BOW
// and its arm come from the editor; names, arms and counts stay as they are.
// The loading is the window's: a station in use before and after the Save
// keeps its weight box, every other station is written "0" (a station that
// comes into use starts empty), the fuel boxes as they are.
// The caller writes the text and takes `next` as the state only when the
// write succeeded.
struct EditorSave {
    WBState next;
    ConfigItems items;
};
EditorSave PrepareEditorSave(const WBState& s, const WBBoxes& b, EditorBoxes& e);

// The editor's checks at Save, in order: the count boxes corrected (empty
// "1", above the maximum the maximum, below 1 "1", a text that is not a
// number the count in use); then an empty BOW box becomes "0" with "Check
// BOW!", an empty arm box "0" with "Check BOW Arm!". Returns the message of
// the first failing check, or nothing when Save may go on.
std::optional<std::string> CheckEditorSave(const WBState& s, EditorBoxes& e);

// Enter in the editor's BOW, BOW arm and baggage-count boxes.
void EnterEditorBOW(WBState& s, const EditorBoxes& e);     // BOW := the box if a number
void EnterEditorBOWarm(WBState& s, const EditorBoxes& e);  // BOWarm := the box if a number
// The baggage count box corrected to a whole number within
// 1..kMaxBaggStations (unchanged when not a number); the count itself changes
// only with a successful Save.
void EnterEditorBaggCount(EditorBoxes& e);

// The readers. Every one leaves a target unchanged when its line is missing
// or, for a number, when its text is not a number; the counts are held to
// 1..kMaxSeats and 1..kMaxBaggStations.
//
// Into the variables, then the window's loading boxes, labels and fuel from
// the variables and the editor's boxes from the variables (BOW boxes of the
// window untouched).
void ReadWBconfig(const ConfigRead& r, WBState& s, WBBoxes& b, EditorBoxes& e);
// Texts verbatim into the window's boxes and labels; arms and counts into the
// state.
void LoadCurrentSettings(const ConfigRead& r, WBState& s, WBBoxes& b);
// Into the editor's boxes (BOW, names, arms), the window's loading boxes and
// fuel, and the counts (shown in the editor's count boxes).
void LoadWBsettings(const ConfigRead& r, WBState& s, WBBoxes& b, EditorBoxes& e);

// The selection file: 1 or 2 when it holds one of them, nothing otherwise.
std::optional<std::int16_t> ReadSelection(std::string_view text);
std::string SelectionText(std::int16_t sel);  // "1\r\n"

// The file of the selected configuration (2 the original, anything else the
// user-defined one).
const char* ConfigFileName(std::int16_t sel);

// The caption of the envelope frame for the selected configuration.
std::string EnvelopeCaption(std::int16_t sel, const std::string& tailNumber);

// A whole file as text; nothing when it cannot be read (base/files.h).
using ::cv612::ReadWholeFile;

}  // namespace cv612::wb
