// Airport files (*.a3c): the airport name and the takeoff window's boxes 1 to
// 13, one quoted text a line (CR LF), fourteen lines. The takeoff window
// writes them; the takeoff window reads fourteen items and the landing window
// the first eleven.
//
// An item is read from its own line: a quoted item runs from the first to the
// last double quote of the line, so texts holding commas or double quotes come
// back unchanged; a line without a leading quote (after blanks) gives the text
// up to its first comma, without trailing blanks.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/safe_write.h"
#include "screens/logic/input_boxes.h"

namespace cv612 {

// Items written, and read by the takeoff window: the airport name and the
// takeoff boxes that hold an item.
constexpr int kAirportFileItems = 1 + AirportItemsOf(kTakeoffBoxes);
constexpr int kAirportItemsLanding = 11;  // items read by the landing window

// The largest airport file read: a real one holds a few hundred bytes.
constexpr std::size_t kAirportFileMaxBytes = std::size_t{1} << 20;

// Item 1 is TextInfo(1), items 2 to 14 are Text1(1) to Text1(13); element 0 of
// the array is item 1.
using AirportItems = std::array<std::string, kAirportFileItems>;

// The file's contents for the given items.
std::string AirportFileText(const AirportItems& items);

// The first `count` items of a file's contents; nullopt when it holds fewer.
std::optional<std::vector<std::string>> ParseAirportItems(std::string_view contents, int count);

// Writes the items as the whole file, through the safe write: on failure the
// old file stays as it was and the result names the file and the reason.
SafeWriteResult WriteAirportFile(const std::filesystem::path& file, const AirportItems& items);

// Reads the first `count` items (14 for the takeoff window, 11 for the landing
// window). nullopt when the file cannot be read (`err`, when given, says why:
// ReadWholeFile's error number, a file larger than kAirportFileMaxBytes among
// them) or holds fewer items (`err` 0): the caller then changes no box.
std::optional<std::vector<std::string>> ReadAirportFile(const std::filesystem::path& file, int count,
                                                        int* err = nullptr);

}  // namespace cv612
