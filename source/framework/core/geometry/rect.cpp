/*
 * Cuts double rectangles down to 32-bit ones and intersects integer rectangles.
 */
#include "framework/core/geometry/rect.h"

#include <algorithm>

namespace Tarvo {

CRectL::CRectL(const CRectD& rect)
    : left(static_cast<std::int32_t>(rect.left)),
      top(static_cast<std::int32_t>(rect.top)),
      right(static_cast<std::int32_t>(rect.right)),
      bottom(static_cast<std::int32_t>(rect.bottom)) {}

CRectL ToRectL(const CRectD& rect) { return CRectL(rect); }

CRectL ToRectL(double left, double top, double right, double bottom) {
  return CRectL(CRectD(left, top, right, bottom));
}

CRectL Intersect(const CRectL& a, const CRectL& b) {
  const CRectL common(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
  // Rectangles that merely touch also end here: [0, 10) and [10, 20) give left 10 and right 10,
  // which is empty and becomes the zero rectangle.
  return common.IsEmpty() ? CRectL() : common;
}

}  // namespace Tarvo
