// What a Go press of the takeoff or landing window shows, as plain data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cv612 {

// Colours in the platform's blue-green-red form &H00BBGGRR.
constexpr std::uint32_t kColourBlack = 0x00000000;
constexpr std::uint32_t kColourRed = 0x000000FF;
constexpr std::uint32_t kColourGreen = 0x00008000;

// Line end of every output text.
inline constexpr const char* kCrLf = "\r\n";

// The frame of the output texts: the aircraft identification and the one-line
// notice that the header carries after it (may be empty).
// `LineChars` is how many characters a line of the output box shows (0: no
// limit): a header that would wrap puts the notice on a line of its own.
struct OutputFrame {
    std::string TailNumber;
    std::string Notice;
    int LineChars = 0;
};

// The text shown in place of a value whose chart is not built yet.
inline constexpr const char* kNoData = "No Data!";

// The header line `head` + " " + notice (the blank stands also when the
// notice is empty), or `head` and the notice on two lines when the one line
// would be longer than frame.LineChars; no CR LF at the end.
std::string HeaderLines(const OutputFrame& frame, const std::string& head);

// Everything the window puts on screen after a Go press, and the two texts it
// keeps program-wide for the report (TOOutputA/B or LDOutputA/B).
struct ScreenOutput {
    // LabelWarning: a new caption and colour, or nullopt to leave it as it is.
    std::optional<std::string> Warning;
    std::optional<std::uint32_t> WarningColour;
    // TextOutputA, TextOutputB and the text colour of TextOutputA.
    std::string BoxA;
    std::string BoxB;
    std::uint32_t BoxAColour = kColourBlack;
    // TOOutputA/TOOutputB (takeoff) or LDOutputA/LDOutputB (landing).
    std::string OutputA;
    std::string OutputB;
};

// One output line: the label whose leader fits the value (`shortValueLabel`
// below `threshold`, `longValueLabel` from it on), the value as plain
// decimal text, the unit, then `lineEnds` CR LF.
void AddOutputLine(std::string& text, double value, double threshold, std::string_view shortValueLabel,
                   std::string_view longValueLabel, std::string_view unit, int lineEnds = 1);

// The line of AddOutputLine with "No Data!" in place of the value and unit.
void AddNoDataLine(std::string& text, std::string_view label, int lineEnds = 1);

// The screen after an off-chart result: `caption` in red on LabelWarning,
// TextOutputA `boxAHead`, two line ends and "    No Data!", TextOutputB a
// line end and "    No Data!". The report texts keep what the window shows
// (OutputA under the caption), never an earlier result.
ScreenOutput OffChartOutput(const std::string& caption, const std::string& boxAHead);

}  // namespace cv612
