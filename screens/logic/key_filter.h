// Which characters the input boxes of the takeoff and landing windows take.
// The same rule serves typing (one key at a time) and pasting (a whole text),
// so a pasted "1,500" is refused like a typed comma.
#pragma once

#include <string_view>

namespace cv612 {

enum class InputScreen { Takeoff, Landing };

// True when the key with character code `ch` may reach box `Text1(box)` of the
// window (box numbered from 1), by the key rule of the box's row in the
// window's box table (screens/logic/input_boxes.h). Control characters (backspace and the like)
// pass where the window lets them; Enter (13) is not a character for the box
// and is handled by the window itself. The thousands separators (comma, blank,
// apostrophe), which would cut the reading of "1,500", "1 500" or "1'500"
// short at 1, are refused in every box.
//   Takeoff: box 3 and boxes 11 to 14 take digits only; the other boxes take
//   digits and the punctuation with codes up to 59 except the separators,
//   "+", "/", "-" (allowed in boxes 4 and 6) and "." (allowed in 4, 5, 6, 9, 10).
//   Landing: digits and the punctuation with codes up to 59 except the
//   separators, "+", "/", "-" (allowed in boxes 4 and 6) and "." (allowed in 4 to 7).
bool IsAcceptedKey(InputScreen screen, int box, char32_t ch);

// True when every character of `text` (UTF-8) is one that IsAcceptedKey takes
// and no character is a control character: the check for a pasted or typed
// result text, e.g. behind a validator. The empty text is accepted.
bool IsAcceptedText(InputScreen screen, int box, std::string_view text);

}  // namespace cv612
