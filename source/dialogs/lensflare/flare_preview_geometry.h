// Where the Lens Flare preview lies in its pane and where a click puts the flare centre, in device pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Project {

// A width x height rectangle centred on the view rectangle, by integer halves.
inline Tarvo::CRectL CentredFlareRect(const Tarvo::CRectL& view, std::int32_t width, std::int32_t height) {
  const std::int32_t left = view.left + view.Width() / 2 - width / 2;
  const std::int32_t top = view.top + view.Height() / 2 - height / 2;
  return {left, top, left + width, top + height};
}

inline Tarvo::CRectL InsetFlareRect(const Tarvo::CRectL& rect) {
  return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

// The centre in preview pixels for a point of the pane (in points, at the backing scale), measured from the inner
// rectangle's corner and kept within 0 .. width - 1 and 0 .. height - 1 of the preview.
inline Tarvo::CPointL FlareCentreAt(const Tarvo::CRectL& inner, const Tarvo::CPointD& where, double scale) {
  const std::int32_t limitX = inner.right - inner.left + 1;
  const std::int32_t limitY = inner.bottom - inner.top + 1;
  const auto x = static_cast<std::int32_t>(std::trunc(where.x * scale)) - inner.left;
  const auto y = static_cast<std::int32_t>(std::trunc(where.y * scale)) - inner.top;
  return {std::clamp(x, 0, std::max(limitX, 0)), std::clamp(y, 0, std::max(limitY, 0))};
}

}  // namespace Project
