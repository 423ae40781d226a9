#include "screens/logic/takeoff_logic.h"

namespace cv612 {

TakeoffCheck CheckTakeoffEntry(const TakeoffEntry& entry) {
    TakeoffCheck c;
    c.Text1 = entry.Text1;
    return c;
}
void StoreTakeoffCheck(const TakeoffCheck&, double) {}
ScreenOutput TakeoffFailureOutput(const TakeoffCheck&) { return {}; }
ScreenOutput BuildTakeoffOutput(const OutputFrame&, double) { return {}; }

}  // namespace cv612
