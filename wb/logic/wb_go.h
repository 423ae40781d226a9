// What the weight-and-balance window's commands do with its boxes: the Go
// (checks, computation, rounding, limits), Total Weight, Clear All Data,
// Clear All Seats, Auto Fill Seats, and the legend texts of the envelope
// diagram. The window hands its box texts in and shows what comes back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/strict_number.h"
#include "wb/logic/wb_calc.h"

namespace cv612::wb {

// The texts of the weight-and-balance window's boxes (element 0 unused).
struct WBBoxes {
    std::string TextBOW, TextBOWarm;
    std::array<std::string, kMaxSeats + 1> TextSeat{};
    std::array<std::string, kMaxSeats + 1> LabelSeat{};
    std::array<std::string, kMaxBaggStations + 1> TextBagg{};
    std::array<std::string, kMaxBaggStations + 1> LabelBagg{};
    std::array<std::string, kFuelBoxes + 1> TextFuel{};
    std::string TextRmpW, TextTOW, TextLndW, TextZFW;
    std::string TextTrim20, TextTrim12;
};

// A number typed into a box: the strict reading of base/strict_number.h (a
// number beyond the range of a double held as the box number reader holds it).
using ::cv612::StrictNumber;

// The box a command points the user to after a failed check.
enum class Box { None, BOW, BOWarm, Seat, Bagg, Fuel, Go };
struct BoxRef {
    Box box = Box::None;
    int index = 0;  // station or fuel number
};

// What a command leaves for the window to show. The boxes and the state are
// changed in place.
struct WBCommandOutcome {
    // Message boxes, in the order they are shown.
    std::vector<std::string> Messages;
    // Where the focus goes afterwards (Box::None: it stays).
    BoxRef Focus;
    // The command stopped at a failed check: nothing was computed.
    bool Stopped = false;
    // The result and legend colours were reset to their normal colour.
    bool ColoursReset = false;
    // The loading was computed: the diagram is to be redrawn and the result
    // boxes show the new weights.
    bool Computed = false;
    // A Go stopped at a check emptied the result and trim boxes and parked
    // the results: nothing of an earlier Go stays on show.
    bool ResultsCleared = false;
    // "Warning!" shown (false: hidden; only a computation shows it).
    bool Warning = false;
    // Marked red.
    bool RedRmpW = false, RedTOW = false, RedLndW = false, RedZFW = false;
    bool RedLegend1 = false, RedLegend2 = false, RedLegend3 = false;
};

// Message texts.
inline constexpr const char* kMsgCheckBOW = "Check BOW!";
inline constexpr const char* kMsgCheckBOWArm = "Check BOW Arm!";
inline const std::string kMsgMainFuel =
    "Please Correct Main Fuel amount! (" + std::to_string(kMainTankMax) + " kg Max.)";
inline const std::string kMsgCenterFuel =
    "Please Correct Center Fuel amount! (" + std::to_string(kCenterTankMax) + " kg Max.)";
inline constexpr const char* kMsgAftFuel = "Please Correct Aft Fuel";
inline constexpr const char* kMsgTaxiFuel = "Please Correct Taxi Fuel";
inline constexpr const char* kMsgMainFuelLanding = "Please Correct Main Fuel-Landing";
inline constexpr const char* kMsgCenterFuelLanding = "Please Correct Center Fuel-Landing";
inline constexpr const char* kMsgAftFuelLanding = "Please Correct Aft Fuel-Landing";
inline constexpr const char* kMsgRampWeight = "MAX RAMP WEIGHT EXCEEDED!";
inline constexpr const char* kMsgRampCG = "RAMP-CG OUT OF LIMITS!";
inline constexpr const char* kMsgBOWNotNumber = "Please Correct BOW! (a number in kg)";
inline constexpr const char* kMsgBOWArmNotNumber = "Please Correct BOW Arm! (a number in m)";
inline constexpr const char* kMsgZeroWeight =
    "Zero Fuel Weight must be above 0 kg! Please Correct BOW and Loading.";
inline constexpr const char* kMsgTooLarge = "Weights too large to compute! Please Correct Loading.";
// "Please Correct Seat 3 weight! (a number in kg)", "... Baggage 2 ...".
std::string SeatNotNumberMessage(int seat);
std::string BaggNotNumberMessage(int station);

// The Go. `visible`: the window is shown (the focus moves to the first seat
// box after a computation only then). A Go stopped at a check clears the
// results (ClearResults).
WBCommandOutcome Go(WBState& s, WBBoxes& b, bool visible = true);

// The result and trim boxes emptied and the results parked.
void ClearResults(WBState& s, WBBoxes& b);

// The inputs a Go's results depend on, as text: the BOW boxes, the station
// counts, every station in use (box and arm) and the fuel boxes.
std::vector<std::string> GoInputs(const WBState& s, const WBBoxes& b);

// What the weights handed to the takeoff and landing windows were computed
// from, as text: the configuration selected, the BOW and its arm (boxes and
// state), the station counts, every station in use (weight box, name, arm)
// and the fuel boxes. A box holding a number gives its value, so "80" and
// "80.0" are one loading. Equal after a Go and at a later leave: the Go's
// weights are those of the loading that stands.
std::vector<std::string> HandOverLoading(const WBState& s, const WBBoxes& b);

// Total Weight: the station weights and the fuel, checked as by the Go; on
// success the one message is the weight summary (WBOutput).
WBCommandOutcome TotalWeight(WBState& s, WBBoxes& b, std::string& wbOutput);

// Clear All Data: loading boxes in use and fuel "0", result and trim boxes
// empty, the results parked (ClearResults). The window hides "Warning!" and redraws with the legend
// without numbers (WBfresh -1).
void ClearAllData(WBState& s, WBBoxes& b);
// Clear All Seats: every seat box (kMaxSeats) "0".
void ClearAllSeats(WBBoxes& b);
// Auto Fill Seats: seat boxes in use kAutoFillSeatWeight; the focus goes to
// the first baggage box.
void AutoFillSeats(const WBState& s, WBBoxes& b);

// The three legend lines under the diagram (takeoff, landing, zero fuel).
// `fresh`: no computation drawn since the window loaded or was cleared.
std::array<std::string, 3> LegendTexts(const WBState& s, bool fresh);

}  // namespace cv612::wb
