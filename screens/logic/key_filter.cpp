#include "screens/logic/key_filter.h"

namespace cv612 {

namespace {

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// The rule shared by the general boxes of both windows, for characters other
// than control characters.
bool GeneralBoxTakes(char32_t ch, bool minusAllowed, bool pointAllowed) {
    if (ch > 59) return false;  // letters and everything above ';'
    // A thousands separator (comma, blank, apostrophe) would stop the reading
    // after the first group ("1 500" reads 1): refused like the sign and slash.
    if (ch == U'+' || ch == U'/' || ch == U',' || ch == U' ' || ch == U'\'') return false;
    if (ch == U'-') return minusAllowed;
    if (ch == U'.') return pointAllowed;
    return true;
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
