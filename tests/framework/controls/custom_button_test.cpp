/*
 * Drives a CCustomButton with made-up clicks, drags and programmatic presses, then checks its
 * value, its state flags, the pixels it draws and the messages it sends to its supervisor. A
 * recording pane inside an in-memory image takes those messages, so a gesture's result can be read
 * straight after it. The fixture tests call the button's tracker themselves; the input tests go
 * through a rig and must deliver its events before they check anything. The last test builds a
 * button from layout text.
 */
#include "framework/controls/custom_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/core/messaging/message.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/look/draw_tools.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "input_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

// The supervisor that a dialog would be: it records the commands and button values that reach it.
class Recorder : public CPane {
 public:
  explicit Recorder(CView* supervisor) : CPane(supervisor, CRectL{0, 0, 200, 100}, 0, 0, 0) {}
  // The body runs before the two vectors and the CPane base are destroyed, so the pane detaches
  // while it is still a whole Recorder.
  ~Recorder() override { Detach(); }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  bool DoValue(CValueMessage& message) override {
    // A value message of another type fails the cast and leaves no trace, though it still counts
    // as handled. The copy lets a test read the message after the gesture has ended.
    if (auto* button = dynamic_cast<CValMsg<EButtonValue>*>(&message)) values.push_back(*button);
    return true;
  }
  std::vector<std::uint32_t> commands;
  std::vector<CValMsg<EButtonValue>> values;
};

// The point is in the button's own coordinates. The fixture's buttons are 60 by 20, so {5, 5} lies
// inside and {80, 5} lies beyond the right edge.
CMouseClick Press(const CPointD& where, CKeyboardMod modifiers = CKeyboardMod(), double time = 0) {
  return CMouseClick(where, modifiers, CSystemTime(time), CObjID{}, CObjID{});
}

class CustomButtons : public ::testing::Test {
 protected:
  CustomButtons() { testing::Process(); }
  CCustomButton* Make(std::int32_t kind, std::int32_t value = kOff) {
    // The id 31 comes back as GetWhat() of the commands and values this button sends, and the
    // tests look for it there.
    return new CCustomButton(&recorder_, CRectL{10, 10, 70, 30}, 0, 0, CObjID(31), kind, value);
  }
  // Runs a whole gesture without an event loop. The first point both starts the tracker and is the
  // first one tracked, and the last point decides whether the release is inside, so the path must
  // not be empty.
  static void ClickAt(CCustomButton& button, const std::vector<CPointD>& path, bool cancelled = false) {
    auto tracker = button.MakeTracker(Press(path.front(), CKeyboardMod(CKeyboardMod::kOption), 12.5));
    // A failed ASSERT returns from this helper only; the calling test carries on to its own
    // checks.
    ASSERT_NE(tracker, nullptr);
    tracker->BeginTracking();
    for (const CPointD& point : path) tracker->TrackPoint(point);
    tracker->EndTracking(cancelled);
  }

  // The root must stay declared before the recorder, which takes it as supervisor: members are
  // built in this order and destroyed in reverse.
  ImageContext root_{200, 100};
  Recorder recorder_{&root_};
};

TEST_F(CustomButtons, APushSendsItsCommandOnAReleaseInside) {
  CCustomButton* button = Make(kPushButton);
  ClickAt(*button, {{5, 5}, {30, 10}});
  ASSERT_EQ(recorder_.commands.size(), 1u);
  EXPECT_EQ(recorder_.commands[0], 31u);
  // Neither the tracking nor the pressed flag outlives the gesture.
  EXPECT_EQ(button->GetStateFlags(), 0);
}

TEST_F(CustomButtons, ADragShowsPressedOnlyInsideAndFiresOnlyOnAReleaseInside) {
  CCustomButton* button = Make(kPushButton);
  // The tracker is stepped by hand here, because the flags have to be read between the steps.
  auto tracker = button->MakeTracker(Press({5, 5}));
  ASSERT_NE(tracker, nullptr);
  tracker->BeginTracking();
  EXPECT_EQ(button->GetStateFlags(), CCustomButton::kTracking | CCustomButton::kPressed);
  // The draw state is 1 while pressed and 0 once the drag is outside. Later tests meet 2 under the
  // mouse and 3 in an inactive window.
  EXPECT_EQ(button->GetDrawState(), 1);
  tracker->TrackPoint({80, 5});
  EXPECT_EQ(button->GetStateFlags(), CCustomButton::kTracking);
  EXPECT_EQ(button->GetDrawState(), 0);
  // EndTracking is given no point, so the release counts as being where the last TrackPoint was,
  // here {80, 5}, outside.
  tracker->EndTracking(false);
  EXPECT_TRUE(recorder_.commands.empty());

  // Leaves on the right, then on the left, and ends just within the 60 by 20 bounds, so the count
  // goes from 0 to 1.
  ClickAt(*button, {{5, 5}, {80, 5}, {-1, 5}, {59.9, 19.9}});
  EXPECT_EQ(recorder_.commands.size(), 1u);
  ClickAt(*button, {{5, 5}, {6, 6}}, true);
  EXPECT_EQ(recorder_.commands.size(), 1u) << "a cancelled drag fires nothing";
}

