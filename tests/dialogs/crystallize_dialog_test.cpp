// The Crystallize dialog on the offscreen twin, over its real layout and a small host: below 100 % the engine
// renders the user's cell size scaled to the preview, never below 3, while the slider and the dialog's size keep
// the user's; Cancel, Reset and Default refill the size unscaled.
#include <gtest/gtest.h>

#include "cell_size_model.h"
#include "dialogs/crystallize/p_dialog_crystallize.h"
#include "dialogs/layouts/layout_check.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/preview_cycle.h"
#include "filters/common/engine_slot.h"
#include "filters/common/preview_state.h"
#include "filters/crystallize/crystallize.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "preview_host.h"

namespace Project {
namespace {

using Tarvo::CNumber;
using Tarvo::CValMsg;

class CrystallizeDialog : public layout_check::LayoutTest {
 protected:
  CrystallizeDialog() {
    engine_.record = &host_.record;
    CurrentEngine<CrystallizeEngine>() = &engine_;
    SetPreviewRecord(&host_.record);
  }
  ~CrystallizeDialog() override {
    SetPreviewRecord(nullptr);
    CurrentEngine<CrystallizeEngine>() = nullptr;
  }

  std::unique_ptr<PDialogCrystallize> Open(std::int16_t size) {
    engine_.cellSize = size;
    auto dialog = std::make_unique<PDialogCrystallize>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayout(layout_check::LayoutText("Crystallize.ora").c_str()));
    return dialog;
  }

  static void Slide(PDialogCrystallize& dialog, double value, double oldValue) {
    CValMsg<CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                             PDialogCrystallize::kCellSizeBinding.ControlId(), Tarvo::kPhaseCommitted);
    message.value = value;
    message.oldValue = oldValue;
    dialog.HandleValue(message);
  }

  // The preview's sampling for a zoom, as the pane sets it before it prepares a run.
  static void Zoom(PDialogCrystallize& dialog, double zoom) {
    SetZoomFactors(*dialog.FindPreviewPane(), zoom);
    dialog.PreparePreview();
  }

  static double Shown(PDialogCrystallize& dialog) {
    auto* slider =
        dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PDialogCrystallize::kCellSizeBinding.ControlId(), true));
    return slider != nullptr ? slider->GetValue() : -1000;
  }

  testing::PreviewHost host_{64, 48, 3, [](std::int32_t x, std::int32_t y, std::int32_t p) {
                               return static_cast<std::uint8_t>(x * 3 + y * 5 + p * 40);
                             }};
  CrystallizeEngine engine_;
};

TEST_F(CrystallizeDialog, BelowFullSizeThePreviewsCellsShrinkWithTheZoomButNeverBelowThree) {
  auto dialog = Open(20);
  ASSERT_NE(dialog->FindPreviewPane(), nullptr);
  EXPECT_TRUE(dialog->FindPreviewPane()->Cycle().inputEqualsOutput);
  EXPECT_EQ(dialog->GetInitialTarget(), PDialogCrystallize::kCellSizeBinding.ControlId());
  Slide(*dialog, 10, 20);
  EXPECT_EQ(CrystallizeDialogCellSize(), 10);
  const std::pair<double, std::int16_t> cases[] = {{1, 10}, {0.5, 5}, {0.25, 3}, {2, 10}, {4, 10}};
  for (const auto& [zoom, cells] : cases) {
    Zoom(*dialog, zoom);
    EXPECT_EQ(engine_.cellSize, cells) << "zoom " << zoom;
    EXPECT_EQ(Shown(*dialog), 10) << "zoom " << zoom;
    EXPECT_EQ(CrystallizeDialogCellSize(), 10);
  }
}

// Below full size the cells are x = magnification / reduction (a float) times the user's size plus a half, truncated,
// and never below 3; at full size or above, the user's size.
TEST_F(CrystallizeDialog, ThePreviewCellSizeFollowsTheScaleAtEveryReductionAndSize) {
  auto dialog = Open(10);
  testing::ExpectCellSizesAtEveryReduction([&](std::int32_t reduction, std::int16_t size) {
    Zoom(*dialog, 1.0 / reduction);
    CrystallizeDialogCellSize() = size;
    dialog->PreparePreview();
    return engine_.cellSize;
  });
  for (const double zoom : {2.0, 3.0, 16.0}) {
    Zoom(*dialog, zoom);
    CrystallizeDialogCellSize() = 7;
    dialog->PreparePreview();
    EXPECT_EQ(engine_.cellSize, 7) << zoom;
  }
}

TEST_F(CrystallizeDialog, CancelResetAndDefaultRefillTheSizeUnscaled) {
  auto dialog = Open(20);
  Zoom(*dialog, 0.5);
  Slide(*dialog, 40, 20);
  EXPECT_EQ(engine_.cellSize, 20);
  dialog->DoReset();
  EXPECT_EQ(CrystallizeDialogCellSize(), 20);
  EXPECT_EQ(Shown(*dialog), 20);
  dialog->DoDefault();
  EXPECT_EQ(CrystallizeDialogCellSize(), 10);
  EXPECT_EQ(Shown(*dialog), 10);
  Zoom(*dialog, 0.5);
  EXPECT_EQ(engine_.cellSize, 5);
  Slide(*dialog, 300, 10);
  dialog->DoCancel();
  EXPECT_EQ(CrystallizeDialogCellSize(), 20);
  EXPECT_EQ(Shown(*dialog), 20);
  EXPECT_TRUE(dialog->IsCancelled());
}

// The cells take their colours from the image, fetched while the preview prepares: when that fetch fails there are
// no cells to show, and the pane must not pass the unfiltered picture off as the result.
TEST_F(CrystallizeDialog, ACellFetchThatFailsLeavesNoPreviewToShow) {
  struct Case {
    abi::HostResult answer;
    bool outOfMemory;
  };
  for (const Case& c : {Case{-108, true}, Case{-34, false}}) {
    auto dialog = Open(20);
    ASSERT_FALSE(PreviewUnavailable()) << c.answer;
    host_.nextAnswer = c.answer;
    Slide(*dialog, 10, 20);
    EXPECT_EQ(PreviewOutOfMemory(), c.outOfMemory) << c.answer;
    EXPECT_TRUE(PreviewUnavailable()) << c.answer;
  }
}

}  // namespace
}  // namespace Project
