/*
 * Paints the curve view from the engine's state without changing it. The order of drawing matters:
 * the white fill erases the old picture, the grid goes on top and leaves a plain pen for the
 * curve's dots, and the control points come last so that they cover the curve.
 */
#include "dialogs/shear/shear_curve_view.h"

#include <algorithm>
#include <cstdint>

#include "filters/shear/shear.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"

namespace Project {

namespace {

constexpr std::int32_t kGridEnd = 130;
constexpr std::int32_t kGridLines[] = {32, 64, 96};
constexpr std::int32_t kBoxCentre = 64;
constexpr std::int32_t kCurveRows = kShearBoxSide - 1;  // rows 0..126 show table entries 1..127
constexpr std::int32_t kHalfMarker = 2;
constexpr std::int32_t kHairline = 1;
constexpr std::int32_t kSameAsWidth = -1;

// Whole box units, rounded down.
std::int32_t Column(Tarvo::os::Fixed offset) { return kBoxCentre + (offset >> 16); }

}  // namespace

void DrawShearGrid(Tarvo::CSystemPort& port) {
  Tarvo::CPaintPattern dotted;
  dotted.dashLengths = {1, 1};
  port.SetPen(Tarvo::CPen(dotted, kHairline, kSameAsWidth, Tarvo::kCopyTransfer), true);
  for (const std::int32_t at : kGridLines) {
    port.DrawLine(0, at, kGridEnd, at);
    port.DrawLine(at, 0, at, kGridEnd);
  }
  // Replaces the dashed pen, with which the curve's dots would otherwise be drawn.
  port.SetPen(Tarvo::CPen(kHairline, kSameAsWidth, Tarvo::kCopyTransfer), true);
}

void ShearDrawCurve(Tarvo::CSystemPort& port, const Tarvo::CRectL& bounds, const ShearEngine& engine) {
  port.FillRect(bounds, Tarvo::CBrush(Tarvo::kWhiteColor, Tarvo::kCopyTransfer));
  port.FrameRect(bounds, Tarvo::CPen(Tarvo::kBlackColor, kHairline, kSameAsWidth, Tarvo::kCopyTransfer));
  DrawShearGrid(port);
  for (std::int32_t row = 0; row < kCurveRows; ++row) {
    // Table entry 0 is skipped: row 0 shows entry 1.
    const std::int32_t x = Column(engine.boxCurve[row + 1]);
    // A line that ends where it starts marks a single dot, so neighbouring rows are not joined.
    port.MoveTo(x, row);
    port.LineTo(x, row);
  }
  const Tarvo::CBrush black(Tarvo::kBlackColor, Tarvo::kCopyTransfer);
  // Keeps the loop within kShearMaxPoints even if the count is larger.
  const std::int32_t count = std::min<std::int32_t>(engine.count, kShearMaxPoints);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t x = Column(engine.horizontal[i]);
    const std::int32_t v = engine.vertical[i];
    // The right and bottom edges are exclusive, hence the added 1: a point at column 64 covers
    // columns 62 to 66.
    port.FillRect(Tarvo::CRectL{x - kHalfMarker, v - kHalfMarker, x + kHalfMarker + 1, v + kHalfMarker + 1}, black);
  }
}

}  // namespace Project
