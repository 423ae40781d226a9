// Which characters the weight-and-balance boxes and the configuration editor's
// boxes take. The same rule serves one key and a whole pasted text. Enter (13)
// is never a character for a box: the windows move the focus with it.
#pragma once

#include <string_view>

namespace cv612::wb {

enum class KeyBox {
    Seat,         // W&B seat weight (index = seat)
    Bagg,         // W&B baggage weight (index = station)
    Fuel,         // W&B fuel boxes
    EditorArm,    // editor seat and baggage arms
    EditorBOW,    // editor BOW and BOW arm
    EditorCount,  // editor station counts
    EditorName,   // editor station names: everything
};

// Weights: digits, the colon and semicolon, backspace; the minus sign in seat
// box 6 and baggage box 6 only. Arms: digits, point, minus, backspace. BOW
// and its arm: digits, point, backspace. Counts: digits, point, backspace.
// The comma (a thousands separator that would cut a number short) is refused
// everywhere but in names.
bool IsKeyAccepted(KeyBox box, int index, char32_t ch);

// Every character of `text` (UTF-8) accepted as a key, backspace excepted.
bool IsTextAccepted(KeyBox box, int index, std::string_view text);

}  // namespace cv612::wb
