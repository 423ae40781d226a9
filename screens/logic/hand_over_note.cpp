/*
 * Keeps the weight hand-over notes in one function-local static, so they outlast rebuilt windows.
 * Leave compares the current loading and box texts with the last computing Go to set each window's
 * note, and WarningLabelOf builds the label.
 */
#include "screens/logic/hand_over_note.h"

#include "base/rounding.h"
#include "base/strict_number.h"
#include "screens/logic/result_freshness.h"

namespace cv612 {

WeightHandOverNotes& HandOverNotes() {
    static WeightHandOverNotes notes;
    return notes;
}

bool WeightHandOverNotes::HoldsLastGo(const std::vector<std::string>& loading, const std::optional<double>& weight,
                                      const std::string& box) const {
    // The box must parse strictly and equal the rounded weight: 20345.5 rounds to 20346, so the
    // box "20346" matches.
    if (!lastGo_ || !weight || lastGo_->Loading != loading) return false;
    const std::optional<double> held = StrictNumber(box);
    return held && *held == RoundHalfUp(*weight);
}

void WeightHandOverNotes::Leave(const WBLeave& l) {
    // A window handed a weight on this leave loses its note whatever its box holds.
    takeoff_ = !l.TakeoffHanded && !HoldsLastGo(l.Loading, lastGo_ ? lastGo_->Takeoff : std::nullopt, l.TakeoffBox);
    landing_ = !l.LandingHanded && !HoldsLastGo(l.Loading, lastGo_ ? lastGo_->Landing : std::nullopt, l.LandingBox);
}

WarningLabelLook WarningLabelOf(bool outOfDate, const std::string& resultWarning, std::uint32_t resultColour,
                                bool weightNotHandedOver) {
    // The out-of-date notice replaces the result's warning and colour; the note flag passes
    // through unchanged.
    return {outOfDate ? std::string(kInputsChangedNotice) : resultWarning, outOfDate ? kNoticeColour : resultColour,
            weightNotHandedOver};
}

}  // namespace cv612
