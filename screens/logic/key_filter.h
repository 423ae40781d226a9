// Which characters the input boxes of the takeoff and landing windows take.
// The same rule serves typing (one key at a time) and pasting (a whole text),
// so a pasted "1,500" is refused like a typed comma.
#pragma once

#include <string>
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

// True when the character `ch` may stand in the text of the box, typed or
// pasted: one that IsAcceptedKey takes and no control character (a pasted tab
// or line break).
bool IsAcceptedTextChar(InputScreen screen, int box, char32_t ch);

// True when every character of `text` (UTF-8) is one that IsAcceptedTextChar
// takes: the check for a pasted or typed result text, e.g. behind a
// validator. The empty text is accepted.
bool IsAcceptedText(InputScreen screen, int box, std::string_view text);

// What a box says when it refuses a key or a pasted text: it names the
// character refused (for a paste, the first one refused). `takesMinus`: the
// box takes the minus sign, so a refused sign is the plus sign. The texts:
//   "+" or "-"                 "Numbers only: no sign in this box"
//   "+" where "-" is taken     "Numbers only: no plus sign (a minus only)"
//   "."                        "Numbers only: no decimal point in this box"
//   "," " " "'" (and the no-break and thin spaces, the right quote)
//                              "Numbers only: no thousands separators"
//   a letter (Latin)           "Numbers only: no letters"
//   a tab, a line break or another control character
//                              "Numbers only: no tabs or line breaks"
//   anything else              "Numbers only: no "/"" (the character itself)
std::string RefusedInputHint(char32_t ch, bool takesMinus);

inline constexpr const char* kRefusedSeparatorHint = "Numbers only: no thousands separators";
inline constexpr const char* kRefusedSignHint = "Numbers only: no sign in this box";
inline constexpr const char* kRefusedPlusHint = "Numbers only: no plus sign (a minus only)";
inline constexpr const char* kRefusedPointHint = "Numbers only: no decimal point in this box";
inline constexpr const char* kRefusedLetterHint = "Numbers only: no letters";
inline constexpr const char* kRefusedControlHint = "Numbers only: no tabs or line breaks";

}  // namespace cv612
