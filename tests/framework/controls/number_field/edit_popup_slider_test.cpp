/*
 * Checks the pane that joins a number field to a button with a pop-up slider, using the offscreen
 * editor and hand-made messages in place of a screen. Build makes a pane from layout text inside a
 * Dialog, which records the number messages that come out of the pane. Input enters on three
 * paths: typing into the field's editor, value messages passed to DoValue as if from the field or
 * the slider, and clicks or keys given to the pane itself. Whichever path is used, the field's
 * text, the pane's value and the Dialog's record have to agree.
 */
#include "framework/controls/number_field/edit_popup_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/tracker.h"
#include "framework/views/value_message.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/popups/popup.h"
#include "os/screen/offscreen/offscreen_editor.h"
#include "pictures/picture_fixture.h"
#include "window_fixture.h"

namespace Tarvo::testing {
namespace {

// Must match the view_id in the layout texts whose messages are checked.
constexpr std::uint32_t kPaneId = 3;

// Stands in for the dialog around the pane and records the identifier, phase and value of each
// number message that reaches it.
class Dialog : public CPane {
 public:
  Dialog(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  bool DoValue(CValueMessage& message) override {
    auto* number = dynamic_cast<CValMsg<CNumber>*>(&message);
    if (number != nullptr) received.push_back({number->GetWhat(), number->GetPhase(), number->value});
    return true;
  }
  struct Received {
    std::uint32_t id;
    std::int32_t phase;
    double value;
    // Compares the doubles exactly, which holds here because the expected values are whole
    // numbers.
    bool operator==(const Received&) const = default;
  };
  std::vector<Received> received;
};

class EditPopupSliderTest : public WindowTest {
 protected:
  EditPopupSliderTest() {
    SetProcess(&Process());
    LinkControlBuilders();
    WindowInputHooks hooks;
    // The pop-up layer fills in the hooks before they are handed to the windows; a press could not
    // be routed to the pop-ups without them.
    InstallPopupHooks(hooks);
    SetWindowInputHooks(hooks);
    window->CExecutable::Open();
    dialog = new Dialog(window.get(), {0, 0, 400, 300});
    dialog->InitializeTree();
    dialog->Show();
  }
  // Returns null when the text does not produce a CEditPopupSlider, so callers assert on the
  // result before using it.
  CEditPopupSlider* Build(const char* text) {
    CBuildContext context;
    context.defaultParent = dialog;
    context.currentParent = dialog;
    auto* pane = dynamic_cast<CEditPopupSlider*>(BuildFromLayoutText(context, text));
    if (pane != nullptr) {
      pane->InitializeTree();
      pane->Show();
    }
    return pane;
  }

  // The body runs before the window member is destroyed, so pop-ups left open by a test are closed
  // while their window still exists.
  ~EditPopupSliderTest() override { CPopup::CloseAll(false); }

  std::unique_ptr<CWindow> window = MakeWindow(kWin_Document, kWin_CanTarget);
  Dialog* dialog = nullptr;
};

TEST_F(EditPopupSliderTest, TheButtonIsASquareOfTheSnappedHeightAndTheFieldSitsInsideTheRest) {
  CEditPopupSlider* low = Build("CEditPopupSlider(view_id: 3, width: 80, height: 20);");
  ASSERT_NE(low, nullptr);
  // The button is 18 square and sits at the right edge, so it starts at 80 - 18 = 62. The field
  // takes 0 to 62, and its text lies 2 pixels inside that on each side.
  EXPECT_EQ(low->GetButtonRect(), (CRectL{62, 0, 80, 18}));
  EXPECT_EQ(low->GetFieldRect(), (CRectL{0, 0, 62, 20}));
  EXPECT_EQ(low->GetFieldTextRect(), (CRectL{2, 2, 60, 18}));
  CEditPopupSlider* high = Build("CEditPopupSlider(view_id: 4, width: 80, height: 24);");
  ASSERT_NE(high, nullptr);
  // With a height of 24 the square grows to 22, and the left edge moves to 80 - 22 = 58.
  EXPECT_EQ(high->GetButtonRect(), (CRectL{58, 0, 80, 22}));
}

TEST_F(EditPopupSliderTest, TypingAndThePopupsSliderEachReachTheDialogOnceUnderThePanesIdentifier) {
  CEditPopupSlider* pane =
      Build("CEditPopupSlider(view_id: 3, slider_value: 5, slider_maximum: 100, width: 80, height: 20);");
  ASSERT_NE(pane, nullptr);
  CEditNumber* field = pane->GetField();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetText(), "5");
  ASSERT_TRUE(field->BecomeTarget(false));
  field->SelectAll();
  // The cast relies on the tests running with the offscreen editor, which lets text be typed
  // without a screen.
  static_cast<os::screen::OffscreenEditor&>(field->GetEditorView()->GetEditor()).Type("42");
  ASSERT_FALSE(dialog->received.empty());
  for (const Dialog::Received& r : dialog->received) EXPECT_EQ(r.id, kPaneId);
  EXPECT_EQ(dialog->received.back(), (Dialog::Received{kPaneId, kPhaseTyping, 42}));
  EXPECT_EQ(pane->GetValue(), 42);

