/*
 * Tests the pop-up that holds a slider and the pane that opens it, inside a document window with a
 * recorder as the pop-up's owner. A CSliderPopup knows its size and values from the start but gets
 * its slider when OpenAt makes the window; keys then change the value and a message goes to the
 * recorder under the pop-up's identifier. A CPopupSlider opens such a pop-up on a click, takes
 * over its value, and closes it or leaves it open according to how long the press lasted.
 */
#include "framework/controls/sliders/slider_popup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/controls/sliders/orsel_slider.h"
#include "framework/controls/sliders/popup_slider.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/core/services/user_interface.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "pictures/picture_fixture.h"
#include "slider_recorder.h"
#include "window_fixture.h"

namespace Tarvo {
namespace {

using testing::Sent;

class SliderPopups : public testing::WindowTest {
 protected:
  SliderPopups() {
    // The process whose current event tells how long a press lasted; an input rig of an earlier test replaced it.
    SetProcess(&testing::Process());
    LinkControlBuilders();
    WindowInputHooks hooks;
    InstallPopupHooks(hooks);
    SetWindowInputHooks(hooks);
    owner->CExecutable::Open();
    // The pane that pops something up can take the keyboard, as its pop-up then does.
    recorder->CMessenger::SetActive(true);
    recorder->CMessenger::SetEnabled(true);
  }
  // This body runs before the members go, so pop-ups left open are closed while owner and recorder
  // still exist.
  ~SliderPopups() override { CPopup::CloseAll(false); }

  // Length 101 gives 100 steps for 0...100. The last two numbers, 1 and 10, are the steps of a
  // plain arrow key and of one with shift.
  std::unique_ptr<CSliderPopup> Make(std::int32_t orientation, double value = 40) {
    return std::make_unique<CSliderPopup>(recorder, 101, CObjID(61), kControlSize_Normal, orientation, kTicks_None, 0,
                                          value, 0, 100, 1, 10);
  }
  bool Key(CSliderPopup& popup, std::uint32_t code, unsigned modifiers = 0) {
    CKeyboardMessage message(GetFrameworkNames().keyDown, CKeyInfo{code, 0}, CKeyboardMod(modifiers));
    return popup.DoKeyboard(message);
  }
  // Turns the loop until the condition holds, for at most two seconds.
  static bool TurnUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The deadline ends the loop when the condition never comes true. Asking the condition again
    // afterwards tells the two apart, so a timeout comes back as false.
    os::EventLoop::Main().RunUntil([&] { return condition() || std::chrono::steady_clock::now() > deadline; });
    return condition();
  }
  CPopupSlider* BuildPopupSlider(const char* text) {
    CBuildContext context;
    context.defaultParent = recorder;
    context.currentParent = recorder;
    auto* pane = dynamic_cast<CPopupSlider*>(BuildFromLayoutText(context, text));
    if (pane != nullptr) {
      pane->CMessenger::SetActive(true);
      pane->CMessenger::SetEnabled(true);
    }
    return pane;
  }

