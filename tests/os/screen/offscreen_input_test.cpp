/*
 * Tests editors, menus, modal runs and monitor geometry without a display. An OffscreenScreen
 * stands in for the real one, and input is played straight into it, with Type for keys and
 * ScriptMenuChoice for menu answers, so results are asserted right after the call. The modal test
 * differs: it runs the main event loop, and timers inside that loop end the runs. Edit history,
 * clamping and the choice of a monitor are checked on plain values.
 */
#include <gtest/gtest.h>

#include "os/event_loop.h"
#include "os/screen/edit_history.h"
#include "os/screen/modal_run.h"
#include "os/screen/monitor.h"
#include "os/screen/offscreen/offscreen_editor.h"
#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo::os::screen {
namespace {

struct EditorRecorder : EditorListener {
  int changes = 0;
  bool refuseEnd = false;
  char16_t swallow = 0;
  // A swallow of 0 takes no key at all, so keys without a character still pass through.
  bool KeyPressed(const NativeEvent& key) override { return swallow != 0 && key.character == swallow; }
  void TextChanged() override { ++changes; }
  bool EndEditing() override { return !refuseEnd; }
};

struct EditorFixture : testing::Test {
  // Members are built in this order and destroyed in reverse, so the editor goes before its
  // listener, its window and the screen.
  OffscreenScreen twin;
  std::unique_ptr<Window> window = twin.MakeWindow({}, nullptr);
  EditorRecorder events;
  std::unique_ptr<Editor> editor = twin.MakeEditor(*window, EditorKind::kSingleLine, &events);
  // The cast is unchecked and relies on the editor having been made by the offscreen twin.
  OffscreenEditor& Typist() { return static_cast<OffscreenEditor&>(*editor); }
};

TEST_F(EditorFixture, TypingCountsCharactersAndTheProgramsTextSendsNoNotice) {
  editor->SetText("Grüße");
  EXPECT_EQ(events.changes, 0);
  // An end of -1 means the end of the text. Offsets count characters and not bytes, so the five
  // letters end at 5 although two of them take two bytes each in UTF-8.
  editor->SetSelection(2, -1);
  EXPECT_EQ(editor->Selection(), (std::pair<int32_t, int32_t>{2, 5}));
  // The first letter replaces the selected three and the second follows it, which makes two
  // notices and leaves the caret at 4.
  Typist().Type("ün");
  EXPECT_EQ(editor->Text(), "Grün");
  EXPECT_EQ(editor->Selection(), (std::pair<int32_t, int32_t>{4, 4}));
  EXPECT_EQ(events.changes, 2);
  EXPECT_FALSE(editor->CanRedo());
}

TEST_F(EditorFixture, CopyPasteAndUndoGoThroughTheClipboardAndOneStepPerWord) {
  Typist().Type("alpha");
  editor->SelectAll();
  editor->Copy();
  EXPECT_EQ(twin.ClipboardText(), "alpha");
  // Drops the selection, so that the space is added after the word instead of replacing it. The
  // caret is back where typing stopped, which lets the space join the word's undo step.
  editor->SetSelection(5, 5);
  Typist().Type(" ");
  editor->Paste();
  EXPECT_EQ(editor->Text(), "alpha alpha");
  editor->Undo();
  EXPECT_EQ(editor->Text(), "alpha ");
  editor->Undo();
  EXPECT_EQ(editor->Text(), "") << "the typed word and its space are one step";
  editor->Redo();
  EXPECT_EQ(editor->Text(), "alpha ");
  EXPECT_EQ(editor->Selection(), (std::pair<int32_t, int32_t>{6, 6}));
}

TEST_F(EditorFixture, TheListenerSeesKeysFirstAndMayKeepTheFocus) {
  events.swallow = u'x';
  editor->Focus();
  Typist().Type("axb");
  EXPECT_EQ(editor->Text(), "ab");
  auto other = twin.MakeEditor(*window, EditorKind::kSingleLine, nullptr);
  events.refuseEnd = true;
  // The first editor refuses to end its editing, so this request must leave the focus where it
  // was.
  other->Focus();
  EXPECT_TRUE(editor->HasFocus());
  events.refuseEnd = false;
  Typist().Type("\n");  // Return ends a single-line edit
  EXPECT_FALSE(editor->HasFocus());
}

TEST_F(EditorFixture, ASecureEditorNeverGivesItsTextToTheClipboard) {
  auto secret = twin.MakeEditor(*window, EditorKind::kSecure, nullptr);
  twin.SetClipboardText("kept");
  secret->SetText("hunter2");
  secret->SelectAll();
  secret->Copy();
  // Cut has to leave the field's text alone as well as the clipboard.
  secret->Cut();
  EXPECT_EQ(twin.ClipboardText(), "kept");
  EXPECT_EQ(secret->Text(), "hunter2");
}

TEST(EditHistory, CoalescesOnlyTypingThatContinuesTheLastStep) {
  EditHistory history;
  history.Record({"", 0, 0}, {"a", 1, 1});
  // This begins exactly where the last step ended, with the text a and the caret at 1, so the two
  // letters become one step.
  history.Record({"a", 1, 1}, {"ab", 2, 2});
  history.Record({"ab", 0, 0}, {"cab", 1, 1});  // the caret moved: a new step
  auto back = history.Undo({"cab", 1, 1});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "ab");
  // One undo goes from ab to the empty text without stopping at a.
  back = history.Undo(*back);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "");
  EXPECT_FALSE(history.CanUndo());
}