TEST_F(CustomButtons, ACheckTogglesAndReportsTheOldValue) {
  struct Case {
    std::int32_t before;
    EButtonValue after;
  };
  // A neutral check box goes to on, not to off. One recorder serves all three rounds, so it is
  // emptied before each.
  for (const Case& c : {Case{kOff, kOn}, Case{kOn, kOff}, Case{kNeutral, kOn}}) {
    recorder_.values.clear();
    recorder_.commands.clear();
    CCustomButton* button = Make(kCheckButton, c.before);
    ClickAt(*button, {{3, 3}});
    EXPECT_EQ(button->GetValue(), c.after);
    ASSERT_EQ(recorder_.values.size(), 1u);
    const CValMsg<EButtonValue>& message = recorder_.values[0];
    EXPECT_EQ(message.GetPhase(), kPhaseCommitted);
    EXPECT_EQ(message.value, c.after);
    EXPECT_EQ(message.oldValue, c.before);
    // A click has a single step, so both old values are the one from before it: starting from
    // kNeutral, value is kOn and the two old ones are kNeutral.
    EXPECT_EQ(message.oldValue2, c.before);
    EXPECT_EQ(message.GetWhat(), 31u);
    EXPECT_EQ(message.GetSource(), static_cast<CMessenger*>(button));
    // Option and 12.5 seconds come from the press made in ClickAt; the message must carry them on
    // from there.
    EXPECT_TRUE(message.GetModifiers().IsOption());
    EXPECT_EQ(message.GetTime().Seconds(), 12.5);
    EXPECT_TRUE(recorder_.commands.empty());
  }
}

TEST_F(CustomButtons, ARadioSendsACommandAndKeepsItsValueAndACallToActionSendsNothing) {
  CCustomButton* radio = Make(kRadioButton);
  ClickAt(*radio, {{3, 3}});
  EXPECT_EQ(recorder_.commands.size(), 1u);
  // No group pane stands above this radio, and the click alone leaves it off.
  EXPECT_EQ(radio->GetValue(), kOff);
  CCustomButton* group = Make(kCTAGroupButton);
  ClickAt(*group, {{3, 3}});
  // The one command is still the radio's; the second click added none.
  EXPECT_EQ(recorder_.commands.size(), 1u);
  EXPECT_TRUE(recorder_.values.empty());
  EXPECT_EQ(group->GetValue(), kOff);
}

TEST_F(CustomButtons, ADisabledOrInactiveButtonIgnoresClicksAndPresses) {
  CCustomButton* button = Make(kCheckButton);
  button->Disable();
  EXPECT_EQ(button->MakeTracker(Press({3, 3})), nullptr);
  EXPECT_FALSE(button->Press());
  // Enabled again first, so that the inactive window is the only reason left to refuse.
  button->Enable();
  root_.Deactivate();
  EXPECT_EQ(button->MakeTracker(Press({3, 3})), nullptr);
  EXPECT_FALSE(button->Press());
  EXPECT_TRUE(recorder_.values.empty());
  EXPECT_EQ(button->GetDrawState(), 3);
}

TEST_F(CustomButtons, PressFiresOnceAndRestoresTheFlags) {
  CCustomButton* button = Make(kCheckButton);
  // No tracker is involved, yet the press commits the value as a click does and leaves no flag
  // set.
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(button->GetValue(), kOn);
  EXPECT_EQ(button->GetStateFlags(), 0);
  ASSERT_EQ(recorder_.values.size(), 1u);
  EXPECT_EQ(recorder_.values[0].oldValue, kOff);
}

