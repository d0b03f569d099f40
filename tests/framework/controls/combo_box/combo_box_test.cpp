/*
 * Drives a combo box from three sides: directly on an in-memory image, through the layout loader,
 * and inside a window with its drop-down list open. A recording supervisor stands above the combo
 * boxes and stores the selection changes, text phases and commands that reach it, and the tests
 * compare those records with the selected index. Item indices count from 1, and index 0 means that
 * nothing is selected. Selections set with a false second argument are silent, so tests use them
 * to prepare a state before the user's action. The drop-down tests feed clicks, keys and drags
 * with chosen timestamps, then turn the event loop until the list has closed.
 */
#include "framework/controls/combo_box/combo_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/controls/combo_box/combo_popdown.h"
#include "framework/controls/control_builders.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/layout_loader.h"
#include "framework/views/measuring_port.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/tracker.h"
#include "framework/views/value_message.h"
#include "framework/views/view_builders.h"
#include "framework/views/view_fixture.h"
#include "framework/windows/popups/popup.h"
#include "os/native_event.h"
#include "pictures/picture_fixture.h"
#include "window_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;

constexpr CObjID kComboId{91};

// What a dialog hears of a combo box: selection changes (unsigned values) and the text's phases.
struct Heard {
  // 2 marks a completed change and 7 a step made while the mouse is still dragging in the list.
  std::int32_t phase;
  unsigned value;
  unsigned oldValue;
  // The value from before the whole gesture, while oldValue follows each step. Dragging from item
  // 2 over 3 to 5 gives {7, 3, 2, 2}, then {7, 5, 3, 2}; outside a drag both old values are the
  // same.
  unsigned oldValue2;
  // Memberwise equality lets a test compare a whole vector of records at once, so order and number
  // of messages count too.
  friend bool operator==(const Heard&, const Heard&) = default;
};

class Listener : public CPane {
 public:
  explicit Listener(CView* supervisor) : CPane(supervisor, CRectL{0, 0, 300, 200}, 0, 0, 0) {}
  // Detaching here, and not in the base destructor, means the overrides and the three vectors
  // still exist while it runs.
  ~Listener() override { Detach(); }
  bool DoValue(CValueMessage& message) override {
    // Selection messages are recognised by their type, whatever their sender. Other value messages
    // count as text phases only if they carry kComboId, so a combo box built with another id
    // leaves no text phases here.
    if (auto* selection = dynamic_cast<CValMsg<unsigned int>*>(&message)) {
      selections.push_back({selection->GetPhase(), selection->value, selection->oldValue, selection->oldValue2});
    } else if (message.GetWhat() == kComboId) {
      textPhases.push_back(message.GetValue());
    }
    // Returning true reports each message as taken, including those that were not recorded.
    return true;
  }
  // Taking the command matters to the Return key test, which expects the shortcut's result for a
  // command that found a receiver.
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<Heard> selections;
  std::vector<std::int32_t> textPhases;
  std::vector<std::uint32_t> commands;
};

// Hands the key straight to the combo box with no character and no modifiers, so the test needs no
// window or keyboard focus. The result tells whether the key was handled, not whether the
// selection moved.
bool KeyDown(CComboBox& combo, std::uint32_t code) {
  CKeyboardMessage message(GetFrameworkNames().keyDown, CKeyInfo{code, 0}, CKeyboardMod());
  return combo.HandleKey(message);
}

constexpr std::uint32_t kUpArrow = os::key_code::kUpArrow;
constexpr std::uint32_t kDownArrow = os::key_code::kDownArrow;

