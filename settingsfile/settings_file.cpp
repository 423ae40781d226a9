#include "settingsfile/settings_file.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "base/rounding.h"
#include "base/strict_number.h"

namespace cv612::settings {

namespace {

// How a line is written and read.
enum class Kind {
    Marker,      // fixed text, skipped on reading
    FixedZero,   // the number 0, skipped on reading
    Boolean,
    BooleanOut,  // written from the variable, read and discarded
    Int16,
    Int16Double, // read as a 16-bit whole number, kept as a double
    Number,
    Text,
    Flap,        // 1, 2 or an empty line
};

// Only the pointer that fits the kind is set, and marker is set only for Marker. Marker and
// FixedZero slots have every pointer null.
struct Slot {
    Kind kind = Kind::Marker;
    const char* marker = nullptr;
    bool* b = nullptr;
    std::int16_t* i = nullptr;
    double* d = nullptr;
    std::string* s = nullptr;
};

Slot Mark(const char* text) { return {Kind::Marker, text}; }
Slot Zero() { return {Kind::FixedZero}; }
Slot Bool(bool& v, Kind k = Kind::Boolean) { Slot s{k}; s.b = &v; return s; }
Slot Int(std::int16_t& v, Kind k = Kind::Int16) { Slot s{k}; s.i = &v; return s; }
Slot Dbl(double& v, Kind k = Kind::Number) { Slot s{k}; s.d = &v; return s; }
Slot Txt(std::string& v) { Slot s{Kind::Text}; s.s = &v; return s; }

// The item of each line, 1 to 69.
Slot SlotOf(SettingsItems& it, int line) {
    if (line >= kTakeoffBoxLines.first && line <= kTakeoffBoxLines.last)
        return Txt(it.TOText[line - kTakeoffBoxLines.first + 1]);
    if (line >= kLandingBoxLines.first && line <= kLandingBoxLines.last)
        return Txt(it.LDText[line - kLandingBoxLines.first + 1]);
    switch (line) {
    case 1: return Bool(it.SettingsFlag);
    case 2: return Bool(it.ReservedFlag);
    case 3: return Int(it.AircraftNo);
    case 4: return Txt(it.CurrentModule);
    case 5: return Bool(it.InvertColors, Kind::BooleanOut);
    case 6: case 7: case 8: return Zero();
    case 9: return Mark("item 9");
    case 10: return Mark("Takeoff Text");
    case 26: return Dbl(it.ObsSIDMode, Kind::Int16Double);
    case 27: return Int(it.UseProposedWt);
    case 28: return Mark("Takeoff Config");
    case 29: return Int(it.FlapChoice, Kind::Flap);
    case 30: return Int(it.TOAntiIceSel);
    case 31: return Int(it.TOTRSel);
    case 32: return Int(it.TOAPRSel);
    case 33: return Int(it.TOBleedSel);
    case 34: return Int(it.UseStdFpath);
    case 35: return Mark("-Contam TO:-");
    case 36: return Int(it.TORwyCond);
    case 37: return Mark("-ABCDEFG1-");
    case 38: return Mark("Landing Data");
    case 39: return Mark("-ABCDEFG2-");
    case 40: return Mark("------------");
    case 41: return Dbl(it.ComboVrefSetting, Kind::Int16Double);
    case 42: return Mark("-ABCDEFG3-");
    case 43: return Mark("-Land Contam-");
    case 44: return Int(it.LDRwyCond);
    case 45: return Mark("-Land AIS-");
    case 46: return Int(it.LDAntiIceSel);
    case 47: return Int(it.LDBleedSel);
    case 48: return Mark("-Land TR-");
    case 49: return Int(it.LDTRSel);
    case 50: return Mark("-Land ASKL-");
    case 51: return Int(it.LDAntiSkidSel);
    case 52: return Mark("Landing Textboxes");
    case 62: return Txt(it.TOInfo);
    case 63: return Txt(it.LDInfo);
    case 64: return Txt(it.LastAirportID);
    case 65: return Bool(it.SIDPercSel);
    case 66: return Int(it.ObsDistUnit);
    case 67: return Dbl(it.BankAngle);
    case 68: return Dbl(it.TOContamDepth);
    case 69: return Dbl(it.ContamDepth);
    // The blocks and the cases cover every line from 1 to 69, so only a number outside that range
    // gets here. It gets a marker with empty text.
    default: return Mark("");
    }
}

// Only space and tab count as blanks, so a stray CR or other control character stays in a trimmed
// line.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string BooleanText(bool b) { return b ? "#TRUE#" : "#FALSE#"; }

}  // namespace

std::string SettingsNumberText(double value) {
    // Infinities, NaN and zero all write as "0". This also keeps log10 away from zero.
    if (!std::isfinite(value) || value == 0) return "0";
    char buf[400];
    // 15 significant digits in fixed notation: the decimals needed after the
    // point follow from the decimal exponent of the value.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // A value with decimal exponent e has e + 1 digits before the point. For 12.7, e = 1, which
    // gives 13 decimals and "12.7000000000000", trimmed to "12.7". For 0.001, e = -3, which gives
    // 17 decimals.
    int decimals = 14 - exponent;
    // From 1e15 up no decimals are printed, and every integer digit is written out. The largest
    // double needs about 309 digits, and even the 330-decimal limit plus sign and point fits the
    // 400-byte buffer.
    if (decimals < 0) decimals = 0;
    if (decimals > 330) decimals = 330;
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    // Zeros are trimmed only after a point, so "100" keeps its zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative value rounded away by the 330-decimal limit trims to "-0", which is written
    // as "0".
    if (text == "-0") return "0";
    return text;
}

// Always succeeds. Anything outside the outer quotes is dropped: the line x"a"b"y reads as a"b.
bool ReadTextItem(std::string_view line, std::string& out) {
    const auto first = line.find('"');
    if (first == std::string_view::npos) {
        out = std::string(Trim(line));
        return true;
    }
    const auto last = line.rfind('"');
    if (last == first) {
        out = std::string(line.substr(first + 1));
    } else {
        out = std::string(line.substr(first + 1, last - first - 1));
    }
    return true;
}

bool ReadBooleanItem(std::string_view line, bool& out) {
    const std::string_view t = Trim(line);
    if (t == "#TRUE#") {
        out = true;
        return true;
    }
    if (t == "#FALSE#") {
        out = false;
        return true;
    }
    return false;
}

// A blank line reads as 0, which is also how the empty flap line reads back (FlapChoice 0, neither
// button).
bool ReadNumberItem(std::string_view line, double& out) {
    if (Trim(line).empty()) {
        out = 0;
        return true;
    }
    // Anything StrictNumber does not accept fails, and out is left unchanged.
    const std::optional<double> v = StrictNumber(line, OutOfRange::Refuse);
    if (!v) return false;
    out = *v;
    return true;
}

// The range check comes before the cast because converting an out-of-range double to int16_t is
// undefined. For example, 2.5 reads as 2 and 32767.5 rounds to 32768, which fails.
bool ReadInt16Item(std::string_view line, std::int16_t& out) {
    double v = 0;
    if (!ReadNumberItem(line, v)) return false;
    const double whole = RoundHalfEven(v);
    if (whole < -32768 || whole > 32767) return false;
    out = static_cast<std::int16_t>(whole);
    return true;
}

// The const_cast only lets SlotOf take the addresses. Nothing is written through them.
int LineOf(const SettingsItems& items, const void* field) {
    auto& it = const_cast<SettingsItems&>(items);
    for (int line = 1; line <= kSettingsLines; ++line) {
        const Slot s = SlotOf(it, line);
        const void* p = s.b ? static_cast<const void*>(s.b)
                      : s.i ? static_cast<const void*>(s.i)
                      : s.d ? static_cast<const void*>(s.d)
                            : static_cast<const void*>(s.s);
        // The null check keeps a null field from matching a marker or zero line. The first line
        // whose pointer equals field is returned.
        if (p != nullptr && p == field) return line;
    }
    return 0;
}

// The value 0 gives 0, the values 5 and 10 give 1, and -3 gives 0.
int VrefListPosition(double comboVrefSetting) { return comboVrefSetting < 5 ? 0 : 1; }

// Position 0 gives 0 and position 1 gives 5, which VrefListPosition maps back to the same
// position.
double ComboVrefSettingOf(int listPosition) { return listPosition * 5.0; }

std::string WriteSettingsText(const SettingsItems& items) {
    // The slots point into the items; a copy lets the const input share them.
    SettingsItems it = items;
    std::string out;
    out.reserve(2048);
    for (int line = 1; line <= kSettingsLines; ++line) {
        const Slot s = SlotOf(it, line);
        switch (s.kind) {
        // Marker text is written in quotes. Reading skips its content.
        case Kind::Marker: out += Quoted(s.marker); break;
        case Kind::FixedZero: out += "0"; break;
        case Kind::Boolean:
        case Kind::BooleanOut: out += BooleanText(*s.b); break;
        case Kind::Int16: out += SettingsNumberText(*s.i); break;
        case Kind::Int16Double:
        case Kind::Number: out += SettingsNumberText(*s.d); break;
        case Kind::Text: out += Quoted(*s.s); break;
        case Kind::Flap:
            // Any other value writes an empty line, which reads back as 0.
            if (*s.i == 1 || *s.i == 2) out += SettingsNumberText(*s.i);
            break;
        }
        // Every line ends in CR LF, the 69th included.
        out += "\r\n";
    }
    return out;
}

// Splits on LF and stops after 69 lines or at the end of the text. A final line end does not add
// an empty line, so "a\r\n" counts as one line present.
SettingsReadResult ReadSettingsText(std::string_view text, SettingsItems& items) {
    SettingsReadResult result;
    std::size_t pos = 0;
    int line = 0;
    while (pos < text.size() && line < kSettingsLines) {
        ++line;
        std::size_t eol = text.find('\n', pos);
        std::string_view l = eol == std::string_view::npos ? text.substr(pos) : text.substr(pos, eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        // A CR is dropped only just before the LF, so CR LF and bare LF line ends both read the
        // same.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        ++result.linesPresent;

        const Slot s = SlotOf(items, line);
        bool ok = true;
        switch (s.kind) {
        // Markers and fixed zeros are taken whatever the line holds.
        case Kind::Marker:
        case Kind::FixedZero:
            break;
        // The line must still be #TRUE# or #FALSE#. Otherwise it counts as rejected, although
        // nothing is stored either way.
        case Kind::BooleanOut: {
            bool discarded = false;
            ok = ReadBooleanItem(l, discarded);
            break;
        }
        case Kind::Boolean: ok = ReadBooleanItem(l, *s.b); break;
        case Kind::Int16:
        case Kind::Flap: ok = ReadInt16Item(l, *s.i); break;
        // The read goes through a temporary so that a failed read leaves the double unchanged. The
        // text "2.5" stores 2.0.
        case Kind::Int16Double: {
            std::int16_t v = 0;
            ok = ReadInt16Item(l, v);
            if (ok) *s.d = v;
            break;
        }
        case Kind::Number: ok = ReadNumberItem(l, *s.d); break;
        case Kind::Text: ok = ReadTextItem(l, *s.s); break;
        }
        if (ok) {
            // The line number stays in the range 1..69 here, which is within the 70-entry array.
            result.taken[line] = true;
        } else {
            ++result.linesRejected;
        }
    }
    return result;
}

}  // namespace cv612::settings
