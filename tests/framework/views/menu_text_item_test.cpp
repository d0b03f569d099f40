/*
 * Checks menus and their items: how an update settles enabling, checks and titles, how the native
 * entries follow, and how an item is chosen by key or from a pop-up. An update asks the target
 * about the menu first and then about its items, and whatever the target leaves open falls back to
 * the defaults given in the flag word. Key equivalents act on the state the last update left, so
 * those tests update before they send keys. The last two tests need no menu and compare the key
 * table's answers with values written out by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo {
namespace {

// The target receives these ids as plain message numbers, the menu's id as well as the items'.
const CItemID kUndo("test/menu/undo");
const CItemID kClear("test/menu/clear");
const CItemID kZoom("test/menu/zoom");
const CMenuID kEditMenu("test/menu/edit");

// A target that answers menu updates as told and records what reaches it.
class Target : public CMessenger {
 public:
  std::vector<std::uint32_t> asked;
  std::vector<std::uint32_t> commands;
  std::vector<CMenuItem*> commandItems;
  std::optional<CString> undoText;
  bool enableUndo = false;
  bool enableMenu = false;

  // Undo is always reported as handled, even when nothing was enabled; the other items are never
  // answered and so show the defaults. The menu is answered only while enableMenu is set.
  bool DoMenu(CMenuMessage& message) override {
    asked.push_back(message.GetWhat());
    if (message.GetWhat() == kUndo) {
      if (enableUndo) message.EnableItem(true);
      if (undoText) message.SetItemText(*undoText);
      return true;
    }
    if (message.GetWhat() == kEditMenu && enableMenu) {
      message.EnableItem(true);
      return true;
    }
    return false;
  }
  bool DoCommand(CCommandMessage& command) override {
    commands.push_back(command.GetWhat());
    // The cast succeeds only for a command that comes from a menu, so commandItems can be shorter
    // than commands.
    if (auto* menuCommand = dynamic_cast<CMenuCommand*>(&command)) commandItems.push_back(menuCommand->GetItem());
    return true;
  }
};

class MenuItems : public ::testing::Test {
 protected:
  // The native indexes used below follow this order: 0 Undo, 1 the separator, 2 Clear, 3 Zoom. Of
  // the three items only Zoom has no key, and only Zoom is enabled by default.
  MenuItems() {
    menu.SetTarget(&target);
    undo =
        new CCommandItem(&menu, "$$$/Test/Undo=Undo", CKeySpec{kKeyZ, CKeyboardMod(CKeyboardMod::kCommand)}, kUndo, 0);
    new CSeparatorItem(&menu);
    clear = new CCommandItem(&menu, "Cl&ear", CKeySpec{kKeyDelete, CKeyboardMod()}, kClear, 0);
    zoom = new CCommandItem(&menu, "Zoom", kZoom, MenuFlags::kDefaultEnabled);
  }

  const os::screen::MenuItem& Entry(int index) const { return menu.GetNativeMenu().Item(index); }

  // A message carries a key code, not a key number, so the number is translated first.
  static CKeyboardMessage KeyDown(EKey key, unsigned modifiers, bool repeat = false) {
    const CKeyInfo info{GetKeyCodeForCharIndex(key), 0};
    return CKeyboardMessage(GetFrameworkNames().keyDown, info, CKeyboardMod(modifiers), repeat);
  }

  // The menu is declared after the screen and the target and is therefore destroyed before both,
  // so it never outlives what it points to.
  os::screen::OffscreenScreen screen;
  os::screen::ScopedScreen installed{screen};
  Target target;
  CMenu menu{nullptr, "$$$/Test/Edit=Edit", kEditMenu, MenuFlags::kEnabled};
  CCommandItem* undo = nullptr;
  CCommandItem* clear = nullptr;
  CCommandItem* zoom = nullptr;
};

TEST_F(MenuItems, AnUnansweredUpdateGivesEachItemItsDefaults) {
  menu.UpdateState(false, false);
  EXPECT_FALSE(undo->IsEnabled());
  EXPECT_FALSE(clear->IsEnabled());
  EXPECT_TRUE(zoom->IsEnabled());
  EXPECT_FALSE(Entry(0).enabled);
  EXPECT_FALSE(Entry(2).enabled);
  EXPECT_TRUE(Entry(3).enabled);
  EXPECT_FALSE(Entry(3).checked);
  EXPECT_FALSE(menu.IsEnabled());  // the menu itself has no default enabling
  // The separator is passed over: four questions go out, one for the menu and three for the items.
  EXPECT_EQ(target.asked, (std::vector<std::uint32_t>{kEditMenu, kUndo, kClear, kZoom}));
}

TEST_F(MenuItems, AHandlersTitleLastsOneUpdateAndTheDefaultReturns) {
  target.enableUndo = true;
  target.undoText = CString("Undo Twirl");
  menu.UpdateState(false, false);
  EXPECT_TRUE(undo->IsEnabled());
  EXPECT_EQ(Entry(0).text, "Undo Twirl");
  EXPECT_TRUE(Entry(0).enabled);

  // The target still answers for Undo but sets neither title nor enabling, and that alone must
  // bring back the default title.
  target.enableUndo = false;
  target.undoText.reset();
  menu.UpdateState(false, false);
  EXPECT_EQ(undo->GetText(), "Undo");
  EXPECT_EQ(Entry(0).text, "Undo");
  EXPECT_FALSE(Entry(0).enabled);
}

// A keys-only update leaves out Zoom, which has no key. A menus-only update asks about no item at
// all. The menu itself is asked about both times.
TEST_F(MenuItems, KeysOnlyAndMenusOnlyUpdatesAskFewer) {
  menu.UpdateState(true, false);
  EXPECT_EQ(target.asked, (std::vector<std::uint32_t>{kEditMenu, kUndo, kClear}));
  target.asked.clear();
  target.enableMenu = true;
  menu.UpdateState(false, true);
  EXPECT_EQ(target.asked, (std::vector<std::uint32_t>{kEditMenu}));
  EXPECT_TRUE(menu.IsEnabled());
}

TEST_F(MenuItems, WithoutATargetTheDefaultsReturn) {
  CMenu free(CMenuID(), 0);
  // kEnabled and kChecked set only the starting state. They are not defaults, so the refresh
  // without a target clears both, in the item and in its native entry.
  auto* item = new CTextItem(&free, "a", CItemID(), MenuFlags::kEnabled | MenuFlags::kChecked);
  EXPECT_TRUE(free.GetNativeMenu().Item(0).checked);
  free.SetTarget(nullptr);
  item->Refresh();
  EXPECT_FALSE(item->IsEnabled());
  EXPECT_FALSE(item->IsChecked());
  EXPECT_FALSE(free.GetNativeMenu().Item(0).enabled);
  EXPECT_FALSE(free.GetNativeMenu().Item(0).checked);
}

TEST_F(MenuItems, NativeEntriesShowTitlesWithoutMnemonicsAndKeyLabels) {
  EXPECT_EQ(Entry(2).text, "Clear");
  EXPECT_EQ(Entry(0).keyLabel, "Ctrl+Z");
  EXPECT_EQ(Entry(2).keyLabel, "Backspace");
  EXPECT_EQ(Entry(3).keyLabel, "");
  EXPECT_TRUE(Entry(1).separator);
  EXPECT_EQ(Entry(0).id, kUndo);

  // With kKeepAmpersand the sign is ordinary text; the menu and the item each need the flag for
  // their own title.
  CMenu kept(nullptr, "&File", CMenuID(), MenuFlags::kKeepAmpersand);
  new CTextItem(&kept, "&Open", CItemID(), MenuFlags::kKeepAmpersand);
  EXPECT_EQ(kept.GetNativeTitle(), "&File");
  EXPECT_EQ(kept.GetNativeMenu().Item(0).text, "&Open");
}

// Key 34 is Y, since the letters start at 10. SetKey changes the item at once but leaves the
// native label stale; taking the item out and putting it back builds a new entry, again at index
// 0.
TEST_F(MenuItems, AChangedKeyReachesTheNativeEntryOnlyWhenItIsMadeAgain) {
  undo->SetKey(CKeySpec{static_cast<EKey>(34), CKeyboardMod(CKeyboardMod::kCommand)}, nullptr, 0);
  EXPECT_EQ(undo->GetKey().key, 34);
  EXPECT_EQ(Entry(0).keyLabel, "Ctrl+Z");
  menu.RemoveItem(undo);
  menu.PrependItem(undo);
  EXPECT_EQ(Entry(0).keyLabel, "Ctrl+Y");
}

TEST_F(MenuItems, MenuTitlesOnTheNativeSide) {
  CMenu empty(nullptr, "", CMenuID(), 0);
  // An empty title turns into a single space on the native side.
  EXPECT_EQ(empty.GetNativeTitle(), " ");
  CMenu named(nullptr, "View", CMenuID(), 0);
  named.SetText(CString(char32_t{0x14}), nullptr, 0);
  EXPECT_EQ(named.GetText(), CString(char32_t{0x14}));
  // The one-character title 0x14 is kept by the menu, but the native title stays at the last
  // ordinary one.
  EXPECT_EQ(named.GetNativeTitle(), "View");
  named.SetText("Vi&ew", nullptr, 0);
  EXPECT_EQ(named.GetNativeTitle(), "View");
  EXPECT_EQ(named.GetText(), "Vi&ew");
}

// Disabling the menu greys the native entries and leaves the items' own states alone. Enabling it
// again therefore brings back Undo and Zoom but not Clear, which was disabled before.
TEST_F(MenuItems, DisablingAMenuDisablesItsEntriesAndEnablingRestoresTheItems) {
  target.enableUndo = true;
  target.enableMenu = true;
  menu.UpdateState(false, false);  // undo enabled, clear disabled, zoom enabled
  menu.SetEnabled(false, nullptr, 0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Entry(i).enabled) << i;
  menu.SetEnabled(true, nullptr, 0);
  EXPECT_TRUE(Entry(0).enabled);
  EXPECT_FALSE(Entry(1).enabled);
  EXPECT_FALSE(Entry(2).enabled);
  EXPECT_TRUE(Entry(3).enabled);
}

TEST_F(MenuItems, AKeyEquivalentChoosesOnlyAnEnabledItemAndNeverARepeat) {
  target.enableUndo = true;
  menu.UpdateState(true, false);
  CKeyboardMessage shifted = KeyDown(kKeyZ, CKeyboardMod::kCommand | CKeyboardMod::kShift);
  // The modifiers have to match exactly: an extra Shift on Command-Z finds no item, even though
  // Undo is enabled.
  EXPECT_FALSE(menu.HandleKeyEquivalent(shifted));
  CKeyboardMessage repeat = KeyDown(kKeyZ, CKeyboardMod::kCommand, true);
  EXPECT_FALSE(menu.HandleKeyEquivalent(repeat));
  CKeyboardMessage bareDelete = KeyDown(kKeyDelete, 0);
  EXPECT_FALSE(menu.HandleKeyEquivalent(bareDelete));  // Clear is disabled
  EXPECT_TRUE(target.commands.empty());

  CKeyboardMessage commandZ = KeyDown(kKeyZ, CKeyboardMod::kCommand);
  EXPECT_TRUE(menu.HandleKeyEquivalent(commandZ));
  EXPECT_EQ(target.commands, (std::vector<std::uint32_t>{kUndo}));
  EXPECT_EQ(target.commandItems, (std::vector<CMenuItem*>{undo}));
}

// Records the selection that a choice delivers.
class Recorder : public CTextItem {
 public:
  using CTextItem::CTextItem;
  // Empty until the item is chosen, so a choice made without a key, false, differs from no choice
  // at all.
  std::optional<bool> byKey;
  CMenu* menu = nullptr;
  std::int32_t Choose(CMenuSelection& selection) override {
    byKey = selection.IsByKey();
    menu = selection.GetMenu();
    return 0;
  }
};

TEST_F(MenuItems, APopUpAnswersTheChosenItemAtThePointAndRestoresTheTarget) {
  Target other;
  CMenu context(CMenuID(), MenuFlags::kEnabled);
  auto* first = new CCommandItem(&context, "First", kUndo, MenuFlags::kDefaultEnabled);
  auto* second = new Recorder(&context, "Second", kZoom, MenuFlags::kDefaultEnabled);
  new CCommandItem(&context, "Off", kClear, 0);
  context.SetTarget(&target);

  // The choice is scripted beforehand because PopUp returns only after the menu has been answered.
  // Scripted choices queue up, and each pop-up uses the next one.
  screen.ScriptMenuChoice(kZoom);
  context.PopUp(&other, CPointD{120, 80});
  ASSERT_EQ(screen.MenuPoints().size(), 1u);
  // The menu opens 4 below the given point: y is 80 + 4 = 84, while x stays at 120.
  EXPECT_EQ(screen.MenuPoints()[0], (os::screen::Point{120, 84}));
  EXPECT_EQ(second->byKey, std::optional<bool>(false));
  EXPECT_EQ(second->menu, &context);
  // The messenger given to PopUp stands in as target only for the duration of the call.
  EXPECT_EQ(context.GetTarget(), &target);
  // The pop-up asked its messenger: the menu (id 0), then its items.
  ASSERT_GE(other.asked.size(), 4u);
  // The size check above must be an ASSERT, since begin() + 4 would run past the end of a shorter
  // list.
  EXPECT_EQ(std::vector<std::uint32_t>(other.asked.begin(), other.asked.begin() + 4),
            (std::vector<std::uint32_t>{0, kUndo, kZoom, kClear}));

  screen.ScriptMenuChoice(kClear);        // disabled: no choice
  screen.ScriptMenuChoice(std::nullopt);  // dismissed
  context.PopUp(&other, CPointD{0, 0});
  context.PopUp(&other, CPointD{0, 0});
  EXPECT_TRUE(other.commands.empty());

  screen.ScriptMenuChoice(kUndo);
  context.PopUp(&other, CPointD{0, 0});
  // The other target claims Undo without enabling it, so it is the item's default bit that keeps
  // it choosable.
  EXPECT_EQ(other.commandItems, (std::vector<CMenuItem*>{first}));
  EXPECT_EQ(OpenMenuCount(), 0);
}

// The flag word's default bits reach the menu and the item, and a key equivalent's choice says it came by key.
TEST_F(MenuItems, DefaultBitsOfTheFlagWordAndTheKeysSelection) {
  CMenu view(nullptr, "View", CMenuID("test/menu/view"), MenuFlags::kDefaultEnabled);
  auto* grid = new Recorder(&view, "Grid", CKeySpec{kKeyA, CKeyboardMod(CKeyboardMod::kCommand)}, kZoom,
                            MenuFlags::kDefaultEnabled | MenuFlags::kDefaultChecked);
  view.SetTarget(&target);
  // Default bits do nothing at construction; they take effect with the first update.
  EXPECT_FALSE(view.IsEnabled());
  EXPECT_FALSE(grid->IsChecked());
  view.UpdateState(false, false);
  EXPECT_TRUE(view.IsEnabled()) << "bit 0x10 of the word is the menu's enabled default";
  EXPECT_TRUE(grid->IsEnabled());
  EXPECT_TRUE(grid->IsChecked());
  EXPECT_TRUE(view.GetNativeMenu().Item(0).checked);
  CKeyboardMessage key = KeyDown(kKeyA, CKeyboardMod::kCommand);
  EXPECT_TRUE(view.HandleKeyEquivalent(key));
  EXPECT_EQ(grid->byKey, std::optional<bool>(true));
}

// An item whose choice fails.
class Failing : public CTextItem {
 public:
  using CTextItem::CTextItem;
  // Throws from inside the choice, while the pop-up is still at work.
  std::int32_t Choose(CMenuSelection& /*selection*/) override { throw std::runtime_error("no"); }
};

