// The steps of decoding that work on the inflated image data: undoing the row filters of a pass in place, and
// spreading a pass's samples into the planes of the pixmap.
#pragma once

#include <array>
#include <cstdint>

#include "framework/drawing/png/png_format.h"

namespace Tarvo {

class CMemoryPixmap;

// What turns a pixel's samples into plane values.
struct PNGSampleTables {
  PNGColourType colourType = PNGColourType::kGray;
  int samplesPerPixel = 1;
  bool transparent = false;
  const std::array<std::uint8_t, 256>* red = nullptr;
  const std::array<std::uint8_t, 256>* green = nullptr;
  const std::array<std::uint8_t, 256>* blue = nullptr;
  const std::array<std::uint8_t, 256>* alpha = nullptr;
  std::array<std::uint16_t, 3> transparentColour{};
};

// Planes of the pixmap for a colour type, alpha included when tRNS gave transparency.
int PlaneCountFor(PNGColourType colourType, bool transparent);

// Each row begins with its filter-type byte; rows of an unknown filter type stay as they are.
void UnfilterPass(std::uint8_t* data, const PNGPass& pass, int bytesPerPixel);

// Writes every 8-bit sample of a pass; each row's first `leadingBytes` bytes (its filter type) are not samples.
void WritePass(const std::uint8_t* data, const PNGPass& pass, int leadingBytes, const PNGSampleTables& tables,
               CMemoryPixmap& pixmap);

}  // namespace Tarvo
