// The static preview view in a window on the offscreen twin: its dialog's callbacks draw and click, and a grid
// drawn in view coordinates lands in device pixels and shows through the display procedure.
#include "dialogs/preview/p_static_view.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/port_tiles.h"
#include "dialogs/preview_host.h"
#include "filters/common/preview_state.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "host/bases/p_filter.h"

namespace Project {
namespace {

std::uint8_t Grey(std::int32_t, std::int32_t, std::int32_t) { return 128; }

class ViewFilter : public PFilter {
 public:
  explicit ViewFilter(abi::FilterRecord& record) { record_ = &record; }
  void FilterMain(std::int16_t, abi::FilterRecord*, std::intptr_t*, std::int16_t*) override {}
  void GetPrefsNames(Tarvo::CString&, Tarvo::CString&) override {}
  void GetAboutLines(Tarvo::CString&, Tarvo::CString&, Tarvo::CString&) override {}
};

class StaticViewTest : public ::testing::Test {
 protected:
  StaticViewTest() {
    host_.paints = true;
    Tarvo::LinkViewTreeBuilders();
    LinkDialogBuilders();
    // The layout loader gets root_ as parent, so that a built view hangs in the context that draws
    // it.
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  // The views' callbacks capture this fixture, so the views are deleted while its members still
  // exist.
  ~StaticViewTest() override { root_.DeleteChildren(); }

  // Builds the view and gives it both callbacks, or returns null when the layout yields no
  // PStaticView. The draw callback keeps the raw view pointer, which is valid as long as the view
  // that holds the callback.
  PStaticView* Build(const char* layout = "PStaticView(width: 64, height: 48);") {
    auto* view = dynamic_cast<PStaticView*>(Tarvo::BuildFromLayoutText(context_, layout));
    if (view == nullptr) return nullptr;
    // A horizontal line across the top half and a vertical one down the left, in points.
    SetStaticViewCallbacks(
        *view,
        [this, view](PDialog* dialog, const Tarvo::CUpdateArea&) {
          drawnFor = dialog;
          // The drawing order matters: the grid is begun before any line is added and shown after
          // the last one.
          view->BeginGrid();
          view->GridMoveTo(0, 5);
          view->GridLineTo(10, 5);
          view->GridMoveTo(20, 0);
          view->GridLineTo(20, 30);
          view->ShowGrid();
        },
        [this](PDialog* dialog, const Tarvo::CMouseClick& click) {
          clickedFor = dialog;
          clickedAt = click.where;
        },
        dialog_);
    return view;
  }

  testing::PreviewHost host_{16, 16, 3, Grey};
  ViewFilter filter_{host_.record};
  Tarvo::testing::ImageContext root_{80, 60};
  Tarvo::CBuildContext context_;
  PDialog* const dialog_ = reinterpret_cast<PDialog*>(0x1000);  // only handed back, never used
  PDialog* drawnFor = nullptr;
  PDialog* clickedFor = nullptr;
  Tarvo::CPointD clickedAt;
};

TEST_F(StaticViewTest, TheDialogsGridShowsInTheViewAndItsClicksReachTheDialog) {
  PStaticView* view = Build();
  ASSERT_NE(view, nullptr);
  root_.DrawPending();
  EXPECT_EQ(drawnFor, dialog_);
  ASSERT_NE(view->Grid(), nullptr);
  EXPECT_EQ(view->Grid()->Width(), 64);
  EXPECT_EQ(view->Grid()->Height(), 48);
  // Both ends of a line are drawn: x from 0 to 10 makes eleven black pixels, and y from 0 to 30
  // makes thirty-one.
  for (std::int32_t x = 0; x <= 10; ++x) EXPECT_EQ(root_.Pixel(x, 5), 0u) << x;
  for (std::int32_t y = 0; y <= 30; ++y) EXPECT_EQ(root_.Pixel(20, y), 0u) << y;
  // One row below the horizontal line is already white, so the line is one pixel thick.
  EXPECT_EQ(root_.Pixel(5, 6), 0xFFFFFFu);
  EXPECT_EQ(root_.Pixel(40, 40), 0xFFFFFFu);

  view->Click(Tarvo::CMouseClick({12, 7}, Tarvo::CKeyboardMod(), {}, {}, {}));
  EXPECT_EQ(clickedFor, dialog_);
  EXPECT_EQ(clickedAt.x, 12);
}

TEST_F(StaticViewTest, OnADisplayOfTwiceTheDensityEveryGridCoordinateIsDoubled) {
  // The scale is set before the view is built and drawn, so the grid is made at the doubled size
  // from the start.
  root_.SetBackingScale(2);
  PStaticView* view = Build();
  ASSERT_NE(view, nullptr);
  root_.DrawPending();
  const GridPicture* grid = view->Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Width(), 128);
  EXPECT_EQ(grid->Height(), 96);
  for (std::int32_t x = 0; x < 128; ++x) {
    // Points double but thickness does not. The line at y 5 to x 10 lands on row 10 and ends at
    // column 20, and the one at x 20 lands on column 40. Row 9 holds just the vertical line's
    // pixel.
    EXPECT_EQ(grid->Sample(0, x, 10), x <= 20 || x == 40 ? 0 : 255) << x;
    EXPECT_EQ(grid->Sample(0, x, 9), x == 40 ? 0 : 255) << x;
  }
  // The vertical line's end at 30 points becomes row 60, which is still included.
  for (std::int32_t y = 0; y < 96; ++y) EXPECT_EQ(grid->Sample(0, 40, y), y <= 60 ? 0 : 255) << y;
}

TEST_F(StaticViewTest, AGridWiderThanATileGoesToTheHostInTilesOfFiveHundredAndTwelvePixels) {
  Tarvo::testing::ImageContext wide{700, 320};
  context_.defaultParent = &wide;
  context_.currentParent = &wide;
  PStaticView* view = Build("PStaticView(width: 600, height: 300);");
  ASSERT_NE(view, nullptr);
  wide.DrawPending();
  // The width of 600 splits into 512 and 88 pixels, while the height of 300 fits in one tile.
  EXPECT_EQ(host_.tilesShown, 2) << "two tiles across, one down";
  EXPECT_EQ(host_.shownMap.imageMode, 3);
  EXPECT_TRUE(host_.shownMasks.empty());
  // Column 599 is past 512 and so comes from the second tile. The horizontal line ended at column
  // 10, so white is expected here.
  EXPECT_EQ(wide.Pixel(599, 5), 0xFFFFFFu) << "the second tile is in its place";
  EXPECT_EQ(wide.Pixel(5, 5), 0u);
  // The fixture's destructor empties root_ alone, so this local context's view is removed here.
  wide.DeleteChildren();
}

TEST_F(StaticViewTest, APixmapsPlaneAfterTheModesColourPlanesIsItsMaskWhenAskedFor) {
  Tarvo::CMemoryPixmap pixmap(8, 4, 2, 4, 4, 0);
  struct Case {
    std::int32_t mode;
    bool withMask;
    std::int64_t maskPlane;  // -1: none
  };
  // Mode 3 has colour planes 0 to 2, so its mask is plane 3, and mode 1 has plane 0, so its mask
  // is plane 1. Mode 4 takes four planes for colour and shows no mask even when one is asked for.
  for (const Case& c : {Case{3, true, 3}, Case{1, true, 1}, Case{3, false, -1}, Case{4, true, -1}}) {
    ASSERT_TRUE(DrawPixmap(filter_, root_, pixmap, c.mode, {0, 0, 4, 2}, c.withMask));
    if (c.maskPlane < 0) {
      EXPECT_TRUE(host_.shownMasks.empty()) << c.mode;
      continue;
    }
    ASSERT_EQ(host_.shownMasks.size(), 1u) << c.mode;
    // The mask points into the pixmap's own memory, at the start of its plane, so the pixmap has
    // to outlive the host's use of it. The samples of a plane lie side by side, hence the column
    // step of 1.
    EXPECT_EQ(host_.shownMasks[0].maskData, pixmap.GetBaseAddress() + c.maskPlane * pixmap.GetPlaneBytes()) << c.mode;
    EXPECT_EQ(host_.shownMasks[0].columnBytes, 1);
  }
}

}  // namespace
}  // namespace Project