class ComboBoxTest : public ::testing::Test {
 protected:
  ComboBoxTest() { testing::Process(); }
  // The face is 150 wide and starts at (10, 10); only its height varies. The default height of 20
  // leaves a field 14 high, because the field is inset by 3 at top and bottom.
  CComboBox* Make(std::uint32_t options = 0, std::int32_t height = 20) {
    auto* combo =
        new CComboBox(&listener_, {10, 10, 160, 10 + height}, 0, 0, kComboId, listener_.GetFont(), options, 0, 0);
    return combo;
  }
  // Small, Medium, a separator, Large (disabled), Huge.
  static void Fill(CComboBox& combo) {
    // Titles get the indices 1 to 5 in this order, separator included, so the selectable ones are
    // 1, 2 and 5.
    combo.AppendItem(new CComboItem("Small"), false, false);
    combo.AppendItem(new CComboItem("Medium"), false, false);
    combo.AppendItem(new CComboItem("-", CComboItem::kSeparator), false, false);
    combo.AppendItem(new CComboItem("Large", CComboItem::kDisabled), false, false);
    combo.AppendItem(new CComboItem("Huge"), false, false);
  }

  // Must stay declared before listener_, which takes its address on construction and is destroyed
  // first.
  ImageContext root_{300, 200};
  Listener listener_{&root_};
};

TEST_F(ComboBoxTest, TheButtonIsASquareOfTheSnappedHeightAndTheFieldIsInsetByThree) {
  // A height of 20 gives a button only 18 wide (142 to 160), while a height of 22 below gives the
  // full 22 (138 to 160). The field then takes what is left of the button: 10 to 142, inset by 3
  // to 13 to 139.
  CComboBox* low = Make(0, 20);
  // A native control's pane lies in its supervisor's coordinates: the image is (10, 10)..(160, 30).
  EXPECT_EQ(low->GetButtonRect(), (CRectL{142, 10, 160, 30}));
  EXPECT_EQ(low->GetTextRect(), (CRectL{10, 10, 142, 30}));
  EXPECT_EQ(low->GetEditRect(), (CRectL{13, 13, 139, 27}));
  EXPECT_EQ(low->GetMaximumRows(), CComboBox::kDefaultRows) << "a maximum below 1 becomes 32";
  CComboBox* high = Make(0, 22);
  EXPECT_EQ(high->GetButtonRect(), (CRectL{138, 10, 160, 32}));
  EXPECT_EQ(high->GetHitArea(), (CRectL{10, 10, 160, 32})) << "the whole face opens a combo box that is not editable";
  CComboBox* editable = Make(kCombo_Editable, 22);
  ASSERT_NE(editable->GetEditField(), nullptr);
  EXPECT_EQ(editable->GetEditField()->GetID(), CComboBox::EditID());
  // With an editable field, only the button opens the list; a click in the text has to reach the
  // field.
  EXPECT_EQ(editable->GetHitArea(), editable->GetButtonRect());
  EXPECT_FALSE(editable->HasTabStopOption()) << "Tab reaches the field instead";
  EXPECT_EQ(editable->GetFlags(), kCombo_Editable | CComboBox::kAlwaysSet);
}

TEST_F(ComboBoxTest, ItemsKeepTheirSelectionThroughInsertionsAndRemovals) {
  CComboBox* combo = Make();
  // A null item is ignored and leaves the count at 0.
  combo->InsertItem(nullptr, 1, false, false);
  EXPECT_EQ(combo->CountItems(), 0);
  combo->AppendItem(new CComboItem("B"), false, false);
  combo->PrependItem(new CComboItem("A"), false, false);
  // The list grows as B, then A B, then D A B, and with C appended D A B C.
  combo->InsertItem(new CComboItem("D"), 0, false, false);   // 0 means 1
  combo->InsertItem(new CComboItem("C"), 99, false, false);  // past the end: appended
  ASSERT_EQ(combo->CountItems(), 4);
  EXPECT_EQ(combo->GetItemTitle(1), CString("D"));
  EXPECT_EQ(combo->GetItemTitle(4), CString("C"));
  combo->SetSelectedIndex(3, false);  // B
  // Z shifts every item up by one, so the selected B moves from index 3 to 4. Removing Z again
  // shifts it back; the selection follows the item, not the number.
  combo->PrependItem(new CComboItem("Z"), false, false);
  EXPECT_EQ(combo->GetSelectedIndex(), 4);
  EXPECT_EQ(combo->GetSelectedItem()->GetTitle(), CString("B"));
  combo->RemoveItem(1, false, false);
  EXPECT_EQ(combo->GetSelectedItem()->GetTitle(), CString("B"));
  combo->SetSelectedIndex(40, false);
  EXPECT_EQ(combo->GetSelectedIndex(), 4) << "beyond the count selects the last";
  // Out of range: nothing, false or 0, and the text of the field for the item text.
  EXPECT_EQ(combo->GetItem(0), nullptr);
  EXPECT_EQ(combo->GetItem(5), nullptr);
  // Here 4 is already out of range with four items, since this accessor counts from 0, unlike
  // GetItem.
  EXPECT_EQ(combo->GetItemAt(4), nullptr);
  EXPECT_FALSE(combo->IsItemSelectable(9));
  EXPECT_EQ(combo->GetItemData(9), 0);
  EXPECT_EQ(combo->IndexOfItem(nullptr), 0);
  // Another count from 0: the third item is found at 2. IndexOfItem counts from 1 and so can use 0
  // for not found.
  EXPECT_EQ(combo->FindItemIndex(combo->GetItem(3)), 2);
  // Setting a title out of range must simply do nothing; there is no result to check.
  combo->SetItemTitle(9, "nothing");
  combo->RemoveAllItems(true, false);
  EXPECT_EQ(combo->CountItems(), 0);
  EXPECT_EQ(combo->GetSelectedIndex(), 0);
  EXPECT_TRUE(listener_.selections.empty()) << "the program's changes send nothing";
}

