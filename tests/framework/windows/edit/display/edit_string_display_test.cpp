#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/services/service.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_builders.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "framework/windows/window_button.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using os::screen::testing::Shell;

constexpr std::uint32_t kFirstId = 0x7201;
constexpr std::uint32_t kSecondId = 0x7202;
constexpr std::uint32_t kThirdId = 0x7203;

using os::screen::testing::RunLoopUntil;

// xdotool, while the loop turns for the toolkit; queued framework input is dispatched by RunUntil afterwards.
void Xdo(const std::string& command) { Shell(command); }

struct Notice {
  std::uint32_t id;
  std::int32_t kind;
  bool operator==(const Notice&) const = default;
};

class Owner : public CPane {
 public:
  Owner(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  bool DoValue(CValueMessage& message) override {
    notices.push_back({message.GetWhat(), message.GetValue()});
    return true;
  }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return false;
  }
  bool Saw(std::uint32_t id, std::int32_t kind) const {
    for (const Notice& n : notices) {
      if (n.id == id && n.kind == kind) return true;
    }
    return false;
  }
  std::vector<Notice> notices;
  std::vector<std::uint32_t> commands;
};

class Button : public CWindowButton {
 public:
  Button(bool isDefault, bool isCancel) : default_(isDefault), cancel_(isCancel) {}
  bool IsLiveButton() const override { return true; }
  bool IsButtonTarget() const override { return false; }
  bool IsDefault() const override { return default_; }
  bool IsCancel() const override { return cancel_; }
  void SetDefault(bool on) override { default_ = on; }
  void SetCancel(bool on) override { cancel_ = on; }
  void SetReturnHighlight(bool) override {}
  bool Push() override {
    ++pushes;
    return true;
  }
  int pushes = 0;

 private:
  bool default_;
  bool cancel_;
};

class EditOnDisplay : public ::testing::Test {
 protected:
  EditOnDisplay() {
    LinkViewTreeBuilders();
    LinkWindowBuilders();
  }
  ~EditOnDisplay() override {
    if (window != nullptr) {
      window->RemovePushButton(&ok);
      window->RemovePushButton(&cancel);
      window->CExecutable::Close();
      window.reset();
    }
    ShutdownServices();
  }

  void Open(const char* title) {
    ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{100, 100, 500, 360}), 0, false);
    window->CExecutable::Open();
    window->SetTitle(title);
    window->AddPushButton(&ok);
    window->AddPushButton(&cancel);
    owner = new Owner(window.get(), {0, 0, 400, 260});
    owner->InitializeTree();
    owner->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return window->GetNSWindow()->IsKeyWindow(); }));
  }

  CEditString* Field(std::uint32_t id, std::uint32_t textOptions, const CRectL& frame, std::int32_t max = 0) {
    auto* field = new CEditString(owner, frame, CEditString::GetCompactInsets(), 0, 0, id, textOptions,
                                  *GetDrawTools()->GetFontUI(), 0, max);
    field->InitializeTree();
    field->Show();
    return field;
  }
  static bool HasNativeFocus(const CEditString* field) { return field->GetEditorView()->IsFirstResponder(); }
  std::string At(const CEditString* field) const {
    CRectL frame = field->GetFrame();
    CRectL content;
    window->GetContentRect(content);
    return std::to_string(content.left + frame.left + 10) + " " + std::to_string(content.top + frame.top + 8);
  }

  std::unique_ptr<CWindow> window;
  Owner* owner = nullptr;
  Button ok{true, false};
  Button cancel{false, true};
};

