// The plug-in dialog base on the offscreen twin: Cancel acting as Reset and Default by the modifier keys, the zoom
// commands and the close box, and the title's zoom percentage.
#include <gtest/gtest.h>

#include "dialogs/base/dialog_ids.h"
#include "dialogs/base/p_dialog.h"
#include "dialogs/preview/p_preview_pane.h"
#include "framework/core/messaging/message.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/window_fixture.h"

namespace Project {
namespace {

// Key codes for the twin's SetKeyDown, which is how the tests hold a modifier without a keyboard.
constexpr unsigned kCommandKey = 55;
constexpr unsigned kOptionKey = 58;

// Reset and Default only count, so a test sees which of them the Cancel button ran. Cancel counts
// and then goes on to the base, because the tests also check IsCancelled.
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

// A dialog whose Reset and Default each put back several values, every one asking for a new preview.
class PreparingDialog final : public PDialog {
 public:
  PreparingDialog() : PDialog(nullptr, Tarvo::CString("Twirl")) {}
  // The base goes first, and this request comes on top of the one its controls make. Together they
  // must still lead to a single PreparePreview.
  void Initialize() override {
    PDialog::Initialize();
    if (PPreviewPane* pane = FindPreviewPane()) PreparePreviewRun(*pane);
  }
  void ZoomChanged() override {
    if (PPreviewPane* pane = FindPreviewPane()) {
      pane->RequestRender();
      PreparePreviewRun(*pane);
    }
  }
  // Three requests here against two in DoDefault. Each command must still raise the count by
  // exactly one, whatever the number of requests.
  void DoReset() override {
    for (int value = 0; value < 3; ++value) ZoomChanged();
  }
  void DoDefault() override {
    ZoomChanged();
    ZoomChanged();
  }
  void PreparePreview() override { ++prepares; }
  int prepares = 0;
};

class DialogBase : public Tarvo::testing::WindowTest {
 protected:
  // The result is dropped: the call is made for its effect, before a test loads its layout.
  DialogBase() { GetDialogBuilder(); }

  // The layout holds nothing but the Cancel button. Tests that use this dialog therefore run
  // without a preview pane or a zoom panel.
  std::unique_ptr<CountingDialog> Open(const char* title = "Twirl") {
    auto dialog = std::make_unique<CountingDialog>(title);
    dialog->LoadLayout(
        "PDialog(width: 220, height: 60) { CPushButton(view_id: 'Project/Dialog/CancelButton', cancel_button: true,"
        " button_label: 'Cancel', width: 90); }");
    return dialog;
  }

  // A missing button gives a text that matches no expected title, so the comparison fails with a
  // readable message instead of dereferencing null.
  static Tarvo::CString CancelTitle(CountingDialog& dialog) {
    auto* button = dynamic_cast<Tarvo::CPushButton*>(dialog.FindSubView(dialog_ids::CancelButton(), true));
    return button != nullptr ? button->GetNativeTitle() : Tarvo::CString("(no button)");
  }

  // Changing the key in the twin is followed by a poll, so the dialog has taken up the new state
  // before the caller looks at the title or sends a command.
  void Hold(unsigned key, bool down, CountingDialog& dialog) {
    twin_.SetKeyDown(key, down);
    dialog.PollModifierKeys();
  }

