/*
 * Tests the settings text format, in which WriteSettingsText turns SettingsItems into 69
 * CRLF-ended lines and ReadSettingsText fills SettingsItems back from such text. It also tests the
 * single-item readers for text, numbers, 16-bit integers and booleans. SplitCrLf and JoinCrLf let
 * tests look at or damage single file lines, and Busy gives a state where a dropped item would
 * show. Each read reports linesPresent, linesRejected, Took(line) and Complete(), and the tests
 * match these against the lines kept or damaged. The shipped default file must read completely and
 * write back byte for byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settingsfile/settings_file.h"

namespace cv612::settings {
namespace {

// Splits only on "\r\n", so a lone "\n" stays inside a line; a trailing CRLF adds no empty element
// because the loop ends when pos reaches the size, e.g. "a\r\nb\r\n" gives {"a","b"}.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eol = text.find("\r\n", pos);
        if (eol == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, eol - pos));
        // Steps past both characters of the separator.
        pos = eol + 2;
    }
    return lines;
}

// Every line, the last included, gets a CRLF, so zero lines join to an empty string.
std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A state that differs from the defaults in every item.
SettingsItems Busy() {
    SettingsItems it;
    it.SettingsFlag = false;
    it.ReservedFlag = true;
    it.AircraftNo = 1;
    it.CurrentModule = "Landing";
    it.InvertColors = true;
    for (int i = 1; i <= 15; ++i) it.TOText[i] = "t" + std::to_string(i);
    it.TOText[4] = "-1.5";
    it.TOText[5] = "1013";
    it.ObsSIDMode = 2;
    it.UseProposedWt = 0;
    it.FlapChoice = 2;
    it.TOAntiIceSel = 2;
    it.TOTRSel = 0;
    it.TOAPRSel = 0;
    it.TOBleedSel = 1;
    it.UseStdFpath = 1;
    it.TORwyCond = 6;
    it.ComboVrefSetting = 5;
    it.LDRwyCond = 5;
    it.LDAntiIceSel = 1;
    it.LDBleedSel = 1;
    it.LDTRSel = 0;
    it.LDAntiSkidSel = 0;
    for (int i = 1; i <= 9; ++i) it.LDText[i] = "l" + std::to_string(i);
    it.TOInfo = "Zurich, Switzerland";
    it.LDInfo = "Kloten \"Runway 28\", ZH";
    it.LastAirportID = "LSZH";
    it.SIDPercSel = false;
    it.ObsDistUnit = 2;
    it.BankAngle = 15;
    it.TOContamDepth = -0.25;
    it.ContamDepth = 12.7;
    return it;
}

TEST(SettingsFile, WritesSixtyNineLinesInTheSequentialForm) {
    const std::string text = WriteSettingsText(Busy());
    // The text must end in CRLF, so that SplitCrLf yields exactly 69 elements with no empty tail.
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const auto lines = SplitCrLf(text);
    ASSERT_EQ(lines.size(), 69u);
    for (const auto& l : lines) EXPECT_EQ(l.find('\n'), std::string::npos);
    const std::pair<int, const char*> expected[] = {
        {1, "#FALSE#"}, {2, "#TRUE#"}, {3, "1"}, {4, "\"Landing\""}, {5, "#TRUE#"},
        {6, "0"}, {7, "0"}, {8, "0"}, {9, "\"item 9\""}, {10, "\"Takeoff Text\""},
        {11, "\"t1\""}, {14, "\"-1.5\""}, {23, "\"t13\""}, {24, "\"t14\""}, {25, "\"t15\""},
        {26, "2"}, {27, "0"}, {28, "\"Takeoff Config\""}, {29, "2"}, {30, "2"}, {31, "0"},
        {32, "0"}, {33, "1"}, {34, "1"}, {35, "\"-Contam TO:-\""}, {36, "6"},
        {37, "\"-ABCDEFG1-\""}, {38, "\"Landing Data\""}, {39, "\"-ABCDEFG2-\""},
        {40, "\"------------\""}, {41, "5"}, {42, "\"-ABCDEFG3-\""}, {43, "\"-Land Contam-\""},
        {44, "5"}, {45, "\"-Land AIS-\""}, {46, "1"}, {47, "1"}, {48, "\"-Land TR-\""}, {49, "0"},
        {50, "\"-Land ASKL-\""}, {51, "0"}, {52, "\"Landing Textboxes\""}, {53, "\"l1\""},
        {61, "\"l9\""}, {62, "\"Zurich, Switzerland\""}, {63, "\"Kloten \"Runway 28\", ZH\""},
        {64, "\"LSZH\""}, {65, "#FALSE#"}, {66, "2"}, {67, "15"}, {68, "-0.25"}, {69, "12.7"},
    };
    // The vector is 0-based, hence line - 1.
    for (const auto& [line, want] : expected) EXPECT_EQ(lines[line - 1], want) << "line " << line;
}

TEST(SettingsFile, FlapLineIsEmptyWhenNoFlapButtonIsOn) {
    for (std::int16_t flap : {0, 3, -1}) {
        SettingsItems it;
        it.FlapChoice = flap;
        const auto lines = SplitCrLf(WriteSettingsText(it));
        EXPECT_EQ(lines[28], "") << flap;
        SettingsItems back;
        const auto r = ReadSettingsText(WriteSettingsText(it), back);
        EXPECT_TRUE(r.Complete());
        EXPECT_EQ(back.FlapChoice, 0);  // selects no flap button
    }
}

TEST(SettingsFile, WriteReadWriteIsByteIdentical) {
    // Runs once with the defaults and once with the busy state.
    for (const SettingsItems& start : {SettingsItems{}, Busy()}) {
        const std::string first = WriteSettingsText(start);
        SettingsItems back;
        back.InvertColors = start.InvertColors;  // line 5 is read and discarded
        const auto r = ReadSettingsText(first, back);
        EXPECT_TRUE(r.Complete());
        // All 69 lines must have been counted as present.
        EXPECT_EQ(r.linesPresent, 69);
        // This equality needs the InvertColors copy above, since the reader leaves that item
        // untouched.
        EXPECT_EQ(WriteSettingsText(back), first);
    }
}

TEST(SettingsFile, TextsWithCommasAndQuotesReadBackWhole) {
    // Covers a lone quote, doubled quotes, an empty text, outer blanks and UTF-8 bytes, all of
    // which must pass through unchanged.
    const char* texts[] = {"Zurich, Switzerland", "a \"quoted\" word", "\"", "\"\"", "ends with \"",
                           ",", "", "  blanks kept  ", "Gen\xC3\xA8ve, Cointrin"};
    for (const char* t : texts) {
        SettingsItems it;
        it.TOInfo = t;
        it.TOText[9] = t;
        it.LDText[9] = t;
        it.LastAirportID = t;
        SettingsItems back;
        // ASSERT ends the test at the first text that fails to read completely, before the field
        // checks.
        ASSERT_TRUE(ReadSettingsText(WriteSettingsText(it), back).Complete()) << t;
        EXPECT_EQ(back.TOInfo, t);
        EXPECT_EQ(back.TOText[9], t);
        EXPECT_EQ(back.LDText[9], t);
        EXPECT_EQ(back.LastAirportID, t);
    }
}

TEST(SettingsFile, TextItemReading) {
    // The reader trims blanks outside the quotes, removes one outer quote pair and keeps inner
    // quotes, accepts a missing closing quote and trims unquoted text; an empty line gives empty
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"\"abc\"", "abc"},
        {"  \"abc\"  ", "abc"},
        {"\"a \"b\" c\"", "a \"b\" c"},
        {"\"open only", "open only"},
        {"bare text ", "bare text"},
        {"", ""},
        {"\"\"", ""},
    };
    for (const auto& [line, want] : cases) {
        // The seed value shows that out is overwritten even when the line is empty.
        std::string out = "unchanged";
        EXPECT_TRUE(ReadTextItem(line, out));
        EXPECT_EQ(out, want) << line;
    }
}

TEST(SettingsFile, NumberAndBooleanItemReading) {
    struct Case { const char* line; bool ok; double value; };
    // Accepted: outer blanks, a sign, ".5" and "5.", an exponent, and blank lines, which read 0.
    // Rejected: trailing junk, a comma decimal, quotes, a lone sign or dot, a cut-off exponent,
    // inf, nan, overflow and boolean markers.
    const Case numbers[] = {
        {"0", true, 0}, {"12.7", true, 12.7}, {" -3 ", true, -3}, {"+4", true, 4}, {".5", true, 0.5},
        {"5.", true, 5}, {"1E3", true, 1000}, {"", true, 0}, {"   ", true, 0},
        {"abc", false, 0}, {"12abc", false, 0}, {"1,5", false, 0}, {"\"5\"", false, 0},
        {"-", false, 0}, {".", false, 0}, {"1e", false, 0}, {"inf", false, 0}, {"nan", false, 0},
        {"1e999", false, 0}, {"#TRUE#", false, 0},
    };
    for (const auto& c : numbers) {
        double v = 99;
        EXPECT_EQ(ReadNumberItem(c.line, v), c.ok) << c.line;
        // A rejected line leaves v at its seed of 99.
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.line;
    }
    struct IntCase { const char* line; bool ok; int value; };
    // Halves round to even (2.5 to 2, 3.5 to 4, -2.5 to -2), and the range is checked after
    // rounding, so 32767.5 becomes 32768 and is rejected.
    const IntCase ints[] = {
        {"2.5", true, 2}, {"3.5", true, 4}, {"-2.5", true, -2}, {"1.6", true, 2}, {"32767", true, 32767},
        {"-32768", true, -32768}, {"32767.5", false, 0}, {"40000", false, 0}, {"-32769", false, 0}, {"", true, 0},
    };
    for (const auto& c : ints) {
        std::int16_t v = 99;
        EXPECT_EQ(ReadInt16Item(c.line, v), c.ok) << c.line;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.line;
    }
    bool b = true;
    EXPECT_TRUE(ReadBooleanItem(" #FALSE# ", b));
    EXPECT_FALSE(b);
    EXPECT_TRUE(ReadBooleanItem("#TRUE#", b));
    EXPECT_TRUE(b);
    // Only the exact upper-case markers are accepted, with outer blanks allowed; on failure b
    // keeps its value.
    for (const char* bad : {"", "TRUE", "-1", "#true#", "\"#FALSE#\""}) {
        b = true;
        EXPECT_FALSE(ReadBooleanItem(bad, b)) << bad;
        EXPECT_TRUE(b);
    }
}

TEST(SettingsFile, ShortFileKeepsTheDefaultsOfWhatIsMissing) {
    const auto full = SplitCrLf(WriteSettingsText(Busy()));
    // keep ranges from empty text (0) to one line short of complete (68).
    for (int keep : {0, 1, 30, 52, 68}) {
        const std::vector<std::string> head(full.begin(), full.begin() + keep);
        SettingsItems back;
        const SettingsItems defaults;
        const auto r = ReadSettingsText(JoinCrLf(head), back);
        EXPECT_EQ(r.linesPresent, keep);
        EXPECT_FALSE(r.Complete());
        // Took is true for exactly the lines that were present.
        for (int line = 1; line <= 69; ++line) EXPECT_EQ(r.Took(line), line <= keep) << line;
        // What was read came from the file, what was not kept its default.
        EXPECT_EQ(back.SettingsFlag, keep >= 1 ? false : defaults.SettingsFlag);
        EXPECT_EQ(back.TORwyCond, keep >= 36 ? 6 : defaults.TORwyCond);
        EXPECT_EQ(back.LDText[9], keep >= 61 ? "l9" : defaults.LDText[9]);
        EXPECT_EQ(back.ContamDepth, defaults.ContamDepth);
    }
    // Without the final line end the last line still counts.
    std::string text = WriteSettingsText(Busy());
    // Removes the final CRLF.
    text.resize(text.size() - 2);
    SettingsItems back;
    EXPECT_TRUE(ReadSettingsText(text, back).Complete());
    EXPECT_EQ(back.ContamDepth, 12.7);
}

TEST(SettingsFile, DamagedItemsKeepTheirDefaultsAndTheRestIsRead) {
    auto lines = SplitCrLf(WriteSettingsText(Busy()));
    lines[0] = "maybe";      // Boolean
    lines[25] = "x";         // ObsSIDMode
    lines[35] = "99999";     // TORwyCond: beyond 16 bits
    lines[40] = "";          // ComboVrefSetting: an empty number reads 0
    lines[68] = "12,7";      // ContamDepth
    lines[8] = "garbage";    // marker: skipped whatever it holds
    lines[5] = "\"x\"";      // fixed zero: skipped
    SettingsItems back;
    const SettingsItems defaults;
    const auto r = ReadSettingsText(JoinCrLf(lines), back);
    EXPECT_EQ(r.linesPresent, 69);
    EXPECT_EQ(r.linesRejected, 4);
    EXPECT_FALSE(r.Complete());
    EXPECT_FALSE(r.Took(1));
    EXPECT_FALSE(r.Took(26));
    EXPECT_FALSE(r.Took(36));
    EXPECT_TRUE(r.Took(41));
    EXPECT_FALSE(r.Took(69));
    EXPECT_EQ(back.SettingsFlag, defaults.SettingsFlag);
    EXPECT_EQ(back.ObsSIDMode, defaults.ObsSIDMode);
    EXPECT_EQ(back.TORwyCond, defaults.TORwyCond);
    EXPECT_EQ(back.ComboVrefSetting, 0);
    EXPECT_EQ(back.ContamDepth, defaults.ContamDepth);
    // Everything else was read.
    EXPECT_EQ(back.CurrentModule, "Landing");
    EXPECT_EQ(back.LDInfo, "Kloten \"Runway 28\", ZH");
    EXPECT_EQ(back.ObsDistUnit, 2);
}

TEST(SettingsFile, LineFeedOnlyFilesAndExtraLinesAreRead) {
    std::string text = WriteSettingsText(Busy());
    std::string lf;
    // Drops every CR, leaving LF-only line ends.
    for (char c : text)
        if (c != '\r') lf += c;
    // Lines beyond the 69th are ignored and do not stop Complete().
    lf += "\"line 70\"\n\"line 71\"\n";
    SettingsItems back;
    const auto r = ReadSettingsText(lf, back);
    EXPECT_TRUE(r.Complete());
    back.InvertColors = true;
    EXPECT_EQ(WriteSettingsText(back), text);
}

TEST(SettingsFile, SixteenBitItemsAreRoundedHalfToEven) {
    auto lines = SplitCrLf(WriteSettingsText(SettingsItems{}));
    // 1.5 becomes 2 and 7.5 becomes 8, the even neighbours, and 3.49 becomes 3.
    lines[25] = "1.5";   // ObsSIDMode
    lines[40] = "7.5";   // ComboVrefSetting
    lines[2] = "3.49";   // AircraftNo
    SettingsItems back;
    ASSERT_TRUE(ReadSettingsText(JoinCrLf(lines), back).Complete());
    EXPECT_EQ(back.ObsSIDMode, 2);
    EXPECT_EQ(back.ComboVrefSetting, 8);
    EXPECT_EQ(back.AircraftNo, 3);
}

TEST(SettingsFile, VrefListPositionFromLine41) {
    // Values below 5, negatives included, give position 0; 5 and above give position 1.
    const std::pair<double, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 1}, {50, 1}, {32767, 1},
                                            {-1, 0}, {-5, 0}, {-32768, 0}};
    for (const auto& [v, pos] : cases) EXPECT_EQ(VrefListPosition(v), pos) << v;
    // ComboVrefSettingOf must map each position to a value that VrefListPosition maps back to it.
    for (int pos : {0, 1}) EXPECT_EQ(VrefListPosition(ComboVrefSettingOf(pos)), pos);
}

TEST(SettingsFile, NumberText) {
    // Never uses exponent form, keeps at most 15 significant digits (1/3 gives 0.333333333333333),
    // prints negative zero as "0", and writes 1e20 and 1e-7 in full.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {-0.0, "0"}, {2, "2"}, {-5, "-5"}, {12.7, "12.7"}, {0.1, "0.1"}, {6.4, "6.4"},
        {23995, "23995"}, {1.0 / 3, "0.333333333333333"}, {2.0 / 3 * 100, "66.6666666666667"},
        {1e20, "100000000000000000000"}, {1e-7, "0.0000001"}, {-0.25, "-0.25"},
    };
    for (const auto& [v, want] : cases) EXPECT_EQ(SettingsNumberText(v), want) << v;
}

TEST(SettingsFile, ShippedDefaultFileIsCompleteAndStable) {
    // Binary mode keeps the CRs, so the byte comparison below sees the file exactly as stored.
    std::ifstream in(CV612_SOURCE_DIR "/app/defaults/All82p.ini", std::ios::binary);
    ASSERT_TRUE(in) << "shipped settings file missing";
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    SettingsItems items;
    const auto r = ReadSettingsText(text, items);
    EXPECT_TRUE(r.Complete());
    // Writing back unchanged means the shipped file is already in exactly the form the writer
    // produces.
    EXPECT_EQ(WriteSettingsText(items), text);
    EXPECT_EQ(items.CurrentModule, "Takeoff");
}

}  // namespace
}  // namespace cv612::settings
