/*
 * Tests the airport file's writing, reading and parsing in a fresh temporary folder for each test.
 * WriteAirportFile puts each item quoted on its own CRLF line. ReadAirportFile and
 * ParseAirportItems give back the number of items asked for, or nothing. A failed save keeps the
 * earlier file. Each test builds items, writes them, then compares the bytes or the items read
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "screens/logic/airport_file.h"
#include "tests/file_limits.h"

namespace cv612 {
namespace {

namespace fs = std::filesystem;

class AirportFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the test and emptied first, so files left by an earlier run or
        // another test cannot change a result.
        dir_ = fs::temp_directory_path() /
               ("cv612_a3c_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // Read in binary mode so the CRLF line ends compare byte for byte on every platform.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path dir_;
};

// Fourteen items. The first holds a comma, which must stay inside its quoted item rather than
// split it in two.
AirportItems Sample() {
    return {"Airport Name, Location", "1500", "273", "2500", "-0.5", "29.92", "15",
            "250", "12", "3.3", "4000", "txt11", "txt12", "21000"};
}

TEST_F(AirportFileTest, ClearedFormWritesQuotedLines) {
    AirportItems items;
    items.fill("0");
    items[0] = "";
    const fs::path file = dir_ / "cleared.a3c";
    ASSERT_TRUE(WriteAirportFile(file, items).ok);
    std::string expected = "\"\"\r\n";
    // One quoted empty line for the name, then thirteen quoted zeros, gives fourteen lines in all.
    for (int k = 0; k < 13; ++k) expected += "\"0\"\r\n";
    EXPECT_EQ(Contents(file), expected);
}

TEST_F(AirportFileTest, RoundTripByteForByte) {
    AirportItems items = Sample();
    items[1] = "say \"hi\", then \"bye\"";  // quotes and commas inside a text
    items[2] = "  leading blanks";
    items[3] = "";
    const fs::path file = dir_ / "round.a3c";
    ASSERT_TRUE(WriteAirportFile(file, items).ok);
    const std::string written = Contents(file);
    EXPECT_EQ(written, AirportFileText(items));

    const auto back = ReadAirportFile(file, kAirportFileItems);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 14u);
    for (int k = 0; k < 14; ++k) EXPECT_EQ((*back)[k], items[k]) << "item " << k + 1;

    // Writing what was read must give the same bytes, so a load followed by a save changes nothing
    // in the file.
    AirportItems again;
    std::copy(back->begin(), back->end(), again.begin());
    const fs::path copy = dir_ / "copy.a3c";
    ASSERT_TRUE(WriteAirportFile(copy, again).ok);
    EXPECT_EQ(Contents(copy), written);
}

TEST_F(AirportFileTest, LandingReadsElevenItems) {
    const fs::path file = dir_ / "eleven.a3c";
    ASSERT_TRUE(WriteAirportFile(file, Sample()).ok);
    const auto items = ReadAirportFile(file, kAirportItemsLanding);
    ASSERT_TRUE(items.has_value());
    // Only the first eleven items come back; index 10 is the eleventh sample item, 4000.
    ASSERT_EQ(items->size(), 11u);
    EXPECT_EQ((*items)[0], "Airport Name, Location");
    EXPECT_EQ((*items)[8], "12");
    EXPECT_EQ((*items)[10], "4000");
}

TEST_F(AirportFileTest, ShortOrMissingFileGivesNothing) {
    std::string eleven;
    for (int k = 0; k < 11; ++k) eleven += "\"1\"\r\n";
    const fs::path file = dir_ / "short.a3c";
    Put(file, eleven);
    EXPECT_FALSE(ReadAirportFile(file, kAirportFileItems).has_value());
    // Eleven lines satisfy a landing read but not the fourteen items of the full file.
    EXPECT_TRUE(ReadAirportFile(file, kAirportItemsLanding).has_value());
    EXPECT_FALSE(ReadAirportFile(dir_ / "absent.a3c", kAirportItemsLanding).has_value());
    EXPECT_FALSE(ReadAirportFile(dir_, kAirportItemsLanding).has_value());  // a folder
}

TEST_F(AirportFileTest, OtherLineForms) {
    // Line feeds alone, blanks before the quote, unquoted items, no final line end.
    const std::string text = "  \"Name\"\n1500 , x\n\"open quote\n\r\n\"a\"\"b\"";
    const auto items = ParseAirportItems(text, 5);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ((*items)[0], "Name");
    EXPECT_EQ((*items)[1], "1500");
    EXPECT_EQ((*items)[2], "open quote");
    EXPECT_EQ((*items)[3], "");
    // A doubled quote comes back as two quotes, not as one; asking for six items from these five
    // lines gives nothing.
    EXPECT_EQ((*items)[4], "a\"\"b");
    EXPECT_FALSE(ParseAirportItems(text, 6).has_value());
}

TEST_F(AirportFileTest, NameAsTypedAndReplaced) {
    const fs::path file = dir_ / "noext";
    Put(file, "old contents that are longer than the new ones, much longer, really\r\n");
    // The longer old text must be wholly replaced, with no tail of it left after the new lines.
    ASSERT_TRUE(WriteAirportFile(file, Sample()).ok);
    EXPECT_TRUE(fs::exists(file));
    // No extension is added to a name typed without one.
    EXPECT_FALSE(fs::exists(dir_ / "noext.a3c"));
    EXPECT_EQ(Contents(file), AirportFileText(Sample()));
    // Missing folders are not created, and the save reports failure.
    EXPECT_FALSE(WriteAirportFile(dir_ / "no" / "such" / "folder.a3c", Sample()).ok);
}

TEST_F(AirportFileTest, AFailedSaveLeavesThePreviousFileWhole) {
    const fs::path file = dir_ / "kept.a3c";
    ASSERT_TRUE(WriteAirportFile(file, Sample()).ok);
    // A full disk, stood in for by a file-size limit: the save fails, the file
    // is as before and no temporary file is left beside it.
    AirportItems other = Sample();
    other[0] = "Another Field, with a name long enough to pass the limit";
    bool saved = false;
    {
        // The 16-byte limit is below the new text's length, so the write fails; the scope ends the
        // limit before the file is read back.
        const test::FileSizeLimit full(16);
        saved = WriteAirportFile(file, other).ok;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Contents(file), AirportFileText(Sample()));
    int files = 0;
    // Only the saved file may remain; a leftover temporary file would make the count two.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace cv612
