#include "screens/logic/key_filter.h"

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

bool TakeoffTakes(int box, char32_t ch) {
    if (box == 3) return IsDigit(ch) || ch == 8;
    if (box >= 11 && box <= 14) return IsDigit(ch) || ch == 8;
    if (ch < 32) return true;  // control characters pass
    const bool minus = box == 4 || box == 6;
    const bool point = box == 4 || box == 5 || box == 6 || box == 9 || box == 10;
    return GeneralBoxTakes(ch, minus, point);
}

bool LandingTakes(int box, char32_t ch) {
    if (ch < 8) return false;
    if (ch < 32) return true;  // backspace and the other control characters pass
    const bool minus = box == 4 || box == 6;
    const bool point = box >= 4 && box <= 7;
    return GeneralBoxTakes(ch, minus, point);
}

}  // namespace

bool IsAcceptedKey(InputScreen screen, int box, char32_t ch) {
    return screen == InputScreen::Takeoff ? TakeoffTakes(box, ch) : LandingTakes(box, ch);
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
