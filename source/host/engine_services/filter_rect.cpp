#include "host/engine_services/filter_rect.h"

#include <algorithm>

namespace Project {

void SetFilterRect(abi::Rect16* rect, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (!rect) return;
  rect->left = static_cast<std::int16_t>(left);
  rect->top = static_cast<std::int16_t>(top);
  rect->right = static_cast<std::int16_t>(right);
  rect->bottom = static_cast<std::int16_t>(bottom);
}

bool OffsetFilterRect(abi::Rect16* rect, std::int32_t dh, std::int32_t dv) {
  if (!rect) return false;
  SetFilterRect(rect, rect->left + dh, rect->top + dv, rect->right + dh, rect->bottom + dv);
  return true;
}

bool InsetFilterRect(abi::Rect16* rect, std::int32_t dh, std::int32_t dv) {
  if (!rect) return false;
  SetFilterRect(rect, rect->left + dh, rect->top + dv, rect->right - dh, rect->bottom - dv);
  return true;
}

bool IntersectFilterRect(const abi::Rect16* a, const abi::Rect16* b, abi::Rect16* out) {
  if (!a || !b || !out) return false;
  abi::Rect16 common{};
  common.top = std::max(a->top, b->top);
  common.left = std::max(a->left, b->left);
  common.bottom = std::min(a->bottom, b->bottom);
  common.right = std::min(a->right, b->right);
  if (IsFilterRectEmpty(&common)) {
    SetFilterRect(out, 0, 0, 0, 0);
    return false;
  }
  *out = common;
  return true;
}

bool IsFilterRectEmpty(const abi::Rect16* rect) {
  return !rect || rect->left >= rect->right || rect->top >= rect->bottom;
}

bool IsNonNullPointer(const void* pointer) { return pointer != nullptr; }

}  // namespace Project
