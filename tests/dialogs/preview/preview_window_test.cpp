// The preview in a window on the offscreen twin, driven by the window's own events: the wheel with Option zooms
// along the preview's ladder, and a drag with the hand pans, showing the unfiltered picture until the mouse is
// released.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "dialogs/dialog_builders.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_preview_scroller.h"
#include "dialogs/preview/preview_pane_owner.h"
#include "dialogs/preview_host.h"
#include "filters/common/preview_state.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/windows/window_fixture.h"
#include "host/bases/p_filter.h"

namespace Project {
namespace {

using Tarvo::os::NativeEvent;
using Tarvo::os::NativeEventType;

// A sum that wraps at 256, so image pixel (230, 170) in plane 0 gives 1150 + 1870 = 3020, stored
// as 204. An 8-bit value never equals its own inverse, so a filtered sample can always be told
// from an unfiltered one.
std::uint8_t Pattern(std::int32_t x, std::int32_t y, std::int32_t plane) {
  return static_cast<std::uint8_t>((x * 5 + y * 11 + plane * 70) & 0xFF);
}

class WindowFilter : public PFilter {
 public:
  explicit WindowFilter(abi::FilterRecord& record) { record_ = &record; }
  void FilterMain(std::int16_t, abi::FilterRecord*, std::intptr_t*, std::int16_t*) override {}
  void GetPrefsNames(Tarvo::CString&, Tarvo::CString&) override {}
  void GetAboutLines(Tarvo::CString&, Tarvo::CString&, Tarvo::CString&) override {}
};

// Inverts the output rectangle; counts its renders.
class InvertingOwner : public PreviewPaneOwner {
 public:
  explicit InvertingOwner(abi::FilterRecord& record) : record_(record) {}
  void PreparePreview() override {}
  // Input and output are each indexed from the top-left of their own rectangle, because the input
  // may start at a different image position than the output. Adding in.top or in.left where out's
  // belong would shift the picture.
  void RenderPreview() override {
    ++renders;
    const abi::Rect16& in = record_.inRect;
    const abi::Rect16& out = record_.outRect;
    const auto* input = static_cast<const std::uint8_t*>(record_.inData);
    auto* output = static_cast<std::uint8_t*>(record_.outData);
    for (std::int32_t y = out.top; y < out.bottom; ++y) {
      for (std::int32_t x = out.left; x < out.right; ++x) {
        // Three interleaved bytes a pixel are assumed, which matches the three planes host_ is
        // built with.
        for (int p = 0; p < 3; ++p) {
          output[(y - out.top) * record_.outRowBytes + (x - out.left) * 3 + p] =
              static_cast<std::uint8_t>(255 - input[(y - in.top) * record_.inRowBytes + (x - in.left) * 3 + p]);
        }
      }
    }
  }
  bool IsCancelled() const override { return false; }
  void UpdateZoomButtons(bool) override {}
  void UpdateZoomText() override {}
  int renders = 0;

 private:
  abi::FilterRecord& record_;
};

class PreviewWindow : public Tarvo::testing::WindowTest {
 protected:
  // The record is set and the builders are linked before the layout text is built, and the pane
  // gets its owner before the first Display, which may already ask for a render.
  PreviewWindow() {
    host_.paints = true;
    // The arguments are left, top, right and bottom. The centre is therefore image point (200,
    // 150), which the 300 x 200 pane is centred on below.
    host_.SetFilterRect(20, 10, 380, 290);
    SetPreviewRecord(&host_.record);
    LinkDialogBuilders();
    Tarvo::CBuildContext context;
    Tarvo::CView* built = Tarvo::BuildFromLayoutText(
        context,
        "CWindow(width: 300, height: 200) { PPreviewScroller(width: 300, height: 200) { PPreviewPane(width: 300, "
        "height: 200, view_big_coordinates: 1); } }");
    window_.reset(static_cast<Tarvo::CContext*>(built)->AsWindow());
    pane_ = dynamic_cast<PPreviewPane*>(window_->GetChild(0)->GetChild(0));
    pane_->SetOwningDialog(&owner_);
    pane_->CenterOnFilterRect();
    // The qualified name calls CExecutable's own Open and bypasses virtual dispatch.
    window_->CExecutable::Open();
    Display();
  }
  ~PreviewWindow() override {
    // The window goes first, so the pane is destroyed while the preview state, the owner and the
    // host still exist.
    window_.reset();
    ResetPreviewState();
  }

