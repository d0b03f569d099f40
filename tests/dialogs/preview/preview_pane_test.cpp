// The preview pane in a window on the offscreen twin, over a small host whose requests are counted and whose
// answers are chosen: what the display procedure is given at each zoom, zooming by the wheel and by steps,
// panning, and the host's failures.
#include "dialogs/preview/p_preview_pane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/preview_pane_owner.h"
#include "dialogs/preview_host.h"
#include "filters/common/preview_state.h"
#include "framework/controls/control_builders.h"
#include "framework/layout/build_context.h"
#include "framework/layout/class_names.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/mouse_event.h"
#include "framework/views/tracker.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "framework/windows/window_builder.h"
#include "host/bases/p_filter.h"

namespace Project {
namespace {

using Tarvo::CKeyboardMod;
using Tarvo::CMouseClick;
using Tarvo::CMouseEvent;
using testing::PreviewHost;

// Steps of 7 along x, 13 along y and 50 between planes make a crop that is off by one pixel, or a
// swapped plane, show up as different bytes. The sum wraps at 256: Pattern(50, 50, 0) is 1000 &
// 0xFF = 232.
std::uint8_t Pattern(std::int32_t x, std::int32_t y, std::int32_t plane) {
  return static_cast<std::uint8_t>((x * 7 + y * 13 + plane * 50) & 0xFF);
}

// Packs the bytes as 0xRRGGBB with the top byte zero, the form in which root_.Pixel is compared;
// the theme's colours are masked with 0xFFFFFF to match it.
std::uint32_t Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

// The filter of the running call, over the small host's record.
class PaneFilter : public PFilter {
 public:
  // Keeps a pointer to the caller's record and does not own it, so the record has to outlive the
  // filter.
  explicit PaneFilter(abi::FilterRecord& record) { record_ = &record; }
  void FilterMain(std::int16_t, abi::FilterRecord*, std::intptr_t*, std::int16_t*) override {}
  void GetPrefsNames(Tarvo::CString&, Tarvo::CString&) override {}
  void GetAboutLines(Tarvo::CString&, Tarvo::CString&, Tarvo::CString&) override {}
};

// Inverts the record's output rectangle from the delivered input.
class InvertingDialog : public PreviewPaneOwner {
 public:
  explicit InvertingDialog(abi::FilterRecord& record) : record_(record) {}

  // Preparing is counted apart from rendering because a drag puts the preparing off until the
  // draw, and the tests tell the two moments apart by these counts.
  void PreparePreview() override { ++prepares; }
  void RenderPreview() override {
    ++renders;
    const abi::Rect16& in = record_.inRect;
    const abi::Rect16& out = record_.outRect;
    // The plane ranges include both ends, so planes 0 to 2 make 3 interleaved bytes a pixel.
    const std::int32_t inPlanes = record_.inHiPlane - record_.inLoPlane + 1;
    const std::int32_t outPlanes = record_.outHiPlane - record_.outLoPlane + 1;
    const auto* input = static_cast<const std::uint8_t*>(record_.inData);
    auto* output = static_cast<std::uint8_t*>(record_.outData);
    for (std::int32_t y = out.top; y < out.bottom; ++y) {
      for (std::int32_t x = out.left; x < out.right; ++x) {
        for (std::int32_t p = 0; p < outPlanes; ++p) {
          // Both buffers are addressed from the corner of their own rectangle, which lets the
          // input rectangle be larger than the output one. It has to contain the output rectangle
          // and deliver at least as many planes, or the read leaves the buffer.
          output[(y - out.top) * record_.outRowBytes + (x - out.left) * outPlanes + p] =
              static_cast<std::uint8_t>(255 - input[(y - in.top) * record_.inRowBytes + (x - in.left) * inPlanes + p]);
        }
      }
    }
  }
  bool IsCancelled() const override { return cancelled; }
  void UpdateZoomButtons(bool) override { ++zoomUpdates; }
  void UpdateZoomText() override {}
  // Takes the request without opening a menu; the point is kept for the test to compare.
  bool PopUpZoomMenu(const Tarvo::CPointL& where) override {
    menuAt = where;
    return true;
  }

