/*
 * Turns every pixel about the centre by an angle that falls from the full twirl at the centre to
 * nothing at the rim. BuildTwirlRadiusTables fixes the geometry and works out one sine and cosine
 * per quarter pixel of radius; MapTwirlRows then only measures a pixel's radius, looks up its
 * rotation and writes the resulting point. The tables must therefore be built from the same engine
 * before rows are mapped. The grid tables hold the same falloff in a few coarse steps and are
 * independent of the geometry.
 */
#include "filters/twirl/twirl_map.h"

#include <algorithm>

#include "host/engine_services/hypot_table.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::FixMul;
using Tarvo::os::FixRatio;
using Tarvo::os::FracCos;
using Tarvo::os::FracDiv;
using Tarvo::os::FracMul;
using Tarvo::os::FracSin;
using Tarvo::os::Fract;

namespace {

// Radii are measured in quarter pixels: a 16.16 distance shifted by 14.
constexpr int kQuarterPixelShift = 14;

// Sine and cosine of the rotation where `remaining` of the radius is still to go: the angle falls with its square.
void RotationAt(Fract remaining, Fixed radians, Fract& sine, Fract& cosine) {
  // Halfway out, remaining is 0.5 and its square 0.25, so a twirl of 90 degrees turns the point by
  // 22.5.
  const Fract squared = FracMul(remaining, remaining);
  const Fixed turn = FracMul(squared, radians);
  sine = FracSin(turn);
  cosine = FracCos(turn);
}

}  // namespace

std::int32_t TwirlRadiusSteps(const TwirlEngine& engine, std::int32_t width, std::int32_t height) {
  // The shorter axis is stretched to the longer one when mapping, so the farthest point is the
  // corner of a square. For 100 x 60 both legs are 200 quarter pixels, which gives about 283, or
  // 71 pixels.
  const std::int32_t diameter = 2 * std::max(width, height);
  return ApproxHypot(engine.hypot, diameter, diameter);
}

void BuildTwirlRadiusTables(TwirlEngine& engine) {
  const abi::Rect16& rect = engine.previewRun ? engine.record->outRect : engine.record->filterRect;
  engine.geometryWidth = rect.right - rect.left;
  engine.geometryHeight = rect.bottom - rect.top;
  engine.centreX = static_cast<std::int16_t>(engine.geometryWidth >> 1);
  engine.centreY = static_cast<std::int16_t>(engine.geometryHeight >> 1);
  engine.heightOverWidth =
      FixRatio(static_cast<std::int16_t>(engine.geometryHeight), static_cast<std::int16_t>(engine.geometryWidth));
  engine.widthOverHeight =
      FixRatio(static_cast<std::int16_t>(engine.geometryWidth), static_cast<std::int16_t>(engine.geometryHeight));

  // Half the longer side in quarter pixels: 200 for a side of 100. The twirl ends here, although
  // the table runs on to the corners.
  const std::int32_t radius = 2 * std::max(engine.geometryWidth, engine.geometryHeight);
  engine.radiusSteps = TwirlRadiusSteps(engine, engine.geometryWidth, engine.geometryHeight);
  const auto entries = static_cast<std::size_t>(engine.radiusSteps) + 2;
  engine.rotations.assign(entries, TwirlRotation{});
  // The divisor is negative here and positive in FillTwirlGridTables, so the two sets of tables
  // turn in opposite directions.
  const Fixed radians = FixRatio(engine.working.angle, -kMapDegreesPerRadian);
  for (std::size_t k = 0; k < entries; ++k) {
    // Past the rim the quotient is negative. Held at zero it gives no turn; unclamped, its square
    // would make the corners twirl again.
    const Fract remaining = std::max<Fract>(FracDiv(radius - static_cast<std::int32_t>(k), radius), 0);
    RotationAt(remaining, radians, engine.rotations[k].sine, engine.rotations[k].cosine);
  }
}

void FillTwirlGridTables(TwirlEngine& engine) {
  const Fixed radians = FixRatio(engine.working.angle, kMapDegreesPerRadian);
  // Entry 0 gets the full turn and the last entry the smallest one, at remaining = 1 /
  // kTwirlGridSteps.
  for (int n = kTwirlGridSteps; n >= 1; --n) {
    const Fract remaining = std::max<Fract>(FracDiv(n, kTwirlGridSteps), 0);
    RotationAt(remaining, radians, engine.gridSines[kTwirlGridSteps - n], engine.gridCosines[kTwirlGridSteps - n]);
  }
}

void MapTwirlRows(const TwirlEngine& engine, const MapJob& job) {
  const bool wide = engine.geometryHeight < engine.geometryWidth;
  const bool tall = engine.geometryWidth < engine.geometryHeight;
  const std::int32_t lastStep = static_cast<std::int32_t>(engine.rotations.size()) - 1;
  if (lastStep < 0) return;
  const Fixed centreRow = static_cast<Fixed>(engine.centreY) << Tarvo::os::kFixedShift;
  const Fixed centreColumn = static_cast<Fixed>(engine.centreX) << Tarvo::os::kFixedShift;
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    Fixed dy = (y - engine.centreY) * Tarvo::os::kFixedOne;
    // Stretching the shorter axis makes the twirl an ellipse that fits the rectangle. At 200 x 100
    // a dy of 50 becomes 100, the same reach as dx; the result is shrunk back after the rotation.
    if (wide) dy = FixMul(dy, engine.widthOverHeight);
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      Fixed dx = (x - engine.centreX) * Tarvo::os::kFixedOne;
      if (tall) dx = FixMul(dx, engine.heightOverWidth);
      std::int32_t step = ApproxHypot(engine.hypot, static_cast<std::int16_t>(dx >> kQuarterPixelShift),
                                      static_cast<std::int16_t>(dy >> kQuarterPixelShift));
      if (maskRow) {
        // The mask weakens the twirl by moving the pixel outward in the table. With 283 steps,
        // step 83 and a weight of one half the pixel uses step 183; a weight of zero gives step
        // 283, beyond the rim, where nothing turns.
        step = engine.radiusSteps - FixMul(MaskWeight(maskRow[x]), engine.radiusSteps - step);
      }
      // Keeps the index inside the table for pixels that measure farther out than its last entry.
      step = std::clamp(step, 0, lastStep);
      const auto [sine, cosine] = engine.rotations[static_cast<std::size_t>(step)];
      Fixed vertical = FracMul(dx, sine) + FracMul(dy, cosine);
      if (wide) vertical = FixMul(vertical, engine.heightOverWidth);
      Fixed horizontal = FracMul(dx, cosine) - FracMul(dy, sine);
      if (tall) horizontal = FixMul(horizontal, engine.widthOverHeight);
      *point = MapPoint{centreRow + vertical, centreColumn + horizontal};
    }
  }
}

}  // namespace Project