TEST_F(ComboBoxTest, TheWidestItemCountsTheBordersTwoBarsAndTheTitle) {
  CComboBox* combo = Make();
  CMeasuringPort measuring(combo);
  // Measured with the control's own font, so that the expected width does not depend on which font
  // is installed.
  const std::int32_t title = measuring.Get().TextWidth(CString("A rather long title"), combo->GetControlFont(), 0);
  combo->AppendItem(new CComboItem("A rather long title"), false, false);
  // A shorter item added last shows that the widest title counts, not the latest.
  combo->AppendItem(new CComboItem("S"), false, false);
  // 23, the text-field frame's inset of 1 on both sides and the scroll bar's 15 twice.
  EXPECT_EQ(combo->GetWidestItem(), 23 + 2 + 30 + title);
  combo->RemoveAllItems(false, false);
  EXPECT_EQ(combo->GetWidestItem(), 23 + 2 + 30 + title) << "it never shrinks";
  EXPECT_EQ(combo->GetMinimumSize().x, 0);
}

TEST_F(ComboBoxTest, FindingSkipsDisabledItemsAndSeparatorsAndMatchesCaseAfterExactTitles) {
  CComboBox* combo = Make();
  Fill(*combo);
  // The search starts at the given index itself and moves on only if that item cannot be selected:
  // 2 stays 2, 3 goes forwards past the separator and Large to 5, and 4 goes backwards to 2.
  // Starts outside the list are brought into it, so 0 finds 1 and 9 finds 5.
  const struct {
    std::int32_t from;
    bool backwards;
    bool found;
    std::int32_t at;
  } finds[] = {{0, false, true, 1}, {3, false, true, 5}, {4, true, true, 2},
               {3, true, true, 2},  {9, false, true, 5}, {2, false, true, 2}};
  for (const auto& find : finds) {
    std::int32_t index = find.from;
    EXPECT_EQ(combo->FindSelectableItem(index, find.backwards), find.found) << find.from;
    EXPECT_EQ(index, find.at) << find.from << (find.backwards ? " backwards" : " forwards");
  }
  // Now Huge is at 5 and huge at 6, so an exact match must win over an earlier one that differs in
  // case.
  combo->AppendItem(new CComboItem("huge"), false, false);
  EXPECT_EQ(combo->FindItemByText("huge"), 6) << "an exact title first";
  EXPECT_EQ(combo->FindItemByText("HUGE"), 5) << "then the first that differs only in case";
  EXPECT_EQ(combo->FindItemByText("Large"), 0) << "a disabled item is never found";
  EXPECT_EQ(combo->FindItemByText("Tiny"), 0);
  CComboBox empty(&listener_, {0, 0, 100, 20}, 0, 0, CObjID{}, listener_.GetFont(), 0, 0, 0);
  // Starting at 3 shows that a failed search in an empty list also resets the index to 0.
  std::int32_t index = 3;
  EXPECT_FALSE(empty.FindSelectableItem(index, false));
  EXPECT_EQ(index, 0);
}