// While a programmatic press lasts the screen shows the pressed face: the loop would draw it only after the press.
TEST_F(CustomButtons, AProgrammaticPressShowsThePressedFaceWhileItLasts) {
  class Watched : public CCustomButton {
   public:
    Watched(CView* supervisor, ImageContext& root)
        : CCustomButton(supervisor, CRectL{10, 10, 70, 30}, 0, 0, CObjID(33), kPushButton, kOff), root_(root) {}
    void SetState(std::int32_t value, std::int32_t flags, bool redraw) override {
      // The picture is taken before the base call, when GetStateFlags() still gives the old flags.
      // It is therefore what the screen shows at the very end of the pressed state.
      if ((GetStateFlags() & kPressed) != 0 && (flags & kPressed) == 0) shownWhilePressed = root_.Pixels();
      CCustomButton::SetState(value, flags, redraw);
    }
    std::vector<std::uint32_t> shownWhilePressed;

   private:
    ImageContext& root_;
  };
  auto* button = new Watched(&recorder_, root_);
  root_.DrawPending();
  const std::vector<std::uint32_t> normal = root_.Pixels();
  // Setting the flag directly and drawing gives the reference picture of the pressed face; the
  // button is then put back and drawn, so that Press() starts from the normal one.
  button->SetState(kOff, CCustomButton::kPressed, true);
  root_.DrawPending();
  const std::vector<std::uint32_t> pressed = root_.Pixels();
  button->SetState(kOff, 0, true);
  root_.DrawPending();
  // If the two faces looked alike, the comparison below would prove nothing.
  ASSERT_NE(pressed, normal);
  // DrawPending is not called around this press: the pressed pixels must get to the screen from
  // within Press() itself.
  EXPECT_TRUE(button->Press());
  EXPECT_TRUE(button->shownWhilePressed == pressed);
  EXPECT_EQ(recorder_.commands, std::vector<std::uint32_t>{33});
}

TEST_F(CustomButtons, SettingTheSameValueInvalidatesNothing) {
  CCustomButton* button = Make(kCheckButton);
  // A new button still has its first drawing pending; without this the area would not be empty to
  // begin with.
  root_.DrawPending();
  ASSERT_TRUE(root_.Pending().IsEmpty());
  button->SetValue(kOff);
  EXPECT_TRUE(root_.Pending().IsEmpty());
  button->SetValue(kOn);
  EXPECT_FALSE(root_.Pending().IsEmpty());
}

TEST_F(CustomButtons, RolloverAndFocusShowInTheState) {
  CCustomButton* button = Make(kPushButton);
  button->MouseEntered();
  EXPECT_EQ(button->GetDrawState(), 2);
  button->MouseExited();
  EXPECT_EQ(button->GetDrawState(), 0);
  button->TargetAcquired();
  EXPECT_TRUE(button->IsFocused());
  button->TargetLost();
  EXPECT_FALSE(button->IsFocused());
}

TEST_F(CustomButtons, APartialRedrawLeavesTheSamePixelsAsAFullOne) {
  CCustomButton* button = Make(kPushButton);
  button->SetLabel("Apply");
  button->SetState(kOff, CCustomButton::kPressed, true);
  root_.DrawPending();
  // The reference is a full redraw over white, with the button pressed and labelled.
  root_.Clear(0xFFFFFF);
  button->Invalidate();
  root_.DrawPending();
  const auto full = root_.Pixels();
  // Parts in the button's coordinates; the button lies at (10, 10) in the window.
  for (const CRectL part : {CRectL{20, 0, 40, 20}, CRectL{0, 5, 60, 12}, CRectL{45, 12, 60, 20}}) {
    // Green differs from the white under the reference, so a pixel the partial redraw misses stays
    // green and fails the match.
    root_.Clear(0x00FF00);
    button->InvalidateRegion(CRegion(part));
    root_.DrawPending();
    for (std::int32_t y = part.top; y < part.bottom; ++y) {
      for (std::int32_t x = part.left; x < part.right; ++x) {
        // Rows are 200 pixels wide and the button starts at (10, 10): the point (20, 0) of the
        // first part is at 10 * 200 + 30 = 2030.
        const std::size_t at = static_cast<std::size_t>(y + 10) * 200 + static_cast<std::size_t>(x + 10);
        ASSERT_EQ(root_.Pixel(x + 10, y + 10), full[at])
            << x << "," << y << " in part " << part.left << "," << part.top;
      }
    }
  }
}

