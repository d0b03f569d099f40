/*
 * Checks the life of theme entries: they are made on first request, reused while the brightness
 * level stays the same, made again after it changes, and dropped at shutdown. The tests change the
 * level in the look process and then call a getter, because it is the getter that notices the
 * change. Colours feed brushes and pens, some entries share the record of another, and the port
 * theme and a cairo surface show the same values reaching the drawing code. A test that leaves the
 * level alone sees the values of level 2.
 */
#include <gtest/gtest.h>

#include "framework/drawing/port_theme.h"
#include "framework/drawing/surface_port.h"
#include "look_fixture.h"

namespace Tarvo::testing {
namespace {

TEST(ThemeService, EntriesAreMadeOnDemandAndAgainAfterALevelChange) {
  LookProcess process;
  EXPECT_EQ(GetDrawTools(false), nullptr);
  CDrawTools* tools = GetDrawTools(true);
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(GetDrawTools(false), tools);

  // Asking for one colour makes that entry alone; the loops below check that no other colour,
  // brush, pen, font or image came with it.
  const std::uint32_t* first = tools->GetColor08();
  for (int i = 0; i < kThemeColorCount; ++i) EXPECT_EQ(tools->HasColor(i), i == 8) << i;
  for (int i = 0; i < kThemeBrushCount; ++i) EXPECT_FALSE(tools->HasBrush(i)) << i;
  for (int i = 0; i < kThemePenCount; ++i) EXPECT_FALSE(tools->HasPen(i)) << i;
  for (int i = 0; i < kThemeFontCount; ++i) EXPECT_FALSE(tools->HasFont(i)) << i;
  for (int i = 0; i < kThemeImageCount; ++i) EXPECT_FALSE(tools->HasImage(i)) << i;

  EXPECT_EQ(tools->GetColor08(), first);
  CFont* font = tools->GetFontUI();
  process.level = 0;
  // The old cell may be gone once the level has changed, so the new value is read through the new
  // pointer and not through first.
  const std::uint32_t* remade = tools->GetColor08();
  EXPECT_EQ(*remade, 0x545454u);
  // Fonts do not depend on the level, so the same font object survives the change.
  EXPECT_EQ(tools->GetFontUI(), font);
  EXPECT_EQ(tools->GetColor08(), remade);
}

TEST(ThemeService, CopiesAreMadeThroughTheirSourcesGetter) {
  LookProcess process;
  process.level = 0;
  CDrawTools* tools = GetDrawTools(true);
  EXPECT_EQ(*tools->GetColor13(), 0xD9D9D9u);
  process.level = 3;
  EXPECT_EQ(*tools->GetColor13(), 0x262626u);
  // Colour 56 is first requested here, after the change, and so must come out with the level 3
  // value straight away.
  EXPECT_EQ(*tools->GetColor56(), 0x262626u);

  // Brush 16 shares brush 4's record, and after a change copies the brush 4 of the new level.
  process.level = 2;
  CBrush* four = tools->GetBrush04();
  CBrush* sixteen = tools->GetBrush16();
  EXPECT_TRUE(sixteen->SharesRecordWith(*four));
  // Writing to a shared paint gives it a record of its own first, so brush 4 keeps 0x535353 while
  // brush 16 changes.
  sixteen->SetColour(0x123456);
  EXPECT_EQ(four->GetColour(), 0x535353u);
  process.level = 0;
  CBrush* newSixteen = tools->GetBrush16();
  // The level change also discards the colour written above: the entry is copied afresh from brush
  // 4, which is 0xF0F0F0 at level 0.
  EXPECT_EQ(newSixteen->GetColour(), 0xF0F0F0u);
  EXPECT_TRUE(newSixteen->SharesRecordWith(*tools->GetBrush04()));
}

TEST(ThemeService, BrushesAndPensAreTheirTableRows) {
  LookProcess process;
  CDrawTools* tools = GetDrawTools(true);
  struct Paint {
    int index;
    RGBColor color;
    std::int32_t mode;
  };
  const Paint brushes[] = {{0, 0x000000, 0},  {1, 0xFFFFFF, 0},    {2, 0x000000, 2},  {3, 0x000000, 2},
                           {4, 0x535353, 0},  {5, 0x4D4D4D, 0},    {12, 0xD6D6D6, 0}, {15, 0x1473E7, 0},
                           {19, 0x3E3E3E, 0}, {20, 0xFFB9B9B9, 0}, {21, 0x535353, 0}, {22, 0x424242, 0},
                           {25, 0x383838, 0}, {27, 0xF0F0F0, 0},   {30, 0xA0A0A0, 0}, {31, 0x3E3E3E, 0}};
  for (const Paint& paint : brushes) {
    const CBrush& brush = *tools->GetBrush(paint.index);
    EXPECT_EQ(brush.GetColour(), paint.color) << paint.index;
    EXPECT_EQ(brush.GetData().transferMode, paint.mode) << paint.index;
  }
  EXPECT_EQ(tools->GetBrush03()->GetData().pattern, 0xAA55AA55AA55AA55u);
  // Each 8-bit channel is widened by repeating its byte: 0xB9 * 257 = 0xB9B9.
  EXPECT_EQ(tools->GetBrush20()->GetData().color16, (RGBColor16{0xB9B9, 0xB9B9, 0xB9B9}));

  const Paint pens[] = {{0, 0x000000, 0},    {1, 0xFFFFFF, 0},  {2, 0x000000, 2},  {3, 0x000000, 2},
                        {4, 0x535353, 0},    {12, 0xD6D6D6, 0}, {15, 0x1473E7, 0}, {19, 0x3E3E3E, 0},
                        {20, 0xFFB9B9B9, 0}, {21, 0x383838, 0}, {22, 0x383838, 0}, {24, 0x888888, 0}};
  for (const Paint& paint : pens) {
    const CPen& pen = *tools->GetPen(paint.index);
    EXPECT_EQ(pen.GetColour(), paint.color) << paint.index;
    EXPECT_EQ(pen.GetData().transferMode, paint.mode) << paint.index;
    EXPECT_EQ(pen.GetWidth(), 1) << paint.index;
    EXPECT_EQ(pen.GetHeight(), 1) << paint.index;
  }
  // Pen 16 is left out of the rows above because it is a theme paint, identified by its theme
  // brush number and not by a colour.
  EXPECT_EQ(tools->GetPen16()->GetData().kind, kThemePaint);
  EXPECT_EQ(tools->GetPen16()->GetData().themeBrush, 5);
  for (const int copy : {23, 25, 26}) EXPECT_TRUE(tools->GetPen(copy)->SharesRecordWith(*tools->GetPen11())) << copy;
}

TEST(ThemeService, ShutdownEndsTheServiceAndTheNextOneStartsEmpty) {
  LookProcess process;
  CDrawTools* tools = GetDrawTools(true);
  tools->GetColor00();
  ShutdownServices();
  EXPECT_EQ(GetDrawTools(false), nullptr);
  CDrawTools* fresh = GetDrawTools(true);
  ASSERT_NE(fresh, nullptr);
  // The new service may land at the old address, so an empty entry, not a different pointer,
  // proves that it is new.
  EXPECT_FALSE(fresh->HasColor(0));
}

TEST(ThemeService, ImageEntriesFollowTheLevelAndGoTheirOwnWay) {
  LookProcess process;
  CDrawTools* tools = GetDrawTools(true);
  static int made = 0;
  static int destroyed = 0;
  // The counters are static so that the lambdas can use them without captures, and are reset here
  // because statics outlive a single run of the test.
  made = destroyed = 0;
  const auto make = [](CDrawTools&) { return new int(++made); };
  const auto destroy = [](int* object) {
    ++destroyed;
    delete object;
  };
  int* first = tools->GetImageEntry<int>(5, make, destroy);
  EXPECT_EQ(tools->GetImageEntry<int>(5, make, destroy), first);
  EXPECT_TRUE(tools->HasImage(5));
  process.level = 1;
  EXPECT_EQ(*tools->GetImageEntry<int>(5, make, destroy), 2);
  // The remade entry destroys its predecessor once; shutdown then destroys the second object with
  // the function given earlier, as no caller passes one there.
  EXPECT_EQ(destroyed, 1);
  ShutdownServices();
  EXPECT_EQ(destroyed, 2);
}

TEST(ThemeService, ThePortReachesTheThemeOnceItIsMade) {
  LookProcess process;
  // Called for its effect alone: making the draw tools is what gives the port its theme.
  GetDrawTools(true);
  ASSERT_NE(GetPortTheme(), nullptr);
  EXPECT_EQ(GetPortTheme()->GetDimmedTextColor(), 0x878787u);
  process.level = 0;
  EXPECT_EQ(GetPortTheme()->GetDimmedTextColor(), 0xA8A8A8u);
  EXPECT_EQ(GetPortTheme()->GetInvertBrush().GetData().transferMode, kInvertTransfer);
}

TEST(ThemeService, TheWindowBackgroundAtLevelTwoPaints535353) {
  LookProcess process;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  {
    // The inner block ends the port before the surface is flushed, read and destroyed.
    CSurfacePort port(surface);
    port.FillRect(CRectL{0, 0, 4, 4}, *GetDrawTools(true)->GetBrush16());
  }
  cairo_surface_flush(surface);
  // The brush colour has no alpha byte, yet the pixel must be opaque, hence 0xFF on top of
  // 0x535353.
  EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)), 0xFF535353u);
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace Tarvo::testing