TEST_F(ComboBoxTest, ArrowKeysStepOverWhatCannotBeSelectedAndReportTheUsersChange) {
  CComboBox* combo = Make();
  Fill(*combo);
  combo->SetSelectedIndex(2, false);
  EXPECT_TRUE(KeyDown(*combo, kDownArrow));
  EXPECT_EQ(combo->GetSelectedIndex(), 5);
  EXPECT_TRUE(KeyDown(*combo, kDownArrow)) << "the last item: handled, no change";
  EXPECT_TRUE(KeyDown(*combo, kUpArrow));
  EXPECT_EQ(combo->GetSelectedIndex(), 2);
  EXPECT_TRUE(KeyDown(*combo, kUpArrow));
  EXPECT_TRUE(KeyDown(*combo, kUpArrow)) << "the first item: handled, no change";
  EXPECT_EQ(combo->GetSelectedIndex(), 1);
  // Five key presses give three records: 2 to 5, 5 to 2 and 2 to 1. The presses at either end of
  // the list send nothing.
  EXPECT_EQ(listener_.selections, (std::vector<Heard>{{2, 5, 2, 2}, {2, 2, 5, 5}, {2, 1, 2, 2}}));
}

TEST_F(ComboBoxTest, TypingSelectsTheItemWhoseTitleMatches) {
  CComboBox* combo = Make(kCombo_Editable);
  Fill(*combo);
  CComboEdit* edit = combo->GetEditField();
  ASSERT_NE(edit, nullptr);
  combo->SetSelectedIndex(1, false);
  EXPECT_EQ(combo->GetText(), CString("Small")) << "the selected title goes into the field";
  listener_.textPhases.clear();
  // Replacing the text does not stand for typing by itself; TextChanged is what makes the combo
  // box look for a matching title and report the phases.
  const auto type = [&](const char* text) {
    edit->SetText(text, false);
    edit->TextChanged();
  };
  type("medium");
  EXPECT_EQ(combo->GetSelectedIndex(), 2) << "a match by case only";
  type("Mediu");
  EXPECT_EQ(combo->GetSelectedIndex(), 0) << "no match selects none";
  type("Large");
  EXPECT_EQ(combo->GetSelectedIndex(), 0) << "a disabled item is not selected";
  EXPECT_EQ(listener_.textPhases, (std::vector<std::int32_t>{1, 2, 1, 2, 1, 2}));
  // Typing three texts changes the selection twice. Large leaves it at 0, where Mediu had already
  // put it, so no third message is sent.
  EXPECT_EQ(listener_.selections, (std::vector<Heard>{{2, 2, 1, 1}, {2, 0, 2, 2}}));
  // Return commits the text and sends the command; nothing changes the selection then.
  type("Huge");
  // Typing Huge has already selected item 5 and reported its phases; clearing them leaves only the
  // 5 that Return sends.
  listener_.textPhases.clear();
  CKeyboardMessage enter(GetFrameworkNames().keyDown, CKeyInfo{36, '\r'}, CKeyboardMod());
  bool passOn = true;
  EXPECT_FALSE(combo->HandleEditShortcut(enter, passOn)) << "a receiver took the command";
  EXPECT_FALSE(passOn);
  EXPECT_EQ(listener_.textPhases, (std::vector<std::int32_t>{5}));
  EXPECT_EQ(listener_.commands, (std::vector<std::uint32_t>{static_cast<std::uint32_t>(kComboId)}));
  EXPECT_EQ(combo->GetSelectedIndex(), 5);
}

