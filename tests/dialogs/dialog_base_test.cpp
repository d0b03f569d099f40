// The plug-in dialog base on the offscreen twin: Cancel acting as Reset and Default by the modifier keys, the zoom
// commands and the close box, and the title's zoom percentage.
#include <gtest/gtest.h>

#include "dialogs/base/dialog_ids.h"
#include "dialogs/base/p_dialog.h"
#include "framework/core/messaging/message.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

constexpr unsigned kCommandKey = 55;
constexpr unsigned kOptionKey = 58;

class CountingDialog final : public PDialog {
 public:
  explicit CountingDialog(const char* title) : PDialog(nullptr, Tarvo::CString(title)) {}
  void DoReset() override { ++resets; }
  void DoDefault() override { ++defaults; }
  bool DoCancel() override {
    ++cancels;
    return PDialog::DoCancel();
  }
  int resets = 0, defaults = 0, cancels = 0;
};

class DialogBase : public Tarvo::testing::WindowTest {
 protected:
  DialogBase() { GetDialogBuilder(); }

  std::unique_ptr<CountingDialog> Open(const char* title = "Twirl") {
    auto dialog = std::make_unique<CountingDialog>(title);
    dialog->LoadLayout(
        "PDialog(width: 220, height: 60) { CPushButton(view_id: 'Project/Dialog/CancelButton', cancel_button: true,"
        " button_label: 'Cancel', width: 90); }");
    return dialog;
  }

  static Tarvo::CString CancelTitle(CountingDialog& dialog) {
    auto* button = dynamic_cast<Tarvo::CPushButton*>(dialog.FindSubView(dialog_ids::CancelButton(), true));
    return button != nullptr ? button->GetNativeTitle() : Tarvo::CString("(no button)");
  }

  void Hold(unsigned key, bool down, CountingDialog& dialog) {
    twin_.SetKeyDown(key, down);
    dialog.PollModifierKeys();
  }

  static bool Command(CountingDialog& dialog, std::uint32_t id) {
    Tarvo::CCommandMessage message(&dialog, Tarvo::CObjID(id));
    return dialog.HandleWindowCommand(message);
  }
};

TEST_F(DialogBase, OptionTurnsCancelIntoResetWhichLeavesTheDialogOpen) {
  auto dialog = Open();
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Cancel"));
  Hold(kOptionKey, true, *dialog);
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Reset"));
  EXPECT_TRUE(Command(*dialog, dialog_ids::CancelButton()));
  EXPECT_EQ(dialog->resets, 1);
  EXPECT_EQ(dialog->cancels, 0);
  EXPECT_FALSE(dialog->IsCancelled());
  Hold(kCommandKey, true, *dialog);  // Option wins over Command
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Reset"));
  Hold(kOptionKey, false, *dialog);
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Default"));
  EXPECT_TRUE(Command(*dialog, dialog_ids::CancelButton()));
  EXPECT_EQ(dialog->defaults, 1);
  Hold(kCommandKey, false, *dialog);
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Cancel"));
  EXPECT_TRUE(Command(*dialog, dialog_ids::CancelButton()));
  EXPECT_EQ(dialog->cancels, 1);
  EXPECT_TRUE(dialog->IsCancelled());
  EXPECT_FALSE(dialog->IsAccepted());
}

TEST_F(DialogBase, WithResetAndDefaultDisallowedCancelAlwaysCancels) {
  auto dialog = Open();
  dialog->SetResetAndDefaultAllowed(false);
  Hold(kOptionKey, true, *dialog);
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Cancel"));
  Command(*dialog, dialog_ids::CancelButton());
  EXPECT_EQ(dialog->resets, 0);
  EXPECT_EQ(dialog->cancels, 1);
}

TEST_F(DialogBase, ZoomCommandsWithoutAScaleAndTheCloseBox) {
  auto dialog = Open();
  EXPECT_TRUE(Command(*dialog, ZoomMenuBase() + 15)) << "a zoom-range command without a scale is handled";
  EXPECT_FALSE(dialog->IsCancelled());
  Command(*dialog, dialog_ids::CloseBox());
  EXPECT_EQ(dialog->cancels, 1);
  EXPECT_FALSE(dialog->IsAccepted());
}

TEST_F(DialogBase, WithoutAPreviewTheTitleShowsAHundredPercent) {
  auto dialog = Open("$$$/Test/Title=Twirl (^0%)");
  EXPECT_EQ(dialog->GetTitle(), Tarvo::CString("Twirl (100%)"));
}

}  // namespace
}  // namespace Project
