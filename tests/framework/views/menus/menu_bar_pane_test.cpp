/*
 * Checks how a pane lays out the titles of a menu bar, opens the clicked menu below its title and
 * paints titles that are highlighted, enabled or disabled. The fixture puts the pane into an image
 * context and fills a bar with two recording menus; the pane shows titles only once a test has
 * called SetMenuBar. Expected positions are computed from Width, which measures with the UI font,
 * so the tests do not depend on the size of a particular font. Rectangles from the pane are in its
 * own coordinates and need its offset of (10, 5) before pixels of the root are read.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "../view_fixture.h"
#include "framework/drawing/surface_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/menu_bar.h"
#include "framework/views/menu_bar_pane.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_builders.h"

namespace Tarvo {
namespace {

// Records where it was asked to pop up and what the pane showed meanwhile; may throw instead.
class RecordingMenu : public CMenu {
 public:
  // The title doubles as the menu's ID. Passing the bar to the base constructor is what puts the
  // menu into the bar.
  RecordingMenu(CMenuBarBase* bar, const char* title) : CMenu(bar, CString(title), CMenuID(title), 0) {}
  void PopUp(CMessenger* /*messenger*/, const CPointD& where) override {
    // The point and the state are recorded before the throw, so a test of a failing menu can still
    // look at them.
    points.push_back(where);
    if (pane != nullptr) stateWhileOpen = pane->GetState();
    if (fail) throw std::runtime_error("menu failed");
  }
  std::vector<CPointD> points;
  // Stays null for a menu made inside a test, which then records points but no state.
  CMenuBarPane* pane = nullptr;
  std::optional<CMenuBarPane::State> stateWhileOpen;
  bool fail = false;
};

std::int32_t Width(const char* text) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  std::int32_t width = 0;
  {
    // The inner scope ends the port before the surface it draws on is destroyed.
    CSurfacePort port(surface);
    width = port.TextWidth(CString(text), *GetDrawTools()->GetFontUI(), 0);
  }
  cairo_surface_destroy(surface);
  return width;
}

class MenuBarPaneTest : public ::testing::Test {
 protected:
  MenuBarPaneTest() {
    // All members, including those declared further down, are initialised before this body runs,
    // so the pane and both menus exist here.
    file->pane = pane;
    edit->pane = pane;
  }
  CMouseClick ClickAt(double x, double y) const {
    CMouseClick click;
    click.where = {x, y};
    return click;
  }

  // The order of these members matters: the pane is created in root and the menus in bar, and
  // members are initialised in the order of their declaration.
  testing::ImageContext root{400, 60};
  // The rectangle gives left, top, right and bottom, so the pane is 300 wide and 23 high.
  CMenuBarPane* pane = new CMenuBarPane(&root, {10, 5, 310, 28}, 0);
  CMenuBarBase bar;
  RecordingMenu* file = new RecordingMenu(&bar, "File");
  RecordingMenu* edit = new RecordingMenu(&bar, "Edit");
};

TEST_F(MenuBarPaneTest, TitlesStartAtTwiceTheSpacingAndAreSpacedByTwiceIt) {
  pane->SetMenuBar(&bar);
  pane->Layout(false);
  const std::int32_t spacing = Width("0");
  ASSERT_GT(spacing, 0);
  EXPECT_EQ(pane->GetSpacing(), spacing);
  ASSERT_EQ(pane->GetEntries().size(), 2u);
  EXPECT_EQ(pane->GetEntries()[0].x, 2 * spacing);
  EXPECT_EQ(pane->GetEntries()[0].width, Width("File"));
  // With a spacing of 7 and "File" 20 wide, File starts at 14 and Edit at 14 + 20 + 14 = 48. The
  // highlight reaches one spacing further to the left, to 41, and takes the full height of the
  // pane.
  EXPECT_EQ(pane->GetEntries()[1].x, 2 * spacing + Width("File") + 2 * spacing);
  const CRectL highlight = pane->GetHighlightRect(1);
  EXPECT_EQ(highlight.left, pane->GetImageRect().left + pane->GetEntries()[1].x - spacing);
  EXPECT_EQ(highlight.top, pane->GetImageRect().top);
  EXPECT_EQ(highlight.bottom, pane->GetImageRect().bottom);
}

