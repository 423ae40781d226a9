// The settings file reader on any bytes: it never fails on them, and what it
// takes is written and read back to the same values (the written text reads
// back whole, and writing it again gives the same text).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settingsfile/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cv612::settings;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SettingsItems items;
    ReadSettingsText(text, items);

    const std::string written = WriteSettingsText(items);
    SettingsItems again;
    const SettingsReadResult r = ReadSettingsText(written, again);
    if (!r.Complete()) std::abort();
    if (WriteSettingsText(again) != written) std::abort();
    return 0;
}
