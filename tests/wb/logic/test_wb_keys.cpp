/*
 * Checks which single characters each box accepts, by box kind and station index, through
 * IsKeyAccepted, and which pasted texts IsTextAccepted takes under the same rule. The accepted set
 * differs by station: seat 1 refuses '-', while seat 6 accepts it.
 */
#include <gtest/gtest.h>

#include "wb/logic/wb_keys.h"

namespace cv612::wb {
namespace {

TEST(WBKeys, WhatEachBoxTakes) {
    struct Case {
        KeyBox box;
        int index;
        const char* yes;
        const char* no;
    };
    // `yes` holds characters the box must accept and `no` characters it must refuse. Backspace is
    // accepted, the control codes listed for seat 1 are not.
    const Case cases[] = {
        {KeyBox::Seat, 1, "0123456789:;\b", "-.,+/ aE\x01\x03\x16\x18\t"},
        {KeyBox::Seat, 6, "09-", ".,+"},
        {KeyBox::Bagg, 6, "09-:", ".,"},
        {KeyBox::Bagg, 5, "09", "-"},
        {KeyBox::Fuel, 6, "09:;", "-.,"},
        {KeyBox::EditorArm, 3, "09.-\b", ",+/a"},
        {KeyBox::EditorBOW, 0, "09.\b", "-,+"},
        {KeyBox::EditorCount, 0, "09.\b", "-,"},
        {KeyBox::EditorName, 1, "aZ ,\"-/", "\r"},
    };
    for (const Case& c : cases) {
        for (const char* p = c.yes; *p; ++p)
            EXPECT_TRUE(IsKeyAccepted(c.box, c.index, static_cast<unsigned char>(*p))) << int(*p);
        for (const char* p = c.no; *p; ++p)
            EXPECT_FALSE(IsKeyAccepted(c.box, c.index, static_cast<unsigned char>(*p))) << int(*p);
    }
    // Typing 8, 5, a full stop and 5 into a seat box leaves 855.
    std::string box;
    // The full stop is refused, so typing "85.5" leaves "855".
    for (char ch : std::string("85.5"))
        if (IsKeyAccepted(KeyBox::Seat, 1, ch)) box += ch;
    EXPECT_EQ(box, "855");
    // Pasted texts follow the same rule.
    EXPECT_TRUE(IsTextAccepted(KeyBox::Fuel, 1, "1500"));
    EXPECT_FALSE(IsTextAccepted(KeyBox::Fuel, 1, "1,500"));
    EXPECT_FALSE(IsTextAccepted(KeyBox::EditorArm, 1, "12,5"));
    EXPECT_TRUE(IsTextAccepted(KeyBox::EditorName, 1, "Club, \"A\""));
    EXPECT_FALSE(IsTextAccepted(KeyBox::EditorName, 1, "two\nlines"));
}

}  // namespace
}  // namespace cv612::wb
