// Random changes to a tree of 50 views, each followed by the window's update: what the update paints must be what a
// full repaint of the same tree paints, and it must not touch a pixel outside the update region.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "framework/views/view_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

constexpr std::int32_t kWidth = 160;
constexpr std::int32_t kHeight = 120;
constexpr int kViews = 50;
constexpr int kSteps = 400;

// Paints vertical stripes fixed to its image, so that what it shows depends on where it is scrolled to.
class StripedPane : public CPane {
 public:
  StripedPane(CView* supervisor, const CRectL& frame, std::uint32_t binding, std::int32_t imageWidth,
              std::int32_t imageHeight, std::uint32_t colour)
      : CPane(supervisor, frame, 0, binding, imageWidth, imageHeight, 0), colour_(colour) {}

  void Draw(const CUpdateArea& area) override {
    CSystemPort& port = *area.GetPort();
    port.FillRegion(area.Region(), CBrush(colour_, 0));
    const CRectL box = area.Region().GetBounds();
    const CRectL image = GetImageRect();
    // Stripes start at the image's left edge, not at the update area's: with image.left 0 they
    // cover 0 to 2, 6 to 8 and so on, whichever part is redrawn. Starting at box.left would shift
    // the pattern from one update to the next.
    for (std::int32_t x = image.left; x < image.right; x += 6) {
      if (x + 3 <= box.left || x >= box.right) continue;
      // The rectangle spans the bounding box, so where the region is not a rectangle, the port's
      // clip has to keep the stripe inside it. The XOR flips each colour bit, so stripes differ
      // from their ground whatever colour was drawn.
      port.FillRect({x, box.top, x + 3, box.bottom}, CBrush(colour_ ^ 0xFFFFFF, 0));
    }
  }

 private:
  std::uint32_t colour_;
};

class RepaintHarness {
 public:
  // Builds the whole tree, paints it once and then clears the update region, so that the first
  // Step starts from a painted image with nothing pending.
  explicit RepaintHarness(std::uint32_t seed) : random_(seed), root_(kWidth, kHeight) {
    root_.SetViewBrush(CBrush(0x406080, 0), true);
    for (int i = 0; i < kViews; ++i) AddView();
    root_.Redraw(true);
    root_.ValidateRegion(CRegion(0, 0, kWidth, kHeight));
  }

