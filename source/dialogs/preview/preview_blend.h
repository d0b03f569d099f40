// The selection mask laid over the preview: a filtered sample over the unfiltered one by a mask byte (255 all
// filtered), at each depth the way the editor blends a finished run.
#pragma once

#include <cstdint>

namespace Project {

inline std::uint8_t BlendSample(std::uint8_t filtered, std::uint8_t original, std::uint32_t mask) {
  const std::uint32_t sum = mask * filtered + (255 - mask) * original + 128;
  return static_cast<std::uint8_t>((sum + (sum >> 8)) >> 8);
}

inline std::uint16_t BlendSample(std::uint16_t filtered, std::uint16_t original, std::uint32_t mask) {
  return static_cast<std::uint16_t>((mask * filtered + (255 - mask) * original + 127) / 255);
}

inline float BlendSample(float filtered, float original, std::uint32_t mask) {
  return original + (filtered - original) * static_cast<float>(mask) / 255.0f;
}

}  // namespace Project
