/*
 * Holds the one application state; resetting assigns a default-built Module1.
 */
#include "common/app_state.h"

namespace cv612 {

Module1 App;

void ResetAppState() { App = Module1(); }

}  // namespace cv612
