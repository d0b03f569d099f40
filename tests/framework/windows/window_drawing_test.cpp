/*
 * Checks the way from an invalidated view to pixels on the offscreen screen: through the event
 * loop, at once, or held back by a deferral. A pane that fills itself with one colour records each
 * area it is asked to draw, so the tests can compare both the requested rectangles and the
 * resulting pixels. Other tests cover native controls over the view tree, hidden windows, and the
 * background a window is erased with or starts drawing in.
 */
#include <gtest/gtest.h>

#include "framework/drawing/brush.h"
#include "framework/drawing/system_look.h"
#include "framework/views/pane.h"
#include "framework/views/update_area.h"
#include "framework/windows/native/cocoa_control.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

class SolidPane : public CPane {
 public:
  SolidPane(CView* supervisor, const CRectL& frame, std::uint32_t colour)
      : CPane(supervisor, frame, 0, 0, 0), colour_(colour) {}
  void Draw(const CUpdateArea& area) override {
    painted.push_back(area.GetRegion().GetBounds());
    // Taken before the pane's own fill, so it holds the colour the window set up. Without a paint
    // state nothing is recorded.
    if (const CPaintState* paint = area.GetPort()->GetPaintState()) fills.push_back(paint->fill);
    area.GetPort()->FillRegion(area.Region(), CBrush(colour_, 0));
  }
  std::vector<CRectL> painted;
  std::vector<RGBAColor> fills;  // the port's fill colour as the drawing began

 private:
  std::uint32_t colour_;
};

// The first drawing is done in the constructor and its rectangles are cleared, so painted holds
// only what a test causes. The recorded fills are kept, and a test that reads them clears them
// itself. The pane covers 200 by 100 of the 300 by 200 window.
class WindowDrawing : public WindowTest {
 protected:
  WindowDrawing() {
    pane = new SolidPane(window.get(), {0, 0, 200, 100}, 0x3366CC);
    window->CExecutable::Open();
    window->GetContentView()->DisplayIfNeeded();
    pane->painted.clear();
  }
  // The top byte is masked off, so colours compare as plain 0xRRGGBB.
  std::uint32_t Pixel(int x, int y) const { return Screen(*window).PixelAt(x, y) & 0xFFFFFF; }

  std::unique_ptr<CWindow> window =
      MakeWindow(kWin_Document, 0, CWindowState(kWinState_Normal, CRectL{100, 100, 400, 300}));
  SolidPane* pane = nullptr;
};

TEST_F(WindowDrawing, AnInvalidatedViewIsDrawnBeforeTheLoopWaitsAndShowsOnTheScreen) {
  EXPECT_EQ(Pixel(50, 50), 0x3366CCu) << "the first draw after opening";
  pane->Invalidate();
  EXPECT_TRUE(window->GetContentView()->NeedsDisplay());
  // Counted before the loop turns, because a redraw in the same colour leaves no difference in the
  // pixels.
  const int flushes = Screen(*window).Flushes();
  os::EventLoop::Main().RunUntil([&] { return !window->GetContentView()->NeedsDisplay(); });
  EXPECT_FALSE(pane->painted.empty());
  EXPECT_GT(Screen(*window).Flushes(), flushes);
}

TEST_F(WindowDrawing, RedrawingOnGeometryChangeInvalidatesTheWholeWindowForTheNextDraw) {
  window->SetRedrawOnGeometryChange(true);
  EXPECT_TRUE(window->RedrawsOnGeometryChange());
  CRegion pending;
  window->GetUpdateRegion(pending);
  EXPECT_EQ(pending.GetBounds(), (CRectL{0, 0, 300, 200})) << "invalidated and flushed, not drawn at once";
  EXPECT_TRUE(window->GetContentView()->NeedsDisplay());
  window->GetContentView()->DisplayIfNeeded();
  window->GetUpdateRegion(pending);
  EXPECT_TRUE(pending.IsEmpty());
}

TEST_F(WindowDrawing, ANativeRectangleIsTakenOutwardAndGrownByOnePixel) {
  window->DrawNativeRect({10.5, 20.2, 10.5 + 30.1, 20.2 + 40.0});
  ASSERT_EQ(pane->painted.size(), 1u);
  // The right and bottom edges are 40.6 and 60.2. Taken outward the rectangle is 10, 20, 41, 61,
  // and one pixel more on each side gives 9, 19, 42, 62.
  EXPECT_EQ(pane->painted[0], (CRectL{9, 19, 42, 62}));
  CRegion pending;
  window->GetUpdateRegion(pending);
  EXPECT_TRUE(pending.IsEmpty()) << "what was drawn is no longer pending";
}

// A native control that paints its whole face in one colour.
class SolidControl : public CocoaControl {
 public:
  using CocoaControl::CocoaControl;
  // The rectangle is ignored: cairo_paint fills whatever the current clip allows, so the clip set
  // by the caller decides what shows.
  void DrawRect(cairo_t* context, const CRectD&) override {
    cairo_set_source_rgb(context, 1, 0.5, 0);
    cairo_paint(context);
  }
};

// The view tree is drawn one pixel beyond each rectangle asked for; the native controls must be drawn wherever it
// was, or the view tree's background stays over them. A control met by two rectangles that touch, as an update
// split in bands asks for them, shows whole.
TEST_F(WindowDrawing, ANativeControlDrawnInTwoTouchingRectanglesShowsWhole) {
  SolidControl control({20, 30, 120, 50});
  control.AddToSuperview(window->GetContentView());
  window->GetContentView()->DrawRect({20, 30, 120, 40});
  // The second request reaches one pixel above y = 40, into the part of the control drawn by the
  // first. Unless the control is drawn there again, row 39 would show the pane's blue.
  window->GetContentView()->DrawRect({20, 40, 120, 50});
  for (int y = 30; y < 50; ++y) EXPECT_EQ(Pixel(60, y), 0xFF8000u) << "row " << y;
  // Taken out before the local control is destroyed, so the content view keeps no reference to it.
  control.RemoveFromSuperview();
}

