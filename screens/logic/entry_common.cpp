#include "screens/logic/entry_common.h"

namespace cv612 {

std::string RewriteAltimeterText(const std::string& text) {
    if (text.find('.') != std::string::npos) return text;
    return text.substr(0, 2) + "." + (text.size() > 2 ? text.substr(2, 2) : std::string());
}

bool IsAltimeterSettingValid(double setting) {
    if (setting > 100) return setting >= 850 && setting <= 1100;
    return setting >= 25 && setting <= 32.5;
}

}  // namespace cv612
