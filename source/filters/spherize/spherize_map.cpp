/*
 * Turns output pixels into source positions through a table of radial factors, source radius over
 * destination radius in 16.16, with one entry per quarter pixel. BuildSpherizeProfile has to run
 * first: it sets the centre, the side ratios and the table that the mappers read. The mappers
 * leave the engine unchanged and write only to the caller's buffer. A rectangle that is not square
 * is handled by stretching its shorter side to the longer one, looking up the factor there and
 * scaling the moved offset back. The dialog's picture has a small table of its own.
 */
#include "filters/spherize/spherize_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "filters/common/wide_fixed.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::kFixedOne;

namespace {

// Half of the last kept bit: added before a shift by 16, it rounds to nearest.
constexpr std::int64_t kHalf = 1 << 15;
constexpr Fixed kLargest = std::numeric_limits<Fixed>::max();
constexpr Fixed kRightAngle = 102942;  // pi / 2 in 16.16
constexpr double kArcSineCorrection = 1.000002836;
constexpr double kSineCorrection = 0.9999971644;
constexpr double kFractScale = 1073741824.0;  // 2^30
// A 16.16 distance shifted by this counts quarter pixels: 1.0 is 65536, which gives 4.
// SineOfFraction uses the same 14 as the gap between 30 and 16 fraction bits.
constexpr int kQuarterPixelShift = 14;
// The product of two 16.16 values has 32 fraction bits, so dropping 30 leaves quarter pixels.
constexpr int kFractToQuarterShift = 30;
constexpr std::int32_t kPercent = 100;
constexpr std::int32_t kDialogPercent = 101;
// Points from 63 up to 100 lie at or past the edge and repeat the edge's value.
constexpr std::int32_t kDialogRadius = 63;
constexpr Fixed kFlatBelowZero = 0xFFFF;
// The int32 limits after the same shift by 14 as other sines: 0x7FFFFFFF becomes 0x1FFFF.
constexpr Fixed kSineHigh = 0x1FFFF;
constexpr Fixed kSineLow = -0x20000;

// The two products of the map: rounded and truncated, both over 64 bits with an arithmetic shift.
constexpr std::int64_t RoundedMul(std::int64_t a, std::int64_t b) { return (a * b + kHalf) >> 16; }
// The shift rounds towards minus infinity, so -1 times 0.5 in raw units gives -1 here but 0 from
// RoundedMul.
constexpr std::int64_t TruncatedMul(std::int64_t a, std::int64_t b) { return (a * b) >> 16; }

// (numerator << 16) / divisor taken over the divisor's side as an int16, the largest int32 for a zero divisor.
Fixed SideRatio(std::int32_t numerator, std::int32_t divisor) {
  const auto side = static_cast<std::int16_t>(divisor);
  if (side == 0) return numerator < 0 ? std::numeric_limits<Fixed>::min() : kLargest;
  return wide::Saturate((static_cast<std::int64_t>(numerator) << 16) / side);
}

// The arc sine of m (16.16, 0..1) as a fraction of a right angle, 16.16.
std::int64_t ArcSineFraction(std::int64_t m) {
  // The angle is atan2(m, sqrt(1 - m * m)), which stays finite at m = 1. An m above 1 would make
  // the root's argument negative, so callers cap it first. For m = 0.5 the angle is 30 degrees and
  // the result about a third.
  const std::int64_t c = kFixedOne - RoundedMul(m, m);
  const double root = std::floor(std::sqrt(static_cast<double>(c) / kFixedOne) * kFractScale);
  const double u = std::min(root, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  const Fixed angle =
      Tarvo::os::X2Fix(std::atan2(static_cast<double>(m) / kFixedOne, u / kFractScale) * kArcSineCorrection);
  return static_cast<std::int64_t>(std::trunc(static_cast<double>(angle) * kFixedOne / kRightAngle));
}

// sin(m x pi / 2) for m in 16.16, converted as a 2.30 value is turned into 16.16.
std::int64_t SineOfFraction(std::int64_t m) {
  // For m = 0.5 the angle is 45 degrees and the result about 46340, or 0.707.
  const std::int64_t angle = RoundedMul(m, kRightAngle);
  const double s = std::sin(static_cast<double>(angle) / kFixedOne * kSineCorrection) * kFractScale;
  if (s >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return kSineHigh;
  if (s <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return kSineLow;
  return static_cast<std::int64_t>(std::trunc(s)) >> kQuarterPixelShift;
}

// The mixed radius over m, in 16.16; the quotients truncate towards zero.
Fixed RatioOver(std::int64_t mixed, std::int32_t percent, std::int64_t m) {
  // Dividing by the percentage first drops its remainder, so the order affects the last bits. m
  // must not be zero.
  return wide::Saturate((mixed / percent) * kFixedOne / m);
}

// Blends the arc sine with m itself by the amount. At amount 100 and m = 0.5 the factor is about
// 0.667, so the source lies nearer the centre and the picture is magnified.
Fixed BulgeEntry(std::int32_t amount, std::int64_t m, std::int32_t percent) {
  // RatioOver cannot divide by zero, so the centre gets a fixed entry; a pixel there has offset
  // zero, and its product is zero whatever the factor.
  if (m == 0) return kLargest;
  const std::int64_t v = ArcSineFraction(m);
  return RatioOver(amount * v + (percent - amount) * m, percent, m);
}

// The amount is negative here, so both weights are positive. At -100 and m = 0.5 the factor is
// about 1.414: the source lies further out and the picture shrinks.
Fixed PinchEntry(std::int32_t amount, std::int64_t m, std::int32_t percent) {
  if (m == 0) return kFlatBelowZero;
  const std::int64_t s = SineOfFraction(m);
  return RatioOver((amount + percent) * m - amount * s, percent, m);
}

// The factor moved from 1 towards P in proportion to the mask byte over 256.
Fixed Masked(Fixed factor, std::uint8_t q) {
  // Mask byte 0 gives exactly 1, so the pixel stays put; 255 stops 1/256 short of the full factor.
  // A factor of 0.5 with byte 128 gives 0.75.
  return static_cast<Fixed>(kFixedOne +
                            ((static_cast<std::int64_t>(q) * (factor - std::int64_t{kFixedOne}) + 128) >> 8));
}

}  // namespace

float SpherizeHypot(float a, float b) {
  return static_cast<float>(
      std::sqrt(static_cast<double>(a) * static_cast<double>(a) + static_cast<double>(b) * static_cast<double>(b)));
}

std::int32_t SpherizeProfileSteps(std::int32_t width, std::int32_t height) {
  // Twice the longer side is half that side in quarter pixels, so the hypotenuse runs from the
  // centre to a corner of the stretched square: 100 by 60 gives hypot(200, 200), cut to 282.
  const auto diameter = static_cast<float>(2 * std::max(width, height));
  return static_cast<std::int32_t>(std::hypotf(diameter, diameter));
}

void BuildSpherizeProfile(SpherizeEngine& engine) {
  const abi::Rect16& rect = engine.previewRun ? engine.record->outRect : engine.record->filterRect;
  const std::int32_t width = rect.right - rect.left;
  const std::int32_t height = rect.bottom - rect.top;
  engine.geometryWidth = width;
  engine.geometryHeight = height;
  engine.centreColumn = static_cast<std::int16_t>(width / 2);
  engine.centreRow = static_cast<std::int16_t>(height / 2);
  engine.heightOverWidth = SideRatio(height, width);
  engine.widthOverHeight = SideRatio(width, height);

  const std::int32_t diameter = 2 * std::max(width, height);
  engine.profileSteps = SpherizeProfileSteps(width, height);
  // The edge radius in quarter pixels, one pixel inside the inscribed circle.
  const std::int64_t edge = diameter - 4;
  const std::int32_t amount = engine.working.amount;
  // The extra entry makes index N valid and leaves at least one entry even for an empty rectangle,
  // which FactorAt's clamp relies on.
  engine.profile.assign(static_cast<std::size_t>(std::max(engine.profileSteps, 0)) + 1, 0);
  for (std::size_t i = 0; i < engine.profile.size(); ++i) {
    const auto step = static_cast<std::int64_t>(i);
    if (amount >= 0) {
      // Past the edge m stays at 1 and the factor at about 1, so pixels outside the ellipse keep
      // their place. With a side of 100 the edge is 196, and step 98 gives m = 0.5. A longer side
      // of 2 makes the edge 0, hence the test before dividing.
      const std::int64_t m =
          edge == 0
              ? kFixedOne
              : std::min<std::int64_t>(
                    static_cast<std::int64_t>(std::trunc(static_cast<double>(step) * kFixedOne / edge)), kFixedOne);
      engine.profile[i] = BulgeEntry(amount, m, kPercent);
    } else {
      std::int64_t m = edge == 0 ? kFixedOne - 1 : step * kFixedOne / edge;
      if (m >= kFixedOne) m = kFixedOne - 1;
      engine.profile[i] = PinchEntry(amount, m, kPercent);
    }
  }
}

// The curves are swapped against BuildSpherizeProfile: a positive amount takes the sine here, the
// inverse of the arc sine used there. The weights add up to 101, so even amount 100 keeps one part
// in 101 of the straight line.
void FillSpherizeDialogProfile(SpherizeEngine& engine) {
  const std::int32_t amount = engine.working.amount;
  for (int i = 0; i < kSpherizeDialogProfilePoints; ++i) {
    const std::int64_t m = static_cast<std::int64_t>(std::trunc(static_cast<double>(i) * kFixedOne / kDialogRadius));
    if (amount <= 0) {
      const std::int64_t capped = std::min<std::int64_t>(m, kFixedOne);
      if (capped == 0) {
        engine.dialogProfile[i] = kLargest;
        continue;
      }
      const std::int64_t v = ArcSineFraction(capped);
      engine.dialogProfile[i] = RatioOver((amount + kDialogPercent) * capped - amount * v, kDialogPercent, capped);
    } else {
      const std::int64_t capped = std::min<std::int64_t>(m, kFixedOne - 1);
      if (capped == 0) {
        engine.dialogProfile[i] = kFlatBelowZero;
        continue;
      }
      const std::int64_t s = SineOfFraction(capped);
      engine.dialogProfile[i] = RatioOver(amount * s + (kDialogPercent - amount) * capped, kDialogPercent, capped);
    }
  }
}

namespace {

// The profile's factor at a distance, weakened by the pixel's mask byte when there is a mask.
Fixed FactorAt(const SpherizeEngine& engine, std::int64_t index, const std::uint8_t* maskRow, std::int32_t x) {
  // Needs a profile that is not empty; both mappers return early without one. Distances past the
  // table take its last entry.
  const auto last = static_cast<std::int64_t>(engine.profile.size()) - 1;
  const Fixed p = engine.profile[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))];
  return maskRow ? Masked(p, maskRow[x]) : p;
}

// One pixel's source, in 16.16 over 64 bits, relative to the geometry's top-left corner.
struct Source {
  std::int64_t row;
  std::int64_t column;
};

// Only columns move, by the horizontal distance from the centre.
std::int64_t HorizontalOnlyColumn(const SpherizeEngine& engine, std::int64_t dx, const std::uint8_t* maskRow,
                                  std::int32_t x) {
  const std::int64_t centreColumn = static_cast<std::int64_t>(engine.centreColumn) * kFixedOne;
  if (engine.geometryWidth < engine.geometryHeight) {
    // The table is scaled to the longer side, so dx is stretched by height over width. At 100 by
    // 200, a dx of 25 pixels becomes 50 and reads entry 200.
    const std::int64_t p = dx * engine.heightOverWidth;
    const Fixed f = FactorAt(engine, std::abs(p >> kFractToQuarterShift), maskRow, x);
    return centreColumn + RoundedMul(RoundedMul(f, p >> 16), engine.widthOverHeight);
  }
  const Fixed f = FactorAt(engine, std::abs(dx >> kQuarterPixelShift), maskRow, x);
  return centreColumn + TruncatedMul(f, dx);
}

// Only rows move, by the vertical distance from the centre.
std::int64_t VerticalOnlyRow(const SpherizeEngine& engine, std::int32_t y, std::int64_t dy, const std::uint8_t* maskRow,
                             std::int32_t x) {
  const std::int64_t centreRow = static_cast<std::int64_t>(engine.centreRow) * kFixedOne;
  if (engine.geometryHeight < engine.geometryWidth) {
    // A whole row count times a 16.16 ratio is already 16.16, so the quarter pixel shift is 14
    // here, not 30. In this branch f is the distance and p the factor.
    const std::int64_t f = static_cast<std::int64_t>(engine.widthOverHeight) * (y - engine.centreRow);
    const Fixed p = FactorAt(engine, std::abs(f >> kQuarterPixelShift), maskRow, x);
    return centreRow + RoundedMul(RoundedMul(f, p), engine.heightOverWidth);
  }
  const Fixed p = FactorAt(engine, std::abs(dy >> kQuarterPixelShift), maskRow, x);
  return centreRow + TruncatedMul(dy, p);
}

// Both move, by the distance from the centre of the rectangle stretched to a square.
Source NormalSource(const SpherizeEngine& engine, std::int32_t x, std::int64_t dx, std::int64_t dy,
                    const std::uint8_t* maskRow) {
  const std::int32_t width = engine.geometryWidth;
  const std::int32_t height = engine.geometryHeight;
  const std::int64_t hw = engine.heightOverWidth;
  const std::int64_t wh = engine.widthOverHeight;
  const std::int64_t centreRow = static_cast<std::int64_t>(engine.centreRow) * kFixedOne;
  const std::int64_t centreColumn = static_cast<std::int64_t>(engine.centreColumn) * kFixedOne;
  std::int64_t stretchedDy = dy;
  if (width > height) stretchedDy = TruncatedMul(dy, wh);
  // Quarter pixels fit an int16 up to 8191 pixels from the centre; half of the largest side, 5750
  // pixels, gives 23000.
  const auto dyq = static_cast<std::int16_t>(stretchedDy >> kQuarterPixelShift);
  if (height > width) {
    const std::int64_t p = dx * hw;
    const auto k = static_cast<std::int64_t>(SpherizeHypot(
        static_cast<float>(static_cast<std::int16_t>(p >> kFractToQuarterShift)), static_cast<float>(dyq)));
    const Fixed f = FactorAt(engine, k, maskRow, x);
    return {centreRow + RoundedMul(stretchedDy, f), centreColumn + RoundedMul(RoundedMul(p >> 16, f), wh)};
  }
  const auto k = static_cast<std::int64_t>(
      SpherizeHypot(static_cast<float>((x - engine.centreColumn) * 4), static_cast<float>(dyq)));
  // One factor serves both axes, which keeps the movement radial in the stretched square. At 200
  // by 100, dx 30 and dy 20 become 120 and 160 quarter pixels, so k is 200; at amount 100 the
  // factor is about 0.667 and the source offset about 20 columns and 13.3 rows.
  const Fixed f = FactorAt(engine, k, maskRow, x);
  std::int64_t offset = RoundedMul(stretchedDy, f);
  if (width > height) offset = RoundedMul(offset, hw);
  return {centreRow + offset, centreColumn + TruncatedMul(f, dx)};
}

}  // namespace

void MapSpherizeColumns(const SpherizeEngine& engine, std::int64_t* columns, std::int32_t firstColumn,
                        std::int32_t endColumn) {
  // Without a profile the caller's slots stay as they were.
  if (engine.profile.empty()) return;
  for (std::int32_t x = firstColumn; x < endColumn; ++x, ++columns) {
    const std::int64_t dx = static_cast<std::int64_t>(x - engine.centreColumn) * kFixedOne;
    *columns = HorizontalOnlyColumn(engine, dx, nullptr, x);
  }
}

void MapSpherizeRows(const SpherizeEngine& engine, const SpherizeRows& job) {
  if (engine.profile.empty()) return;
  const auto mode = static_cast<SpherizeMode>(engine.working.mode);
  // Runs on across rows without a gap, so the buffer needs one point for each pixel of the job's
  // rows and columns.
  WideMapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    const std::int64_t dy = static_cast<std::int64_t>(y - engine.centreRow) * kFixedOne;
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      const std::int64_t dx = static_cast<std::int64_t>(x - engine.centreColumn) * kFixedOne;
      // Starts as the pixel's own place, so the modes that move one axis leave the other unmoved.
      Source source{static_cast<std::int64_t>(y) * kFixedOne, static_cast<std::int64_t>(x) * kFixedOne};
      if (mode == SpherizeMode::HorizontalOnly) {
        source.column = HorizontalOnlyColumn(engine, dx, maskRow, x);
      } else if (mode == SpherizeMode::VerticalOnly) {
        source.row = VerticalOnlyRow(engine, y, dy, maskRow, x);
      } else {
        source = NormalSource(engine, x, dx, dy, maskRow);
      }
      *point = WideMapPoint{source.row, source.column};
    }
  }
}

}  // namespace Project
