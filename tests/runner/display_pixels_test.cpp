/*
 * Draws small pixel maps through DisplayPixelsCallback onto an in-memory cairo image and compares
 * the screen bytes that come out. Map describes samples that the test owns, the test adjusts mode,
 * depth, bounds or masks, and the callback, which answers 0 when it has drawn, paints through a
 * Canvas context that At then reads back. The map holds only pointers, so samples and masks must
 * outlive the call. Rectangles run top, left, bottom, right, and destinations row before column.
 */
#include "editor/display_pixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "abi/image_mode.h"

namespace standin {
namespace {

// A canvas, 4 x 2 unless asked; answers its pixels as 0xRRGGBB.
class Canvas {
 public:
  Canvas(int width = 4, int height = 2)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), cr_(cairo_create(surface_)) {}
  ~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* Context() { return cr_; }
  uint32_t At(int x, int y) {
    // Cairo may hold back drawing, so the surface is flushed before its memory is read. The stride
    // counts bytes and may exceed the width, so the row is found in bytes before the cast to
    // 32-bit pixels. RGB24 leaves the top byte undefined, hence the mask.
    cairo_surface_flush(surface_);
    const auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// All three steps are in bytes: channel c of the pixel at column x, row y lies at y * rowBytes + x
// * columnBytes + c * planeBytes. The bounds are 2 rows of 4, so a test of another size must
// replace them.
abi::PixelMap Map(void* data, int32_t rowBytes, int32_t columnBytes, int32_t planeBytes) {
  abi::PixelMap map{};
  map.version = abi::kPixelMapVersion;
  map.bounds = {0, 0, 2, 4};
  map.imageMode = int32_t(abi::ImageMode::RGB);
  map.rowBytes = rowBytes;
  map.columnBytes = columnBytes;
  map.planeBytes = planeBytes;
  map.baseAddress = data;
  map.bitsPerSample = 8;
  return map;
}

TEST(DisplayPixels, InterleavedAndPlanarMapsDrawTheSameColours) {
  // Pixel i of 8: red i * 30, green 255 - i * 30, blue 100.
  std::vector<uint8_t> interleaved, planar(24);
  for (int i = 0; i < 8; ++i) {
    interleaved.insert(interleaved.end(), {uint8_t(i * 30), uint8_t(255 - i * 30), 100});
    planar[i] = uint8_t(i * 30), planar[8 + i] = uint8_t(255 - i * 30), planar[16 + i] = 100;
  }
  const abi::Rect32 all{0, 0, 2, 4};
  Canvas a, b;
  // Pixel 5 is column 1 of row 1: its red is at byte 12 + 3 = 15 of the interleaved samples and at
  // 4 + 1 = 5 of the planar ones, with green 1 and 8 bytes further on. Both must show 0x966964.
  abi::PixelMap one = Map(interleaved.data(), 12, 3, 1), two = Map(planar.data(), 4, 1, 8);
  ASSERT_EQ(DisplayPixelsCallback()(&one, &all, {0, 0}, a.Context()), 0);
  ASSERT_EQ(DisplayPixelsCallback()(&two, &all, {0, 0}, b.Context()), 0);
  for (int i = 0; i < 8; ++i) {
    const uint32_t expected = uint32_t(i * 30) << 16 | uint32_t(255 - i * 30) << 8 | 100;
    EXPECT_EQ(a.At(i % 4, i / 4), expected) << i;
    EXPECT_EQ(b.At(i % 4, i / 4), expected) << i;
  }
}

TEST(DisplayPixels, ALargeMapIsDrawnWholeWhateverItsRowsAreSplitInto) {
  // Red is the column, green the row, blue both mixed: every pixel says where it came from.
  constexpr int kWidth = 256, kHeight = 300;
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.insert(pixels.end(), {uint8_t(x), uint8_t(y), uint8_t(x ^ y)});
  abi::PixelMap map = Map(pixels.data(), kWidth * 3, 3, 1);
  map.bounds = {0, 0, kHeight, kWidth};
  const abi::Rect32 all{0, 0, kHeight, kWidth};
  Canvas canvas(kWidth, kHeight);
  ASSERT_EQ(DisplayPixelsCallback()(&map, &all, {0, 0}, canvas.Context()), 0);
  // Mismatches are counted so that a broken draw gives one failure, not up to 76800. Rows past 255
  // wrap in a byte: row 299 has green 43.
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      wrong += canvas.At(x, y) != (uint32_t(x) << 16 | uint32_t(y & 0xFF) << 8 | uint32_t((x ^ y) & 0xFF));
  EXPECT_EQ(wrong, 0);
}

TEST(DisplayPixels, MasksShowTheChequerboardThroughAndDeepSamplesScale) {
  std::vector<uint16_t> grey(8, 32768);  // white at 16 bits
  std::vector<uint8_t> mask = {255, 0, 255, 0, 255, 0, 255, 0};
  abi::PixelMask simple{nullptr, mask.data(), 4, 1, int32_t(abi::MaskDescription::Simple)};
  abi::PixelMap map = Map(grey.data(), 8, 2, 2);
  map.imageMode = int32_t(abi::ImageMode::Grey16);
  map.bitsPerSample = 16;
  map.masks = &simple;
  const abi::Rect32 all{0, 0, 2, 4};
  Canvas canvas;
  ASSERT_EQ(DisplayPixelsCallback()(&map, &all, {0, 0}, canvas.Context()), 0);
  EXPECT_EQ(canvas.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(canvas.At(1, 0), 0xFFFFFFu) << "the light square at the top left";
  std::fill(grey.begin(), grey.end(), 0);  // black, so the chequerboard shows
  // The map points at this mask and at the grey samples, so changing them in place is enough for
  // the second draw.
  simple.maskDescription = int32_t(abi::MaskDescription::Inverted);
  ASSERT_EQ(DisplayPixelsCallback()(&map, &all, {0, 0}, canvas.Context()), 0);
  EXPECT_EQ(canvas.At(0, 0), 0xFFFFFFu) << "inverted: 255 is see-through";
  EXPECT_EQ(canvas.At(1, 0), 0x000000u);
}

TEST(DisplayPixels, DeepSamplesShowTheNearestScreenByte) {
  // 16 bits: 32768 is white and above it stays white; 32 bits: linear light shown through the sRGB curve
  // (0.5 is 1.055 x 0.5^(1/2.4) - 0.055 = 0.7354, byte 188), out of range and not-a-number clamp.
  std::vector<uint16_t> rgb16 = {16384, 32768, 40000, 1, 128, 0, 8192, 24576, 65535, 0, 0, 0,
                                 16384, 32768, 40000, 1, 128, 0, 8192, 24576, 65535, 0, 0, 0};
  std::vector<float> grey32 = {0.5f, -1.0f, 2.0f, std::nanf(""), 0.25f, 1.0f, 0.002f, 0.998f};
  abi::PixelMap deep = Map(rgb16.data(), 24, 6, 2);
  deep.imageMode = int32_t(abi::ImageMode::RGB16);
  deep.bitsPerSample = 16;
  abi::PixelMap single = Map(grey32.data(), 16, 4, 4);
  single.imageMode = int32_t(abi::ImageMode::Grey32);
  single.bitsPerSample = 32;
  const abi::Rect32 all{0, 0, 2, 4};
  Canvas a, b;
  ASSERT_EQ(DisplayPixelsCallback()(&deep, &all, {0, 0}, a.Context()), 0);
  ASSERT_EQ(DisplayPixelsCallback()(&single, &all, {0, 0}, b.Context()), 0);
  // Full scale is 32768, so 16384 gives 127.5, rounded up to 0x80, and 128 gives 0.996, shown as
  // 1. In the greys, 0.002 lies on the straight foot of the sRGB curve: 12.92 x 0.002 x 255 = 6.6,
  // shown as 7.
  const uint32_t colours[4] = {0x80FFFF, 0x000100, 0x40BFFF, 0x000000};
  const uint32_t greys[8] = {0xBC, 0x00, 0xFF, 0x00, 0x89, 0xFF, 0x07, 0xFF};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(a.At(i % 4, i / 4), colours[i % 4]) << i;
    EXPECT_EQ(b.At(i % 4, i / 4), greys[i] * 0x010101u) << i;
  }
}

TEST(DisplayPixels, RefusesWhatItCannotReadAndDrawsAtTheDestination) {
  std::vector<uint8_t> red = {255, 0, 0};
  abi::PixelMap map = Map(red.data(), 3, 3, 1);
  map.bounds = {0, 0, 1, 1};
  const abi::Rect32 one{0, 0, 1, 1};
  Canvas canvas;
  map.bitsPerSample = 12;
  EXPECT_NE(DisplayPixelsCallback()(&map, &one, {0, 0}, canvas.Context()), 0);
  map.version = 1;  // the first 88 bytes only: eight bits, no masks
  // The depth is still the 12 refused above, so success shows that version 1 does not consult it.
  // The destination is row 1, column 3, read back as At(3, 1).
  ASSERT_EQ(DisplayPixelsCallback()(&map, &one, {1, 3}, canvas.Context()), 0);
  EXPECT_EQ(canvas.At(3, 1), 0xFF0000u);
  // A new surface starts black, so this also shows that the refused call, aimed here, painted no
  // red.
  EXPECT_EQ(canvas.At(0, 0), 0x000000u);
}

}  // namespace
}  // namespace standin