// The exception must not leave PopUp, and the menu must have its own target back even on this
// path. The default bit is needed, as a disabled item would never be chosen and nothing would
// throw.
TEST_F(MenuItems, AFailingChoiceIsReportedAndThePopUpReturns) {
  CMenu context(CMenuID(), MenuFlags::kEnabled);
  new Failing(&context, "Fails", kZoom, MenuFlags::kDefaultEnabled);
  context.SetTarget(&target);
  screen.ScriptMenuChoice(kZoom);
  EXPECT_NO_THROW(context.PopUp(nullptr, CPointD{10, 10}));
  EXPECT_EQ(context.GetTarget(), &target);
}

// A virtual key of 255 with glyph 0 means that the character alone identifies the key. In the
// modifier byte Shift is 1, Option 2, Control 4, and 8 means Command is absent:
// Command-Option-Control gives 2 + 4 = 6, a bare Delete gives 8. Labels write Command as Ctrl,
// Option as Alt and Control as Super.
TEST(MenuKeys, EquivalentsFollowTheKeyTable) {
  struct Case {
    CKeySpec key;
    char32_t character;
    unsigned virtualKey, glyph, modifierByte;
    const char* label;
  };
  const CKeyboardMod command(CKeyboardMod::kCommand);
  const Case cases[] = {
      {{kKeyZ, CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kShift)}, U'Z', 255, 0, 0x1, "Ctrl+Shift+Z"},
      {{kKeyDelete, CKeyboardMod()}, 8, 51, 23, 0x8, "Backspace"},
      {{kKeyF1, command}, 0xF704, 122, 111, 0, "Ctrl+F1"},
      {{static_cast<EKey>(112), command}, 0xF710, 105, 135, 0, "Ctrl+F13"},
      {{kKeyPlus, command}, U'+', 255, 0, 0, "Ctrl++"},
      {{kKey0, command}, U'0', 255, 0, 0, "Ctrl+0"},
      {{static_cast<EKey>(51), command}, U'@', 255, 0, 0, "Ctrl+@"},
      {{static_cast<EKey>(65), command}, U'\\', 255, 0, 0, "Ctrl+\\"},
      {{static_cast<EKey>(162), command}, U'-', 255, 0, 0, "Ctrl+-"},
      {{kKeyUp, CKeyboardMod(CKeyboardMod::kCommand | CKeyboardMod::kOption | CKeyboardMod::kControl)},
       30,
       126,
       104,
       0x6,
       "Ctrl+Alt+Super+Up"},
      {{kKeyEnter, command}, 3, 76, 4, 0, "Ctrl+Enter"},
  };
  for (const Case& c : cases) {
    KeyEquivalent equivalent;
    EXPECT_TRUE(KeyToKeyEquivalent(c.key, equivalent)) << c.label;
    EXPECT_EQ(equivalent.character, c.character) << c.label;
    EXPECT_EQ(equivalent.virtualKey, c.virtualKey) << c.label;
    EXPECT_EQ(equivalent.glyph, c.glyph) << c.label;
    EXPECT_EQ(equivalent.modifierByte, c.modifierByte) << c.label;
    EXPECT_EQ(KeyEquivalentLabel(c.key), c.label);
  }
  // Apart from 0, each of these is the first number after a run of keys, such as 5 after 1 to 4 or
  // 36 after the letters, so a range that is one too long shows up here.
  for (const int none : {0, 5, 36, 71, 91, 115, 168}) {
    KeyEquivalent equivalent;
    EXPECT_FALSE(KeyToKeyEquivalent({static_cast<EKey>(none), command}, equivalent)) << none;
    EXPECT_EQ(equivalent.character, 0u);
    EXPECT_EQ(equivalent.virtualKey, 255u);
  }
}

