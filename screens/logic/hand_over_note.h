// What the takeoff and landing windows say when their weight may not be the
// one weight and balance computes for the loading that stands: leaving weight
// and balance without handing a window a weight (its results out of date, or
// none: no Go since the window opened, a failed Go, Clear All Data, another
// configuration) leaves each window the weight it had, and its warning label
// says that the weight did not come, until the next hand-over that brings one
// or the window's next Go. A window that already holds the weight of weight
// and balance's last Go, while the loading of that Go still stands, has no
// note: a look at weight and balance that changes nothing raises none. The
// warning label's caption and colours are put together here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/logic/key_filter.h"

namespace cv612 {

// The note's line in the warning label.
inline constexpr const char* kWeightNotHandedOverNote = "Weight not handed over: press Go in Weight and Balance";
// The note's own colour (&H00BBGGRR, a dark orange, #A04000): a warning
// whatever the colour of the result's warning above it, dark enough to read
// at the label's smallest font on its light grey (a contrast of 5.6:1).
constexpr std::uint32_t kHandOverNoteColour = 0x000040A0;

// The weights of weight and balance's last Go that computed and the loading
// they were computed for (the configuration and the loading boxes, as text:
// wb::HandOverLoading). A Go that computes gives both; a weight left out is
// held by no window.
struct WBGoWeights {
    std::vector<std::string> Loading;
    std::optional<double> Takeoff, Landing;
};

// Weight and balance being left: the loading that stands, which windows it
// handed their weight to, and what each window's weight box holds after the
// hand-over.
struct WBLeave {
    std::vector<std::string> Loading;
    bool TakeoffHanded = false, LandingHanded = false;
    std::string TakeoffBox, LandingBox;
};

// Which window's weight box may miss the weight of weight and balance.
class WeightHandOverNotes {
public:
    // A Go in weight and balance: the weights and loading of one that
    // computed; nothing for one that failed, and when its results are gone
    // (Clear All Data, another configuration selected).
    void WBGo(std::optional<WBGoWeights> go) { lastGo_ = std::move(go); }
    // Weight and balance was left: a window has no note when it was handed
    // its weight now, or when the loading is the last Go's and its weight box
    // holds that Go's weight (whole kg, rounded half up, as handed over); any
    // other window has one.
    void Leave(const WBLeave& leave);
    // The window's Go press ends its note.
    void Go(InputScreen window) { (window == InputScreen::Takeoff ? takeoff_ : landing_) = false; }
    bool Noted(InputScreen window) const { return window == InputScreen::Takeoff ? takeoff_ : landing_; }

private:
    bool HoldsLastGo(const std::vector<std::string>& loading, const std::optional<double>& weight,
                     const std::string& box) const;

    std::optional<WBGoWeights> lastGo_;
    bool takeoff_ = false;
    bool landing_ = false;
};

// The program's notes: they outlast the windows, which are built again on
// every switch through weight and balance.
WeightHandOverNotes& HandOverNotes();

// The warning label as a window shows it: the notice while the results are
// out of date, otherwise the result's warning (lines separated by LF), in
// the notice's colour or the result's; and whether the note stands under it,
// on a line of its own in kHandOverNoteColour.
struct WarningLabelLook {
    std::string Caption;
    std::uint32_t Colour = 0;
    bool Note = false;
};
WarningLabelLook WarningLabelOf(bool outOfDate, const std::string& resultWarning, std::uint32_t resultColour,
                                bool weightNotHandedOver);

}  // namespace cv612
