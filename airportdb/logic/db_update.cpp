#include "airportdb/logic/db_update.h"

#include <system_error>

#include "airportdb/logic/db_format.h"
#include "app/logic/safe_write.h"
#include "screens/logic/numtext.h"

namespace cv612 {

namespace {

bool IsWholeRecord(std::string_view line, int fields) {
    int commas = 0;
    for (const char c : line) {
        const int code = static_cast<unsigned char>(c) - DBCharOffset;
        if (code < 32) return false;  // a control character or a byte no record holds
        if (code == ',') ++commas;
    }
    const int lastCode = static_cast<unsigned char>(line.back()) - DBCharOffset;
    return commas == fields && lastCode == ',';
}

}  // namespace

bool IsWholeDatabase(std::string_view bytes, int fieldsPerRecord) {
    int records = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (!IsWholeRecord(line, fieldsPerRecord)) return false;
        ++records;
    }
    return records > 0;
}

UpdateReply CheckDatabaseReply(int httpStatus, std::string_view body, int fieldsPerRecord) {
    if (httpStatus == 404) return UpdateReply::FileNotFound;
    if (httpStatus != 200 || body.empty() || !IsWholeDatabase(body, fieldsPerRecord))
        return UpdateReply::ConnectionFailed;
    return UpdateReply::Usable;
}

UpdateReply CheckDateReply(int httpStatus, std::string_view body) {
    if (httpStatus == 404) return UpdateReply::FileNotFound;
    if (httpStatus != 200 || body.empty()) return UpdateReply::ConnectionFailed;
    const std::string item = DateFirstItem(body);
    if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos)
        return UpdateReply::ConnectionFailed;  // not a date file (an error or login page)
    return UpdateReply::Usable;
}

std::string DateFirstItem(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '"') {
        const std::size_t close = text.find('"', i + 1);
        return std::string(text.substr(i + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                 : close - i - 1));
    }
    std::size_t end = text.find_first_of(",\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(i, end - i);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    return std::string(item);
}

bool IsNewerDate(std::string_view installedItem, std::string_view offeredItem) {
    return LeadingNumber(installedItem) < LeadingNumber(offeredItem);
}

InstallResult InstallDatabase(const DatabaseFiles& files, std::string_view airports, std::string_view runways,
                              std::string_view dateText) {
    InstallResult r;
    const std::filesystem::path stagedAirports = files.airports.string() + ".new";
    const std::filesystem::path stagedRunways = files.runways.string() + ".new";
    std::error_code ec;
    auto drop = [&] {
        std::filesystem::remove(stagedAirports, ec);
        std::filesystem::remove(stagedRunways, ec);
    };
    SafeWriteResult w = SafeWriteFile(stagedAirports, airports);
    if (w.ok) w = SafeWriteFile(stagedRunways, runways);
    if (!w.ok) {
        drop();
        r.error = w.error;
        return r;
    }
    std::filesystem::rename(stagedAirports, files.airports, ec);
    if (!ec) std::filesystem::rename(stagedRunways, files.runways, ec);
    if (ec) {
        // The date stays as it was, so the next check offers the update again.
        drop();
        r.error = ec.message();
        return r;
    }
    w = SafeWriteFile(files.date, std::string(dateText) + "\r\n");
    if (!w.ok) {
        r.error = w.error;
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace cv612
