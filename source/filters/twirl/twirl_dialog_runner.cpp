/*
 * Answers each request for the Twirl dialog with the cancelled result.
 */
#include "filters/common/engine_result.h"
#include "filters/twirl/twirl.h"

namespace Project {

std::int16_t RunTwirlDialog() { return kResultCancelled; }

}  // namespace Project
