/*
 * Turns the engine's radial profile into the line segments of the grid picture and draws them.
 * SpherizePictureSegments chooses by mode: Bent moves points in both directions by their distance
 * from the centre, while OneAxis shifts whole straight lines along one axis. DrawSpherizePicture
 * passes the segments to the view between BeginGrid and ShowGrid. Offsets are worked out from the
 * centre at 64 and become bytes only at the end.
 */
#include "dialogs/spherize/spherize_picture.h"

#include <algorithm>
#include <cmath>

#include "dialogs/preview/mirrored_segments.h"
#include "dialogs/preview/p_static_view.h"
#include "filters/spherize/spherize.h"

namespace Project {

namespace {

using Tarvo::os::Fixed;

constexpr std::int32_t kSide = 128;
constexpr std::int32_t kCentre = 64;
constexpr std::int32_t kSpacing = 8;
constexpr int kGridLines = 7;
constexpr std::int32_t kSampleStep = 2;
constexpr std::int32_t kSegmentStep = 4;
constexpr std::int32_t kReach = 64;
constexpr std::int64_t kHalf = 32768;

// Keeps the low eight bits, so the far edge, 128, fits, while -8 becomes 248.
std::uint8_t Unit(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xff); }

// A coordinate times a factor, rounded to whole units.
std::int64_t Scaled(std::int32_t coordinate, Fixed factor) {
  // Adding half before the shift rounds to nearest, with halves going up: 5 times 0.5 gives 3, and
  // -5 times 0.5 gives -2.
  return (static_cast<std::int64_t>(coordinate) * factor + kHalf) >> 16;
}

// Distances past the table use its last entry. There must be at least one entry, or the clamp has
// no valid range.
Fixed Entry(const Fixed* profile, int entries, std::int64_t distance) {
  return profile[std::clamp<std::int64_t>(distance, 0, entries - 1)];
}

void Bent(std::vector<SpherizeSegment>& segments, const Fixed* profile, int entries) {
  for (int t = 1; t <= kGridLines; ++t) {
    const std::int32_t across = -kSpacing * t;
    std::uint8_t as[kReach + 1] = {}, bs[kReach + 1] = {};
    for (std::int32_t i = 0; i <= kReach; i += kSampleStep) {
      // The distance is cut to a whole index: across -8 and i 6 give entry 10. The largest, from
      // -56 and 64, is 85, which Entry limits to the table.
      const auto d = static_cast<std::int64_t>(std::hypot(static_cast<float>(across), static_cast<float>(i)));
      const Fixed v = Entry(profile, entries, d);
      as[i] = Unit(kCentre + Scaled(across, v));
      bs[i] = Unit(kCentre + Scaled(i, v));
    }
    // Every index read here is a multiple of 4, so the sampling loop in steps of 2 has filled it.
    // The last segment runs from 60 to 64.
    for (std::int32_t i = 0; i + kSegmentStep <= kReach; i += kSegmentStep) {
      AddMirroredSegments(kSide, as[i], bs[i], as[i + kSegmentStep], bs[i + kSegmentStep], segments);
    }
  }
}

// The lines across the moved axis shift by the profile; the others keep the grid.
void OneAxis(std::vector<SpherizeSegment>& segments, const Fixed* profile, int entries, bool horizontal) {
  for (std::int32_t k = 0; k <= kGridLines; ++k) {
    const std::int32_t place = kSpacing * k;
    const std::int64_t product = static_cast<std::int64_t>(place) * Entry(profile, entries, place);
    // Rounds down for both signs, unlike Scaled: 1.5 gives 1 and -1.5 gives -2. Plain division
    // would cut -1.5 to -1.
    const auto s = static_cast<std::int32_t>(product >= 0 ? product / 65536 : -((-product + 65535) / 65536));
    // One shift serves both sides, which keeps the picture symmetric. With place 16 and factor
    // 0.5, s is 8 and the lines stand at 56 and 72.
    const std::uint8_t movedLow = Unit(kCentre - s), movedHigh = Unit(kCentre + s);
    const std::uint8_t keptLow = Unit(kCentre - place), keptHigh = Unit(kCentre + place);
    if (horizontal) {
      segments.push_back({movedLow, 0, movedLow, Unit(kSide)});
      segments.push_back({movedHigh, 0, movedHigh, Unit(kSide)});
      segments.push_back({0, keptLow, Unit(kSide), keptLow});
      segments.push_back({0, keptHigh, Unit(kSide), keptHigh});
    } else {
      segments.push_back({0, movedLow, Unit(kSide), movedLow});
      segments.push_back({0, movedHigh, Unit(kSide), movedHigh});
      segments.push_back({keptLow, 0, keptLow, Unit(kSide)});
      segments.push_back({keptHigh, 0, keptHigh, Unit(kSide)});
    }
  }
}

}  // namespace

std::vector<SpherizeSegment> SpherizePictureSegments(std::int16_t mode, const Fixed* profile, int entries) {
  std::vector<SpherizeSegment> segments;
  // There is no default case, so an unknown mode returns an empty list.
  switch (static_cast<SpherizeMode>(mode)) {
    case SpherizeMode::Normal:
      segments.push_back({Unit(kCentre), 0, Unit(kCentre), Unit(kSide)});
      segments.push_back({0, Unit(kCentre), Unit(kSide), Unit(kCentre)});
      Bent(segments, profile, entries);
      break;
    case SpherizeMode::HorizontalOnly:
      OneAxis(segments, profile, entries, true);
      break;
    case SpherizeMode::VerticalOnly:
      OneAxis(segments, profile, entries, false);
      break;
  }
  return segments;
}

void DrawSpherizePicture(PStaticView& view, const SpherizeEngine& engine) {
  view.BeginGrid();
  for (const SpherizeSegment& s :
       SpherizePictureSegments(engine.working.mode, engine.dialogProfile, kSpherizeDialogProfilePoints)) {
    view.GridMoveTo(s[0], s[1]);
    view.GridLineTo(s[2], s[3]);
  }
  view.ShowGrid();
}

}  // namespace Project
