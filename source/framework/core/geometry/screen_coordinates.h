// Between the framework's top-left, y-down coordinates and the screen's bottom-left, y-up ones. H is the height of
// the first screen, 0 without one.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"

namespace Tarvo {

// A rectangle in screen style: origin and size.
struct ScreenRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A region unit is one hundredth of a point.
inline constexpr std::int32_t kRegionUnitsPerPoint = 100;

ScreenRect RectLToScreenRect(const CRectL& rect);
CRectL ScreenRectToRectL(const ScreenRect& rect);
CPointD PointLToScreenPoint(const CPointL& point);
CPointD FlipScreenPoint(const CPointD& point);
double RegionUnitsToPoints(std::int32_t units);

// The same with a given screen height.
ScreenRect RectLToScreenRect(const CRectL& rect, double screenHeight);
CRectL ScreenRectToRectL(const ScreenRect& rect, double screenHeight);

}  // namespace Tarvo
