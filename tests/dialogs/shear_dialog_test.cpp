// The Shear dialog on the offscreen twin over an engine whose record the test holds: it opens with the block's
// curve, renders its preview from a scaled copy of the points, refuses a 51st point with its alert, writes the
// curve on OK, and Reset and Default bring back the block's and the default curve. When the preview's tables
// cannot be made, the pane shows the out-of-memory text and the engine keeps -108.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "dialogs/base/p_dialog.h"
#include "dialogs/dialog_builders.h"
#include "dialogs/layouts/layout_check.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/preview_host.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "dialogs/shear/shear_preview_picture.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"
#include "framework/controls/group_pane.h"
#include "framework/drawing/surface_fixture.h"
#include "framework/views/tracker.h"
#include "framework/views/value_message.h"
#include "framework/windows/alerts/alert_text.h"
#include "framework/windows/alerts/message_alert.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

using Tarvo::os::kFixedOne;

// Rows 1, 64 and 128, the middle point 20 units right, repeat edge pixels.
ShearParams Bent() {
  ShearParams params = ShearDefaults();
  params.undefinedAreas = static_cast<std::int16_t>(ShearUndefinedAreas::RepeatEdgePixels);
  params.count = 3;
  params.last = 2;
  params.vertical[1] = 64;
  params.vertical[2] = 128;
  params.horizontal[1] = 20 * kFixedOne;
  return params;
}

// 49 points two rows apart from row 1, and the last at row 128; with full, one more at row 97.
ShearParams Many(bool full) {
  ShearParams params = ShearDefaults();
  const int inner = full ? 49 : 48;
  for (int i = 0; i < inner; ++i) params.vertical[i] = 1 + 2 * i;
  params.count = static_cast<std::int16_t>(inner + 1);
  params.last = static_cast<std::int16_t>(inner);
  params.vertical[inner] = 128;
  return params;
}

class ShearDialog : public Tarvo::testing::WindowTest {
 protected:
  ShearDialog() {
    GetDialogBuilder();
    LinkDialogBuilders();
    // No advance: the preview's buffers stay empty and the engine renders nothing, but the table building runs
    // for a 150-row preview, which scales the points it is given.
    host_.record.advanceState = nullptr;
    host_.record.outRect = {0, 0, 150, 200};
    host_.record.inRect = host_.record.outRect;
    SetPreviewRecord(&host_.record);
    engine_.record = &host_.record;
    engine_.showDialog = true;
    CurrentEngine<ShearEngine>() = &engine_;
  }
  ~ShearDialog() override {
    dialog_.reset();
    CurrentEngine<ShearEngine>() = nullptr;
    ResetPreviewState();
  }

  PDialogShear& Open(const ShearParams& params) {
    EXPECT_TRUE(CreateParameters(host_.record, params));
    dialog_ = std::make_unique<PDialogShear>(nullptr);
    const std::string text = layout_check::LayoutText("Shear.ora");
    EXPECT_TRUE(dialog_->LoadLayout(text.c_str()));
    return *dialog_;
  }
  ShearParams Block() const { return LoadParameters(host_.record, ShearDefaults()); }
  Tarvo::CObjID ShownMode() {
    auto* group = dynamic_cast<Tarvo::CGroupPane*>(dialog_->FindSubView(ShearAreasGroupId(), true));
    return group != nullptr ? group->GetSelectedID() : Tarvo::CObjID();
  }
  // A click in the curve view at a point of the box; the drag ends at once.
  void ClickCurve(double x, double y) {
    Tarvo::CMouseClick click;
    click.where = {x, y};
    dialog_->HandleClick(click);
    Tarvo::AbortCurrentTracker();
  }

  testing::PreviewHost host_{200, 150, 3,
                             [](std::int32_t x, std::int32_t, std::int32_t) { return static_cast<std::uint8_t>(x); }};
  ShearEngine engine_;
  std::unique_ptr<PDialogShear> dialog_;
};

TEST_F(ShearDialog, OpensWithTheBlocksCurveAndThePreviewScalesOnlyACopy) {
  PDialogShear& dialog = Open(Bent());
  EXPECT_EQ(engine_.count, 3);
  EXPECT_EQ(engine_.vertical[1], 64);
  EXPECT_EQ(ShownMode(), ShearRepeatEdgePixelsId());
  dialog.ZoomChanged();
  dialog.ZoomChanged();
  EXPECT_EQ(engine_.horizontal[1], 20 * kFixedOne) << "the user's point, not the one scaled to 150 rows";
  EXPECT_EQ(engine_.vertical[2], 128);
  ASSERT_EQ(engine_.displacement.size(), 150u + 8);
  // Built from the scaled copy: row 75 of 150 holds the point at box row 64, 20 x 150 / 128 pixels, negated.
  EXPECT_NEAR(engine_.displacement[75] / double(kFixedOne), -20.0 * 150 / 128, 0.5);
}

