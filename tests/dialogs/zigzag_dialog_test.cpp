// The ZigZag dialog on the offscreen twin, over its real layout and a small host: both sliders and the style
// pop-up reach the engine's working values; Reset puts back the values it opened with, Default 10, 5 and pond
// ripples, each shown in the controls.
#include <gtest/gtest.h>

#include "dialogs/layouts/layout_check.h"
#include "dialogs/zigzag/p_dialog_zigzag.h"
#include "filters/common/engine_slot.h"
#include "filters/common/preview_state.h"
#include "filters/zigzag/zigzag.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"
#include "preview_host.h"

namespace Project {
namespace {

using Tarvo::CNumber;
using Tarvo::CValMsg;

// Drives the dialog without a user: a test opens it on chosen working values, hands it the
// committed value messages its controls would send, then reads the engine's values and what the
// controls show. The dialog, the engine and the host's record meet through two global slots, the
// current engine and the preview record, which the fixture fills before a dialog opens and clears
// afterwards. Pop-up items count from 1 and the engine's styles from 0, so item 3 stands for style
// 2.
class ZigzagDialog : public layout_check::LayoutTest {
 protected:
  ZigzagDialog() {
    CopyHypotTable(engine_.hypot);
    engine_.record = &host_.record;
    CurrentEngine<ZigzagEngine>() = &engine_;
    SetPreviewRecord(&host_.record);
  }
  // Clears the slots in the destructor body, while the host and the engine still exist, so neither
  // slot is left pointing at a destroyed member.
  ~ZigzagDialog() override {
    SetPreviewRecord(nullptr);
    CurrentEngine<ZigzagEngine>() = nullptr;
  }

  // The working values go in before the dialog is built, because those are the values that Reset
  // must bring back.
  std::unique_ptr<PDialogZigzag> Open(std::int16_t amount, std::int16_t ridges, std::int16_t style) {
    engine_.working.amount = amount;
    engine_.working.ridges = ridges;
    engine_.working.style = style;
    auto dialog = std::make_unique<PDialogZigzag>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayout(layout_check::LayoutText("Zigzag.ora").c_str()));
    return dialog;
  }

  // Goes straight to the dialog's handler; the slider itself is not touched here, so what follows
  // in the engine is the handler's doing.
  static void Slide(PDialogZigzag& dialog, Tarvo::CObjID id, double value, double oldValue) {
    CValMsg<CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, id, Tarvo::kPhaseCommitted);
    message.value = value;
    message.oldValue = oldValue;
    dialog.HandleValue(message);
  }

  static Tarvo::CRadioPopup& Popup(PDialogZigzag& dialog) {
    return *dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(PDialogZigzag::StylePopupId(), true));
  }

  static void Choose(PDialogZigzag& dialog, std::uint32_t item) {
    // Read before the selection changes, or the message would carry the new item as its old value
    // too.
    const std::uint32_t previous = Popup(dialog).GetSelection();
    Popup(dialog).SetSelection(item, false);
    CValMsg<unsigned int> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, PDialogZigzag::StylePopupId(),
                                  Tarvo::kPhaseCommitted);
    message.value = item;
    message.oldValue = previous;
    dialog.HandleValue(message);
  }

  static double Shown(PDialogZigzag& dialog, Tarvo::CObjID id) {
    auto* slider = dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(id, true));
    // A missing slider gives -1000, a value no test expects, so the comparison fails instead of
    // the process crashing.
    return slider != nullptr ? slider->GetValue() : -1000;
  }

  // The sum wraps at 256: the last pixel's third plane is 189 + 235 + 80 = 504, stored as 248.
  testing::PreviewHost host_{64, 48, 3, [](std::int32_t x, std::int32_t y, std::int32_t p) {
                               return static_cast<std::uint8_t>(x * 3 + y * 5 + p * 40);
                             }};
  ZigzagEngine engine_;
};

TEST_F(ZigzagDialog, TheSlidersAndThePopupReachTheWorkingValues) {
  auto dialog = Open(10, 5, 2);
  ASSERT_EQ(Popup(*dialog).GetCount(), 3u);
  EXPECT_EQ(Popup(*dialog).GetItemText(1), Tarvo::CString("Around Center"));
  EXPECT_EQ(Popup(*dialog).GetSelection(), 3u);
  EXPECT_EQ(dialog->GetInitialTarget(), PDialogZigzag::kAmountBinding.ControlId());
  Slide(*dialog, PDialogZigzag::kAmountBinding.ControlId(), -40, 10);
  // The slider's value may be fractional while the engine holds whole ridges, so 12.4 arrives as
  // 12.
  Slide(*dialog, PDialogZigzag::kRidgesBinding.ControlId(), 12.4, 5);
  Choose(*dialog, 2);
  EXPECT_EQ(engine_.working.amount, -40);
  EXPECT_EQ(engine_.working.ridges, 12);
  EXPECT_EQ(engine_.working.style, 1);
  // The picture's tables follow: out from centre scales every distance but the centre's.
  EXPECT_NE(engine_.pictureTable[10], 0);
}

TEST_F(ZigzagDialog, ResetPutsBackTheOpeningValuesAndDefaultSetsTenFiveAndPondRipples) {
  auto dialog = Open(-30, 9, 0);
  // The three edits move amount, ridges and style off their opening values, so a Reset that missed
  // one of them would show.
  Slide(*dialog, PDialogZigzag::kAmountBinding.ControlId(), 70, -30);
  Slide(*dialog, PDialogZigzag::kRidgesBinding.ControlId(), 1, 9);
  Choose(*dialog, 3);
  dialog->DoReset();
  EXPECT_EQ(engine_.working.amount, -30);
  EXPECT_EQ(engine_.working.ridges, 9);
  EXPECT_EQ(engine_.working.style, 0);
  EXPECT_EQ(Shown(*dialog, PDialogZigzag::kAmountBinding.ControlId()), -30);
  EXPECT_EQ(Shown(*dialog, PDialogZigzag::kRidgesBinding.ControlId()), 9);
  EXPECT_EQ(Popup(*dialog).GetSelection(), 1u);
  dialog->DoDefault();
  EXPECT_EQ(engine_.working.amount, 10);
  EXPECT_EQ(engine_.working.ridges, 5);
  EXPECT_EQ(engine_.working.style, 2);
  EXPECT_EQ(Shown(*dialog, PDialogZigzag::kRidgesBinding.ControlId()), 5);
  EXPECT_EQ(Popup(*dialog).GetSelection(), 3u);
}

}  // namespace
}  // namespace Project
