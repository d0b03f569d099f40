/*
 * Drives text editors, a pop-up menu and nested modal runs on a live display, with the keys sent
 * by xdotool from outside the process. The fixture opens one window and waits until it is key, so
 * that typed keys have a known target. Input from outside arrives some time after it is sent, so
 * the tests poll with WaitFor before asserting, while calls made directly on an editor are checked
 * at once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "display_support.h"
#include "os/event_loop.h"
#include "os/screen/modal_run.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::Shell;
using testing::WaitFor;

struct DisplayEditor : ::testing::Test {
  Screen& screen = Get();
  std::unique_ptr<Window> window;

  void SetUp() override {
    ASSERT_TRUE(screen.HasDisplay()) << "these tests run under tools/with-display";
    window = screen.MakeWindow(WindowOptions{}, nullptr);
    window->SetTitle("editing");
    window->SetContentRect(Rect{100, 100, 300, 120});
    window->Show();
    window->Raise();
    // Typed keys go to the key window, so a test that typed before this held could lose them.
    ASSERT_TRUE(WaitFor([&] { return window->IsKey(); }));
  }
};

TEST_F(DisplayEditor, TypedTextIsCopiedToTheClipboardAndPasteAndUndoWork) {
  // The listener is declared before the editor that holds its address, so it is destroyed after
  // the editor.
  struct Changes : EditorListener {
    int count = 0;
    void TextChanged() override { ++count; }
  } changes;
  auto editor = screen.MakeEditor(*window, EditorKind::kSingleLine, &changes);
  editor->SetFrame(Rect{10, 10, 200, 24});
  editor->SetText("set by the program");
  EXPECT_EQ(changes.count, 0);
  editor->SetText("");
  editor->Focus();
  ASSERT_TRUE(WaitFor([&] { return editor->HasFocus(); }));
  // Tab is sent between the words and must add nothing: the space in the result comes from '
  // world'.
  Shell("xdotool type --delay 20 hello && xdotool key Tab && xdotool type --delay 20 ' world'");
  ASSERT_TRUE(WaitFor([&] { return editor->Text() == "hello world"; })) << editor->Text();
  EXPECT_GT(changes.count, 0);
  EXPECT_TRUE(editor->HasFocus()) << "the toolkit's Tab traversal is off";
  editor->SetSelection(6, 11);
  editor->Copy();
  EXPECT_EQ(Shell("xclip -o -selection clipboard"), "world");
  editor->SetSelection(0, 5);
  editor->Paste();
  EXPECT_EQ(editor->Text(), "world world");
  editor->Undo();
  EXPECT_EQ(editor->Text(), "hello world");
  // The paste was one step and the typing another, so this second undo removes both words although
  // a Tab came between them.
  editor->Undo();
  EXPECT_EQ(editor->Text(), "");
}

TEST_F(DisplayEditor, ReturnBreaksTheLineOnlyInAMultiLineEditorAndTheListenerSeesKeysFirst) {
  struct Keys : EditorListener {
    std::vector<char16_t> seen;
    bool KeyPressed(const NativeEvent& key) override {
      if (key.type == NativeEventType::kKeyDown) seen.push_back(key.character);
      return key.character == u'x';  // taken: the editor never sees it
    }
  } keys;
  auto lines = screen.MakeEditor(*window, EditorKind::kMultiLine, &keys);
  lines->SetFrame(Rect{10, 10, 200, 60});
  lines->Focus();
  ASSERT_TRUE(WaitFor([&] { return lines->HasFocus(); }));
  Shell("xdotool type --delay 20 'oxne' && xdotool key Return Tab && xdotool type --delay 20 two");
  ASSERT_TRUE(WaitFor([&] { return lines->Text() == "one\n\ttwo"; })) << lines->Text();
  EXPECT_TRUE(lines->HasFocus()) << "Tab is text here, and never moves the focus on its own";
  // The swallowed x is listed here though it is missing from the text, and Return and Tab arrive
  // as 13 and 9.
  EXPECT_EQ(keys.seen, (std::vector<char16_t>{u'o', u'x', u'n', u'e', 13, 9, u't', u'w', u'o'}));
}

TEST_F(DisplayEditor, APopUpMenuBlocksUntilAChoiceAndEscapeGivesNone) {
  auto menu = screen.MakeMenu(nullptr);
  menu->Insert(-1, MenuItem{.id = 11, .text = "First"});
  menu->Insert(-1, MenuItem{.id = 22, .text = "Second"});
  // Keys sent once the menu has its grab: a repeating timer inside the menu's run tries until the menu answers.
  bool keysSent = false;
  std::thread sender;
  const auto send = [&](const std::string& keys) {
    keysSent = false;
    // The string is copied because the parameter is gone by the time the timer fires.
    return EventLoop::Main().StartRepeatingTimer(0.2, [&, keys] {
      if (keysSent) return;
      keysSent = true;
      // PopUp blocks the test's thread, so xdotool runs on another one and leaves the menu's loop
      // free to take the keys.
      sender = std::thread([keys] { std::system(("xdotool key --delay 50 " + keys).c_str()); });
    });
  };
  EventLoop::TimerId timer = send("Down Down Return");
  const std::optional<uint32_t> chosen = menu->PopUp(Point{150, 150});
  EventLoop::Main().StopTimer(timer);
  // Joined before the next send, because assigning to a thread that is still joinable ends the
  // program.
  sender.join();
  EXPECT_EQ(chosen, 22u);
  timer = send("Escape");
  EXPECT_EQ(menu->PopUp(Point{150, 150}), std::nullopt);
  EventLoop::Main().StopTimer(timer);
  sender.join();
}

TEST_F(DisplayEditor, NestedModalRunsEndInEitherOrderWithTimersFiring) {
  auto dialog = screen.MakeWindow(WindowOptions{.style = WindowStyle::kDialog}, nullptr);
  int ticks = 0;
  std::vector<std::string> ended;
  const auto timer = EventLoop::Main().StartRepeatingTimer(0.01, [&] {
    ++ticks;
    // RunModal blocks inside this tick, and the later ticks fire from within the inner run.
    if (ticks == 2) {
      ended.push_back("inner " + std::to_string(RunModal(*dialog)));
    }
    if (ticks == 4) EndModal(*window, 1);  // the outer run, while the inner one goes on
    if (ticks == 6) EndModal(*dialog, 2);
  });
  ended.push_back("outer " + std::to_string(RunModal(*window)));
  EventLoop::Main().StopTimer(timer);
  // The outer run is told to end at tick 4, but its call can return only after the inner one,
  // higher on the stack, has returned at tick 6.
  EXPECT_EQ(ended, (std::vector<std::string>{"inner 2", "outer 1"}));
}

}  // namespace
}  // namespace Tarvo::os::screen