  // Hands the command straight to the dialog's handler and returns whether it was handled. No
  // click is simulated, so the id alone selects the action.
  static bool Command(PDialog& dialog, std::uint32_t id) {
    Tarvo::CCommandMessage message(&dialog, Tarvo::CObjID(id));
    return dialog.HandleWindowCommand(message);
  }
};

TEST_F(DialogBase, OptionTurnsCancelIntoResetWhichLeavesTheDialogOpen) {
  auto dialog = Open();
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Cancel"));
  Hold(kOptionKey, true, *dialog);
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Reset"));
  // The id sent is still the Cancel button's. The held key decides what it does, so the reset
  // count rises while the cancel count stays at 0.
  EXPECT_TRUE(Command(*dialog, dialog_ids::CancelButton()));
  EXPECT_EQ(dialog->resets, 1);
  EXPECT_EQ(dialog->cancels, 0);
  EXPECT_FALSE(dialog->IsCancelled());
  Hold(kCommandKey, true, *dialog);  // Option wins over Command
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Reset"));
  // Command is still down from the step before, so letting go of Option leads to Default and not
  // back to Cancel.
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
  // Option is held next, which would otherwise turn the button into Reset. Both the title and the
  // action have to ignore it.
  dialog->SetResetAndDefaultAllowed(false);
  Hold(kOptionKey, true, *dialog);
  EXPECT_EQ(CancelTitle(*dialog), Tarvo::CString("Cancel"));
  Command(*dialog, dialog_ids::CancelButton());
  EXPECT_EQ(dialog->resets, 0);
  EXPECT_EQ(dialog->cancels, 1);
}

TEST_F(DialogBase, ZoomCommandsWithoutAScaleAndTheCloseBox) {
  auto dialog = Open();
  // Offset 15 lies past the fourteen zoom steps but inside the zoom range, so its scale is 0. It
  // must be consumed without closing the dialog.
  EXPECT_TRUE(Command(*dialog, ZoomMenuBase() + 15)) << "a zoom-range command without a scale is handled";
  EXPECT_FALSE(dialog->IsCancelled());
  // The close box takes the same path as Cancel, so it shows up in the cancel count.
  Command(*dialog, dialog_ids::CloseBox());
  EXPECT_EQ(dialog->cancels, 1);
  EXPECT_FALSE(dialog->IsAccepted());
}

TEST_F(DialogBase, OpeningResetAndDefaultPrepareThePreviewOnceHoweverOftenTheyAsk) {
  auto dialog = std::make_unique<PreparingDialog>();
  dialog->LoadLayout(
      "PDialog(width: 220, height: 120) { PPreviewPane(view_id: 'Project/Dialog/PreviewPane', width: 100,"
      " height: 80); CZoomPanel(view_id: 'Project/Dialog/ZoomPanel', width: 110);"
      " CPushButton(view_id: 'Project/Dialog/CancelButton', button_label: 'Cancel', width: 90); }");
  ASSERT_NE(dialog->FindPreviewPane(), nullptr);
  EXPECT_EQ(dialog->prepares, 1) << "the base's controls and the dialog's own set-up both ask";
  twin_.SetKeyDown(kOptionKey, true);
  dialog->PollModifierKeys();
  // With Option held this runs DoReset, whose three requests raise the count only from 1 to 2.
  Command(*dialog, dialog_ids::CancelButton());
  EXPECT_EQ(dialog->prepares, 2);
  // Option has to be released before Command counts, since Option wins when both are down.
  twin_.SetKeyDown(kOptionKey, false);
  twin_.SetKeyDown(kCommandKey, true);
  dialog->PollModifierKeys();
  Command(*dialog, dialog_ids::CancelButton());
  EXPECT_EQ(dialog->prepares, 3);
  // A direct call, made while the dialog is neither opening nor running Reset or Default, so its
  // one request is carried out immediately: 3 becomes 4.
  dialog->ZoomChanged();
  EXPECT_EQ(dialog->prepares, 4) << "outside them a change prepares at once";
}

TEST_F(DialogBase, WithoutAPreviewTheTitleShowsAHundredPercent) {
  // The text up to the equals sign does not appear in the title, and ^0 is replaced by the
  // percentage. With no pane to supply a zoom, that is 100.
  auto dialog = Open("$$$/Test/Title=Twirl (^0%)");
  EXPECT_EQ(dialog->GetTitle(), Tarvo::CString("Twirl (100%)"));
}

}  // namespace
}  // namespace Project
