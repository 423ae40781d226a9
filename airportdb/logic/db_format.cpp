/*
 * Converts between a record's stored line and its fields. Encoding raises each byte by
 * DBCharOffset and ends every field with a comma; decoding lowers the bytes again and splits the
 * line on decoded commas.
 */
#include "airportdb/logic/db_format.h"

namespace cv612 {

void DecodeRecordLine(std::string_view stored, std::span<std::string> fields, bool dropApostrophe) {
    for (std::string& f : fields) f.clear();
    if (fields.empty()) return;
    const std::size_t last = fields.size() - 1;
    std::size_t n = 0;
    std::string collected;
    for (const char c : stored) {
        const int code = static_cast<unsigned char>(c) - DBCharOffset;
        if (code < 32) continue;  // control characters, line end, bytes below the offset
        if (code == ',') {
            // Once n reaches the last field it stays there, so with three fields "a,b,c,d,"
            // decodes to a, b, d.
            fields[n] = std::move(collected);
            // A moved-from string is left unspecified, so it is emptied here.
            collected.clear();
            if (n < last) ++n;
        } else if (!(dropApostrophe && code == '\'')) {
            collected += static_cast<char>(code);
        }
    }
}

std::string EncodeRecordLine(std::span<const std::string> fields) {
    std::string out;
    for (const std::string& f : fields) {
        for (const char c : f) out += static_cast<char>(static_cast<unsigned char>(c) + DBCharOffset);
        out += static_cast<char>(',' + DBCharOffset);
    }
    out += "\r\n";
    return out;
}

}  // namespace cv612