// A live button's label is drawn in the label text colour, a disabled one's in the dimmed colour: the label's
// darkest pixel (the face is lighter) comes within antialiasing of the colour asked for.
TEST_F(CustomButtons, TheLabelTakesTheLabelColourOnlyWhileTheButtonIsLive) {
  CCustomButton* button = Make(kPushButton);
  button->SetLabel("Apply");
  // The caller must invalidate the button first, or the cleared area stays white and the answer is
  // 0xFF.
  const auto darkest = [this] {
    root_.Clear(0xFFFFFF);
    root_.DrawPending();
    std::uint32_t best = 0xFF;
    // The scan stays two pixels inside the button's frame of 10 to 70 by 10 to 30, away from its
    // edge.
    for (int y = 12; y < 28; ++y) {
      for (int x = 12; x < 68; ++x) best = std::min(best, root_.Pixel(x, y) & 0xFF);
    }
    return static_cast<int>(best);
  };
  const int label = static_cast<int>(*GetDrawTools()->GetColor08() & 0xFF);
  button->Invalidate();
  EXPECT_NEAR(darkest(), label, 4);
  button->Disable();
  button->Invalidate();
  // Dimmed means more than 0x30, or 48 of 255 steps, lighter than the label colour.
  EXPECT_GT(darkest(), label + 0x30);
}

// The same gestures as the user makes them, through the window's event routing and the tracking service.
TEST(CustomButtonInput, ADragThatLeavesAndComesBackFiresOnceOnTheReleaseInside) {
  testing::InputRig rig;
  Recorder recorder(&rig.root);
  auto* button = new CCustomButton(&recorder, CRectL{20, 20, 80, 40}, 0, 0, CObjID(31), kPushButton, kOff);
  // These points are in the window: the button covers 20 to 80 by 20 to 40, so (100, 30) is
  // outside and (40, 35) is inside.
  rig.Press(30, 30);
  rig.Drag(100, 30);
  rig.Drag(40, 35);
  rig.Deliver();
  EXPECT_EQ(button->GetStateFlags() & CCustomButton::kPressed, CCustomButton::kPressed);
  rig.Release(40, 35);
  rig.Deliver();
  EXPECT_EQ(recorder.commands, std::vector<std::uint32_t>{31});
  // Only these two bits are compared, so other flags that the event routing may set do not matter.
  EXPECT_EQ(button->GetStateFlags() & (CCustomButton::kPressed | CCustomButton::kTracking), 0);

  rig.Press(30, 30);
  rig.Drag(100, 30);
  rig.Deliver();
  EXPECT_EQ(button->GetStateFlags() & CCustomButton::kPressed, 0) << "not pressed while outside";
  rig.Release(100, 30);
  rig.Deliver();
  EXPECT_EQ(recorder.commands.size(), 1u) << "a release outside fires nothing";
}

// A secondary-button click behaves as a primary one: the press starts the tracker and the release inside fires.
TEST(CustomButtonInput, ASecondaryClickFiresAsAPrimaryOne) {
  testing::InputRig rig;
  Recorder recorder(&rig.root);
  auto* button = new CCustomButton(&recorder, CRectL{20, 20, 80, 40}, 0, 0, CObjID(32), kCheckButton, kOff);
  // A check box is used here, so the click shows up as a value and not as a command.
  rig.Press(30, 30, os::NativeEventType::kRightMouseDown);
  rig.Deliver();
  EXPECT_EQ(button->GetStateFlags() & CCustomButton::kPressed, CCustomButton::kPressed);
  rig.Release(30, 30, os::NativeEventType::kRightMouseUp);
  rig.Deliver();
  ASSERT_EQ(recorder.values.size(), 1u);
  EXPECT_EQ(button->GetValue(), kOn);
  EXPECT_EQ(button->GetStateFlags() & (CCustomButton::kPressed | CCustomButton::kTracking), 0);
}

TEST(CustomButtonBuild, ALayoutButtonIs18Square) {
  testing::Process();
  // The builders are linked before the text is read, which names the class to build.
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(200, 100);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* button = dynamic_cast<CCustomButton*>(BuildFromLayoutText(
      context, "CCustomButton(button_kind: kCheckButton, button_value: kNeutral, button_label: 'Go');"));
  // The cast gives null both for a failed build and for an object of another class.
  ASSERT_NE(button, nullptr);
  // The text gives no width or height, so 18 by 18 is the size a button gets by default.
  EXPECT_EQ(button->GetFrame().Width(), 18);
  EXPECT_EQ(button->GetFrame().Height(), 18);
  EXPECT_EQ(button->GetKind(), kCheckButton);
  EXPECT_EQ(button->GetValue(), kNeutral);
  EXPECT_EQ(button->GetLabel(), CString("Go"));
}

}  // namespace
}  // namespace Tarvo
