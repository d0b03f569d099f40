// The Mezzotint dialog on the offscreen twin, with its layout: its pop-up lists the ten types with two separators
// that take item numbers of their own, a choice stores the item's number and the pattern of its type, Reset and
// Default bring back the opening type and Fine Dots.
#include <gtest/gtest.h>

#include "dialogs/dialog_builders.h"
#include "dialogs/mezzotint/p_dialog_mezzotint.h"
#include "filters/common/engine_slot.h"
#include "filters/mezzotint/mezzotint.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

class MezzotintDialogTest : public Tarvo::testing::WindowTest {
 protected:
  MezzotintDialogTest() {
    GetDialogBuilder();
    LinkDialogBuilders();
    engine_.record = &record_;
    engine_.workingType = 3;
    CurrentEngine<MezzotintEngine>() = &engine_;
  }
  ~MezzotintDialogTest() override { CurrentEngine<MezzotintEngine>() = nullptr; }

  std::unique_ptr<PDialogMezzotint> Open() {
    auto dialog = std::make_unique<PDialogMezzotint>(nullptr, engine_);
    EXPECT_TRUE(dialog->LoadLayoutByName(Tarvo::CString("Mezzotint.ora")));
    return dialog;
  }
  static Tarvo::CRadioPopup& Popup(PDialogMezzotint& dialog) {
    return *dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(MezzotintTypePopupId(), true));
  }
  // The user's choice: the pop-up's selection, then its message.
  static void Choose(PDialogMezzotint& dialog, std::uint32_t item) {
    Popup(dialog).SetSelection(item, false);
    Tarvo::CValMsg<unsigned int> message(nullptr, Tarvo::CKeyboardMod(), Tarvo::CSystemTime{}, MezzotintTypePopupId(),
                                         Tarvo::kPhaseCommitted);
    message.value = item;
    dialog.HandleValue(message);
  }

  abi::FilterRecord record_{};
  MezzotintEngine engine_;
};

TEST_F(MezzotintDialogTest, TheItemNumberIsTheTypeSeparatorsCounted) {
  auto dialog = Open();
  Tarvo::CRadioPopup& popup = Popup(*dialog);
  ASSERT_EQ(popup.GetCount(), 12u);
  for (std::uint32_t item = 1; item <= 12; ++item) EXPECT_EQ(popup.IsItemSeparator(item), item == 5 || item == 9);
  EXPECT_EQ(popup.GetItemText(8), Tarvo::CString("Long Lines"));
  EXPECT_EQ(popup.GetSelection(), 3u) << "it opens on the engine's type";

  Choose(*dialog, 8);
  EXPECT_EQ(engine_.workingType, 8);
  const MezzotintTypeParams longLines = GetMezzotintTypeParams(8);
  EXPECT_EQ(engine_.shift, longLines.shift);
  EXPECT_EQ(engine_.routine, longLines.routine);
  dialog->DoReset();
  EXPECT_EQ(engine_.workingType, 3);
  EXPECT_EQ(popup.GetSelection(), 3u);
  dialog->DoDefault();
  EXPECT_EQ(engine_.workingType, 1);
  EXPECT_EQ(popup.GetSelection(), 1u);
}

}  // namespace
}  // namespace Project
