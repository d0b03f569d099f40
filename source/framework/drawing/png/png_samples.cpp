/*
 * Spreads interleaved samples into the separate planes of a pixmap, one pass at a time. WritePass
 * walks the rows of the inflated data and maps each pixel to its place in the image, and
 * WritePixel decides by colour type which planes it fills. PlaneCountFor has to agree with
 * WritePixel, since the pixmap is allocated with its answer and the writes are not checked against
 * it.
 */
#include "framework/drawing/png/png_image_data.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

// The pixmap's planes as row-addressable pointers.
class PlaneWriter {
 public:
  // Planes follow one another in memory, each taking rowBytes * height bytes. The writer only
  // borrows the pixmap's memory, so the pixmap must outlive it.
  explicit PlaneWriter(CMemoryPixmap& pixmap)
      : base_(pixmap.GetBaseAddress()),
        rowBytes_(pixmap.GetRowBytes()),
        planeBytes_(static_cast<std::int64_t>(pixmap.GetRowBytes()) * pixmap.GetHeight()) {}

  void Set(int plane, std::int32_t x, std::int32_t y, std::uint8_t value) const {
    // With 8 bytes per row and 4 rows, plane 1 at x 3, y 2 is byte 32 + 16 + 3 = 51. The 64-bit
    // arithmetic keeps large images from overflowing.
    base_[plane * planeBytes_ + static_cast<std::int64_t>(y) * rowBytes_ + x] = value;
  }

 private:
  std::uint8_t* base_;
  std::int64_t rowBytes_;
  std::int64_t planeBytes_;
};

void WritePixel(const std::uint8_t* samples, const PNGSampleTables& tables, const PlaneWriter& planes, std::int32_t x,
                std::int32_t y) {
  switch (tables.colourType) {
    case PNGColourType::kGray:
      planes.Set(0, x, y, samples[0]);
      // Without tRNS no alpha plane exists, so plane 1 may be written only under this test.
      if (tables.transparent) planes.Set(1, x, y, samples[0] == tables.transparentColour[0] ? kClear : kOpaque);
      return;
    case PNGColourType::kRGB:
      for (int c = 0; c < 3; ++c) planes.Set(c, x, y, samples[c]);
      if (tables.transparent) {
        // All three samples must match; a pixel that shares just one or two with the transparent
        // colour stays opaque.
        const bool matches = samples[0] == tables.transparentColour[0] && samples[1] == tables.transparentColour[1] &&
                             samples[2] == tables.transparentColour[2];
        planes.Set(3, x, y, matches ? kClear : kOpaque);
      }
      return;
    case PNGColourType::kPalette: {
      // The index is a byte and the tables have 256 entries, so no value can fall outside them.
      const std::uint8_t index = samples[0];
      planes.Set(0, x, y, (*tables.red)[index]);
      planes.Set(1, x, y, (*tables.green)[index]);
      planes.Set(2, x, y, (*tables.blue)[index]);
      if (tables.transparent) planes.Set(3, x, y, (*tables.alpha)[index]);
      return;
    }
    case PNGColourType::kGrayAlpha:
      planes.Set(0, x, y, samples[0]);
      planes.Set(1, x, y, samples[1]);
      return;
    case PNGColourType::kRGBAlpha:
      for (int c = 0; c < 4; ++c) planes.Set(c, x, y, samples[c]);
      return;
  }
}

}  // namespace

int PlaneCountFor(PNGColourType colourType, bool transparent) {
  switch (colourType) {
    case PNGColourType::kGray:
      return transparent ? 2 : 1;
    case PNGColourType::kRGB:
    case PNGColourType::kPalette:
      return transparent ? 4 : 3;
    case PNGColourType::kGrayAlpha:
      return 2;
    case PNGColourType::kRGBAlpha:
      return 4;
  }
  // Reached only for a value outside the enumeration.
  return 0;
}

void WritePass(const std::uint8_t* data, const PNGPass& pass, int leadingBytes, const PNGSampleTables& tables,
               CMemoryPixmap& pixmap) {
  if (pass.width <= 0 || pass.height <= 0) return;
  const PlaneWriter planes(pixmap);
  for (std::int32_t j = 0; j < pass.height; ++j) {
    const std::uint8_t* samples = data + static_cast<std::int64_t>(j) * pass.rowBytes + leadingBytes;
    // Pass coordinates become image coordinates here: with x origin 2 and step 4, the pixels of a
    // row go to x 2, 6, 10 and so on.
    const std::int32_t y = pass.yOrigin + j * pass.yStep;
    for (std::int32_t i = 0; i < pass.width; ++i, samples += tables.samplesPerPixel) {
      WritePixel(samples, tables, planes, pass.xOrigin + i * pass.xStep, y);
    }
  }
}

}  // namespace Tarvo
