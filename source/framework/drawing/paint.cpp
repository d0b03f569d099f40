/*
 * Derives from a paint record's colours, pattern and transfer mode the values that drawing reads;
 * after one of those inputs changes, the derived ones are stale until Recompute runs again.
 */
#include "framework/drawing/paint.h"

namespace Tarvo {

RGBColor16 ToColor16(RGBColor color) {
  constexpr std::uint16_t kChannelScale = 257;
  const auto channel = [&](int shift) { return static_cast<std::uint16_t>(((color >> shift) & 0xFF) * kChannelScale); };
  return RGBColor16{channel(16), channel(8), channel(0)};
}

BlendMode BlendModeOfTransfer(std::int32_t transferMode) {
  if (transferMode == kInvertTransfer) return BlendMode::kExclusiveOr;
  if (transferMode >= 1 && transferMode <= 7) return BlendMode::kNormal;
  return BlendMode::kCopy;
}

void CPaintAttributes::Recompute() {
  // Row 0 comes from bits 56 to 63: 0x8000000000000001 gives 0x80 first and 0x01 last.
  for (int row = 0; row < 8; ++row) patternBytes[row] = static_cast<std::uint8_t>(pattern >> (8 * (7 - row)));
  color16 = ToColor16(color);
  backColor16 = ToColor16(backColor);
  blendMode = BlendModeOfTransfer(transferMode);
  patternWidth = 8;
  patternHeight = 8;
}

}  // namespace Tarvo
