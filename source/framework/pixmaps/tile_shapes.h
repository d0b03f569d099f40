// The shape of a tile of each size class and depth: 256 << class bytes of one plane, as square as the powers of
// two allow, wider than high when they do not. A preset instead of a class gives square tiles at every depth.
#pragma once

#include <array>
#include <cstdint>

namespace Tarvo {

struct TileShape {
  std::uint16_t width;
  std::uint16_t height;
};

inline constexpr int kDepthLog2Count = 6;  // 1, 2, 4, 8, 16, 32 bits
inline constexpr int kPresetMark = 128;

inline constexpr auto kTileShapes = [] {
  std::array<std::array<TileShape, kDepthLog2Count>, 16> shapes{};
  for (int sizeClass = 0; sizeClass < 16; ++sizeClass) {
    for (int depthLog2 = 0; depthLog2 < kDepthLog2Count; ++depthLog2) {
      const int pixelsLog2 = 11 + sizeClass - depthLog2;
      shapes[sizeClass][depthLog2] = TileShape{static_cast<std::uint16_t>(1u << ((pixelsLog2 + 1) / 2)),
                                               static_cast<std::uint16_t>(1u << (pixelsLog2 / 2))};
    }
  }
  return shapes;
}();

// A class value with the preset mark names preset p: square tiles of 64 << p pixels.
constexpr int SizeClassOf(int classOrPreset, int depthLog2) {
  return (classOrPreset & kPresetMark) != 0 ? 2 * (classOrPreset - kPresetMark) + 1 + depthLog2 : classOrPreset;
}

}  // namespace Tarvo
