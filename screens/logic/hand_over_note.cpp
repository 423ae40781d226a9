#include "screens/logic/hand_over_note.h"

#include "screens/logic/result_freshness.h"

namespace cv612 {

WeightHandOverNotes& HandOverNotes() {
    static WeightHandOverNotes notes;
    return notes;
}

WarningLabelLook WarningLabelOf(bool outOfDate, const std::string& resultWarning, std::uint32_t resultColour,
                                bool weightNotHandedOver) {
    WarningLabelLook look{outOfDate ? std::string(kInputsChangedNotice) : resultWarning,
                          outOfDate ? kNoticeColour : resultColour};
    if (!weightNotHandedOver) return look;
    if (look.Caption.empty()) look.Colour = kNoticeColour;
    else look.Caption += '\n';
    look.Caption += kWeightNotHandedOverNote;
    return look;
}

}  // namespace cv612
