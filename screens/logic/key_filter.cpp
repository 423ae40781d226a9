#include "screens/logic/key_filter.h"

namespace cv612 {

bool IsAcceptedKey(InputScreen, int, char32_t) { return true; }
bool IsAcceptedText(InputScreen, int, std::string_view) { return true; }

}  // namespace cv612