TEST_F(ComboBoxTest, AFieldWithoutSelectionIsFilledWithTheControlFace) {
  CComboBox* combo = Make();
  Fill(*combo);
  root_.DrawPending();
  // The field at (13, 13)..(139, 27) in the window: colour 42 at the lightest level.
  EXPECT_EQ(root_.Pixel(20, 20), 0xFCFCFCu);
  EXPECT_EQ(root_.Pixel(130, 14), 0xFCFCFCu);
  combo->SetSelectedIndex(2, false);
  root_.DrawPending();
  // Counts pixels by their low byte and asks for more than ten, not for an exact picture, so the
  // check holds for differing glyph shapes.
  int dark = 0;
  for (std::int32_t x = 13; x < 60; ++x) {
    for (std::int32_t y = 13; y < 27; ++y) dark += (root_.Pixel(x, y) & 0xFF) < 0x90;
  }
  EXPECT_GT(dark, 10) << "the selected title is written in the field";
}

TEST_F(ComboBoxTest, APartialRedrawLeavesTheSamePixelsAsAFullOne) {
  CComboBox* combo = Make();
  Fill(*combo);
  combo->SetSelectedIndex(5, false);
  root_.Clear(0xFFFFFF);
  root_.Redraw(true);
  // The reference picture, 300 pixels to a row, which is why a pixel is looked up at y * 300 + x
  // below.
  const std::vector<std::uint32_t> full = root_.Pixels();
  // The parts reach over the top edge, over the right and bottom edges, and cover a single pixel
  // inside the field.
  for (const CRectL part : {CRectL{12, 8, 40, 25}, CRectL{100, 15, 170, 40}, CRectL{30, 16, 31, 17}}) {
    root_.Clear(0x123456);
    root_.Redraw(true);
    // Green is laid down after the full redraw, so whatever the partial redraw fails to paint
    // within the part stays green and differs from the reference.
    root_.Clear(0x00FF00);
    root_.InvalidateRegion(CRegion(part));
    root_.DrawPending();
    for (std::int32_t y = part.top; y < part.bottom; ++y) {
      for (std::int32_t x = part.left; x < part.right; ++x) {
        ASSERT_EQ(root_.Pixel(x, y), full[static_cast<std::size_t>(y) * 300 + x]) << x << "," << y;
      }
    }
  }
}

TEST(ComboBoxBuild, UnsetSizesHoldTheBordersABarAndOneLineOfTheFont) {
  testing::Process();
  // The builders have to be linked before the layout text is read, since the text names the class
  // to create.
  LinkViewTreeBuilders();
  LinkControlBuilders();
  ImageContext root(300, 200);
  CBuildContext context;
  context.defaultParent = &root;
  context.currentParent = &root;
  auto* combo = dynamic_cast<CComboBox*>(
      BuildFromLayoutText(context, "CComboBox(view_id: 'Test/Combo', max_items: 5, combo_editable: true);"));
  ASSERT_NE(combo, nullptr);
  CMeasuringPort measuring(combo);
  CFontMetrics metrics;
  measuring.Get().GetFontMetrics(combo->GetControlFont(), metrics);
  // The text-field frame's inset of 1 on each side, the bar's 15 and 55; the line, the insets and 4.
  EXPECT_EQ(combo->GetFrame().Width(), 2 + 15 + 55);
  EXPECT_EQ(combo->GetFrame().Height(), metrics.ascent + metrics.descent + metrics.leading + 2 + 4);
  EXPECT_EQ(combo->GetMaximumRows(), 5);
  EXPECT_TRUE(combo->IsEditable());
  EXPECT_EQ(combo->GetID(), CObjID("Test/Combo"));
}

