// What a drag in the Shear curve view does to the engine's curve, apart from the tracker: which point a click
// takes, the rows and columns that the dragged point may reach, and the move, pin or deletion of the point as
// the mouse goes. Rows are compared as truncated 16-bit view rows; only the row decides a hit.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"

namespace Project {

struct ShearEngine;

inline constexpr std::int32_t kShearHitRows = 4;
inline constexpr std::int32_t kShearNeighbourGap = 5;

struct ShearDragLimits {
  std::int16_t top = 0;
  std::int16_t left = 0;
  std::int16_t bottom = 0;
  std::int16_t right = 0;
  bool operator==(const ShearDragLimits&) const = default;
};

// The truncated row or column of a view coordinate, as a 16-bit value.
std::int16_t ShearViewUnit(double coordinate);

// The first point within 4 rows of the row; -1 when none is.
std::int16_t ShearHitPoint(const ShearEngine& engine, std::int16_t row);
// The rows a point inserted at the row may take: 5 rows clear of the points above and below.
ShearDragLimits ShearInsertLimits(const ShearEngine& engine, const Tarvo::CRectL& image, std::int16_t row);
// A hit point's limits: 5 units wider than the box on each side; end points keep their row, inner points stay 5
// rows clear of their neighbours.
ShearDragLimits ShearHitLimits(const ShearEngine& engine, const Tarvo::CRectL& image, std::int16_t index);

enum class ShearMove { Unchanged, Moved, Deleted };

struct ShearDrag {
  std::int16_t index = -1;  // the point dragged
  bool inserted = false;    // it was inserted by this drag
  ShearDragLimits limits;
  Tarvo::CPointD click;
};

// One step of the drag to the mouse position. Leaving the box sideways deletes an inner point and pins an end
// point to the box's edge, correcting mouse.x; a step of at most one unit from the click changes nothing.
ShearMove ShearDragTo(ShearEngine& engine, const Tarvo::CRectL& image, const ShearDrag& drag, Tarvo::CPointD& mouse);

}  // namespace Project
