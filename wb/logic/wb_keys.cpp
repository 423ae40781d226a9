/*
 * Decides, per box kind, whether one typed character or every character of a pasted text is
 * accepted; pasted text also refuses backspace and any byte of 0x80 or above.
 */
#include "wb/logic/wb_keys.h"

namespace cv612::wb {

bool IsKeyAccepted(KeyBox box, int index, char32_t ch) {
    // Names take any key but carriage return.
    if (box == KeyBox::EditorName) return ch != 13;
    if (ch == 8) return true;
    if (ch >= '0' && ch <= '9') return true;
    switch (box) {
    case KeyBox::Seat:
    case KeyBox::Bagg:
        if (ch == ':' || ch == ';') return true;
        // The minus sign only in box 6.
        return ch == '-' && index == 6;
    case KeyBox::Fuel: return ch == ':' || ch == ';';
    case KeyBox::EditorArm: return ch == '.' || ch == '-';
    case KeyBox::EditorBOW:
    case KeyBox::EditorCount: return ch == '.';
    case KeyBox::EditorName: break;
    }
    return false;
}

bool IsTextAccepted(KeyBox box, int index, std::string_view text) {
    if (box == KeyBox::EditorName) {
        for (char c : text)
            if (c == '\r' || c == '\n') return false;
        return true;
    }
    for (unsigned char c : text) {
        if (c == 8 || c >= 0x80) return false;
        if (!IsKeyAccepted(box, index, c)) return false;
    }
    return true;
}

}  // namespace cv612::wb
