// The one dispatcher of every format entry, and the format object map behind it.
//
// One object per plug-in number lives in the map from the first selector of a sequence that needs one to that
// sequence's finish; selectors 24 and 25 keep an object alive across sequences and let it go again.
#pragma once

#include <cstdint>

#include "abi/format_record.h"

namespace Tarvo {

class CLumenvaleFormat;

void FormatEntryDispatch(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result,
                         std::int32_t number);

// The number's object, found or made; null only for numbers without a format.
CLumenvaleFormat* FindOrCreateFormatPlugin(std::int32_t number, bool retainRequest, abi::FormatRecord* record,
                                           std::intptr_t* data);

// Finishes and deletes the number's object unless it is retained; a zero *result takes the finish's answer.
void FinishFormatPlugin(std::int32_t number, std::int16_t* result, bool flag);

// The object of a number, or null; for the view-description callback and tests.
CLumenvaleFormat* FindFormatPlugin(std::int32_t number);

}  // namespace Tarvo
