// The Spherize dialog on the offscreen twin, over its real layout and a small host: the amount's slider and the
// mode pop-up reach the engine's working values and its picture profile; Reset puts back the values it opened
// with, Default 100 and normal, each shown in the controls.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "dialogs/spherize/p_dialog_spherize.h"
#include "filters/common/engine_slot.h"
#include "filters/common/preview_state.h"
#include "filters/spherize/spherize.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"
#include "preview_host.h"

namespace Project {
namespace {

using Tarvo::CNumber;
using Tarvo::CValMsg;

class SpherizeDialog : public layout_check::LayoutTest {
 protected:
  // The engine and the preview state are both pointed at the same host record before any dialog
  // exists.
  SpherizeDialog() {
    engine_.record = &host_.record;
    CurrentEngine<SpherizeEngine>() = &engine_;
    SetPreviewRecord(&host_.record);
  }
  // Runs before the members are destroyed, so neither global is left pointing into a fixture that
  // is gone.
  ~SpherizeDialog() override {
    SetPreviewRecord(nullptr);
    CurrentEngine<SpherizeEngine>() = nullptr;
  }

  // The values go in before the dialog is built, since it saves them then as the ones Reset brings
  // back.
  std::unique_ptr<PDialogSpherize> Open(std::int16_t amount, std::int16_t mode) {
    engine_.working.amount = amount;
    engine_.working.mode = mode;
    auto dialog = std::make_unique<PDialogSpherize>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayout(layout_check::LayoutText("Spherize.ora").c_str()));
    return dialog;
  }

  // The new value comes first and the old one second: (40, 100) is a move from 100 to 40. The
  // result is the dialog's own answer, false where it ignores the message.
  static bool Slide(PDialogSpherize& dialog, double value, double oldValue, std::int32_t phase) {
    CValMsg<CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                             PDialogSpherize::kAmountBinding.ControlId(), phase);
    message.value = value;
    message.oldValue = oldValue;
    return dialog.HandleValueChange(message);
  }

  static Tarvo::CRadioPopup& Popup(PDialogSpherize& dialog) {
    return *dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(PDialogSpherize::ModePopupId(), true));
  }

  // The old selection is read before the new one is set; otherwise the message would carry the
  // same item as both old and new value. Items count from 1, so item 3 stands for mode 2.
  static void Choose(PDialogSpherize& dialog, std::uint32_t item) {
    const std::uint32_t previous = Popup(dialog).GetSelection();
    Popup(dialog).SetSelection(item, false);
    CValMsg<unsigned int> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, PDialogSpherize::ModePopupId(),
                                  Tarvo::kPhaseCommitted);
    message.value = item;
    message.oldValue = previous;
    dialog.HandleValue(message);
  }

  // No test sets an amount of -1000, so a missing slider fails the comparison.
  static double Shown(PDialogSpherize& dialog) {
    auto* slider =
        dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PDialogSpherize::kAmountBinding.ControlId(), true));
    return slider != nullptr ? slider->GetValue() : -1000;
  }

  // The cast wraps the sum to a byte: 63, 47 and 2 give 189 + 235 + 80 = 504, stored as 248.
  testing::PreviewHost host_{64, 48, 3, [](std::int32_t x, std::int32_t y, std::int32_t p) {
                               return static_cast<std::uint8_t>(x * 3 + y * 5 + p * 40);
                             }};
  // Declared after host_, whose record it points to, so it is destroyed first.
  SpherizeEngine engine_;
};

TEST_F(SpherizeDialog, DragStepsAndThePopupReachTheWorkingValuesAndTheProfile) {
  auto dialog = Open(100, 0);
  // An ASSERT, because the lines below read and choose item 3.
  ASSERT_EQ(Popup(*dialog).GetCount(), 3u);
  EXPECT_EQ(Popup(*dialog).GetItemText(3), Tarvo::CString("Vertical Only"));
  EXPECT_EQ(Popup(*dialog).GetSelection(), 1u);
  EXPECT_FALSE(Slide(*dialog, 40, 100, Tarvo::kPhaseTrackBegin)) << "the drag's start is ignored";
  EXPECT_EQ(engine_.working.amount, 100);
  // Unlike the start, a change in the middle of the drag is written at once, without waiting for
  // the drag's end.
  EXPECT_TRUE(Slide(*dialog, 0, 100, Tarvo::kPhaseTrackChange));
  EXPECT_EQ(engine_.working.amount, 0);
  // Amount 0 leaves every distance where it is (the centre has no distance to scale).
  for (int d = 1; d < kSpherizeDialogProfilePoints; ++d) ASSERT_EQ(engine_.dialogProfile[d], 65536) << d;
  Choose(*dialog, 3);
  EXPECT_EQ(engine_.working.mode, 2);
}

TEST_F(SpherizeDialog, ResetPutsBackTheOpeningValuesAndDefaultSets100AndNormal) {
  // Both values differ from the defaults of 100 and 0, so the checks after Reset and after Default
  // tell the two apart.
  auto dialog = Open(-60, 1);
  EXPECT_EQ(dialog->GetSavedAmount(), -60);
  EXPECT_EQ(dialog->GetSavedMode(), 1);
  Slide(*dialog, 25, -60, Tarvo::kPhaseCommitted);
  Choose(*dialog, 3);
  dialog->DoReset();
  EXPECT_EQ(engine_.working.amount, -60);
  EXPECT_EQ(engine_.working.mode, 1);
  EXPECT_EQ(Shown(*dialog), -60);
  // Choose had moved the pop-up to item 3, so Reset has to move the control back as well as the
  // engine's mode.
  EXPECT_EQ(Popup(*dialog).GetSelection(), 2u);
  dialog->DoDefault();
  EXPECT_EQ(engine_.working.amount, 100);
  EXPECT_EQ(engine_.working.mode, 0);
  // Slide only sends a message, so a slider showing 100 here was set by Default.
  EXPECT_EQ(Shown(*dialog), 100);
  EXPECT_EQ(Popup(*dialog).GetSelection(), 1u);
}

}  // namespace
}  // namespace Project
