/*
 * Paints small view trees into an image and checks which region each view was asked to draw, in
 * what order, and which pixels result. Redraw or UpdateLocal walks the tree and hands each view
 * the area left to it, which the test panes record in their own coordinates. Further tests cover
 * the paths that change this flow: layered views, a current tracker, pending scrolls and drawing
 * through a scratch image. The tracker and the scratch provider are global settings, so a test
 * that installs one removes it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/drawing/pen.h"
#include "framework/drawing/surface_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/tracker_drawing.h"
#include "framework/views/view_fixture.h"
#include "framework/views/view_look.h"

namespace Tarvo {
namespace {

using testing::ColourPane;
using testing::ImageContext;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGrey = 0x808080;

// A root whose own brush is known, so that what it paints can be told from what its children paint.
class PaintedContext : public ImageContext {
 public:
  PaintedContext(std::int32_t width, std::int32_t height) : ImageContext(width, height) {
    SetViewBrush(CBrush(kGrey, 0), true);
  }
};

TEST(ViewDrawing, InvalidationReachesTheContextOnlyInsideTheVisibleRegion) {
  PaintedContext root(100, 100);
  CPane pane(&root, {10, 10, 30, 30}, 0, 0, 0);
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  pane.InvalidateRegion(CRegion(50, 50, 60, 60));
  EXPECT_TRUE(root.Pending().IsEmpty());
  // The region is in the pane's coordinates: 15 to 40 becomes 25 to 50 in the root, and the pane's
  // edge at 30 cuts it to 25 to 30.
  pane.InvalidateRegion(CRegion(15, 15, 40, 40));
  EXPECT_EQ(root.Pending(), CRegion(25, 25, 30, 30));

  root.ValidateRegion(CRegion(0, 0, 100, 100));
  pane.Redraw(false);
  EXPECT_EQ(root.Pending(), CRegion(10, 10, 30, 30));
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  pane.Hide();
  // Clears whatever hiding the pane left pending, so that the next check sees the effect of Redraw
  // alone.
  root.ValidateRegion(CRegion(0, 0, 100, 100));
  pane.Redraw(false);
  EXPECT_TRUE(root.Pending().IsEmpty());
}

// Each pixel of the update region is painted once: the front child where it lies, the one behind it only where the
// first does not cover it, and the parent only outside both.
TEST(ViewDrawing, OverlappingChildrenArePaintedFrontToBackWithoutOverdraw) {
  PaintedContext root(60, 40);
  ColourPane parent(&root, {0, 0, 60, 40}, kBlue);
  ColourPane front(&parent, {10, 10, 30, 30}, kRed);
  ColourPane behind(&parent, {20, 10, 40, 30}, kGreen);
  root.Redraw(true);
  EXPECT_EQ(front.painted.size(), 1u);
  EXPECT_EQ(front.painted[0], CRegion(0, 0, 20, 20));
  ASSERT_EQ(behind.painted.size(), 1u);
  // In the root the overlap runs from 20 to 30 and belongs to the front pane. This one keeps 30 to
  // 40, which is 10 to 20 in its own coordinates.
  EXPECT_EQ(behind.painted[0], CRegion(10, 0, 20, 20));
  CRegion parentPart(0, 0, 60, 40);
  CRegion::Difference(parentPart, CRegion(10, 10, 40, 30), parentPart);
  ASSERT_EQ(parent.painted.size(), 1u);
  EXPECT_EQ(parent.painted[0], parentPart);
  EXPECT_EQ(root.Pixel(15, 15), kRed);
  EXPECT_EQ(root.Pixel(35, 15), kGreen);
  EXPECT_EQ(root.Pixel(5, 5), kBlue);
  // The last pixel of the rear pane; the next one, at 40,30, is already the parent's, since right
  // and bottom edges are exclusive.
  EXPECT_EQ(root.Pixel(39, 29), kGreen);
  EXPECT_EQ(root.Pixel(40, 30), kBlue);
}

TEST(ViewDrawing, APlainPanePaintsWhatLiesBehindIt) {
  PaintedContext root(40, 40);
  CPane glass(&root, {10, 10, 30, 30}, 0, 0, 0);
  // Blackens the image first, so the grey found below must come from this redraw.
  root.Clear(0);
  root.Redraw(true);
  EXPECT_EQ(root.Pixel(20, 20), kGrey);
  EXPECT_EQ(root.Pixel(0, 0), kGrey);
}

TEST(ViewDrawing, OwnBrushesFollowTheOwnEnabledBitAndFallBackToTheTheme) {
  PaintedContext root(40, 40);
  CPane group(&root, {0, 0, 40, 40}, 0, 0, 0);
  CPane view(&group, {0, 0, 10, 10}, 0, 0, 0);
  view.SetViewBrush(CBrush(kRed, 0), true);
  view.SetViewBrush(CBrush(kGreen, 0), false);
  group.Disable();  // disabled only through the supervisor: still the enabled brush
  EXPECT_EQ(view.GetBrush(nullptr).GetColour(), kRed);
  view.Disable();
  EXPECT_EQ(view.GetBrush(nullptr).GetColour(), kGreen);
  EXPECT_TRUE(view.HasBrush(false));

  ImageContext bare(10, 10);
  // Starts away from zero, so the check below shows that GetBrush wrote the origin.
  CPointL patternOrigin{7, 7};
  const CView& bareView = bare;
  const CBrush themeBrush = bareView.GetBrush(&patternOrigin);
  EXPECT_EQ(patternOrigin, (CPointL{0, 0}));
  EXPECT_TRUE(themeBrush.SharesRecordWith(*GetDrawTools(true)->GetBrush04()));
  EXPECT_EQ(themeBrush.GetColour(), 0x535353u);  // the panel background at the default brightness
  EXPECT_FALSE(bareView.HasBrush(true));
}

// Paints its image part and its margin in two colours.
class PartsPane : public CPane {
 public:
  PartsPane(CView* supervisor, const CRectL& frame)
      : CPane(supervisor, frame, ViewOption::kDrawParts, Bind::kScrollable | Bind::kLimitLeft | Bind::kLimitTop, 10, 10,
              0) {}
  void DrawImage(const CUpdateArea& area) override {
    image = area.GetRegion();
    area.GetPort()->FillRegion(area.Region(), CBrush(kRed, 0));
  }
  void DrawBackground(const CUpdateArea& area) override {
    background = area.GetRegion();
    area.GetPort()->FillRegion(area.Region(), CBrush(kBlue, 0));
  }
  CRegion image;
  CRegion background;
};

TEST(ViewDrawing, DrawPartsSplitsTheImageFromItsMargin) {
  PaintedContext root(40, 40);
  PartsPane pane(&root, {0, 0, 30, 20});
  root.Redraw(true);
  // The image is 10 x 10 in a pane of 30 x 20, so the margin is the L to its right and below. The
  // pixels checked further down lie on both sides of each border.
  EXPECT_EQ(pane.image, CRegion(0, 0, 10, 10));
  CRegion margin(0, 0, 30, 20);
  CRegion::Difference(margin, CRegion(0, 0, 10, 10), margin);
  EXPECT_EQ(pane.background, margin);
  EXPECT_EQ(root.Pixel(9, 9), kRed);
  EXPECT_EQ(root.Pixel(10, 9), kBlue);
  EXPECT_EQ(root.Pixel(29, 19), kBlue);
  EXPECT_EQ(root.Pixel(30, 19), kGrey);
}

class RecordingTracker : public CTrackerDrawing {
 public:
  explicit RecordingTracker(CView* view) : view_(view) {}
  CView* GetTrackedView() const override { return view_; }
  // Counts the call and then passes it to the base class, which is how the tracked view still gets
  // to draw itself.
  void Draw(const CUpdateArea& area) override {
    ++draws;
    CTrackerDrawing::Draw(area);
  }
  void DrawFrame(const CUpdateArea& area) override {
    ++frames;
    CTrackerDrawing::DrawFrame(area);
  }
  int draws = 0;
  int frames = 0;

 private:
  CView* view_;
};

TEST(ViewDrawing, TheCurrentTrackerTakesOverOnlyItsOwnViewsSteps) {
  PaintedContext root(40, 40);
  ColourPane parent(&root, {0, 0, 40, 40}, kBlue);
  ColourPane child(&parent, {0, 0, 10, 10}, kRed);
  auto tracker = std::make_shared<RecordingTracker>(&child);
  SetCurrentTrackerDrawing(tracker);
  root.Redraw(true);
  SetCurrentTrackerDrawing(nullptr);
  // The parent is drawn in the same pass, so a count of 1 shows that its steps did not go through
  // the tracker.
  EXPECT_EQ(tracker->frames, 1);
  EXPECT_EQ(tracker->draws, 1);
  EXPECT_EQ(child.draws, 1);
  EXPECT_EQ(parent.draws, 1);
}

TEST(ViewDrawing, UpdatingDrawsOnlyThePendingPartOnce) {
  PaintedContext root(40, 40);
  ColourPane pane(&root, {0, 0, 20, 20}, kRed);
  root.ValidateRegion(CRegion(0, 0, 40, 40));
  pane.InvalidateLocal(CRegion(0, 0, 5, 5));
  // Asks for the whole pane, yet only the 5 x 5 part that is pending gets painted. That empties
  // the update region, so the same call below paints nothing.
  pane.UpdateLocal(CRegion(0, 0, 20, 20));
  ASSERT_EQ(pane.painted.size(), 1u);
  EXPECT_EQ(pane.painted[0], CRegion(0, 0, 5, 5));
  pane.UpdateLocal(CRegion(0, 0, 20, 20));
  EXPECT_EQ(pane.painted.size(), 1u);
  EXPECT_TRUE(root.Pending().IsEmpty());
}

// Paints itself first and lets its children paint over it.
class LayeredPane : public ColourPane {
 public:
  using ColourPane::ColourPane;
  bool IsLayered() const override { return true; }
};

TEST(ViewDrawing, ALayeredViewPaintsFirstAndItsChildrenOverIt) {
  PaintedContext root(40, 40);
  LayeredPane layer(&root, {0, 0, 40, 40}, kBlue);
  ColourPane child(&layer, {10, 10, 20, 20}, kRed);
  root.Redraw(true);
  ASSERT_EQ(layer.painted.size(), 1u);
  // The area includes the part under the child, unlike the front-to-back order, where a parent is
  // given only what its children leave.
  EXPECT_EQ(layer.painted[0], CRegion(0, 0, 40, 40));
  EXPECT_EQ(root.Pixel(15, 15), kRed);
  EXPECT_EQ(root.Pixel(5, 5), kBlue);
  // While a descendant is tracked, the layered view leaves its painting to the tracker's pass.
  auto tracker = std::make_shared<RecordingTracker>(&child);
  SetCurrentTrackerDrawing(tracker);
  root.Redraw(true);
  SetCurrentTrackerDrawing(nullptr);
  // Still the painting from the first redraw; the second one painted the child but not the layer.
  EXPECT_EQ(layer.painted.size(), 1u);
  EXPECT_EQ(child.painted.size(), 2u);
}

TEST(ViewDrawing, APendingScrollCopiesTheWindowsPixelsInsteadOfPainting) {
  PaintedContext root(60, 60);
  ColourPane view(&root, {10, 10, 50, 50}, kRed, 0, Bind::kScrollable, 200, 200);
  // The two scrolls merge into one: the rectangles join to 0,0,40,40 and the distances add up to
  // -3 - 2 = -5 and 0 + 1 = 1. In the window the rectangle moves by the view's origin to
  // 10,10,50,50.
  view.AddPendingScroll({0, 0, 40, 40}, {-3, 0});
  view.AddPendingScroll({0, 0, 30, 40}, {-2, 1});
  root.Redraw(true);
  EXPECT_EQ(view.draws, 0);
  ASSERT_EQ(root.Window().scrolls.size(), 1u);
  EXPECT_EQ(root.Window().scrolls[0].rect, (CRectL{10, 10, 50, 50}));
  EXPECT_EQ(root.Window().scrolls[0].by, (CPointL{-5, 1}));
  // The first redraw used up the pending scroll, so this one paints the view as usual.
  root.Redraw(true);
  EXPECT_EQ(view.draws, 1);
}

// Records what is copied into it.
class CopyingContext : public PaintedContext {
 public:
  using PaintedContext::PaintedContext;
  // Records the call without copying any pixels. The origin is stored at the time of the call,
  // because it changes as the focus moves from view to view.
  void CopyBits(CSystemPort& source, const CRectL& from, const CRectL& to) override {
    CPointL origin;
    GetOrigin(origin);
    copies.push_back({&source, from, to, origin});
  }
  struct Copy {
    CSystemPort* source;
    CRectL from, to;
    CPointL origin;
  };
  std::vector<Copy> copies;
};

// Draws itself through the theme's scratch image.
class BufferedPane : public ColourPane {
 public:
  using ColourPane::ColourPane;
  bool UsesOffscreenBuffer(const CUpdateArea&) const override { return true; }
  void Draw(const CUpdateArea& area) override {
    portSeen = area.GetPort();
    ColourPane::Draw(area);
  }
  CSystemPort* portSeen = nullptr;
};

// The provider below captures nothing and finds its port through this pointer. The port lives on
// the test's stack, so the provider has to be removed before the test returns.
CSurfacePort* scratchPort = nullptr;

TEST(ViewDrawing, AViewDrawnOffscreenReachesTheWindowThroughTheScratchImage) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 128, 128);
  CSurfacePort scratch(surface);
  scratchPort = &scratch;
  SetViewScratchProvider([](const CRectL& rect) -> CSystemPort* {
    // Puts the rectangle's top-left corner at the first pixel of the scratch image, so the view
    // can draw in its own coordinates.
    scratchPort->SetOriginAndClip({rect.left, rect.top}, CRegion(rect));
    return scratchPort;
  });
  CopyingContext root(40, 40);
  BufferedPane pane(&root, {10, 10, 20, 20}, kRed);
  root.Redraw(true);
  SetViewScratchProvider(nullptr);
  EXPECT_EQ(pane.portSeen, &scratch);
  EXPECT_EQ(pane.GetPort(), root.GetWindowPort());
  // The view's pixels, in its own coordinates, are copied into the window focused on the view.
  ASSERT_EQ(root.copies.size(), 1u);
  EXPECT_EQ(root.copies[0].source, &scratch);
  EXPECT_EQ(root.copies[0].from, (CRectL{0, 0, 10, 10}));
  EXPECT_EQ(root.copies[0].to, (CRectL{0, 0, 10, 10}));
  // The origin is that of the window focused on the view: its 0,0 falls on pixel 10,10.
  EXPECT_EQ(root.copies[0].origin, (CPointL{-10, -10}));
  // Cairo needs a flush before the pixels are read directly. In the RGB24 format the upper 8 bits
  // of a pixel are unused, so the mask drops them.
  cairo_surface_flush(surface);
  EXPECT_EQ(*reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)) & 0xFFFFFF, kRed);
  cairo_surface_destroy(surface);
}

// Without a stand-in the scratch image is the theme's. A scrolled pane paints its top-left corner blue and the
// rest red in its own coordinates; the window shows both where the pane lies, and nothing else changes.
class CornerPane : public BufferedPane {
 public:
  using BufferedPane::BufferedPane;
  void Draw(const CUpdateArea& area) override {
    BufferedPane::Draw(area);
    // The bounds move with the scroll position, so the blue corner stays at the top left of what
    // is visible.
    const CRectL bounds = GetBounds();
    area.GetPort()->FillRegion(CRegion(bounds.left, bounds.top, bounds.left + 4, bounds.top + 4), CBrush(kBlue, 0));
  }
};

TEST(ViewDrawing, WithoutAStandInTheThemesScratchImageCarriesTheOffscreenDrawing) {
  PaintedContext root(40, 40);
  CornerPane pane(&root, {10, 10, 20, 20}, kRed, 0, Bind::kScrollable, 100, 100);
  // The pane now shows 30 to 40 of its image both ways. The blue corner at 30 to 34 must land on
  // window pixels 10 to 13, which fails if the scroll position is lost on the way through the
  // scratch image.
  pane.ScrollTo({30, 30});
  root.Redraw(true);
  ASSERT_NE(pane.portSeen, nullptr);
  EXPECT_NE(pane.portSeen, root.GetWindowPort());
  EXPECT_EQ(pane.GetPort(), root.GetWindowPort());
  EXPECT_EQ(root.Pixel(10, 10), kBlue);
  EXPECT_EQ(root.Pixel(13, 13), kBlue);
  EXPECT_EQ(root.Pixel(14, 14), kRed);
  EXPECT_EQ(root.Pixel(19, 19), kRed);
  EXPECT_EQ(root.Pixel(9, 9), kGrey);
  EXPECT_EQ(root.Pixel(20, 15), kGrey);
  EXPECT_EQ(root.Pixel(15, 20), kGrey);
}

}  // namespace
}  // namespace Tarvo