  // Has to stand before recorder, whose initializer reads owner.get(); members are built in the
  // order of their declaration.
  std::unique_ptr<CWindow> owner =
      testing::MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  testing::ValueRecorder* recorder = new testing::ValueRecorder(owner.get());
};

// The slider is 13 + 101 - 1 = 113 long. With 3 at both ends the window is 119, and across it is
// 12 + 6 + 3 = 21. The wider margin of 6 comes before the slider, except for orientations 6 and 4,
// where it comes after.
TEST_F(SliderPopups, TheSliderSitsByTheOrientationInAWindowSizedAroundIt) {
  struct Case {
    std::int32_t orientation;
    CPointL size;
    CRectL slider;
  };
  // Thumb 13, thickness 12, length 101: 119 along and 21 across.
  for (const Case& c : {Case{1, {119, 21}, {3, 6, 116, 18}}, Case{5, {119, 21}, {3, 6, 116, 18}},
                        Case{6, {119, 21}, {3, 3, 116, 15}}, Case{2, {21, 119}, {6, 3, 18, 116}},
                        Case{3, {21, 119}, {6, 3, 18, 116}}, Case{4, {21, 119}, {3, 3, 15, 116}}}) {
    auto popup = Make(c.orientation);
    CPointL size;
    popup->GetPopupSize(size);
    EXPECT_EQ(size, c.size) << "orientation " << c.orientation;
    EXPECT_EQ(popup->GetTrackingView(), nullptr) << "no slider before the window is made";
    ASSERT_TRUE(popup->OpenAt({400, 300}, RoundToNearest, 0, 0));
    ASSERT_NE(popup->GetSlider(), nullptr);
    EXPECT_EQ(popup->GetSlider()->GetFrame(), c.slider) << "orientation " << c.orientation;
    EXPECT_EQ(popup->GetSlider()->GetValue(), 40);
    EXPECT_EQ(popup->GetSlider()->GetOrientation(), c.orientation);
    popup->Close();
  }
  auto large =
      std::make_unique<CSliderPopup>(recorder, 50, CObjID(61), kControlSize_Large, 1, kTicks_None, 0, 0, 0, 10, 1, 10);
  CPointL size;
  // 50 positions and the larger thumb make 17 + 50 - 1 = 66, and 72 with the margins.
  large->GetPopupSize(size);
  EXPECT_EQ(size, (CPointL{72, 25})) << "thumb 17 and thickness 16 in the large size";
}

// A horizontal pop-up goes from 40 to 41 on up, and with shift down by 10 to 31. In a vertical one
// up lowers and right raises. The recorder collects the messages of both pop-ups in one list.
TEST_F(SliderPopups, ArrowsFollowTheOrientationAndTheMessagesGoOnUnderThePopupsIdentifier) {
  auto horizontal = Make(1);
  EXPECT_FALSE(Key(*horizontal, 126)) << "no slider, no stepping";
  ASSERT_TRUE(horizontal->OpenAt({400, 300}, RoundToNearest, 0, 0));
  horizontal->Activate();
  EXPECT_TRUE(Key(*horizontal, 126));
  EXPECT_TRUE(Key(*horizontal, 125, CKeyboardMod::kShift));
  EXPECT_EQ(horizontal->GetValue(), 31);
  horizontal->Close();

  auto vertical = Make(2);
  ASSERT_TRUE(vertical->OpenAt({400, 300}, RoundToNearest, 0, 0));
  vertical->Activate();
  EXPECT_TRUE(Key(*vertical, 126));
  EXPECT_EQ(vertical->GetValue(), 39) << "up lowers a vertical pop-up";
  EXPECT_TRUE(Key(*vertical, 124));
  EXPECT_EQ(vertical->GetValue(), 40);
  EXPECT_EQ(recorder->sent, (std::vector<Sent>{{3, 41, 40, 40}, {3, 31, 41, 41}, {3, 39, 40, 40}, {3, 40, 39, 39}}));
  for (const Sent& sent : recorder->sent) EXPECT_EQ(sent.what, 61u);

  // A value message of another child climbs on untouched.
  CValMsg<CNumber> other(vertical->GetSlider(), CKeyboardMod(), CSystemTime(), CObjID(99), kPhaseCommitted);
  // The sender is the pop-up's own slider, yet the foreign identifier 99 is enough to have the
  // message left alone.
  EXPECT_FALSE(vertical->DoValue(other));
  EXPECT_EQ(vertical->GetValue(), 40);
  vertical->SetValueRange(70, 0, 50);
  EXPECT_EQ(vertical->GetSlider()->GetValue(), 50) << "the constrained triple reaches the slider";
}

TEST_F(SliderPopups, APopupSliderWithoutAStyleIsBareAndAnchorsBelowItsLeftCorner) {
  CPopupSlider* bare = BuildPopupSlider("CPopupSlider(slider_maximum: 10);");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetGraphic(), nullptr);
  EXPECT_EQ(bare->GetFrame().Width(), 16);
  EXPECT_EQ(bare->GetFrame().Height(), 16);
  EXPECT_EQ(bare->GetMinimumSize(), (CPointL{16, 16}));
  CPointL anchor;
  // Starting at -1 shows that the call really writes both fractions. The anchor is the rectangle's
  // left and bottom, (10, 40).
  double fx = -1, fy = -1;
  bare->GetPopupAnchor({10, 20, 50, 40}, anchor, fx, fy);
  EXPECT_EQ(anchor, (CPointL{10, 40}));
  EXPECT_EQ(fx, 0);
  EXPECT_EQ(fy, 0);

  CPopupSlider* styled = BuildPopupSlider("CPopupSlider(button_style: kButtonStyle_Bevel, interior_width: 20);");
  ASSERT_NE(styled, nullptr);
  ASSERT_NE(styled->GetGraphic(), nullptr);
  EXPECT_EQ(styled->GetFrame().Width(), 24) << "the interior and the bevel's insets of 2";
  EXPECT_EQ(styled->GetFrame().Height(), 23);
}

// A pop-up that can take no child, as when memory runs out while its slider is attached.
class FullPopup : public CSliderPopup {
 public:
  using CSliderPopup::CSliderPopup;
  // The slider cannot be attached, so the exception strikes during OpenAt and must not leave it,
  // or the test would end there.
  void AddChild(std::uint32_t, CPane*) override { throw std::bad_alloc(); }
};

// Counts the alerts and beeps that reach the user.
class Complaints : public UserInterface {
 public:
  // Puts itself in place as the user interface for its lifetime; the destructor takes it out again
  // so that no pointer to a dead object stays behind.
  Complaints() { SetUserInterface(this); }
  ~Complaints() override { SetUserInterface(nullptr); }
  AlertAnswer ShowAlert(const AlertRequest&) override {
    ++told;
    return AlertAnswer::Ok;
  }
  void Beep() override { ++told; }
  void SetWaitCursor(bool) override {}
  bool RunFilePanel(FilePanelKind, const CString&, CString&) override { return false; }
  void UpdateMenuBar() override {}
  void SetTipsEnabled(bool) override {}
  void DoIdle() override {}
  int told = 0;
};

