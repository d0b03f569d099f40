// What a pixel loop needs to know of each of the editor's sample types: 8-bit samples, 16-bit ones on 0..32768 and
// 32-bit floats on 0..1. One template over these serves every depth; the depth is chosen once for each tile.
#pragma once

#include <cstdint>

#include "abi/image_mode.h"
#include "abi/types.h"

namespace Tarvo {

template <class Sample>
struct SampleTraits;

template <>
struct SampleTraits<std::uint8_t> {
  using Sum = std::int32_t;  // holds sums and differences of samples with 16.16 weights
  static constexpr int kBits = 8;
  static constexpr Sum kLargest = 255;
};

template <>
struct SampleTraits<std::uint16_t> {
  using Sum = std::int64_t;
  static constexpr int kBits = 16;
  static constexpr Sum kLargest = abi::kMaxSample16;
};

template <>
struct SampleTraits<float> {
  using Sum = float;
  static constexpr int kBits = 32;
  static constexpr Sum kLargest = 1.0f;
};

}  // namespace Tarvo
