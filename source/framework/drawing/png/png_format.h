// The header and per-image tables of a PNG image: the IHDR fields, the eight pass descriptors (the whole image and
// the seven interlace passes), the palette and the transparency read from tRNS. The decoder derives from it.
#pragma once

#include <array>
#include <cstdint>

namespace Tarvo {

enum class PNGColourType : std::uint8_t {
  kGray = 0,
  kRGB = 2,
  kPalette = 3,
  kGrayAlpha = 4,
  kRGBAlpha = 6,
};

// Where the samples of one pass lie in the image and how many bytes its rows take in the inflated data.
struct PNGPass {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t rowBytes = 0;
  std::int32_t byteSize = 0;
  std::int32_t xOrigin = 0;
  std::int32_t yOrigin = 0;
  std::int32_t xStep = 1;
  std::int32_t yStep = 1;
};

class CPNGFormat {
 public:
  static constexpr int kPassCount = 8;
  static constexpr int kWholeImagePass = 0;
  static constexpr std::uint8_t kFilterMethodWithTypeByte = 0;
  static constexpr std::uint8_t kInterlaceAdam7 = 1;

  CPNGFormat();
  CPNGFormat(const CPNGFormat&) = delete;
  CPNGFormat& operator=(const CPNGFormat&) = delete;
  virtual ~CPNGFormat() = default;

  // Zero header and sizes, the passes' origins and steps, a zero palette with alpha 255, no transparency.
  virtual void Reset();

 protected:
  // Fills passes 1 to 7 with the interlace table; pass 0 stays the whole image.
  void SetInterlacePasses();
  // Samples per pixel from the colour type; other colour types leave it unchanged.
  void SetSamplesPerPixel();
  // Row bytes and byte size of every pass and the decompressed size. False when a size does not fit 32 bits.
  bool ComputeSizes();
  bool IsInterlaced() const { return interlaceMethod_ == kInterlaceAdam7; }

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::uint8_t bitDepth_ = 0;
  std::uint8_t colourType_ = 0;
  std::uint8_t compressionMethod_ = 0;
  std::uint8_t filterMethod_ = 0;
  std::uint8_t interlaceMethod_ = 0;
  std::uint8_t samplesPerPixel_ = 0;
  std::array<PNGPass, kPassCount> passes_{};
  std::int32_t decompressedSize_ = 0;
  std::array<std::uint8_t, 256> paletteRed_{};
  std::array<std::uint8_t, 256> paletteGreen_{};
  std::array<std::uint8_t, 256> paletteBlue_{};
  std::int32_t transparencyCount_ = 0;
  std::array<std::uint8_t, 256> paletteAlpha_{};
  std::array<std::uint16_t, 3> transparentColour_{};
};

}  // namespace Tarvo
