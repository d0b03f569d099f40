/*
 * Turns mouse positions into changes of the engine's curve. A hit test or an insertion first fixes
 * the row limits for the whole drag, and ShearDragTo then applies each mouse position within them.
 * The points must stay in ascending row order, since the limits are derived from the neighbours by
 * index. Each change ends with ShearSmoothCurve, so that the drawn curve follows the points.
 */
#include "dialogs/shear/shear_curve_editing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "filters/shear/shear.h"

namespace Project {

namespace {

constexpr std::int32_t kBoxCentre = 64;
constexpr std::int32_t kHalfBox = 64;
constexpr std::int32_t kLastColumn = kShearBoxSide - 1;
constexpr std::int32_t kStillUnits = 1;

std::int16_t Narrow(std::int32_t value) { return static_cast<std::int16_t>(value); }

bool IsEndPoint(const ShearEngine& engine, std::int16_t index) { return index == 0 || index == engine.count - 1; }

// Closes the gap by moving the later points down one place, which keeps the row order, and then
// sets last to the new final index.
void DeletePoint(ShearEngine& engine, std::int16_t index) {
  for (std::int32_t j = index; j + 1 < engine.count; ++j) {
    engine.vertical[j] = engine.vertical[j + 1];
    engine.horizontal[j] = engine.horizontal[j + 1];
  }
  --engine.count;
  engine.last = Narrow(engine.count - 1);
}

}  // namespace

// Truncates toward zero: 12.9 gives 12 and -0.7 gives 0.
std::int16_t ShearViewUnit(double coordinate) { return Narrow(static_cast<std::int32_t>(std::trunc(coordinate))); }

std::int16_t ShearHitPoint(const ShearEngine& engine, std::int16_t row) {
  const std::int32_t count = std::min<std::int32_t>(engine.count, kShearMaxPoints);
  for (std::int32_t i = 0; i < count; ++i) {
    // With two points in reach, the one with the lower index wins.
    if (std::abs(engine.vertical[i] - row) <= kShearHitRows) return Narrow(i);
  }
  return -1;
}

ShearDragLimits ShearInsertLimits(const ShearEngine& engine, const Tarvo::CRectL& image, std::int16_t row) {
  ShearDragLimits limits{Narrow(image.top), Narrow(image.left), Narrow(image.bottom), Narrow(image.right)};
  const std::int32_t count = std::min<std::int32_t>(engine.count, kShearMaxPoints);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t y = engine.vertical[i];
    // The last point above the row sets the top, and the first one below sets the bottom and ends
    // the loop. With points at 0, 40 and 127 and the image at 0, row 60 may move from 45 to 122.
    if (y < row) limits.top = Narrow(image.top + y + kShearNeighbourGap);
    if (row < y) {
      limits.bottom = Narrow(image.top + y - kShearNeighbourGap);
      break;
    }
  }
  return limits;
}

ShearDragLimits ShearHitLimits(const ShearEngine& engine, const Tarvo::CRectL& image, std::int16_t index) {
  ShearDragLimits limits{Narrow(image.top), Narrow(image.left - kShearNeighbourGap), Narrow(image.bottom),
                         Narrow(image.right + kShearNeighbourGap)};
  if (index == 0) {
    // Top and bottom become equal, so limiting any row gives the end point's own.
    limits.bottom = Narrow(image.top);
  } else if (index == engine.count - 1) {
    limits.top = Narrow(image.bottom);
  } else {
    limits.top = Narrow(image.top + engine.vertical[index - 1] + kShearNeighbourGap);
    limits.bottom = Narrow(image.top + engine.vertical[index + 1] - kShearNeighbourGap);
  }
  return limits;
}

ShearMove ShearDragTo(ShearEngine& engine, const Tarvo::CRectL& image, const ShearDrag& drag, Tarvo::CPointD& mouse) {
  const std::int16_t index = drag.index;
  if (index < 0 || index >= engine.count) return ShearMove::Unchanged;
  std::int32_t y = ShearViewUnit(mouse.y);
  // Should the limits cross because the neighbours are too close, the top wins; std::clamp would
  // be undefined there.
  y = std::max<std::int32_t>(std::min<std::int32_t>(y, drag.limits.bottom), drag.limits.top);

  const bool endPoint = IsEndPoint(engine, index);
  // Columns 0 to 128 of the box count as inside. At 130 an inner point is deleted, while an end
  // point is pinned to column 127.
  if (std::abs(mouse.x - image.left - kBoxCentre) > kHalfBox) {
    if (!endPoint) {
      DeletePoint(engine, index);
      ShearSmoothCurve(&engine);
      return ShearMove::Deleted;
    }
    mouse.x = std::clamp<double>(mouse.x, image.left, image.left + kLastColumn);
  }

  // An inserted point is compared by the mouse's own row, a hit point by its limited row.
  const std::int32_t comparedRow = drag.inserted ? ShearViewUnit(mouse.y) : y;
  if (std::abs(mouse.x - drag.click.x) <= kStillUnits &&
      std::abs(comparedRow - ShearViewUnit(drag.click.y)) <= kStillUnits) {
    return ShearMove::Unchanged;
  }
  if (!endPoint) engine.vertical[index] = y - image.top;
  // The offset from the centre is stored in fixed point: column 96 becomes 32.0.
  engine.horizontal[index] = (ShearViewUnit(mouse.x) - image.left - kBoxCentre) * Tarvo::os::kFixedOne;
  ShearSmoothCurve(&engine);
  return ShearMove::Moved;
}

}  // namespace Project
