// The one dispatcher of every filter entry.
//
// It keeps one filter object alive across the calls of a run, makes it when needed, forwards each selector to the
// object's handler, deletes the object when the run ends or fails, and never lets an exception reach the host.
#pragma once

#include <cstdint>

namespace Tarvo {

void FilterEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number);

}  // namespace Tarvo