  int prepares = 0;
  int renders = 0;
  int zoomUpdates = 0;
  bool cancelled = false;
  // Starts at a point no test expects, so a menu that was never asked for cannot pass for one at
  // the right place.
  Tarvo::CPointL menuAt{-1, -1};

 private:
  abi::FilterRecord& record_;
};

// Owns the host, the root view and the dialog that the panes work with. The preview record is
// state shared beyond the fixture, so it is set before a pane exists and reset after the last one
// is gone.
class PreviewPaneTest : public ::testing::Test {
 protected:
  PreviewPaneTest() {
    // Left, top, right and bottom inside the 400 x 300 image: a border 20 wide at the sides and 10
    // high above and below stays unfiltered, and the centre is (200, 150).
    host_.SetFilterRect(20, 10, 380, 290);
    host_.paints = true;
    SetPreviewRecord(&host_.record);
    Tarvo::LinkViewTreeBuilders();
    LinkDialogBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  ~PreviewPaneTest() override {
    // The panes point to dialog_, which is declared after root_ and so destroyed before it.
    // Deleting them here, while all members still live, keeps a pane from outliving its dialog.
    root_.DeleteChildren();
    ResetPreviewState();
  }

  // Returns a 300 x 200 pane that hangs under root_, which deletes it at teardown unless the test
  // does so first. The result is null when the layout text yields no such pane, so callers assert
  // on it before use.
  PPreviewPane* Build() {
    auto* pane = dynamic_cast<PPreviewPane*>(
        Tarvo::BuildFromLayoutText(context_, "PPreviewPane(width: 300, height: 200, view_big_coordinates: 1);"));
    if (pane == nullptr) return nullptr;
    pane->SetOwningDialog(&dialog_);
    pane->SetInputMargins(-1, 0, 1);
    pane->CenterOnFilterRect();
    return pane;
  }
  // Forces a draw of the whole visible pane even when nothing has changed. A bare DrawPending
  // draws just what the pane itself has invalidated, and the tests use that difference to see
  // whether a change asked for a redraw.
  void Redraw(PPreviewPane& pane) {
    pane.InvalidateVisible();
    root_.DrawPending();
  }
  // The map last shown is the inverted crop at the pane's source rectangle, each pixel repeat x repeat times.
  void ExpectFilteredCrop(PPreviewPane& pane, std::int32_t repeat, std::int32_t width = 300,
                          std::int32_t height = 200) {
    // The place comes from the pane, so this checks the pixels against the reported rectangle and
    // not whether that rectangle is right; tests that care compare SourceRect as well. A failed
    // ASSERT leaves this helper only, and the calling test runs on.
    const PreviewRect shown = pane.Cycle().SourceRect();
    ASSERT_EQ(host_.shownMap.bounds.right, width);
    ASSERT_EQ(host_.shownMap.bounds.bottom, height);
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        // Integer division gives neighbouring map pixels the same image pixel: at repeat 3, x = 0,
        // 1 and 2 all read column shown.left, and x = 3 reads the next one.
        const std::int32_t imageX = shown.left + x / repeat, imageY = shown.top + y / repeat;
        const bool filtered = imageX >= 20 && imageX < 380 && imageY >= 10 && imageY < 290;
        for (int p = 0; p < 3; ++p) {
          const std::uint8_t original = Pattern(imageX, imageY, p);
          // A byte never equals its own inverse, because 255 is odd, so a pixel that was wrongly
          // filtered or wrongly left alone always differs here.
          ASSERT_EQ(host_.shownPixels[(y * width + x) * 3 + p], filtered ? 255 - original : original)
              << x << ", " << y << " at " << pane.GetZoom();
        }
      }
    }
  }
  // Reads the map last shown as rows of 300 pixels with 3 bytes each, so it fits the 300 x 200 map
  // but not the 600 x 400 one of the denser display.
  std::uint32_t ShownColour(std::int32_t x, std::int32_t y) const {
    const std::uint8_t* pixel = &host_.shownPixels[(y * 300 + x) * 3];
    return Colour(pixel[0], pixel[1], pixel[2]);
  }

