// Whether the results a window shows still belong to the inputs it holds.
//
// A Go press keeps the inputs its results were computed from. From then on,
// whenever an input the results depend on may have changed (a typed box, an
// option button or list, the runway condition, a hand-over from the airport
// database or from weight and balance, Clear Form, the settings file), the
// window asks whether its inputs still are those of the Go: while they are
// not, its results are out of date and shown greyed, with the notice in
// place of the warning. Before the first Go nothing is out of date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cv612 {

struct TakeoffEntry;
struct LandingEntry;

// The notice shown in place of the warning while the results are out of date.
inline constexpr const char* kInputsChangedNotice = "Inputs changed: press Go";
// Colours (&H00BBGGRR) of the notice and of out-of-date result texts.
constexpr std::uint32_t kNoticeColour = 0x00804000;
constexpr std::uint32_t kOutOfDateColour = 0x00A0A0A0;

// The inputs a takeoff result depends on: every box, every option group,
// "Use Proposed Weight", the runway condition, the obstacle/SID mode and its
// units.
std::vector<std::string> TakeoffResultInputs(const TakeoffEntry& e);
// The inputs a landing result depends on: every box, every option group, the
// runway condition and the Vref increment (list position).
std::vector<std::string> LandingResultInputs(const LandingEntry& e, int vrefListPosition);

class ResultFreshness {
public:
    // A Go press: the results now shown belong to `inputs`.
    void Go(std::vector<std::string> inputs) { atGo_ = std::move(inputs); }
    // No results of a Go are shown (a Go press under way, a new window).
    void Forget() { atGo_.reset(); }
    // True when results of a Go are shown and `now` differs from its inputs.
    bool OutOfDate(const std::vector<std::string>& now) const { return atGo_ && *atGo_ != now; }

private:
    std::optional<std::vector<std::string>> atGo_;
};

}  // namespace cv612