class ComboDropDown : public testing::WindowTest {
 protected:
  // The member initialisers below have already built the window and its panes when this body
  // starts. The pop-up hooks are installed before the window opens and any click is sent.
  ComboDropDown() {
    SetProcess(&testing::Process());
    LinkControlBuilders();
    WindowInputHooks hooks;
    InstallPopupHooks(hooks);
    SetWindowInputHooks(hooks);
    owner->CExecutable::Open();
    // The panes that pop something up can take the keyboard, as their pop-ups then do.
    listener->CMessenger::SetActive(true);
    listener->CMessenger::SetEnabled(true);
    combo->CMessenger::SetActive(true);
    combo->CMessenger::SetEnabled(true);
  }
  // A destructor's body runs before the members are destroyed, so open lists close while the
  // window and combo box they belong to still exist.
  ~ComboDropDown() override { CPopup::CloseAll(false); }
  // Gives up after two seconds and then returns what the condition says at that moment, so a
  // timeout shows up as false. The condition runs many times and must bear repeating.
  static bool TurnUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    os::EventLoop::Main().RunUntil([&] { return condition() || std::chrono::steady_clock::now() > deadline; });
    return condition();
  }
  // Titles equal indices: item 5 is titled 5.
  void FillNumbers(std::int32_t count) {
    for (std::int32_t i = 1; i <= count; ++i)
      combo->AppendItem(new CComboItem(CString(std::to_string(i).c_str())), false, false);
  }
  // Only the time differs between presses; later events are timed against it to make a release
  // quick or late.
  CMouseClick Press(double time) const {
    return CMouseClick({20, 10}, CKeyboardMod(), CSystemTime(time), GetFrameworkNames().primaryButton,
                       GetFrameworkNames().mouseDown);
  }

  // The order of these three members matters, as each initialiser uses the one before it.
  std::unique_ptr<CWindow> owner =
      testing::MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  Listener* listener = new Listener(owner.get());
  CComboBox* combo = new CComboBox(listener, {10, 10, 160, 30}, 0, 0, kComboId, listener->GetFont(), 0, 0, 0);
};

// The function keys F2, F3 and F4 (key codes 120, 99 and 118) cut, copy and paste the field's text; F5 (96) is not
// the field's.
TEST_F(ComboDropDown, FunctionKeysCutCopyAndPasteTheFieldsText) {
  auto* editable =
      new CComboBox(listener, {10, 40, 160, 60}, 0, 0, CObjID(5), listener->GetFont(), kCombo_Editable, 0, 0);
  // The field has to hold the keyboard before the editing keys are tried.
  ASSERT_TRUE(editable->GetEditField()->BecomeTarget(false));
  // The true leaves the new text selected, which the cut below relies on.
  editable->SetText("Huge", true, false);
  const auto key = [&](std::uint32_t code) {
    CKeyboardMessage message(GetFrameworkNames().keyDown, CKeyInfo{code, 0}, CKeyboardMod());
    bool passOn = true;
    const bool handled = editable->HandleEditShortcut(message, passOn);
    // This holds for F5 as well: the field does not handle it, yet it is not passed on.
    EXPECT_FALSE(passOn) << code;
    return handled;
  };
  EXPECT_TRUE(key(120));
  EXPECT_EQ(editable->GetText(), CString("")) << "F2 cuts the selected text";
  EXPECT_TRUE(key(118));
  EXPECT_TRUE(key(118));
  EXPECT_EQ(editable->GetText(), CString("HugeHuge")) << "F4 pastes at the insertion point";
  // Copying HugeHuge replaces the Huge left by the cut, so the last paste tells a working copy
  // from a stale clipboard.
  editable->SelectAllText();
  EXPECT_TRUE(key(99));
  editable->SetText("", false, false);
  EXPECT_TRUE(key(118));
  EXPECT_EQ(editable->GetText(), CString("HugeHuge")) << "F3 copied what F4 pastes";
  EXPECT_FALSE(key(96));
}