  // Declared first because filter_ and dialog_ are built from a reference to its record and
  // members are constructed in the order of declaration.
  PreviewHost host_{400, 300, 3, Pattern};
  PaneFilter filter_{host_.record};
  Tarvo::testing::ImageContext root_{300, 200};
  Tarvo::CBuildContext context_;
  InvertingDialog dialog_{host_.record};
};

TEST_F(PreviewPaneTest, AtFullSizeTheWindowShowsTheFilteredCropAndZoomedInEachPixelIsRepeated) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetZoom(), 1);
  root_.DrawPending();
  // The rectangle lists top, left, bottom, right. Around the centre (200, 150), a 300 x 200 window
  // starts at column 200 - 150 = 50 and row 150 - 100 = 50.
  EXPECT_EQ(pane->Cycle().SourceRect(), (PreviewRect{50, 50, 250, 350}));  // centred on the filter rectangle
  Redraw(*pane);
  EXPECT_EQ(pane->Cycle().SourceRect(), (PreviewRect{50, 50, 250, 350}));  // where the pane was scrolled to
  ExpectFilteredCrop(*pane, 1);
  // The crop check looked at the map handed to the host; these points check that the same pixels
  // reached the window.
  for (const auto& [x, y] : {std::pair{0, 0}, {150, 100}, {299, 199}}) {
    EXPECT_EQ(root_.Pixel(x, y), ShownColour(x, y)) << x << ", " << y;
  }

  pane->ZoomInAround(nullptr);
  EXPECT_EQ(pane->GetZoom(), 2);
  root_.DrawPending();
  ExpectFilteredCrop(*pane, 2);

  // Option and the wheel: one ladder step a notch; a notch of nothing changes nothing but is taken.
  const CMouseEvent option({150, 100}, CKeyboardMod(CKeyboardMod::kOption), {});
  EXPECT_TRUE(pane->DoScrollWheel(option, 2, 0));
  EXPECT_EQ(pane->GetZoom(), 2);
  // A negative notch zooms in, from 2 to 3 on the ladder, and the positive one further down goes
  // back to 2.
  EXPECT_TRUE(pane->DoScrollWheel(option, 2, -1));
  EXPECT_EQ(pane->GetZoom(), 3);
  root_.DrawPending();
  // At zoom 3 the 200 rows need 67 image rows, since 66 cover just 198. The width is one column
  // more than the 300 / 3 = 100 that are compared.
  EXPECT_EQ(pane->Cycle().SourceRect().Width(), 101);
  EXPECT_EQ(pane->Cycle().SourceRect().Height(), 67);
  ExpectFilteredCrop(*pane, 3);
  for (const auto& [x, y] : {std::pair{1, 1}, {151, 100}, {298, 197}}) {
    EXPECT_EQ(root_.Pixel(x, y), ShownColour(x, y)) << x << ", " << y;
  }

  EXPECT_TRUE(pane->DoScrollWheel(option, 2, 1));
  EXPECT_EQ(pane->GetZoom(), 2);
  pane->ZoomOutAround(nullptr);
  EXPECT_EQ(pane->GetZoom(), 1);
  EXPECT_GT(dialog_.zoomUpdates, 0);
}

