// Helpers of the airport database tests: records written to temporary
// database files, and the shipped database.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "airportdb/logic/db_format.h"

namespace cv612::test {

// A record from its fields, plain text, as a line of the stored file.
inline std::string Line(std::initializer_list<std::string> fields) {
    std::vector<std::string> f(fields);
    return EncodeRecordLine(f);
}

// An airport record with the given fields set (field number -> text).
inline std::string AirportLine(std::initializer_list<std::pair<int, std::string>> set) {
    std::vector<std::string> f(kAirportFieldCount);
    for (const auto& [n, text] : set) f[static_cast<std::size_t>(n - 1)] = text;
    return EncodeRecordLine(f);
}

inline std::string RunwayLine(std::initializer_list<std::pair<int, std::string>> set) {
    std::vector<std::string> f(kRunwayFieldCount);
    for (const auto& [n, text] : set) f[static_cast<std::size_t>(n - 1)] = text;
    return EncodeRecordLine(f);
}

// A fresh temporary folder holding the two database files.
class DbFolder {
public:
    DbFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("cv612_adb_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~DbFolder() { std::filesystem::remove_all(dir_); }
    DbFolder(const DbFolder&) = delete;
    DbFolder& operator=(const DbFolder&) = delete;

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::filesystem::path Airports() const { return dir_ / "Dvbhp1.hlp"; }
    std::filesystem::path Runways() const { return dir_ / "Dvbhp2.hlp"; }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The database the program ships.
inline std::filesystem::path ShippedAirports() {
    return std::filesystem::path(CV612_SOURCE_DIR) / "app" / "defaults" / "Dvbhp1.hlp";
}
inline std::filesystem::path ShippedRunways() {
    return std::filesystem::path(CV612_SOURCE_DIR) / "app" / "defaults" / "Dvbhp2.hlp";
}

}  // namespace cv612::test
