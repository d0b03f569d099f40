/*
 * Checks colour conversion in two forms: ConvertColours, which rewrites four-component colours in
 * place between numbered models, and ColourInMode, which returns a colour as one byte per plane
 * for a document mode. Expected values are written out by hand.
 */
#include "editor/colour_space.h"

#include <gtest/gtest.h>

#include <array>

namespace standin {
namespace {

using Colour = std::array<uint8_t, 4>;

// Takes the colour by value, so the in-place conversion leaves the table's entry untouched.
Colour Convert(ColourModel from, ColourModel to, Colour c) {
  EXPECT_TRUE(ConvertColours(int32_t(from), int32_t(to), c.data(), 1));
  return c;
}

TEST(ColourSpace, TextbookColoursOnTheFullSampleRange) {
  struct Case {
    // The components sit at indexes 1 to 3. For {128, 64, 64}, HSB saturation is 64 / 128 of 255,
    // rounded to 128; HSL lightness is (128 + 64) / 2 = 96 and its saturation 64 / 192 of 255 =
    // 85.
    Colour rgb, hsb, hsl;
  };
  // Hue 0..360 degrees spans 0..255: 120 degrees is 85, 240 is 170.
  const Case cases[] = {
      {{0, 255, 0, 0}, {0, 0, 255, 255}, {0, 0, 255, 128}},
      {{0, 0, 255, 0}, {0, 85, 255, 255}, {0, 85, 255, 128}},
      {{0, 0, 0, 255}, {0, 170, 255, 255}, {0, 170, 255, 128}},
      {{0, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {{0, 128, 64, 64}, {0, 0, 128, 128}, {0, 0, 85, 96}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Convert(ColourModel::RGB, ColourModel::HSB, c.rgb), c.hsb);
    EXPECT_EQ(Convert(ColourModel::RGB, ColourModel::HSL, c.rgb), c.hsl);
    EXPECT_EQ(Convert(ColourModel::HSB, ColourModel::RGB, c.hsb), c.rgb);
  }
}

TEST(ColourSpace, SixteenBitsSpanZeroTo32768AndTheSameModelChangesNothing) {
  // Full intensity is 32768 here, not 65535.
  std::array<uint16_t, 4> red = {0, 32768, 0, 0};
  ASSERT_TRUE(ConvertColours(int32_t(ColourModel::RGB), int32_t(ColourModel::HSB), red.data(), 1));
  EXPECT_EQ(red, (std::array<uint16_t, 4>{0, 0, 32768, 32768}));
  std::array<uint8_t, 4> any = {0, 1, 2, 3};
  ASSERT_TRUE(ConvertColours(5, 5, any.data(), 1));
  EXPECT_EQ(any, (std::array<uint8_t, 4>{0, 1, 2, 3}));
  EXPECT_FALSE(ConvertColours(0, 2, any.data(), 1)) << "2 is no model the editor knows";
}

}  // namespace
}  // namespace standin

#include "editor/document.h"

namespace standin {
namespace {

TEST(ColourSpace, TheRecordsColoursAreOneBytePerPlaneInTheDocumentsMode) {
  using C = std::array<uint8_t, 4>;
  // Unlike the four-component colours above, the first plane is at index 0 and planes the mode
  // lacks stay 0.
  const C white{255, 255, 255, 0}, black{0, 0, 0, 0}, red{255, 0, 0, 0};
  EXPECT_EQ(ColourInMode(white, ImageMode::CMYK), (C{0, 0, 0, 0}));
  EXPECT_EQ(ColourInMode(black, ImageMode::CMYK), (C{0, 0, 0, 255}));
  EXPECT_EQ(ColourInMode(red, ImageMode::CMYK), (C{0, 255, 255, 0}));
  // Neutral colours have a and b at 128, the middle of the byte range.
  EXPECT_EQ(ColourInMode(white, ImageMode::Lab), (C{255, 128, 128, 0}));
  EXPECT_EQ(ColourInMode(black, ImageMode::Lab), (C{0, 128, 128, 0}));
  EXPECT_EQ(ColourInMode(red, ImageMode::Grey), (C{76, 0, 0, 0})) << "0.299 x 255";
  EXPECT_EQ(ColourInMode(red, ImageMode::HSB), (C{0, 255, 255, 0}));
  EXPECT_EQ(ColourInMode(red, ImageMode::RGB), red);
}

}  // namespace
}  // namespace standin
