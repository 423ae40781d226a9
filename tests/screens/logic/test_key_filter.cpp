/*
 * Checks which characters each takeoff and landing box lets through, one keystroke at a time
 * through IsAcceptedKey and for pasted strings through IsAcceptedText, and the hint
 * RefusedInputHint gives for a refused character. Takeoff boxes are numbered 1 to 15 and landing
 * boxes 1 to 9. Whether a box takes the minus or the point is checked box by box against its
 * number. Backspace (code 8) is expected in every box. Pasted text is held to the same characters
 * as keystrokes.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/logic/key_filter.h"

namespace cv612 {
namespace {

// Short aliases for the two screens, so each expectation fits on one line.
constexpr auto T = InputScreen::Takeoff;
constexpr auto L = InputScreen::Landing;

// Any character that cannot continue a number would cut the reading short:
// "1,500", "1 500", "1'500" and "1;500" all read 1.
TEST(KeyFilter, CharactersThatCannotContinueANumberRefusedInEveryBox) {
    // Each separator is tried in all 15 takeoff and all 9 landing boxes, and the streamed box
    // number names the one that let it through.
    for (const char32_t separator : {U',', U' ', U'\'', U';', U':', U'!', U'"', U'#', U'$', U'%', U'&', U'(', U')', U'*'}) {
        for (int box = 1; box <= 15; ++box) EXPECT_FALSE(IsAcceptedKey(T, box, separator)) << "takeoff " << box;
        for (int box = 1; box <= 9; ++box) EXPECT_FALSE(IsAcceptedKey(L, box, separator)) << "landing " << box;
    }
    // Even box 1, which accepts every digit, must refuse the whole paste when one separator sits
    // inside it.
    for (const char* text : {"1,500", "1 500", "1'500", "1;500"}) {
        EXPECT_FALSE(IsAcceptedText(T, 1, text)) << text;
        EXPECT_FALSE(IsAcceptedText(L, 1, text)) << text;
    }
}

TEST(KeyFilter, TakeoffBoxes) {
    // Runway length and boxes 11 to 14: digits and backspace only.
    for (const int box : {3, 11, 12, 13, 14}) {
        EXPECT_TRUE(IsAcceptedKey(T, box, U'7'));
        // Code 8 is the backspace that the comment above allows.
        EXPECT_TRUE(IsAcceptedKey(T, box, 8));
        EXPECT_FALSE(IsAcceptedKey(T, box, U' '));
        EXPECT_FALSE(IsAcceptedKey(T, box, U'.'));
        EXPECT_FALSE(IsAcceptedKey(T, box, U'a'));
    }
    // General boxes: "-" only in slope and temperature, "." in 4, 5, 6, 9, 10.
    for (int box = 1; box <= 15; ++box) {
        // Skips the digits-only boxes already covered above, which leaves 1, 2, 4 to 10 and 15.
        if (box == 3 || (box >= 11 && box <= 14)) continue;
        // Comparing with the condition checks both sides at once: each box that should take the
        // key must, and each other box must refuse it.
        EXPECT_EQ(IsAcceptedKey(T, box, U'-'), box == 4 || box == 6) << box;
        EXPECT_EQ(IsAcceptedKey(T, box, U'.'), box == 4 || box == 5 || box == 6 || box == 9 || box == 10) << box;
        EXPECT_FALSE(IsAcceptedKey(T, box, U'+'));
        EXPECT_FALSE(IsAcceptedKey(T, box, U'/'));
        EXPECT_FALSE(IsAcceptedKey(T, box, U'e'));
        EXPECT_FALSE(IsAcceptedKey(T, box, U'<'));  // code 60
        EXPECT_FALSE(IsAcceptedKey(T, box, U';'));
        EXPECT_TRUE(IsAcceptedKey(T, box, 8));
        EXPECT_TRUE(IsAcceptedKey(T, box, U'0'));
    }
}

TEST(KeyFilter, LandingBoxes) {
    for (int box = 1; box <= 9; ++box) {
        // The landing point boxes are 4 to 7, not the takeoff set, so these limits must be kept
        // apart from the takeoff ones.
        EXPECT_EQ(IsAcceptedKey(L, box, U'-'), box == 4 || box == 6) << box;
        EXPECT_EQ(IsAcceptedKey(L, box, U'.'), box >= 4 && box <= 7) << box;
        // Code 7 is a control code next to backspace and must be refused even though 8 is
        // accepted.
        EXPECT_FALSE(IsAcceptedKey(L, box, 7));
        EXPECT_TRUE(IsAcceptedKey(L, box, 8));
        EXPECT_FALSE(IsAcceptedKey(L, box, U'+'));
        EXPECT_FALSE(IsAcceptedKey(L, box, U'z'));
        EXPECT_TRUE(IsAcceptedKey(L, box, U'5'));
    }
}

TEST(KeyFilter, PastedTextHeldToTheSameCharacters) {
    EXPECT_TRUE(IsAcceptedText(T, 5, "29.92"));
    EXPECT_TRUE(IsAcceptedText(T, 4, "-1.5"));
    // An empty paste holds no refused character, so it is accepted.
    EXPECT_TRUE(IsAcceptedText(T, 1, ""));
    // Box 1 takes no minus, so a negative elevation cannot come in by pasting either.
    EXPECT_FALSE(IsAcceptedText(T, 1, "-5"));
    EXPECT_FALSE(IsAcceptedText(T, 3, "2 000"));
    // A single trailing tab refuses the whole paste, not just that character.
    EXPECT_FALSE(IsAcceptedText(T, 1, "12\t"));
    EXPECT_FALSE(IsAcceptedText(T, 6, "15\xC2\xB0"));  // a degree sign
    // Landing box 9 takes no point, while box 7 in the next line does.
    EXPECT_FALSE(IsAcceptedText(L, 9, "20000.5"));
    EXPECT_TRUE(IsAcceptedText(L, 7, "270.5"));
}

// The refusal names what was refused, and for a sign whether the box takes
// the minus.
TEST(KeyFilter, RefusalHintNamesWhatWasRefused) {
    // Each row pairs a refused character and whether its box takes the minus with the exact hint
    // expected. A plus gets the sign hint where the minus is refused too, and the plus hint where
    // the minus is allowed. Characters outside the named classes get the general "Numbers only"
    // hint quoting that character.
    const struct {
        char32_t ch;
        bool takesMinus;
        std::string hint;
    } cases[] = {
        {U'-', false, kRefusedSignHint},
        {U'+', false, kRefusedSignHint},
        {U'+', true, kRefusedPlusHint},
        {U'.', false, kRefusedPointHint},
        {U'.', true, kRefusedPointHint},
        {U',', false, kRefusedSeparatorHint},
        {U' ', true, kRefusedSeparatorHint},
        {U'\'', false, kRefusedSeparatorHint},
        {0x00A0, false, kRefusedSeparatorHint},  // no-break space
        {0x202F, false, kRefusedSeparatorHint},  // narrow no-break space
        {U'e', false, kRefusedLetterHint},
        {U'K', true, kRefusedLetterHint},
        {0x00E9, false, kRefusedLetterHint},  // e acute
        {U'\t', false, kRefusedControlHint},
        {U'\n', false, kRefusedControlHint},
        {U'/', false, "Numbers only: no \"/\""},
        {U';', true, "Numbers only: no \";\""},
        {0x00B0, false, "Numbers only: no \"\xC2\xB0\""},        // degree sign
        {0x20AC, false, "Numbers only: no \"\xE2\x82\xAC\""},    // euro sign
        {0xD800, false, "Numbers only: no \"\xEF\xBF\xBD\""},    // a lone surrogate
    };
    // The code point and flag are streamed so a failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(RefusedInputHint(c.ch, c.takesMinus), c.hint) << static_cast<unsigned>(c.ch) << " " << c.takesMinus;
}

}  // namespace
}  // namespace cv612