  // One random change, then the update. False when the update disagrees with a full repaint.
  void Step() {
    Change();
    // Copied now because drawing empties the update region. The pixels are also read after the
    // change, so whatever the change itself did to the image belongs to the state before the
    // update.
    const CRegion pending = root_.Pending();
    const std::vector<std::uint32_t> before = root_.Pixels();
    root_.DrawPending();
    const std::vector<std::uint32_t> after = root_.Pixels();
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < kWidth; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
        if (before[at] != after[at] && !pending.Contains({x, y})) ++strayPixels;
      }
    }
    // A pixel that the full repaint leaves out keeps this colour instead of the update's result,
    // so it cannot match by accident. The repainted image is then the starting point of the next
    // step.
    root_.Clear(0xFF00FF);
    root_.Redraw(true);
    if (root_.Pixels() != after) ++mismatchedSteps;
    EXPECT_TRUE(root_.Pending().IsEmpty());
  }

  // Counts pixels over all steps, while mismatchedSteps goes up by at most one a step.
  int strayPixels = 0;
  int mismatchedSteps = 0;

 private:
  // Both ends are included, and low must not exceed high: Uniform(5, 4) would divide by zero.
  // Uniform(-10, 60) has 71 outcomes, so a raw value of 100 gives 100 % 71 - 10 = 19.
  std::int32_t Uniform(std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(high - low + 1));
  }

  CView* AnyContainer() {
    // Index -1 stands for the root. While views_ is empty the range is -1 to -1, so the first view
    // hangs from the root.
    const std::int32_t index = Uniform(-1, static_cast<std::int32_t>(views_.size()) - 1);
    return index < 0 ? static_cast<CView*>(&root_) : views_[static_cast<std::size_t>(index)];
  }

  std::uint32_t AnyBinding() {
    constexpr std::uint32_t kBindings[] = {Bind::kFixed,
                                           Bind::kRight,
                                           Bind::kSizeable,
                                           Bind::kXCenter | Bind::kYCenter,
                                           Bind::kXSizeable | Bind::kBottom,
                                           Bind::kPinRight | Bind::kLeft};
    return kBindings[Uniform(0, 5)];
  }

  void AddView() {
    CView* parent = AnyContainer();
    const CRectL room = parent->GetImageRect();
    const std::int32_t width = Uniform(8, 70);
    const std::int32_t height = Uniform(8, 50);
    // At the far end half the width still lies in the parent: 70 wide in a room of 160 gives
    // offsets from -10 to 125. The max keeps the range valid when the parent is narrower than half
    // the view.
    const std::int32_t left = room.left + Uniform(-10, std::max(0, room.Width() - width / 2));
    const std::int32_t top = room.top + Uniform(-10, std::max(0, room.Height() - height / 2));
    const CRectL frame{left, top, left + width, top + height};
    const std::uint32_t colour = static_cast<std::uint32_t>(Uniform(0, 0xFFFFFF));
    CPane* pane = nullptr;
    switch (Uniform(0, 3)) {
      case 0:  // transparent
        pane = new CPane(parent, frame, 0, AnyBinding(), 0);
        break;
      case 1:  // scrolls over a larger striped image
        pane = new StripedPane(parent, frame, Bind::kScrollable | Bind::kSizeable, width * 3, height * 2, colour);
        scrollers_.push_back(pane);
        break;
      default:
        pane = new StripedPane(parent, frame, AnyBinding(), width, height, colour);
        break;
    }
    views_.push_back(pane);
  }

  CPane* AnyView() { return views_[static_cast<std::size_t>(Uniform(0, kViews - 1))]; }

  void Change() {
    CPane* view = AnyView();
    switch (Uniform(0, 6)) {
      case 0:
        view->SetVisible(!view->IsShown());
        break;
      case 1: {
        const CRectL frame = view->GetFrame();
        const std::int32_t dx = Uniform(-15, 15);
        const std::int32_t dy = Uniform(-15, 15);
        view->SetFrame({frame.left + dx, frame.top + dy, frame.right + dx, frame.bottom + dy});
        break;
      }
      case 2:
        view->SetSize(Uniform(4, 80), Uniform(4, 60));
        break;
      case 3: {
        // The view picked above may have nothing to scroll, so a scroller is picked instead. The
        // view serves only if no scroller came up while the tree was built.
        CPane* scroller =
            scrollers_.empty()
                ? view
                : scrollers_[static_cast<std::size_t>(Uniform(0, static_cast<std::int32_t>(scrollers_.size()) - 1))];
        if (Uniform(0, 1) == 0) {
          scroller->ScrollTo({Uniform(0, 200), Uniform(0, 100)});
        } else {
          scroller->ScrollContentsBy(true, false, Uniform(-20, 20), Uniform(-20, 20));
        }
        break;
      }
      case 4:
        view->Invalidate();
        break;
      case 5: {
        const std::int32_t x = Uniform(-10, 60);
        const std::int32_t y = Uniform(-10, 40);
        view->InvalidateLocal(CRegion(x, y, x + Uniform(1, 30), y + Uniform(1, 30)));
        break;
      }
      default:
        view->SetViewEnabled(!view->IsOwnEnabled());
        break;
    }
  }

  std::mt19937 random_;
  ImageContext root_;
  std::vector<CPane*> views_;
  std::vector<CPane*> scrollers_;
};

TEST(RepaintInvariant, IncrementalUpdatesEqualAFullRepaintAndStayInsideTheUpdateRegion) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    RepaintHarness harness(seed);
    for (int step = 0; step < kSteps; ++step) harness.Step();
    EXPECT_EQ(harness.strayPixels, 0) << "seed " << seed;
    EXPECT_EQ(harness.mismatchedSteps, 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace Tarvo