TEST_F(ComboDropDown, AHundredItemsShowThirtyTwoRowsAndAShortScreenLimitsThemFurther) {
  FillNumbers(100);
  combo->Click(Press(100));
  ASSERT_NE(combo->GetPopdown(), nullptr);
  EXPECT_TRUE(combo->GetPopdown()->IsOpen());
  EXPECT_TRUE(combo->IsDropDownOpen());
  CPointL size;
  combo->GetPopdown()->GetPopupSize(size);
  // Rows as high as the field (14), as wide as the combo box.
  EXPECT_EQ(size, (CPointL{150, 32 * 14}));
  ASSERT_NE(combo->GetPopdown()->GetSheet(), nullptr);
  EXPECT_EQ(combo->GetPopdown()->GetSheet()->GetCellCount(), 100);
  // The opening click is still being tracked, so that is ended before its list is closed.
  AbortCurrentTracker();
  CPopup::CloseAll(false);
  // A maximum of 100 rows of 14 would need 1400 pixels, so here the screen's height sets the limit
  // instead: 750. The list is only measured, never opened.
  CComboBox tall(listener, {10, 40, 160, 60}, 0, 0, CObjID{}, listener->GetFont(), 0, 100, 0);
  for (std::int32_t i = 0; i < 100; ++i) tall.AppendItem(new CComboItem("row"), false, false);
  CComboPopdown popdown(tall);
  popdown.GetPopupSize(size);
  EXPECT_EQ(size.y, 800 - 50) << "the desktop's height less 50";
}

TEST_F(ComboDropDown, EscapeInTheOpenListRestoresTheSelectionItOpenedWith) {
  FillNumbers(6);
  combo->SetSelectedIndex(2, false);
  combo->Click(Press(100));
  // Ends the drag begun by the click, leaving the list open for the keyboard.
  AbortCurrentTracker();
  CComboSheet* sheet = combo->GetPopdown()->GetSheet();
  ASSERT_NE(sheet, nullptr);
  combo->GetPopdown()->Activate();
  CKeyboardMessage down(GetFrameworkNames().keyDown, CKeyInfo{kDownArrow, 0}, CKeyboardMod());
  EXPECT_TRUE(sheet->HandleKey(down));
  EXPECT_TRUE(sheet->HandleKey(down));
  EXPECT_EQ(combo->GetSelectedIndex(), 4);
  CKeyboardMessage escape(GetFrameworkNames().keyDown, CKeyInfo{53, 27}, CKeyboardMod());
  EXPECT_TRUE(sheet->HandleKey(escape));
  EXPECT_EQ(combo->GetSelectedIndex(), 2);
  // Escape restores the selection at once, but the list is given turns of the event loop in which
  // to close.
  ASSERT_TRUE(TurnUntil([&] { return !combo->GetPopdown()->IsOpen(); }));
  EXPECT_FALSE(combo->IsDropDownOpen());
}

TEST_F(ComboDropDown, AClickOnACombBoxWithoutItemsOrDisabledOpensNothing) {
  combo->Click(Press(100));
  EXPECT_EQ(combo->GetPopdown(), nullptr);
  FillNumbers(3);
  // Items are present now, so only the disabled state can keep the list shut.
  combo->CMessenger::SetEnabled(false);
  combo->SetViewEnabled(false);
  combo->Click(Press(100));
  EXPECT_EQ(combo->GetPopdown(), nullptr);
}

// The opening click goes on as a drag in the list. Events at a row of the list, in global coordinates.
TEST_F(ComboDropDown, APressDraggedToARowAndReleasedLateSelectsItAndClosesTheList) {
  FillNumbers(6);
  combo->SetSelectedIndex(2, false);
  combo->Click(Press(100));
  CComboPopdown* popdown = combo->GetPopdown();
  ASSERT_NE(popdown, nullptr);
  auto tracker = GetCurrentTracker();
  ASSERT_NE(tracker, nullptr) << "the opening click goes on in the list";
  CComboSheet* sheet = popdown->GetSheet();
  const auto at = [&](os::NativeEventType type, std::int32_t row, double time) {
    // The middle of a row 14 high: row 3 gives 35 and row 5 gives 63.
    CPointL point{20, 14 * (row - 1) + 7};
    sheet->LocalToScreen(point);
    os::NativeEvent event = EventAt(*popdown, type, point.x, point.y);
    event.timestamp = time;
    return event;
  };
  tracker->HandleEvent(at(os::NativeEventType::kLeftMouseDragged, 3, 100.1));
  tracker->HandleEvent(at(os::NativeEventType::kLeftMouseDragged, 5, 100.2));
  EXPECT_EQ(combo->GetSelectedIndex(), 5);
  // The release comes half a second after the double-click interval has run out, counted from the
  // press at 100, so it ends a drag and not a quick click.
  tracker->HandleEvent(at(os::NativeEventType::kLeftMouseUp, 5, 100 + GetDoubleClickInterval() + 0.5));
  ASSERT_TRUE(TurnUntil([&] { return !popdown->IsOpen(); }));
  EXPECT_FALSE(combo->IsDropDownOpen());
  EXPECT_EQ(combo->GetSelectedIndex(), 5);
  // Each step of the drag while tracking, then the whole change once the release has been handled.
  ASSERT_TRUE(TurnUntil([&] { return listener->selections.size() == 3; }));
  EXPECT_EQ(listener->selections, (std::vector<Heard>{{7, 3, 2, 2}, {7, 5, 3, 2}, {2, 5, 2, 2}}));
}

