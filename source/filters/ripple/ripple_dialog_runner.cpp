/*
 * Shows no dialog: every request for one is answered as cancelled.
 */
#include "filters/common/engine_result.h"
#include "filters/ripple/ripple.h"

namespace Project {

std::int16_t RunRippleDialog() { return kResultCancelled; }

}  // namespace Project
