// The Pointillize dialog on the offscreen twin, with its layout: below 100 % the preview renders with the user's
// cell size scaled by the zoom (and never below 3) while the user's size stays the one handed back; Cancel puts
// back the size the dialog opened with, Reset and Default set the size and show it.
#include <gtest/gtest.h>

#include "cell_size_model.h"

#include "dialogs/dialog_builders.h"
#include "dialogs/pointillize/p_dialog_pointillize.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/common/engine_slot.h"
#include "filters/pointillize/pointillize.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

class PointillizeDialogTest : public Tarvo::testing::WindowTest {
 protected:
  PointillizeDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    // The host has nothing to deliver: the preview's scatter stops at its first request.
    record_.advanceState = [] { return abi::HostResult(-1); };
    engine_.record = &record_;
    engine_.cellSize = 12;
    CurrentEngine<PointillizeEngine>() = &engine_;
    PointillizeDialogCellSize() = 12;  // as the runner sets it before the dialog
  }
  ~PointillizeDialogTest() override { CurrentEngine<PointillizeEngine>() = nullptr; }

  std::unique_ptr<PDialogPointillize> Open() {
    auto dialog = std::make_unique<PDialogPointillize>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Pointillize.ora")));
    return dialog;
  }
  static void Slide(PDialogPointillize& dialog, double from, double to) {
    Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                                           PDialogPointillize::kCellSizeBinding.ControlId(), Tarvo::kPhaseCommitted);
    message.value = to;
    message.oldValue = from;
    dialog.HandleValue(message);
  }
  static Tarvo::CEditSlider& Slider(PDialogPointillize& dialog) {
    return *dynamic_cast<Tarvo::CEditSlider*>(
        dialog.FindSubView(PDialogPointillize::kCellSizeBinding.ControlId(), true));
  }

  abi::FilterRecord record_{};
  PointillizeEngine engine_;
};

TEST_F(PointillizeDialogTest, AReducedPreviewScalesTheCellWhileTheUsersSizeIsKept) {
  auto dialog = Open();
  EXPECT_EQ(PointillizeDialogCellSize(), 12);
  PPreviewPane* pane = dialog->FindPreviewPane();
  ASSERT_NE(pane, nullptr);
  SetZoomFactors(*pane, 0.25);  // reduction 4
  struct Case {
    double size;
    std::int16_t previewed;
  };
  // 0.25 x 10 + 0.5 = 3; 0.25 x 6 + 0.5 = 2, raised to 3; 0.25 x 40 + 0.5 = 10.
  for (const Case& c : {Case{10, 3}, Case{6, 3}, Case{40, 10}}) {
    Slide(*dialog, 12, c.size);
    EXPECT_EQ(engine_.cellSize, c.previewed) << c.size;
    EXPECT_EQ(PointillizeDialogCellSize(), c.size) << "OK hands back the size the user chose";
  }
  SetZoomFactors(*pane, 2);
  dialog->ApplyPreviewCellSize();
  EXPECT_EQ(engine_.cellSize, 40) << "from 100 % up the preview uses the user's size";
  testing::ExpectCellSizesAtEveryReduction([&](std::int32_t reduction, std::int16_t size) {
    SetZoomFactors(*pane, 1.0 / reduction);
    PointillizeDialogCellSize() = size;
    dialog->ApplyPreviewCellSize();
    return engine_.cellSize;
  });
}

TEST_F(PointillizeDialogTest, CancelPutsTheOpeningSizeBackResetAndDefaultShowTheirSize) {
  auto dialog = Open();
  Slide(*dialog, 12, 30);
  dialog->DoDefault();
  EXPECT_EQ(PointillizeDialogCellSize(), 5);
  EXPECT_EQ(Slider(*dialog).GetValue(), 5);
  Slide(*dialog, 5, 30);
  dialog->DoReset();
  EXPECT_EQ(PointillizeDialogCellSize(), 12);
  EXPECT_EQ(Slider(*dialog).GetValue(), 12);
  Slide(*dialog, 12, 250);
  dialog->DoCancel();
  EXPECT_EQ(PointillizeDialogCellSize(), 12) << "the runner hands the opening size back to the engine";
  EXPECT_EQ(Slider(*dialog).GetValue(), 12);
}

}  // namespace
}  // namespace Project
