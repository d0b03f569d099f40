/*
 * Holds the size arithmetic for PNG data and the starting state of the per-image tables. Reset
 * gives every pass its place in the image, and ComputeSizes then derives each pass's dimensions
 * and bytes from the header fields. The colour type must already have been turned into a sample
 * count by then, and decompressedSize_ is valid only after ComputeSizes has returned true.
 */
#include "framework/drawing/png/png_format.h"

#include <limits>

namespace Tarvo {

namespace {

struct PassShape {
  std::int32_t xOrigin, yOrigin, xStep, yStep;
};

// The seven interlace passes; a pass's size is (side - origin + step - 1) / step, which gives the table's
// (w + 7) / 8, (w + 3) / 8 and so on.
constexpr PassShape kInterlaceShapes[CPNGFormat::kPassCount - 1] = {
    {0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2},
};

// Rounds up, so a partly covered step still counts: side 5, origin 0, step 8 gives 12 / 8 = 1. A
// side that does not reach the origin gives 0, as side 3, origin 4, step 8 gives 6 / 8 = 0.
std::int64_t PassSide(std::int64_t side, std::int32_t origin, std::int32_t step) {
  return (side - origin + step - 1) / step;
}

// Sizes are worked out in 64 bits but stored in 32-bit fields, so this is the largest one
// accepted.
constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The qualified call makes plain that only the base part is reset: a derived class is not yet
// built when this constructor runs.
CPNGFormat::CPNGFormat() { CPNGFormat::Reset(); }

void CPNGFormat::Reset() {
  width_ = 0;
  height_ = 0;
  bitDepth_ = 0;
  colourType_ = 0;
  compressionMethod_ = 0;
  filterMethod_ = 0;
  interlaceMethod_ = 0;
  samplesPerPixel_ = 0;
  // The default pass has origin 0 and step 1, so PassSide returns the full side of the image for
  // it.
  passes_[kWholeImagePass] = PNGPass{};
  for (int pass = 1; pass < kPassCount; ++pass) {
    const PassShape& shape = kInterlaceShapes[pass - 1];
    passes_[pass] = PNGPass{0, 0, 0, 0, shape.xOrigin, shape.yOrigin, shape.xStep, shape.yStep};
  }
  decompressedSize_ = 0;
  paletteRed_.fill(0);
  paletteGreen_.fill(0);
  paletteBlue_.fill(0);
  transparencyCount_ = 0;
  // Opaque is the default because tRNS may cover only the first palette entries.
  paletteAlpha_.fill(255);
  transparentColour_.fill(0);
}

void CPNGFormat::SetInterlacePasses() {
  for (int pass = 1; pass < kPassCount; ++pass) {
    const PassShape& shape = kInterlaceShapes[pass - 1];
    PNGPass& target = passes_[pass];
    target.xOrigin = shape.xOrigin;
    target.yOrigin = shape.yOrigin;
    target.xStep = shape.xStep;
    target.yStep = shape.yStep;
  }
}

void CPNGFormat::SetSamplesPerPixel() {
  switch (static_cast<PNGColourType>(colourType_)) {
    case PNGColourType::kGray:
    case PNGColourType::kPalette:
      samplesPerPixel_ = 1;
      break;
    case PNGColourType::kRGB:
      samplesPerPixel_ = 3;
      break;
    case PNGColourType::kGrayAlpha:
      samplesPerPixel_ = 2;
      break;
    case PNGColourType::kRGBAlpha:
      samplesPerPixel_ = 4;
      break;
  }
}

// Works out all eight passes whatever the interlace method, then picks the total. An 8-bit RGB
// image of 10 by 10 with filter bytes has rows of 30 + 1 = 31 bytes and 310 bytes in all. After
// false some passes are already overwritten, so the sizes must not be used.
bool CPNGFormat::ComputeSizes() {
  const std::int64_t typeByte = filterMethod_ == kFilterMethodWithTypeByte ? 1 : 0;
  std::int64_t interlacedTotal = 0;
  for (int index = 0; index < kPassCount; ++index) {
    PNGPass& pass = passes_[index];
    const std::int64_t passWidth = PassSide(width_, pass.xOrigin, pass.xStep);
    const std::int64_t passHeight = PassSide(height_, pass.yOrigin, pass.yStep);
    std::int64_t rowBytes = 0;
    std::int64_t byteSize = 0;
    // A pass without pixels has no rows in the data, not even filter bytes, so its sizes stay 0.
    if (passWidth > 0 && passHeight > 0) {
      // The width is below 2^31 and a pixel below 1024 bits, so the row fits; the product is tested before it is made.
      rowBytes = (passWidth * samplesPerPixel_ * bitDepth_ + 7) / 8 + typeByte;
      if (rowBytes > kLargestSize || (rowBytes > 0 && passHeight > kLargestSize / rowBytes)) return false;
      byteSize = passHeight * rowBytes;
    }
    pass.width = static_cast<std::int32_t>(passWidth);
    pass.height = static_cast<std::int32_t>(passHeight);
    pass.rowBytes = static_cast<std::int32_t>(rowBytes);
    pass.byteSize = static_cast<std::int32_t>(byteSize);
    if (index != kWholeImagePass) interlacedTotal += byteSize;
  }
  // Each pass may fit while their sum does not, so the total is tested once more.
  const std::int64_t total = IsInterlaced() ? interlacedTotal : passes_[kWholeImagePass].byteSize;
  if (total > kLargestSize) return false;
  decompressedSize_ = static_cast<std::int32_t>(total);
  return true;
}

}  // namespace Tarvo
