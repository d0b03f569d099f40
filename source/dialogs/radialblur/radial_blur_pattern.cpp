/*
 * Computes the pattern as polylines in view coordinates and draws them over a white ground. One
 * stroke shape is made per grid point relative to the centre, in 16.16 fixed point, then reflected
 * into eight placements and shifted to the centre. The method picks the shape: an arc sampled at
 * five angles, or a segment along the ray from the centre. Drawing recomputes the strokes on each
 * call and keeps no state.
 */
#include "dialogs/radialblur/radial_blur_pattern.h"

#include <array>

#include "filters/common/coordinates.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/paint.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "os/fixed_point.h"

namespace Project {

namespace {

using Tarvo::CPointL;
using Tarvo::os::Fixed;
using Tarvo::os::Fract;

constexpr std::int16_t kSpin = 0;
constexpr std::int16_t kZoom = 1;
constexpr std::int32_t kRadiusStep = 8;
constexpr std::int32_t kLastRadius = 120;
constexpr std::array<std::int32_t, 4> kOffsets{0, 32, 64, 96};
constexpr std::int32_t kFixedShift = 16;
// The spin's arc reaches amount / 2 "degrees" either side, at kMapDegreesPerRadian degrees to the radian.
constexpr Fixed kHalfAmount = 32768;     // amount x 1/2 in 16.16
constexpr Fixed kQuarterAmount = 16384;  // amount x 1/4 in 16.16
constexpr double kZoomSpread = -512;
constexpr double kZoomSpreadUnit = 1.0 / 1024;
constexpr std::int32_t kZoomAmountScale = 200;

// The whole number has to fit the signed 16-bit integer part of a 16.16 value; 120, the largest
// radius, is well inside.
Fixed ToFixed(std::int32_t whole) { return static_cast<Fixed>(whole * Tarvo::os::kFixedOne); }

struct Rotation {
  Fract sine;
  Fract cosine;
};

Rotation RotationBy(Fixed angle) { return {Tarvo::os::FracSin(angle), Tarvo::os::FracCos(angle)}; }

// Rotates (r, d) about the origin: x is r cos - d sin, y is d cos + r sin. The final shift drops
// the fraction by rounding down, so -0.5 becomes -1 and not 0.
CPointL Rotated(std::int32_t r, std::int32_t d, const Rotation& by) {
  const Fixed x = Tarvo::os::FracMul(ToFixed(r), by.cosine) - Tarvo::os::FracMul(ToFixed(d), by.sine);
  const Fixed y = Tarvo::os::FracMul(ToFixed(d), by.cosine) + Tarvo::os::FracMul(ToFixed(r), by.sine);
  return {x >> kFixedShift, y >> kFixedShift};
}

// The eight placements of a point (x, y) round the centre: the four quadrants, then the same with x and y swapped.
CPointL Placed(const CPointL& p, int placement, std::int32_t h, std::int32_t v) {
  // For the point (8, 32), placement 0 gives (h + 8, v + 32), placement 2 gives (h - 8, v - 32)
  // and placement 4 gives (h + 32, v + 8). Reflections keep the distance from the centre, so a
  // mirrored arc is still an arc round it.
  switch (placement) {
    case 0:
      return {h + p.x, v + p.y};
    case 1:
      return {h - p.x, v + p.y};
    case 2:
      return {h - p.x, v - p.y};
    case 3:
      return {h + p.x, v - p.y};
    case 4:
      return {h + p.y, v + p.x};
    case 5:
      return {h - p.y, v + p.x};
    case 6:
      return {h - p.y, v - p.x};
    // Placement 7, the last one; it is the default so that every path returns a value.
    default:
      return {h + p.y, v - p.x};
  }
}

constexpr int kPlacements = 8;

// Four offsets, fifteen radii from 8 to 120 and eight placements make 480 strokes. make runs once
// per grid point, 60 times in all. Some strokes coincide, for example a zoom's placements 0 and 3
// at offset 0, and they are not removed.
template <class MakeStroke>
std::vector<RadialBlurStroke> OnTheGrid(std::int32_t h, std::int32_t v, MakeStroke make) {
  std::vector<RadialBlurStroke> strokes;
  for (const std::int32_t d : kOffsets) {
    for (std::int32_t r = kRadiusStep; r <= kLastRadius; r += kRadiusStep) {
      const RadialBlurStroke shape = make(r, d);
      for (int placement = 0; placement < kPlacements; ++placement) {
        RadialBlurStroke placed;
        placed.reserve(shape.size());
        for (const CPointL& p : shape) placed.push_back(Placed(p, placement, h, v));
        strokes.push_back(std::move(placed));
      }
    }
  }
  return strokes;
}

std::vector<RadialBlurStroke> SpinStrokes(std::int32_t amount, std::int32_t h, std::int32_t v) {
  const Fixed degreesPerRadian = ToFixed(kMapDegreesPerRadian);
  // amount * kHalfAmount is already a 16.16 number: amount 10 gives 5.0, divided by the degrees
  // per radian to get the angle. The product fits 32 bits while the amount stays below 65536.
  const Fixed wide = Tarvo::os::FixDiv(amount * kHalfAmount, degreesPerRadian);
  const Fixed narrow = Tarvo::os::FixDiv(amount * kQuarterAmount, degreesPerRadian);
  const Rotation wideAhead = RotationBy(wide), narrowAhead = RotationBy(narrow);
  const Rotation narrowBehind = RotationBy(-narrow), wideBehind = RotationBy(-wide);
  return OnTheGrid(h, v, [&](std::int32_t r, std::int32_t d) {
    // Five points from one end of the arc to the other: the full angle, half of it, the grid point
    // itself, then the same two backwards. Their order matters, as the points are joined in
    // sequence.
    return RadialBlurStroke{Rotated(r, d, wideAhead), Rotated(r, d, narrowAhead), CPointL{r, d},
                            Rotated(r, d, narrowBehind), Rotated(r, d, wideBehind)};
  });
}

std::vector<RadialBlurStroke> ZoomStrokes(std::int32_t amount, std::int32_t h, std::int32_t v) {
  // The product is -512 / 1024 = -0.5. For amount 100 the share is 100 / 200 = 0.5, so inner is
  // 0.75 and outer is 1.25, and a point at radius 80 becomes a stroke from 60 to 100. Amount 0
  // makes both factors 1 and the stroke a single point.
  const Fixed spread = Tarvo::os::FixMul(Tarvo::os::X2Fix(kZoomSpread), Tarvo::os::X2Fix(kZoomSpreadUnit));
  const Fixed share = Tarvo::os::FixDiv(ToFixed(amount), ToFixed(kZoomAmountScale));
  const Fixed inner = Tarvo::os::kFixedOne + Tarvo::os::FixMul(spread, share);
  const Fixed outer = Tarvo::os::kFixedOne + Tarvo::os::FixMul(-spread, share);
  return OnTheGrid(h, v, [&](std::int32_t r, std::int32_t d) {
    // Both coordinates are scaled by the same factor, which keeps the ends on the ray through the
    // grid point, apart from rounding down.
    return RadialBlurStroke{CPointL{(r * inner) >> kFixedShift, (d * inner) >> kFixedShift},
                            CPointL{(r * outer) >> kFixedShift, (d * outer) >> kFixedShift}};
  });
}

}  // namespace

std::vector<RadialBlurStroke> RadialBlurPatternStrokes(std::int16_t method, std::int32_t amount, std::int32_t h,
                                                       std::int32_t v) {
  if (method == kSpin) return SpinStrokes(amount, h, v);
  if (method == kZoom) return ZoomStrokes(amount, h, v);
  // With an unknown method the picture still gets its ground, frame and centre mark.
  return {};
}

void DrawRadialBlurPattern(Tarvo::CSystemPort& port, const Tarvo::CRectL& imageRect, const Tarvo::CRectL& update,
                           const RadialBlurPicture& picture) {
  const Tarvo::CRectL fill = Tarvo::Intersect(update, imageRect);
  if (!fill.IsEmpty()) port.FillRect(fill, Tarvo::CBrush(Tarvo::kWhiteColor, Tarvo::kCopyTransfer));
  const Tarvo::CPen pen(Tarvo::kBlackColor, 1, 1, Tarvo::kCopyTransfer);
  port.FrameRect(imageRect, pen);
  port.SetPen(pen, true);
  // The stored centre counts from the image's top-left corner, as RadialBlurCentreAt measures it,
  // so the origin is added back here.
  const std::int32_t h = imageRect.left + picture.centreH;
  const std::int32_t v = imageRect.top + picture.centreV;
  // A vertical line and a single point on either side form a small plus at the centre.
  port.DrawLine(h, v - 1, h, v + 1);
  port.DrawLine(h - 1, v, h - 1, v);
  port.DrawLine(h + 1, v, h + 1, v);
  for (const RadialBlurStroke& stroke : RadialBlurPatternStrokes(picture.method, picture.amount, h, v)) {
    // front() needs a stroke with at least one point; the two stroke makers give five or two.
    port.MoveTo(stroke.front());
    for (std::size_t i = 1; i < stroke.size(); ++i) port.LineTo(stroke[i]);
  }
}

}  // namespace Project