TEST_F(ShearDialog, AFiftyFirstPointIsRefusedWithTheAlertAndNothingChanges) {
  Open(Many(true));
  ASSERT_EQ(engine_.count, 50);
  std::string shown;
  // Tries at each turn of the loop until the alert runs, then closes it; a missing alert ends the test's wait.
  std::vector<std::function<void()>> steps(2000, [&] {
    if (!shown.empty()) return;
    auto* alert = dynamic_cast<Tarvo::CMessageAlert*>(Tarvo::CWindow::FromNSWindow(Tarvo::CocoaWindow::ModalWindow()));
    if (alert == nullptr) return;
    shown = std::string(alert->GetMessageView()->GetText().View());
    alert->HandleCloseRequest();
  });
  RunSteps(std::move(steps));
  ClickCurve(90, 112);  // 15 rows below the 49th point, 16 above the last
  StopSteps();
  EXPECT_EQ(shown, "No more points can be inserted.");
  EXPECT_EQ(engine_.count, 50);
  EXPECT_EQ(engine_.vertical[48], 97);
  EXPECT_EQ(engine_.vertical[49], 128);
}

TEST_F(ShearDialog, TheFiftiethPointGoesInWithoutAnAlert) {
  Open(Many(false));
  ASSERT_EQ(engine_.count, 49);
  ClickCurve(90, 112);
  EXPECT_EQ(engine_.count, 50);
  EXPECT_EQ(engine_.vertical[48], 112);
  EXPECT_EQ(engine_.horizontal[48], 26 * kFixedOne);
  EXPECT_EQ(engine_.vertical[49], 128);
}

TEST_F(ShearDialog, OKWritesTheCurveResetReloadsTheBlockAndDefaultIsTwoPointsWrappingAround) {
  PDialogShear& dialog = Open(Bent());
  ClickCurve(100, 30);
  ASSERT_EQ(engine_.count, 4);
  Tarvo::CValMsg<Tarvo::CObjID> wrap(nullptr, {}, 0, ShearAreasGroupId(), Tarvo::kPhaseCommitted);
  wrap.value = ShearWraparoundId();
  EXPECT_TRUE(dialog.HandleValue(wrap));
  EXPECT_EQ(engine_.undefinedAreas, 0);

  dialog.DoReset();
  EXPECT_EQ(engine_.count, 3);
  EXPECT_EQ(engine_.undefinedAreas, 1);
  EXPECT_EQ(ShownMode(), ShearRepeatEdgePixelsId());

  dialog.DoDefault();
  EXPECT_EQ(engine_.count, 2);
  EXPECT_EQ(engine_.vertical[0], 1);
  EXPECT_EQ(engine_.vertical[1], 128);
  EXPECT_EQ(engine_.horizontal[0], 0);
  EXPECT_EQ(engine_.horizontal[1], 0);
  EXPECT_EQ(ShownMode(), ShearWraparoundId());
  EXPECT_EQ(Block().count, 3) << "the block changes only on OK";

  ClickCurve(100, 30);
  dialog.DoOK();
  const ShearParams block = Block();
  EXPECT_EQ(block.count, 3);
  EXPECT_EQ(block.last, 2);
  EXPECT_EQ(block.undefinedAreas, 0);
  EXPECT_EQ(block.vertical[1], 30);
  EXPECT_EQ(block.horizontal[1], 36 * kFixedOne);
}

// The address space is capped just above what the process holds, so that the preview's row buffer (one
// coordinate for each pixel of the 32000-row preview) cannot be had.
class AddressSpaceCap {
 public:
  AddressSpaceCap() {
    getrlimit(RLIMIT_AS, &saved_);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    rlimit capped = saved_;
    capped.rlim_cur = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
    setrlimit(RLIMIT_AS, &capped);
  }
  ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(ShearDialog, WithoutMemoryForItsTablesThePreviewShowsTheMessageAndTheEngineKeeps108) {
  host_.record.outRect = {0, 0, 32000, 32000};
  {
    AddressSpaceCap cap;
    Open(Bent());
  }
  EXPECT_TRUE(dialog_->PreviewTablesMissing());
  EXPECT_EQ(engine_.result, kResultOutOfMemory);
  EXPECT_TRUE(engine_.rowBuffer.empty());
  dialog_->ZoomChanged();  // renders nothing through the missing buffers
  EXPECT_EQ(engine_.result, kResultOutOfMemory);

  Tarvo::testing::SurfaceFixture surface(300, 150);
  surface.Clear(0xFF000000);
  const Tarvo::CRectL bounds{0, 0, 300, 150};
  ASSERT_TRUE(DrawShearPreview(*dialog_, surface.Port(), bounds, bounds, bounds, 1));
  EXPECT_EQ(surface.Pixel(5, 5), 0xFFFFFFFFu) << "the message's white face";
  int dark = 0;
  for (int y = 60; y < 90; ++y)
    for (int x = 50; x < 250; ++x) dark += (surface.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(dark, 50) << "the text in the middle";
}

}  // namespace
}  // namespace Project
