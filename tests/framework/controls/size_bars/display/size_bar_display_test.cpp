#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/size_bars/size_bar.h"
#include "framework/core/services/service.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/views/view_builders.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::At;
using testing::OnScreen;
using testing::WaitFor;
using testing::Xdo;

using os::screen::testing::Shell;

// A pane that shows its own brush, so that the border between the panes can be seen.
class FilledPane : public CPane {
 public:
  FilledPane(CView* supervisor, const CRectL& frame, CObjID id, RGBColor colour)
      : CPane(supervisor, frame, 0, 0, id), colour_(colour) {}
  ~FilledPane() override { Detach(); }
  void Draw(const CUpdateArea& area) override {
    area.GetPort()->FillRegion(area.Region(), CBrush(colour_, kCopyTransfer));
  }

 private:
  RGBColor colour_;
};

void SaveContent(const CWindow& window, const std::string& name) {
  CRectL content;
  window.GetContentRect(content);
  cairo_surface_t* shot = os::screen::testing::Screenshot();
  cairo_surface_t* crop =
      cairo_surface_create_for_rectangle(shot, content.left, content.top, content.Width(), content.Height());
  cairo_surface_write_to_png(crop, (std::string(LUMENVALE_BINARY_DIR) + "/" + name).c_str());
  cairo_surface_destroy(crop);
  cairo_surface_destroy(shot);
}

// Pane A is 150 wide with a soft minimum of 60, the bar 7, pane B 143; the bar snaps pane A shut, animated.
TEST(SizeBarOnDisplay, DraggingMovesTheBorderWithinTheLimitsAndADoubleClickSnapsAnimated) {
  ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
  SetProcess(&testing::Process());
  LinkViewTreeBuilders();
  LinkWindowBuilders();
  LinkControlBuilders();
  {
    auto window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                            CWindowState(kWinState_Normal, CRectL{200, 200, 500, 400}), 0, false);
    auto* holder = new CPane(window.get(), CRectL{0, 0, 300, 200}, 0, 0, 0);
    auto* paneA = new FilledPane(holder, CRectL{0, 0, 150, 200}, CObjID("TreePane"), 0x4070A0);
    auto* paneB = new FilledPane(holder, CRectL{157, 0, 300, 200}, CObjID("DetailPane"), 0xA07040);
    CBuildContext context;
    context.defaultParent = holder;
    context.currentParent = holder;
    auto* bar = dynamic_cast<CSizeBar*>(BuildFromLayoutText(
        context,
        "CVerticalSizeBar(left_id: 'TreePane', right_id: 'DetailPane', left_min: 60, "
        "limit_kind: kSizeBar_LimitSoft, snap_direction: kVerticalSizeBar_SnapLeft, animated: true);"));
    ASSERT_NE(bar, nullptr);
    bar->SetFrame({150, 0, 157, 200});
    window->CExecutable::Open();
    window->SetTitle("size bar");
    window->InitializeTree();
    // The holder stands for a dialog: on the target chain, so that a click can reach the views inside it.
    holder->SetTargetOptions(true, true, false);
    Shell("xdotool search --sync --onlyvisible --name '^size bar$' windowactivate --sync");
    ASSERT_TRUE(WaitFor([&] { return window->GetNSWindow()->IsKeyWindow() && window->IsViewActive(); }));

    // Each drag starts on the bar's middle; the width of pane A after the release.
    const struct {
      int by;
      std::int32_t widthA;
    } drags[] = {
        {-50, 100},  // free
        {-35, 60},   // 65 is within 10 of the minimum: it takes the minimum
        {500, 293},  // never past pane B's far side
        {-258, 60},  // released at 35, above half the minimum: it takes the minimum
        {-35, 0},    // released at 25, below half of it: shut
    };
    // Each press lands on another row of the bar, so that two quick drags never count as a double click.
    std::int32_t row = 30;
    for (const auto& drag : drags) {
      const CRectL at = bar->GetFrame();
      const CPointD from = OnScreen(*holder, at.left + 3, row += 20);
      const CPointD to{from.x + drag.by, from.y};
      Xdo({"mousemove --sync " + At(from), "mousedown 1", "mousemove --sync " + At({from.x + drag.by / 2, from.y}),
           "mousemove --sync " + At(to), "mouseup 1"});
      ASSERT_TRUE(WaitFor([&] { return GetCurrentTracker() == nullptr && paneA->GetFrame().Width() == drag.widthA; }))
          << "by " << drag.by << ": pane A is " << paneA->GetFrame().Width();
      EXPECT_EQ(bar->GetFrame().left, drag.widthA);
      EXPECT_EQ(paneB->GetFrame().left, drag.widthA + 7);
      EXPECT_EQ(paneA->IsShown(), drag.widthA > 0);
    }
    EXPECT_TRUE(bar->IsSnapped()) << "the drag that shut pane A";
    EXPECT_EQ(bar->GetSnappedSize(), 60) << "its width at the mouse-down";

    // A double click opens pane A again, easing the bar out in steps that the window draws.
    std::vector<std::int32_t> seen;
    int readings = 0;
    CSizeBar::SetAnimationClock([&] {
      seen.push_back(bar->GetFrameLeft());
      return readings++ / 40.0;
    });
    Xdo({"mousemove --sync " + At(OnScreen(*holder, 3, 100)), "click --repeat 2 --delay 60 1"});
    ASSERT_TRUE(WaitFor([&] { return !bar->IsSnapped(); }));
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 0, 23, 42, 55})) << "round(sin(e / 0.1 * pi / 2) * 60)";
    EXPECT_EQ(paneA->GetFrame().Width(), 60);
    for (std::int32_t level : {1, 3}) {
      testing::BrightnessLevel brightness(level);
      window->InvalidateContent();
      WaitFor([] { return false; }, 0.3);
      SaveContent(*window, "size-bar-level" + std::to_string(level) + ".png");
    }
    seen.clear();
    readings = 0;
    Xdo({"mousemove --sync " + At(OnScreen(*holder, 63, 100)), "click --repeat 2 --delay 60 1"});
    ASSERT_TRUE(WaitFor([&] { return bar->IsSnapped(); }));
    EXPECT_EQ(paneA->GetFrame().Width(), 0);
    EXPECT_FALSE(paneA->IsShown());
    EXPECT_EQ(seen.size(), 5u);
    CSizeBar::SetAnimationClock({});
  }
  ShutdownServices();
}

}  // namespace
}  // namespace Tarvo
