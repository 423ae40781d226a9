// The reports of the output editor, composed without a window: the takeoff
// and landing reports from the inputs a Go press stored, and the
// weight-and-balance load sheet from the window's figures.
//
// A report is composed from a snapshot taken when the Go button was pressed
// (the entries as stored, the option buttons, the runway condition, the
// warning caption and the two output texts), so a later click on the window's
// buttons does not mix into it, and composing changes no state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cv612 {

// The identification in every report header.
struct ReportFrame {
    std::string TailNumber;
    std::string TypeIdent;
    std::string Notice;  // the one-line notice after the identification (may be empty)
};

// The entries both windows print, as the Go press stored them.
struct ReportEntries {
    double FieldElev = 0;     // ft
    double AltimeterSet = 0;  // in-Hg, or hPa above 100, as entered
    double RwyHeading = 0;    // deg
    double RwyLength = 0;     // m
    double Stopway = 0;       // m (takeoff only)
    double Clearway = 0;      // m (takeoff only)
    double RwySlope = 0;      // %
    double OAT = 0;           // deg C
    double WindDir = 0;       // deg
    double WindSpeed = 0;     // kt
};

// What the takeoff report reads.
struct TakeoffReportInputs {
    ReportEntries Entries;
    int ObsSIDMode = 0;           // 0 neither, 1 SID gradient, 2 obstacle
    double SIDGradient = 0;       // % or ft per NM
    double SIDAltitude = 0;       // ft
    int SIDUnit = 1;              // non-zero percent, 0 ft per NM
    double ObsHeight = 0;         // ft
    int ObsDistUnit = 0;          // 0 ft, 1 NM, 2 m
    std::string ObsDistanceText;  // the obstacle-distance box as it stood, in ObsDistUnit
    // The option button that is on in each group, numbered as the controls
    // (OptionFlaps1 -> 1); 0 when none is on (no line).
    int OptionFlaps = 0;
    int OptionEAI = 0;
    int OptionBLD = 0;
    int OptionAPR = 0;
    int OptionTR = 0;
    int TORwyCond = 0;  // takeoff list position (kTakeoffRunwayChoices)
    std::string Warning;  // LabelWarning's caption
    std::string OutputA;  // TOOutputA
    std::string OutputB;  // TOOutputB
};

// What the landing report reads.
struct LandingReportInputs {
    ReportEntries Entries;
    int OptionEAI = 0;
    int OptionBLD = 0;
    int OptionTR = 0;       // 1 "2", 2 "1", 3 "0" reversers operative
    int LDRwyCond = 0;      // landing list position (kLandingRunwayChoices)
    int RwyCond = 0;        // runway condition of the computation (landing code)
    int VrefIncrement = 0;  // kt
    std::string Warning;
    std::string OutputA;  // LDOutputA
    std::string OutputB;  // LDOutputB
};

// The takeoff report: header, entries, SID or obstacle lines, options,
// runway condition, warning, "Output:" and the two output texts (CR LF line
// ends, nothing after the second output text).
std::string ComposeTakeoffReport(const ReportFrame& frame, const TakeoffReportInputs& in);

// The landing report.
std::string ComposeLandingReport(const ReportFrame& frame, const LandingReportInputs& in);

// The entries of the last takeoff or landing computation as kept in the
// performance state (element 1 of the entry arrays).
ReportEntries EntriesFromPerf();

struct TakeoffEntry;
struct LandingEntry;

// The snapshot a takeoff Go press keeps, taken after the press stored its
// entries in the performance state: the entries, SID and obstacle values from
// there, the buttons, list position and units from `entry`, the obstacle
// distance box as it stands after the press, the warning caption and the two
// output texts the press left.
TakeoffReportInputs TakeoffReportAtGo(const TakeoffEntry& entry, std::string obsDistanceText, std::string warning,
                                      std::string outputA, std::string outputB);

// The same for a landing Go press (runway condition and Vref increment from
// the performance state).
LandingReportInputs LandingReportAtGo(const LandingEntry& entry, std::string warning, std::string outputA,
                                      std::string outputB);

// The snapshots kept by the last Go press of each window (nullopt before the
// first press in this run). Program-wide, as the output texts are.
struct LastGoReports {
    std::optional<TakeoffReportInputs> Takeoff;
    std::optional<LandingReportInputs> Landing;
};
LastGoReports& LastReports();

// A seat, baggage or fuel line of the load sheet.
struct LoadSheetStation {
    std::string Name;    // the station's caption
    std::string Weight;  // its box as typed
};

// What the load sheet reads of the weight-and-balance window.
struct LoadSheetInputs {
    std::string Date;  // today's date in the system's short form
    // No Go computed the figures (none since the window was loaded, or the
    // last Go failed, or the loading was cleared): the sheet says so.
    bool NoGo = false;
    bool Exceeded = false;  // the window's warning label is shown
    double RampWeight = 0, TOWeight = 0, LDWeight = 0, ZFWeight = 0;  // kg
    double RampCG = 0, TOCG = 0, LDCG = 0, ZFCG = 0;                  // %MAC
    double RampCGFwd = 0, TOCGFwd = 0, LDCGFwd = 0, ZFCGFwd = 0;
    double RampCGAft = 0, TOCGAft = 0, LDCGAft = 0, ZFCGAft = 0;
    double TOTrim = 0, LDTrim = 0;
    std::vector<LoadSheetStation> Seats;
    std::vector<LoadSheetStation> Baggage;
    LoadSheetStation Fuel[3];  // captions and boxes (kg) of the three fuel lines
    double MaxRampWeight = 0, MaxTOWeight = 0, MaxLDWeight = 0, MaxZFWeight = 0;
};

// The load sheet as the file "TempoText.txt" holds it: every printed line
// ends with CR LF; items are placed in print zones of 14 columns (columns 1,
// 15, 29, ...). Weights are printed rounded half up to whole kg and CGs to
// tenths; the inputs are not changed. Without a Go (in.NoGo) the sheet is
// its header, the date and a line saying there is none.
std::string ComposeLoadSheet(const ReportFrame& frame, const LoadSheetInputs& in);

// The file name of the load sheet in the program folder.
inline constexpr const char* kLoadSheetFileName = "TempoText.txt";

}  // namespace cv612
