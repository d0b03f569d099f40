/*
 * Opens CMessageAlert windows in a modal run and checks their layout, answers and drawing from
 * inside it. Make builds an alert from a button set, an icon value and a few switches. RunWith
 * queues a step, calls Run, which blocks until the alert is answered or closed, and hands back the
 * identifier that Run wrote. Sizes, titles and button identifiers are asked of an alert that was
 * not run, while frames, keys and pixels are taken within the step and copied to locals for the
 * expectations that follow. A step therefore has to end the alert as its last act.
 */
#include "framework/windows/alerts/message_alert.h"

#include <gtest/gtest.h>

#include "framework/core/messaging/message_kinds.h"
#include "framework/windows/alerts/alert_text.h"
#include "framework/windows/alerts/system_alert.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/edit/edit_views.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/toggle_buttons.h"
#include "framework/windows/window_fixture.h"
#include "framework/windows/window_state_layout.h"
#include "os/screen/offscreen/offscreen_editor.h"

namespace Tarvo::testing {
namespace {

constexpr std::uint16_t kReturnKey = 36;
constexpr std::uint16_t kEscapeKey = 53;

class MessageAlerts : public WindowTest {
 protected:
  // Hands a key press straight to the content view, so the alert's own key handling decides which
  // button answers. The key code and the character travel separately in the event and have to
  // describe the same key.
  static void Key(CWindow& window, std::uint16_t code, char16_t character) {
    os::NativeEvent event = EventAt(window, os::NativeEventType::kKeyDown, 0, 0);
    event.keyCode = code;
    event.character = event.characterIgnoringModifiers = character;
    window.GetContentView()->Dispatch(event);
  }
  // Runs the alert; the step runs inside its modal run, with the alert open.
  CObjID RunWith(CMessageAlert& alert, const std::function<void(CMessageAlert&)>& step, bool* checked = nullptr) {
    // The step is queued before Run because Run does not return while the alert is open. It
    // captures locals by reference, which holds because StopSteps is called before this function
    // returns.
    RunSteps({[&] { step(alert); }});
    // A value that no button has. An alert closed without a button is expected to give an empty
    // identifier, so a Run that left the result untouched would fail that test instead of passing
    // by luck.
    CObjID result(12345);
    alert.Run(result, checked);
    StopSteps();
    return result;
  }
  // The alert gets no parent window, an empty title and OK as its default answer. Tests that need
  // another message or a title construct CMessageAlert directly.
  static std::unique_ptr<CMessageAlert> Make(std::int32_t set, std::int32_t icon, bool checkBox = false,
                                             bool edit = false, bool toTheRight = false, const char* detail = "") {
    return std::make_unique<CMessageAlert>(nullptr, set, icon, CString("No more points can be inserted."),
                                           CString(detail), CString(), AlertOkId(), checkBox, false, edit, toTheRight);
  }
};

TEST_F(MessageAlerts, TheContentSizeGrowsForTheIconTheCheckBoxTheButtonsAndTheEditField) {
  struct Case {
    std::int32_t set;
    std::int32_t icon;
    bool checkBox;
    bool edit;
    CPointL size;
  };
  // The base is 320 by 153. An icon or a check box adds 75 to the width, once even when both are
  // there; a third button adds 55 and a fourth 45 more; a check box adds a further 20 with one
  // button, 30 with two and 50 with three or four. An edit field adds 32 to the height. Set 3 with
  // all parts is thus 320 + 75 + 55 + 50 = 500 wide and 153 + 32 = 185 high.
  const Case cases[] = {
      {0, 3, false, false, {320 + 75, 153}},     {1, 0, false, false, {320, 153}},
      {6, 0, false, false, {320 + 55, 153}},     {9, 0, false, false, {320 + 55 + 45, 153}},
      {1, 0, true, false, {320 + 75 + 30, 153}}, {3, 1, true, true, {320 + 75 + 55 + 50, 153 + 32}},
      {0, 0, true, false, {320 + 75 + 20, 153}}, {9, 4, true, false, {320 + 75 + 55 + 45 + 50, 153}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Make(c.set, c.icon, c.checkBox, c.edit)->GetContentSize(), c.size) << "set " << c.set;
  }
}

TEST_F(MessageAlerts, ButtonSetsGiveTheirTitlesAndIdentifiers) {
  auto nine = Make(9, 0);
  const char* titles[] = {"Yes", "Cancel", "Yes to All", "No"};
  // Identifiers go with the button's index, not with its place on screen: index 1 is Cancel
  // although it ends up leftmost in the row, and the third and fourth buttons answer Other2 and
  // Other in that order.
  const CObjID ids[] = {AlertOkId(), AlertCancelId(), AlertOther2Id(), AlertOtherId()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(std::string(nine->GetButtonTitle(i).View()), titles[i]);
    EXPECT_EQ(nine->GetButtonId(i), ids[i]);
  }
  auto five = Make(5, 0);
  EXPECT_EQ(five->GetButtonId(1), AlertCancelId()) << "Abort cancels";
  // An index past the last button gives an empty identifier, which shows that the fallback set has
  // no second button.
  EXPECT_EQ(Make(42, 0)->GetButtonId(1), CObjID()) << "an unknown set has OK alone";
}

TEST_F(MessageAlerts, ReturnAnswersTheDefaultButtonAndEscapeTheSecondWhenNoneCancels) {
  auto caution = Make(0, 3);
  EXPECT_EQ(RunWith(*caution, [](CMessageAlert& alert) { Key(alert, kReturnKey, u'\r'); }), AlertOkId());
  // Set 2 has no button with the Cancel identifier, so Escape falls to the second button, No,
  // which answers Other. In set 1 the second button is Cancel itself.
  auto yesNo = Make(2, 0);
  EXPECT_EQ(RunWith(*yesNo, [](CMessageAlert& alert) { Key(alert, kEscapeKey, u'\x1b'); }), AlertOtherId());
  auto okCancel = Make(1, 0);
  EXPECT_EQ(RunWith(*okCancel, [](CMessageAlert& alert) { Key(alert, kEscapeKey, u'\x1b'); }), AlertCancelId());
  auto closed = Make(1, 0);
  // Closing the window presses no button, so the caller sees an empty identifier and can tell this
  // from Cancel.
  EXPECT_EQ(RunWith(*closed, [](CMessageAlert& alert) { alert.HandleCloseRequest(); }), CObjID())
      << "closed by other means";
}

TEST_F(MessageAlerts, TheThirdButtonStandsAtTheTextsLeftEdgeUnlessAllStandToTheRight) {
  for (const bool toTheRight : {false, true}) {
    auto alert = Make(6, 0, false, false, toTheRight);
    CRectL save, cancel, dontSave;
    // The frames are read while the alert is open, and Return then ends the run.
    RunWith(*alert, [&](CMessageAlert& open) {
      save = open.GetButton(0)->GetFrame();
      cancel = open.GetButton(1)->GetFrame();
      dontSave = open.GetButton(2)->GetFrame();
      Key(open, kReturnKey, u'\r');
    });
    // Set 6 without an icon is 320 + 55 = 375 wide, so with the margin of 20 the first button ends
    // at 355.
    const std::int32_t right = alert->GetContentSize().x - 20;
    EXPECT_EQ(save.right, right);
    if (!toTheRight) {
      EXPECT_EQ(cancel.right, save.left - 16);
      EXPECT_EQ(dontSave.left, 20) << "at the text's left edge without an icon";
    } else {
      // With all buttons to the right, index 2 stands between index 0 and index 1, so the row does
      // not follow the index order.
      EXPECT_EQ(dontSave.right, save.left - 16) << "between Save and Cancel";
      EXPECT_EQ(cancel.right, dontSave.left - 16);
    }
  }
}

TEST_F(MessageAlerts, AShortMessageShrinksTheContentToItsTextAndThreePlainButtonsFitWithoutWidening) {
  auto plain = Make(0, 0);
  CRectL content;
  RunWith(*plain, [&](CMessageAlert& open) {
    open.GetContentRect(content);
    Key(open, kReturnKey, u'\r');
  });
  // The first layout allows 90 for the text, and one short line needs only the minimum of 32. The
  // content loses the difference of 58 and ends at 95.
  EXPECT_EQ(content.Height(), 153 - 58);

  auto wide = std::make_unique<CMessageAlert>(nullptr, 3, 0, CString("Replace it?"), CString(), CString(), AlertOkId(),
                                              false, false, false, false);
  std::int32_t width = 0;
  RunWith(*wide, [&](CMessageAlert& open) {
    width = open.GetBounds().Width();
    Key(open, kReturnKey, u'\r');
  });
  // 375 is the plain 320 + 55 of a set with three buttons, so the run did not widen the window for
  // the titles.
  EXPECT_EQ(width, 375) << "three plain titles fit";
}

// Four buttons, the check box, an edit field, a detail text and an icon together.
TEST_F(MessageAlerts, AFullAlertPlacesEveryPartAndTheEditFieldTakesTheKeyboardAndKeepsWhatWasTyped) {
  auto alert = std::make_unique<CMessageAlert>(nullptr, 9, CMessageAlert::kStopIcon, CString("Replace the file?"),
                                               CString("A file of that name exists."), CString("Save"), AlertOkId(),
                                               true, false, true, false);
  EXPECT_EQ(alert->GetContentSize(), (CPointL{320 + 75 + 55 + 45 + 50, 153 + 32}));
  std::array<CRectL, 4> buttons;
  CRectL content, check, message, detail, edit;
  CView* firstStop = nullptr;
  CView* field = nullptr;
  std::string title;
  bool editMenu = false;
  CRectL placed;
  // The frame that the unwidened size would get, worked out before the run. Its centre is compared
  // later with that of the window as it really opened.
  ComputeFrame(CWindowState(0, alert->GetContentSize(), {-50, -33}), *alert, placed);
  const CObjID result = RunWith(*alert, [&](CMessageAlert& open) {
    for (int i = 0; i < 4; ++i) buttons[static_cast<std::size_t>(i)] = open.GetButton(i)->GetFrame();
    open.GetContentRect(content);
    check = open.GetCheckBox()->GetFrame();
    message = open.GetMessageView()->GetFrame();
    detail = open.GetDetailView()->GetFrame();
    edit = open.GetEditField()->GetFrame();
    firstStop = open.FindFirstTabStop();
    field = open.GetEditField();
    title = std::string(open.GetTitle().View());
    // The edit menu is offered before the field is made the target, so the alert has to accept it
    // through the field it contains.
    CMenuMessage editing(CItemID("tarvo/menu/edit"), nullptr, nullptr, 0, 0);
    editMenu = open.DoMenu(editing);
    ASSERT_TRUE(open.GetEditField()->BecomeTarget(false));
    // Text is typed through the editor behind the field. The cast holds because these tests run on
    // the offscreen screen, whose editors are of this type.
    static_cast<os::screen::OffscreenEditor&>(open.GetEditField()->GetEditorView()->GetEditor()).Type("old.lvd");
    open.GetButton(2)->Press();
  });
  EXPECT_EQ(result, AlertOther2Id()) << "Yes to All";
  // The typed text is asked of the alert after its run has ended, which is when a caller would
  // want it.
  EXPECT_EQ(std::string(alert->GetEditText().View()), "old.lvd");
  EXPECT_EQ(firstStop, field) << "the edit field takes the keyboard first";
  EXPECT_TRUE(editMenu);
  // The sixth constructor argument is the window title, not a button title; the first button of
  // set 9 stays Yes.
  EXPECT_EQ(title, "Save");
  // One row from the right: Yes, Yes to All, No, Cancel, 16 apart, on the bottom line.
  const std::int32_t right = content.Width() - 20;
  EXPECT_EQ(buttons[0].right, right);
  EXPECT_EQ(buttons[2].right, buttons[0].left - 16);
  EXPECT_EQ(buttons[3].right, buttons[2].left - 16);
  EXPECT_EQ(buttons[1].right, buttons[3].left - 16);
  for (const CRectL& b : buttons) {
    EXPECT_EQ(b.bottom, content.Height() - 20);
    EXPECT_GE(b.Width(), 80);
  }
  // The check box at the left margin, on the bottom line.
  EXPECT_EQ(check.left, 20);
  EXPECT_EQ(check.bottom, content.Height() - 20);
  // The window grew, evenly on both sides and no more than it needed, so that the row and the check box fit.
  std::int32_t total = 3 * 16;
  for (const CRectL& b : buttons) total += b.Width();
  // What is left for the row after both margins of 20, the check box and one gap of 16 beside it.
  const std::int32_t room = content.Width() - 40 - (check.Width() + 16);
  EXPECT_GE(room, total);
  if (content.Width() > alert->GetContentSize().x) {
    // Growth is even, two pixels at a time, so a widened window leaves at most one pixel over. A
    // row of 401 would end with a room of 401 or 402.
    EXPECT_LT(room - 2, total);
    // Equal sums of left and right mean equal centres, so this holds only if both sides moved by
    // the same amount.
    EXPECT_EQ(content.left + content.right, placed.left + placed.right);
  }
  // Text beside the icon; the detail sits on its own text and the message ends where it begins; the edit field
  // below the text.
  EXPECT_EQ(message.left, 95);
  EXPECT_EQ(detail.left, 95);
  EXPECT_EQ(edit.left, 95);
  EXPECT_EQ(message.right, right);
  EXPECT_EQ(message.bottom, detail.top);
  EXPECT_LT(detail.bottom, edit.top);
  EXPECT_LT(edit.bottom, buttons[0].top);
}

// The content height follows the texts: the message (and detail) heights plus a margin, at least 32 without an
// edit field and 90 with an icon, taken against the 90 pixels that the first layout allows for them.
TEST_F(MessageAlerts, TheContentHeightFollowsTheTextsWithinItsMinimums) {
  const char* const longText =
      "The curve holds as many points as it can. Remove a point before adding another one, or drag an existing "
      "point to where the new one should go; the preview follows each change.";
  struct Case {
    std::int32_t icon;
    const char* message;
    const char* detail;
    bool edit;
  };
  const Case cases[] = {
      {0, "Short.", "", false},       {0, longText, "", false},          {3, "Short.", "", false},
      {3, longText, longText, false}, {0, "Short.", "A detail.", false}, {0, "Short.", "", true},
      {4, longText, "", true},        {1, longText, "A detail.", true},
  };
  for (const Case& c : cases) {
    // Six characters are enough to tell the short message from the long one in a failure.
    SCOPED_TRACE(std::string(c.message).substr(0, 6) + " icon " + std::to_string(c.icon) + " detail '" + c.detail +
                 "' edit " + std::to_string(c.edit));
    auto alert = std::make_unique<CMessageAlert>(nullptr, 1, c.icon, CString(c.message), CString(c.detail), CString(),
                                                 AlertOkId(), false, false, c.edit, false);
    std::int32_t height = 0;
    std::int32_t messageHeight = 0;
    std::int32_t detailHeight = 0;
    CRectL detailFrame;
    RunWith(*alert, [&](CMessageAlert& open) {
      height = open.GetBounds().Height();
      messageHeight = open.GetMessageView()->GetPreferredHeight();
      // An alert without a detail text may have no detail view; the height then stays 0 and is not
      // used below.
      if (open.GetDetailView() != nullptr) {
        detailHeight = open.GetDetailView()->GetPreferredHeight();
        detailFrame = open.GetDetailView()->GetFrame();
      }
      open.GetButton(0)->Press();
    });
    // For a message 16 high with no icon, h is 22, raised to 32, and the window is 153 + 32 - 90 =
    // 95 high. With an edit field the minimum of 32 does not apply, so the same message gives 153
    // + 32 + 22 - 90 = 117. With an icon h becomes 90, and the heights are the full 153 and 185.
    std::int32_t h = c.detail[0] != 0 ? messageHeight + detailHeight + 15 : messageHeight + 6;
    if (!c.edit) h = std::max(h, 32);
    if (c.icon != 0) h = std::max(h, 90);
    EXPECT_EQ(height, 153 + (c.edit ? 32 : 0) + h - 90);
    if (c.detail[0] != 0) {
      // The detail frame is two pixels taller than the text asks for.
      EXPECT_EQ(detailFrame.Height(), detailHeight + 2);
    }
  }
}

// The icon stands at (20, 15) in the three looks of note, caution and stop, and dims when the alert is inactive.
TEST_F(MessageAlerts, TheIconShowsItsKindAndDimsInAnInactiveAlert) {
  // Runs a whole alert for each call and returns the colour at one point inside the icon, so looks
  // are compared with each other and not with fixed colours.
  const auto iconPixel = [&](std::int32_t icon, bool active) {
    auto alert = Make(0, icon);
    std::uint32_t pixel = 0;
    RunWith(*alert, [&](CMessageAlert& open) {
      if (!active) open.Deactivate();
      // The drawing has to be redone after the change of activation and before the pixel is read;
      // otherwise the pixel could still show the former state.
      open.Invalidate();
      open.GetContentView()->DisplayIfNeeded();
      // The mask keeps the three colour bytes and drops the top one, so only colour counts in the
      // comparisons.
      pixel = Screen(open).PixelAt(20 + 16, 15 + 32) & 0xFFFFFF;
      // The alert is made active again before the button ends the run.
      if (!active) open.Activate();
      open.GetButton(0)->Press();
    });
    return pixel;
  };
  const std::uint32_t none = iconPixel(CMessageAlert::kNoIcon, true);
  const std::uint32_t note = iconPixel(CMessageAlert::kNoteIcon, true);
  const std::uint32_t caution = iconPixel(CMessageAlert::kCautionIcon, true);
  const std::uint32_t stop = iconPixel(CMessageAlert::kStopIcon, true);
  EXPECT_NE(note, none);
  EXPECT_NE(caution, none);
  EXPECT_NE(stop, none);
  EXPECT_NE(note, caution);
  EXPECT_NE(note, stop);
  EXPECT_NE(caution, stop);
  EXPECT_EQ(iconPixel(2, true), note) << "every other value shows the note";
  EXPECT_EQ(iconPixel(7, true), note);
  const std::uint32_t dimmed = iconPixel(CMessageAlert::kCautionIcon, false);
  EXPECT_NE(dimmed, caution);
  // A dimmed icon must differ from the background too, which rules out an icon that is simply not
  // drawn.
  EXPECT_NE(dimmed, none);
}

TEST_F(MessageAlerts, TheCheckBoxStateGoesInAndComesBack) {
  auto alert = Make(1, 0, true);
  // The same variable carries the first state in and the final state out. It starts true and the
  // box is pressed once, so an alert that ignored either direction would fail one of the
  // expectations.
  bool checked = true;
  bool shownOn = false;
  const CObjID result = RunWith(
      *alert,
      [&](CMessageAlert& open) {
        ASSERT_NE(open.GetCheckBox(), nullptr);
        shownOn = open.GetCheckBox()->GetValue() == kOn;
        // Pressing the check box leaves the alert open; only the button after it ends the run.
        open.GetCheckBox()->Press();
        open.GetButton(0)->Press();
      },
      &checked);
  EXPECT_TRUE(shownOn);
  EXPECT_FALSE(checked) << "the press turned it off";
  EXPECT_EQ(result, AlertOkId());
}

}  // namespace
}  // namespace Tarvo::testing
