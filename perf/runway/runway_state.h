// Variables of the wet and contaminated runway takeoff that the core does not
// already hold (see CoreState).
#pragma once

namespace cv612 {

struct RunwayState {
    bool operator==(const RunwayState&) const = default;  // field by field
};

}  // namespace cv612
