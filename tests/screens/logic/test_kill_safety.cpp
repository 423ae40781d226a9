// Kill safety of every file the program writes: a child process writes the
// file over and over and is killed at many points in the middle of a save;
// the file on disk must always be the old text or the new one, whole.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/logic/safe_write.h"
#include "app/logic/settings_file.h"
#include "screens/logic/airport_file.h"

namespace cv612 {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SaveKind {
    const char* name;
    // Writes version 0 or 1 of the file; returns whether it succeeded.
    std::function<bool(const fs::path&, int)> save;
    // The exact text of version 0 or 1.
    std::function<std::string(int)> text;
};

// Padding makes each save take long enough to be caught half way.
std::string Padding(int version) { return std::string(200000, version ? 'b' : 'a'); }

settings::SettingsItems SettingsVersion(int version) {
    settings::SettingsItems it;
    it.CurrentModule = version ? "Landing" : "Takeoff";
    it.TOInfo = Padding(version);
    return it;
}

AirportItems AirportVersion(int version) {
    AirportItems items{};
    items[0] = Padding(version);
    for (int i = 1; i < kAirportFileItems; ++i) items[i] = std::to_string(i * (version + 1));
    return items;
}

std::vector<SaveKind> Kinds() {
    return {
        {"settings",
         [](const fs::path& p, int v) { return SafeWriteFile(p, settings::WriteSettingsText(SettingsVersion(v))).ok; },
         [](int v) { return settings::WriteSettingsText(SettingsVersion(v)); }},
        {"airport file", [](const fs::path& p, int v) { return WriteAirportFile(p, AirportVersion(v)); },
         [](int v) { return AirportFileText(AirportVersion(v)); }},
    };
}

TEST(KillSafety, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    const fs::path dir = fs::temp_directory_path() / ("cv612_kill_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const SaveKind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const fs::path file = dir / "target.txt";
        const std::string v0 = kind.text(0), v1 = kind.text(1);
        for (int point = 0; point < 40; ++point) {
            ASSERT_TRUE(kind.save(file, 0));
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int i = 0;; ++i) kind.save(file, (i + 1) % 2);
            }
            // Kill the child at a different moment each time, from at once
            // to several saves in.
            ::usleep(static_cast<useconds_t>(point * point * 7));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            const std::string now = Contents(file);
            EXPECT_TRUE(now == v0 || now == v1) << "kill point " << point << ": " << now.size() << " bytes";
        }
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cv612