TEST_F(PreviewPaneTest, TheLadderHasNoTwoThirdsStepAndStopsAtTheLimits) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  struct Step {
    double from, next, previous;
  };
  // At 16 and at 0.0625 there is no further step, so the zoom itself comes back. 0.3 lies between
  // two steps and moves to its neighbours. The comparison is exact, so the pane's third has to be
  // the same double as 1.0 / 3.
  for (const Step& step : {Step{12, 16, 10}, Step{16, 16, 12}, Step{0.5, 1, 1.0 / 3}, Step{1, 2, 0.5},
                           Step{0.0625, 0.125, 0.0625}, Step{0.3, 1.0 / 3, 0.25}}) {
    EXPECT_EQ(pane->NextZoomStep(step.from), step.next) << step.from;
    EXPECT_EQ(pane->PreviousZoomStep(step.from), step.previous) << step.from;
  }
  // 0.7 is 0.2 away from 0.5 and 0.3 away from 1; with a step at two thirds the answer would be
  // that step.
  EXPECT_EQ(pane->NearestZoomStep(0.7), 0.5);
  EXPECT_EQ(pane->NearestZoomStep(0.75), 1);  // a tie goes to the larger step
  EXPECT_EQ(pane->NearestZoomStep(40), 16);

  // Fitting snaps down to the ladder and never beyond 12: the 400 x 300 image fits 280 x 250 at 0.7 and
  // 16000 x 12000 at 40.
  pane->SetSize(280, 250);
  // The width decides here: 280 / 400 = 0.7 is less than 250 / 300 = 0.83.
  pane->FitToView();
  EXPECT_EQ(pane->GetZoom(), 0.5);
  pane->SetSize(16000, 12000);
  pane->FitToView();
  EXPECT_EQ(pane->GetZoom(), 12);
}

// The ladder's rules written out on their own, against the pane on random zooms, limits and pane sizes.
TEST_F(PreviewPaneTest, TheLadderFollowsItsRulesOnRandomZooms) {
  const std::vector<double> ladder{0.001, 0.005, 0.01, 0.025, 0.0625, 0.125, 0.25, 1.0 / 3, 0.5,
                                   1,     2,     3,    4,     6,      8,     10,   12,      16};
  std::mt19937 random(13102);
  // The powers run from about 0.0003 to about 40, so zooms below the smallest step and above the
  // largest are tried too.
  std::uniform_real_distribution<double> exponent(-3.5, 1.6);
  const char* const limits[] = {"", ", zoom_min: '0.001'", ", zoom_min: '0.25', zoom_max: 4", ", zoom_max: 12"};
  int compared = 0;
  for (const char* limit : limits) {
    auto* pane = dynamic_cast<PPreviewPane*>(Tarvo::BuildFromLayoutText(
        context_, (std::string("PPreviewPane(width: 300, height: 200") + limit + ");").c_str()));
    ASSERT_NE(pane, nullptr);
    // The limits are read from the pane, so the model follows whatever the layout text set or left
    // at its default.
    const double lower = pane->GetLowerLimit(), upper = pane->GetUpperLimit();
    for (int i = 0; i < 3000; ++i, ++compared) {
      // Ladder steps themselves, and zooms between them.
      const double z = i % 3 == 0 ? ladder[random() % ladder.size()] : std::pow(10.0, exponent(random));
      double next = z, previous = z, nearest = 16;
      if (z < upper) {
        next = 16;
        // Walking down from the largest step leaves the smallest one above z. The result is not
        // clamped: with a lower limit of 0.25, a zoom of 0.03 steps to 0.0625.
        for (auto step = ladder.rbegin(); step != ladder.rend(); ++step) next = *step > z ? *step : next;
      }
      if (z > lower) {
        previous = 0.001;
        // The mirror case leaves the largest step below z, again without a clamp: with an upper
        // limit of 4, a zoom of 20 steps back to 16.
        for (const double step : ladder) previous = step < z ? step : previous;
      }
      for (auto step = ladder.rbegin(); step != ladder.rend(); ++step) {
        // The strict comparison on the way down keeps the larger step on a tie. Unlike the two
        // step rules, a zoom outside the limits then goes to the limit it passed.
        if (std::fabs(*step - z) < std::fabs(nearest - z)) nearest = *step;
      }
      if (z > upper) nearest = upper;
      if (z < lower) nearest = lower;
      ASSERT_EQ(pane->NextZoomStep(z), next) << z << limit;
      ASSERT_EQ(pane->PreviousZoomStep(z), previous) << z << limit;
      ASSERT_EQ(pane->NearestZoomStep(z), nearest) << z << limit;
    }
    for (int i = 0; i < 300; ++i, ++compared) {
      // The 1 added keeps the pane from having an empty side; sizes run from 1 to 9000.
      const std::int32_t width = 1 + static_cast<std::int32_t>(random() % 9000);
      const std::int32_t height = 1 + static_cast<std::int32_t>(random() % 9000);
      pane->SetSize(width, height);
      // The fit is taken from the pane itself, so this part tests how it is snapped and limited,
      // not how it is measured.
      const double fit = pane->GetFitZoom();
      double expected = fit;
      if (fit > pane->GetLowerLimit()) {
        expected = 0.001;
        // Going up the ladder leaves the largest step not above the fit. A 9000 x 9000 pane fits
        // at 9000 / 400 = 22.5, snaps to 16, is cut to 12 and, under zoom_max 4, ends at 4.
        for (const double step : ladder) expected = step <= fit ? step : expected;
        expected = std::min(expected, 12.0);
      }
      // A fit at or below the lower limit skips the ladder and is raised to the limit here.
      expected = std::clamp(expected, pane->GetLowerLimit(), pane->GetUpperLimit());
      pane->FitToView();
      ASSERT_EQ(pane->GetZoom(), expected) << width << " x " << height << " fits at " << fit << limit;
    }
  }
  // Four limit texts with 3000 zooms and 300 sizes each make 13200, which shows that no loop ended
  // early.
  EXPECT_EQ(compared, 13200);
}

