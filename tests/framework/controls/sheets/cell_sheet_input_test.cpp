/*
 * Feeds clicks, keys, mouse moves and context clicks straight to a cell sheet and checks the
 * selection, the anchor, the hot cell and the messages that result. In the CellSelection tests a
 * click goes from the sheet to the item under it, which calls the sheet's click rule, and a change
 * of selection climbs to the recorder that supervises the sheet. The CellMenus tests put the sheet
 * in an open window and script the menu's answer before the context click, because the choice is
 * taken while that call runs. Expected cells and points follow from one grid of ten cells in three
 * columns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cell_sheet_fixture.h"
#include "framework/controls/sheets/cell_sheet.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/registry/framework_names.h"
#include "framework/drawing/font.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "framework/views/mouse_event.h"
#include "framework/views/view_fixture.h"
#include "framework/windows/window_fixture.h"

namespace Tarvo {
namespace {

using testing::ImageContext;
using testing::ItemSheet;
using testing::SelectionRecorder;
using testing::SheetSpec;

constexpr unsigned kShift = CKeyboardMod::kShift;
constexpr unsigned kCommand = CKeyboardMod::kCommand;
// Must equal the default id in SheetSpec, because the recorded messages carry the sheet's id as
// their first number.
constexpr std::int32_t kSheetID = 77;

// The time is 0 for all clicks, so nothing here depends on double-click timing; tests pass the
// click count to MultiClick themselves.
CMouseClick ClickAt(CPointD where, unsigned modifiers = 0) {
  return CMouseClick(where, CKeyboardMod(modifiers), CSystemTime(0), CObjID{}, CObjID{});
}

// The character is left 0, so the sheet has to recognise the key by its code.
CKeyboardMessage Key(std::uint32_t code, unsigned modifiers = 0) {
  return CKeyboardMessage(GetFrameworkNames().keyDown, CKeyInfo{code, 0}, CKeyboardMod(modifiers));
}

// Ten cells of 20 x 10 with gaps of 4 and 2 in three columns; cell i lies at column i mod 3, row i div 3.
class CellSelection : public ::testing::Test {
 protected:
  // The root is made ready to take part in targeting before any sheet is put below it.
  CellSelection() { root_.SetTargetOptions(true, true, false); }
  ItemSheet* Make(std::uint32_t options) {
    SheetSpec spec;
    spec.options = options;
    // Three columns end at x = 68 and the last row at y = 46, so the point (68, 58) used by the
    // tests lies in the sheet but outside the cells.
    spec.frame = {0, 0, 70, 60};
    auto* sheet = new ItemSheet(&recorder_, description_, spec);
    sheet->GiveItems(10);
    return sheet;
  }
  // The steps 24 and 12 are cell plus gap, and 10 and 5 are half a cell. Cell 5 is in column 2,
  // row 1, so its centre is (58, 17).
  static CPointD Centre(std::int32_t index) { return {index % 3 * 24 + 10.0, index / 3 * 12 + 5.0}; }

  CBuildContext description_;
  ImageContext root_{200, 120};
  // Declared after root_, its supervisor, so it is built after the root and destroyed before it.
  SelectionRecorder recorder_{&root_, {0, 0, 200, 120}};
};

// Each case starts from a new sheet and checks the selection and anchor after its last click; the
// steps between are not checked.
TEST_F(CellSelection, ClicksFollowTheClickRule) {
  struct Step {
    std::int32_t cell;
    unsigned modifiers;
  };
  struct Case {
    const char* name;
    std::uint32_t options;
    std::vector<Step> clicks;
    std::vector<std::int32_t> selected;
    std::int32_t anchor;
  };
  const std::uint32_t multi = kCellSheet_MultiSelect;
  const std::uint32_t contiguous = kCellSheet_MultiSelect | kCellSheet_ContiguousSelect;
  // A plain shift-click extends from the first selected cell, not from the anchor: after 3 and
  // shift-5 the anchor is 5, yet shift-8 gives 3 to 8. With command added the anchor counts: 1,
  // then command-7, leaves anchor 7, so shift-command-9 adds 7 to 9 and keeps 1. The second
  // command-click on 7 drops the anchor, so shift-command-4 can just toggle cell 4.
  const Case cases[] = {
      {"a plain click selects one cell", multi, {{3, 0}, {4, 0}}, {4}, 4},
      {"shift-click below the first selects up to the last",
       multi,
       {{3, 0}, {5, kShift}, {1, kShift}},
       {1, 2, 3, 4, 5},
       1},
      {"shift-click past the first selects from the first",
       multi,
       {{3, 0}, {5, kShift}, {8, kShift}},
       {3, 4, 5, 6, 7, 8},
       8},
      {"shift-click with nothing selected", multi, {{6, kShift}}, {6}, 6},
      {"command-click adds a cell", multi, {{3, 0}, {5, kCommand}}, {3, 5}, 5},
      {"command-click takes one away and drops the anchor", multi, {{3, 0}, {5, kCommand}, {5, kCommand}}, {3}, -1},
      {"shift-command-click adds anchor to cell",
       multi,
       {{1, 0}, {7, kCommand}, {9, kShift | kCommand}},
       {1, 7, 8, 9},
       9},
      {"shift-command-click without an anchor toggles",
       multi,
       {{1, 0}, {7, kCommand}, {7, kCommand}, {4, kShift | kCommand}},
       {1, 4},
       4},
      {"contiguous: command-click selects only the cell", contiguous, {{3, 0}, {5, kCommand}}, {5}, 5},
      {"contiguous: shift-command-click is a shift-click", contiguous, {{3, 0}, {5, kShift | kCommand}}, {3, 4, 5}, 5},
      {"single selection ignores the modifiers", 0, {{3, 0}, {5, kShift}, {7, kCommand}}, {7}, 7},
  };
  for (const Case& c : cases) {
    ItemSheet* sheet = Make(c.options);
    for (const Step& step : c.clicks) sheet->Click(ClickAt(Centre(step.cell), step.modifiers));
    EXPECT_EQ(sheet->Selected(), c.selected) << c.name;
    EXPECT_EQ(sheet->GetAnchor(), c.anchor) << c.name;
    // Removes the sheet before the next case puts its own under the same recorder.
    delete sheet;
  }
}

TEST_F(CellSelection, UserChangesReportCauseTwoAndProgramChangesNothing) {
  ItemSheet* sheet = Make(kCellSheet_MultiSelect | kCellSheet_DeselectOutside);
  sheet->Click(ClickAt(Centre(4)));
  // Cell 4 is already the whole selection, so this click must send no message.
  sheet->Click(ClickAt(Centre(4)));
  // Clears the selection because the sheet has kCellSheet_DeselectOutside; the sheet named keeps,
  // further down, lacks that option.
  sheet->Click(ClickAt({68, 58}));
  EXPECT_TRUE(sheet->Selected().empty()) << "a click outside every cell clears the selection";
  EXPECT_EQ(recorder_.messages, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kSheetID, 2}, {kSheetID, 2}}))
      << "one message for each change, none for the click that changed nothing";

  recorder_.messages.clear();
  // With 0 as the first argument the change is made silently, here and in SelectNone below.
  sheet->SelectAll(0, false);
  EXPECT_EQ(sheet->Selected().size(), 10u);
  EXPECT_EQ(sheet->GetAnchor(), 9);
  sheet->SelectNone(0, false);
  EXPECT_TRUE(recorder_.messages.empty());
  sheet->SelectRange(2, 4, false);
  EXPECT_EQ(sheet->Selected(), (std::vector<std::int32_t>{2, 3, 4}));
  sheet->SelectRange(5, 3, false);
  EXPECT_TRUE(sheet->Selected().empty()) << "a reversed range selects nothing and clears the rest";
  // SelectRange takes no cause and does report: one message for 2 to 4 and one for the reversed
  // range that emptied the selection.
  EXPECT_EQ(recorder_.messages.size(), 2u);

  recorder_.messages.clear();
  sheet->SetID(CObjID{});
  sheet->Click(ClickAt(Centre(1)));
  EXPECT_EQ(sheet->Selected(), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(recorder_.messages.empty()) << "a sheet without an id sends nothing";

  // The same click outside, without the deselect option, must leave cell 2 selected.
  ItemSheet* keeps = Make(kCellSheet_MultiSelect);
  keeps->Click(ClickAt(Centre(2)));
  keeps->Click(ClickAt({68, 58}));
  EXPECT_EQ(keeps->Selected(), (std::vector<std::int32_t>{2}));
}

// A key moves by one cell or by one row of three, counted from the first selected cell for left
// and up and from the last for right and down.
TEST_F(CellSelection, ArrowKeysHomeAndEndMoveTheSelection) {
  struct Step {
    std::uint32_t key;
    unsigned modifiers;
    std::vector<std::int32_t> selected;
    std::int32_t anchor;
  };
  struct Case {
    const char* name;
    std::vector<std::int32_t> start;
    std::vector<Step> keys;
  };
  constexpr std::uint32_t kLeft = 123, kRight = 124, kDown = 125, kUp = 126, kHome = 115, kEnd = 119;
  // Down from 7 would be cell 10, which does not exist, so the move ends on 9. Shift-right from
  // {4} adds 5, and shift-down then goes from 5 to 8 and fills the cells between. A plain arrow
  // from an existing selection leaves the anchor at -1, while a start from nothing, a shifted
  // arrow, Home and End set it to the cell reached.
  const Case cases[] = {
      {"down from 7 or 8 reaches the short last row", {7}, {{kDown, 0, {9}, -1}, {kDown, 0, {9}, -1}}},
      {"down from 8", {8}, {{kDown, 0, {9}, -1}}},
      {"right and down from nothing select the first cell", {}, {{kRight, 0, {0}, 0}}},
      {"down from nothing", {}, {{kDown, 0, {0}, 0}}},
      {"left from nothing selects the last", {}, {{kLeft, 0, {9}, 9}}},
      {"up from nothing", {}, {{kUp, 0, {9}, 9}}},
      {"right at the end stays", {9}, {{kRight, 0, {9}, -1}}},
      {"left at the start stays", {0}, {{kLeft, 0, {0}, -1}}},
      {"up from the first row stays", {1}, {{kUp, 0, {1}, -1}}},
      {"up and left move from the first selected", {4, 5}, {{kUp, 0, {1}, -1}, {kLeft, 0, {0}, -1}}},
      {"right moves from the last selected", {4, 5}, {{kRight, 0, {6}, -1}}},
      {"shift extends", {4}, {{kRight, kShift, {4, 5}, 5}, {kDown, kShift, {4, 5, 6, 7, 8}, 8}}},
      {"home and end", {4}, {{kEnd, 0, {9}, 9}, {kHome, 0, {0}, 0}}},
  };
  for (const Case& c : cases) {
    ItemSheet* sheet = Make(kCellSheet_MultiSelect);
    // Sets the start without a click, since a click would set the anchor and spoil the expected
    // -1.
    sheet->SelectOnly(c.start);
    for (const Step& step : c.keys) {
      CKeyboardMessage key = Key(step.key, step.modifiers);
      // The key counts as handled even when the selection cannot move, as with right on the last
      // cell.
      EXPECT_TRUE(sheet->HandleKey(key)) << c.name;
      EXPECT_EQ(sheet->Selected(), step.selected) << c.name;
      EXPECT_EQ(sheet->GetAnchor(), step.anchor) << c.name;
    }
    delete sheet;
  }

  ItemSheet* sheet = Make(kCellSheet_MultiSelect);
  sheet->SelectOnly({4});
  // Drops the messages left by the cases above, so the check below sees those of the refused keys
  // alone.
  recorder_.messages.clear();
  // Home with shift, arrows with command or option, and a typed letter are not the sheet's: it
  // returns false and leaves selection and recorder untouched.
  for (const CKeyboardMessage& key :
       {Key(kHome, kShift), Key(kRight, kCommand), Key(kDown, CKeyboardMod::kOption),
        CKeyboardMessage(GetFrameworkNames().keyDown, CKeyInfo{0, 'a'}, CKeyboardMod())}) {
    // HandleKey takes a reference it may change, and the elements of a braced list are const.
    CKeyboardMessage copy = key;
    EXPECT_FALSE(sheet->HandleKey(copy));
  }
  EXPECT_EQ(sheet->Selected(), (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(recorder_.messages.empty());
  sheet->SetViewEnabled(false);
  CKeyboardMessage end = Key(kEnd);
  EXPECT_FALSE(sheet->HandleKey(end)) << "a disabled sheet takes no keys";
}

TEST_F(CellSelection, KeysRevealTheCellTheyMoveTo) {
  ItemSheet* sheet = Make(0);
  // At a height of 20 the last row is out of view, so End has to scroll as well as select.
  sheet->SetSize(70, 20);
  CKeyboardMessage end = Key(119);
  sheet->HandleKey(end);
  // Cell 9 spans 36-46 in a content 46 high; the minimal scroll shows its bottom at the bounds' bottom.
  EXPECT_EQ(sheet->GetScrollY(), 46 - 20);
  EXPECT_EQ(recorder_.messages, (std::vector<std::pair<std::int32_t, std::int32_t>>{{kSheetID, 2}}));
}

TEST_F(CellSelection, WhileAnEditRunsTheArrowsPassAndReturnEndsIt) {
  ItemSheet* sheet = Make(kCellSheet_MultiSelect);
  // The sheet needs these options before BecomeTarget can succeed; the end of the test checks that
  // the target comes back to it.
  sheet->SetTargetOptions(true, true, false);
  sheet->SelectOnly({4});
  ASSERT_TRUE(sheet->BecomeTarget(false));
  // The rectangle is that of the cell in the second column and second row, cell 4, which is the
  // selected one.
  ASSERT_NE(sheet->BeginEdit(sheet->GetCellRect({1, 1}), sheet->GetFont(), "name", 0, true), nullptr);
  CKeyboardMessage right = Key(124);
  // Refused while the field is open, so that the arrow can move the caret in the text instead of
  // the selection.
  EXPECT_FALSE(sheet->HandleKey(right));
  EXPECT_EQ(sheet->Selected(), (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(sheet->IsEditing());
  // The field hands Return on as a character.
  CKeyboardMessage enter(GetFrameworkNames().keyChar, CKeyInfo{36, '\r'}, CKeyboardMod());
  EXPECT_TRUE(sheet->HandleKey(enter));
  EXPECT_FALSE(sheet->IsEditing());
  EXPECT_TRUE(sheet->IsTarget()) << "the target goes back to the sheet";
  // The very message that was refused above now moves the selection from 4 to 5, so the edit was
  // what held it back.
  EXPECT_TRUE(sheet->HandleKey(right));
  EXPECT_EQ(sheet->Selected(), (std::vector<std::int32_t>{5}));
}

TEST_F(CellSelection, TheHotCellFollowsTheMouse) {
  ItemSheet* sheet = Make(0);
  // Starts from no hot cell, so the 5 below must come from the mouse move.
  sheet->SetHotCell(-1, 0);
  sheet->MouseMoved(CMouseEvent(Centre(5), CKeyboardMod(), CSystemTime(0)));
  EXPECT_EQ(sheet->GetHotCell(), 5);
  EXPECT_EQ(sheet->GetHotPart(), 1) << "the item's part";
  sheet->MouseMoved(CMouseEvent({68, 58}, CKeyboardMod(), CSystemTime(0)));
  EXPECT_EQ(sheet->GetHotCell(), -1);
  // Enters a cell again first, because leaving the sheet with no hot cell would prove nothing.
  sheet->MouseMoved(CMouseEvent(Centre(2), CKeyboardMod(), CSystemTime(0)));
  sheet->MouseExited();
  EXPECT_EQ(sheet->GetHotCell(), -1);
}

TEST_F(CellSelection, AClickHandsTheItemItsPositionInTheCell) {
  ItemSheet* sheet = Make(0);
  auto* item = dynamic_cast<testing::TestItem*>(sheet->GetItem(4));
  ASSERT_NE(item, nullptr);
  // Cell 4 has its top-left at (24, 12).
  sheet->Click(ClickAt({30.7, 15.2}));
  // The offsets are 30.7 - 24 = 6.7 and 15.2 - 12 = 3.2. The 6 shows that the fraction is dropped,
  // not rounded.
  EXPECT_EQ(item->clicks, (std::vector<CPointL>{{6, 3}}));
  EXPECT_EQ(sheet->GetClickCell(), 4);
}

TEST_F(CellSelection, AMultipleClickCountsOnlyOnTheCellOfTheFirstClick) {
  ItemSheet* sheet = Make(0);
  auto* four = dynamic_cast<testing::TestItem*>(sheet->GetItem(4));
  auto* five = dynamic_cast<testing::TestItem*>(sheet->GetItem(5));
  // This first click makes 4 the click cell, against which the next call is compared.
  sheet->Click(ClickAt(Centre(4)));
  EXPECT_TRUE(sheet->MultiClick(ClickAt(Centre(4)), 2)) << "the item's answer";
  EXPECT_EQ(four->multiClicks, (std::vector<std::int32_t>{2}));
  // The count of 3 is ignored: the sheet makes 5 the click cell and returns false, and item 5
  // hears of no multiple click.
  EXPECT_FALSE(sheet->MultiClick(ClickAt(Centre(5)), 3)) << "another cell starts a new sequence";
  EXPECT_EQ(sheet->GetClickCell(), 5);
  EXPECT_TRUE(five->multiClicks.empty());
  // Outside the cells there is nothing to count on, so the click cell becomes -1.
  EXPECT_FALSE(sheet->MultiClick(ClickAt({68, 58}), 2));
  EXPECT_EQ(sheet->GetClickCell(), -1);
}

constexpr std::uint32_t kRenameItem = 0x526e616d;  // 'Rnam'

// A holder in a window that hears the chosen item's command.
class Holder : public CPane {
 public:
  Holder(CView* supervisor, const CRectL& frame) : CPane(supervisor, frame, ViewOption::kTarget, 0, 0) {}
  ~Holder() override { Detach(); }
  bool DoCommand(CCommandMessage& message) override {
    commands.push_back(message.GetWhat());
    return true;
  }
  std::vector<std::uint32_t> commands;
};

// The window is opened before its content rectangle is read, since the menu points checked below
// are screen coordinates based on it.
class CellMenus : public testing::WindowTest {
 protected:
  CellMenus() {
    window->CExecutable::Open();
    window->GetContentRect(content);
    new CCommandItem(&menu, "Rename", kRenameItem, MenuFlags::kDefaultEnabled);
  }

  std::unique_ptr<CWindow> window =
      testing::MakeWindow(kWin_Document, kWin_CanTarget, CWindowState(1, {300, 200}, {50, 50}));
  Holder* holder = new Holder(window.get(), {20, 30, 220, 130});
  CMenu menu{CMenuID(0x63656c6c), 0};
  CBuildContext description;
  CRectL content;
};

TEST_F(CellMenus, AContextClickPopsTheMenuUpBesideThePointForTheClickedCell) {
  // The sheet is 70 by 60 again, so the grid is the same; only its offset of (10, 5) in the holder
  // is new.
  auto* sheet = new ItemSheet(holder, description, SheetSpec{.frame = {10, 5, 80, 65}});
  std::vector<testing::TestItem*> items = sheet->GiveItems(10);
  items[4]->menu = &menu;
  items[4]->selectFirstOnMenu = true;
  // Neither a cell nor the -1 for no cell, so a callback that never ran would show.
  std::int32_t during = -2;
  // The context cell is set just while the menu is up, so it has to be read from inside the modal
  // call.
  twin_.SetWhileModal([&] { during = sheet->GetContextCell(); });
  twin_.ScriptMenuChoice(kRenameItem);
  // The point lies in cell 4, which spans 24 to 44 by 12 to 22. On the screen, the holder's offset
  // (20, 30) and the sheet's (10, 5) are added to it.
  sheet->ContextClick(ClickAt({30, 15}));
  ASSERT_EQ(twin_.MenuPoints().size(), 1u);
  // The sheet moves the point 4 to the right, the menu puts its top 4 lower.
  EXPECT_EQ(twin_.MenuPoints().back(),
            (os::screen::Point{content.left + 20 + 10 + 30 + 4.0, content.top + 30 + 5 + 15 + 4.0}));
  EXPECT_EQ(during, 4);
  EXPECT_EQ(sheet->GetContextCell(), -1);
  EXPECT_EQ(sheet->Selected(), (std::vector<std::int32_t>{4})) << "the item asked for its cell to be selected first";
  EXPECT_EQ(holder->commands, (std::vector<std::uint32_t>{kRenameItem}));

  // A cell without a menu takes the context click as a primary click.
  sheet->ContextClick(ClickAt({6, 3}));
  EXPECT_EQ(twin_.MenuPoints().size(), 1u);
  EXPECT_EQ(items[0]->clicks.size(), 1u);
  // The callback refers to during and sheet, locals that end with this test while the fixture's
  // twin_ lives on.
  twin_.SetWhileModal({});
}

TEST_F(CellMenus, ASheetWithoutItemsOffersItsOwnMenuForCellsAndOutside) {
  auto* sheet = new CCellSheet(holder, description, {10, 5, 80, 65}, ViewOption::kContextClick, ItemSheet::kBinding,
                               CObjID(5), 0, {}, {20, 10}, {4, 2}, 10);
  sheet->SetContextMenu(&menu);
  // One answer is scripted for each of the two menus, and both choose nothing, so no command may
  // reach the holder.
  twin_.ScriptMenuChoice(std::nullopt);
  twin_.ScriptMenuChoice(std::nullopt);
  // The first point is inside cell 4 and the second outside the cells; both must bring up the
  // sheet's own menu.
  sheet->ContextClick(ClickAt({30, 15}));
  sheet->ContextClick(ClickAt({68, 58}));
  EXPECT_EQ(twin_.MenuPoints().size(), 2u);
  EXPECT_TRUE(holder->commands.empty());
}

}  // namespace
}  // namespace Tarvo