TEST(OffscreenMenu, APopUpAnswersTheScriptedChoiceOnlyForAnEnabledItem) {
  OffscreenScreen twin;
  struct Notices : MenuListener {
    std::vector<std::string> seen;
    void WillOpen(Menu&) override { seen.push_back("open"); }
    void DidClose(Menu&) override { seen.push_back("close"); }
  } notices;
  auto sub = twin.MakeMenu(nullptr);
  sub->Insert(0, MenuItem{.id = 30, .text = "Deep"});
  auto menu = twin.MakeMenu(&notices);
  menu->Insert(0, MenuItem{.id = 10, .text = "One"});
  menu->Insert(-1, MenuItem{.id = 20, .text = "Off", .enabled = false});
  // An index of -1 appends, so inserting at 1 puts this item between One and Off.
  menu->Insert(1, MenuItem{.text = "More", .submenu = sub.get()});
  EXPECT_EQ(menu->Item(1).text, "More");
  // Each PopUp uses up one scripted choice, in this order: 30 is found inside the submenu, 20 is
  // disabled and gives nothing, and nullopt is a menu closed without a choice.
  twin.ScriptMenuChoice(30);
  twin.ScriptMenuChoice(20);
  twin.ScriptMenuChoice(std::nullopt);
  EXPECT_EQ(menu->PopUp(Point{50, 60}), 30u);
  EXPECT_EQ(menu->PopUp(Point{50, 60}), std::nullopt) << "a disabled item cannot be chosen";
  EXPECT_EQ(menu->PopUp(Point{50, 60}), std::nullopt);
  // Three pop-ups give an open and a close each, even when nothing was chosen.
  EXPECT_EQ(notices.seen.size(), 6u);
  EXPECT_EQ(twin.MenuPoints().front(), (Point{50, 60}));
}

TEST(ModalRun, NestedRunsEndInEitherOrderAndTimersFireInside) {
  OffscreenScreen twin;
  auto outer = twin.MakeWindow({}, nullptr);
  auto inner = twin.MakeWindow({}, nullptr);
  EventLoop& loop = EventLoop::Main();
  std::vector<std::string> trace;
  int innerTicks = 0;
  bool innerEnded = false;
  const auto timer = loop.StartRepeatingTimer(0.002, [&] {
    // Ticks count only while the inner run is on, so both calls to EndModal fall inside it however
    // the timers are spaced.
    if (!IsInModalRun(*inner)) return;
    ++innerTicks;
    if (innerTicks == 1) EndModal(*outer, 5);  // the outer run ends first, while the inner one goes on
    if (innerTicks == 3) EndModal(*inner, 7);
  });
  const auto starter = loop.StartRepeatingTimer(0.001, [&] {
    // RunModal blocks inside this callback, so the timer may fire again meanwhile. The inner check
    // stops a second start during the run, and innerEnded stops one after it.
    if (!IsInModalRun(*outer) || IsInModalRun(*inner) || innerEnded) return;
    trace.push_back("inner " + std::to_string(RunModal(*inner)));
    innerEnded = true;
  });
  trace.push_back("outer " + std::to_string(RunModal(*outer)));
  loop.StopTimer(timer);
  loop.StopTimer(starter);
  EXPECT_EQ(trace, (std::vector<std::string>{"inner 7", "outer 5"}));
  EXPECT_EQ(innerTicks, 3);
  EXPECT_FALSE(IsInModalRun(*outer));
}

TEST(ClampToWorkArea, MovesThenShrinksIntoTheArea) {
  const Rect area{0, 30, 800, 570};
  struct Case {
    Rect asked;
    Rect expected;
  };
  // The area ends at 800 across and 600 down. A rectangle at 750, 580 would reach 850 and 680, so
  // it moves back to 700, 500 and keeps its size; only one larger than the area shrinks.
  const Case cases[] = {
      {{10, 40, 100, 100}, {10, 40, 100, 100}},      // inside already
      {{750, 580, 100, 100}, {700, 500, 100, 100}},  // over the bottom right
      {{-50, 0, 100, 100}, {0, 30, 100, 100}},       // over the top left
      {{5, 5, 900, 700}, {0, 30, 800, 570}},         // larger than the area
  };
  for (const Case& c : cases) EXPECT_EQ(ClampToWorkArea(c.asked, area), c.expected);
}

TEST(MonitorFor, ThePrimaryAnswersForARectangleOffEveryMonitor) {
  const std::vector<Monitor> monitors = {
      Monitor{.geometry = {0, 0, 100, 100}, .primary = false},
      Monitor{.geometry = {100, 0, 100, 100}, .primary = true},
  };
  EXPECT_EQ(MonitorFor(monitors, Rect{10, 10, 50, 50}), &monitors[0]);
  // This one spans 90 to 140, with 10 columns on the first monitor and 40 on the second.
  EXPECT_EQ(MonitorFor(monitors, Rect{90, 10, 50, 50}), &monitors[1]);
  // The answer points into the vector passed in, so it is good only as long as that vector is.
  EXPECT_EQ(MonitorFor(monitors, Rect{500, 500, 5, 5}), &monitors[1]);
}

}  // namespace
}  // namespace Tarvo::os::screen
