/*
 * Checks brushes and pens first as records, then by the paint state they leave in a surface port,
 * and last the system look lookups that give colours, metrics and images. Within the port test
 * each step builds on the state left by the one before, so its order matters. The lookup tests
 * restate the tables and run past both ends of them, so that numbers which name nothing are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_look.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(Paint, TransferModesMapToBlendModes) {
  // Brush and pen must share one mapping. 8 and -1 fall back to copying, while 3, 5 and 7 blend
  // normally.
  const std::pair<std::int32_t, BlendMode> cases[] = {
      {0, BlendMode::kCopy},   {1, BlendMode::kNormal}, {2, BlendMode::kExclusiveOr}, {3, BlendMode::kNormal},
      {5, BlendMode::kNormal}, {7, BlendMode::kNormal}, {8, BlendMode::kCopy},        {-1, BlendMode::kCopy},
  };
  for (const auto& [mode, blend] : cases) {
    EXPECT_EQ(CBrush(mode).GetData().blendMode, blend) << mode;
    EXPECT_EQ(CPen(1, 1, mode).GetData().blendMode, blend) << mode;
  }
}

TEST(Paint, RecordsCacheSixteenBitChannelsAndPatternBytes) {
  CPaintPattern dither;
  dither.pattern = 0xAA55AA55AA55AA55;
  const CBrush brush(dither, 0);
  // The pattern's most significant byte comes first: 0xAA, then 0x55. Copying the integer's memory
  // on a little-endian machine would reverse them.
  EXPECT_EQ(brush.GetData().patternBytes[0], 0xAA);
  EXPECT_EQ(brush.GetData().patternBytes[1], 0x55);
  EXPECT_EQ(brush.GetData().color, kBlackColor);
  EXPECT_EQ(brush.GetData().backColor, kWhiteColor);
  const CBrush red(0xFF8001, 0);
  // Each 8-bit channel is repeated in both halves of its 16 bits, the same as multiplying by 257:
  // 0x80 becomes 0x8080, and 0xFF reaches the full 0xFFFF.
  EXPECT_EQ(red.GetData().color16, (RGBColor16{0xFFFF, 0x8080, 0x0101}));
}

TEST(Paint, PenLineWidthIsHalfTheLargerSide) {
  // A height of -1 reads back as 1, which makes both sides 1 and the line width 0.5.
  EXPECT_EQ(CPen(1, -1, 0).GetHeight(), 1);
  EXPECT_EQ(CPen(1, -1, 0).GetLineWidth(), 0.5);
  EXPECT_EQ(CPen(0x123456, 3, 1, 0).GetLineWidth(), 1.5);
  EXPECT_EQ(CPen(0x123456, 2, 5, 0).GetLineWidth(), 2.5);
}

TEST(Paint, SetColourDetachesASharedBrushOnly) {
  CBrush first(0x111111, 0);
  CBrush second = first;
  EXPECT_TRUE(first.SharesRecordWith(second));
  second.SetColour(0x222222);
  EXPECT_FALSE(first.SharesRecordWith(second));
  EXPECT_EQ(first.GetColour(), 0x111111u);
  EXPECT_EQ(second.GetColour(), 0x222222u);
  // The cached 16-bit channels must follow the new colour, or the record would hold two different
  // colours.
  EXPECT_EQ(second.GetData().color16.red, 0x2222);

  CBrush alone(0x333333, 2);
  // No other brush shares this record, so SetTheme must change it in place and its address stays
  // the same. The call also resets the colour to black and turns the blend mode from exclusive or,
  // mode 2, to copy.
  const CBrushData* record = &alone.GetData();
  alone.SetTheme(kThemePaint, 19, 0, 0, 0, 0);
  EXPECT_EQ(&alone.GetData(), record);
  EXPECT_EQ(alone.GetColour(), kBlackColor);
  EXPECT_EQ(alone.GetData().blendMode, BlendMode::kCopy);
}

TEST(Paint, ApplyingSetsTheDrawingsPaint) {
  SurfaceFixture fixture;
  CSurfacePort& port = fixture.Port();
  CPaintPattern oneDash;
  // A single dash length sets no dashes at all, whereas the list of two below is taken over whole.
  oneDash.dashLengths = {3};
  port.SetPen(CPen(oneDash, 1, 1, 0), true);
  EXPECT_TRUE(port.GetPaintState()->dashLengths.empty());
  CPaintPattern twoDashes;
  twoDashes.dashPhase = 1;
  twoDashes.dashLengths = {3, 2};
  port.SetPen(CPen(twoDashes, 3, 1, 2), true);
  EXPECT_EQ(port.GetPaintState()->dashLengths, (std::vector<double>{3, 2}));
  // The sides are 3 and 1, so the width is half of 3. Mode 2 gives the exclusive or that the next
  // brush has to replace.
  EXPECT_EQ(port.GetPaintState()->lineWidth, 1.5);
  EXPECT_EQ(port.GetPaintState()->blendMode, BlendMode::kExclusiveOr);

  port.SetBrush(CBrush(0xFF0000, 5), true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{1, 0, 0, 1}));
  EXPECT_EQ(port.GetPaintState()->blendMode, BlendMode::kNormal);
  // A back brush does not set the blend mode.
  port.SetBackBrush(CBrush(0x00FF00, 2), true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{0, 1, 0, 1}));
  EXPECT_EQ(port.GetPaintState()->blendMode, BlendMode::kNormal);

  // A theme brush takes the named system colour; a text colour replaces it.
  CBrush theme(0);
  theme.SetTheme(kThemePaint, -2, 0, 0, 0, 0);
  port.SetBrush(theme, true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{1, 1, 1, 1}));
  // The third argument is the text colour number. Here -1, black, wins over the brush number -2,
  // white; the 0 used above names no text colour.
  theme.SetTheme(kThemePaint, -2, -1, 0, 0, 0);
  port.SetBrush(theme, true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{0, 0, 0, 1}));
  // A number that names no colour leaves it.
  theme.SetTheme(kThemePaint, 99, 0, 0, 0, 0);
  port.SetBrush(theme, true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{0, 0, 0, 1}));
}

// Every number of the system colour and text colour tables, and every metric of the fallback table.
TEST(SystemLook, ColourNamesFollowTheTables) {
  struct Row {
    std::vector<int> numbers;
    const char* name;
  };
  // A number in none of the rows, such as 0 or 10, must give no colour.
  const Row brushes[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16, 48, 49, 50, 51, 52, 53, 54}, "windowBackgroundColor"},
      {{12, 17, 18, 58}, "scrollBarColor"},
      {{13, 20, 22, 27, 28, 29, 30, 44, 45, 46, 47}, "controlColor"},
      {{14, 33, 37, 41}, "controlHighlightColor"},
      {{19}, "keyboardFocusIndicatorColor"},
      {{21, 31, -3}, "selectedControlColor"},
      {{23}, "knobColor"},
      {{24, 57}, "selectedTextBackgroundColor"},
      {{25, 26}, "controlBackgroundColor"},
      {{32, 36, 40}, "controlDarkShadowColor"},
      {{34, 38, 42}, "controlShadowColor"},
      {{35, 39, 43}, "controlLightHighlightColor"},
      {{55}, "selectedMenuItemColor"},
      {{56}, "textBackgroundColor"},
      {{-4}, "secondarySelectedControlColor"},
      {{-5}, "alternateSelectedControlColor"},
      {{-2}, "white"},
      {{-1}, "black"},
  };
  const Row texts[] = {
      {{1, 3, 5, 9, 12, 15, 18, 21, 22, 31, 34, 37, 39, 40, 45}, "controlTextColor"},
      {{7, 23, 25, 27, 29}, "windowFrameTextColor"},
      {{11, 14, 17, 20, 41, 44}, "selectedControlTextColor"},
      {{32, 35}, "selectedMenuItemTextColor"},
      {{47, 48}, "textColor"},
      {{-2}, "white"},
      {{-1}, "black"},
  };
  const auto nameIn = [](const auto& rows, int number) -> const char* {
    for (const Row& row : rows)
      for (int listed : row.numbers)
        if (listed == number) return row.name;
    return nullptr;
  };
  for (int number = -40; number <= 120; ++number) {
    const char* brush = nameIn(brushes, number);
    const auto color = GetSystemColor(static_cast<std::int16_t>(number));
    EXPECT_EQ(color ? color->name : std::string_view("none"), brush ? brush : "none") << number;

    const char* text = nameIn(texts, number);
    // Unlisted text numbers from 1 to 48 share the disabled colour: 2 gives it, while 0 and 49
    // give none.
    if (text == nullptr && number >= -2 && number <= 48 && number != 0) text = "disabledControlTextColor";
    const auto textColor = GetSystemTextColor(static_cast<std::int16_t>(number));
    EXPECT_EQ(textColor ? textColor->name : std::string_view("none"), text ? text : "none") << number;
  }
}

TEST(SystemLook, MetricsAreTheFallbackTable) {
  const std::int32_t fallbacks[63] = {
      15, 11, 18, 18, 2,  1,  1,  4,  3,  0,   // 0-9
      23, 12, 3,  -1, 1,  19, 10, 20, 20, 20,  // 10-19
      17, 16, 21, 17, 17, 13, 13, 21, 13, 8,   // 20-29
      20, 17, 16, 20, 17, 17, 15, 10, 15, 11,  // 30-39
      25, 22, 5,  15, 4,  22, 5,  15, 4,  13,  // 40-49
      18, 14, 18, 14, 13, 14, 6,  6,  12, 4,   // 50-59
      2,  1,  1,                               // 60-62
  };
  for (std::int32_t metric = -5; metric < 100; ++metric) {
    // Metrics outside 0 to 62 read as 0. Metric 9 is 0 as well and metric 13 is -1, so neither
    // value can serve as a sign of an unknown metric.
    const std::int32_t expected = metric >= 0 && metric <= 62 ? fallbacks[metric] : 0;
    EXPECT_EQ(GetThemeMetricValue(metric), expected) << metric;
  }
  const std::pair<std::int32_t, std::int32_t> insets[] = {{0, 0}, {1, 4}, {2, 1}, {3, 1}, {4, 3},  {5, 1},
                                                          {6, 1}, {7, 1}, {8, 1}, {9, 0}, {10, 0}, {-1, 0}};
  for (const auto& [kind, inset] : insets)
    EXPECT_EQ(GetFrameBorderInset(kind), (CRectL{inset, inset, inset, inset})) << kind;
  // Heights snap to one of two values, with the step between 21 and 22: 21 gives 18 and 22 gives
  // 22. Zero and negative heights give 18 too.
  for (std::int32_t height = -5; height < 60; ++height)
    EXPECT_EQ(SnapControlHeight(height), height <= 21 ? 18 : 22) << height;
}

TEST(SystemLook, AnImageOfAPixmapIsItsPixelsPremultiplied) {
  CDisplayPixmap pixmap(32, 2, 1);
  const std::uint8_t pixels[8] = {0x80, 0xFF, 0x00, 0x40, 0xFF, 0x10, 0x20, 0x30};  // alpha, red, green, blue
  // Both pixels lie in the single row, so one flat copy works whatever the row length is. A second
  // row would have to start at the pixmap's row bytes.
  std::copy(std::begin(pixels), std::end(pixels), pixmap.GetBaseAddress());
  cairo_surface_t* image = MakeCGImage(pixmap);
  ASSERT_NE(image, nullptr);
  // Cairo keeps such a pixel as a 32-bit word in the machine's byte order with alpha at the top,
  // so comparing whole words holds on either byte order.
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
  EXPECT_EQ(words[0], 0x80800020u);  // 0xFF x 128 / 255 rounds to 0x80, 0x40 to 0x20
  EXPECT_EQ(words[1], 0xFF102030u);
  cairo_surface_destroy(image);
  // An eight-bit pixmap gives no image, so there is nothing to destroy here.
  EXPECT_EQ(MakeCGImage(CDisplayPixmap(8, 2, 1)), nullptr);
}

}  // namespace
}  // namespace Tarvo::testing