TEST_F(PreviewPaneTest, OnADisplayOfTwiceTheDensityAnImagePixelStillCoversTwoByTwoDevicePixels) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  root_.DrawPending();
  root_.SetBackingScale(2);
  pane->BackingScaleChanged();
  EXPECT_EQ(pane->GetZoom(), 2);                                    // the ladder step nearest to 1 x 2 / 1
  EXPECT_EQ(pane->GetBaseRect(), (Tarvo::CRectL{0, 0, 200, 150}));  // the image in points
  root_.DrawPending();
  // The buffers were made again for 600 x 400 device pixels; the picture keeps its place.
  EXPECT_EQ(pane->Cycle().Magnification(), 2);
  // 600 x 400 device pixels at 2 x 2 each show 300 x 200 image pixels, as many as before the
  // change of density.
  ExpectFilteredCrop(*pane, 2, 600, 400);
}

TEST_F(PreviewPaneTest, APanShowsTheUnfilteredPictureAndTheFilteredOneWhenItEnds) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  root_.DrawPending();
  const int renders = dialog_.renders;
  pane->Click(CMouseClick({150, 100}, CKeyboardMod(), {}, {}, {}));
  ASSERT_TRUE(pane->IsPanning());
  ASSERT_TRUE(Tarvo::GetCurrentTracker());
  root_.DrawPending();
  // The draw during the pan must not run the engine, and the byte at the window's centre must be
  // the original instead of its inverse.
  EXPECT_EQ(dialog_.renders, renders);
  const PreviewRect shown = pane->Cycle().SourceRect();
  EXPECT_EQ(host_.shownPixels[(100 * 300 + 150) * 3], Pattern(shown.left + 150, shown.top + 100, 0));

  // A cancelled drag still ends with the mouse-up, and the engine runs again.
  Tarvo::GetCurrentTracker()->Cancel();
  EXPECT_FALSE(pane->IsPanning());
  root_.DrawPending();
  EXPECT_EQ(dialog_.renders, renders + 1);
  ExpectFilteredCrop(*pane, 1);

  // Scrolled, the pane shows the part of the image that moved under it.
  const Tarvo::CPointL position = pane->GetScrollPosition();
  pane->ScrollToPosition({position.x + 30, position.y + 20}, true, false);
  Redraw(*pane);
  // 30 to the right and 20 down at zoom 1 move the crop by as many image pixels. Its right edge,
  // 380, just meets the filter rectangle's, so the whole crop is still expected inverted.
  EXPECT_EQ(pane->Cycle().SourceRect(), (PreviewRect{70, 80, 270, 380}));
  ExpectFilteredCrop(*pane, 1);
}

