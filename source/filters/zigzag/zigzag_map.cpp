/*
 * Turns output pixels into the source points they are sampled from. BuildZigzagTables works out
 * the displacement once per distance from the centre, in eighths of a pixel, and MapZigzagRows
 * looks it up for each pixel, so the tables must be built first and again after a change of size
 * or parameters. Rectangles that are not square are stretched to a square for the lookup and back
 * afterwards. The dialog's picture has small tables of its own, independent of the filter's
 * geometry.
 */
#include "filters/zigzag/zigzag_map.h"

#include <algorithm>
#include <cstdlib>

#include "filters/common/wide_fixed.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::FixMul;
using Tarvo::os::FixRatio;
using Tarvo::os::FracCos;
using Tarvo::os::FracDiv;
using Tarvo::os::FracSin;
using Tarvo::os::Fract;
using Tarvo::os::kFixedOne;

namespace {

// Pi in 16.16, slightly smaller here than in the picture's constant; exchanging the two would
// shift table values.
constexpr Fixed kPi = 205884;
constexpr Fixed kPicturePi = 205887;
constexpr std::int32_t kTwo = 131072;  // 2 in 16.16
constexpr int kAngleStepShift = 11;
// Takes 16.16 pixels to eighths: one pixel, 65536, becomes 8.
constexpr int kEighthPixelShift = 13;
constexpr std::int32_t kPictureRadius = 64;
constexpr std::int32_t kPictureEighth = 8192;

// The weight of the ridges at distance i: 1 - cos(2 pi x ridges x m), up to 2 in 2.30, so held in 64 bits.
struct Ring {
  // Falls evenly from 1 at the centre to 0 at the radius, in 2.30.
  Fract m;
  std::int64_t weight;
};

Ring RingAt(std::int32_t i, std::int32_t radius, Fixed turns) {
  // Beyond the radius m is held at 0, which makes the weight 0 too, so the corners outside the
  // ellipse stay in place. With radius 400, i = 100 and 5 ridges, m is 0.75, the angle 7.5 pi and
  // the weight about 1.
  const Fract m = std::max<Fract>(FracDiv(radius - i, radius), 0);
  return Ring{m, static_cast<std::int64_t>(FracCos(0)) - FracCos(Tarvo::os::FracMul(m, turns))};
}

std::int32_t PreviewAmount(const ZigzagEngine& engine) {
  std::int32_t amount = engine.working.amount;
  if (engine.previewRun) {
    const std::int32_t rate = engine.record->inputRate >> Tarvo::os::kFixedShift;
    // A preview at half size halves the amount: 10 becomes 5, and -15 becomes -7, as division
    // drops the fraction. A rate below 1 leaves it alone.
    if (rate != 0) amount /= rate;
  }
  return amount;
}

}  // namespace

std::int32_t ZigzagProfileSteps(const ZigzagEngine& engine, std::int32_t width, std::int32_t height) {
  // Four times the longer side is half that side in eighths of a pixel, so the result is the
  // distance to the corner of the enclosing square: about 566 for 100 by 60 pixels.
  const std::int32_t radius = 4 * std::max(width, height);
  return ApproxHypot(engine.hypot, radius, radius);
}

// MapZigzagRows writes no points while the table it needs is empty.
void FreeZigzagTables(ZigzagEngine& engine) {
  engine.sines = {};
  engine.cosines = {};
  engine.angleIndex = {};
  engine.profile = {};
}

