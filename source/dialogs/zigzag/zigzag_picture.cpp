/*
 * Turns the engine's ridge tables into the line segments of the dialog's picture.
 * ZigzagPictureSegments chooses a builder by style; each takes points of a regular figure around
 * the centre (64, 64), moves them by the table entry for their distance from it and joins
 * neighbours. DrawZigzagPicture gathers the tables from the engine and draws the segments between
 * BeginGrid and ShowGrid.
 */
#include "dialogs/zigzag/zigzag_picture.h"

#include <algorithm>

#include "dialogs/preview/mirrored_segments.h"
#include "dialogs/preview/p_static_view.h"
#include "filters/zigzag/zigzag.h"

namespace Project {

namespace {

using Tarvo::os::Fixed;
using Tarvo::os::Fract;

constexpr std::int32_t kSide = 128;
constexpr std::int32_t kCentre = 64;
constexpr std::int32_t kSpacing = 8;
// Seven lines at a spacing of 8 reach 56 units from the centre, short of the edge at 64.
constexpr int kGridLines = 7;
constexpr std::int32_t kReach = 64;
constexpr int kArmPoints = 64;

// Keeps the low eight bits: -1 becomes 255 and 260 becomes 4.
std::uint8_t Unit(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xff); }

int Distance(const ZigzagPictureTables& tables, std::int32_t a, std::int32_t b) {
  // Distances past the table use its last entry. There must be at least one entry, which
  // ZigzagPictureSegments checks before it calls a builder.
  return std::clamp(ApproxHypot(*tables.hypot, a, b), 0, tables.entries - 1);
}

// A radius times a 2.30 fraction: the rounded 16.16 product, in whole units.
std::int32_t Turned(std::int32_t radius, Fract fraction) {
  // The shift rounds down, so a product of -2.5 becomes -3. Radii here go up to 64, which fits 32
  // bits in 16.16.
  return Tarvo::os::FracMul(radius * Tarvo::os::kFixedOne, fraction) >> Tarvo::os::kFixedShift;
}

void Arms(const ZigzagPictureTables& tables, std::vector<ZigzagSegment>& segments) {
  std::array<std::array<std::uint8_t, 2>, kArmPoints> arms[4];
  for (int i = 0; i < kArmPoints; ++i) {
    const int entry = std::min(i, tables.entries - 1);
    // Entry 0 belongs to radius 1, so the arms start one unit away from the centre.
    const std::int32_t r = i + 1;
    const std::int32_t x = -Turned(r, tables.sines[entry]);
    const std::int32_t y = Turned(r, tables.cosines[entry]);
    // The other three arms are quarter turns of the first. With sine 0, cosine 1 and radius 10 the
    // points are (64, 74), (54, 64), (64, 54) and (74, 64).
    arms[0][i] = {Unit(kCentre + x), Unit(kCentre + y)};
    arms[1][i] = {Unit(kCentre - y), Unit(kCentre + x)};
    arms[2][i] = {Unit(kCentre - x), Unit(kCentre - y)};
    arms[3][i] = {Unit(kCentre + y), Unit(kCentre - x)};
  }
  for (const auto& arm : arms) {
    for (int i = 0; i + 1 < kArmPoints; ++i) segments.push_back({arm[i][0], arm[i][1], arm[i + 1][0], arm[i + 1][1]});
  }
}

void OutFromCentre(const ZigzagPictureTables& tables, std::vector<ZigzagSegment>& segments) {
  // The two axes stay straight: moving points along their rays does not bend a line through the
  // centre.
  segments.push_back({Unit(kCentre), 0, Unit(kCentre), Unit(kSide)});
  segments.push_back({0, Unit(kCentre), Unit(kSide), Unit(kCentre)});
  const std::int32_t s = ZigzagPictureStep(tables.ridges);
  for (int k = 1; k <= kGridLines; ++k) {
    const std::int32_t d = -kSpacing * k;
    // Only every s-th element is filled, and the second loop reads with the same stride, so the
    // zeros between are never used.
    std::uint8_t xs[kReach + 1] = {}, ys[kReach + 1] = {};
    for (std::int32_t u = 0; u <= kReach; u += s) {
      // A 16.16 factor for both coordinates, which keeps the point on its ray: d = -8, u = 0 and a
      // factor of 1.5 give (52, 64).
      const Fixed t = tables.table[Distance(tables, d, u)];
      xs[u] = Unit(kCentre + (Tarvo::os::FixMul(d * Tarvo::os::kFixedOne, t) >> 16));
      ys[u] = Unit(kCentre + (Tarvo::os::FixMul(u * Tarvo::os::kFixedOne, t) >> 16));
    }
    for (std::int32_t u = 0; u <= kReach - s; u += s) {
      AddMirroredSegments(kSide, xs[u], ys[u], xs[u + s], ys[u + s], segments);
    }
  }
}

void PondRipples(const ZigzagPictureTables& tables, std::vector<ZigzagSegment>& segments) {
  const std::int32_t s = ZigzagPictureStep(tables.ridges);
  for (int k = -kGridLines; k <= kGridLines; ++k) {
    const std::int32_t d = -kSpacing * k;
    std::uint8_t xs[kSide + 1] = {}, ys[kSide + 1] = {};
    for (std::int32_t u = 0; u <= kSide; u += s) {
      const std::int32_t t = u - kCentre;
      // For this style the low byte of the entry is a signed offset in whole units, so 0xFE means
      // -2. It is added to both coordinates, hence the diagonal shift: d = 8, t = 0 and m = 3 give
      // (75, 67).
      const auto m = static_cast<std::int8_t>(tables.table[Distance(tables, d, t)] & 0xff);
      xs[u] = Unit(kCentre + d + m);
      ys[u] = Unit(kCentre + t + m);
    }
    for (std::int32_t u = 0; u <= kSide - s; u += s) {
      segments.push_back({xs[u], ys[u], xs[u + s], ys[u + s]});
      // The same samples with x and y exchanged make the grid's lines in the other direction.
      segments.push_back({ys[u], xs[u], ys[u + s], xs[u + s]});
    }
  }
}

}  // namespace

// Each step must divide both 64 and 128, or the last sample would miss the end of a line.
std::int32_t ZigzagPictureStep(std::int16_t ridges) { return ridges < 7 ? 4 : ridges <= 10 ? 2 : 1; }

std::vector<ZigzagSegment> ZigzagPictureSegments(const ZigzagPictureTables& tables) {
  std::vector<ZigzagSegment> segments;
  if (tables.entries <= 0) return segments;
  switch (static_cast<ZigzagStyle>(tables.style)) {
    case ZigzagStyle::AroundCentre:
      Arms(tables, segments);
      break;
    case ZigzagStyle::OutFromCentre:
      OutFromCentre(tables, segments);
      break;
    case ZigzagStyle::PondRipples:
      PondRipples(tables, segments);
      break;
  }
  return segments;
}

void DrawZigzagPicture(PStaticView& view, const ZigzagEngine& engine) {
  view.BeginGrid();
  // The fields are filled by position, so the order must follow the struct. The entry count bounds
  // the indexes into all three tables.
  const ZigzagPictureTables tables{engine.working.style, engine.working.ridges, engine.pictureTable,
                                   engine.pictureSines,  engine.pictureCosines, kZigzagPicturePoints,
                                   &engine.hypot};
  for (const ZigzagSegment& s : ZigzagPictureSegments(tables)) {
    view.GridMoveTo(s[0], s[1]);
    view.GridLineTo(s[2], s[3]);
  }
  view.ShowGrid();
}

}  // namespace Project