TEST_F(PreviewPaneTest, DuringADragTheEnginePreparesAtTheDrawForTheNewestStepOnly) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  root_.DrawPending();
  const int prepares = dialog_.prepares;
  // This first call is made outside a drag and sets the baseline; the counts after it are measured
  // from here.
  PreparePreviewRun(*pane);
  EXPECT_EQ(dialog_.prepares, prepares + 1) << "without a drag the engine prepares at once";

  pane->Click(CMouseClick({150, 100}, CKeyboardMod(), {}, {}, {}));
  ASSERT_TRUE(Tarvo::GetCurrentTracker());
  // Five steps without a draw between them leave one preparation waiting, so the count stays put
  // until DrawPending and then rises by one, not by five.
  for (int step = 0; step < 5; ++step) {
    pane->RequestRender();
    PreparePreviewRun(*pane);
  }
  EXPECT_EQ(dialog_.prepares, prepares + 1);
  root_.DrawPending();
  EXPECT_EQ(dialog_.prepares, prepares + 2);
  Tarvo::GetCurrentTracker()->Cancel();
  root_.DrawPending();
  EXPECT_EQ(dialog_.prepares, prepares + 2) << "nothing waits after the draw";
  ExpectFilteredCrop(*pane, 1);
}

TEST_F(PreviewPaneTest, ARedrawWithoutAChangeFiltersNothingAndShowsOnlyTheTilesItMeets) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  root_.DrawPending();
  ASSERT_EQ(dialog_.renders, 1);
  // A copy, because the host's buffer is written again when the tiles are shown.
  const std::vector<std::uint8_t> shown = host_.shownPixels;
  const int advances = host_.advances;

  // The whole pane again: both tiles of the 300 x 200 picture, from the finished preview.
  int tiles = host_.tilesShown;
  Redraw(*pane);
  EXPECT_EQ(dialog_.renders, 1);
  EXPECT_EQ(host_.advances, advances);
  EXPECT_EQ(host_.tilesShown, tiles + 2);
  EXPECT_EQ(host_.shownPixels, shown);
  ExpectFilteredCrop(*pane, 1);

  // A strip at the left meets the first tile only.
  tiles = host_.tilesShown;
  pane->InvalidateLocal(Tarvo::CRegion(pane->GetBounds().left, pane->GetBounds().top, pane->GetBounds().left + 20,
                                       pane->GetBounds().bottom));
  root_.DrawPending();
  EXPECT_EQ(dialog_.renders, 1);
  EXPECT_EQ(host_.tilesShown, tiles + 1);
  // The first two points lie in the redrawn strip and the last two outside it, where the window
  // has to keep what the earlier draw left.
  for (const auto& [x, y] : {std::pair{0, 0}, {10, 100}, {150, 100}, {299, 199}}) {
    EXPECT_EQ(root_.Pixel(x, y), ShownColour(x, y)) << x << ", " << y;
  }

  // A new render, a zoom and a scroll each filter again.
  pane->RequestRender();
  // The exact counts from here on also catch a change that renders twice: the request, the zoom
  // in, the zoom out and the scroll take the total from 1 to 5, one at a time.
  Redraw(*pane);
  EXPECT_EQ(dialog_.renders, 2);
  EXPECT_GT(host_.advances, advances);
  pane->ZoomInAround(nullptr);
  root_.DrawPending();
  EXPECT_EQ(dialog_.renders, 3);
  ExpectFilteredCrop(*pane, 2);
  pane->ZoomOutAround(nullptr);
  root_.DrawPending();
  EXPECT_EQ(dialog_.renders, 4);
  pane->ScrollToPosition({pane->GetScrollPosition().x + 30, pane->GetScrollPosition().y}, true, false);
  Redraw(*pane);
  EXPECT_EQ(dialog_.renders, 5);
  ExpectFilteredCrop(*pane, 1);
}

TEST_F(PreviewPaneTest, AControlOptionClickAtTheSmallestZoomPansInstead) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  // Zero lies below the ladder, so the pane ends at its lower limit, where there is no smaller
  // step for the click to take.
  pane->SetZoom(nullptr, 0);
  ASSERT_EQ(pane->GetZoom(), pane->GetLowerLimit());
  pane->Click(CMouseClick({10, 10}, CKeyboardMod(CKeyboardMod::kControl | CKeyboardMod::kOption), {}, {}, {}));
  EXPECT_TRUE(pane->IsPanning());
  EXPECT_EQ(pane->GetZoom(), pane->GetLowerLimit());
  // The drag has to end before the next click; otherwise the pane would still be panning when the
  // Command click is checked, which should zoom in.
  Tarvo::GetCurrentTracker()->Cancel();
  pane->Click(CMouseClick({10, 10}, CKeyboardMod(CKeyboardMod::kCommand), {}, {}, {}));
  EXPECT_FALSE(pane->IsPanning());
  EXPECT_GT(pane->GetZoom(), pane->GetLowerLimit());
}