TEST_F(MenuBarPaneTest, AClickInsideAWidenedTitleOpensItsMenuBelowIt) {
  pane->SetMenuBar(&bar);
  pane->Layout(false);
  const CRectL fileTitle = pane->GetTitleRect(0);
  const CRectL editHighlight = pane->GetHighlightRect(1);
  // Just right of "File", inside the widened rectangle of File.
  pane->Click(ClickAt(fileTitle.right + 1, 3));
  ASSERT_EQ(file->points.size(), 1u);
  const CRectL fileHighlight = pane->GetHighlightRect(0);
  // The pane lies at (10, 5) in a root whose content starts at (200, 100) on the screen.
  EXPECT_EQ(file->points[0].x, 200 + 10 + fileHighlight.left);
  // The menu opens one pixel below the highlight, level with its left edge rather than with the
  // text or the mouse.
  EXPECT_EQ(file->points[0].y, 100 + 5 + fileHighlight.bottom + 1);
  // The second number is the index of the title whose menu is open, and -1 stands for none. It has
  // to be set before PopUp and reset after it, because PopUp returns only when the menu is done.
  EXPECT_EQ(file->stateWhileOpen, (CMenuBarPane::State{-1, 0}));
  EXPECT_EQ(pane->GetState(), (CMenuBarPane::State{-1, -1}));

  pane->Click(ClickAt(editHighlight.right + 1, 3));  // right of the last title
  EXPECT_TRUE(edit->points.empty());
  EXPECT_EQ(file->points.size(), 1u);
}

TEST_F(MenuBarPaneTest, AFailedPopUpStillRemovesTheHighlight) {
  pane->SetMenuBar(&bar);
  pane->Layout(false);
  edit->fail = true;
  const CRectL editTitle = pane->GetTitleRect(1);
  // The exception must reach the caller, and the state must be reset on the way out; otherwise the
  // title would stay lit with no menu open.
  EXPECT_THROW(pane->Click(ClickAt(editTitle.left + 1, 3)), std::runtime_error);
  EXPECT_EQ(edit->stateWhileOpen, (CMenuBarPane::State{-1, 1}));
  EXPECT_EQ(pane->GetState(), (CMenuBarPane::State{-1, -1}));
}

TEST_F(MenuBarPaneTest, WithoutABarThePaneDrawsItsBackgroundAndIgnoresClicks) {
  // A colour to tell painted pixels from untouched ones: if the pane drew nothing, the pixel read
  // below would still have it.
  root.Clear(0x123456);
  root.InvalidateRegionInContext(CRegion(root.GetBounds()));
  root.DrawPending();
  const std::uint32_t inside = root.Pixel(20, 15);
  EXPECT_NE(inside, 0x123456u);
  for (std::int32_t x = 11; x < 309; x += 7) EXPECT_EQ(root.Pixel(x, 15), inside);  // no title drawn
  pane->Click(ClickAt(20, 3));
  EXPECT_TRUE(file->points.empty());
  EXPECT_TRUE(pane->GetEntries().empty());
}

// The pixel of a title's rectangle that stands furthest from the background: the colour its text is drawn in.
std::uint32_t InkOf(const testing::ImageContext& root, const CRectL& title, std::uint32_t background) {
  // Adds up the differences of the three colour bytes; 0x102030 against black gives 16 + 32 + 48 =
  // 96. Smoothed edges of the letters lie between ink and background, so the largest sum belongs
  // to a fully covered pixel.
  const auto distance = [background](std::uint32_t p) {
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      sum += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((background >> shift) & 0xFF));
    }
    return sum;
  };
  // Starting from the background means that a rectangle without text returns the background
  // itself, which the tests below use to detect a title that was not drawn.
  std::uint32_t ink = background;
  for (std::int32_t y = title.top; y < title.bottom; ++y) {
    for (std::int32_t x = title.left; x < title.right; ++x) {
      if (distance(root.Pixel(x, y)) > distance(ink)) ink = root.Pixel(x, y);
    }
  }
  return ink;
}

