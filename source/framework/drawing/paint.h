// What brushes and pens have in common: 24-bit colours and their 16-bit channels, the 8 x 8 pattern with its dash
// list, and the blend mode that a transfer mode stands for.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Tarvo {

// 0xRRGGBB; a theme value may carry a transparency byte on top, which paint records ignore.
using RGBColor = std::uint32_t;

inline constexpr RGBColor kBlackColor = 0x000000;
inline constexpr RGBColor kWhiteColor = 0xFFFFFF;

// Each 8-bit channel c becomes c x 257.
struct RGBColor16 {
  std::uint16_t red = 0;
  std::uint16_t green = 0;
  std::uint16_t blue = 0;
  friend bool operator==(const RGBColor16&, const RGBColor16&) = default;
};
RGBColor16 ToColor16(RGBColor color);

// How a fill or stroke meets the pixels below it. The numbers are the platform's, kept because records carry them.
enum class BlendMode : std::int32_t { kNormal = 0, kCopy = 17, kExclusiveOr = 25 };

// Mode 2 inverts; modes 1 and 3 to 7 draw over; every other mode copies.
BlendMode BlendModeOfTransfer(std::int32_t transferMode);

inline constexpr std::int32_t kCopyTransfer = 0;
inline constexpr std::int32_t kInvertTransfer = 2;

// A 1-bit 8 x 8 pattern, the most significant byte the top row.
using PaintPattern = std::uint64_t;
inline constexpr PaintPattern kSolidPattern = ~PaintPattern{0};

// The value that patterned brushes and pens are made from.
struct CPaintPattern {
  PaintPattern pattern = kSolidPattern;
  double dashPhase = 0;
  std::vector<double> dashLengths;
};

// Record kinds.
inline constexpr std::int32_t kColorPaint = 0;
inline constexpr std::int32_t kThemePaint = 2;

// The fields every brush and pen record has, with the values derived from them.
struct CPaintAttributes {
  RGBColor color = kBlackColor;
  RGBColor backColor = kWhiteColor;
  PaintPattern pattern = kSolidPattern;
  double dashPhase = 0;
  std::vector<double> dashLengths;
  std::int32_t transferMode = kCopyTransfer;
  std::int32_t kind = kColorPaint;
  std::int16_t themeBrush = 0;
  std::int16_t themeTextColor = 0;

  // Derived by Recompute.
  std::array<std::uint8_t, 8> patternBytes{};
  RGBColor16 color16;
  RGBColor16 backColor16;
  BlendMode blendMode = BlendMode::kCopy;
  std::uint16_t patternWidth = 8;
  std::uint16_t patternHeight = 8;

  void Recompute();
  // A dash is drawn only with at least two lengths.
  bool HasDash() const { return dashLengths.size() >= 2; }
};

}  // namespace Tarvo
