/*
 * Answers every request for the Pinch dialog with a cancel.
 */
#include "filters/common/engine_result.h"
#include "filters/pinch/pinch.h"

namespace Project {

std::int16_t RunPinchDialog() { return kResultCancelled; }

}  // namespace Project
