#include "formats/openexr/half_conversion.h"

#include <algorithm>
#include <bit>

namespace Project {
namespace {

constexpr std::uint32_t kSignBit = 0x8000'0000;
constexpr std::uint32_t kInfinity = 0x7F80'0000;        // the float's bits
constexpr std::uint32_t kLargestHalf = 0x477F'E000;     // 65504 as a float
constexpr std::uint32_t kSmallestNormal = 0x3880'0000;  // 2^-14, the smallest normal half, as a float
constexpr std::uint32_t kExponentRebias = 0x3800'0000;  // (127 - 15) << 23
constexpr int kDroppedBits = 13;                        // 23 mantissa bits of a float, 10 of a half
constexpr std::uint32_t kHalfRoundingBias = (1u << (kDroppedBits - 1)) - 1;
constexpr std::uint32_t kFloatMantissa = 0x007F'FFFF;
constexpr std::uint32_t kHalfInfinity = 0x7C00;
constexpr float kSubnormalShift = 0.5f;  // its mantissa's last bit is 2^-24, the smallest half
constexpr std::uint32_t kSubnormalShiftBits = 0x3F00'0000;

std::uint32_t AllOnesWhen(bool condition) { return 0u - static_cast<std::uint32_t>(condition); }

}  // namespace

std::uint16_t LimitedHalfBits(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t sign = bits >> 16 & kSignBit >> 16;
  const std::uint32_t magnitude = bits & ~kSignBit;

  // NaN keeps the top bits of its payload, and at least one of them.
  const std::uint32_t payload = (magnitude & kFloatMantissa) >> kDroppedBits;
  const std::uint32_t nan = kHalfInfinity | payload | static_cast<std::uint32_t>(payload == 0);

  // Normal halves: the exponent rebiased and the dropped bits rounded to the nearest, ties to even.
  const std::uint32_t limited = std::min(magnitude, kLargestHalf);
  const std::uint32_t normal =
      (limited - kExponentRebias + kHalfRoundingBias + (limited >> kDroppedBits & 1)) >> kDroppedBits;

  // Below the smallest normal half: adding 0.5 leaves the value in units of 2^-24 in the low mantissa bits, rounded
  // to the nearest, ties to even, by the addition itself.
  const std::uint32_t subnormal =
      std::bit_cast<std::uint32_t>(std::bit_cast<float>(limited) + kSubnormalShift) - kSubnormalShiftBits;

  // Chosen through masks rather than branches.
  const std::uint32_t isNan = AllOnesWhen(magnitude > kInfinity);
  const std::uint32_t isNormal = AllOnesWhen(limited >= kSmallestNormal);
  const std::uint32_t finite = (normal & isNormal) | (subnormal & ~isNormal);
  return static_cast<std::uint16_t>(sign | (nan & isNan) | (finite & ~isNan));
}

namespace {

// Layouts fixed at compile time (a plane count of 0 means the one given at run time) let the compiler narrow
// several pixels at once.
template <std::int64_t Planes, int AlphaPlane>
void NarrowPixels(std::span<const float> in, HostPixel layout, std::span<Imf::Rgba> out) {
  const std::int64_t planes = Planes != 0 ? Planes : layout.planes;
  const int alphaPlane = Planes != 0 ? AlphaPlane : layout.alphaPlane;
  const std::uint16_t opaque = half(1.0f).bits();
  const float* pixel = in.data();
  for (Imf::Rgba& rgba : out) {
    rgba.r.setBits(LimitedHalfBits(pixel[0]));
    rgba.g.setBits(LimitedHalfBits(pixel[1]));
    rgba.b.setBits(LimitedHalfBits(pixel[2]));
    rgba.a.setBits(alphaPlane >= 0 ? LimitedHalfBits(pixel[alphaPlane]) : opaque);
    pixel += planes;
  }
}

}  // namespace

// Colours alone and colours with alpha are the usual layouts; the others are narrowed as they come.
void NarrowRow(std::span<const float> in, HostPixel layout, std::span<Imf::Rgba> out) {
  constexpr int kNoAlpha = -1;
  constexpr int kFourthPlane = 3;
  if (layout.planes == 3 && layout.alphaPlane < 0) {
    NarrowPixels<3, kNoAlpha>(in, layout, out);
  } else if (layout.planes == 4 && layout.alphaPlane == kFourthPlane) {
    NarrowPixels<4, kFourthPlane>(in, layout, out);
  } else {
    NarrowPixels<0, 0>(in, layout, out);
  }
}

}  // namespace Project
