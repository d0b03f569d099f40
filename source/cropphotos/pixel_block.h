// The unit of pixel memory of the analysis: a packed block of 8-, 16- or 32-bit samples from the host's buffer
// suite, released through the same suite.
#pragma once

#include <cstdint>

#include "abi/suites.h"

namespace Project::CropPhotos {

struct PixelBlock {
  std::uint32_t width = 0;  // samples per row; rows are packed
  std::uint32_t height = 0;
  std::uint32_t depth = 0;  // 8, 16 or 32 (32 holds signed 32-bit integers)
  void* samples = nullptr;

  std::uint8_t* Bytes() const { return static_cast<std::uint8_t*>(samples); }
  std::int32_t* Ints() const { return static_cast<std::int32_t*>(samples); }
  std::uint64_t Capacity() const { return std::uint64_t{width} * height; }
};

// Null for a depth outside 8..32, a missing suite or refused memory.
PixelBlock* AllocateBlock(std::int32_t width, std::int32_t height, std::int32_t depth,
                          const lumenvale_abi::BufferSuite* suite);
PixelBlock* AllocateBlockFrom(const lumenvale_abi::BufferSuite* suite, std::int32_t width, std::int32_t height,
                              std::int32_t depth);
void ReleaseBlock(PixelBlock* block, const lumenvale_abi::BufferSuite* suite);
void ReleaseBlockRef(const lumenvale_abi::BufferSuite* suite, PixelBlock** block);

}  // namespace Project::CropPhotos
