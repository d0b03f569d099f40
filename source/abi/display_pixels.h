// The editor's display-pixels callback, through which the previews draw, and the pixel map it draws from.
//
// A pixel map of version 1 is fully described by its first 88 bytes: when the editor refuses a newer map, the
// module sends a copy of those 88 bytes with the version set to 1. The depth (version 3) therefore lies after
// them, and an editor that reads version 1 ignores the mask chain (version 2) inside them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/types.h"

namespace lumenvale_abi {

// How a mask's bytes are read: 255 opaque in a simple mask, 0 opaque in an inverted one.
enum class MaskDescription : std::int32_t {
  Simple = 0,
  Inverted = 4,
};

// One mask over the pixel map; masks form a chain, drawn in order.
struct PixelMask {
  PixelMask* next;
  void* maskData;
  std::int32_t rowBytes;
  std::int32_t columnBytes;
  std::int32_t maskDescription;  // MaskDescription
};
static_assert(offsetof(PixelMask, maskData) == 8 && offsetof(PixelMask, rowBytes) == 16);
static_assert(offsetof(PixelMask, columnBytes) == 20 && offsetof(PixelMask, maskDescription) == 24);
static_assert(sizeof(PixelMask) == 32);

// Planes are interleaved when planeBytes is the sample size and columnBytes the pixel size; planar when planeBytes
// is the distance between planes. Deep modes are shown as their 8-bit kin.
inline constexpr std::int32_t kPixelMapVersion = 3;
inline constexpr std::size_t kPixelMapVersion1Bytes = 88;
struct PixelMap {
  std::int32_t version;
  Rect32 bounds;
  std::int32_t imageMode;  // ImageMode
  std::int32_t rowBytes;
  std::int32_t columnBytes;
  std::int32_t planeBytes;
  void* baseAddress;
  PixelMask* masks;  // version 2 and later
  std::uint8_t reserved56[32];
  std::int32_t bitsPerSample;  // version 3 and later: 8, 16 or 32
};
static_assert(offsetof(PixelMap, version) == 0 && offsetof(PixelMap, bounds) == 4);
static_assert(offsetof(PixelMap, imageMode) == 20 && offsetof(PixelMap, rowBytes) == 24);
static_assert(offsetof(PixelMap, columnBytes) == 28 && offsetof(PixelMap, planeBytes) == 32);
static_assert(offsetof(PixelMap, baseAddress) == 40 && offsetof(PixelMap, masks) == 48);
static_assert(offsetof(PixelMap, bitsPerSample) == kPixelMapVersion1Bytes);
static_assert(sizeof(PixelMap) == 96);

extern "C" {

// Draws the part `source` of the map at `destination` (vertical, horizontal, in the port's pixels) into the drawing
// context of the port (a cairo_t* in the stand-in editor). A non-zero status refuses the map.
using DisplayPixelsProc = HostResult (*)(const PixelMap* map, const Rect32* source, Point32 destination,
                                         void* platformContext);

}  // extern "C"

}  // namespace lumenvale_abi
