#pragma once

#include <cstdint>
#include <vector>

#include "abi/image_mode.h"
#include "formats/bmp/bmp_header.h"

// The writer's plan of a BMP file: which palette entries it keeps, the header fields that the document and the
// options give, and the headers and palette encoded as the write starts them.
namespace Project {

// What the plan knows of the host's image.
struct BmpImageFacts {
  abi::ImageMode mode;
  std::int32_t rows;
  std::int32_t columns;
  std::int32_t horizontalResolution;
  std::int32_t verticalResolution;
  const ColourTables* tables;  // indexed images only
};

// The choices that the plan checks beside those in the header record.
struct BmpChoice {
  bool compress;
  bool topDown;
};

// How an indexed image's palette is cut: entries from paletteCount on repeat the last entry, black or white, and
// pixels using them are stored as replacementIndex, the first kept entry of that colour.
struct BmpPaletteUse {
  std::int16_t paletteCount = 0;
  std::int16_t blackIndex = 0;
  std::int16_t whiteIndex = 0;
  std::uint8_t replacementIndex = 0;
};

enum class BmpPlanResult { Fits, DoesNotFit, CannotHold };
inline constexpr FormatResult kBmpOptionsDoNotFit = 99;

BmpPaletteUse PlanBmpPalette(const BmpImageFacts& image);
BmpPlanResult PlanBmpHeader(const BmpImageFacts& image, const BmpChoice& choice, bool forWrite, BmpHeaderInfo& info,
                            BmpPaletteUse& palette, std::uint32_t& fileRowBytes);

// The file header, the information header and the palette as a write starts them.
std::vector<std::uint8_t> EncodeBmpHeaders(const BmpHeaderInfo& info, bool topDown, abi::ImageMode mode,
                                           const ColourTables& tables, std::int16_t paletteCount);

}  // namespace Project
