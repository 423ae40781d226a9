/*
 * Converts between the configuration file, the WBState, the window's boxes (WBBoxes) and the
 * editor's boxes (EditorBoxes). A file is a sequence of up to kConfigLines one-item lines, each
 * ending in CR LF. ReadConfigItems splits it into numbered items, and the Take helpers copy an
 * item only when its line was read, so a short file leaves the rest as it was. ReadWBconfig,
 * LoadCurrentSettings and LoadWBsettings each fill a different mix of state and boxes from the
 * same items; CurrentSettingsItems and PrepareEditorSave build the items that ConfigFileText
 * writes.
 */
#include "wb/logic/wb_config.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "settingsfile/settings_file.h"
#include "base/numtext.h"
#include "base/rounding.h"

namespace cv612::wb {

namespace {

// Quoted items are written between double quotes, bare ones as they are.
ConfigItem Quoted(std::string text) { return {std::move(text), true}; }
ConfigItem Bare(double v) { return {FileNumberText(v), false}; }

std::string NumText(double v) { return PlainNumber(v); }

// A number item: set only when the line is there and holds a number.
void TakeNumber(const ConfigRead& r, int line, double& target) {
    // A line that was read but holds no strict number also leaves target unchanged.
    if (!r[line]) return;
    if (const auto v = StrictNumber(*r[line])) target = *v;
}

void TakeText(const ConfigRead& r, int line, std::string& target) {
    if (r[line]) target = *r[line];
}

// Counts go through CountOf, so a count that is read is rounded and held to 1..max.
void TakeCounts(const ConfigRead& r, WBState& s) {
    if (r[kLineNumSeats])
        if (const auto n = CountOf(*r[kLineNumSeats], kMaxSeats)) s.NumSeats = *n;
    if (r[kLineNumBagg])
        if (const auto n = CountOf(*r[kLineNumBagg], kMaxBaggStations)) s.NumBaggStations = *n;
}

void TakeArms(const ConfigRead& r, WBState& s) {
    for (int i = 1; i <= kMaxSeats; ++i) TakeNumber(r, SeatArmLine(i), s.SeatArm[i]);
    for (int i = 1; i <= kMaxBaggStations; ++i) TakeNumber(r, BaggArmLine(i), s.BaggArm[i]);
}

// The window's loading texts (weights, names, fuel) verbatim.
void TakeLoadingTexts(const ConfigRead& r, WBBoxes& b, bool names) {
    for (int i = 1; i <= kMaxSeats; ++i) {
        TakeText(r, SeatWeightLine(i), b.TextSeat[i]);
        if (names) TakeText(r, SeatNameLine(i), b.LabelSeat[i]);
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        TakeText(r, BaggWeightLine(i), b.TextBagg[i]);
        if (names) TakeText(r, BaggNameLine(i), b.LabelBagg[i]);
    }
    for (int k = 1; k <= kFuelBoxes; ++k) TakeText(r, FuelLine(k), b.TextFuel[k]);
}

// An editor arm box: empty becomes "0"; the value is its leading number.
double EditorArm(std::string& box) {
    // The box itself is rewritten, so the text shown and saved matches the 0 that is used.
    if (box.empty()) box = "0";
    return LeadingNumber(box);
}

// Empty becomes 1, text that is not a number falls back to the count in use, and numbers above max
// become max and below 1 become 1. With max 24: 30 becomes 24, 0 becomes 1, and 3.5 stays as
// typed.
void CorrectCount(std::string& box, int max, int inUse) {
    if (box.empty()) {
        box = "1";
        return;
    }
    const auto v = StrictNumber(box);
    if (!v) {
        box = NumText(inUse);
        return;
    }
    if (*v > max) box = NumText(max);
    else if (*v < 1) box = "1";
}

}  // namespace

std::string FileNumberText(double v) { return settings::SettingsNumberText(v); }

std::string ConfigFileText(const ConfigItems& items) {
    std::string out;
    out.reserve(4096);
    for (int line = 1; line <= kConfigLines; ++line) {
        const ConfigItem& it = items[line];
        if (it.quoted) {
            out += '"';
            // CR and LF inside a quoted item become spaces, so the item stays on its own line and
            // the line numbering holds.
            for (char c : it.text) out += (c == '\r' || c == '\n') ? ' ' : c;
            out += '"';
        } else {
            out += it.text;
        }
        out += "\r\n";
    }
    return out;
}

ConfigRead ReadConfigItems(std::string_view text) {
    ConfigRead r;
    std::size_t pos = 0;
    int line = 1;
    // Stops after kConfigLines lines and ignores any further text; lines the text does not reach
    // stay unset.
    while (pos < text.size() && line <= kConfigLines) {
        std::size_t end = text.find('\n', pos);
        // next is computed before end is moved, so a last line without LF ends the loop.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(pos, end - pos);
        // Both CR LF and LF line endings are accepted.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        std::string item;
        settings::ReadTextItem(l, item);
        // A carriage return inside a line cannot be written back as it was.
        for (char& c : item)
            if (c == '\r') c = ' ';
        r[line++] = std::move(item);
        pos = next;
    }
    return r;
}

std::optional<std::int16_t> CountOf(std::string_view text, int max) {
    const auto v = StrictNumber(text);
    if (!v) return std::nullopt;
    // Rounded half to even, then held to 1..max: 2.5 gives 2, 3.5 gives 4, 0 or a negative gives
    // 1, and 30 with max 24 gives 24.
    const double whole = RoundHalfEven(*v);
    if (whole < 1) return std::int16_t{1};
    if (whole > max) return static_cast<std::int16_t>(max);
    return static_cast<std::int16_t>(whole);
}

ConfigItems CurrentSettingsItems(const WBState& s, const WBBoxes& b) {
    ConfigItems it;
    it[kLineBOW] = Bare(s.BOW);
    it[kLineBOWarm] = Bare(s.BOWarm);
    for (int i = 1; i <= kMaxSeats; ++i) {
        it[SeatWeightLine(i)] = Quoted(b.TextSeat[i]);
        it[SeatNameLine(i)] = Quoted(b.LabelSeat[i]);
        it[SeatArmLine(i)] = Bare(s.SeatArm[i]);
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        it[BaggWeightLine(i)] = Quoted(b.TextBagg[i]);
        it[BaggNameLine(i)] = Quoted(b.LabelBagg[i]);
        it[BaggArmLine(i)] = Bare(s.BaggArm[i]);
    }
    for (int k = 1; k <= kFuelBoxes; ++k) it[FuelLine(k)] = Quoted(b.TextFuel[k]);
    it[kLineNumSeats] = Bare(s.NumSeats);
    it[kLineNumBagg] = Bare(s.NumBaggStations);
    return it;
}

EditorSave PrepareEditorSave(const WBState& s, const WBBoxes& b, EditorBoxes& e) {
    // next starts as a copy of s, so with selection 2 the counts, names and arms stay as they
    // were.
    EditorSave out{s, {}};
    WBState& n = out.next;
    ConfigItems& it = out.items;
    // BOW and its arm take the leading number of their boxes, while the file gets the box text as
    // typed.
    n.BOW = LeadingNumber(e.TextBOW);
    n.BOWarm = LeadingNumber(e.TextBOWarm);
    it[kLineBOW] = Quoted(e.TextBOW);
    it[kLineBOWarm] = Quoted(e.TextBOWarm);
    const bool user = s.WBconfigSel == 1;
    if (user) {
        if (const auto c = CountOf(e.Text2, kMaxSeats)) n.NumSeats = *c;
        if (const auto c = CountOf(e.Text1, kMaxBaggStations)) n.NumBaggStations = *c;
    }
    // A station in use before and after keeps its weight; one that leaves or
    // comes into use is empty ("0").
    const int seatsKept = std::min(SeatsInUse(s), SeatsInUse(n));
    const int baggKept = std::min(BaggInUse(s), BaggInUse(n));
    for (int i = 1; i <= kMaxSeats; ++i) {
        it[SeatWeightLine(i)] = Quoted(i <= seatsKept ? b.TextSeat[i] : "0");
        if (user) {
            n.SeatName[i] = e.NameSeat[i];
            it[SeatNameLine(i)] = Quoted(e.NameSeat[i]);
            // EditorArm also turns an empty arm box into 0 in e, which the caller then shows.
            n.SeatArm[i] = EditorArm(e.TextSeat[i]);
            it[SeatArmLine(i)] = Quoted(e.TextSeat[i]);
        } else {
            // With the original configuration, the window's labels and the current arms are
            // written back unchanged.
            it[SeatNameLine(i)] = Quoted(b.LabelSeat[i]);
            it[SeatArmLine(i)] = Bare(s.SeatArm[i]);
        }
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        it[BaggWeightLine(i)] = Quoted(i <= baggKept ? b.TextBagg[i] : "0");
        if (user) {
            n.BaggName[i] = e.NameBagg[i];
            it[BaggNameLine(i)] = Quoted(e.NameBagg[i]);
            n.BaggArm[i] = EditorArm(e.TextBagg[i]);
            it[BaggArmLine(i)] = Quoted(e.TextBagg[i]);
        } else {
            it[BaggNameLine(i)] = Quoted(b.LabelBagg[i]);
            it[BaggArmLine(i)] = Bare(s.BaggArm[i]);
        }
    }
    for (int k = 1; k <= kFuelBoxes; ++k) it[FuelLine(k)] = Quoted(b.TextFuel[k]);
    it[kLineNumSeats] = Bare(n.NumSeats);
    it[kLineNumBagg] = Bare(n.NumBaggStations);
    return out;
}

std::optional<std::string> CheckEditorSave(const WBState& s, EditorBoxes& e) {
    // Both counts are corrected before the BOW checks, so the corrected counts reach the boxes
    // even when a check then fails.
    CorrectCount(e.Text2, kMaxSeats, s.NumSeats);
    CorrectCount(e.Text1, kMaxBaggStations, s.NumBaggStations);
    // Only the first empty box is reported, BOW before its arm.
    if (e.TextBOW.empty()) {
        e.TextBOW = "0";
        return std::string(kMsgCheckBOW);
    }
    if (e.TextBOWarm.empty()) {
        e.TextBOWarm = "0";
        return std::string(kMsgCheckBOWArm);
    }
    return std::nullopt;
}

void EnterEditorBOW(WBState& s, const EditorBoxes& e) {
    if (const auto v = StrictNumber(e.TextBOW)) s.BOW = *v;
}

void EnterEditorBOWarm(WBState& s, const EditorBoxes& e) {
    if (const auto v = StrictNumber(e.TextBOWarm)) s.BOWarm = *v;
}

void EnterEditorBaggCount(EditorBoxes& e) {
    // For example, 15 becomes 10; text that is not a number stays as it is.
    if (const auto n = CountOf(e.Text1, kMaxBaggStations)) e.Text1 = NumText(*n);
}

// Numbers go into the state first and the boxes are then written from the state, so the boxes show
// the state's values rather than the file text.
void ReadWBconfig(const ConfigRead& r, WBState& s, WBBoxes& b, EditorBoxes& e) {
    TakeNumber(r, kLineBOW, s.BOW);
    TakeNumber(r, kLineBOWarm, s.BOWarm);
    for (int i = 1; i <= kMaxSeats; ++i) {
        TakeNumber(r, SeatWeightLine(i), s.SeatWeight[i]);
        TakeText(r, SeatNameLine(i), s.SeatName[i]);
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        TakeNumber(r, BaggWeightLine(i), s.BaggWeight[i]);
        TakeText(r, BaggNameLine(i), s.BaggName[i]);
    }
    TakeArms(r, s);
    for (int k = 1; k <= kFuelBoxes; ++k) TakeNumber(r, FuelLine(k), s.FuelLoad[k]);
    TakeCounts(r, s);

    for (int k = 1; k <= kFuelBoxes; ++k) b.TextFuel[k] = NumText(s.FuelLoad[k]);
    for (int i = 1; i <= kMaxSeats; ++i) {
        b.LabelSeat[i] = s.SeatName[i];
        b.TextSeat[i] = NumText(s.SeatWeight[i]);
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        b.LabelBagg[i] = s.BaggName[i];
        b.TextBagg[i] = NumText(s.BaggWeight[i]);
    }

    e.TextBOW = NumText(s.BOW);
    e.TextBOWarm = NumText(s.BOWarm);
    e.Text2 = NumText(s.NumSeats);
    e.Text1 = NumText(s.NumBaggStations);
    for (int i = 1; i <= kMaxSeats; ++i) {
        e.NameSeat[i] = s.SeatName[i];
        e.TextSeat[i] = NumText(s.SeatArm[i]);
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        e.NameBagg[i] = s.BaggName[i];
        e.TextBagg[i] = NumText(s.BaggArm[i]);
    }
    e.StationsEnabled = s.WBconfigSel != 2;
}

// Unlike ReadWBconfig, texts go into the window's boxes verbatim, and only arms and counts enter
// the state.
void LoadCurrentSettings(const ConfigRead& r, WBState& s, WBBoxes& b) {
    TakeText(r, kLineBOW, b.TextBOW);
    TakeText(r, kLineBOWarm, b.TextBOWarm);
    TakeLoadingTexts(r, b, true);
    TakeArms(r, s);
    TakeCounts(r, s);
}

void LoadWBsettings(const ConfigRead& r, WBState& s, WBBoxes& b, EditorBoxes& e) {
    TakeText(r, kLineBOW, e.TextBOW);
    TakeText(r, kLineBOWarm, e.TextBOWarm);
    for (int i = 1; i <= kMaxSeats; ++i) {
        TakeText(r, SeatNameLine(i), e.NameSeat[i]);
        TakeText(r, SeatArmLine(i), e.TextSeat[i]);
    }
    for (int i = 1; i <= kMaxBaggStations; ++i) {
        TakeText(r, BaggNameLine(i), e.NameBagg[i]);
        TakeText(r, BaggArmLine(i), e.TextBagg[i]);
    }
    TakeLoadingTexts(r, b, false);
    TakeCounts(r, s);
    // Written after TakeCounts, so the count boxes show the clamped values or, when the count
    // lines are missing, the counts s already had.
    e.Text2 = NumText(s.NumSeats);
    e.Text1 = NumText(s.NumBaggStations);
}

std::optional<std::int16_t> ReadSelection(std::string_view text) {
    // Only the first line counts; trailing CR and spaces are stripped, and the value must be 1 or
    // 2.
    const std::size_t end = text.find('\n');
    std::string item;
    settings::ReadTextItem(text.substr(0, end == std::string_view::npos ? text.size() : end), item);
    while (!item.empty() && (item.back() == '\r' || item.back() == ' ')) item.pop_back();
    const auto v = StrictNumber(item);
    if (!v || (*v != 1 && *v != 2)) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

std::string SelectionText(std::int16_t sel) { return std::to_string(sel) + "\r\n"; }

// Any selection other than 2 picks the first file.
const char* ConfigFileName(std::int16_t sel) { return sel == 2 ? kConfigFile2 : kConfigFile1; }

std::string EnvelopeCaption(std::int16_t sel, const std::string& tailNumber) {
    return "CG-Envelope " + tailNumber + (sel == 2 ? " Original Configuration" : " User-Defined Configuration");
}

}  // namespace cv612::wb
