/*
 * Feeds native key, mouse and wheel events to a window on the offscreen twin and checks who
 * receives them and what the window answers: 0 when the event is consumed, kEventNotHandled when
 * it is passed on. The fixture opens a window before the test body and reads its content
 * rectangle, from which the mouse tests work out their global points. Panes and listeners record
 * what reaches them. Other tests act on the twin's own window, for resizes, minimising and key
 * changes, or call placement methods. Buttons and listeners local to a test are detached before it
 * ends, because the window outlives them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/pane.h"
#include "framework/windows/window_button.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

// A push button whose answers the test sets by hand. Changing live or focused tells the window
// nothing, so a test that expects a new highlight has to call UpdateReturnButton itself.
class FakeButton : public CWindowButton {
 public:
  FakeButton(bool isDefault, bool isCancel) : default_(isDefault), cancel_(isCancel) {}
  bool IsLiveButton() const override { return live; }
  bool IsButtonTarget() const override { return focused; }
  bool IsDefault() const override { return default_; }
  bool IsCancel() const override { return cancel_; }
  void SetDefault(bool on) override { default_ = on; }
  void SetCancel(bool on) override { cancel_ = on; }
  void SetReturnHighlight(bool on) override { highlighted = on; }
  bool Push() override {
    ++pushes;
    return true;
  }
  bool live = true;
  bool focused = false;
  bool highlighted = false;
  int pushes = 0;

 private:
  bool default_;
  bool cancel_;
};

// A pane that records the wheel requests it is given.
class WheelPane : public CPane {
 public:
  WheelPane(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, 0, 0, 0) {}
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount) override {
    // The three vectors grow together, one entry a request, so back() on each of them describes
    // the same request.
    spare.push_back(event.modifiers.IsSpare());
    axes.push_back(axis);
    amounts.push_back(amount);
    return true;
  }
  std::vector<std::int32_t> axes;
  std::vector<std::int32_t> amounts;
  std::vector<bool> spare;
};

class WindowEvents : public WindowTest {
 protected:
  WindowEvents() {
    // The window has to be open before its content rectangle is read. Mouse tests add pane offsets
    // to content.left and content.top to get global points.
    window->CExecutable::Open();
    window->GetContentRect(content);
  }

  os::NativeEvent Key(std::uint16_t code, char16_t character) const {
    os::NativeEvent event = EventAt(*window, os::NativeEventType::kKeyDown, 0, 0);
    event.keyCode = code;
    event.character = character;
    event.characterIgnoringModifiers = character;
    return event;
  }
  // Enters through the content view, where other tests call HandleEvent directly. The outcome is
  // judged by the buttons' push counts and not by an answer.
  void Send(const os::NativeEvent& event) { window->GetContentView()->Dispatch(event); }

  // The base fixture is constructed before this member, so the twin is installed and the builders
  // are linked when the window is made. Destruction runs the other way round: the window goes
  // before the services are shut down.
  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget);
  CRectL content;
};

// Virtual key codes as macOS numbers them; they name the key itself, whatever character it types.
constexpr std::uint16_t kReturnKey = 36;
constexpr std::uint16_t kEscapeKey = 53;

TEST_F(WindowEvents, ReturnPressesTheFocusedButtonElseTheDefaultOnceAndEscapeTheCancelButton) {
  FakeButton ok(true, false);
  FakeButton cancel(false, true);
  FakeButton other(false, false);
  window->AddPushButton(&ok);
  window->AddPushButton(&cancel);
  window->AddPushButton(&other);
  EXPECT_TRUE(ok.highlighted);
  EXPECT_FALSE(other.highlighted);

  Send(Key(kReturnKey, u'\r'));
  EXPECT_EQ(ok.pushes, 1) << "pressed once, and the key is not delivered again as a character";
  // Setting the flag alone moves no highlight; the window looks at its buttons again in
  // UpdateReturnButton.
  other.focused = true;
  window->UpdateReturnButton();
  EXPECT_TRUE(other.highlighted);
  EXPECT_FALSE(ok.highlighted);
  Send(Key(kReturnKey, u'\r'));
  EXPECT_EQ(other.pushes, 1);
  EXPECT_EQ(ok.pushes, 1);
  // UpdateReturnButton is deliberately absent here. The push expected on ok shows that the
  // receiver of Return is chosen from the flags as they are when the key arrives, not from the
  // last highlight.
  cancel.focused = true;
  other.focused = false;
  Send(Key(kReturnKey, u'\r'));
  EXPECT_EQ(ok.pushes, 2) << "a focused cancel button does not take Return";
  Send(Key(kEscapeKey, u'\x1b'));
  EXPECT_EQ(cancel.pushes, 1);

  ok.live = false;
  Send(Key(kReturnKey, u'\r'));
  EXPECT_EQ(ok.pushes, 2) << "a button that is not live is not pressed";
  // The buttons are locals and the window belongs to the fixture, so they must be off its list
  // before they go out of scope.
  window->RemovePushButton(&ok);
  window->RemovePushButton(&cancel);
  window->RemovePushButton(&other);
}

TEST_F(WindowEvents, AnUnhandledKeyComesBackToTheTargetAsACharacter) {
  class Recorder : public CMessenger {
   public:
    bool DoKeyboard(CKeyboardMessage& message) override {
      names.push_back(message.GetWhat());
      // Refusing the key is what brings it back: the window offers it again as a character, and
      // with both refused it answers kEventNotHandled.
      return false;
    }
    std::vector<std::uint32_t> names;
  } target;
  target.SetSupervisor(window.get());
  target.SetActive(true);
  target.SetEnabled(true);
  ASSERT_TRUE(target.BecomeTarget(true) || CMessenger::GetCurrentTarget() == &target);
  EXPECT_EQ(window->HandleEvent(Key(0, u'q')), kEventNotHandled);
  // An assertion that stops the test, because front() and back() are undefined on an empty vector.
  // Further messages between the first and the last are allowed.
  ASSERT_GE(target.names.size(), 2u);
  EXPECT_EQ(target.names.front(), GetFrameworkNames().keyDown);
  EXPECT_EQ(target.names.back(), GetFrameworkNames().keyChar);
  // Gives up the target while the object still exists, so that the current target does not point
  // at a dead local.
  target.ReleaseTarget(true);
}

TEST_F(WindowEvents, TheWheelScrollsTheViewUnderTheMouseAlongTheLargerDelta) {
  auto* pane = new WheelPane(window.get(), {10, 10, 110, 110});
  pane->InitializeTree();
  pane->Show();
  // Axis 1 stands for the x delta and axis 2 for the y delta, which also wins a tie, as in the
  // first row. The amount is the larger delta times ten with its sign turned: -0.5 gives 5, and
  // 0.25 gives -2, the half being lost.
  struct Case {
    double dx, dy;
    std::uint32_t flags;
    std::int32_t axis, amount;
  };
  // Command held marks the request with the spare modifier, which makes scroll panes page and zoom panes step.
  const Case cases[] = {{0.5, -0.5, 0, 2, 5},
                        {-0.3, 0.1, 0, 1, 3},
                        {0, 0.25, os::native_modifier::kCommand, 2, -2},
                        {0.2, 0.2, os::native_modifier::kShift, 2, -2}};
  for (const Case& c : cases) {
    // The point 50, 50 from the content corner lies inside the pane, which spans 10 to 110 both
    // ways.
    os::NativeEvent wheel = EventAt(*window, os::NativeEventType::kScrollWheel, content.left + 50, content.top + 50);
    wheel.deltaX = c.dx;
    wheel.deltaY = c.dy;
    wheel.modifierFlags = c.flags;
    EXPECT_EQ(window->HandleEvent(wheel), 0);
    EXPECT_EQ(pane->axes.back(), c.axis);
    EXPECT_EQ(pane->amounts.back(), c.amount);
    // The Shift row expects false here, so Command is told apart from other modifiers.
    EXPECT_EQ(pane->spare.back(), c.flags == os::native_modifier::kCommand);
  }
  os::NativeEvent outside = EventAt(*window, os::NativeEventType::kScrollWheel, content.left + 500, content.top + 5);
  outside.deltaY = 1;
  EXPECT_EQ(window->HandleEvent(outside), kEventNotHandled) << "the window itself takes no wheel";
  // One request for each of the four cases; the event outside the pane added none.
  EXPECT_EQ(pane->axes.size(), 4u);
}

TEST_F(WindowEvents, PressesReachTheViewUnderTheMouseAndReleasesAlwaysGoOnUnhandled) {
  // The records are static and live as long as the test program, so what an earlier test left
  // behind is cleared first.
  ClickPane::Presses().clear();
  ClickPane::Releases() = 0;
  auto* outer = new CPane(window.get(), {20, 10, 220, 110}, 0, 0, 0);
  // The frame is in the coordinates of outer, so the nested view starts at 20 + 30 = 50, 10 + 20 =
  // 30 in the content. The press at 57.5, 33 therefore arrives as 7.5, 3.
  auto* inner = new ClickPane(outer, {30, 20, 80, 60});
  outer->InitializeTree();
  outer->Show();
  EXPECT_EQ(
      window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseDown, content.left + 57.5, content.top + 33)),
      0);
  ASSERT_EQ(ClickPane::Presses().size(), 1u);
  EXPECT_EQ(ClickPane::Presses()[0].window, window.get());
  EXPECT_EQ(ClickPane::Presses()[0].where, (CPointD{7.5, 3})) << "in the nested view's own coordinates";
  EXPECT_EQ(
      window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseUp, content.left + 58, content.top + 33)),
      kEventNotHandled);
  EXPECT_EQ(ClickPane::Releases(), 1) << "handled by the view, and still answered unhandled";
  EXPECT_EQ(window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseDown, content.left - 1, content.top)),
            0)
      << "a press outside the visible region is consumed";
  // The nested view is 50 wide and starts at 50, so x = 100 is its right edge, which no longer
  // belongs to it. The point is still inside outer, and the press is consumed.
  EXPECT_EQ(
      window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseDown, content.left + 100, content.top + 33)),
      0);
  EXPECT_EQ(ClickPane::Presses().size(), 1u) << "a press beside the nested view does not reach it";
  window->Hide();
  EXPECT_EQ(
      window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseUp, content.left + 58, content.top + 33)),
      kEventNotHandled);
  EXPECT_EQ(ClickPane::Releases(), 1) << "a hidden window routes no release, as it routes no press";
  (void)inner;
}

TEST_F(WindowEvents, BecomingKeyShowsTheHoverOfTheViewUnderARestingMouseAtOnce) {
  class HoverPane : public CPane {
   public:
    using CPane::CPane;
    void MouseMovedWithin(const CMouseEvent& event) override { seen.push_back(event.where); }
    std::vector<CPointD> seen;
  };
  auto* pane = new HoverPane(window.get(), {10, 10, 110, 110}, 0, 0, 0);
  pane->InitializeTree();
  pane->Show();
  // Key status is taken away before the pointer moves, so that SetKey below is a real change. The
  // single entry expected afterwards covers all three calls: 40 - 10 and 30 - 10 give 30, 20.
  twin_.SetKey(nullptr);
  twin_.SetPointer({content.left + 40.0, content.top + 30.0}, 0);
  twin_.SetKey(&Screen(*window));
  ASSERT_EQ(pane->seen.size(), 1u);
  EXPECT_EQ(pane->seen[0], (CPointD{30, 20}));
  twin_.SetKey(nullptr);
  twin_.SetPointer({content.right + 50.0, content.top + 30.0}, 0);
  twin_.SetKey(&Screen(*window));
  EXPECT_EQ(pane->seen.size(), 1u) << "a mouse beside the window changes nothing";
}

TEST_F(WindowEvents, AResizeFromOutsideSendsBeganThenEndedAndDoneAndResizesTheView) {
  class Listener : public CMessenger {
   public:
    bool DoValue(CValueMessage& message) override {
      // Keeps the phase without the message's name; the minimising test below tells resize from
      // move.
      phases.push_back(message.GetValue());
      return true;
    }
    std::vector<std::int32_t> phases;
  } listener;
  window->CMessenger::SetSupervisor(&listener);
  // The rectangle is x, y, width and height: 400 and 300 come back unreduced as the bounds, which
  // start at 0, 0 wherever the window stands.
  Screen(*window).MoveFromOutside({100, 100, 400, 300});
  EXPECT_EQ(listener.phases, (std::vector<std::int32_t>{6, 8, 2}));
  EXPECT_EQ(window->GetBounds(), (CRectL{0, 0, 400, 300}));
  listener.phases.clear();
  Screen(*window).MoveFromOutside({150, 120, 400, 300});
  EXPECT_EQ(listener.phases, (std::vector<std::int32_t>{6, 8, 2})) << "a move sends the same phases";
  // The listener dies with the test body while the window lives on in the fixture, so the link is
  // cut first.
  window->CMessenger::SetSupervisor(nullptr);
}

TEST_F(WindowEvents, MinimisingSendsTheFourResizePhasesThenTheFourMovePhases) {
  class Listener : public CMessenger {
   public:
    bool DoValue(CValueMessage& message) override {
      const bool resize = message.GetWhat() == CObjID("Tarvo/Message/WindowResize");
      // Adds 100 to the phase of a resize and 200 to that of another message, so one vector checks
      // both kind and order: phase 6 of a resize is 106, phase 2 of a move is 202.
      phases.push_back((resize ? 100 : 200) + message.GetValue());
      return true;
    }
    std::vector<std::int32_t> phases;
  } listener;
  window->CMessenger::SetSupervisor(&listener);
  const std::vector<std::int32_t> eight{106, 107, 108, 102, 206, 207, 208, 202};
  Screen(*window).Minimise();
  EXPECT_EQ(listener.phases, eight);
  EXPECT_TRUE(window->IsMinimized());
  window->CMessenger::SetSupervisor(nullptr);
}

TEST_F(WindowEvents, FreeSpaceFractionsAndCentringPlaceTheFrameInTheMainUsableArea) {
  struct Case {
    const char* name;
    std::function<void(CWindow&)> place;
    // The expected outer frame, title bar included. A frame of 400 x 300 leaves 600 x 500 free in
    // the 1000 x 800 area, so a third down is 166.67, rounded to 167.
    CRectL frame;
  };
  const Case cases[] = {
      {"half and half", [](CWindow& w) { w.PlaceInFreeSpace(0.5, 0.5); }, {300, 250, 700, 550}},
      {"the top-left corner", [](CWindow& w) { w.PlaceInFreeSpace(0, 0); }, {0, 0, 400, 300}},
      {"a third down, rounded", [](CWindow& w) { w.PlaceInFreeSpace(1, 1.0 / 3); }, {600, 167, 1000, 467}},
      {"centred without a parent", [](CWindow& w) { w.Center(2); }, {300, 250, 700, 550}},
  };
  for (const Case& c : cases) {
    // Every case starts from the same frame, so no result depends on the case before it.
    window->SetFrameRect({40, 40, 440, 340});
    c.place(*window);
    CRectL frame;
    window->GetWindowFrame(frame);
    EXPECT_EQ(frame, c.frame) << c.name;
  }
  // The expectation below is the frame left by the last row of the table; a row added after it has
  // to be matched there.
  window->SetContentSize(0, 100);
  CRectL frame;
  window->GetWindowFrame(frame);
  EXPECT_EQ(frame, (CRectL{300, 250, 700, 550})) << "a size of zero changes nothing";
}

TEST_F(WindowEvents, AButtonAddedWhileTheWindowIsHiddenIsHighlightedWhenItShows) {
  // Makes its own window because the fixture's is opened without kWin_OpenHidden.
  auto hidden = MakeWindow(kWin_Document, kWin_OpenHidden);
  hidden->CExecutable::Open();
  FakeButton ok(true, false);
  hidden->AddPushButton(&ok);
  EXPECT_FALSE(ok.highlighted) << "nothing is highlighted while the window is hidden";
  hidden->Show();
  EXPECT_TRUE(ok.highlighted);
  hidden->RemovePushButton(&ok);
}

// A window that takes pane shortcuts, as the dialogs do.
class ShortcutWindow : public CWindow {
 public:
  ShortcutWindow(std::int32_t kind) : CWindow(nullptr, kind, kWin_CanTarget, CWindowState(), 0, false) {}
  bool UsesShortcuts() const override { return uses; }
  bool uses = true;
};

// Takes any shortcut it is handed and counts it without looking at the character, so the count
// shows whether the window chose to offer the key.
class ShortcutPane : public CPane {
 public:
  using CPane::CPane;
  bool HandleShortcut(const CKeyboardMessage&) override {
    ++taken;
    return true;
  }
  int taken = 0;
};

TEST_F(WindowEvents, APlainCharacterReachesTheLivePaneOfItsShortcutInWindowsThatUseThem) {
  struct Case {
    const char* name;
    std::int32_t kind;
    bool uses;
    std::uint32_t flags;
    char16_t typed;
    int taken;
  };
  const Case cases[] = {
      {"the shortcut", kWin_Document, true, 0, u'm', 1},
      {"in another case", kWin_Document, true, os::native_modifier::kShift, u'M', 1},
      {"another letter", kWin_Document, true, 0, u'n', 0},
      {"with Control", kWin_Document, true, os::native_modifier::kControl, u'm', 0},
      {"a window without shortcuts", kWin_Document, false, 0, u'm', 0},
      {"a palette", kWin_Palette, true, 0, u'm', 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShortcutWindow shortcuts(c.kind);
    shortcuts.uses = c.uses;
    shortcuts.CExecutable::Open();
    auto* pane = new ShortcutPane(&shortcuts, {10, 10, 50, 50}, ViewOption::kTabStop, 0, 0);
    pane->InitializeTree();
    pane->Show();
    // Registered in lower case, while the Shift row types a capital M and still expects a hit.
    pane->SetRegistered('m');
    os::NativeEvent key = EventAt(shortcuts, os::NativeEventType::kKeyDown, 0, 0);
    // The same key code serves all rows, also the one that types n and expects nothing, so the
    // match is made on the character.
    key.keyCode = 46;  // the M key
    key.character = c.typed;
    key.characterIgnoringModifiers = c.typed;
    key.modifierFlags = c.flags;
    shortcuts.GetContentView()->Dispatch(key);
    EXPECT_EQ(pane->taken, c.taken);
    shortcuts.CExecutable::Close();
  }
}

TEST_F(WindowEvents, AFailureWhileRoutingAPressIsReportedAndAnsweredUnhandled) {
  class FailingPane : public CPane {
   public:
    using CPane::CPane;
    // The exception must be caught inside HandleEvent, since one that got out would fail the test.
    // The press lies on the pane, where a normal press is answered 0, so kEventNotHandled marks
    // the failure.
    void Click(const CMouseClick&) override { throw std::runtime_error("no"); }
  };
  auto* pane = new FailingPane(window.get(), {10, 10, 110, 110}, 0, 0, 0);
  pane->InitializeTree();
  pane->Show();
  EXPECT_EQ(
      window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseDown, content.left + 50, content.top + 50)),
      kEventNotHandled);
}

}  // namespace
}  // namespace Tarvo::testing

namespace Tarvo {
namespace {

using testing::MakeWindow;
using testing::WindowTest;

// Builds on WindowTest and not on WindowEvents, because the test makes both of its windows itself
// and the order in which they open matters.
class WindowKeyOnClick : public WindowTest {};

TEST_F(WindowKeyOnClick, AClickOnTheTargetOfAWindowThatIsNotKeyMakesItKey) {
  auto window = MakeWindow(kWin_Document, kWin_CanTarget);
  window->CExecutable::Open();
  auto* pane = new CPane(window.get(), {20, 10, 220, 110}, ViewOption::kTabStop, 0, 0);
  pane->InitializeTree();
  pane->Show();
  // The pane is the target before the click, so the click has no target to change; the window must
  // become key all the same.
  ASSERT_TRUE(pane->BecomeTarget(false));
  auto other = MakeWindow(kWin_Document, kWin_CanTarget);
  other->CExecutable::Open();
  // Opening the second window is what takes key status from the first. Both assertions check this
  // starting point, without which the last expectation would prove nothing.
  ASSERT_TRUE(Screen(*other).IsKey());
  ASSERT_FALSE(Screen(*window).IsKey());
  CRectL content;
  window->GetContentRect(content);
  window->HandleEvent(EventAt(*window, os::NativeEventType::kLeftMouseDown, content.left + 50, content.top + 50));
  EXPECT_TRUE(pane->IsTarget());
  EXPECT_TRUE(Screen(*window).IsKey());
}

}  // namespace
}  // namespace Tarvo
