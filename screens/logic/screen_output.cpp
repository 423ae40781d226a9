#include "screens/logic/screen_output.h"

#include "screens/logic/numtext.h"

namespace cv612 {

void AddOutputLine(std::string& text, double value, double threshold, std::string_view shortValueLabel,
                   std::string_view longValueLabel, std::string_view unit, int lineEnds) {
    text += value < threshold ? shortValueLabel : longValueLabel;
    text += PlainNumber(value);
    text += unit;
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
    out.OutputB = out.BoxB;
    return out;
}

}  // namespace cv612
