// Attributes with sides or axes: a side falls back to its axis, then to the general attribute, then to the
// default ("frame_size_left", "frame_size_x", "frame_size").
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CBuildContext;

// "name_left", "name_top", "name_right", "name_bottom" with their fallbacks.
CRectL ReadSidedAttribute(const CBuildContext& context, const char* name, std::int32_t defaultValue);
// "name_x" and "name_y" with the general attribute as fallback, as a (horizontal, vertical) pair.
CPointL ReadAxisAttribute(const CBuildContext& context, const char* name, std::int32_t defaultValue);

}  // namespace Tarvo
