/*
 * Converts between y-down and y-up coordinates by subtracting y from a screen height. The
 * overloads without a height ask for the first screen's height on each call, so converting there
 * and back matches only while it stays the same.
 */
#include "framework/core/geometry/screen_coordinates.h"

#include "os/desktop.h"

namespace Tarvo {
namespace {

double ScreenHeight() { return static_cast<double>(os::FirstScreenHeight()); }

std::int32_t Truncate(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

ScreenRect RectLToScreenRect(const CRectL& rect, double screenHeight) {
  return ScreenRect{static_cast<double>(rect.left), screenHeight - rect.bottom, static_cast<double>(rect.Width()),
                    static_cast<double>(rect.Height())};
}

CRectL ScreenRectToRectL(const ScreenRect& rect, double screenHeight) {
  const std::int32_t left = Truncate(rect.x);
  // The top edge is the origin plus the height, flipped: y 20, height 40 on a screen of 800 gives
  // top 740, bottom 780. Sizes are added to the truncated left and top.
  const std::int32_t top = Truncate(screenHeight - rect.y - rect.height);
  return CRectL(left, top, Truncate(left + rect.width), Truncate(top + rect.height));
}

ScreenRect RectLToScreenRect(const CRectL& rect) { return RectLToScreenRect(rect, ScreenHeight()); }

CRectL ScreenRectToRectL(const ScreenRect& rect) { return ScreenRectToRectL(rect, ScreenHeight()); }

CPointD PointLToScreenPoint(const CPointL& point) {
  return CPointD{static_cast<double>(point.x), ScreenHeight() - point.y};
}

CPointD FlipScreenPoint(const CPointD& point) { return CPointD{point.x, ScreenHeight() - point.y}; }

double RegionUnitsToPoints(std::int32_t units) { return units / 100.0; }

}  // namespace Tarvo