TEST_F(SliderPopups, ASliderThatCannotBeMadeLeavesAnEmptyPopupAndTellsTheUser) {
  FullPopup popup(recorder, 101, CObjID(61), kControlSize_Normal, 1, kTicks_None, 0, 40, 0, 100, 1, 10);
  // Has to exist before OpenAt, or the failure would be reported without being counted.
  Complaints complaints;
  ASSERT_TRUE(popup.OpenAt({400, 300}, RoundToNearest, 0, 0)) << "the window opens without its slider";
  EXPECT_EQ(popup.GetSlider(), nullptr);
  EXPECT_EQ(popup.GetTrackingView(), nullptr);
  EXPECT_EQ(complaints.told, 1) << "the failure is reported, not swallowed";
  popup.Activate();
  EXPECT_FALSE(Key(popup, 124)) << "arrows do nothing without a slider";
  EXPECT_EQ(popup.GetValue(), 40);
  popup.Close();
}

// Counts the notices that tracking in its pop-up ended.
class CountingPopupSlider : public CPopupSlider {
 public:
  using CPopupSlider::CPopupSlider;
  // Counts first and then hands on to the base class, so the pane acts as it would without the
  // counter.
  void SliderTrackingEnded(CSystemTime ended) override {
    ++notices;
    CPopupSlider::SliderTrackingEnded(ended);
  }
  int notices = 0;
};

// The press is stamped 100 and the current event supplies the end time: at 100.1 the pop-up stays,
// while half a second past the double-click interval closes it. AbortCurrentTracker stands in for
// the release, so the event has to be set before it.
TEST_F(SliderPopups, AQuickClickLeavesThePopupOpenAndALongPressClosesIt) {
  CBuildContext outsideABuild;
  auto* pane = new CountingPopupSlider(recorder, outsideABuild);
  pane->SetFrame({10, 10, 30, 30});
  pane->SetID(CObjID("strength"));
  pane->SetValueRange(30, 0, 100);
  pane->CMessenger::SetActive(true);
  pane->CMessenger::SetEnabled(true);
  const CObjID id("strength");
  const CMouseClick press({5, 5}, CKeyboardMod(), CSystemTime(100), GetFrameworkNames().primaryButton,
                          GetFrameworkNames().mouseDown);
  pane->Click(press);
  ASSERT_NE(pane->GetPopup(), nullptr);
  EXPECT_NE(GetCurrentTracker(), nullptr) << "the opening click goes on in the pop-up's slider";
  EXPECT_TRUE(pane->GetPopup()->IsOpen());
  EXPECT_EQ(pane->GetButtonState() & CPopupSlider::kPopupShowing, CPopupSlider::kPopupShowing);
  EXPECT_EQ(pane->GetPopup()->GetSlider()->GetValue(), 30);

  // The press ends quickly: the end of the tracking in the pop-up's slider reaches the pane once the tracker is
  // done, and the pop-up stays.
  os::NativeEvent quick;
  quick.timestamp = 100.1;
  testing::Process().SetCurrentEvent(quick);
  AbortCurrentTracker();
  testing::Process().ReleaseCurrentEvent();
  // The notice comes through the event loop and not from within AbortCurrentTracker, so the count
  // is still 0 until the loop turns.
  EXPECT_EQ(pane->notices, 0) << "not while the tracker still ends";
  ASSERT_TRUE(TurnUntil([&] { return pane->notices == 1; }));
  EXPECT_TRUE(pane->GetPopup()->IsOpen());

  // Its slider reports to the dialog under the pane's own identifier, once for each change.
  CKeyboardMessage right(GetFrameworkNames().keyDown, CKeyInfo{124, 0}, CKeyboardMod());
  pane->GetPopup()->Activate();
  EXPECT_TRUE(pane->GetPopup()->DoKeyboard(right));
  // Slider, pop-up and pane all hold the value, but one key sends one message to the recorder.
  ASSERT_EQ(recorder->sent.size(), 1u);
  EXPECT_EQ(recorder->sent[0], (Sent{3, 31, 30, 30}));
  EXPECT_EQ(recorder->sent[0].what, static_cast<std::uint32_t>(id));
  EXPECT_EQ(pane->GetValue(), 31);

  // A second press closes it, and the owner hears of the close.
  pane->Click(press);
  EXPECT_FALSE(pane->GetPopup()->IsOpen());
  EXPECT_EQ(pane->GetButtonState() & CPopupSlider::kPopupShowing, 0);

  // A press held past the double-click interval closes it when the tracking ends.
  pane->Click(press);
  ASSERT_TRUE(pane->GetPopup()->IsOpen());
  EXPECT_NE(GetCurrentTracker(), nullptr);
  os::NativeEvent late;
  late.timestamp = 100 + GetDoubleClickInterval() + 0.5;
  testing::Process().SetCurrentEvent(late);
  AbortCurrentTracker();
  testing::Process().ReleaseCurrentEvent();
  // The close also waits for the loop, so the test waits for the state itself instead of checking
  // at once.
  ASSERT_TRUE(TurnUntil([&] { return !pane->GetPopup()->IsOpen(); }));
  EXPECT_EQ(pane->GetButtonState() & CPopupSlider::kPopupShowing, 0);
}

}  // namespace
}  // namespace Tarvo
