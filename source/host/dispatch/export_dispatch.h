// The dispatcher of the export entry: one export object across the selectors of a run.
#pragma once

#include <cstdint>

namespace Tarvo {

void ExportEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number);

}  // namespace Tarvo
