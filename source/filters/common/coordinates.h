// The coordinate maps of the distortion filters: for each output pixel the source position it is sampled from.
//
// A point is (vertical, horizontal) in 16.16 fixed point, row first, relative to the top-left corner of the input
// data. Deep images hand the host the same points widened to 64 bits.
#pragma once

#include <cstdint>

#include "os/fixed_point.h"

namespace Project {

struct MapPoint {
  Tarvo::os::Fixed vertical;
  Tarvo::os::Fixed horizontal;
};
static_assert(sizeof(MapPoint) == 8);

struct WideMapPoint {
  std::int64_t vertical;
  std::int64_t horizontal;
};
static_assert(sizeof(WideMapPoint) == 16);

// A source range of whole pixels, first and one past the last.
struct SourceRange {
  std::int32_t first;
  std::int32_t end;
};

// The selection mask as the host delivered it: one byte a pixel, 255 selected; rows relative to the filter rectangle.
struct MaskRows {
  const std::uint8_t* data = nullptr;
  std::int32_t rowBytes = 0;

  explicit operator bool() const { return data != nullptr; }
  const std::uint8_t* Row(std::int32_t row) const { return data + static_cast<std::int64_t>(row) * rowBytes; }
};

// The maps and the dialogs' pictures turn an angle in whole degrees into radians with 57 degrees to the radian.
inline constexpr std::int16_t kMapDegreesPerRadian = 57;

// A mask byte as a 16.16 weight: 255 is 255/256, not 1.
constexpr Tarvo::os::Fixed MaskWeight(std::uint8_t maskByte) { return static_cast<Tarvo::os::Fixed>(maskByte) << 8; }

// One worker's share of a tile: rows [firstRow, endRow) and columns [firstColumn, endColumn), relative to the filter
// rectangle's top-left corner, mapped into `points` with `columns` as the stride.
struct MapJob {
  const void* engine;
  MapPoint* points;
  std::int32_t firstColumn;
  std::int32_t firstRow;
  std::int32_t columns;
  std::int32_t endColumn;
  std::int32_t endRow;
  std::int32_t rate;  // the whole part of the host's input rate, at least 1
  MaskRows mask;      // empty when the selection does not weaken the map
  bool preview;       // the dialog's preview: no progress, no abort
};

}  // namespace Project