void BuildZigzagTables(ZigzagEngine& engine) {
  const abi::Rect16& rect = engine.previewRun ? engine.record->outRect : engine.record->filterRect;
  const std::int32_t width = rect.right - rect.left;
  const std::int32_t height = rect.bottom - rect.top;
  engine.geometryWidth = width;
  engine.geometryHeight = height;
  engine.centreColumn = width >> 1;
  engine.centreRow = height >> 1;
  engine.radius = 4 * std::max(width, height);
  // The sides pass through 16 bits, so they must not exceed 32767. For 200 by 100 pixels the
  // ratios are 0.5 and 2.
  engine.heightOverWidth = FixRatio(static_cast<std::int16_t>(height), static_cast<std::int16_t>(width));
  engine.widthOverHeight = FixRatio(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
  engine.profileSteps = ZigzagProfileSteps(engine, width, height);
  // Kept apart from the working style, so that mapping goes by the tables that exist even if the
  // style is changed before the next build.
  engine.tableStyle = engine.working.style;
  FreeZigzagTables(engine);

  const std::int32_t amount = PreviewAmount(engine);
  const Fixed turns = FixMul(kPi, engine.working.ridges * kTwo);
  // The loops below fill 0 to profileSteps inclusive, one more than the step count; the other
  // extra entry stays 0.
  const auto entries = static_cast<std::size_t>(std::max(engine.profileSteps, 0)) + 2;
  const auto style = static_cast<ZigzagStyle>(engine.tableStyle);
  if (style == ZigzagStyle::AroundCentre) {
    engine.angleIndex.assign(entries, 0);
    engine.sines.assign(kZigzagAngleSteps + 1, 0);
    engine.cosines.assign(kZigzagAngleSteps + 1, 0);
    const Fixed turn = Tarvo::os::FixDiv(amount, -kMapDegreesPerRadian);
    // One step is 1/2048 of the turn, so 4096 steps reach twice the turn, the most that m times
    // the weight can ask for.
    const Fixed step = turn >> kAngleStepShift;
    for (std::int32_t i = 0; i <= engine.profileSteps; ++i) {
      const Ring ring = RingAt(i, engine.radius, turns);
      const std::int64_t angle = wide::FracMul(wide::FracMul(ring.m, ring.weight), turn);
      // A product of 0.5 lands near step 1024. The shift above drops bits of the step, so the
      // quotient can pass 4096; without the limit the index would run past the sines.
      const std::int64_t steps = std::abs(wide::FixDiv(angle, step)) >> Tarvo::os::kFixedShift;
      engine.angleIndex[static_cast<std::size_t>(i)] =
          static_cast<std::int16_t>(std::min<std::int64_t>(steps, kZigzagAngleSteps));
    }
    for (std::int32_t j = 0; j <= kZigzagAngleSteps; ++j) {
      const Fixed phi = FixMul(j * kFixedOne, step);
      engine.sines[static_cast<std::size_t>(j)] = FracSin(phi);
      engine.cosines[static_cast<std::size_t>(j)] = FracCos(phi);
    }
  } else if (style == ZigzagStyle::OutFromCentre || style == ZigzagStyle::PondRipples) {
    engine.profile.assign(entries, 0);
    for (std::int32_t i = 0; i <= engine.profileSteps; ++i) {
      const Ring ring = RingAt(i, engine.radius, turns);
      if (style == ZigzagStyle::OutFromCentre) {
        // (i - e) / i with e = 2a x m x (1 - cos) in eighths of a pixel.
        const std::int64_t distance = static_cast<std::int64_t>(i) * kFixedOne;
        const std::int64_t shift = wide::FracMul(wide::FracMul(ring.weight, amount * kTwo), ring.m);
        // With amount 10, i = 100, m = 0.75 and weight 1, e is 15 and the factor 0.85: the pixel
        // is taken from 0.85 of its distance.
        engine.profile[static_cast<std::size_t>(i)] = wide::Saturate(wide::FixDiv(distance - shift, distance));
      } else {
        // Here the value is a shift in 16.16 pixels: amount 10, weight 1 and m = 0.75 give 7.5.
        engine.profile[static_cast<std::size_t>(i)] =
            wide::Saturate(wide::FracMul(wide::FracMul(ring.weight, amount * kFixedOne), ring.m));
      }
    }
  }
}

void FillZigzagPictureTables(ZigzagEngine& engine) {
  const std::int32_t amount = engine.working.amount;
  const Fixed turns = FixMul(kPicturePi, engine.working.ridges * kTwo);
  const auto style = static_cast<ZigzagStyle>(engine.working.style);
  for (std::int32_t i = 0; i < kZigzagPicturePoints; ++i) {
    // Points from 64 on get m = 0 and do not move. The negated weight runs from -2 to 0, which
    // still fits 2.30, whereas +2 would not.
    const Fract m = std::max<Fract>(FracDiv(kPictureRadius - i, kPictureRadius), 0);
    // The engine's weight negated: the picture moves points the way the image content moves.
    const Fract w = static_cast<Fract>(static_cast<std::uint32_t>(FracCos(Tarvo::os::FracMul(m, turns))) -
                                       static_cast<std::uint32_t>(FracCos(0)));
    if (style == ZigzagStyle::AroundCentre) {
      const Fixed phi = Tarvo::os::FracMul(Tarvo::os::FracMul(m, w), Tarvo::os::FixDiv(-amount, kMapDegreesPerRadian));
      engine.pictureSines[i] = FracSin(phi);
      engine.pictureCosines[i] = FracCos(phi);
    } else if (style == ZigzagStyle::OutFromCentre) {
      const Fixed shift = Tarvo::os::FracMul(Tarvo::os::FracMul(w, amount * kPictureEighth), m);
      // With amount 10, 5 ridges and i = 16, the shift is about -0.94 and the factor about 1.06.
      engine.pictureTable[i] = Tarvo::os::FixDiv(i * kFixedOne - shift, i * kFixedOne);
    } else {
      // Stored in whole pixels, rounded down, so -0.94 becomes -1; the factors of the other style
      // stay in 16.16.
      engine.pictureTable[i] = Tarvo::os::FracMul(Tarvo::os::FracMul(w, amount * kPictureEighth), m) >> 16;
    }
  }
}

void MapZigzagRows(const ZigzagEngine& engine, const MapJob& job) {
  const auto style = static_cast<ZigzagStyle>(engine.tableStyle);
  const bool around = style == ZigzagStyle::AroundCentre;
  // Without the table for this style the job's points are left unwritten.
  if (around ? engine.angleIndex.empty() : engine.profile.empty()) return;
  const bool wideRect = engine.geometryWidth > engine.geometryHeight;
  const bool tallRect = engine.geometryHeight > engine.geometryWidth;
  const std::int64_t centreRow = static_cast<std::int64_t>(engine.centreRow) * kFixedOne;
  const std::int64_t centreColumn = static_cast<std::int64_t>(engine.centreColumn) * kFixedOne;
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    Fixed dy = (y - engine.centreRow) * kFixedOne;
    // Stretches the shorter side so that the ellipse becomes a circle: at 200 by 100 pixels, 50
    // rows from the centre count as 100.
    if (wideRect) dy = FixMul(dy, engine.widthOverHeight);
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      Fixed dx = (x - engine.centreColumn) * kFixedOne;
      if (tallRect) dx = FixMul(dx, engine.heightOverWidth);
      // The limit keeps the index inside the tables, whatever distance a tile asks for.
      const std::int32_t e = std::clamp(ApproxHypot(engine.hypot, dx >> kEighthPixelShift, dy >> kEighthPixelShift), 0,
                                        engine.profileSteps);
      const auto at = static_cast<std::size_t>(e);
      std::int64_t rowOffset = 0;
      std::int64_t columnOffset = 0;
      if (around) {
        std::int32_t j = engine.angleIndex[at];
        // The mask shortens the angle by way of the index: 1024 under mask 128 becomes 512, and
        // mask 0 gives step 0, which is no turn.
        if (maskRow) j = j * maskRow[x] / 256;
        const Fract s = engine.sines[static_cast<std::size_t>(j)];
        const Fract c = engine.cosines[static_cast<std::size_t>(j)];
        rowOffset = wide::FracMul(dy, c) + wide::FracMul(dx, s);
        columnOffset = wide::FracMul(dx, c) - wide::FracMul(dy, s);
      } else if (style == ZigzagStyle::OutFromCentre) {
        std::int64_t factor = engine.profile[at];
        // Only the difference from 1 is weighted, so a mask of 0 leaves the pixel where it is
        // instead of pulling it to the centre.
        if (maskRow) factor = wide::FixMul(factor - kFixedOne, MaskWeight(maskRow[x])) + kFixedOne;
        rowOffset = wide::FixMul(dy, factor);
        columnOffset = wide::FixMul(dx, factor);
      } else {
        std::int64_t shift = engine.profile[at];
        if (maskRow) shift = wide::FixMul(MaskWeight(maskRow[x]), shift);
        // Row and column get the same shift, which makes the movement diagonal.
        rowOffset = static_cast<std::int64_t>(dy) + shift;
        columnOffset = static_cast<std::int64_t>(dx) + shift;
      }
      // Undoes the stretch. The pond shift is scaled with it: 7.5 becomes 3.75 rows at 200 by 100
      // pixels.
      if (wideRect) rowOffset = wide::FixMul(rowOffset, engine.heightOverWidth);
      if (tallRect) columnOffset = wide::FixMul(columnOffset, engine.widthOverHeight);
      *point = MapPoint{wide::Saturate(centreRow + rowOffset), wide::Saturate(centreColumn + columnOffset)};
    }
  }
}

}  // namespace Project
