#include <gtest/gtest.h>

#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_look.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "surface_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(Paint, TransferModesMapToBlendModes) {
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
  EXPECT_EQ(brush.GetData().patternBytes[0], 0xAA);
  EXPECT_EQ(brush.GetData().patternBytes[1], 0x55);
  EXPECT_EQ(brush.GetData().color, kBlackColor);
  EXPECT_EQ(brush.GetData().backColor, kWhiteColor);
  const CBrush red(0xFF8001, 0);
  EXPECT_EQ(red.GetData().color16, (RGBColor16{0xFFFF, 0x8080, 0x0101}));
}

TEST(Paint, PenLineWidthIsHalfTheLargerSide) {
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
  EXPECT_EQ(second.GetData().color16.red, 0x2222);

  CBrush alone(0x333333, 2);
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
  oneDash.dashLengths = {3};
  port.SetPen(CPen(oneDash, 1, 1, 0), true);
  EXPECT_TRUE(port.GetPaintState()->dashLengths.empty());
  CPaintPattern twoDashes;
  twoDashes.dashPhase = 1;
  twoDashes.dashLengths = {3, 2};
  port.SetPen(CPen(twoDashes, 3, 1, 2), true);
  EXPECT_EQ(port.GetPaintState()->dashLengths, (std::vector<double>{3, 2}));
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
  theme.SetTheme(kThemePaint, -2, -1, 0, 0, 0);
  port.SetBrush(theme, true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{0, 0, 0, 1}));
  // A number that names no colour leaves it.
  theme.SetTheme(kThemePaint, 99, 0, 0, 0, 0);
  port.SetBrush(theme, true);
  EXPECT_EQ(port.GetPaintState()->fill, (RGBAColor{0, 0, 0, 1}));
}

TEST(SystemLook, ColourNamesFollowTheTables) {
  const std::pair<std::int16_t, const char*> brushes[] = {
      {1, "windowBackgroundColor"},
      {54, "windowBackgroundColor"},
      {58, "scrollBarColor"},
      {47, "controlColor"},
      {19, "keyboardFocusIndicatorColor"},
      {-3, "selectedControlColor"},
      {57, "selectedTextBackgroundColor"},
      {42, "controlShadowColor"},
      {-5, "alternateSelectedControlColor"},
      {-2, "white"},
      {-1, "black"},
  };
  for (const auto& [number, name] : brushes) EXPECT_EQ(GetSystemColor(number)->name, name) << number;
  for (const std::int16_t none : {0, 10, 59, -6}) EXPECT_FALSE(GetSystemColor(none)) << none;

  const std::pair<std::int16_t, const char*> texts[] = {
      {1, "controlTextColor"},
      {29, "windowFrameTextColor"},
      {44, "selectedControlTextColor"},
      {35, "selectedMenuItemTextColor"},
      {48, "textColor"},
      {2, "disabledControlTextColor"},
      {46, "disabledControlTextColor"},
      {-2, "white"},
      {-1, "black"},
  };
  for (const auto& [number, name] : texts) EXPECT_EQ(GetSystemTextColor(number)->name, name) << number;
  for (const std::int16_t none : {0, 49, -3}) EXPECT_FALSE(GetSystemTextColor(none)) << none;
}

TEST(SystemLook, MetricsAreTheFallbackTable) {
  const std::pair<std::int32_t, std::int32_t> metrics[] = {{0, 15},  {9, 0},  {13, -1}, {40, 25},
                                                           {58, 12}, {62, 1}, {63, 0},  {-1, 0}};
  for (const auto& [metric, value] : metrics) EXPECT_EQ(GetThemeMetricValue(metric), value) << metric;
  const std::pair<std::int32_t, std::int32_t> insets[] = {{1, 4}, {2, 1}, {3, 1}, {4, 3}, {5, 1},
                                                          {6, 1}, {7, 1}, {8, 1}, {9, 0}, {10, 0}};
  for (const auto& [kind, inset] : insets)
    EXPECT_EQ(GetFrameBorderInset(kind), (CRectL{inset, inset, inset, inset})) << kind;
  EXPECT_EQ(SnapControlHeight(21), 18);
  EXPECT_EQ(SnapControlHeight(22), 22);
  EXPECT_EQ(SnapControlHeight(40), 22);
}

TEST(SystemLook, AnImageOfAPixmapIsItsPixelsPremultiplied) {
  CDisplayPixmap pixmap(32, 2, 1);
  const std::uint8_t pixels[8] = {0x80, 0xFF, 0x00, 0x40, 0xFF, 0x10, 0x20, 0x30};  // alpha, red, green, blue
  std::copy(std::begin(pixels), std::end(pixels), pixmap.GetBaseAddress());
  cairo_surface_t* image = MakeCGImage(pixmap);
  ASSERT_NE(image, nullptr);
  const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image));
  EXPECT_EQ(words[0], 0x80800020u);  // 0xFF x 128 / 255 rounds to 0x80, 0x40 to 0x20
  EXPECT_EQ(words[1], 0xFF102030u);
  cairo_surface_destroy(image);
  EXPECT_EQ(MakeCGImage(CDisplayPixmap(8, 2, 1)), nullptr);
}

}  // namespace
}  // namespace Tarvo::testing
