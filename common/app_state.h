// The application state of the program (program folder, current main window,
// shared window position, build constants, output texts and the windows' own
// copies of their choices), read and written by the start-up, the settings
// file and every window. It lies below app/ and screens/, so that both can
// reach it. The structural weight limits are in perf/core/weight_limits.h.
//
// The performance state itself is cv612::Perf (perf/core/perf_state.h).
#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace cv612 {

// Build constants.
inline constexpr const char* kVersionText = "1.0.1";
inline constexpr const char* kTailNumber = "N612CV";
inline constexpr const char* kTypeIdent = "CV 612";
inline constexpr const char* kRegionCode = "EU";
// The one-line notice carried after the identification in titles and headers.
inline constexpr const char* kNoticeText = "Verify with the Flight Manual";

struct Module1 {
    // Program folder: prefix of every file of the program's own.
    QString AppFolder;
    // "Takeoff", "Landing" or "WB".
    QString CurrentModule;
    // Window position shared by the main windows, twips. Held in 32 bits: a
    // window on a second screen lies beyond the 16-bit range of twips.
    std::int32_t FormTop = 0;
    std::int32_t FormLeft = 0;
    // Minimum size of the takeoff window, twips (0 = none).
    std::int16_t FormMinWidth = 0;
    std::int16_t FormMinHeight = 0;

    QString VersionText;
    QString TailNumber;
    QString TypeIdent;
    QString RegionCode;
    QString TitleSuffix;

    bool SettingsFlag = false;
    bool InvertColors = false;
    double WBHandoffWeight = 0;
    std::int16_t AircraftNo = 0;
    bool ReservedFlag = false;

    // Output texts of the takeoff and landing windows, lines ended by CR LF.
    std::string TOOutputA;
    std::string TOOutputB;
    std::string LDOutputA;
    std::string LDOutputB;

    // Takeoff window choices kept for the settings file.
    bool SIDPercSel = true;          // SID gradient in percent
    std::int16_t SIDUnit = 1;        // 1 percent, 0 ft per NM
    std::int16_t ObsDistUnit = 0;    // 0 feet, 1 nautical miles, 2 metres
    std::int16_t TORwyCond = 0;
    std::int16_t TOAntiIceSel = 0;
    std::int16_t TOBleedSel = 0;
    std::int16_t TOAPRSel = 0;
    std::int16_t TOTRSel = 0;
    std::int16_t UseProposedWt = 1;

    // Landing window choices kept for the settings file.
    std::int16_t LDRwyCond = 0;
    std::int16_t LDAntiIceSel = 0;
    std::int16_t LDBleedSel = 0;
    std::int16_t LDTRSel = 0;
    std::int16_t LDAntiSkidSel = 0;
    double ContamDepth = 0;          // mm for region "EU", inches otherwise
    std::int16_t AntiSkid = 0;       // 1 ON, 0 OFF

    QString LastAirportID;

    // Items of the settings file that only it uses.
    std::int16_t UseStdFpath = 0;     // the hidden "Use Standard Flight Path" menu: 1 checked
    std::int16_t StdFpathOff = 1;     // 1 when UseStdFpath is not 1
    double ComboVrefSetting = 0;      // the landing Vref increment list position x 5
    double BankAngle = 0;             // turn bank angle, deg
    double TOContamDepth = 0;         // takeoff contaminant depth
};

// The one application state.
extern Module1 App;

// Puts the application state back to its values before start-up.
void ResetAppState();

// Text helpers.
inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string ToStd(const QString& s) { return s.toStdString(); }

}  // namespace cv612
