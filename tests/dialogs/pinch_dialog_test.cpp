// The Pinch dialog on the offscreen twin, over its real layout and a small host: the slider's messages reach the
// engine's amount, whole units only; Cancel and Reset put back the opening amount clamped to -100..100, Default 50.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "dialogs/pinch/p_dialog_pinch.h"
#include "filters/common/engine_slot.h"
#include "filters/common/preview_state.h"
#include "filters/pinch/pinch.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "preview_host.h"

namespace Project {
namespace {

using Tarvo::CNumber;
using Tarvo::CValMsg;

// The engine is a plain member rather than one made by its main, so the constructor supplies what
// it needs: the distance table, the record, and its place as the current engine.
class PinchDialog : public layout_check::LayoutTest {
 protected:
  PinchDialog() {
    CopyHypotTable(engine_.hypot);
    engine_.record = &host_.record;
    CurrentEngine<PinchEngine>() = &engine_;
    SetPreviewRecord(&host_.record);
  }
  ~PinchDialog() override {
    // Both globals point into members of this fixture and must be cleared before those members are
    // destroyed.
    SetPreviewRecord(nullptr);
    CurrentEngine<PinchEngine>() = nullptr;
  }

  std::unique_ptr<PDialogPinch> Open(std::int16_t amount) {
    // The amount has to be in the engine before the dialog is built, since it is the opening value
    // that Cancel and Reset return to.
    engine_.working.amount = amount;
    auto dialog = std::make_unique<PDialogPinch>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayout(layout_check::LayoutText("Pinch.ora").c_str()));
    return dialog;
  }

  // Hands the message straight to the dialog without moving the slider, so only the engine's
  // amount shows its effect. The result tells whether the change was taken.
  static bool Send(PDialogPinch& dialog, double value, double oldValue, std::int32_t phase = Tarvo::kPhaseCommitted) {
    CValMsg<CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                             PDialogPinch::kAmountBinding.ControlId(), phase);
    message.value = value;
    message.oldValue = oldValue;
    return dialog.HandleValueChange(message);
  }

  static double Shown(PDialogPinch& dialog) {
    auto* slider =
        dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PDialogPinch::kAmountBinding.ControlId(), true));
    // -1000 lies outside -100..100, so a missing slider cannot match an expected amount.
    return slider != nullptr ? slider->GetValue() : -1000;
  }

  // The samples vary with column, row and plane and wrap at 256: x 63, y 47 in plane 0 gives 189 +
  // 235 = 424, stored as 168.
  testing::PreviewHost host_{64, 48, 3, [](std::int32_t x, std::int32_t y, std::int32_t p) {
                               return static_cast<std::uint8_t>(x * 3 + y * 5 + p * 40);
                             }};
  PinchEngine engine_;
};

TEST_F(PinchDialog, SliderChangesInWholeUnitsReachTheAmount) {
  auto dialog = Open(50);
  EXPECT_EQ(dialog->GetInitialTarget(), PDialogPinch::kAmountBinding.ControlId());
  EXPECT_TRUE(Send(*dialog, 80, 50));
  EXPECT_EQ(engine_.working.amount, 80);
  EXPECT_FALSE(Send(*dialog, 80.4, 80)) << "less than half a unit";
  EXPECT_TRUE(Send(*dialog, -20.5, 80, Tarvo::kPhaseTrackChange)) << "a drag step, rounded away from zero";
  EXPECT_EQ(engine_.working.amount, -21);
  // The start of a drag carries a new value here but is refused, so the amount stays at -21.
  EXPECT_FALSE(Send(*dialog, 30, -21, Tarvo::kPhaseTrackBegin));
  EXPECT_EQ(engine_.working.amount, -21);
  // The picture's profile follows the amount: -(-21) / 32 at the centre, times a quarter.
  EXPECT_EQ(engine_.dialogCurve[0], 10752);
}

TEST_F(PinchDialog, CancelAndResetPutBackTheOpeningAmountClampedAndDefaultSets50) {
  auto dialog = Open(50);
  // Moves the amount off 50 first, so that finding 50 after Cancel proves it was put back.
  Send(*dialog, 80, 50);
  dialog->DoCancel();
  EXPECT_EQ(engine_.working.amount, 50);
  EXPECT_EQ(Shown(*dialog), 50);
  EXPECT_TRUE(dialog->IsCancelled());

  // 150 is beyond the limit, so Reset restores 100 rather than the value the dialog opened with.
  // Unlike Cancel, Reset does not mark the dialog cancelled, and Default can follow on the same
  // dialog.
  auto opened = Open(150);
  opened->DoReset();
  EXPECT_EQ(engine_.working.amount, 100);
  EXPECT_EQ(Shown(*opened), 100);
  EXPECT_FALSE(opened->IsCancelled());
  opened->DoDefault();
  EXPECT_EQ(engine_.working.amount, 50);
  EXPECT_EQ(Shown(*opened), 50);
}

}  // namespace
}  // namespace Project