TEST_F(MenuBarPaneTest, TheHighlightedTitleIsWhiteOnItsBrushAndADisabledMenuIsDrawnInTheLabelColour) {
  pane->SetMenuBar(&bar);
  auto* help = new RecordingMenu(&bar, "Help");
  edit->SetEnabled(true, nullptr, 0);
  help->SetEnabled(false, nullptr, 0);
  // The bar gained a third menu, so the positions have to be computed anew before titles are drawn
  // or their rectangles read.
  pane->InvalidateLayout();
  pane->SetState({-1, 0});
  root.InvalidateRegionInContext(CRegion(root.GetBounds()));
  root.DrawPending();
  const auto inWindow = [](CRectL r) { return CRectL{r.left + 10, r.top + 5, r.right + 10, r.bottom + 5}; };
  // The mask drops the top byte, leaving the three colour bytes that Pixel is compared with.
  const std::uint32_t background = GetDrawTools()->GetBrush16()->GetColour() & 0xFFFFFF;
  const std::uint32_t highlight = GetDrawTools()->GetBrush15()->GetColour() & 0xFFFFFF;
  const CRectL lit = inWindow(pane->GetHighlightRect(0));
  // The highlight is wider than the text by the spacing on its left, so a pixel next to the corner
  // shows the brush and not a letter.
  EXPECT_EQ(root.Pixel(lit.left + 1, lit.top + 1), highlight);
  EXPECT_EQ(root.Pixel(lit.right - 1, lit.bottom - 1), highlight);
  EXPECT_EQ(InkOf(root, inWindow(pane->GetTitleRect(0)), highlight), 0xFFFFFFu);
  const std::uint32_t enabledInk = InkOf(root, inWindow(pane->GetTitleRect(1)), background);
  const std::uint32_t disabledInk = InkOf(root, inWindow(pane->GetTitleRect(2)), background);
  EXPECT_NE(enabledInk, background) << "Edit is drawn";
  EXPECT_NE(disabledInk, background) << "Help is drawn";
  EXPECT_NE(enabledInk, disabledInk) << "a disabled menu's title takes the label colour";
  // The title rectangle is the font's height, centred in the pane's height.
  const CRectL title = pane->GetTitleRect(0);
  // An odd remainder cannot be halved evenly: a text 14 high in a pane of 23 leaves 9 pixels, 4 on
  // one side and 5 on the other.
  EXPECT_LE(std::abs((title.top - pane->GetImageRect().top) - (pane->GetImageRect().bottom - title.bottom)), 1);
}

TEST(MenuBarPaneBuilder, AnUnsizedPaneIsAHundredByTwentyThree) {
  LinkViewTreeBuilders();
  testing::ImageContext root{400, 100};
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;  // as a window's layout measures its panes
  ASSERT_NE(FindViewBuilder("CMenuBarPane"), nullptr);
  CView* built =
      BuildFromLayoutText(context, "CPane(width: 400, height: 100) { CMenuBarPane(); CMenuBarPane(width: 300); }");
  ASSERT_NE(built, nullptr);
  ASSERT_EQ(built->CountChildren(), 2u);
  ASSERT_NE(dynamic_cast<CMenuBarPane*>(built->GetChild(0)), nullptr);
  EXPECT_EQ(built->GetChild(0)->GetFrame().Width(), 100);
  EXPECT_EQ(built->GetChild(0)->GetFrame().Height(), 23);
  // Width and height fall back separately: giving only the width keeps the height of 23.
  EXPECT_EQ(built->GetChild(1)->GetFrame().Width(), 300);
  EXPECT_EQ(built->GetChild(1)->GetFrame().Height(), 23);
}

TEST_F(MenuBarPaneTest, AnInactivePaneDrawsNoHighlightAndOpensNothing) {
  pane->SetMenuBar(&bar);
  root.Deactivate();
  // Asks for a highlight on File, which an active pane would paint; the inactive one must leave
  // the background there.
  pane->SetState({-1, 0});
  root.Clear(0);
  root.InvalidateRegionInContext(CRegion(root.GetBounds()));
  root.DrawPending();
  const CRectL highlight = pane->GetHighlightRect(0);
  const std::uint32_t corner = root.Pixel(10 + highlight.left + 1, 5 + highlight.top + 1);
  EXPECT_EQ(corner, root.Pixel(10 + pane->GetHighlightRect(1).right + 5, 6));  // the background, not brush 15
  pane->Click(ClickAt(pane->GetTitleRect(0).left + 1, 3));
  EXPECT_TRUE(file->points.empty());
}

}  // namespace
}  // namespace Tarvo
