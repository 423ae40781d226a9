#include "screens/logic/key_filter.h"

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

bool IsAcceptedText(InputScreen screen, int box, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Any byte of a multi-byte UTF-8 character is above 127: refused.
        if (byte < 32 || !IsAcceptedKey(screen, box, byte)) return false;
    }
    return true;
}

}  // namespace cv612
