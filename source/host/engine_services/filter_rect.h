// Operations on the host's 16-bit rectangles (top, left, bottom, right; bottom and right exclusive).
//
// A rectangle is empty when left >= right or top >= bottom. Every operation tolerates a null rectangle.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"

namespace Project {

void SetFilterRect(abi::Rect16* rect, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
bool OffsetFilterRect(abi::Rect16* rect, std::int32_t dh, std::int32_t dv);
bool InsetFilterRect(abi::Rect16* rect, std::int32_t dh, std::int32_t dv);
// The common part of a and b; an empty one becomes all zeros and answers false.
bool IntersectFilterRect(const abi::Rect16* a, const abi::Rect16* b, abi::Rect16* out);
bool IsFilterRectEmpty(const abi::Rect16* rect);
bool IsNonNullPointer(const void* pointer);

}  // namespace Project