TEST_F(WindowDrawing, DrawingAtOnceReachesTheScreenWithoutALoopTurn) {
  {
    // White is painted straight onto the screen so that the pane's colour can only come from the
    // redraw. The inner block ends this context before the pixel is read.
    os::screen::Context context = Screen(*window).Draw();
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
  }
  EXPECT_EQ(Pixel(20, 20), 0xFFFFFFu);
  pane->Redraw(true);
  EXPECT_EQ(Pixel(20, 20), 0x3366CCu);
}

TEST_F(WindowDrawing, DeferredDrawingCollectsTheRectanglesAndAsksForThemOnceTheLastDeferralEnds) {
  CWindow::BeginDeferredDrawing(window.get());
  // Deferrals are counted: two begins need two ends, so the first end leaves drawing deferred and
  // the rectangles held.
  CWindow::BeginDeferredDrawing(window.get());
  window->GetContentView()->DrawRect({0, 0, 10, 10});
  window->GetContentView()->DrawRect({20, 0, 30, 10});
  EXPECT_TRUE(pane->painted.empty());
  CWindow::EndDeferredDrawing(window.get());
  EXPECT_TRUE(CWindow::IsDrawingDeferred(window.get()));
  EXPECT_FALSE(window->GetContentView()->NeedsDisplay());
  CWindow::EndDeferredDrawing(window.get());
  EXPECT_FALSE(CWindow::IsDrawingDeferred(window.get()));
  ASSERT_TRUE(window->GetContentView()->NeedsDisplay());
  window->GetContentView()->DisplayIfNeeded();
  // The two rectangles do not touch and are drawn one by one, not as their common bounds.
  EXPECT_EQ(pane->painted.size(), 2u);
  CWindow::EndDeferredDrawing(window.get());  // never deferred now: nothing
}

TEST_F(WindowDrawing, AHiddenWindowMarksNothingInItsContentView) {
  window->Hide();
  // Clears any mark left from opening or hiding, so that a mark found below could only come from
  // the two invalidations.
  window->GetContentView()->SetViewsNeedDisplay(false);
  pane->Invalidate();
  window->InvalidateRegionInContext(CRegion(0, 0, 50, 50));
  EXPECT_FALSE(window->GetContentView()->NeedsDisplay());
}

TEST_F(WindowDrawing, ErasingARegionFillsOnlyItWithTheWindowsBrushAndEmptiesTheOutRegion) {
  class GreenWindow : public CWindow {
   public:
    using CWindow::CWindow;
    CBrush GetBrush(CPointL*) const override { return CBrush(0x00FF00, 0); }
  };
  GreenWindow green(nullptr, kWin_Document, 0, CWindowState(), 0, false);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20);
  cairo_t* context = cairo_create(surface);
  cairo_set_source_rgb(context, 1, 0, 1);
  cairo_paint(context);
  // Starts non-empty, so that finding it empty afterwards proves the call emptied it.
  CRegion out(CRectL{0, 0, 5, 5});
  green.EraseNativeRegion(context, nullptr, CRegion(CRectL{2, 3, 12, 8}), out);
  // Cairo must finish pending drawing before the pixel data is read directly.
  cairo_surface_flush(surface);
  const auto pixel = [&](int x, int y) {
    // The stride is in bytes, so the row is found on a byte pointer and only then read as 32-bit
    // pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(2, 3), 0x00FF00u);
  // Right and bottom edges are exclusive: the region 2, 3, 12, 8 covers x from 2 to 11 and y from
  // 3 to 7. So 11, 7 is the last green pixel, while 12, 7 and 2, 2 keep the magenta.
  EXPECT_EQ(pixel(11, 7), 0x00FF00u);
  EXPECT_EQ(pixel(12, 7), 0xFF00FFu);
  EXPECT_EQ(pixel(2, 2), 0xFF00FFu);
  EXPECT_TRUE(out.IsEmpty());
  CRegion again(CRectL{0, 0, 5, 5});
  green.EraseNativeRegion(context, nullptr, CRegion(), again);
  EXPECT_TRUE(again.IsEmpty()) << "emptied also when there is nothing to erase";
  cairo_destroy(context);
  cairo_surface_destroy(surface);
}

TEST_F(WindowDrawing, AWindowIsDrawnStartingInTheWindowBackgroundColour) {
  // Drops the fills recorded when the fixture opened the window.
  pane->fills.clear();
  window->GetContentView()->DisplayRect({0, 0, 50, 50});
  const auto background = GetSystemColor(1);
  ASSERT_TRUE(background.has_value());
  ASSERT_FALSE(pane->fills.empty());
  const RGBAColor fill = pane->fills.back();
  // The system colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
  // One step of a channel is 1 / 255, about 0.004, so the tolerance of 0.001 still tells
  // neighbouring values apart.
  EXPECT_NEAR(fill.red, ((background->value >> 16) & 0xFF) / 255.0, 1e-3);
  EXPECT_NEAR(fill.green, ((background->value >> 8) & 0xFF) / 255.0, 1e-3);
  EXPECT_NEAR(fill.blue, (background->value & 0xFF) / 255.0, 1e-3);
  EXPECT_EQ(fill.alpha, 1.0);
}

}  // namespace
}  // namespace Tarvo::testing
