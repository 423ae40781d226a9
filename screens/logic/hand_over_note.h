// What the takeoff and landing windows say when leaving weight and balance
// handed them no weight (its results out of date, or none: no Go since the
// window opened, a failed Go, Clear All Data): each window keeps the weight it
// had, and its warning label says that the weight did not come, until the
// next hand-over that brings one or the window's next Go. The warning label's
// caption and colour are put together here.
#pragma once

#include <cstdint>
#include <string>

#include "screens/logic/key_filter.h"

namespace cv612 {

// The note's line in the warning label.
inline constexpr const char* kWeightNotHandedOverNote = "Weight not handed over: press Go in Weight and Balance";

// Which window's weight box missed the weight of weight and balance.
class WeightHandOverNotes {
public:
    // Weight and balance was left: a window it handed its weight to has no
    // note, a window it handed none to has one.
    void Leave(bool takeoffHanded, bool landingHanded) {
        takeoff_ = !takeoffHanded;
        landing_ = !landingHanded;
    }
    // The window's Go press ends its note.
    void Go(InputScreen window) { (window == InputScreen::Takeoff ? takeoff_ : landing_) = false; }
    bool Noted(InputScreen window) const { return window == InputScreen::Takeoff ? takeoff_ : landing_; }

private:
    bool takeoff_ = false;
    bool landing_ = false;
};

// The program's notes: they outlast the windows, which are built again on
// every switch through weight and balance.
WeightHandOverNotes& HandOverNotes();

// The warning label as a window shows it: the notice while the results are
// out of date, otherwise the result's warning (lines separated by LF), then
// the note when there is one. The colour is the notice's while the results
// are out of date or the note stands alone, the result's otherwise.
struct WarningLabelLook {
    std::string Caption;
    std::uint32_t Colour = 0;
};
WarningLabelLook WarningLabelOf(bool outOfDate, const std::string& resultWarning, std::uint32_t resultColour,
                                bool weightNotHandedOver);

}  // namespace cv612