// Each case draws one good picture first, lets the next render fail, and then checks that failed
// redraw, another redraw of the same pane and a new pane.
TEST_F(PreviewPaneTest, TheHostsAnswersShowTheMessageNothingOrNoPreviewAndTheNextPaneWorks) {
  struct Case {
    abi::HostResult answer;
    bool message, unavailable, rendersNext;
  };
  for (const Case& c : {Case{-108, true, true, false}, Case{-128, false, false, true}, Case{-1, false, true, false}}) {
    PPreviewPane* pane = Build();
    ASSERT_NE(pane, nullptr);
    root_.DrawPending();
    const int tiles = host_.tilesShown;
    // The last good picture is copied so that a failed render can be shown to have left the host's
    // buffer alone.
    const std::vector<std::uint8_t> before = host_.shownPixels;
    host_.nextAnswer = c.answer;
    pane->RequestRender();
    Redraw(*pane);
    EXPECT_EQ(pane->MessageShown(), c.message) << c.answer;
    EXPECT_EQ(PreviewUnavailable(), c.unavailable) << c.answer;
    EXPECT_EQ(host_.tilesShown, tiles) << c.answer;  // nothing new went to the display procedure
    EXPECT_EQ(host_.shownPixels, before) << c.answer;
    if (c.message) {
      EXPECT_EQ(root_.Pixel(5, 100), 0xFFFFFFu);  // the text's white ground
    }

    const int advances = host_.advances;
    const int renders = dialog_.renders;
    // Where the preview became unavailable, a further redraw neither asks the host nor runs the
    // engine. After -128 the pane stays usable, and this redraw renders again.
    Redraw(*pane);
    EXPECT_EQ(host_.advances > advances, c.rendersNext) << c.answer;
    EXPECT_EQ(dialog_.renders > renders, c.rendersNext) << c.answer;

    delete pane;
    // ResetPreviewState does not run between the cases, so a failure has to end with its pane: the
    // new one must render although the old one had given up.
    PPreviewPane* next = Build();
    ASSERT_NE(next, nullptr);
    root_.DrawPending();
    EXPECT_FALSE(next->MessageShown());
    ExpectFilteredCrop(*next, 1);
    delete next;
  }
}

TEST_F(PreviewPaneTest, TheDialogsHooksComeFirstAndItsCancelBlanksThePane) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  int asked = 0;
  // The hook captures a local variable by reference, so it may be called only while this test body
  // runs.
  pane->clickHook = [&](void* data, const CMouseClick&) {
    EXPECT_EQ(data, &dialog_);
    return ++asked == 1;  // takes the first click only
  };
  pane->hookData = &dialog_;
  const CMouseClick plain({150, 100}, CKeyboardMod(), {}, {}, {});
  pane->Click(plain);
  EXPECT_FALSE(pane->IsPanning());
  // The hook is asked about this click too and declines it, so the pane goes on to the dialog's
  // zoom menu.
  pane->ContextClick(plain);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(dialog_.menuAt, (Tarvo::CPointL{154, 100}));  // 4 points right of the click, in the window
  // The hook declines this click as well, so it is the disabled tools that keep the pan from
  // starting.
  pane->toolsEnabled = false;
  pane->Click(plain);
  EXPECT_FALSE(pane->IsPanning());

  dialog_.cancelled = true;
  const int advances = host_.advances;
  Redraw(*pane);
  EXPECT_EQ(host_.advances, advances);
  // The mask drops the top byte of the theme's colour, which the window's pixel does not carry.
  EXPECT_EQ(root_.Pixel(150, 100), *Tarvo::GetDrawTools()->GetColor01() & 0xFFFFFF);
}

