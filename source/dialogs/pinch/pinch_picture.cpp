/*
 * Computes the bent grid of the picture in two stages. FillPinchProfile turns the amount into a
 * table of displacement factors by distance from the centre, and PinchPictureSegments moves sample
 * points of the straight grid by them and joins the points. The table lives in the engine, so it
 * must be rebuilt after a change of amount and before drawing.
 */
#include "dialogs/pinch/pinch_picture.h"

#include <algorithm>

#include "dialogs/preview/mirrored_segments.h"
#include "dialogs/preview/p_static_view.h"
#include "filters/pinch/pinch.h"

namespace Project {

namespace {

using Tarvo::os::Fixed;
using Tarvo::os::FixMul;

constexpr std::int32_t kSide = 128;
constexpr std::int32_t kCentre = 64;
constexpr std::int32_t kSpacing = 8;
constexpr int kGridLines = 7;
constexpr std::int32_t kSampleStep = 2;
constexpr std::int32_t kSegmentStep = 4;
constexpr std::int32_t kReach = 64;
constexpr std::int32_t kAmountScale = -2048;  // amount x -2048 in 16.16 is -amount / 32

std::uint8_t Unit(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xff); }

}  // namespace

void FillPinchProfile(std::int16_t amount, Fixed* profile, int entries) {
  const Fixed strength = amount * kAmountScale;
  for (int i = 0; i < entries; ++i) {
    // For amount 50 and i = 32, b is 0.5, c is 0.25, d is 0.75 and strength is -1.5625, which
    // gives about -0.22.
    const Fixed b = std::max(0, kReach - i) * (Tarvo::os::kFixedOne / kReach);
    const Fixed c = FixMul(b, b);
    const Fixed d = Tarvo::os::kFixedOne - (b >> 1);
    profile[i] = FixMul(FixMul(FixMul(c, d), d), strength);
  }
}

std::vector<PinchSegment> PinchPictureSegments(const Fixed* profile, int entries, const HypotTable& hypot) {
  std::vector<PinchSegment> segments{{Unit(kCentre), 0, Unit(kCentre), Unit(kSide)},
                                     {0, Unit(kCentre), Unit(kSide), Unit(kCentre)}};
  for (int k = 1; k <= kGridLines; ++k) {
    // Lines on one side of the centre are enough, as the mirroring supplies the rest.
    const std::int32_t d = -kSpacing * k;
    std::uint8_t xs[kReach + 1] = {}, ys[kReach + 1] = {};
    for (std::int32_t u = 0; u <= kReach; u += kSampleStep) {
      // The farthest sample, 56 by 64, is about 85 from the centre; the clamp keeps a shorter
      // table from being overrun.
      const int rho = std::clamp(ApproxHypot(hypot, d, u), 0, entries - 1);
      const Fixed m = profile[rho];
      // An integer times a 16.16 factor gives an integer. With d = -32 and a factor of -0.22 the
      // shift is 7, so x goes from 32 to 39, nearer the centre at 64.
      xs[u] = Unit(kCentre + d + FixMul(d, m));
      ys[u] = Unit(kCentre + u + FixMul(u, m));
    }
    // Only sampled entries hold points, so kSegmentStep must stay a multiple of kSampleStep.
    for (std::int32_t u = 0; u + kSegmentStep <= kReach; u += kSegmentStep) {
      AddMirroredSegments(kSide, xs[u], ys[u], xs[u + kSegmentStep], ys[u + kSegmentStep], segments);
    }
  }
  return segments;
}

void BuildPinchPictureProfile(PinchEngine& engine) {
  FillPinchProfile(engine.working.amount, engine.dialogCurve, kPinchDialogCurvePoints);
}

void DrawPinchPicture(PStaticView& view, const PinchEngine& engine) {
  view.BeginGrid();
  for (const PinchSegment& s : PinchPictureSegments(engine.dialogCurve, kPinchDialogCurvePoints, engine.hypot)) {
    view.GridMoveTo(s[0], s[1]);
    view.GridLineTo(s[2], s[3]);
  }
  view.ShowGrid();
}

}  // namespace Project
