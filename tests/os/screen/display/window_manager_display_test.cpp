/*
 * Checks windows and their focus under a running window manager: close requests, moves from
 * outside, minimising, which window is key, and focus between editors. Open makes a window with a
 * Recorder as its listener and waits until it is key, so that keys sent next reach it. The window
 * manager answers later, so the tests poll the Recorder or the window for the outcome.
 */
#include <gtest/gtest.h>

#include "display_support.h"
#include "os/screen/screen.h"

namespace Tarvo::os::screen {
namespace {

using testing::Shell;
using testing::WaitFor;

struct Recorder : WindowListener {
  int closes = 0;
  std::vector<Rect> moves;
  bool minimised = false;
  void CloseRequested() override { ++closes; }
  void ContentRectChanged(const Rect& content) override { moves.push_back(content); }
  void MinimisedChanged(bool now) override { minimised = now; }
};

struct DisplayWindowManager : ::testing::Test {
  Screen& screen = Get();
  Recorder events;
  // Declared after the Recorder whose address it is given, so the window is destroyed first.
  std::unique_ptr<Window> window;

  void Open(const std::string& title) {
    ASSERT_TRUE(screen.HasDisplay()) << "these tests run under tools/with-display";
    window = screen.MakeWindow(WindowOptions{.closable = true, .minimisable = true}, &events);
    window->SetTitle(title);
    window->SetContentRect(Rect{150, 120, 240, 160});
    window->Show();
    window->Raise();
    ASSERT_TRUE(WaitFor([&] { return window->IsKey(); }));
  }
};

TEST_F(DisplayWindowManager, AClosedWindowOnlyAsksAndAMoveFromOutsideIsReported) {
  Open("managed");
  Shell("xdotool key alt+F4");
  ASSERT_TRUE(WaitFor([&] { return events.closes == 1; }));
  // The listener only counts the request, so nothing has closed the window.
  EXPECT_TRUE(window->IsVisible());
  EXPECT_TRUE(events.moves.empty()) << "the echoes of our own placement are dropped";
  // The anchors keep the search to this exact title, %1 is the first window found, and --sync
  // waits for the move to happen.
  Shell("xdotool search --name '^managed$' windowmove --sync %1 400 300");
  ASSERT_TRUE(WaitFor([&] { return !events.moves.empty() && events.moves.back().x == 400; }));
  EXPECT_EQ(window->ContentRect(), (Rect{400, 300, 240, 160}));
}

TEST_F(DisplayWindowManager, MinimisingIsReportedAndTheFrontWindowIsTheKeyOne) {
  Open("first");
  auto second = screen.MakeWindow(WindowOptions{}, nullptr);
  second->SetTitle("second");
  second->SetContentRect(Rect{500, 120, 100, 100});
  second->Show();
  second->Raise();
  ASSERT_TRUE(WaitFor([&] { return second->IsKey(); }));
  EXPECT_FALSE(window->IsKey());
  EXPECT_EQ(screen.KeyWindow(), second.get());
  EXPECT_EQ(screen.FrontToBack().front(), second.get());
  window->Minimise();
  ASSERT_TRUE(WaitFor([&] { return events.minimised; }));
  EXPECT_TRUE(window->IsMinimised());
}

TEST_F(DisplayWindowManager, ARefusedEndOfEditingTakesTheFocusBackAndASecureFieldKeepsItsText) {
  Open("fields");
  struct Refusing : EditorListener {
    bool EndEditing() override { return false; }
  } refusing;
  auto first = screen.MakeEditor(*window, EditorKind::kSingleLine, &refusing);
  auto secret = screen.MakeEditor(*window, EditorKind::kSecure, nullptr);
  first->SetFrame(Rect{10, 10, 100, 24});
  secret->SetFrame(Rect{10, 50, 100, 24});
  first->Focus();
  ASSERT_TRUE(WaitFor([&] { return first->HasFocus(); }));
  // This asks for the focus while the first editor's listener refuses to end its editing.
  secret->Focus();
  ASSERT_TRUE(WaitFor([&] { return first->HasFocus(); })) << "the focus came back";
  // A known text goes in first, so a copy that got out of the secure field would replace it and
  // show.
  screen.SetClipboardText("kept");
  secret->SetText("hunter2");
  secret->SelectAll();
  secret->Copy();
  EXPECT_EQ(Shell("xclip -o -selection clipboard"), "kept");
}

}  // namespace
}  // namespace Tarvo::os::screen