TEST_F(EditOnDisplay, TypingMovesThroughASingleLineASecureAndAMultiLineFieldWithTheirNotices) {
  Open("three fields");
  CEditString* line = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  CEditString* secret = Field(kSecondId, kEdit_Password, {20, 60, 220, 84});
  CEditString* lines = Field(kThirdId, kEdit_MultiLine | kEdit_NoFrame, {20, 100, 220, 180});
  ASSERT_TRUE(line->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(line); }));
  Xdo("xdotool type --delay 30 'hello' && xdotool key Tab && xdotool type --delay 30 'pw' && xdotool key Tab && "
      "xdotool type --delay 30 'one' && xdotool key Return && xdotool type --delay 30 'two'");
  ASSERT_TRUE(RunLoopUntil([&] { return lines->GetText() == "one\ntwo"; })) << lines->GetText().View();
  EXPECT_EQ(line->GetText(), "hello");
  EXPECT_EQ(secret->GetText(), "pw");
  EXPECT_TRUE(HasNativeFocus(lines));
  EXPECT_TRUE(lines->IsTarget());
  for (std::uint32_t id : {kFirstId, kSecondId, kThirdId}) {
    EXPECT_TRUE(owner->Saw(id, 1)) << id;
    EXPECT_TRUE(owner->Saw(id, 4)) << id;
  }
  EXPECT_TRUE(owner->Saw(kFirstId, 5)) << "leaving a field commits it";
  EXPECT_TRUE(owner->Saw(kSecondId, 5));
  EXPECT_FALSE(owner->Saw(kThirdId, 5));
  EXPECT_TRUE(owner->commands.empty()) << "Return in a multi-line field is a line break";
}

TEST_F(EditOnDisplay, ReturnCommitsAndReachesTheDefaultButtonEscapeTheCancelButtonAndTheKeyFilterBeeps) {
  Open("return and escape");
  CEditString* field = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44}, 4);
  ASSERT_TRUE(field->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(field); }));
  Xdo("xdotool type --delay 30 'abcdef' && xdotool key Return Escape");
  ASSERT_TRUE(RunLoopUntil([&] { return cancel.pushes == 1; }));
  EXPECT_EQ(field->GetText(), "abcd") << "letters past the maximum are dropped";
  EXPECT_EQ(ok.pushes, 1) << "the unhandled command let Return go on to the default button";
  EXPECT_EQ(owner->commands, (std::vector<std::uint32_t>{kFirstId}));
  EXPECT_TRUE(owner->Saw(kFirstId, 5));
  EXPECT_TRUE(HasNativeFocus(field));
}

TEST_F(EditOnDisplay, ARefusingValidatorKeepsTheFocusWhenTheUserClicksAnotherField) {
  Open("veto");
  CEditString* first = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  CEditString* second = Field(kSecondId, kEdit_NoOptions, {20, 60, 220, 84});
  int asked = 0;
  bool accept = false;
  struct Answer {
    int* asked;
    bool* accept;
  } answer{&asked, &accept};
  first->SetValidator(
      [](CEditString*, void* data, bool) {
        auto* a = static_cast<Answer*>(data);
        ++*a->asked;
        return *a->accept;
      },
      &answer);
  ASSERT_TRUE(first->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(first); }));
  Xdo("xdotool type --delay 30 'no' && xdotool mousemove --sync " + At(second) + " click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return asked > 0 && HasNativeFocus(first) && first->IsTarget(); }));
  EXPECT_FALSE(owner->Saw(kFirstId, 5));
  accept = true;
  Xdo("xdotool click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(second) && second->IsTarget(); }));
  EXPECT_TRUE(owner->Saw(kFirstId, 5));
}

TEST_F(EditOnDisplay, CutCopyAndPasteGoThroughTheClipboardAndUndoTakesBackThePaste) {
  Open("clipboard");
  CEditString* field = Field(kFirstId, kEdit_NoOptions, {20, 20, 220, 44});
  ASSERT_TRUE(field->BecomeTarget(false));
  ASSERT_TRUE(RunLoopUntil([&] { return HasNativeFocus(field); }));
  Xdo("xdotool type --delay 30 'hello' && xdotool key ctrl+a ctrl+c");
  ASSERT_TRUE(RunLoopUntil([&] { return field->HasSelection(); }));
  EXPECT_EQ(Shell("xclip -o -selection clipboard"), "hello");
  Xdo("xdotool key ctrl+x");
  ASSERT_TRUE(RunLoopUntil([&] { return field->GetText().IsEmpty(); }));
  Xdo("printf 'world' | xclip -selection clipboard >/dev/null 2>&1");
  Xdo("xdotool key ctrl+v");
  ASSERT_TRUE(RunLoopUntil([&] { return field->GetText() == "world"; })) << field->GetText().View();
  CCommandMessage undo(CItemID("tarvo/command/undo"));
  EXPECT_TRUE(field->DoCommand(undo));
  EXPECT_EQ(field->GetText(), "");
}

}  // namespace
}  // namespace Tarvo
