/*
 * Answers each request for the Polar dialog with a cancel.
 */
#include "filters/common/engine_result.h"
#include "filters/polar/polar.h"

namespace Project {

std::int16_t RunPolarDialog() { return kResultCancelled; }

}  // namespace Project