  void Display() { window_->GetContentView()->DisplayIfNeeded(); }
  // Takes x and y from the top-left of the window's content and adds the content's origin for the
  // event.
  NativeEvent At(NativeEventType type, double x, double y) {
    Tarvo::CRectL content;
    window_->GetContentRect(content);
    return EventAt(*window_, type, content.left + x, content.top + y);
  }
  // The window shows what the display procedure was last given, centred in the pane when it is smaller.
  bool ScreenShowsTheMap() const {
    // Compares four sample points, not the whole picture. A 200 x 150 map in the 300 x 200 pane
    // starts at (50, 25).
    const std::int32_t width = host_.shownMap.bounds.right, height = host_.shownMap.bounds.bottom;
    const std::int32_t left = (300 - width) / 2, top = (200 - height) / 2;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {width / 2, height / 2}, {width - 1, height - 1}, {width / 7, height - 9}}) {
      const std::uint8_t* pixel = &host_.shownPixels[(y * width + x) * 3];
      const std::uint32_t colour = static_cast<std::uint32_t>(pixel[0]) << 16 | pixel[1] << 8 | pixel[2];
      if ((Screen(*window_).PixelAt(left + x, top + y) & 0xFFFFFF) != colour) return false;
    }
    return true;
  }
  // The row length is fixed at 300 pixels, so this is valid only while the shown map fills the
  // pane's width.
  std::uint8_t ShownRed(std::int32_t x, std::int32_t y) const { return host_.shownPixels[(y * 300 + x) * 3]; }

  // Declared before filter_ and owner_, which take its record when they are constructed.
  testing::PreviewHost host_{400, 300, 3, Pattern};
  WindowFilter filter_{host_.record};
  InvertingOwner owner_{host_.record};
  std::unique_ptr<Tarvo::CWindow> window_;
  // Points into the tree that window_ owns, and is not to be used once window_ is reset.
  PPreviewPane* pane_ = nullptr;
};

TEST_F(PreviewWindow, TheWheelWithOptionZoomsAlongTheLadder) {
  ASSERT_NE(pane_, nullptr);
  EXPECT_TRUE(ScreenShowsTheMap());
  NativeEvent wheel = At(NativeEventType::kScrollWheel, 150, 100);
  wheel.modifierFlags = Tarvo::os::native_modifier::kOption;
  wheel.deltaY = 0.1;  // one notch towards the user
  window_->HandleEvent(wheel);
  EXPECT_EQ(pane_->GetZoom(), 2);
  Display();
  EXPECT_EQ(pane_->Cycle().Magnification(), 2);
  EXPECT_TRUE(ScreenShowsTheMap());
  // Two notches the other way go from 2 to 1 and then to 0.5.
  wheel.deltaY = -0.1;
  window_->HandleEvent(wheel);
  wheel.deltaY = -0.1;
  window_->HandleEvent(wheel);
  EXPECT_EQ(pane_->GetZoom(), 0.5);  // no 2/3 step on the way
  Display();
  EXPECT_EQ(pane_->Cycle().Reduction(), 2);
  EXPECT_EQ(host_.shownMap.bounds.right, 200);  // the whole image, every second pixel
  EXPECT_EQ(host_.shownMap.bounds.bottom, 150);
  EXPECT_TRUE(ScreenShowsTheMap());
  // The image's frame lies just outside the picture.
  EXPECT_EQ(Screen(*window_).PixelAt(49, 100) & 0xFFFFFF, 0u);
  // The 200 x 150 picture covers columns 50 to 249 and rows 25 to 174, so column 49 and row 175
  // are the first ones outside it.
  EXPECT_EQ(Screen(*window_).PixelAt(150, 175) & 0xFFFFFF, 0u);
}

TEST_F(PreviewWindow, ADragPansTheUnfilteredPictureAndTheReleaseRendersTheFilteredOne) {
  ASSERT_NE(pane_, nullptr);
  const PreviewRect before = pane_->Cycle().SourceRect();
  ASSERT_EQ(before, (PreviewRect{50, 50, 250, 350}));
  // Opening the window has already drawn, so later counts are taken relative to this one.
  const int renders = owner_.renders;
  window_->HandleEvent(At(NativeEventType::kLeftMouseDown, 150, 100));
  ASSERT_TRUE(pane_->IsPanning());
  window_->HandleEvent(At(NativeEventType::kLeftMouseDragged, 120, 80));
  Display();
  // The hand moved 30 left and 20 up, so the source moves 30 right and 20 down: left 50 becomes 80
  // and top 50 becomes 70.
  EXPECT_EQ(pane_->Cycle().SourceRect(), (PreviewRect{70, 80, 270, 380}));
  // Pane point (150, 100) lies over image point (80 + 150, 70 + 100).
  EXPECT_EQ(ShownRed(150, 100), Pattern(230, 170, 0));  // inside the selection, yet unfiltered
  EXPECT_EQ(owner_.renders, renders);
  EXPECT_TRUE(ScreenShowsTheMap());

  window_->HandleEvent(At(NativeEventType::kLeftMouseUp, 120, 80));
  EXPECT_FALSE(pane_->IsPanning());
  Display();
  EXPECT_EQ(owner_.renders, renders + 1);
  EXPECT_EQ(ShownRed(150, 100), 255 - Pattern(230, 170, 0));
  EXPECT_TRUE(ScreenShowsTheMap());
}

}  // namespace
}  // namespace Project
