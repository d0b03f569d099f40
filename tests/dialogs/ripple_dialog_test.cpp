// The Ripple dialog on the offscreen twin, with its layout: the amount follows the slider in whole units, the size
// follows the pop-up's item (999 + n), Cancel puts back the opening values clamped to the slider's range and
// Default sets 100 and Medium.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/ripple/p_dialog_ripple.h"
#include "filters/common/engine_slot.h"
#include "filters/ripple/ripple.h"
#include "framework/controls/sliders/edit_slider.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

// There is no parameter block here: the dialog edits engine_.working in place, so the tests read
// results straight from the engine.
class RippleDialogTest : public Tarvo::testing::WindowTest {
 protected:
  RippleDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    CurrentEngine<RippleEngine>() = &engine_;
  }
  ~RippleDialogTest() override { CurrentEngine<RippleEngine>() = nullptr; }

  // The working values must be set before the dialog is built and its layout loaded, because these
  // are what it opens on and what Cancel and Reset return to.
  std::unique_ptr<PDialogRipple> Open(std::int16_t amount, std::int16_t size) {
    engine_.working.amount = amount;
    engine_.working.size = size;
    auto dialog = std::make_unique<PDialogRipple>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Ripple.ora")));
    return dialog;
  }
  static Tarvo::CRadioPopup& Popup(PDialogRipple& dialog) {
    return *dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(RippleSizePopupId(), true));
  }
  static Tarvo::CEditSlider& Slider(PDialogRipple& dialog) {
    return *dynamic_cast<Tarvo::CEditSlider*>(dialog.FindSubView(PDialogRipple::kAmountBinding.ControlId(), true));
  }
  // `from` and `to` travel in the message as old and new value, and the dialog compares them, so
  // `from` matters even though the slider itself is not moved here.
  static void Slide(PDialogRipple& dialog, double from, double to, std::int32_t phase) {
    Tarvo::CValMsg<Tarvo::CNumber> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{},
                                           PDialogRipple::kAmountBinding.ControlId(), phase);
    message.value = to;
    message.oldValue = from;
    dialog.HandleValue(message);
  }
  // Selecting the item and telling the dialog are separate steps, so the helper does both. Items
  // count from 1.
  static void Choose(PDialogRipple& dialog, std::uint32_t item) {
    Popup(dialog).SetSelection(item, false);
    Tarvo::CValMsg<unsigned int> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, RippleSizePopupId(),
                                         Tarvo::kPhaseCommitted);
    message.value = item;
    dialog.HandleValue(message);
  }

  abi::FilterRecord record_{};
  RippleEngine engine_;
};

TEST_F(RippleDialogTest, TheControlsSetAmountAndSizeAndCancelPutsTheOpeningValuesBack) {
  auto dialog = Open(50, 1000);
  EXPECT_EQ(Slider(*dialog).GetValue(), 50);
  EXPECT_EQ(Popup(*dialog).GetSelection(), 1u) << "a stored size of 1000 selects Small";
  ASSERT_EQ(Popup(*dialog).GetCount(), 3u);
  EXPECT_EQ(Popup(*dialog).GetItemText(3), Tarvo::CString("Large"));

  Slide(*dialog, 50, 80.4, Tarvo::kPhaseTrackChange);
  EXPECT_EQ(engine_.working.amount, 80) << "a drag step counts, rounded to whole units";
  // A marker value that no slide produces: if the next message wrote to the engine, 7 would become
  // 80. The step from 80.4 to 80.2 is only 0.2, so it stays.
  engine_.working.amount = 7;
  Slide(*dialog, 80.4, 80.2, Tarvo::kPhaseCommitted);
  EXPECT_EQ(engine_.working.amount, 7) << "a move of less than half a unit changes nothing";
  Slide(*dialog, 80, -12.5, Tarvo::kPhaseTyping);
  EXPECT_EQ(engine_.working.amount, -13) << "half a unit rounds away from zero";
  // Item 3 gives 999 + 3 = 1002; Default's 1001 below is item 2 by the same rule.
  Choose(*dialog, 3);
  EXPECT_EQ(engine_.working.size, 1002);

  dialog->DoDefault();
  EXPECT_EQ(engine_.working.amount, 100);
  EXPECT_EQ(engine_.working.size, 1001);
  EXPECT_EQ(Popup(*dialog).GetSelection(), 2u);
  // Cancel runs after Default has overwritten both values, so 50 and 1000 must come from what the
  // dialog kept at opening.
  dialog->DoCancel();
  EXPECT_EQ(engine_.working.amount, 50);
  EXPECT_EQ(engine_.working.size, 1000);
  EXPECT_EQ(Slider(*dialog).GetValue(), 50);
}

TEST_F(RippleDialogTest, ResetClampsAStoredAmountBeyondTheRange) {
  auto dialog = Open(1200, 1002);
  // Moves the amount away from the limit first, so the 999 below can only come from Reset clamping
  // the opening 1200.
  Slide(*dialog, 999, 10, Tarvo::kPhaseCommitted);
  dialog->DoReset();
  EXPECT_EQ(engine_.working.amount, 999);
  EXPECT_EQ(engine_.working.size, 1002);
  // Reset restores values as Cancel does, but must not mark the dialog as cancelled.
  EXPECT_FALSE(dialog->IsCancelled());
}

}  // namespace
}  // namespace Project
