/*
 * Builds Pinch's radial profile and maps output pixels to the source positions they are taken
 * from. BuildPinchProfile measures the rectangle and tabulates a displacement factor by distance
 * from the centre; MapPinchRows looks the factor up for each pixel. The profile must be built
 * first, since the mapping also uses the centre and the aspect ratios stored with it.
 */
#include "filters/pinch/pinch_map.h"

#include <algorithm>

#include "filters/common/engine_result.h"

namespace Project {

using Tarvo::os::FixDiv;
using Tarvo::os::Fixed;
using Tarvo::os::FixMul;
using Tarvo::os::FixRatio;
using Tarvo::os::kFixedOne;

namespace {

// Shifting 16.16 right by 14 leaves quarter pixels: one pixel, 65536, becomes 4.
constexpr int kQuarterPixelShift = 14;
// amount x 2048 is amount / 32 in 16.16: 100 % gives 100/128 at the centre, where m^2 (1 - m/2)^2 is 1/4.
constexpr Fixed kAmountScale = 2048;

}  // namespace

std::int32_t PinchProfileSteps(const PinchEngine& engine, std::int32_t width, std::int32_t height) {
  // Twice the longer side is also half that side in quarter pixels. A 100 by 100 rectangle gives
  // 200, and its corner lies about 283 steps from the centre.
  const std::int32_t diameter = 2 * std::max(width, height);
  return ApproxHypot(engine.hypot, diameter, diameter);
}

std::int16_t BuildPinchProfile(PinchEngine& engine) {
  const abi::Rect16& rect = engine.previewRun ? engine.record->outRect : engine.record->filterRect;
  engine.geometryWidth = rect.right - rect.left;
  engine.geometryHeight = rect.bottom - rect.top;
  engine.centreColumn = static_cast<std::int16_t>(engine.geometryWidth / 2);
  engine.centreRow = static_cast<std::int16_t>(engine.geometryHeight / 2);
  engine.widthOverHeight =
      FixRatio(static_cast<std::int16_t>(engine.geometryWidth), static_cast<std::int16_t>(engine.geometryHeight));
  engine.heightOverWidth =
      FixRatio(static_cast<std::int16_t>(engine.geometryHeight), static_cast<std::int16_t>(engine.geometryWidth));
  const std::int32_t diameter = 2 * std::max(engine.geometryWidth, engine.geometryHeight);
  // Leaves before the profile is touched, though the geometry fields already hold the new
  // rectangle.
  if (diameter > kPinchMaxDiameter) return kResultStopped;

  engine.profileSteps = PinchProfileSteps(engine, engine.geometryWidth, engine.geometryHeight);
  engine.profile.assign(static_cast<std::size_t>(engine.profileSteps) + 1, 0);
  const Fixed strength = engine.working.amount * kAmountScale;
  for (std::size_t k = 0; k < engine.profile.size(); ++k) {
    // Falls from 1 at the centre to 0 at the edge of the ellipse and stays 0 towards the corners,
    // where the pixels are not displaced.
    const Fixed inside = std::max<Fixed>(FixDiv(diameter - static_cast<std::int32_t>(k), diameter), 0);
    const Fixed falloff = kFixedOne - inside / 2;
    // At amount 100 the strength is 3.125. Halfway out, inside is 0.5 and falloff 0.75, which
    // gives 0.25 x 0.5625 x 3.125, about 0.44.
    engine.profile[k] = FixMul(FixMul(FixMul(inside, inside), FixMul(falloff, falloff)), strength);
  }
  return kResultOk;
}

void MapPinchRows(const PinchEngine& engine, const MapJob& job) {
  const bool wide = engine.geometryWidth > engine.geometryHeight;
  const bool tall = engine.geometryHeight > engine.geometryWidth;
  const std::int32_t lastStep = static_cast<std::int32_t>(engine.profile.size()) - 1;
  if (lastStep < 0) return;
  const Fixed centreRow = engine.centreRow * kFixedOne;
  const Fixed centreColumn = engine.centreColumn * kFixedOne;
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    Fixed dy = (y - engine.centreRow) * kFixedOne;
    // Stretches the shorter axis so that the ellipse becomes a circle and one radius serves both
    // axes. In a 200 by 100 rectangle, 50 rows from the centre count as 100, as far as the left
    // edge.
    if (wide) dy = FixMul(dy, engine.widthOverHeight);
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      Fixed dx = (x - engine.centreColumn) * kFixedOne;
      if (tall) dx = FixMul(dx, engine.heightOverWidth);
      const std::int32_t step =
          std::clamp(ApproxHypot(engine.hypot, static_cast<std::int16_t>(dx >> kQuarterPixelShift),
                                 static_cast<std::int16_t>(dy >> kQuarterPixelShift)),
                     0, lastStep);
      Fixed scale = engine.profile[static_cast<std::size_t>(step)];
      // The mask weakens the displacement itself instead of blending colours afterwards.
      if (maskRow) scale = FixMul(MaskWeight(maskRow[x]), scale);
      // A positive factor fetches from farther out, which draws the image inwards; a negative one
      // fetches from nearer the centre.
      Fixed sourceY = dy + FixMul(dy, scale);
      Fixed sourceX = dx + FixMul(dx, scale);
      // Undoes the stretch, so that the source position is in image pixels again.
      if (wide) sourceY = FixMul(sourceY, engine.heightOverWidth);
      if (tall) sourceX = FixMul(sourceX, engine.widthOverHeight);
      *point = MapPoint{sourceY + centreRow, sourceX + centreColumn};
    }
  }
}

}  // namespace Project
