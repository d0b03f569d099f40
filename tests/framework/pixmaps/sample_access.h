// Reads and writes single samples of any pixmap without the walkers, so that tests of walked operations have an
// independent view of the pixels.
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/virtual_pixmap.h"

namespace Tarvo::testing {

// Coordinates include the pixmap's origin, which is subtracted because DescribeRect counts from
// the corner. The returned pointer leads into the pixmap's own block, so it outlives the local
// rows but not a resize of the pixmap.
inline std::uint8_t* SampleAddress(CBasicPixmap& pixmap, std::int32_t x, std::int32_t y, std::int32_t plane) {
  CPlaneRows rows;
  pixmap.DescribeRect(rows, x - pixmap.GetOrigin().x, y - pixmap.GetOrigin().y, 1, 1, plane, 1);
  return rows.planes[0];
}

// Returns the raw bits widened to 32, so a float sample comes back as its bit pattern. A pixmap
// that is neither tiled nor a CBasicPixmap makes the reference cast throw std::bad_cast.
inline std::uint32_t GetSample(CPixmap& pixmap, std::int32_t x, std::int32_t y, std::int32_t plane) {
  const std::int32_t bytes = pixmap.GetDepthBytes();
  std::uint32_t value = 0;
  auto read = [&](const std::uint8_t* at) {
    if (bytes == 1) value = *at;
    if (bytes == 2) value = *reinterpret_cast<const std::uint16_t*>(at);
    if (bytes == 4) std::memcpy(&value, at, 4);
  };
  if (auto* tiled = dynamic_cast<CVirtualPixmap*>(&pixmap)) {
    std::uint8_t* data = nullptr;
    const std::int32_t column = tiled->GetTileColumn(x), row = tiled->GetTileRow(y);
    tiled->LockTile(column, row, plane, data, false);
    // The tile's address is valid only while it is locked, so the value must be copied out before
    // the unlock.
    read(data + tiled->GetByteOffset(tiled->GetTileX(x), tiled->GetTileY(y)));
    tiled->UnlockTile(column, row, plane, data, false, false);
  } else {
    read(SampleAddress(dynamic_cast<CBasicPixmap&>(pixmap), x, y, plane));
  }
  return value;
}

// The value is cut to the sample width, so 256 stored at 8 bits becomes 0.
inline void SetSample(CPixmap& pixmap, std::int32_t x, std::int32_t y, std::int32_t plane, std::uint32_t value) {
  const std::int32_t bytes = pixmap.GetDepthBytes();
  auto write = [&](std::uint8_t* at) {
    if (bytes == 1) *at = static_cast<std::uint8_t>(value);
    if (bytes == 2) *reinterpret_cast<std::uint16_t*>(at) = static_cast<std::uint16_t>(value);
    if (bytes == 4) std::memcpy(at, &value, 4);
  };
  if (auto* tiled = dynamic_cast<CVirtualPixmap*>(&pixmap)) {
    std::uint8_t* data = nullptr;
    const std::int32_t column = tiled->GetTileColumn(x), row = tiled->GetTileRow(y);
    tiled->LockTile(column, row, plane, data, false);
    write(data + tiled->GetByteOffset(tiled->GetTileX(x), tiled->GetTileY(y)));
    // Passes true where GetSample passes false, because the tile's contents have changed and must
    // be kept.
    tiled->UnlockTile(column, row, plane, data, true, false);
  } else {
    write(SampleAddress(dynamic_cast<CBasicPixmap&>(pixmap), x, y, plane));
  }
}

}  // namespace Tarvo::testing