TEST_F(PreviewPaneTest, AWholeImagePreviewShowsTheOutputCentredAmidTheThemesFirstColour) {
  PPreviewPane* pane = Build();
  ASSERT_NE(pane, nullptr);
  pane->drawHook = &DrawWholeImagePreview;
  pane->drawsSurround = false;
  // A 100 x 60 output whose rectangle does not start at the origin.
  std::vector<std::uint8_t> output(100 * 60 * 3);
  for (std::int32_t y = 0; y < 60; ++y) {
    for (std::int32_t x = 0; x < 100; ++x) {
      for (int p = 0; p < 3; ++p) output[(y * 100 + x) * 3 + p] = Pattern(x, y, p);
    }
  }
  abi::FilterRecord& record = host_.record;
  // Top, left, bottom, right: 60 rows and 100 columns. The picture lands at ((300 - 100) / 2, (200
  // - 60) / 2) = (100, 70), whatever the rectangle's own origin.
  record.outRect = {10, 20, 70, 120};
  record.outData = output.data();
  record.outRowBytes = 300;
  record.outColumnBytes = 3;
  record.outPlaneBytes = 1;
  Redraw(*pane);
  const std::uint32_t surround = *Tarvo::GetDrawTools()->GetColor01() & 0xFFFFFF;
  // Columns 99 and 200 and rows 69 and 130 lie directly outside the picture, so a placement wrong
  // by one pixel fails here.
  for (const auto& [x, y] : {std::pair{5, 5}, {99, 100}, {200, 100}, {150, 69}, {150, 130}, {295, 195}}) {
    EXPECT_EQ(root_.Pixel(x, y), surround) << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair{0, 0}, {99, 59}, {50, 30}, {7, 44}}) {
    EXPECT_EQ(root_.Pixel(100 + x, 70 + y), Colour(Pattern(x, y, 0), Pattern(x, y, 1), Pattern(x, y, 2)))
        << x << ", " << y;
  }
  // The record belongs to the fixture and outlives the local buffer, so the pointer is cleared
  // before the buffer goes away.
  record.outData = nullptr;
}

// The fixture links two of these layers for its own tests, so in a shared process linking a layer
// again must not add its names a second time.
TEST(DialogBuilders, WithEveryWidgetLayerTheRegistryHoldsEveryClassNameOnce) {
  Tarvo::LinkViewTreeBuilders();
  Tarvo::LinkWindowBuilders();
  Tarvo::LinkControlBuilders();
  LinkDialogBuilders();
  EXPECT_EQ(Tarvo::ExpectKnownClassNamesEachOnce(), "") << "the module's layouts may name every one of them";
  for (const char* name : {"PPreviewPane", "PPreviewScroller", "PStaticView"}) {
    EXPECT_NE(Tarvo::FindViewBuilder(name), nullptr) << name;
  }
}

// Runs without the fixture, since that would set a record. The first reset drops any state an
// earlier test left, and the pane gets no owning dialog either.
TEST(PreviewPaneWithoutFilter, AFormatsPaneShowsNoPreviewAndTakesNoStep) {
  ResetPreviewState();
  Tarvo::LinkViewTreeBuilders();
  LinkDialogBuilders();
  Tarvo::testing::ImageContext root(120, 80);
  Tarvo::CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* pane =
      dynamic_cast<PPreviewPane*>(Tarvo::BuildFromLayoutText(context, "PPreviewPane(width: 120, height: 80);"));
  ASSERT_NE(pane, nullptr);
  // With no record there is no filter rectangle to centre on and no image to scale; both calls
  // have to return without one.
  pane->CenterOnFilterRect();
  pane->ScaleFactorChanged(1, 2);
  root.DrawPending();
  EXPECT_TRUE(PreviewUnavailable());
  EXPECT_FALSE(pane->MessageShown());
  // The children go before the state is reset, in the fixture's order, and the reset keeps the
  // unavailable mark from reaching a later test.
  root.DeleteChildren();
  ResetPreviewState();
}

}  // namespace
}  // namespace Project
