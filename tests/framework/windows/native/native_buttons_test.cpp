/*
 * Checks check boxes, radio buttons and push buttons built on native controls: the messages they
 * send up, the pixels they paint, the sizes they measure and which button holds the Return role.
 * Most tests put controls under a recording pane, drive them with clicks or direct calls, then
 * compare the recorded values and commands. Pixel tests call Show after each change, because it
 * draws what has been marked, and only then read the offscreen screen. Expected colours are looked
 * up in the theme and expected sizes are computed from measured text, so neither is tied to one
 * theme or font.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls/group_pane.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view_flags.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"
#include "native_fixture.h"
#include "os/screen/font.h"

namespace Tarvo::testing {
namespace {

using Value = RecorderPane::Value;

// The top byte is masked off, as Pixel does, so the two can be compared directly. The index must
// have a colour, since the result is dereferenced unchecked.
std::uint32_t ThemeRGB(int index) { return *GetDrawTools()->GetColor(index) & 0xFFFFFF; }

// The recorder belongs to the derived class, so it is built after the window it sits in and
// destroyed before it.
class NativeButtons : public NativeTest {
 protected:
  CCheckButton* Check(CView* supervisor, const CRectL& frame, std::int32_t value, CObjID id = 21) {
    return new CCheckButton(supervisor, frame, 0, 0, id, CFont(), "Preview", value, false);
  }
  // The id is also the command the recorder receives, so tests that press several buttons give
  // each its own.
  CPushButton* Push(CView* supervisor, const CRectL& frame, bool isDefault, bool isCancel, CObjID id = 31) {
    return new CPushButton(supervisor, frame, 0, 0, id, CFont(), "OK", isDefault, isCancel);
  }
  RecorderPane recorder{window.get(), {0, 0, 300, 200}};
};

TEST_F(NativeButtons, ACheckBoxReportsEachClickFromTheValueItWasBuiltWith) {
  CCheckButton* off = Check(&recorder, {10, 10, 110, 26}, kOff, 21);
  CCheckButton* on = Check(&recorder, {10, 40, 110, 56}, kOn, 22);
  ClickAt(15, 18);
  ClickAt(15, 48);
  ClickAt(15, 48);
  // Each entry is phase, new value, then two old values. The first box goes from 0 to 1. The
  // second was built on, so its first click reports 0 with old value 1 and its second reports 1
  // again. Each click adds exactly one entry.
  EXPECT_EQ(recorder.values, (std::vector<Value>{{2, 1, 0, 0}, {2, 0, 1, 1}, {2, 1, 0, 0}}));
  EXPECT_EQ(off->GetValue(), kOn);
  EXPECT_EQ(on->GetValue(), kOn);
}

TEST_F(NativeButtons, ACheckBoxFaceFollowsItsValueInTheThemeColours) {
  CCheckButton* box = Check(&recorder, {10, 10, 110, 26}, kOff);
  Show();
  // The same point inside the box is read in all three states, so a different colour can come only
  // from the value.
  EXPECT_EQ(Pixel(14, 22), ThemeRGB(31)) << "an off box is filled with its off colour";
  box->SetValue(kOn);
  Show();
  EXPECT_EQ(Pixel(14, 22), ThemeRGB(37));
  box->SetValue(kNeutral);
  Show();
  EXPECT_EQ(Pixel(14, 22), ThemeRGB(31)) << "mixed looks like off";
  EXPECT_EQ(Pixel(18, 18), ThemeRGB(31)) << "and has no mark";
}

TEST_F(NativeButtons, RadioButtonsInAGroupKeepOneOn) {
  auto* group = new CGroupPane(&recorder, {0, 0, 200, 100}, 0, 0, 40);
  std::vector<CRadioButton*> radios;
  for (int i = 0; i < 3; ++i) {
    // Radio i covers y from 10 + 20 * i to 26 + 20 * i, so the clicks at y 38 hit the second one,
    // which spans 30 to 46.
    radios.push_back(new CRadioButton(group, {10, 10 + 20 * i, 110, 26 + 20 * i}, 0, 0, 50 + i, CFont(), "Mode",
                                      i == 0 ? kOn : kOff, false));
  }
  ClickAt(15, 38);
  EXPECT_EQ(radios[0]->GetValue(), kOff);
  EXPECT_EQ(radios[1]->GetValue(), kOn);
  EXPECT_EQ(radios[2]->GetValue(), kOff);
  ClickAt(15, 38);
  EXPECT_EQ(radios[1]->GetValue(), kOn) << "a click on the one that is on keeps it on";
  ASSERT_FALSE(recorder.commands.empty());
  // The command climbs past the group to the recorder and carries the clicked radio's own id, 50 +
  // 1.
  EXPECT_EQ(recorder.commands.back(), 51u);
  EXPECT_FALSE(radios[0]->IsTabStop()) << "an off radio is no tab stop";
}

TEST_F(NativeButtons, ASecondaryClickOnAToggleReachesThePaneAsPressAndReleaseAndChangesNothing) {
  class ContextCheck : public CCheckButton {
   public:
    using CCheckButton::CCheckButton;
    // Both overrides only record, so the list shows which calls came and in what order.
    void ContextClick(const CMouseClick&) override { calls.push_back("press"); }
    void ContextClickUp(const CMouseClick&) override { calls.push_back("release"); }
    std::vector<std::string> calls;
  };
  auto* box = new ContextCheck(&recorder, {10, 10, 110, 26}, 0, 0, 21, CFont(), "Preview", kOff, false);
  const CRectL content = ContentRect();
  const double x = content.left + 15.0;
  const double y = content.top + 18.0;
  twin_.SetPointer({x, y}, 2);
  // The release is queued before the press is dispatched, so code that waits for it during the
  // press finds it at once. In the other order that wait would have nothing to end it.
  twin_.Inject(EventAt(*window, os::NativeEventType::kRightMouseUp, x, y));
  window->GetContentView()->Dispatch(EventAt(*window, os::NativeEventType::kRightMouseDown, x, y));
  twin_.SetPointer({x, y}, 0);
  EXPECT_EQ(box->calls, (std::vector<std::string>{"press", "release"}));
  EXPECT_EQ(box->GetValue(), kOff);
  // No value message may be sent either, not even one that repeats the old value.
  EXPECT_TRUE(recorder.values.empty());
}

TEST_F(NativeButtons, ATitleKeyIsShownLocalizedAndWithoutItsMnemonic) {
  CCheckButton* box = Check(&recorder, {10, 10, 110, 26}, kOff);
  // The text after the equals sign is what shows here, less its ampersand: "Pre&view" becomes
  // "Preview".
  box->SetTitle("$$$/Test/Native/Preview=Pre&view");
  EXPECT_EQ(std::string(box->GetNativeTitle().View()), "Preview");
  CPushButton* push = Push(&recorder, {10, 40, 90, 60}, false, false);
  push->SetTitle("$$$/Test/Native/Apply=&Apply");
  EXPECT_EQ(std::string(push->GetNativeTitle().View()), "Apply");
}

TEST_F(NativeButtons, ToggleButtonsFromALayoutAreNoTabStopsAndMeasureTheirTitles) {
  auto layoutWindow = MakeWindow(kWin_Document, 0);
  ASSERT_TRUE(layoutWindow->LoadLayout(
      "CWindow(width: 200, height: 120) { CCheckButton(button_label: 'Preview', view_tab_stop: true); "
      "CRadioButton(button_label: 'Preview'); }"));
  auto* check = dynamic_cast<CCheckButton*>(layoutWindow->GetChild(0));
  auto* radio = dynamic_cast<CRadioButton*>(layoutWindow->GetChild(1));
  ASSERT_NE(check, nullptr);
  ASSERT_NE(radio, nullptr);
  // The layout asks for a tab stop, and the check box must still come out without one.
  EXPECT_FALSE(check->HasTabStopOption());
  EXPECT_TRUE(check->IsNoFocusOnClick());
  // The title is measured in the control's own font, so the expected widths follow the font. The
  // two kinds differ only in what they add: 21 for the check box and 27 for the radio button.
  const std::int32_t title = layoutWindow->TextWidth("Preview", check->GetControlFont(), 0x21);
  EXPECT_EQ(check->GetFrame().Width(), title + 21);
  EXPECT_EQ(radio->GetFrame().Width(), title + 27);
  EXPECT_EQ(check->GetFrame().Height(), 16);
  EXPECT_EQ(check->GetMinimumSize(), (CPointL{title + 21, 16}));
}

TEST_F(NativeButtons, APushButtonSendsItsCommandUnlessTheFocusedFieldHoldsOn) {
  Push(&recorder, {10, 10, 90, 30}, false, false, 31);
  ClickAt(50, 20);
  EXPECT_EQ(recorder.commands, (std::vector<std::uint32_t>{31}));
  class StubbornField : public CMessenger {
   public:
    // This field never agrees to give up the target role, which stands for an edit field whose
    // content cannot be accepted yet.
    bool CanResignTarget(bool) override { return false; }
  } field;
  field.SetSupervisor(window.get());
  field.SetActive(true);
  field.SetEnabled(true);
  ASSERT_TRUE(field.BecomeTarget(true) || CMessenger::GetCurrentTarget() == &field);
  ClickAt(50, 20);
  // The count still includes the first click. A second entry would mean the button had sent its
  // command without the field's consent.
  EXPECT_EQ(recorder.commands.size(), 1u) << "the field refused to give up the focus";
  // With this option the button does not depend on the focused field's consent, so its command
  // goes out while the same field still refuses.
  auto* surrenders = new CPushButton(&recorder, {10, 40, 90, 60}, ViewOption::kSupressSurrenders, 0, 32, CFont(),
                                     "Cancel", false, false);
  ASSERT_TRUE(surrenders->IsSupressSurrenders());
  ClickAt(50, 50);
  EXPECT_EQ(recorder.commands, (std::vector<std::uint32_t>{31, 32}));
  // The field is a local and the window outlives it, so it leaves the target role before it is
  // destroyed.
  field.ReleaseTarget(true);
}

TEST_F(NativeButtons, DefaultAndCancelRolesMarkTheNativeButtonsAndTheLook) {
  CPushButton* both = Push(&recorder, {10, 10, 90, 30}, true, true);
  EXPECT_TRUE(both->GetPushView()->IsNativeDefault());
  // When one button has both roles the default role wins on the native side, and Escape is left
  // unassigned.
  EXPECT_TRUE(both->GetPushView()->GetKeyEquivalent().empty()) << "a default button gets no Escape";
  CPushButton* cancel = Push(&recorder, {100, 10, 180, 30}, false, true);
  EXPECT_EQ(cancel->GetPushView()->GetKeyEquivalent(), "\x1b");
  CPushButton* third = Push(&recorder, {190, 10, 270, 30}, false, false);
  // Emphasis comes from the neighbours: this button has neither role itself but shares its pane
  // with two that do.
  EXPECT_TRUE(third->IsEmphasised()) << "beside a default or cancel button";
  // A second pane in the same window shows that the emphasis is decided per pane, not per window.
  RecorderPane alone(window.get(), {0, 100, 300, 200});
  CPushButton* plain = Push(&alone, {10, 110, 90, 130}, false, false);
  EXPECT_FALSE(plain->IsEmphasised());
}

// The highlight is moved to the earlier button and back to the later one, since an update that
// handled the list in one direction only could leave two native defaults or none.
TEST_F(NativeButtons, TheNativeDefaultFollowsTheReturnHighlightWhereverItStandsInTheList) {
  CPushButton* first = Push(&recorder, {10, 10, 90, 30}, false, false);
  CPushButton* second = Push(&recorder, {100, 10, 180, 30}, true, false);
  window->SetReturnButton(first);
  EXPECT_TRUE(first->GetPushView()->IsNativeDefault());
  EXPECT_FALSE(second->GetPushView()->IsNativeDefault());
  window->SetReturnButton(second);
  EXPECT_TRUE(second->GetPushView()->IsNativeDefault());
  EXPECT_FALSE(first->GetPushView()->IsNativeDefault());
}

TEST_F(NativeButtons, APushButtonFromALayoutIsItsTitlePlusTheMarginsWide) {
  auto layoutWindow = MakeWindow(kWin_Document, 0);
  ASSERT_TRUE(layoutWindow->LoadLayout(
      "CWindow(width: 200, height: 120) { CPushButton(button_label: 'Apply', ok_button: true); }"));
  auto* button = dynamic_cast<CPushButton*>(layoutWindow->GetChild(0));
  ASSERT_NE(button, nullptr);
  const std::int32_t title = layoutWindow->TextWidth("Apply", button->GetControlFont(), 0x21);
  EXPECT_EQ(button->GetFrame().Width(), title + 28);
  EXPECT_EQ(button->GetMinimumSize().x, title + 28);
  EXPECT_GE(button->GetPreferredSize().x, 80);
  CFontMetrics metrics;
  layoutWindow->GetFontMetrics(button->GetControlFont(), metrics);
  // The control counts as small when its font is no larger than the small system font, and then
  // gets 8 instead of 12 on top of the line height. With metrics that add up to 16, the frame is
  // 24 high if small and 28 if not.
  const bool small =
      os::screen::SystemFontSize(os::screen::SystemFont::kSmallSystem) >= button->GetControlFont().GetSize();
  EXPECT_EQ(button->GetFrame().Height(), (small ? 8 : 12) + metrics.ascent + metrics.descent + metrics.leading);
  EXPECT_TRUE(button->IsDefault()) << "ok_button stands for default_button";
  EXPECT_EQ(layoutWindow->GetDefaultButton(), button);
}

TEST_F(NativeButtons, APushButtonMeasuresItsTitleWithThePadding) {
  CPushButton* button = Push(&recorder, {10, 10, 90, 30}, false, false);
  CFontMetrics metrics;
  window->GetFontMetrics(button->GetControlFont(), metrics);
  const std::int32_t title = window->TextWidth("OK", button->GetControlFont(), 0x21);
  EXPECT_EQ(button->GetMinimumSize(), (CPointL{title + 28, metrics.ascent + metrics.descent + metrics.leading + 12}));
  // A short title is held at the floor of 80: a text 20 wide needs 48 and gets 80, while one 60
  // wide gets 88.
  EXPECT_EQ(button->GetPreferredSize().x, std::max(80, title + 28));
  // The qualified call asks the base class for its frame, which is larger than the control: 10 - 6
  // is 4 at the left and top, 90 + 6 is 96 at the right and 30 + 6 is 36 at the bottom.
  EXPECT_EQ(button->CPane::GetFrame(), (CRectL{4, 4, 96, 36})) << "six on every side beyond the control";
}

TEST_F(NativeButtons, ReturnPressesTheDefaultButtonAndAHiddenButtonTakesNoPress) {
  CPushButton* ok = Push(&recorder, {10, 10, 90, 30}, true, false, 41);
  ASSERT_EQ(window->GetReturnButton(), ok);
  // The button is pressed by direct call here. After Hide the refusal has to show both in the
  // result and in the unchanged command count.
  EXPECT_TRUE(ok->Push());
  EXPECT_EQ(recorder.commands, (std::vector<std::uint32_t>{41}));
  ok->Hide();
  EXPECT_FALSE(ok->Press());
  EXPECT_EQ(recorder.commands.size(), 1u);
}

// The face colours of each role and state, read on both looks away from the title.
TEST_F(NativeButtons, PushButtonFacesTakeTheirColoursFromTheRoleAndTheState) {
  // The plain button gets a pane of its own, because beside a default or cancel button it would
  // take the emphasised look.
  RecorderPane alone(&recorder, {0, 100, 300, 200});
  CPushButton* plain = Push(&alone, {10, 10, 90, 30}, false, false);
  CPushButton* ok = Push(&recorder, {10, 10, 90, 30}, true, false);
  CPushButton* cancel = Push(&recorder, {100, 10, 180, 30}, false, true);
  // One row per face: the state to set, the point to read and the colour expected there. The plain
  // button's pane starts at y 100, so its own 10 to 30 is 110 to 130 in the window, and y 120 is
  // its middle.
  struct Look {
    CPushButton* button;
    bool pressed;
    bool enabled;
    int x, y;  // a point of the face in the window
    std::uint32_t expected;
    const char* what;
  };
  Show();
  // Taken inside the unpressed default capsule before any state changes. It is the background
  // colour that the rounded corner and the final check are compared with.
  const std::uint32_t behind = Pixel(30, 15);
  const std::vector<Look> looks{
      {plain, false, true, 13, 120, ThemeRGB(42), "plain fill"},
      {plain, false, true, 11, 120, ThemeRGB(43), "plain frame"},
      {plain, true, true, 13, 120, ThemeRGB(44), "pressed fill"},
      {plain, true, true, 11, 120, ThemeRGB(45), "pressed frame"},
      {plain, false, false, 13, 120, ThemeRGB(46), "disabled fill"},
      {plain, false, false, 11, 120, ThemeRGB(47), "disabled frame"},
      {ok, false, true, 30, 11, ThemeRGB(24), "default capsule"},
      {ok, true, true, 30, 11, ThemeRGB(25), "pressed default capsule"},
      {ok, true, true, 30, 15, ThemeRGB(25), "a pressed capsule is filled"},
      {ok, false, true, 87, 20, behind, "the round end leaves the corner to the brush"},
      {cancel, false, true, 120, 11, ThemeRGB(22), "capsule"},
      {cancel, true, true, 120, 15, ThemeRGB(23), "pressed capsule"},
      {cancel, false, false, 120, 11, ThemeRGB(28), "disabled capsule"},
  };
  for (const Look& look : looks) {
    // The highlight is set on the native view directly, so the pressed face can be read without a
    // click being tracked.
    look.button->GetPushView()->SetHighlighted(look.pressed);
    if (look.enabled) {
      look.button->Enable();
    } else {
      look.button->Disable();
    }
    Show();
    EXPECT_EQ(Pixel(look.x, look.y), look.expected) << look.what;
    // Both states are put back, so that each row starts from an enabled, unpressed button whatever
    // the row before it did.
    look.button->GetPushView()->SetHighlighted(false);
    look.button->Enable();
  }
  ok->GetPushView()->SetHighlighted(false);
  Show();
  // The same point had the pressed fill during the loop, so this also shows that the fill is
  // cleared again on release.
  EXPECT_EQ(Pixel(30, 15), behind) << "an unpressed capsule is only outlined";
}

// Where the glyph stems cover whole pixels the title shows its colour exactly.
TEST_F(NativeButtons, TitlesAreDrawnInTheThemeTextColours) {
  // Counts exact matches only. The right and bottom edges are excluded, so 31 to 110 covers x 31
  // up to 109.
  const auto count = [this](int left, int top, int right, int bottom, std::uint32_t colour) {
    int found = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) found += Pixel(x, y) == colour ? 1 : 0;
    }
    return found;
  };
  CCheckButton* box = Check(&recorder, {10, 10, 110, 26}, kOff);
  CPushButton* plain = Push(&recorder, {10, 40, 90, 60}, false, false);
  Show();
  // Starting at x 31 leaves out the box itself and counts only its title. The push button's area
  // is likewise drawn in from its frame.
  EXPECT_GT(count(31, 10, 110, 26, ThemeRGB(29)), 0);
  EXPECT_GT(count(20, 42, 80, 58, ThemeRGB(29)), 0);
  box->Disable();
  plain->Disable();
  Show();
  EXPECT_GT(count(31, 10, 110, 26, ThemeRGB(10)), 0);
  // The enabled colour must be gone altogether. Finding the disabled colour alone would not show
  // that the old title had been painted over.
  EXPECT_EQ(count(31, 10, 110, 26, ThemeRGB(29)), 0);
  EXPECT_GT(count(20, 42, 80, 58, ThemeRGB(10)), 0);
  EXPECT_EQ(count(20, 42, 80, 58, ThemeRGB(29)), 0);
}

// The radio button says it is performing its action only inside it; what the action throws stays in the button.
TEST_F(NativeButtons, ARadioPerformsItsActionOnlyInsideItAndKeepsItsExceptions) {
  class Throwing : public CPane {
   public:
    using CPane::CPane;
    bool DoCommand(CCommandMessage&) override {
      // The flag is read before the throw, while the button is still inside its action. The radio
      // pointer must be set by then, and it is, since the button is created before the click.
      performing.push_back(radio->IsPerformingAction());
      throw std::runtime_error("no");
    }
    CRadioButton* radio = nullptr;
    std::vector<bool> performing;
  } throwing(window.get(), {0, 0, 300, 200}, 0, 0, 0);
  throwing.radio = new CRadioButton(&throwing, {10, 10, 110, 26}, 0, 0, 51, CFont(), "Mode", kOff, false);
  EXPECT_NO_THROW(ClickAt(15, 18));
  // One entry shows that the handler ran exactly once. Without it, a click that never arrived
  // would also pass the check for no exception.
  EXPECT_EQ(throwing.performing, (std::vector<bool>{true}));
  // The flag has to be cleared on the way out even though the action ended in an exception.
  EXPECT_FALSE(throwing.radio->IsPerformingAction());
}

TEST_F(NativeButtons, ADestroyedPushButtonLeavesTheWindowsList) {
  CPushButton* ok = Push(&recorder, {10, 10, 90, 30}, true, false, 41);
  ASSERT_EQ(window->GetReturnButton(), ok);
  // The window outlives the button, so the destructor must clear both of the window's references
  // to it or they would be left dangling.
  delete ok;
  EXPECT_EQ(window->GetReturnButton(), nullptr);
  EXPECT_EQ(window->GetDefaultButton(), nullptr);
}

// The native event hook presses the button only for code 3 with a non-zero low half of its parameter.
TEST_F(NativeButtons, TheNativeActionHookPressesOnlyForCodeThreeWithALowHalf) {
  CCheckButton* box = Check(&recorder, {10, 10, 110, 26}, kOff);
  struct Case {
    std::int32_t kind;
    std::intptr_t details;
    bool presses;
  };
  // The low half is the lower 16 bits. 0x10000 is not zero but its low half is, so it does not
  // press; 0x1FFFF has 0xFFFF there and does. Code 2 does not press even with a low half of 1.
  for (const Case& c :
       {Case{3, 0, false}, Case{3, 0x10000, false}, Case{2, 1, false}, Case{3, 1, true}, Case{3, 0x1FFFF, true}}) {
    // The list grows across the cases, so each one is judged by how much it adds.
    const std::size_t before = recorder.values.size();
    box->HandleAction(c.kind, c.details);
    EXPECT_EQ(recorder.values.size(), before + (c.presses ? 1 : 0)) << c.kind << " " << c.details;
  }
  // Two of the five cases press, which takes the box from off to on and back to off.
  EXPECT_EQ(box->GetValue(), kOff) << "pressed twice";
}

// A programmatic press of a push button makes it the Return button for the press only: afterwards the default
// button holds the Return highlight and the native default again.
TEST_F(NativeButtons, AProgrammaticPressLeavesTheReturnButtonAsItWas) {
  CPushButton* ok = Push(&recorder, {10, 10, 90, 30}, true, false, 41);
  CPushButton* apply = Push(&recorder, {100, 10, 180, 30}, false, false, 42);
  ASSERT_EQ(window->GetReturnButton(), ok);
  // Setting the value to on acts as the press here. The Return role may move to this button
  // meanwhile, but must be back with the default button when the call returns.
  apply->SetValueNoNotify(kOn);
  EXPECT_EQ(window->GetReturnButton(), ok);
  // The framework's highlight and the native default are separate states, so each is checked on
  // both buttons. Restoring only one would leave the two at odds.
  EXPECT_TRUE(ok->HasReturnHighlight());
  EXPECT_FALSE(apply->HasReturnHighlight());
  EXPECT_TRUE(ok->GetPushView()->IsNativeDefault());
  EXPECT_FALSE(apply->GetPushView()->IsNativeDefault());
}

}  // namespace
}  // namespace Tarvo::testing
