/*
 * Builds the plain-text takeoff and landing reports and the weight and balance load sheet, with
 * every line ending in CR LF. The Go handlers gather a report's inputs with TakeoffReportAtGo or
 * LandingReportAtGo, which take the entries from Perf and the choices from the window. The Compose
 * functions then turn those inputs and a ReportFrame into text. LastReports hands out one shared
 * LastGoReports. The load sheet is laid out by PrintLine, which pads to fixed print zones counted
 * in characters.
 */
#include "screens/logic/report.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "perf/core/perf_state.h"
#include "screens/logic/landing_logic.h"
#include "base/numtext.h"
#include "base/rounding.h"
#include "screens/logic/runway_choices.h"
#include "screens/logic/screen_output.h"
#include "screens/logic/takeoff_logic.h"

namespace cv612 {

namespace {

// The degree-like sign of the temperature line (masculine ordinal, U+00BA).
constexpr std::string_view kTempUnit = " \xC2\xBA" "C";

void Line(std::string& r, std::string_view text) {
    r += text;
    r += kCrLf;
}

// PlainNumber formats the number between label and unit with no blank added, so each unit string
// carries its own leading space.
void ValueLine(std::string& r, std::string_view label, double value, std::string_view unit) {
    r += label;
    r += PlainNumber(value);
    r += unit;
    r += kCrLf;
}

// Title, tail number and type go on one line and the notice on the next, followed by an empty
// line.
void Header(std::string& r, std::string_view title, const ReportFrame& frame) {
    r += title;
    r += ", For  ";
    r += frame.TailNumber;
    r += "   ";
    r += frame.TypeIdent;
    r += kCrLf;
    r += frame.Notice;
    r += kCrLf;
    r += kCrLf;
}

// The entry lines; stopway and clearway only on the takeoff report.
void EntryLines(std::string& r, const ReportEntries& e, bool takeoff) {
    ValueLine(r, "Field Elevation...... ", e.FieldElev, " ft");
    ValueLine(r, "Runway Heading.......  ", e.RwyHeading, " Deg");
    ValueLine(r, "Runway Length........ ", e.RwyLength, " m");
    if (takeoff) {
        ValueLine(r, "Runway Stopway........ ", e.Stopway, " m");
        ValueLine(r, "Runway Clearway....... ", e.Clearway, " m");
    }
    ValueLine(r, "Runway Slope......... ", e.RwySlope, " %");
    ValueLine(r, "Altimeter Setting.... ", e.AltimeterSet, "");
    ValueLine(r, "Temperature..........  ", e.OAT, kTempUnit);
    ValueLine(r, "Wind Direction.......  ", e.WindDir, " Deg");
    ValueLine(r, "Wind Speed...........  ", e.WindSpeed, " Kts");
}

// The caption of button `on` (1-based) of a group, or nothing.
void OptionLine(std::string& r, int on, std::initializer_list<const char*> captions) {
    // k counts buttons from 1, so on = 2 writes the second caption; 0, or a number past the list,
    // writes nothing.
    int k = 1;
    for (const char* c : captions) {
        if (k++ == on) Line(r, c);
    }
}

// The warning is framed in dashes, then come the given number of line ends (2 for takeoff, 1 for
// landing), "Output:", box A with a line end, and box B as it stands.
void WarningAndOutputs(std::string& r, const std::string& warning, const std::string& a, const std::string& b,
                       int lineEndsAfterWarning) {
    r += "--- ";
    r += warning;
    r += " ----";
    for (int k = 0; k < lineEndsAfterWarning; ++k) r += kCrLf;
    Line(r, "Output:");
    Line(r, a);
    r += b;
}

}  // namespace

std::string ComposeTakeoffReport(const ReportFrame& frame, const TakeoffReportInputs& in) {
    std::string r;
    r.reserve(1024 + in.OutputA.size() + in.OutputB.size());
    Header(r, "TAKEOFF", frame);
    EntryLines(r, in.Entries, true);
    // Mode 1 reports the SID and mode 2 the obstacle; any other mode writes neither.
    if (in.ObsSIDMode == 1) {
        // A nonzero SIDUnit labels the gradient in percent; 0 labels it in ft/Nm.
        ValueLine(r, "Required SID Grd..... ", in.SIDGradient, in.SIDUnit != 0 ? " %" : " ft/Nm");
        ValueLine(r, "SID Altitude......... ", in.SIDAltitude, " ft");
    } else if (in.ObsSIDMode == 2) {
        // The distance as the box showed it, in the unit the box was read in.
        const double distance = LeadingNumber(in.ObsDistanceText);
        ValueLine(r, "Obstacle True Height. ", in.ObsHeight, " ft");
        // Units 0, 1 and 2 are ft, NM and m; any other unit leaves the distance line out.
        switch (in.ObsDistUnit) {
            case 0: ValueLine(r, "Obstacle Distance.... ", distance, " ft"); break;
            case 1: ValueLine(r, "Obstacle Distance.... ", distance, " NM"); break;
            case 2: ValueLine(r, "Obstacle Distance.... ", distance, " m"); break;
            default: break;
        }
    }
    r += kCrLf;
    OptionLine(r, in.OptionFlaps, {"Flaps  8 Deg.", "Flaps 20 Deg."});
    OptionLine(r, in.OptionEAI, {"Anti-Ice Off", "Anti-Ice Cowl Only", "Anti-Ice Cowl and Wing"});
    OptionLine(r, in.OptionBLD, {"10th Stage Bleeds Closed", "10th Stage Bleeds Open"});
    OptionLine(r, in.OptionAPR, {"APR Armed", "APR Off"});
    OptionLine(r, in.OptionTR, {"Both TRs", "1 TR Inoperative"});
    // The runway line appears only when TORwyCond is a position in the takeoff runway list.
    if (const auto* runway = TakeoffRunwayChoiceAt(in.TORwyCond)) Line(r, runway->reportText);
    r += kCrLf;
    WarningAndOutputs(r, in.Warning, in.OutputA, in.OutputB, 2);
    return r;
}

std::string ComposeLandingReport(const ReportFrame& frame, const LandingReportInputs& in) {
    std::string r;
    r.reserve(1024 + in.OutputA.size() + in.OutputB.size());
    Header(r, "Landing - 1", frame);
    EntryLines(r, in.Entries, false);
    OptionLine(r, in.OptionEAI, {"Anti-Ice Off", "Anti-Ice Cowl Only", "Anti-Ice Cowl + Wing"});
    OptionLine(r, in.OptionBLD, {"10th Stage Bleeds Closed", "10th Stage Bleeds Open"});
    // The TR and Vref increment lines follow the window's list position and appear only for
    // contaminated runways; the runway line below comes from Perf.RwyCond instead.
    if (!IsDryOrWet(LandingRunwayAt(in.LDRwyCond))) {
        OptionLine(r, in.OptionTR, {"2 TRs Operative", "1 TR Operative", "0 TRs Operative"});
        ValueLine(r, "VrefInc: ", in.VrefIncrement, " Kts");
    }
    if (const auto* runway = LandingRunwayChoiceOf(in.RwyCond)) Line(r, runway->reportText);
    r += kCrLf;
    WarningAndOutputs(r, in.Warning, in.OutputA, in.OutputB, 1);
    return r;
}

// The report shows element 1 of the Perf input arrays; elevation and altimeter setting are single
// values.
ReportEntries EntriesFromPerf() {
    ReportEntries e;
    e.FieldElev = Perf.FieldElev;
    e.AltimeterSet = Perf.AltimeterSet;
    e.RwyHeading = Perf.InRwyHeading[1];
    e.RwyLength = Perf.InRwyLength[1];
    e.Stopway = Perf.InStopway[1];
    e.Clearway = Perf.InClearway[1];
    e.RwySlope = Perf.InRwySlope[1];
    e.OAT = Perf.InOAT[1];
    e.WindDir = Perf.InWindDir[1];
    e.WindSpeed = Perf.InWindSpeed[1];
    return e;
}

// Values the check converted come from Perf, and the unit and option choices come from the entry;
// the texts are moved in.
TakeoffReportInputs TakeoffReportAtGo(const TakeoffEntry& entry, std::string obsDistanceText, std::string warning,
                                      std::string outputA, std::string outputB) {
    TakeoffReportInputs in;
    in.Entries = EntriesFromPerf();
    in.ObsSIDMode = static_cast<int>(Perf.ObsSIDMode);
    in.SIDGradient = Perf.SIDGradient;
    in.SIDAltitude = Perf.SIDAltitude;
    in.SIDUnit = entry.SIDUnit;
    in.ObsHeight = Perf.ObsHeight;
    in.ObsDistUnit = entry.ObsDistUnit;
    in.ObsDistanceText = std::move(obsDistanceText);
    in.OptionFlaps = entry.OptionFlaps;
    in.OptionEAI = entry.OptionEAI;
    in.OptionBLD = entry.OptionBLD;
    in.OptionAPR = entry.OptionAPR;
    in.OptionTR = entry.OptionTR;
    in.TORwyCond = entry.TORwyCond;
    in.Warning = std::move(warning);
    in.OutputA = std::move(outputA);
    in.OutputB = std::move(outputB);
    return in;
}

LandingReportInputs LandingReportAtGo(const LandingEntry& entry, std::string warning, std::string outputA,
                                      std::string outputB) {
    LandingReportInputs in;
    in.Entries = EntriesFromPerf();
    in.OptionEAI = entry.OptionEAI;
    in.OptionBLD = entry.OptionBLD;
    in.OptionTR = entry.OptionTR;
    in.LDRwyCond = entry.LDRwyCond;
    in.RwyCond = Perf.RwyCond;
    in.VrefIncrement = Perf.VrefIncrement;
    in.Warning = std::move(warning);
    in.OutputA = std::move(outputA);
    in.OutputB = std::move(outputB);
    return in;
}

// One instance for the whole program, built on the first call; every caller shares it and may
// change it.
LastGoReports& LastReports() {
    static LastGoReports reports;
    return reports;
}

namespace {

// A print line with print zones every 14 columns (columns counted from 1).
class PrintLine {
public:
    PrintLine& Text(std::string_view t) {
        line_ += t;
        // The column advances by characters, so a two-byte sign moves it by one.
        column_ += Width(t);
        return *this;
    }
    // A number item: its sign place (a blank or the minus sign), the digits,
    // one trailing blank.
    PrintLine& Number(double v) {
        // The sign place keeps columns aligned: 12 becomes " 12 " and -3.5 becomes "-3.5 ".
        std::string t = v < 0 ? PlainNumber(v) : " " + PlainNumber(v);
        t += ' ';
        return Text(t);
    }
    // To the first zone column (15, 29, 43, ...) after the current one.
    PrintLine& Zone() {
        // Always strictly after the current column: from column 9 it pads 6 blanks to reach 15,
        // and from 15 it goes on to 29.
        int next = 15;
        while (next <= column_) next += 14;
        line_.append(static_cast<std::size_t>(next - column_), ' ');
        column_ = next;
        return *this;
    }
    void EndTo(std::string& out) {
        out += line_;
        out += kCrLf;
        line_.clear();
        column_ = 1;
    }

private:
    // Characters, not bytes: a UTF-8 sequence takes one column.
    static int Width(std::string_view t) {
        // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so the two bytes of U+00BA
        // count once.
        int n = 0;
        for (unsigned char c : t)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }
    std::string line_;
    int column_ = 1;
};

}  // namespace

std::string ComposeLoadSheet(const ReportFrame& frame, const LoadSheetInputs& in) {
    std::string r;
    PrintLine p;
    // A text that itself ends with CR LF is followed by an empty line.
    auto withBlank = [&](const std::string& t) {
        // The text's own CR LF plus the one from EndTo make the empty line.
        p.Text(t + kCrLf).EndTo(r);
    };
    withBlank("Weight & Balance, For  " + frame.TailNumber + "   " + frame.Notice);
    withBlank("Date: " + in.Date);
    // Without a Go press, the sheet is the heading, the date and this one line.
    if (in.NoGo) {
        p.Text("No load sheet: press Go in the weight and balance window.").EndTo(r);
        return r;
    }
    // Captions with no value, each followed by an empty line.
    for (const char* t : {"Origin: ", "Destination: ", "Date of Flight: ", "PIC: ", "SIC: "}) withBlank(t);
    p.Text("Signature: ").EndTo(r);
    p.Text("          ______________________________").EndTo(r);
    withBlank(" ");
    if (in.Exceeded) withBlank("- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -");
    // The aft limit one zone after the forward one, under its heading: the
    // table fits the editor's and the printed page's line (66 columns).
    p.Text(" ").Zone().Text("(Weight)").Zone().Text("(C.G.)    (Fwd. CG Lim.) (Aft CG Lim.)").EndTo(r);
    struct Row {
        const char* name;
        double weight, cg, fwd, aft;
    };
    for (const Row& row : {Row{"Ramp    ", in.RampWeight, in.RampCG, in.RampCGFwd, in.RampCGAft},
                           Row{"Takeoff", in.TOWeight, in.TOCG, in.TOCGFwd, in.TOCGAft},
                           Row{"Landing", in.LDWeight, in.LDCG, in.LDCGFwd, in.LDCGAft},
                           Row{"Zero-Fuel", in.ZFWeight, in.ZFCG, in.ZFCGFwd, in.ZFCGAft}}) {
        // Weights are rounded to whole numbers, and centres of gravity and limits to tenths; each
        // item starts at the next zone after the one before.
        p.Text(row.name).Zone().Number(RoundHalfUp(row.weight)).Zone().Number(RoundHalfUpTenths(row.cg)).Zone();
        p.Number(RoundHalfUpTenths(row.fwd)).Zone().Number(RoundHalfUpTenths(row.aft)).EndTo(r);
    }
    p.Text(" ").EndTo(r);
    p.Text("Takeoff Trim Setting: " + PlainNumber(in.TOTrim)).EndTo(r);
    p.Text("Landing Trim Setting: " + PlainNumber(in.LDTrim)).EndTo(r);
    p.Text(" ").EndTo(r);
    p.Text("Seat Stations and Baggage Stations (kg):").EndTo(r);
    p.Text("    ").EndTo(r);
    for (const LoadSheetStation& s : in.Seats) p.Text(s.Name).Zone().Text(s.Weight).EndTo(r);
    p.Text("-----------------------------------").EndTo(r);
    for (const LoadSheetStation& s : in.Baggage) p.Text(s.Name).Zone().Text(s.Weight).EndTo(r);
    p.Text("    ").EndTo(r);
    p.Text(in.Fuel[0].Name).Zone().Text(in.Fuel[0].Weight + " kg").EndTo(r);
    p.Text(in.Fuel[1].Name).Zone().Text(in.Fuel[1].Weight + " kg").EndTo(r);
    // Two zones: a name that ends before column 15 puts the weight at column 29, one zone later
    // than in the two rows above.
    p.Text(in.Fuel[2].Name).Zone().Zone().Text(in.Fuel[2].Weight + " kg").EndTo(r);
    p.Text("    ").EndTo(r);
    p.Text("Structural Limits:    ").EndTo(r);
    // The number's trailing blank separates it from the unit: 50 gives " 50 kg".
    p.Text("Max. Ramp Weight:").Zone().Number(in.MaxRampWeight).Text("kg").EndTo(r);
    p.Text("Max. Takeoff Weight").Zone().Number(in.MaxTOWeight).Text("kg").EndTo(r);
    p.Text("Max. Landing Weight:").Zone().Number(in.MaxLDWeight).Text("kg").EndTo(r);
    p.Text("Max. Zero Fuel Weight").Zone().Number(in.MaxZFWeight).Text("kg").EndTo(r);
    return r;
}

}  // namespace cv612
