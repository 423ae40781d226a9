// The airport database's two files: "Dvbhp1.hlp" holds one airport record a
// line, "Dvbhp2.hlp" one runway record a line. Every byte of a record is the
// byte of the plain text (single-byte Windows code page 1252) raised by
// DBCharOffset; a line ends with an unencoded CR LF. Decoded, a record is a
// run of fields, each ended by a comma.
//
// The converter (tools/airportdb) reads DBCharOffset from this header, so the
// writer and the reader always agree: keep the line "DBCharOffset = N;".
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cv612 {

inline constexpr int DBCharOffset = 3;

inline constexpr int kAirportFieldCount = 23;
inline constexpr int kRunwayFieldCount = 26;
inline constexpr int kMaxRunways = 10;  // rows of the runway table

// The largest database file read or installed: the shipped ones are about
// 2.3 MB and 0.9 MB.
inline constexpr std::size_t kDatabaseFileMaxBytes = std::size_t{64} << 20;

// Field n (counted from 1 as the file format counts them) is element n - 1.
using AirportRecord = std::array<std::string, kAirportFieldCount>;
using RunwayRecord = std::array<std::string, kRunwayFieldCount>;

// Decodes one stored line (without or with its line end) into `fields`,
// which are emptied first: a short line leaves the further fields empty and
// never keeps anything of an earlier line. Decoded control characters (codes
// below 32, CR and LF among them) and stored bytes below DBCharOffset are
// dropped; `dropApostrophe` drops a decoded "'" as well (runway records).
// Fields beyond the last one overwrite the last field in turn; text after the
// line's last comma belongs to no field and is dropped.
void DecodeRecordLine(std::string_view stored, std::span<std::string> fields, bool dropApostrophe);

// The stored (encoded) form of a record: every field followed by a comma,
// every byte raised by DBCharOffset, and CR LF. Fields must not contain a
// comma, and every byte must stay at most 255 - DBCharOffset.
std::string EncodeRecordLine(std::span<const std::string> fields);

}  // namespace cv612
