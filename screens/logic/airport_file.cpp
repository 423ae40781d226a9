/*
 * Reads and writes airport files, which hold one double-quoted item per CR LF line. Writing wraps
 * each item in quotes and adds nothing else. Reading splits the contents at LF, drops a trailing
 * CR, and takes one item per line through ItemOfLine until `count` items are collected.
 * ReadAirportFile first reads the whole file with a size limit, then parses it, and gives nullopt
 * when the file has too few lines.
 */
#include "screens/logic/airport_file.h"

#include "base/files.h"
#include "base/safe_write.h"

#include <iterator>

namespace cv612 {

namespace {

// One item from one line (without its line end).
std::string ItemOfLine(std::string_view line) {
    // Only leading blanks and tabs are skipped. A quoted item keeps everything between the first
    // and last quote, so the line "A,"B" gives A,"B.
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.rfind('"');
        if (close > i) return std::string(line.substr(i + 1, close - i - 1));
        // With a single quote on the line, rfind finds that same quote, so close equals i and this
        // branch is taken.
        return std::string(line.substr(i + 1));  // no closing quote: the rest of the line
    }
    std::string_view rest = line.substr(i);
    // An unquoted line such as 12 , x gives 12: it is cut at the first comma and then trailing
    // blanks are removed.
    rest = rest.substr(0, rest.find(','));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
    return std::string(rest);
}

}  // namespace

std::string AirportFileText(const AirportItems& items) {
    std::string text;
    for (const auto& item : items) {
        text += '"';
        text += item;
        text += "\"\r\n";
    }
    return text;
}

std::optional<std::vector<std::string>> ParseAirportItems(std::string_view contents, int count) {
    std::vector<std::string> items;
    // A zero or negative count gives an empty list, not nullopt.
    if (count <= 0) return items;
    std::size_t pos = 0;
    while (pos < contents.size() && static_cast<int>(items.size()) < count) {
        std::size_t end = contents.find('\n', pos);
        // next is worked out before end is clamped, so a last line without LF is still read. A
        // trailing LF adds no empty item, because the loop stops at the end of the contents; blank
        // lines inside the file do give empty items.
        const std::size_t next = end == std::string_view::npos ? contents.size() : end + 1;
        if (end == std::string_view::npos) end = contents.size();
        std::string_view line = contents.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        items.push_back(ItemOfLine(line));
        pos = next;
    }
    // A file with fewer lines than count, including an empty file, is rejected as a whole.
    if (static_cast<int>(items.size()) < count) return std::nullopt;
    return items;
}

SafeWriteResult WriteAirportFile(const std::filesystem::path& file, const AirportItems& items) {
    return SafeWriteFile(file, AirportFileText(items));
}

std::optional<std::vector<std::string>> ReadAirportFile(const std::filesystem::path& file, int count, int* err) {
    // err is reset first, so a short file reports 0 and a failed read reports ReadWholeFile's
    // number.
    if (err) *err = 0;
    const std::optional<std::string> bytes = ReadWholeFile(file, kAirportFileMaxBytes, err);
    if (!bytes) return std::nullopt;
    return ParseAirportItems(*bytes, count);
}

}  // namespace cv612
