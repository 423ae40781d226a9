/*
 * Tests the weight-and-balance configuration files: reading stored text into the state and window
 * boxes, writing it back, the editor's save checks, the selection file and failed writes.
 * ReadConfigItems turns text into a ConfigRead indexed by 1-based line number. The readers
 * (ReadWBconfig, LoadCurrentSettings, LoadWBsettings) fill a WBState and the window or editor
 * boxes from that ConfigRead. CurrentSettingsItems or PrepareEditorSave build items, and
 * ConfigFileText turns those items into CRLF text. Most tests compare such round trips against the
 * shipped default files, read from the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>
#include <array>

#include "base/safe_write.h"
#include "tests/wb/logic/wb_example.h"
#include "wb/logic/wb_config.h"

namespace cv612::wb {
namespace {

namespace fs = std::filesystem;

// Reads a shipped default from app/defaults, up to kConfigFileMaxBytes. A failed read records a
// test failure and returns an empty string, so the caller goes on with text that holds no lines.
std::string Shipped(const char* name) {
    const auto text = ReadWholeFile(fs::path(CV612_SOURCE_DIR) / "app" / "defaults" / name, kConfigFileMaxBytes);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

// A state and window as the window's load leaves them after reading `text`.
struct Loaded {
    WBState s;
    WBBoxes b;
    EditorBoxes e;
};
// Reads the text once and hands the same ConfigRead to both readers. LoadCurrentSettings runs
// second, so its box texts are the ones the tests see: for an empty stored seat weight it leaves
// "", where ReadWBconfig alone shows the previous weight.
Loaded LoadWindow(const std::string& text, std::int16_t sel) {
    Loaded l;
    l.s.WBconfigSel = sel;
    const ConfigRead r = ReadConfigItems(text);
    ReadWBconfig(r, l.s, l.b, l.e);
    LoadCurrentSettings(r, l.s, l.b);
    return l;
}

// Counts only CRLF pairs; a bare "\n" or a last line without its CRLF is not counted. Stepping p
// by 2 resumes the search after the pair found, so "a\r\nb\r\n" gives 2.
int CountLines(const std::string& text) {
    int n = 0;
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
}

// The file layout the stored files have: 2 BOW lines, 24 seat weights, names
// and arms, 10 baggage weights, names and arms, 7 fuel lines, the two counts.
TEST(WBConfig, LineLayoutOfTheFiles) {
    EXPECT_EQ(SeatWeightLine(1), 3);
    EXPECT_EQ(SeatNameLine(1), 27);
    EXPECT_EQ(SeatArmLine(1), 51);
    EXPECT_EQ(SeatArmLine(24), 74);
    EXPECT_EQ(BaggWeightLine(1), 75);
    EXPECT_EQ(BaggNameLine(1), 85);
    EXPECT_EQ(BaggArmLine(1), 95);
    EXPECT_EQ(FuelLine(1), 105);
    EXPECT_EQ(FuelLine(7), 111);
    EXPECT_EQ(kLineNumSeats, 112);
    EXPECT_EQ(kLineNumBagg, 113);
    EXPECT_EQ(kConfigLines, 113);
}

TEST(WBConfig, ShippedFilesReadAndWriteBackByteForByte) {
    // The counts each shipped file is expected to hold: 8 seats and 2 baggage stations for the
    // first, 15 and 3 for the second.
    struct Shipped1 {
        const char* name;
        std::int16_t sel;
        int seats, bagg;
    };
    for (const Shipped1& f : {Shipped1{kConfigFile1, 1, 8, 2}, Shipped1{kConfigFile2, 2, 15, 3}}) {
        const std::string text = Shipped(f.name);
        EXPECT_EQ(CountLines(text), kConfigLines) << f.name;
        Loaded l = LoadWindow(text, f.sel);
        EXPECT_EQ(l.s.NumSeats, f.seats);
        EXPECT_EQ(l.s.NumBaggStations, f.bagg);
        EXPECT_EQ(l.s.BOW, 14000);
        EXPECT_EQ(l.s.BOWarm, 13.1);
        EXPECT_EQ(l.b.TextBOW, "14000");
        EXPECT_EQ(l.b.TextBOWarm, "13.1");
        // All 24 seats are checked, not only those in use: every station carries a name and a
        // positive arm.
        for (int i = 1; i <= kMaxSeats; ++i) {
            EXPECT_FALSE(l.b.LabelSeat[i].empty());
            EXPECT_GT(l.s.SeatArm[i], 0);
        }
        // Writing the loaded state back must reproduce the file exactly, CRLFs and quoting
        // included.
        EXPECT_EQ(ConfigFileText(CurrentSettingsItems(l.s, l.b)), text) << f.name;
    }
    EXPECT_EQ(ReadSelection(Shipped(kConfigNumFile)), std::int16_t{1});
}

// NumSeats is set to 5, yet the label of seat 24 must still appear: stations beyond the counts are
// written too, keeping 113 lines.
TEST(WBConfig, EveryWriterWrites113LinesWithAllStations) {
    WBState s = test::ExampleState();
    s.NumSeats = 5;
    s.NumBaggStations = 2;
    WBBoxes b;
    b.LabelSeat[24] = "Last seat";
    b.LabelBagg[10] = "Last hold";
    const std::string current = ConfigFileText(CurrentSettingsItems(s, b));
    EXPECT_EQ(CountLines(current), kConfigLines);
    EXPECT_NE(current.find("\"Last seat\"\r\n"), std::string::npos);
    EditorBoxes e;
    e.TextBOW = "14000";
    e.TextBOWarm = "12.9";
    e.Text2 = "5";
    e.Text1 = "2";
    // The editor's save is checked under both selections, since either one must keep the 113-line
    // layout.
    for (std::int16_t sel : {1, 2}) {
        s.WBconfigSel = sel;
        EXPECT_EQ(CountLines(ConfigFileText(PrepareEditorSave(s, b, e).items)), kConfigLines);
    }
}

// A file with bare numbers (the window's save) and one with quoted numbers
// (the editor's save) read alike.
// Both shipped cabins hold every realistic loading inside every limit at
// ramp, takeoff, landing and zero fuel, with a margin of 1 %MAC: two pilots
// alone, the front or the aft half of the cabin, the 15-seat cabin filled
// from the front to seat 10 and the full cabin (85 kg a seat), each without
// and with baggage (120 / 60 kg in the aft cabin and tailcone, or in the
// forward closet and aft cabin), with normal fuel (3800 / 1500 / 600 kg) and
// full tanks, 150 kg taxi fuel. The landing fuel is an input of its own:
// none, a 1000 kg reserve in the Main tank, and for normal fuel the takeoff
// fuel brought back.
TEST(WBConfig, ShippedConfigurationsHoldRealisticLoadingsInsideTheLimits) {
    using Seats = std::vector<int>;
    using Baggage = std::vector<const char*>;
    // Each seat list names the seats loaded with 85 kg. Each baggage list gives one weight per
    // station in order, and its length must match the file's station count (asserted below).
    struct Cabin {
        const char* name;
        std::int16_t sel;
        std::vector<std::pair<const char*, Seats>> seats;
        std::vector<std::pair<const char*, Baggage>> baggage;
    };
    const Cabin cabins[] = {
        {kConfigFile1, 1,
         {{"pilots", {1, 2}}, {"front half", {1, 2, 3, 4, 5}}, {"aft half", {1, 2, 6, 7, 8}},
          {"full", {1, 2, 3, 4, 5, 6, 7, 8}}},
         {{"no baggage", {"0", "0"}}, {"aft cabin and tailcone", {"120", "60"}}}},
        {kConfigFile2, 2,
         {{"pilots", {1, 2}}, {"front half", {1, 2, 4, 5, 6, 7, 8, 9}},
          {"aft half", {1, 2, 10, 11, 12, 13, 14, 15}}, {"seats 1 to 10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
          {"full", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
         {{"no baggage", {"0", "0", "0"}},
          {"forward closet and aft cabin", {"120", "60", "0"}},
          {"aft cabin and tailcone", {"0", "120", "60"}}}},
    };
    using Fuel = std::array<const char*, kFuelBoxes + 1>;
    // Index 0 is "" and is copied into TextFuel[0] as well. Boxes 1 to 3 hold the tank loads, 4
    // the 150 kg taxi fuel, and 5 to 7 the landing fuel; 3650 is 3800 less the taxi fuel.
    const std::pair<const char*, Fuel> fuels[] = {
        {"normal, none left", {"", "3800", "1500", "600", "150", "0", "0", "0"}},
        {"normal, reserve", {"", "3800", "1500", "600", "150", "1000", "0", "0"}},
        {"normal, brought back", {"", "3800", "1500", "600", "150", "3650", "1500", "600"}},
        {"full, none left", {"", "4255", "2234", "1798", "150", "0", "0", "0"}},
        {"full, reserve", {"", "4255", "2234", "1798", "150", "1000", "0", "0"}},
    };
    for (const Cabin& c : cabins) {
        for (const auto& [seatsName, seats] : c.seats) {
            for (const auto& [baggageName, baggage] : c.baggage) {
                for (const auto& [fuelName, fuel] : fuels) {
                    SCOPED_TRACE(std::string(c.name) + ", " + seatsName + ", " + baggageName + ", fuel " + fuelName);
                    // The file is reloaded for each combination, so no loading from the previous
                    // pass carries over.
                    Loaded l = LoadWindow(Shipped(c.name), c.sel);
                    // Every seat is zeroed first so that only the listed seats carry weight.
                    for (int i = 1; i <= kMaxSeats; ++i) l.b.TextSeat[i] = "0";
                    for (int i : seats) l.b.TextSeat[i] = "85";
                    ASSERT_EQ(l.s.NumBaggStations, static_cast<int>(baggage.size()));
                    for (int j = 1; j <= l.s.NumBaggStations; ++j)
                        l.b.TextBagg[j] = baggage[static_cast<std::size_t>(j - 1)];
                    for (int k = 0; k <= kFuelBoxes; ++k) l.b.TextFuel[k] = fuel[k];
                    const WBCommandOutcome o = Go(l.s, l.b, false);
                    // Every loading must compute without a warning or any message; the first
                    // message is printed to show why one failed.
                    ASSERT_TRUE(o.Computed);
                    EXPECT_FALSE(o.Warning);
                    EXPECT_TRUE(o.Messages.empty()) << (o.Messages.empty() ? "" : o.Messages[0]);
                    const WBState& s = l.s;
                    const char* at[] = {"ramp", "takeoff", "landing", "zero fuel"};
                    int n = 0;
                    // Each array holds the CG, the forward limit and the aft limit at one point,
                    // in the same order as the names in at[].
                    for (auto [cg, fwd, aft] : {std::array{s.RampCG, s.RampCGFwd, s.RampCGAft},
                                                 std::array{s.TOCG, s.TOCGFwd, s.TOCGAft},
                                                 std::array{s.LDCG, s.LDCGFwd, s.LDCGAft},
                                                 std::array{s.ZFCG, s.ZFCGFwd, s.ZFCGAft}}) {
                        EXPECT_GE(cg, fwd + 1) << at[n];  // with a margin, not on the line
                        EXPECT_LE(cg, aft - 1) << at[n];
                        ++n;
                    }
                    EXPECT_LE(s.WBRampWeight, kMaxRampWeight);
                    EXPECT_LE(s.WBTOWeight, kMaxTOWeight);
                    EXPECT_LE(s.WBLDWeight, kMaxLDWeight);
                    EXPECT_LE(s.WBZFWeight, kMaxZFWeight);
                }
            }
        }
    }
}

// The window's save writes bare numbers and the editor's save quotes them, as the "13.1" check
// shows. Reading the quoted file back must give the same BOW, arms and counts.
TEST(WBConfig, BareAndQuotedNumbersReadAlike) {
    Loaded a = LoadWindow(Shipped(kConfigFile1), 1);
    EditorBoxes e = a.e;
    const EditorSave saved = PrepareEditorSave(a.s, a.b, e);
    const std::string quoted = ConfigFileText(saved.items);
    EXPECT_NE(quoted.find("\"13.1\"\r\n"), std::string::npos);
    Loaded b = LoadWindow(quoted, 1);
    EXPECT_EQ(b.s.BOW, a.s.BOW);
    EXPECT_EQ(b.s.BOWarm, a.s.BOWarm);
    EXPECT_EQ(b.s.SeatArm, a.s.SeatArm);
    EXPECT_EQ(b.s.BaggArm, a.s.BaggArm);
    EXPECT_EQ(b.s.NumSeats, a.s.NumSeats);
    // Written again by the same writer: the same bytes.
    EditorBoxes e2 = b.e;
    // The editor boxes are filled from the quoted text before the second save, so that save starts
    // from what was read rather than from the first file's boxes.
    LoadWBsettings(ReadConfigItems(quoted), b.s, b.b, e2);
    EXPECT_EQ(ConfigFileText(PrepareEditorSave(b.s, b.b, e2).items), quoted);
}

// Names holding a comma and quotes must read back whole. A CRLF inside a name comes back as two
// spaces, which keeps the file at 113 lines.
TEST(WBConfig, NamesWithCommasAndQuotesReadBackWhole) {
    Loaded l = LoadWindow(Shipped(kConfigFile1), 1);
    l.b.LabelSeat[3] = "Club, \"window\" seat";
    l.b.LabelBagg[1] = "Closet \"A\"";
    l.b.LabelSeat[4] = "Line\r\nbreak";
    const std::string text = ConfigFileText(CurrentSettingsItems(l.s, l.b));
    EXPECT_EQ(CountLines(text), kConfigLines);
    Loaded back = LoadWindow(text, 1);
    EXPECT_EQ(back.b.LabelSeat[3], "Club, \"window\" seat");
    EXPECT_EQ(back.s.SeatName[3], "Club, \"window\" seat");
    EXPECT_EQ(back.b.LabelBagg[1], "Closet \"A\"");
    EXPECT_EQ(back.b.LabelSeat[4], "Line  break");
    EXPECT_EQ(ConfigFileText(CurrentSettingsItems(back.s, back.b)), text);
}

TEST(WBConfig, ShortDamagedAndMissingFiles) {
    const std::string full = Shipped(kConfigFile1);
    // 112 lines: the baggage count keeps its value; everything else is read.
    const std::string short112 = full.substr(0, full.rfind("2\r\n"));
    Loaded before;
    before.s.NumBaggStations = 7;
    const ConfigRead r = ReadConfigItems(short112);
    EXPECT_FALSE(r[113].has_value());
    ReadWBconfig(r, before.s, before.b, before.e);
    EXPECT_EQ(before.s.NumBaggStations, 7);
    EXPECT_EQ(before.s.NumSeats, 8);
    // A missing file changes nothing.
    WBState s = test::ExampleState();
    WBBoxes b = test::ExampleBoxes();
    const WBState s0 = s;
    // Empty text gives no lines, so LoadCurrentSettings leaves both the state and the boxes as
    // they were.
    LoadCurrentSettings(ReadConfigItems(""), s, b);
    EXPECT_EQ(s.SeatArm, s0.SeatArm);
    EXPECT_EQ(b.TextBOW, "14000");
    // An empty stored seat weight: the window's text comes back empty, the
    // reader into the variables keeps the previous weight and shows it.
    Loaded l = LoadWindow(full, 1);
    l.b.TextSeat[1] = "";
    const std::string withEmpty = ConfigFileText(CurrentSettingsItems(l.s, l.b));
    WBState s2;
    s2.SeatWeight[1] = 77;
    WBBoxes b2;
    EditorBoxes e2;
    ReadWBconfig(ReadConfigItems(withEmpty), s2, b2, e2);
    EXPECT_EQ(s2.SeatWeight[1], 77);
    EXPECT_EQ(b2.TextSeat[1], "77");
    LoadCurrentSettings(ReadConfigItems(withEmpty), s2, b2);
    EXPECT_EQ(b2.TextSeat[1], "");
}

// Stored counts outside 1..24 and 1..10 are held to them on every reader.
TEST(WBConfig, CountsHeldToTheStations) {
    std::string text = Shipped(kConfigFile1);
    // The last "8\r\n2\r\n" is the pair of count lines (8 seats, 2 stations); each case replaces
    // them with its own values.
    const std::size_t at = text.rfind("8\r\n2\r\n");
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* seats;
        const char* bagg;
        int wantSeats, wantBagg;
    };
    // Values are held to 1..24 and 1..10. "2.5" gives 2 and "3.5" gives 4, as rounding half to
    // even would. Unreadable "x" and "" keep the previous 8 and 2.
    for (const Case& c : {Case{"0", "30", 1, 10}, Case{"30", "0", 24, 1}, Case{"-5", "11", 1, 10},
                          Case{"2.5", "3.5", 2, 4}, Case{"x", "", 8, 2}}) {
        const std::string t = text.substr(0, at) + c.seats + "\r\n" + c.bagg + "\r\n";
        const ConfigRead r = ReadConfigItems(t);
        WBState s;
        s.NumSeats = 8;
        s.NumBaggStations = 2;
        WBBoxes b;
        EditorBoxes e;
        ReadWBconfig(r, s, b, e);
        EXPECT_EQ(s.NumSeats, c.wantSeats) << c.seats;
        EXPECT_EQ(s.NumBaggStations, c.wantBagg) << c.bagg;
        // Each reader starts from counts reset to 8, so the held value must come from that reader
        // itself and not be copied from the one before.
        WBState s2 = s;
        s2.NumSeats = 8;
        s2.NumBaggStations = 2;
        LoadCurrentSettings(r, s2, b);
        EXPECT_EQ(s2.NumSeats, c.wantSeats);
        WBState s3 = s2;
        s3.NumSeats = 8;
        LoadWBsettings(r, s3, b, e);
        EXPECT_EQ(s3.NumSeats, c.wantSeats);
        // LoadWBsettings also puts the held seat count into the editor's seat-count box.
        EXPECT_EQ(e.Text2, std::to_string(c.wantSeats));
    }
}

TEST(WBConfig, EditorSaveChecksAndCounts) {
    struct Case {
        const char* text2;
        const char* text1;
        const char* want2;
        const char* want1;
        int numSeats;
    };
    // CheckEditorSave corrects the count boxes and reports nothing. Empty or 0 becomes "1", 30 and
    // 12 become 24 and 10, "0.5" becomes "1", "2.5" and "3.5" stay as typed but save 2 and 4, ".."
    // shows the previous 8, and "1." stays as typed.
    for (const Case& c : {Case{"", "", "1", "1", 1}, Case{"30", "12", "24", "10", 24}, Case{"0", "0", "1", "1", 1},
                          Case{"0.5", "1", "1", "1", 1}, Case{"2.5", "1", "2.5", "1", 2}, Case{"3.5", "1", "3.5", "1", 4},
                          Case{"..", "1.", "8", "1.", 8}}) {
        WBState s = test::ExampleConfig();
        s.NumSeats = 8;
        s.WBconfigSel = 1;
        EditorBoxes e;
        e.TextBOW = "14000";
        e.TextBOWarm = "12.9";
        e.Text2 = c.text2;
        e.Text1 = c.text1;
        EXPECT_FALSE(CheckEditorSave(s, e).has_value()) << c.text2;
        EXPECT_EQ(e.Text2, c.want2);
        EXPECT_EQ(e.Text1, c.want1);
        const EditorSave saved = PrepareEditorSave(s, WBBoxes{}, e);
        EXPECT_EQ(saved.next.NumSeats, c.numSeats) << c.text2;
        EXPECT_EQ(s.NumSeats, 8);  // the state changes only with the caller's commit
    }
    // Empty BOW, then empty arm, then a save with BOW 0 at arm 0.
    WBState s = test::ExampleConfig();
    EditorBoxes e;
    e.Text2 = "2";
    e.Text1 = "1";
    // Each call stops at the first empty box and puts "0" into it, so three calls are needed: the
    // BOW message, the arm message, then a pass.
    EXPECT_EQ(CheckEditorSave(s, e), std::optional<std::string>("Check BOW!"));
    EXPECT_EQ(e.TextBOW, "0");
    EXPECT_EQ(CheckEditorSave(s, e), std::optional<std::string>("Check BOW Arm!"));
    EXPECT_EQ(e.TextBOWarm, "0");
    EXPECT_FALSE(CheckEditorSave(s, e).has_value());
    const EditorSave saved = PrepareEditorSave(s, WBBoxes{}, e);
    EXPECT_EQ(saved.next.BOW, 0);
    EXPECT_EQ(saved.items[kLineBOW].text, "0");
    // Empty arm boxes are written as "0".
    EXPECT_EQ(saved.items[SeatArmLine(24)].text, "0");
    EXPECT_EQ(e.TextSeat[24], "0");
}

// The editor's Save writes the window's loading: a station in use before
// and after keeps its weight, a station that leaves or comes into use is
// written "0"; the fuel stays.
TEST(WBConfig, EditorSaveKeepsTheWeightsOfStationsThatStayInUse) {
    struct Case {
        std::int16_t sel;
        int seatsBefore, baggBefore;
        const char *seatsTyped, *baggTyped;
        int seatsKept, baggKept;
    };
    // The cases shrink 8 to 6, grow 6 to 8 (only the 6 that were in use keep their weights), hold
    // a typed 30 to 24, and under selection 2 keep 15 seats and 3 stations whatever count is
    // typed.
    for (const Case& c : {Case{1, 8, 2, "6", "1", 6, 1}, Case{1, 6, 1, "8", "2", 6, 1}, Case{1, 8, 2, "8", "2", 8, 2},
                          Case{1, 24, 10, "30", "10", 24, 10}, Case{2, 15, 3, "4", "1", 15, 3}}) {
        SCOPED_TRACE(testing::Message() << c.sel << ": " << c.seatsBefore << " -> " << c.seatsTyped);
        WBState s = test::ExampleConfig();
        s.WBconfigSel = c.sel;
        s.NumSeats = static_cast<std::int16_t>(c.seatsBefore);
        s.NumBaggStations = static_cast<std::int16_t>(c.baggBefore);
        WBBoxes b;
        // Seats get 61 to 84 kg and stations 101 to 110 kg, so each written line can be matched to
        // its station.
        for (int i = 1; i <= kMaxSeats; ++i) b.TextSeat[i] = std::to_string(60 + i);
        for (int j = 1; j <= kMaxBaggStations; ++j) b.TextBagg[j] = std::to_string(100 + j);
        b.TextFuel = {"", "3800", "1500", "600", "150", "1200", "0", "300"};
        EditorBoxes e;
        e.TextBOW = "14000";
        e.TextBOWarm = "13.1";
        e.Text2 = c.seatsTyped;
        e.Text1 = c.baggTyped;
        ASSERT_FALSE(CheckEditorSave(s, e).has_value());
        const ConfigItems it = PrepareEditorSave(s, b, e).items;
        for (int i = 1; i <= kMaxSeats; ++i)
            EXPECT_EQ(it[SeatWeightLine(i)].text, i <= c.seatsKept ? b.TextSeat[i] : "0") << "seat " << i;
        for (int j = 1; j <= kMaxBaggStations; ++j)
            EXPECT_EQ(it[BaggWeightLine(j)].text, j <= c.baggKept ? b.TextBagg[j] : "0") << "baggage " << j;
        for (int k = 1; k <= kFuelBoxes; ++k) EXPECT_EQ(it[FuelLine(k)].text, b.TextFuel[k]) << "fuel " << k;
    }
}

TEST(WBConfig, EditorSaveOfTheOriginalConfigurationKeepsStations) {
    Loaded l = LoadWindow(Shipped(kConfigFile2), 2);
    EXPECT_FALSE(l.e.StationsEnabled);
    EditorBoxes e = l.e;
    e.TextBOW = "14100";
    e.TextBOWarm = "13";
    e.NameSeat[1] = "changed";
    e.TextSeat[1] = "99";
    e.Text2 = "3";
    ASSERT_FALSE(CheckEditorSave(l.s, e).has_value());
    const EditorSave saved = PrepareEditorSave(l.s, l.b, e);
    EXPECT_EQ(saved.next.BOW, 14100);
    EXPECT_EQ(saved.next.NumSeats, 15);
    EXPECT_EQ(saved.next.SeatArm[1], 7);  // the shipped arm
    const ConfigRead before = ReadConfigItems(Shipped(kConfigFile2));
    const ConfigRead after = ReadConfigItems(ConfigFileText(saved.items));
    for (int line = 3; line <= kConfigLines; ++line) EXPECT_EQ(after[line], before[line]) << line;
    EXPECT_EQ(after[1], std::optional<std::string>("14100"));
}

TEST(WBConfig, EnterInTheEditor) {
    WBState s;
    s.BOW = 14000;
    s.NumBaggStations = 2;
    EditorBoxes e;
    e.TextBOW = "14500";
    EnterEditorBOW(s, e);
    EXPECT_EQ(s.BOW, 14500);
    e.TextBOW = "1.2.";
    // "1.2." cannot be read, so the BOW keeps its previous 14500.
    EnterEditorBOW(s, e);
    EXPECT_EQ(s.BOW, 14500);
    e.TextBOWarm = "13.1";
    EnterEditorBOWarm(s, e);
    EXPECT_EQ(s.BOWarm, 13.1);
    // Entering a baggage count only corrects the box (30 to 10, 0 to 1, 2.5 to 2) and leaves an
    // unreadable "." as typed; the state's count stays 2 throughout.
    for (auto [typed, shown] : {std::pair{"30", "10"}, {"0", "1"}, {"4", "4"}, {"2.5", "2"}, {".", "."}}) {
        e.Text1 = typed;
        EnterEditorBaggCount(e);
        EXPECT_EQ(e.Text1, shown) << typed;
        EXPECT_EQ(s.NumBaggStations, 2);
    }
}

TEST(WBConfig, SelectionFile) {
    EXPECT_EQ(ReadSelection("1\r\n"), std::int16_t{1});
    EXPECT_EQ(ReadSelection("2"), std::int16_t{2});
    EXPECT_EQ(ReadSelection(" 2 \r\n"), std::int16_t{2});
    // Only 1 or 2 are accepted, with spaces and a CRLF allowed around them. Empty text, 3, 0,
    // words, fractions and negatives give no selection.
    for (const char* bad : {"", "3\r\n", "0", "x", "1.5", "-1"}) EXPECT_FALSE(ReadSelection(bad).has_value()) << bad;
    EXPECT_EQ(SelectionText(1), "1\r\n");
    EXPECT_EQ(ConfigFileName(1), std::string("WBconfig01.txt"));
    EXPECT_EQ(ConfigFileName(2), std::string("WBconfig02.txt"));
    EXPECT_EQ(EnvelopeCaption(1, "N612CV"), "CG-Envelope N612CV User-Defined Configuration");
    EXPECT_EQ(EnvelopeCaption(2, "N612CV"), "CG-Envelope N612CV Original Configuration");
}

TEST(WBConfig, FailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const fs::path dir = fs::temp_directory_path() / "cv612_wbconfig_test";
    // The directory is cleared first, so files left from an earlier run cannot change the outcome.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string old = Shipped(kConfigFile1);
    Loaded l = LoadWindow(old, 1);
    l.b.TextSeat[1] = "90";
    const std::string text = ConfigFileText(CurrentSettingsItems(l.s, l.b));
    // A folder where the file should be: the write fails and says why.
    fs::create_directories(dir / kConfigFile1 / "blocker");
    SafeWriteResult r = SafeWriteFile(dir / kConfigFile1, text);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    fs::remove_all(dir / kConfigFile1);
    // A folder that takes no new file (not for root, who may write anyway).
    const fs::path file = dir / kConfigFile1;
    // The old file is written first, so the failed write below can be shown to leave it whole.
    ASSERT_TRUE(SafeWriteFile(file, old).ok);
    // The directory is made read and search only, so no new entry can be made in it. The full
    // rights are restored before any check, so the final remove_all still works if a check fails.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    r = SafeWriteFile(file, text);
    fs::permissions(dir, fs::perms::owner_all);
    // Root may write despite the permissions, so the failure is only expected for other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(ReadWholeFile(file, kConfigFileMaxBytes), std::optional<std::string>(old));
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cv612::wb
