/*
 * Builds the pieces of the takeoff and landing output texts: labelled value lines, "No Data!"
 * lines, the header with its notice, and the whole screen of an off-chart result.
 */
#include "screens/logic/screen_output.h"

#include "base/numtext.h"

namespace cv612 {

void AddOutputLine(std::string& text, double value, double threshold, std::string_view shortValueLabel,
                   std::string_view longValueLabel, std::string_view unit, int lineEnds) {
    // Two labels let the values line up. For example, with threshold 10000, 9876 takes the label
    // with one more leader dot than 12345 does.
    text += value < threshold ? shortValueLabel : longValueLabel;
    text += PlainNumber(value);
    text += unit;
    for (int k = 0; k < lineEnds; ++k) text += kCrLf;
}

std::string HeaderLines(const OutputFrame& frame, const std::string& head) {
    // The blank after the identification stands with or without a notice.
    const std::string one = head + " " + frame.Notice;
    if (frame.Notice.empty()) return one;
    // The notice stays on the head's line when there is no limit or when it fits. For example, a
    // 44-character line with LineChars 40 is split in two.
    if (frame.LineChars <= 0 || static_cast<int>(one.size()) <= frame.LineChars) return one;
    return head + kCrLf + frame.Notice;
}

void AddNoDataLine(std::string& text, std::string_view label, int lineEnds) {
    text += label;
    text += kNoData;
    for (int k = 0; k < lineEnds; ++k) text += kCrLf;
}

ScreenOutput OffChartOutput(const std::string& caption, const std::string& boxAHead) {
    const std::string noData = "    No Data!";
    ScreenOutput out;
    out.Warning = caption;
    out.WarningColour = kColourRed;
    out.BoxA = boxAHead + kCrLf + kCrLf + noData;
    out.BoxB = kCrLf + noData;
    out.OutputA = caption + kCrLf + kCrLf + noData;
    // The report's second text is the box as shown; the first carries the caption where the box
    // has its head.
    out.OutputB = out.BoxB;
    return out;
}

}  // namespace cv612
