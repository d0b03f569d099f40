/*
 * Drives number fields in a real window on a real display, with keys, clicks and pastes sent by
 * xdotool and xclip. Open builds the window with a scrub label, the field under test and a
 * neighbour, and waits until the keyboard focus has arrived. Each test then sends input through
 * Shell and pumps the event loop with RunLoopUntil until the field, the owner or the alert list
 * shows the effect, because the input comes back as ordinary events. Owner records what reaches
 * the supervisor and Alerts records what the user would have been told, so a test can compare both
 * with the text on show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.h"
#include "framework/controls/control_builders.h"
#include "framework/controls/display/control_display.h"
#include "framework/controls/number_field/edit_popup_slider.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/slider_popup.h"
#include "framework/controls/static_text.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/process/process.h"
#include "framework/core/services/service.h"
#include "framework/core/services/user_interface.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/tracker.h"
#include "framework/views/view_builders.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"
#include "framework/windows/window_builder.h"
#include "os/clock.h"
#include "os/event_loop.h"
#include "os/screen/screen.h"

namespace Tarvo {
namespace {

using testing::RunLoopUntil;

using os::screen::testing::Shell;

// Given both to the field and to the label's scrub setting, which ties a drag on the label to this
// field.
constexpr std::uint32_t kFieldId = 0x7301;

// Supervisor that answers every value and command as handled and keeps a record of it. The two
// value vectors grow together, so the same index in phases and values belongs to one message.
class Owner : public CPane {
 public:
  Owner(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  bool DoValue(CValueMessage& message) override {
    // A value message of another type is still answered with true but leaves no trace in the
    // vectors.
    if (auto* number = dynamic_cast<CValMsg<CNumber>*>(&message)) {
      phases.push_back(number->GetPhase());
      values.push_back(number->value);
    }
    return true;
  }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::int32_t> phases;
  std::vector<double> values;
  std::vector<std::uint32_t> commands;
};

// The alerts go to a recording interface: the real alert windows are not part of these tests.
class Alerts : public UserInterface {
 public:
  // Runs when the fixture's member is built, before the fixture's constructor body, which is why
  // the fixture has to install the recorder a second time after linking the builders.
  Alerts() { SetUserInterface(this); }
  ~Alerts() override { SetUserInterface(nullptr); }
  AlertAnswer ShowAlert(const AlertRequest& request) override {
    // Copies the title into a string of its own, so the record doesn't depend on the request after
    // the call returns.
    titles.emplace_back(request.title.View());
    return AlertAnswer::Ok;
  }
  void Beep() override {}
  void SetWaitCursor(bool) override {}
  bool RunFilePanel(FilePanelKind, const CString&, CString&) override { return false; }
  void UpdateMenuBar() override {}
  void SetTipsEnabled(bool) override {}
  void DoIdle() override {}
  std::vector<std::string> titles;
};

// Trackers follow the mouse through the process's current event.
CProcess& Process() {
  // Created on the first call and kept for the whole run, so the tests share one process object
  // and no destructor runs for it at exit.
  static CProcess* process = new CProcess;
  return *process;
}

// Owns the window. The view pointers are plain ones that the fixture never deletes, and they stay
// null until Open has run.
class NumberOnDisplay : public ::testing::Test {
 protected:
  NumberOnDisplay() {
    Process();
    LinkViewTreeBuilders();
    LinkWindowBuilders();
    LinkControlBuilders();
    // Linking the window builders installs the window layer's own interface; the recording one goes in after it.
    SetUserInterface(&alerts);
  }
  ~NumberOnDisplay() override {
    // The window is still null if Open stopped at the display check. Closing and destroying it
    // comes before the services are shut down, and the alerts member outlives this body, so an
    // alert raised while closing still has a receiver.
    if (window != nullptr) window->CExecutable::Close();
    window.reset();
    ShutdownServices();
  }

  // Leaves the window key and the field's editor first responder. Both waits matter because
  // xdotool sends its keys to whatever has the focus, so keys sent earlier could go elsewhere.
  void Open(const char* title, double maximum) {
    ASSERT_TRUE(os::screen::Get().HasDisplay()) << "these tests run under tools/with-display";
    window = std::make_unique<CWindow>(nullptr, kWin_Document, kWin_CanTarget,
                                       CWindowState(kWinState_Normal, CRectL{100, 100, 420, 260}), 0, false);
    window->CExecutable::Open();
    window->SetTitle(title);
    // Fills the window's content: 420 - 100 = 320 wide and 260 - 100 = 160 high.
    owner = new Owner(window.get(), {0, 0, 320, 160});
    owner->InitializeTree();
    owner->Show();
    label =
        new CStaticText(owner, {20, 24, 90, 44}, 0, 0, 0, "Amount:", *GetDrawTools()->GetFontUI(), 0, 0, false, false);
    label->SetScrubID(kFieldId);
    // Starts at 5 with a minimum of 0 and steps of 1 and 10. The expected values in the tests are
    // worked out from these numbers.
    field = new CEditNumber(owner, {100, 20, 200, 44}, {1, 1, 2, 2}, 0, 0, kFieldId, kEdit_NoOptions,
                            *GetDrawTools()->GetFontUI(), 0, 0, kNumber_Default, 2, 5, 0, maximum, 1, 10, false);
    // Gives Tab somewhere to go, so a test can tell a field that held on to the keyboard from one
    // with no neighbour.
    other = new CEditNumber(owner, {100, 60, 200, 84}, {1, 1, 2, 2}, 0, 0, 0, kEdit_NoOptions,
                            *GetDrawTools()->GetFontUI(), 0, 0, kNumber_Default, 2, 0, 0, 100, 1, 10, false);
    owner->InitializeTree();
    ASSERT_TRUE(RunLoopUntil([&] { return window->GetNSWindow()->IsKeyWindow(); }));
    ASSERT_TRUE(field->BecomeTarget(false));
    ASSERT_TRUE(RunLoopUntil([&] { return field->GetEditorView()->IsFirstResponder(); }));
  }
  std::string Text() const { return std::string(field->GetText().View()); }
  // Gives the screen position of a point inside a view, as the "x y" pair that xdotool takes. It
  // adds the content origin, the view's frame and the offset, which is right for direct children
  // of owner because owner sits at 0, 0. For the label at 20, 24 with offset 10, 10 the result is
  // content left + 30 and content top + 34.
  std::string Global(const CView* view, std::int32_t dx, std::int32_t dy) const {
    CRectL content;
    window->GetContentRect(content);
    const CRectL frame = view->GetFrame();
    return std::to_string(content.left + frame.left + dx) + " " + std::to_string(content.top + frame.top + dy);
  }

  Alerts alerts;
  std::unique_ptr<CWindow> window;
  Owner* owner = nullptr;
  CStaticText* label = nullptr;
  CEditNumber* field = nullptr;
  CEditNumber* other = nullptr;
};

TEST_F(NumberOnDisplay, TypedArithmeticShowsItsValueOnReturnAndAnOutOfRangeValueIsCorrectedWithTheAlert) {
  Open("arithmetic", 100);
  // Selecting all first makes the typing replace the 5; without it the expression would be added
  // to the old digits.
  Shell("xdotool key ctrl+a && xdotool type --delay 30 '2*(3+4)' && xdotool key Return");
  ASSERT_TRUE(RunLoopUntil([&] { return Text() == "14"; })) << Text();
  EXPECT_TRUE(alerts.titles.empty());
  EXPECT_EQ(owner->phases.back(), kPhaseFinished);
  EXPECT_EQ(owner->values.back(), 14);

  // The key filter swallows the x, so the entry is 250, which is over the maximum of 100.
  Shell("xdotool key ctrl+a && xdotool type --delay 30 '250x' && xdotool key Return");
  ASSERT_TRUE(RunLoopUntil([&] { return Text() == "100"; })) << Text();
  ASSERT_EQ(alerts.titles.size(), 1u);
  EXPECT_EQ(alerts.titles[0], "Out of Range");
  EXPECT_TRUE(field->GetEditorView()->IsFirstResponder()) << "the field keeps the focus after the alert";
}

TEST_F(NumberOnDisplay, AnInvalidPasteBringsThePreviousValueBackWithTheAlertAndTabStaysInTheField) {
  Open("invalid", 100);
  // The percent sign has to be pasted, since the key filter would drop it when typed; printf turns
  // the doubled sign into one. xclip stays in the background to serve the selection, so its output
  // is detached from the caller.
  Shell("printf '50%%' | xclip -selection clipboard >/dev/null 2>&1");
  Shell("xdotool key ctrl+a ctrl+v");
  ASSERT_TRUE(RunLoopUntil([&] { return Text() == "50%"; })) << Text();
  Shell("xdotool key Tab");
  ASSERT_TRUE(RunLoopUntil([&] { return Text() == "5"; })) << Text();
  ASSERT_EQ(alerts.titles.size(), 1u);
  EXPECT_EQ(alerts.titles[0], "Invalid Numeric Entry");
  EXPECT_TRUE(field->IsTarget());
  EXPECT_FALSE(other->IsTarget());
}

// A pasted sum of two infinities has no value. It is an invalid entry like any other: one alert, the previous value
// back, and then the Cancel button and Escape (which presses it) go through.
TEST_F(NumberOnDisplay, ANotANumberEntryGivesOneAlertAndThenCancelGoesThrough) {
  Open("not a number", 100);
  constexpr std::uint32_t kCancelId = 0x7302;
  auto* cancel = new CPushButton(owner, {220, 20, 300, 44}, 0, 0, kCancelId, *GetDrawTools()->GetFontUI(),
                                 CString("Cancel"), false, true);
  // The button joined the tree after Open had initialized it, so the tree is initialized again.
  owner->InitializeTree();
  ASSERT_TRUE(RunLoopUntil([&] { return cancel->IsVisible(); }));
  for (const char* leave : {"click", "Escape"}) {
    // Both records are emptied on each pass, so the click and the Escape are judged separately.
    alerts.titles.clear();
    owner->commands.clear();
    ASSERT_TRUE(field->BecomeTarget(false));
    ASSERT_TRUE(RunLoopUntil([&] { return field->GetEditorView()->IsFirstResponder(); }));
    Shell("printf '1e999-1e999' | xclip -selection clipboard >/dev/null 2>&1");
    Shell("xdotool key ctrl+a ctrl+v");
    // The paste must have arrived before the press, or the press would meet the valid 5 and raise
    // no alert. Each 1e999 overflows to infinity, and infinity minus infinity is not a number.
    ASSERT_TRUE(RunLoopUntil([&] { return Text() == "1e999-1e999"; })) << Text();
    // The button is 80 by 24, so the offset 40, 12 is its centre.
    const std::string press = std::string(leave) == "click"
                                  ? "xdotool mousemove --sync " + Global(cancel, 40, 12) + " click 1"
                                  : std::string("xdotool key Escape");
    Shell(press);
    // The first press is spent on the alert and on restoring the 5; only the second has to reach
    // the owner as a command.
    ASSERT_TRUE(RunLoopUntil([&] { return !alerts.titles.empty(); })) << leave;
    EXPECT_TRUE(RunLoopUntil([&] { return Text() == "5"; })) << leave << ": " << Text();
    EXPECT_EQ(alerts.titles[0], "Invalid Numeric Entry") << leave;
    // The pointer is on the button already, and a move there would wait for motion that never comes.
    Shell(std::string(leave) == "click" ? "xdotool click 1" : press);
    EXPECT_TRUE(RunLoopUntil([&] { return !owner->commands.empty(); })) << leave << ": the second press goes through";
    EXPECT_EQ(alerts.titles.size(), 1u) << leave;
    EXPECT_EQ(field->GetValue(), 5) << leave;
  }
}

TEST_F(NumberOnDisplay, ArrowKeysStepByTheIncrementsAndAScrubFromTheLabelSendsItsPhases) {
  Open("steps", 100);
  // From 5, Up gives 6, shift+Up adds the large step for 16, and Down takes one off for 15.
  Shell("xdotool key Up shift+Up Down");
  ASSERT_TRUE(RunLoopUntil([&] { return owner->phases.size() >= 3; }));
  EXPECT_EQ(owner->phases, (std::vector<std::int32_t>{3, 3, 3}));
  EXPECT_EQ(owner->values, (std::vector<double>{6, 16, 15}));
  EXPECT_EQ(Text(), "15");

  owner->phases.clear();
  owner->values.clear();
  Shell("xdotool mousemove --sync " + Global(label, 10, 10) + " mousedown 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !owner->phases.empty(); }));
  // The drag is cut into two moves of five pixels with a wait after each, so that the owner gets a
  // change for one before the next is sent.
  Shell("xdotool mousemove_relative --sync 5 0");
  ASSERT_TRUE(RunLoopUntil([&] { return owner->phases.size() >= 2; }));
  Shell("xdotool mousemove_relative --sync 5 0");
  ASSERT_TRUE(RunLoopUntil([&] { return owner->phases.size() >= 3; }));
  Shell("xdotool mouseup 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !owner->phases.empty() && owner->phases.back() == kPhaseCommitted; }))
      << ::testing::PrintToString(owner->phases);
  // Begin, at least one change, end and commit make four. Only the ends of the list and its second
  // entry are checked, because the number of changes in between may vary.
  ASSERT_GE(owner->phases.size(), 4u);
  EXPECT_EQ(owner->phases.front(), kPhaseTrackBegin);
  EXPECT_EQ(owner->phases[1], kPhaseTrackChange);
  EXPECT_EQ(owner->phases[owner->phases.size() - 2], kPhaseTrackEnd);
  EXPECT_EQ(owner->values.back(), 25) << "ten pixels to the right, one increment each";
  EXPECT_EQ(Text(), "25");
}

TEST_F(NumberOnDisplay, APopupSlidersButtonStaysOpenAfterAQuickClickAndClosesAfterALongPress) {
  Open("pop-up slider", 100);
  CBuildContext context;
  context.defaultParent = owner;
  context.currentParent = owner;
  auto* pane = dynamic_cast<CEditPopupSlider*>(
      BuildFromLayoutText(context,
                          "CEditPopupSlider(view_id: 9, width: 90, height: 22, slider_value: 40, "
                          "slider_maximum: 100);"));
  ASSERT_NE(pane, nullptr);
  // Replaces the frame from the layout and puts the pane below both fields, the lower of which
  // ends at 84.
  pane->SetFrame({20, 100, 110, 122});
  pane->InitializeTree();
  pane->Show();
  const CRectL button = pane->GetButtonRect();
  // The button's rectangle is relative to the pane, so its middle serves as the offset from the
  // pane's frame.
  const std::string on = Global(pane, button.left + button.Width() / 2, button.top + button.Height() / 2);
  Shell("xdotool mousemove --sync " + on + " click 1");
  // The pop-up may not exist before the first press, hence the null test; later checks use the
  // same object directly.
  ASSERT_TRUE(RunLoopUntil([&] { return pane->GetPopup() != nullptr && pane->GetPopup()->IsOpen(); }));
  // Waits for the press to be tracked to its end; a pop-up seen open before that would not prove
  // that it survives the release.
  ASSERT_TRUE(RunLoopUntil([&] { return GetCurrentTracker() == nullptr; }));
  EXPECT_TRUE(pane->GetPopup()->IsOpen()) << "a quick click leaves it open";
  EXPECT_TRUE(pane->IsPopupShowing());
  Shell("xdotool click 1");
  ASSERT_TRUE(RunLoopUntil([&] { return !pane->GetPopup()->IsOpen(); }));
  EXPECT_FALSE(pane->IsPopupShowing());

  Shell("xdotool mousedown 1");
  ASSERT_TRUE(RunLoopUntil([&] { return pane->GetPopup()->IsOpen(); }));
  const double pressed = os::SecondsSinceBoot();
  // Used as a timed wait that keeps handling events: the button stays down for the double-click
  // interval plus 0.2 seconds, which makes the press a long one.
  RunLoopUntil([&] { return os::SecondsSinceBoot() > pressed + GetDoubleClickInterval() + 0.2; });
  Shell("xdotool mouseup 1");
  EXPECT_TRUE(RunLoopUntil([&] { return !pane->GetPopup()->IsOpen(); })) << "a long press closes it on release";
}

}  // namespace
}  // namespace Tarvo