// The key table written out row by row, compared with the code for every key number and modifier combination.
TEST(MenuKeys, EveryKeyAndModifierMatchesTheTableWrittenOut) {
  // The initial values are also what KeyToKeyEquivalent must leave in its result when a key has no
  // equivalent.
  struct Row {
    bool has = false;
    char32_t character = 0;
    unsigned virtualKey = 255;
    unsigned glyph = 0;
  };
  const auto rowOf = [](int key) {
    Row row;
    const auto set = [&row](char32_t c, unsigned vk = 255, unsigned glyph = 0) { row = {true, c, vk, glyph}; };
    const std::string shifted = "!@#$%^&*()";
    const std::string plain = "`-=[]\\;',./";
    const std::string punctuation = "~_+{}|:\"<>?";
    const std::string keypad = ".+-*/=";
    const unsigned fkeys[] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111, 105, 107, 113};
    const unsigned fglyphs[] = {111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 135, 136, 137};
    if (key == 1) set(32, 49, 9);
    if (key == 2) set(8, 51, 23);
    if (key == 3) set(9, 48, 2);
    if (key == 4) set(13, 36, 11);
    // Key 10 gives 65, the letter A, and key 35 gives 90, the letter Z.
    if (key >= 10 && key <= 35) set(static_cast<char32_t>(65 + key - 10));
    if (key >= 40 && key <= 48) set(static_cast<char32_t>('1' + key - 40));
    if (key >= 150 && key <= 158) set(static_cast<char32_t>('1' + key - 150));
    // Zero comes after nine in both digit runs, so counting on from '1' would give ':' and it
    // needs a line of its own.
    if (key == 49 || key == 159) set('0');
    if (key >= 50 && key <= 59) set(static_cast<unsigned char>(shifted[key - 50]));
    if (key >= 60 && key <= 70) set(static_cast<unsigned char>(plain[key - 60]));
    if (key >= 80 && key <= 90) set(static_cast<unsigned char>(punctuation[key - 80]));
    if (key >= 160 && key <= 165) set(static_cast<unsigned char>(keypad[key - 160]));
    if (key == 99) set(27, 53, 27);
    // Fifteen keys, F1 to F15, index both arrays. Key 112 is F13: character 0xF704 + 12 = 0xF710,
    // virtual key 105, glyph 135.
    if (key >= 100 && key <= 114) set(0xF704 + (key - 100), fkeys[key - 100], fglyphs[key - 100]);
    if (key == 130) set(5, 114, 103);
    if (key == 131) set(127, 117, 10);
    if (key == 132) set(1, 115, 25);
    if (key == 133) set(4, 119, 16);
    if (key == 134) set(11, 116, 98);
    if (key == 135) set(12, 121, 107);
    // The arrows run left, right, up, down, and the virtual keys are not in rising order: up is
    // 126 and down 125. The third one gets character 28 + 2 = 30.
    const unsigned arrowKeys[] = {123, 124, 126, 125};
    const unsigned arrowGlyphs[] = {100, 101, 104, 106};
    if (key >= 140 && key <= 143)
      set(static_cast<char32_t>(28 + key - 140), arrowKeys[key - 140], arrowGlyphs[key - 140]);
    // This key has the same character, 27, as key 99; only the virtual key and the glyph tell them
    // apart.
    if (key == 166) set(27, 71, 28);
    if (key == 167) set(3, 76, 4);
    return row;
  };
  int checked = 0;
  // The range starts below zero and goes well past 167, the last key with a row, so numbers
  // outside the table are tried too.
  for (int key = -2; key < 260; ++key) {
    for (unsigned mods = 0; mods < 16; ++mods) {
      const CKeyboardMod modifiers(mods);
      // The expected byte is built from the modifier queries, so it does not depend on which bit
      // of the word stands for which key.
      unsigned byte = 0;
      if (modifiers.IsShift()) byte |= 1;
      if (modifiers.IsOption()) byte |= 2;
      if (modifiers.IsControl()) byte |= 4;
      if (!modifiers.IsCommand()) byte |= 8;
      const Row row = rowOf(key);
      KeyEquivalent got;
      ASSERT_EQ(KeyToKeyEquivalent({static_cast<EKey>(key), modifiers}, got), row.has) << key;
      EXPECT_EQ(got.character, row.character) << key;
      EXPECT_EQ(got.virtualKey, row.virtualKey) << key;
      EXPECT_EQ(got.glyph, row.glyph) << key;
      // Without a row the byte stays 0, even when Command is absent and the 8 would otherwise be
      // set.
      EXPECT_EQ(got.modifierByte, row.has ? byte : 0u) << key << " " << mods;
      ++checked;
    }
  }
  // Keys -2 to 259 are 262 numbers, times 16 modifier words makes 4192 rounds.
  EXPECT_EQ(checked, 262 * 16);
}

}  // namespace
}  // namespace Tarvo
