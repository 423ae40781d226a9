// The weight-and-balance configuration readers on any bytes: the station
// counts stay within the stations the window has, what the window then saves
// reads back to the same counts and texts and saves again to the same bytes
// (arms are kept to 15 significant digits, so the first save may round
// them), and a Go on what was read puts only finite numbers on screen.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "wb/logic/wb_config.h"
#include "wb/logic/wb_go.h"

namespace {

bool Finite(const cv612::wb::WBState& s) {
    for (double v : {s.WBZFWeight, s.WBRampWeight, s.WBTOWeight, s.WBLDWeight, s.ZFCG, s.RampCG, s.TOCG, s.LDCG,
                     s.TOTrim, s.LDTrim})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cv612::wb;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ConfigRead r = ReadConfigItems(text);
    WBState s;
    WBBoxes b;
    EditorBoxes e;
    ReadWBconfig(r, s, b, e);
    LoadCurrentSettings(r, s, b);
    if (s.NumSeats < 1 || s.NumSeats > kMaxSeats || s.NumBaggStations < 1 || s.NumBaggStations > kMaxBaggStations)
        std::abort();

    const std::string written = ConfigFileText(CurrentSettingsItems(s, b));
    WBState s2;
    WBBoxes b2;
    EditorBoxes e2;
    const ConfigRead r2 = ReadConfigItems(written);
    ReadWBconfig(r2, s2, b2, e2);
    LoadCurrentSettings(r2, s2, b2);
    if (s2.NumSeats != s.NumSeats || s2.NumBaggStations != s.NumBaggStations || b2.TextSeat != b.TextSeat ||
        b2.LabelSeat != b.LabelSeat || b2.TextBagg != b.TextBagg || b2.LabelBagg != b.LabelBagg ||
        b2.TextFuel != b.TextFuel)
        std::abort();
    if (ConfigFileText(CurrentSettingsItems(s2, b2)) != written) std::abort();

    b.TextBOW = "14000";
    b.TextBOWarm = "12.9";
    const WBCommandOutcome o = Go(s, b);
    if (o.Computed && !Finite(s)) std::abort();
    return 0;
}
