// Shear: shifts every row of the filter rectangle sideways by a smooth curve drawn from top to bottom through up to
// 50 control points in a 128-unit box. Rows never move up or down; pixels pushed past an edge wrap around or repeat
// the edge.
//
// This is what the Shear dialog and its curve editor see of the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/engine_block.h"
#include "os/fixed_point.h"
#include "os/memory.h"

namespace Project {

inline constexpr int kShearMaxPoints = 50;
inline constexpr int kShearBoxSide = 128;
inline constexpr int kShearBoxEntries = kShearBoxSide + 1;  // rows 0..128
inline constexpr std::int32_t kShearPreviewWidth = 300;
inline constexpr std::int32_t kShearPreviewHeight = 150;

enum class ShearUndefinedAreas : std::int16_t {
  WrapAround = 0,
  RepeatEdgePixels = 1,
};

struct ShearParams {
  std::int16_t undefinedAreas;                   // a ShearUndefinedAreas
  std::int16_t count;                            // points in use
  std::int16_t first;                            // the curve runs from this point
  std::int16_t last;                             // to this one
  Tarvo::os::Fixed horizontal[kShearMaxPoints];  // box units, 0 no shift, positive to the right
  std::int32_t vertical[kShearMaxPoints];        // box rows, 1 at the top to 128 at the bottom, increasing
};
static_assert(sizeof(ShearParams) == 408);
static_assert(offsetof(ShearParams, undefinedAreas) == 0 && offsetof(ShearParams, count) == 2);
static_assert(offsetof(ShearParams, first) == 4 && offsetof(ShearParams, last) == 6);
static_assert(offsetof(ShearParams, horizontal) == 8 && offsetof(ShearParams, vertical) == 208);

// Two points on the centre line, top and bottom: no shift.
ShearParams ShearDefaults();

// The engine's tables come from the plain heap, so that a failed allocation, real or forced, ends in -108.
using ShearTable = std::vector<Tarvo::os::Fixed, Tarvo::os::HeapAllocator<Tarvo::os::Fixed>>;

struct ShearEngine : EngineBlock {
  // Working copies.
  std::int16_t undefinedAreas = 0;
  std::int16_t count = 0;
  std::int16_t first = 0;
  std::int16_t last = 0;
  Tarvo::os::Fixed horizontal[kShearMaxPoints]{};  // rescaled in place by the table builder
  std::int32_t vertical[kShearMaxPoints]{};
  Tarvo::os::Fixed tangents[kShearMaxPoints]{};

  // The curve: entry r + 1 of the displacement table is row r's offset in 16.16 pixels, negated; the box curve is
  // the curve's position at each box row.
  ShearTable displacement;
  Tarvo::os::Fixed boxCurve[kShearBoxEntries]{};
  bool targetIsBox = true;  // where ShearSmoothCurve writes

  std::int32_t geometryHeight = 0;
  std::int32_t geometryWidth = 0;
  std::int64_t wrapWidth = 0;
  std::int32_t bandHeight = 0;
  ShearTable rowBuffer;             // one column coordinate per pixel of a band
  std::int16_t curveBoxOrigin = 0;  // the view row of the box's top, set by the dialog
  bool invalidPoints = false;       // a script's points that cannot make a curve
};

// The dialog's own copy of the curve.
struct ShearCurve {
  Tarvo::os::Fixed boxCurve[kShearBoxEntries]{};
  std::int16_t count = 0;
  Tarvo::os::Fixed horizontal[kShearMaxPoints]{};
  std::int32_t vertical[kShearMaxPoints]{};
};

void ShearMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

ShearEngine* CurrentShearEngine();

// Geometry from the output rectangle while the dialog shows, else from the filter rectangle.
void ShearPreparePreview(ShearEngine* engine);
// The displacement table from the curve, and the row buffer; -108 in the result when they cannot be made.
void ShearAllocTables(ShearEngine* engine);
void ShearFreeTables(ShearEngine* engine);
void ShearBuildCurveTable(ShearEngine* engine);
void ShearSmoothCurve(ShearEngine* engine);
// Maps and samples the record's output band; outside the dialog, reports progress and moves to the next band.
void ShearRenderPreview(ShearEngine* engine);
void ShearSaveCurve(const ShearEngine* engine, ShearCurve* copy);
void ShearRestoreCurve(ShearEngine* engine, const ShearCurve* copy);
// The engine's half of inserting a point where the user clicked in the curve view (column x, row y of the view):
// the index is the first point from 1 below the click, else `remembered` (nothing when that is -1), which is then
// kept. Answers whether a point was inserted.
bool ShearInsertPoint(ShearEngine* engine, std::int32_t x, std::int32_t y, std::int16_t* remembered);

// The dialog runner (true when confirmed) and the preview's memory reservation at prepare.
bool RunShearDialog(ShearEngine* engine);
void ReserveShearPreview();

}  // namespace Project