  dialog->received.clear();
  // Imitates the pop-up's slider by using its identifier, so the pane can be tested without
  // opening the pop-up.
  CValMsg<CNumber> drag(nullptr, CKeyboardMod{}, CSystemTime::Now(), CEditPopupSlider::PopupID(), kPhaseTrackChange);
  drag.value = 70;
  ASSERT_TRUE(pane->DoValue(drag));
  EXPECT_EQ(field->GetText(), "70");
  EXPECT_TRUE(field->HasSelection());
  // Exactly one message may come out: the pane passes the drag on under its own identifier, and
  // updating the field's text must not send a second one.
  EXPECT_EQ(dialog->received, (std::vector<Dialog::Received>{{kPaneId, kPhaseTrackChange, 70}}));
  EXPECT_EQ(pane->GetValue(), 70);

  // A position between the field's digits is kept as the field shows it.
  dialog->received.clear();
  // The field shows whole numbers, so 70.61 becomes 71, and the pane stores and sends that 71
  // instead of the slider's raw position.
  drag.value = 70.61;
  ASSERT_TRUE(pane->DoValue(drag));
  EXPECT_EQ(field->GetText(), "71");
  EXPECT_EQ(pane->GetValue(), 71);
  EXPECT_EQ(dialog->received, (std::vector<Dialog::Received>{{kPaneId, kPhaseTrackChange, 71}}));
}

TEST_F(EditPopupSliderTest, ArrowKeysOnThePaneStepTheFieldAndTheTargetGoesToTheField) {
  CEditPopupSlider* pane =
      Build("CEditPopupSlider(view_id: 3, slider_value: 5, slider_maximum: 100, increment: 2, width: 80, height: 20);");
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetSelfIfLive(), static_cast<CMessenger*>(pane->GetField()));
  CKeyboardMessage up(GetFrameworkNames().keyDown, CKeyInfo{126, 0}, CKeyboardMod{});
  CKeyboardMessage shiftDown(GetFrameworkNames().keyDown, CKeyInfo{125, 0}, CKeyboardMod(CKeyboardMod::kShift));
  EXPECT_TRUE(pane->DoKeyboard(up));
  EXPECT_EQ(pane->GetValue(), 7);
  EXPECT_TRUE(pane->DoKeyboard(shiftDown));
  // The large step is ten times the increment of 2, so 7 - 20 = -13 is held at 0.
  EXPECT_EQ(pane->GetValue(), 0) << "twenty down, held at the minimum";
  EXPECT_EQ(pane->GetField()->GetText(), "0");
}

TEST_F(EditPopupSliderTest, TheButtonOpensTheSliderOverTheFieldsValueAndAPressWhileOpenClosesIt) {
  CEditPopupSlider* pane =
      Build("CEditPopupSlider(view_id: 3, slider_value: 30, slider_maximum: 100, width: 80, height: 20);");
  ASSERT_NE(pane, nullptr);
  // With a height of 20 the button spans 62 to 80 across and 0 to 18 down, so the point 70, 5 is
  // on it.
  const CMouseClick press({70, 5}, CKeyboardMod(), CSystemTime(100), GetFrameworkNames().primaryButton,
                          GetFrameworkNames().mouseDown);
  pane->Click(press);
  ASSERT_NE(pane->GetPopup(), nullptr);
  EXPECT_TRUE(pane->GetPopup()->IsOpen());
  EXPECT_TRUE(pane->IsPopupShowing());
  ASSERT_NE(pane->GetPopup()->GetSlider(), nullptr);
  EXPECT_EQ(pane->GetPopup()->GetSlider()->GetValue(), 30);
  // No mouse-up ever arrives in this test, so the tracker started by the press has to be ended by
  // hand.
  AbortCurrentTracker();

  // Imitates the field by using its identifier while the pop-up is open.
  CValMsg<CNumber> typed(nullptr, CKeyboardMod{}, CSystemTime::Now(), CEditPopupSlider::EditID(), kPhaseTyping);
  typed.value = 64;
  ASSERT_TRUE(pane->DoValue(typed));
  ASSERT_TRUE(pane->GetPopup()->IsOpen());
  EXPECT_EQ(pane->GetPopup()->GetSlider()->GetValue(), 64) << "a value from the field moves the open pop-up's slider";

  pane->Click(press);
  EXPECT_FALSE(pane->GetPopup()->IsOpen());
  EXPECT_FALSE(pane->IsPopupShowing());

  // A press on the pane beside the field, in the margin the field leaves, closes the pop-ups above the pane.
  pane->Click(press);
  AbortCurrentTracker();
  ASSERT_TRUE(pane->GetPopup()->IsOpen());
  const CRectL field = pane->GetField()->GetFrame();
  // The margin must exist, or the point one pixel left of the field would fall outside the pane
  // and test nothing.
  ASSERT_GT(field.left, 0);
  pane->Click(CMouseClick({field.left - 1.0, 10}, CKeyboardMod(), CSystemTime(101), GetFrameworkNames().primaryButton,
                          GetFrameworkNames().mouseDown));
  EXPECT_FALSE(pane->GetPopup()->IsOpen());
}

}  // namespace
}  // namespace Tarvo::testing
