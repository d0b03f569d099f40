/*
 * Drives group panes and styled buttons on an image port: clicks, keys and layout text go in, and
 * commands, value messages, frames and pixels are checked. A clicked radio reports its own ID as a
 * command, while its group reports a changed selection as a value message under the group's ID;
 * Dialog, the supervisor above them, records both. The layout tests build panes from text and
 * check their measured sizes. The drawing tests paint a reference on a second port and require the
 * same pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/control_builders.h"
#include "framework/controls/frame_graphic.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/styled_button.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "pictures/picture_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

class Dialog : public CPane {
 public:
  explicit Dialog(CView* supervisor) : CPane(supervisor, CRectL{0, 0, 300, 200}, 0, 0, 0) {}
  // Detaching here happens while the two vectors still exist and DoCommand and DoValue still
  // resolve to this class; in the base destructor neither would be true.
  ~Dialog() override { Detach(); }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  bool DoValue(CValueMessage& message) override {
    // Only messages that carry a CObjID are kept, so an empty list means no selection message, not
    // that no value message came. The message is stored as a copy, since the reference is not
    // relied on after the call.
    if (auto* selection = dynamic_cast<CValMsg<CObjID>*>(&message)) selections.push_back(*selection);
    return true;
  }
  std::vector<std::uint32_t> commands;
  std::vector<CValMsg<CObjID>> selections;
};

// A full press and release without movement between. The time of 3 seconds is what a selection
// message must later report. A failed assertion leaves only this function, not the test that
// called it.
void Click(CCustomButton& button) {
  auto tracker = button.MakeTracker(CMouseClick({2, 2}, CKeyboardMod(), CSystemTime(3), CObjID{}, CObjID{}));
  ASSERT_NE(tracker, nullptr);
  tracker->BeginTracking();
  tracker->EndTracking(false);
}

class Group : public ::testing::Test {
 protected:
  Group() {
    testing::Process();
    // The radio with ID n sits at index n - 1 and starts at y = 20n: ID 2 is radios_[1] and spans
    // 40 to 58.
    for (std::uint32_t id = 1; id <= 3; ++id)
      radios_.push_back(new CButton(group_, CRectL{0, 20 * (std::int32_t)id, 80, 20 * (std::int32_t)id + 18}, 0, 0,
                                    CObjID(id), kButtonStyle_Default, kRadioButton, kOff));
    check_ = new CButton(group_, CRectL{0, 100, 80, 118}, 0, 0, CObjID(9), kButtonStyle_Default, kCheckButton, kOff);
  }

  // The order of these members matters: the dialog is built on the window and the group on the
  // dialog, and destruction in reverse ends the dialog before its window.
  ImageContext root_{300, 200};
  Dialog dialog_{&root_};
  CGroupPane* group_ = new CGroupPane(&dialog_, CRectL{0, 0, 200, 150}, 0, 0, CObjID(50));
  std::vector<CButton*> radios_;
  CButton* check_;
};

TEST_F(Group, AClickWhenNoneWasOnTurnsTheRadioOnAndSendsOnlyItsCommand) {
  Click(*radios_[1]);
  EXPECT_EQ(group_->GetSelectedID(), CObjID(2));
  EXPECT_EQ(dialog_.commands, std::vector<std::uint32_t>{2});
  // With no radio on before, there is no old selection to report, so the group sends no selection
  // message.
  EXPECT_TRUE(dialog_.selections.empty());
}

TEST_F(Group, ChangingTheSelectionReportsTheNewAndOldRadio) {
  group_->SetSelectedID(CObjID(1));
  Click(*radios_[2]);
  EXPECT_FALSE(radios_[0]->IsOn());
  EXPECT_TRUE(radios_[2]->IsOn());
  // One message in all, so the SetSelectedID call above sent none: only the click reports a
  // selection. It carries the group's ID, 50, and both old values name radio 1.
  ASSERT_EQ(dialog_.selections.size(), 1u);
  const CValMsg<CObjID>& message = dialog_.selections[0];
  EXPECT_EQ(message.GetWhat(), 50u);
  EXPECT_EQ(message.GetPhase(), kPhaseCommitted);
  EXPECT_EQ(message.value, CObjID(3));
  EXPECT_EQ(message.oldValue, CObjID(1));
  EXPECT_EQ(message.oldValue2, CObjID(1));
  EXPECT_EQ(message.GetTime().Seconds(), 3.0);
  EXPECT_EQ(dialog_.commands, std::vector<std::uint32_t>{3});

  Click(*radios_[2]);  // already on: its command, no value message
  EXPECT_EQ(dialog_.selections.size(), 1u);
  EXPECT_EQ(dialog_.commands.size(), 2u);
}

TEST_F(Group, AnUnknownIdentifierTurnsEveryRadioOffAndChecksAreLeftAlone) {
  check_->SetValue(kOn);
  group_->SetSelectedID(CObjID(2));
  EXPECT_EQ(group_->GetSelectedID(), CObjID(2));
  group_->SetSelectedID(CObjID(77));
  // No radio has the ID 77, so the selection becomes empty instead of staying at 2.
  EXPECT_EQ(group_->GetSelectedID(), CObjID{});
  for (CButton* radio : radios_) EXPECT_FALSE(radio->IsOn());
  EXPECT_TRUE(check_->IsOn());
}

TEST_F(Group, FocusWalksTheLiveRadiosAndWraps) {
  EXPECT_EQ(group_->FirstRadio(), nullptr) << "the pane's messenger is not active";
  // The messengers of a shown, active window are active and enabled.
  group_->SetActive(true);
  // The casts reach the buttons as messengers, since that is the state the radio search looks at.
  // The check button is made live as well, so that LastRadio giving radios_[2] shows it being
  // passed over for its kind.
  for (CMessenger* messenger : {static_cast<CMessenger*>(radios_[0]), static_cast<CMessenger*>(radios_[1]),
                                static_cast<CMessenger*>(radios_[2]), static_cast<CMessenger*>(check_)}) {
    messenger->SetActive(true);
    messenger->SetEnabled(true);
  }
  ASSERT_EQ(group_->FirstRadio(), radios_[0]);
  EXPECT_EQ(group_->LastRadio(), radios_[2]);
  EXPECT_EQ(group_->NextRadio(radios_[2], true), radios_[0]);
  EXPECT_EQ(group_->NextRadio(radios_[0], false), radios_[2]);
  // With the middle radio disabled, the step forward from the first lands on the third.
  static_cast<CMessenger*>(radios_[1])->SetEnabled(false);
  EXPECT_EQ(group_->NextRadio(radios_[0], true), radios_[2]);
}

class FramedGroup : public ::testing::Test {
 protected:
  FramedGroup() {
    testing::Process();
    LinkViewTreeBuilders();
    LinkControlBuilders();
    context_.defaultParent = &root_;
    context_.currentParent = &root_;
  }
  // Gives null when the text builds nothing or something other than a group pane, so the tests
  // assert on the result before using it.
  CGroupPane* Build(const char* text) { return dynamic_cast<CGroupPane*>(BuildFromLayoutText(context_, text)); }

  ImageContext root_{100, 100};
  CBuildContext context_;
};

TEST_F(FramedGroup, TheBandsSizeTheFrameTheInteriorAndTheChildren) {
  // A solid frame has one-pixel lines; a frame size of 5 widens every band to 5.
  CGroupPane* empty = Build("CGroupPane(frame_style: kFrameSolidDark, frame_size_x: 5);");
  ASSERT_NE(empty, nullptr);
  // Only the left and right bands are widened here: 5 + 5 = 10 across, while top and bottom keep
  // their one-pixel lines, 1 + 1 = 2.
  EXPECT_EQ(empty->GetFrame().Width(), 10);
  EXPECT_EQ(empty->GetFrame().Height(), 2);

  CGroupPane* group = Build("CGroupPane(frame_style: kFrameSolidDark, frame_size: 5) { CPane(width: 9, height: 20); }");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->CountChildren(), 1u);
  EXPECT_EQ(group->GetChild(0)->GetFrame(), (CRectL{5, 5, 14, 25})) << "the bands are the margins";
  // Child plus bands: 5 + 9 + 5 = 19 across and 5 + 20 + 5 = 30 down.
  EXPECT_EQ(group->GetFrame().Width(), 19);
  EXPECT_EQ(group->GetFrame().Height(), 30);
  EXPECT_EQ(group->GetInteriorRect(), (CRectL{5, 5, 14, 25}));

  CGroupPane* spaced =
      Build("CGroupPane(frame_style: kFrameSolidDark, frame_size: 5, margin: 1) { CPane(width: 9, height: 20); }");
  ASSERT_NE(spaced, nullptr);
  // The child starts at 1 although the band is 5 wide, and ends at 1 + 9 = 10 and 1 + 20 = 21.
  EXPECT_EQ(spaced->GetChild(0)->GetFrame(), (CRectL{1, 1, 10, 21})) << "a given margin wins";
}

TEST_F(FramedGroup, TheFrameIsDrawnInTheMiddleOfItsBandInsideTheBounds) {
  CGroupPane* group = Build("CGroupPane(width: 40, height: 30, frame_style: kFrameSolidDark, frame_size: 5);");
  ASSERT_NE(group, nullptr);
  root_.DrawPending();

  ImageContext reference(100, 100);
  (new CPane(&reference, CRectL{0, 0, 40, 30}, 0, 0, 0))->Invalidate();
  reference.DrawPending();
  // A one-pixel line in the middle of a band of 5 lies (5 - 1) / 2 = 2 pixels in, which turns {0,
  // 0, 40, 30} into {2, 2, 38, 28}. It is drawn after DrawPending, or the plain pane would be
  // painted over it.
  CFrameGraphic(CRectL{2, 2, 38, 28}, kFrameSolidDark).Draw(reference);
  EXPECT_EQ(root_.Pixels(), reference.Pixels());
}

TEST(StyledButton, ABevelButtonMeasuresItsContentAndInsets) {
  testing::Process();
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(200, 100);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* bevel = dynamic_cast<CButton*>(BuildFromLayoutText(context, "CButton(button_style: kButtonStyle_Bevel);"));
  ASSERT_NE(bevel, nullptr);
  // An empty bevel button has a content of 23 by 19, to which the insets add 2 on each side.
  EXPECT_EQ(bevel->GetFrame().Width(), 23 + 2 + 2);
  EXPECT_EQ(bevel->GetFrame().Height(), 19 + 2 + 2);
  EXPECT_EQ(bevel->GetMinimumSize(), (CPointL{27, 23}));
  auto* sized = dynamic_cast<CButton*>(
      BuildFromLayoutText(context, "CButton(button_style_class: 'CToolButtonGraphic', interior_width: 40);"));
  ASSERT_NE(sized, nullptr);
  EXPECT_NE(dynamic_cast<CToolButtonGraphic*>(sized->GetGraphic()), nullptr);
  // The given interior width replaces the 23: 40 + 2 + 2 = 44. The height was not given and stays
  // at 19 + 2 + 2 = 23.
  EXPECT_EQ(sized->GetFrame().Width(), 44);
  EXPECT_EQ(sized->GetFrame().Height(), 23);
}

// An on check button is drawn in the press state: the default style shows its pressed face, the bevel style the
// raised one.
TEST(StyledButton, AnOnCheckIsDrawnWithThePressOnCellOfItsStyle) {
  testing::Process();
  for (std::int32_t style : {kButtonStyle_Default, kButtonStyle_Bevel}) {
    ImageContext root(60, 30);
    auto* button = new CButton(&root, CRectL{4, 4, 50, 26}, 0, 0, CObjID(1), style, kCheckButton, kOn);
    root.DrawPending();
    const auto drawn = root.Pixels();

    ImageContext reference(60, 30);
    // Paints the window's own background first, so that the graphic lies on the same pixels as the
    // button does in root.
    reference.DrawPending();
    std::unique_ptr<CButtonGraphic> graphic(NewButtonGraphic(style));
    graphic->rect = CRectL{4, 4, 50, 26};
    graphic->state = kDrawPressed;
    graphic->value = kOn;
    graphic->Draw(reference);
    EXPECT_EQ(drawn, reference.Pixels()) << "style " << style;
    // The button goes while the window it was built on still exists; root ends with this pass of
    // the loop.
    delete button;
  }
}

TEST(StyledButton, APartialRedrawOfEveryStyleLeavesTheSamePixelsAsAFullOne) {
  testing::Process();
  for (std::int32_t style : {kButtonStyle_Default, kButtonStyle_Bevel, kButtonStyle_Tool, kButtonStyle_Disclosure}) {
    ImageContext root(80, 40);
    auto* button = new CButton(&root, CRectL{10, 10, 70, 32}, 0, 0, CObjID(1), style, kCheckButton, kOn);
    root.DrawPending();
    root.Clear(0xFFFFFF);
    button->Invalidate();
    root.DrawPending();
    const auto full = root.Pixels();
    const CRectL part{15, 3, 40, 14};  // in the button's coordinates
    // A colour other than the white used for the full picture, so a pixel that the partial redraw
    // leaves out, or that a style leaves unpainted, shows up as a difference.
    root.Clear(0x00FF00);
    button->InvalidateRegion(CRegion(part));
    root.DrawPending();
    for (std::int32_t y = part.top; y < part.bottom; ++y) {
      for (std::int32_t x = part.left; x < part.right; ++x) {
        // The button's corner is at (10, 10), so its point (15, 3) is window pixel (25, 13), at
        // index 13 * 80 + 25 = 1065 in the full picture. Pixels outside the part are not compared,
        // as they keep the green.
        ASSERT_EQ(root.Pixel(x + 10, y + 10), full[static_cast<std::size_t>(y + 10) * 80 + x + 10])
            << "style " << style << " at " << x << "," << y;
      }
    }
    delete button;
  }
}

TEST(StyledButton, TheSpaceBarPressesOnlyAFocusedButton) {
  testing::Process();
  ImageContext root(100, 40);
  Dialog dialog(&root);
  auto* button = new CButton(&dialog, CRectL{0, 0, 40, 20}, 0, 0, CObjID(4), kButtonStyle_Default, kPushButton, 0);
  EXPECT_FALSE(button->HandleKeyDown(CButton::kSpaceKeyCode));
  button->TargetAcquired();
  // Focus alone is not enough: another key is refused and sends no command, so the list below
  // holds just the one from the space bar.
  EXPECT_FALSE(button->HandleKeyDown(36));
  EXPECT_TRUE(button->HandleKeyDown(CButton::kSpaceKeyCode));
  EXPECT_EQ(dialog.commands, std::vector<std::uint32_t>{4});
  // The same key again, now as a message through DoKeyboard, which must press the button a second
  // time.
  CKeyboardMessage space(GetFrameworkNames().keyDown, CKeyInfo{CButton::kSpaceKeyCode, ' '}, CKeyboardMod{});
  EXPECT_TRUE(button->DoKeyboard(space));
  EXPECT_EQ(dialog.commands.size(), 2u);
}

// A focused button in its normal state carries the default mark: the graphic's default cell, and only while it is
// enabled and its window active.
TEST(StyledButton, AFocusedButtonIsDrawnWithTheDefaultCell) {
  testing::Process();
  const auto reference = [](std::int32_t state, bool isDefault) {
    ImageContext image(60, 30);
    image.DrawPending();
    CButtonGraphic graphic;
    graphic.rect = CRectL{4, 4, 50, 26};
    graphic.state = state;
    graphic.isDefault = isDefault;
    graphic.Draw(image);
    return image.Pixels();
  };
  ImageContext root(60, 30);
  auto* button = new CButton(&root, CRectL{4, 4, 50, 26}, 0, 0, CObjID(1), kButtonStyle_Default, kPushButton, kOff);
  button->TargetAcquired();
  root.DrawPending();
  EXPECT_EQ(root.Pixels(), reference(kDrawNormal, true));
  // Shows that the mark changes the picture at all; otherwise the equality above would hold with
  // or without it.
  EXPECT_NE(root.Pixels(), reference(kDrawNormal, false));
  button->Disable();
  // Asks for the repaint explicitly, so the check does not depend on Disable doing so.
  button->Invalidate();
  root.DrawPending();
  // The focus has not been taken away, yet the disabled button is expected without the mark.
  EXPECT_EQ(root.Pixels(), reference(kDrawDisabled, false));
  delete button;
}

}  // namespace
}  // namespace Tarvo
