/*
 * Fits rectangles into a work area and picks the monitor for a rectangle by the area they share.
 */
#include "os/screen/monitor.h"

#include <algorithm>

namespace Tarvo::os::screen {

namespace {

// With an area from 0 to 1920, a span of 300 at 1900 moves to 1620. The start edge is applied
// last, so it wins when the span is too long.
int32_t ClampSpan(int32_t start, int32_t length, int32_t areaStart, int32_t areaLength) {
  if (start + length > areaStart + areaLength) start = areaStart + areaLength - length;
  return std::max(start, areaStart);
}

int64_t Overlap(const Rect& a, const Rect& b) {
  const Rect common = Intersection(a, b);
  // Widened before multiplying, as the product of two 32-bit sides can overflow 32 bits.
  return int64_t{common.width} * common.height;
}

}  // namespace

Rect ClampToWorkArea(const Rect& rect, const Rect& workArea) {
  Rect clamped = rect;
  clamped.width = std::min(rect.width, workArea.width);
  clamped.height = std::min(rect.height, workArea.height);
  clamped.x = ClampSpan(rect.x, clamped.width, workArea.x, workArea.width);
  clamped.y = ClampSpan(rect.y, clamped.height, workArea.y, workArea.height);
  return clamped;
}

const Monitor* MonitorFor(const std::vector<Monitor>& monitors, const Rect& rect) {
  const Monitor* best = nullptr;
  int64_t bestOverlap = 0;
  for (const Monitor& monitor : monitors) {
    const int64_t overlap = Overlap(monitor.geometry, rect);
    // On equal overlap the earlier monitor stays, and a zero overlap never counts. The answer
    // points into the caller's vector.
    if (overlap > bestOverlap) {
      best = &monitor;
      bestOverlap = overlap;
    }
  }
  if (best != nullptr) return best;
  for (const Monitor& monitor : monitors) {
    if (monitor.primary) return &monitor;
  }
  return monitors.empty() ? nullptr : &monitors.front();
}

}  // namespace Tarvo::os::screen
