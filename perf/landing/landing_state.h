// Variables of the landing calculation that the core does not already hold
// (see CoreState).
#pragma once

#include <cstdint>

namespace cv612 {

struct LandingState {
    std::int16_t VrefIncrement = 0;  // kt, 0 or 10
};

}  // namespace cv612
