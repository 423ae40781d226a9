#include "screens/logic/key_filter.h"

#include "base/cp1252.h"
#include "screens/logic/input_boxes.h"

namespace cv612 {

namespace {

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// The rule shared by the general boxes of both windows, for characters other
// than control characters. The boxes are read up to the first character that
// cannot continue a number, so any other character typed inside a number (a
// thousands separator as in "1,500", "1 500", "1'500", or a slip such as
// "1;500") would silently cut the value to its first group: only digits, and
// the sign and point where the box takes them, are accepted.
bool GeneralBoxTakes(char32_t ch, bool minusAllowed, bool pointAllowed) {
    if (ch == U'-') return minusAllowed;
    if (ch == U'.') return pointAllowed;
    return IsDigit(ch);
}

// The box's own rule from its window's box table; a box beyond the table
// takes digits only.
bool BoxTakes(InputScreen screen, int box, char32_t ch) {
    const BoxDef* def = screen == InputScreen::Takeoff ? BoxOf(kTakeoffBoxes, box) : BoxOf(kLandingBoxes, box);
    const KeyRule rule = def ? def->keys : kDigitsOnly;
    if (rule.digitsOnly) return IsDigit(ch) || ch == 8;
    // Control characters pass (backspace and the like); the landing window
    // refuses those below backspace.
    if (screen == InputScreen::Landing && ch < 8) return false;
    if (ch < 32) return true;
    return GeneralBoxTakes(ch, rule.minus, rule.point);
}

}  // namespace

bool IsAcceptedKey(InputScreen screen, int box, char32_t ch) {
    return BoxTakes(screen, box, ch);
}

bool IsAcceptedTextChar(InputScreen screen, int box, char32_t ch) {
    return ch >= 32 && ch != 127 && IsAcceptedKey(screen, box, ch);
}

bool IsAcceptedText(InputScreen screen, int box, std::string_view text) {
    for (const char c : text) {
        // Any byte of a multi-byte UTF-8 character is above 127: refused.
        if (!IsAcceptedTextChar(screen, box, static_cast<unsigned char>(c))) return false;
    }
    return true;
}

namespace {

bool IsSeparator(char32_t ch) {
    // Comma, blank, apostrophe, and the no-break, narrow no-break and thin
    // spaces and the right single quote that locales group digits with.
    return ch == U',' || ch == U' ' || ch == U'\'' || ch == 0x00A0 || ch == 0x202F || ch == 0x2009 ||
           ch == 0x2019;
}

bool IsLetter(char32_t ch) {
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) return true;
    // Latin-1 and Latin Extended-A letters (the multiplication and division
    // signs excepted).
    return ch >= 0xC0 && ch <= 0x17F && ch != 0xD7 && ch != 0xF7;
}

}  // namespace

std::string RefusedInputHint(char32_t ch, bool takesMinus) {
    if (ch == U'+') return takesMinus ? kRefusedPlusHint : kRefusedSignHint;
    if (ch == U'-') return kRefusedSignHint;
    if (ch == U'.') return kRefusedPointHint;
    if (IsSeparator(ch)) return kRefusedSeparatorHint;
    if (IsLetter(ch)) return kRefusedLetterHint;
    if (ch < 32 || ch == 127 || (ch >= 0x80 && ch < 0xA0) || ch == 0x2028 || ch == 0x2029) return kRefusedControlHint;
    // A lone surrogate or a number beyond Unicode is shown as the
    // replacement character.
    const bool valid = ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
    std::string hint = "Numbers only: no \"";
    AppendUtf8(hint, valid ? ch : 0xFFFD);
    return hint + "\"";
}

}  // namespace cv612