// The list opens below the press, scrolled to the selection; it scrolls with the drag only once the pointer has
// been inside it.
TEST_F(ComboDropDown, TheListScrollsWithTheDragOnlyAfterThePointerHasEnteredIt) {
  FillNumbers(100);
  combo->SetSelectedIndex(60, false);
  combo->Click(Press(100));
  CComboPopdown* popdown = combo->GetPopdown();
  ASSERT_NE(popdown, nullptr);
  auto tracker = GetCurrentTracker();
  ASSERT_NE(tracker, nullptr);
  CComboSheet* sheet = popdown->GetSheet();
  const CPointL revealed = sheet->GetScrollPosition();
  ASSERT_GT(revealed.y, 0) << "row 60 of 100 lies below the first 32";
  // The point is taken by value because LocalToScreen changes it in place.
  const auto drag = [&](const CView& view, CPointL point) {
    view.LocalToScreen(point);
    tracker->HandleEvent(EventAt(*popdown, os::NativeEventType::kLeftMouseDragged, point.x, point.y));
  };
  drag(*combo, {22, 12});
  drag(*combo, {24, 11});
  EXPECT_EQ(sheet->GetScrollPosition(), revealed) << "still over the combo box, above the list";
  EXPECT_EQ(combo->GetSelectedIndex(), 60);
  // The list's coordinates include its scrolling, so this is the middle of the topmost visible
  // row.
  drag(*sheet, {20, revealed.y + 7});
  EXPECT_TRUE(sheet->HasEntered());
  // The same point as in the first drag, which scrolled nothing; only the entry in between makes
  // the difference.
  drag(*combo, {22, 12});
  EXPECT_LT(sheet->GetScrollPosition().y, revealed.y) << "above the list after entering it";
  AbortCurrentTracker();
}

TEST_F(ComboDropDown, AQuickClickLeavesTheListOpenWithTheSelectionItOpenedWith) {
  FillNumbers(6);
  combo->SetSelectedIndex(2, false);
  combo->Click(Press(100));
  CComboPopdown* popdown = combo->GetPopdown();
  auto tracker = GetCurrentTracker();
  ASSERT_NE(tracker, nullptr);
  // The middle of row 2, the row already selected, released a tenth of a second after the press.
  CPointL point{20, 14 * 1 + 7};
  popdown->GetSheet()->LocalToScreen(point);
  os::NativeEvent release = EventAt(*popdown, os::NativeEventType::kLeftMouseUp, point.x, point.y);
  release.timestamp = 100.1;
  tracker->HandleEvent(release);
  EXPECT_EQ(GetCurrentTracker(), nullptr);
  // A close that the release asked for would be due before a timer started now.
  bool marked = false;
  os::EventLoop& loop = os::EventLoop::Main();
  const os::EventLoop::TimerId mark = loop.StartRepeatingTimer(0.0, [&] { marked = true; });
  ASSERT_TRUE(TurnUntil([&] { return marked; }));
  // The timer repeats and writes to the local flag, so it is stopped once it has served as a mark.
  loop.StopTimer(mark);
  EXPECT_TRUE(popdown->IsOpen());
  EXPECT_TRUE(combo->IsDropDownOpen());
  EXPECT_EQ(combo->GetSelectedIndex(), 2);
  EXPECT_TRUE(listener->selections.empty());
}

}  // namespace
}  // namespace Tarvo
