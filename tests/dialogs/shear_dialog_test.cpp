// The Shear dialog on the offscreen twin over an engine whose record the test holds: it opens with the block's
// curve, renders its preview from a scaled copy of the points, refuses a 51st point with its alert, writes the
// curve on OK, and Reset and Default bring back the block's and the default curve. When the preview's tables
// cannot be made, the pane shows the out-of-memory text and the engine keeps -108.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"
#include "framework/windows/alerts/alert_text.h"
#include "framework/windows/alerts/message_alert.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window_fixture.h"
#include "os/memory.h"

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
    dialog_ = std::make_unique<PDialogShear>(nullptr, engine_);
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

TEST_F(ShearDialog, WithoutMemoryForItsTablesThePreviewShowsTheMessageAndTheEngineKeeps108) {
  PDialogShear& dialog = Open(Bent());
  ASSERT_FALSE(dialog.PreviewTablesMissing());
  ASSERT_EQ(engine_.result, 0);
  // The first table asked for, as the dialog sets its preview up, is refused.
  Tarvo::os::FailNextAllocations(1);
  dialog.SetUpShearPreview(false);
  Tarvo::os::FailNextAllocations(0);
  EXPECT_TRUE(dialog_->PreviewTablesMissing());
  EXPECT_EQ(engine_.result, kResultOutOfMemory);
  EXPECT_TRUE(engine_.rowBuffer.empty());
  dialog_->ZoomChanged();  // renders nothing through the missing buffers
  EXPECT_EQ(engine_.result, kResultOutOfMemory);

  // The pane draws its own message in place of the picture.
  PPreviewPane* pane = dialog.FindPreviewPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(PreviewOutOfMemory());
  const Tarvo::CRectL bounds = pane->GetBounds();
  Tarvo::testing::SurfaceFixture surface(bounds.right + 10, bounds.bottom + 10);
  surface.Clear(0xFF000000);
  pane->Draw(Tarvo::CUpdateArea(&surface.Port(), Tarvo::CRegion(bounds)));
  EXPECT_TRUE(pane->MessageShown());
  EXPECT_EQ(surface.Pixel(bounds.left + 5, bounds.top + 5), 0xFFFFFFFFu) << "the message's white face";
  int dark = 0;
  const std::int32_t midY = (bounds.top + bounds.bottom) / 2;
  for (std::int32_t y = midY - 15; y < midY + 15; ++y)
    for (std::int32_t x = bounds.left + 50; x < bounds.right - 50; ++x)
      dark += (surface.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_GT(dark, 50) << "the text in the middle";
}

// The host answers the preview's request for the reduced image with a code and delivers nothing, leaving buffers
// of an earlier delivery in the record: nothing renders into them or shows them. -108 shows the out-of-memory text,
// any other code but -128 makes the preview unavailable, and neither asks again; after a quiet -128 the next render
// (the opening's own) asks again and renders into what the host then delivers.
TEST_F(ShearDialog, AHostThatDeliversNothingGetsNothingRenderedIntoItsBuffers) {
  struct Case {
    abi::HostResult answer;
    bool outOfMemory, unavailable, asksAgain;
  };
  for (const Case& c : {Case{-108, true, true, false}, Case{-128, false, false, true}, Case{-1, false, true, false}}) {
    dialog_.reset();
    ResetPreviewState();
    SetPreviewRecord(&host_.record);
    // Each opening makes its own block.
    Tarvo::os::DisposeHandle(reinterpret_cast<Tarvo::os::Handle>(host_.record.parameters));
    host_.record.parameters = nullptr;
    host_.record.advanceState = host_.Advancer();
    host_.SetFilterRect(0, 0, 900, 450);  // three times the pane each way
    host_.record.inputRate = kFixedOne;
    std::vector<std::uint8_t> earlier(std::size_t{900} * 3 * 450, 0x5A);
    host_.record.inData = host_.record.outData = earlier.data();
    host_.record.inRowBytes = host_.record.outRowBytes = 900 * 3;
    host_.nextAnswer = c.answer;
    host_.answerKeepsBuffers = true;
    const int before = host_.advances;
    PDialogShear& dialog = Open(Bent());
    dialog.ZoomChanged();
    EXPECT_EQ(host_.advances, before + (c.asksAgain ? 2 : 1)) << c.answer;
    EXPECT_EQ(PreviewOutOfMemory(), c.outOfMemory) << c.answer;
    EXPECT_EQ(PreviewUnavailable(), c.unavailable) << c.answer;
    EXPECT_EQ(dialog.PreviewDelivered(), c.asksAgain) << c.answer;
    // A render maps every pixel's column into the row buffer, which the tables start with all 0.
    const bool rendered =
        std::any_of(engine_.rowBuffer.begin(), engine_.rowBuffer.end(), [](auto x) { return x != 0; });
    EXPECT_EQ(rendered, c.asksAgain) << c.answer;
    if (c.asksAgain) {
      EXPECT_EQ(host_.record.inputRate, 3 * kFixedOne);
      EXPECT_NE(host_.record.outData, earlier.data());
    }
  }
}

}  // namespace
}  // namespace Project
