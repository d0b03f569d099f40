// A filter object's menu commands and keys while its dialog is up: About through the dialog provider, the View
// menu's zoom commands and keys handed to the dialog, their enabling from the dialog, and the base's answers
// without a dialog.
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/registry/identifiers.h"
#include "host/dialogs/dialog_provider.h"
#include "scripted_plugins.h"

namespace Tarvo::testing {
namespace {

// A dialog that reports itself live and active and keeps the commands it receives in order. It
// refuses only ZoomOut in CanDoPreviewCommand, yet the '-' key below still delivers ZoomOut, so
// that refusal does not hold back the key path.
class RecordingDialog : public PluginDialog {
 public:
  bool IsDialogLive() const override { return true; }
  bool IsDialogActive() const override { return true; }
  bool CanDoPreviewCommand(PreviewCommand command) const override { return command != PreviewCommand::ZoomOut; }
  void DoPreviewCommand(PreviewCommand command) override { done.push_back(command); }
  std::vector<PreviewCommand> done;
};

// Takes the provider's place for its own lifetime and puts the previous one back when destroyed,
// so objects of this type must end in the reverse order of their making.
class AboutCounter : public DialogProvider {
 public:
  AboutCounter() { previous_ = InstallDialogProvider(this); }
  ~AboutCounter() override { InstallDialogProvider(previous_); }
  bool RunDialog(DialogSession&) override { return false; }
  void RunAboutBox(CLumenvalePlugin&) override { ++abouts; }
  int abouts = 0;

 private:
  DialogProvider* previous_;
};

// Returns whether the filter took the command, which is how a test tells a handled name from one
// that the base turned down.
bool Command(ScriptedFilter& filter, const char* name) {
  CCommandMessage message(nullptr, CObjID(CItemID(name)));
  return filter.DoCommand(message);
}

CKeyboardMessage Key(std::uint32_t character, unsigned modifiers) {
  CKeyInfo key;
  key.character = character;
  return CKeyboardMessage(GetFrameworkNames().keyDown, key, CKeyboardMod(modifiers));
}

// SetDialog takes ownership, so the raw pointer kept here is good only while the filter holds the
// dialog. ZoomIn is sent once before SetDialog and once after it: the first must not be taken, and
// only the second may reach the dialog's list.
TEST(FilterCommands, AboutAndTheViewCommandsGoToTheDialogWhileItIsUp) {
  AboutCounter provider;
  ScriptedFilter filter;
  EXPECT_FALSE(Command(filter, "Project/Item/ZoomIn")) << "without a dialog the base answers";
  auto owned = std::make_unique<RecordingDialog>();
  RecordingDialog* dialog = owned.get();
  filter.SetDialog(std::move(owned));
  EXPECT_TRUE(Command(filter, "tarvo/command/about"));
  EXPECT_EQ(provider.abouts, 1);
  EXPECT_TRUE(Command(filter, "Project/Item/ZoomIn"));
  EXPECT_TRUE(Command(filter, "Project/Item/FitInView"));
  EXPECT_TRUE(Command(filter, "Project/Item/ActualPixels"));
  const std::vector<PreviewCommand> expected = {PreviewCommand::ZoomIn, PreviewCommand::FitInView,
                                                PreviewCommand::ActualPixels};
  EXPECT_EQ(dialog->done, expected);
}

// The flag starts as true each time, so a false afterwards must have been written by the call.
TEST(FilterCommands, TheSystemsQuitAndPreferencesAreOffAndOtherCodesGoToTheProcess) {
  ScriptedFilter filter;
  for (const std::uint32_t code : {0x71756974u, 0x70726566u}) {  // 'quit', 'pref'
    bool enabled = true;
    EXPECT_EQ(filter.GetSystemCommandStatus(code, enabled), 0) << std::hex << code;
    EXPECT_FALSE(enabled);
  }
  bool enabled = true;
  // A code that the filter does not handle gets a non-zero answer, but the flag is still cleared.
  EXPECT_EQ(filter.GetSystemCommandStatus(0x636F7079u, enabled), -9874) << "'copy' is left to the process";
  EXPECT_FALSE(enabled);
}

// '=' counts as '+', so zooming in needs no shift key, and '0' gives FitOnScreen with or without
// shift.
TEST(FilterCommands, CommandPlusMinusZeroAndOneAreTheZoomKeys) {
  ScriptedFilter filter;
  auto owned = std::make_unique<RecordingDialog>();
  RecordingDialog* dialog = owned.get();
  filter.SetDialog(std::move(owned));
  const unsigned command = CKeyboardMod::kCommand, shiftCommand = command | CKeyboardMod::kShift;
  struct Case {
    std::uint32_t character;
    unsigned modifiers;
    PreviewCommand expected;
  };
  const Case cases[] = {
      {'+', command, PreviewCommand::ZoomIn},           {'=', command, PreviewCommand::ZoomIn},
      {'-', command, PreviewCommand::ZoomOut},          {'0', command, PreviewCommand::FitOnScreen},
      {'0', shiftCommand, PreviewCommand::FitOnScreen}, {'1', command, PreviewCommand::ActualPixels},
  };
  for (const Case& c : cases) {
    // Emptied for each key, so that a size of one proves this key sent exactly one command.
    dialog->done.clear();
    CKeyboardMessage message = Key(c.character, c.modifiers);
    EXPECT_TRUE(filter.HandleKeyMessage(message)) << char(c.character);
    ASSERT_EQ(dialog->done.size(), 1u) << char(c.character);
    EXPECT_EQ(dialog->done[0], c.expected) << char(c.character);
  }
  dialog->done.clear();
  CKeyboardMessage plain = Key('1', 0);
  // The answer is not checked here; what matters is that without the command modifier nothing
  // reaches the dialog.
  filter.HandleKeyMessage(plain);
  EXPECT_TRUE(dialog->done.empty()) << "a plain 1 is no zoom key";
}

}  // namespace
}  // namespace Tarvo::testing
