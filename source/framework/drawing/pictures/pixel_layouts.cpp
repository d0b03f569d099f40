/*
 * Chooses a pixel layout from a colour model and depth, and converts one pixel at a time between
 * that layout and a 32-bit word. The layout from PixelLayoutFor is what the two converters switch
 * on; they keep no state between calls. All arithmetic is on integers, and divisions add half the
 * divisor first to round to nearest. Native 16-bit and 32-bit values pass through memcpy, so a
 * pixel address needs no alignment.
 */
#include "framework/drawing/pictures/pixel_layouts.h"

#include <cstring>

namespace Tarvo {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kFiveBitMax = 31;
constexpr std::uint32_t kByteMax = 255;
constexpr std::uint32_t kSixteenBitMax = 65535;
constexpr std::uint32_t kRedWeight = 299;
constexpr std::uint32_t kGreenWeight = 587;
constexpr std::uint32_t kBlueWeight = 114;
constexpr std::uint32_t kWeightSum = 1000;
// 65535 / 255, so that 8-bit white, 255, becomes exactly 65535.
constexpr std::uint32_t kByteToSixteen = 257;

std::uint32_t Word(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return kOpaque | red << 16 | green << 8 | blue;
}

std::uint32_t GreyWord(std::uint32_t grey) { return Word(grey, grey, grey); }

std::uint16_t Load16(const std::uint8_t* pixel) {
  std::uint16_t value;
  std::memcpy(&value, pixel, sizeof value);
  return value;
}

void Store16(std::uint8_t* pixel, std::uint32_t value) {
  const auto narrow = static_cast<std::uint16_t>(value);
  std::memcpy(pixel, &narrow, sizeof narrow);
}

std::uint8_t WidenFiveBits(std::uint32_t value) {
  // The mask drops the higher fields, so callers only shift. 16 gives (4080 + 15) / 31 = 132.
  return static_cast<std::uint8_t>(((value & kFiveBitMax) * kByteMax + kFiveBitMax / 2) / kFiveBitMax);
}

// The way back: 132 gives (4092 + 127) / 255 = 16.
std::uint32_t NarrowToFiveBits(std::uint8_t value) { return (value * kFiveBitMax + kByteMax / 2) / kByteMax; }

std::uint8_t NarrowSixteenBits(std::uint32_t value) {
  // The largest product, 65535 * 255, fits in 32 bits.
  return static_cast<std::uint8_t>(((value & kSixteenBitMax) * kByteMax + kSixteenBitMax / 2) / kSixteenBitMax);
}

std::uint32_t GreyThousandths(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return kRedWeight * red + kGreenWeight * green + kBlueWeight * blue;
}

}  // namespace

PixelLayout PixelLayoutFor(std::int32_t colourModel, std::int32_t depth) {
  constexpr std::int32_t kColourModel = 0;
  constexpr std::int32_t kGreyModel = 2;
  if (colourModel == kGreyModel) {
    if (depth == 8) return PixelLayout::kGrey8;
    if (depth == 16) return PixelLayout::kGrey16;
    return PixelLayout::kNone;
  }
  // Tested before the colour model, so 32-bit pixels of any model but grey are words; the other
  // depths need model 0.
  if (depth == 32) return PixelLayout::kWords;
  if (colourModel != kColourModel) return PixelLayout::kNone;
  if (depth == 16) return PixelLayout::kColour16;
  if (depth == 24) return PixelLayout::kColour24;
  return PixelLayout::kNone;
}

std::uint32_t PixelToWord(PixelLayout layout, const std::uint8_t* pixel) {
  switch (layout) {
    case PixelLayout::kWords: {
      std::uint32_t word;
      std::memcpy(&word, pixel, sizeof word);
      return word;
    }
    case PixelLayout::kColour16: {
      const std::uint32_t value = Load16(pixel);
      return Word(WidenFiveBits(value >> 10), WidenFiveBits(value >> 5), WidenFiveBits(value));
    }
    case PixelLayout::kColour24:
      return Word(pixel[0], pixel[1], pixel[2]);
    case PixelLayout::kGrey8:
      return GreyWord(pixel[0]);
    case PixelLayout::kGrey16:
      return GreyWord(NarrowSixteenBits(Load16(pixel)));
    case PixelLayout::kNone:
      break;
  }
  // A pixel without a layout is never read and gives a fully transparent word.
  return 0;
}

void WordToPixel(PixelLayout layout, std::uint32_t word, std::uint8_t* pixel) {
  // The casts keep the low 8 bits of each shift, so alpha takes no part except in kWords, which
  // stores the whole word.
  const auto red = static_cast<std::uint8_t>(word >> 16);
  const auto green = static_cast<std::uint8_t>(word >> 8);
  const auto blue = static_cast<std::uint8_t>(word);
  switch (layout) {
    case PixelLayout::kWords:
      std::memcpy(pixel, &word, sizeof word);
      break;
    case PixelLayout::kColour16:
      Store16(pixel, NarrowToFiveBits(red) << 10 | NarrowToFiveBits(green) << 5 | NarrowToFiveBits(blue));
      break;
    case PixelLayout::kColour24:
      pixel[0] = red;
      pixel[1] = green;
      pixel[2] = blue;
      break;
    case PixelLayout::kGrey8:
      pixel[0] = static_cast<std::uint8_t>((GreyThousandths(red, green, blue) + kWeightSum / 2) / kWeightSum);
      break;
    case PixelLayout::kGrey16:
      // Scales the thousandths before the one rounding, which keeps more precision than widening
      // the 8-bit grey: pure red gives 19595, not 76 * 257 = 19532. The largest sum, 255000 * 257
      // + 500, fits in 32 bits.
      Store16(pixel, (GreyThousandths(red, green, blue) * kByteToSixteen + kWeightSum / 2) / kWeightSum);
      break;
    case PixelLayout::kNone:
      break;
  }
}

}  // namespace Tarvo
