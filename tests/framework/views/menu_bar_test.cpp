/*
 * Checks the menu bar against an offscreen screen: its own list of menus, the native menu that
 * mirrors it, and the updates and key presses it passes on. Native entries appear only once an
 * observer is attached, so the tests that look at the bar's native menu attach one first. A menu
 * made with a bar joins that bar's list at once and is deleted with it unless it was removed
 * before. Updates and commands end in a target that records the ids it was given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/messaging/key_table.h"
#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"
#include "framework/core/registry/framework_names.h"
#include "framework/views/application_menu.h"
#include "framework/views/menu_bar.h"
#include "framework/views/menu_text_item.h"
#include "os/screen/offscreen/offscreen_screen.h"
#include "os/special_folders.h"

namespace Tarvo {
namespace {

// Shows a bar as the desktop does: attaching installs every menu again without adding it to the list.
class Observer : public CMenuBarObserver {
 public:
  int changes = 0;
  bool detached = false;
  // The observer is set before the menus go in, because a bar without one keeps its native menu
  // empty.
  void Attach(CMenuBarBase& bar) {
    bar.SetObserver(this);
    for (std::uint32_t i = 0; i < bar.GetMenuCount(); ++i) bar.InsertMenu(i, bar.GetMenuAt(i), false);
  }
  void Detach() override { detached = true; }
  void MenusChanged() override { ++changes; }
};

// Enables whatever it is asked about and takes every command, so an item made with flags 0 turns
// enabled exactly when an update has reached it.
class Target : public CMessenger {
 public:
  std::vector<std::uint32_t> asked;
  std::vector<std::uint32_t> commands;
  int notices = 0;
  bool DoMenu(CMenuMessage& message) override {
    asked.push_back(message.GetWhat());
    message.EnableItem(true);
    return true;
  }
  bool DoCommand(CCommandMessage& command) override {
    commands.push_back(command.GetWhat());
    return true;
  }
  void OnNotify(std::int32_t, bool) override { ++notices; }
};

class MenuBar : public ::testing::Test {
 protected:
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (int i = 0; i < bar.GetNativeMenu().Count(); ++i) titles.push_back(bar.GetNativeMenu().Item(i).text);
    return titles;
  }

  // Members are destroyed in reverse order: the bar and its menus go first, while the screen is
  // still installed.
  os::screen::OffscreenScreen screen;
  os::screen::ScopedScreen installed{screen};
  CMenuBarBase bar;
};

TEST_F(MenuBar, AnAttachedBarMirrorsItsMenusAndADestroyedMenuLeavesNoEntry) {
  auto* file = new CMenu(&bar, "&File", CMenuID("test/bar/file"), 0);
  auto* edit = new CMenu(&bar, "Edit", CMenuID("test/bar/edit"), 0);
  new CMenu(&bar, "View", CMenuID("test/bar/view"), 0);
  EXPECT_EQ(bar.GetNativeMenu().Count(), 0);  // no observer yet: the list only

  // A local observer dies before the fixture's bar, which is why the test detaches it at the end.
  Observer observer;
  observer.Attach(bar);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"File", "Edit", "View"}));
  EXPECT_EQ(bar.GetNativeMenu().Item(0).submenu, &file->GetNativeMenu());
  auto* help = new CMenu(&bar, "Help", CMenuID("test/bar/help"), 0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"File", "Edit", "View", "Help"}));
  EXPECT_GT(observer.changes, 0);

  // Removal hands the menu to the caller, who must delete it; the native entry stays until then.
  EXPECT_EQ(bar.RemoveMenu(edit), edit);
  EXPECT_EQ(edit->GetMenuBar(), nullptr);
  EXPECT_EQ(bar.GetMenuCount(), 3u);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"File", "Edit", "View", "Help"}));  // removed, not destroyed
  delete edit;
  EXPECT_EQ(Titles(), (std::vector<std::string>{"File", "View", "Help"}));
  delete help;  // still in the bar: leaves the list and the native menu
  EXPECT_EQ(bar.GetMenuCount(), 2u);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"File", "View"}));

  bar.DetachObserver();
  EXPECT_TRUE(observer.detached);
  EXPECT_EQ(bar.GetObserver(), nullptr);
}

TEST_F(MenuBar, TheNativeEntriesFollowTitlesAndEnabling) {
  Observer observer;
  observer.Attach(bar);
  // kEnabled sets the present state, so the entry starts enabled without any update.
  auto* menu = new CMenu(&bar, "Edit", CMenuID(), MenuFlags::kEnabled);
  EXPECT_TRUE(bar.GetNativeMenu().Item(0).enabled);
  menu->SetText("&Image", nullptr, 0);
  menu->SetEnabled(false, nullptr, 0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Image"}));
  EXPECT_FALSE(bar.GetNativeMenu().Item(0).enabled);
  bar.DetachObserver();  // the observer goes before the bar
}

// A removed menu outlives its bar and has to be deleted by the test. Deleting the bar also
// detaches the observer, so this one needs no DetachObserver call.
TEST_F(MenuBar, DeletingTheBarDeletesOnlyTheMenusStillInIt) {
  auto* bar2 = new CMenuBarBase();
  Observer observer;
  auto* kept = new CMenu(bar2, "Kept", CMenuID(), 0);
  new CMenu(bar2, "Gone", CMenuID(), 0);
  observer.Attach(*bar2);
  // Both menus have id 0. Removal by id accepts 0 and takes the first match, unlike FindMenu,
  // which answers null for it.
  EXPECT_EQ(bar2->RemoveMenuById(CMenuID()), kept);  // the first with the id
  delete bar2;
  EXPECT_TRUE(observer.detached);
  EXPECT_EQ(kept->GetMenuBar(), nullptr);
  delete kept;  // its entry went with the bar
}

// The separator is made without an id, yet a search for id 0 must not return it. Removing by an
// unknown id or at an index past the end answers null instead of failing.
TEST_F(MenuBar, LookupsWithIdZeroFindNothing) {
  auto* menu = new CMenu(&bar, "Edit", CMenuID("test/bar/edit"), 0);
  new CSeparatorItem(menu);
  auto* cut = new CCommandItem(menu, "Cut", CItemID("test/bar/cut"), 0);
  EXPECT_EQ(bar.FindItem(CItemID()), nullptr);
  EXPECT_EQ(bar.FindMenu(CMenuID()), nullptr);
  EXPECT_EQ(bar.FindItem(CItemID("test/bar/cut")), cut);
  EXPECT_EQ(bar.FindMenu(CMenuID("test/bar/edit")), menu);
  EXPECT_EQ(bar.RemoveMenuById(CMenuID("test/bar/none")), nullptr);
  EXPECT_EQ(bar.RemoveMenuAt(5), nullptr);
}

TEST_F(MenuBar, UpdatesGoThroughTheBarsTarget) {
  Target target;
  bar.SetTarget(&target);
  auto* menu = new CMenu(&bar, "Edit", CMenuID("test/bar/edit"), 0);
  auto* cut = new CCommandItem(menu, "Cut", CItemID("test/bar/cut"), 0);

  // The second argument limits the update to the menus themselves: Cut is not asked about and
  // stays disabled, and no notice is sent.
  bar.Update(false, true);
  EXPECT_EQ(target.notices, 0);
  // A menu's id arrives as the message's number, so the same name must give the same number as a
  // CItemID and as a CMenuID.
  EXPECT_EQ(target.asked, (std::vector<std::uint32_t>{CItemID("test/bar/edit")}));
  EXPECT_FALSE(cut->IsEnabled());

  target.asked.clear();
  bar.Update(false, false);
  EXPECT_EQ(target.notices, 2);  // the bar's notice and the menu's
  EXPECT_EQ(target.asked, (std::vector<std::uint32_t>{CItemID("test/bar/edit"), CItemID("test/bar/cut")}));
  EXPECT_TRUE(cut->IsEnabled());
}

TEST_F(MenuBar, TheFirstMenuThatTakesAKeyEndsTheSearch) {
  Target target;
  bar.SetTarget(&target);
  // Key numbers 10 to 35 are the letters, so 28 is the nineteenth letter, S.
  const CKeySpec commandS{static_cast<EKey>(28), CKeyboardMod(CKeyboardMod::kCommand)};
  auto* file = new CMenu(&bar, "File", CMenuID(), 0);
  new CCommandItem(file, "Save", commandS, CItemID("test/bar/save"), 0);
  auto* other = new CMenu(&bar, "Other", CMenuID(), 0);
  new CCommandItem(other, "Also S", commandS, CItemID("test/bar/also"), 0);
  // Both items start disabled. This update, limited to items with keys, enables the two of them,
  // so only the order of the menus decides which one gets the key.
  bar.Update(true, false);

  const CKeyInfo s{GetKeyCodeForCharIndex(28), 0};
  CKeyboardMessage key(GetFrameworkNames().keyDown, s, CKeyboardMod(CKeyboardMod::kCommand));
  EXPECT_TRUE(bar.HandleKeyEquivalent(key));
  EXPECT_EQ(target.commands, (std::vector<std::uint32_t>{CItemID("test/bar/save")}));
  CMenuBarBase empty;
  EXPECT_FALSE(empty.HandleKeyEquivalent(key));
}

// The menu adds its own entries after the items put into it. The Hide and Quit rows contain the
// application's name, so the expected titles are built from the same source at run time.
TEST_F(MenuBar, TheApplicationMenuEndsWithItsOwnEntries) {
  auto* menu = new CAppleMenu(&bar, GetFrameworkMenuIDs().apple);
  auto* about = new CCommandItem("About...", GetFrameworkMenuIDs().about, 0);
  menu->PrependItem(about);
  const std::string name = os::ApplicationName();
  const os::screen::Menu& native = menu->GetNativeMenu();
  struct Row {
    const std::string text;
    bool separator, enabled;
    const char* key;
  };
  const Row rows[] = {
      {"About...", false, false, ""},          {"", true, false, ""},
      {"Services", false, false, ""},          {"", true, false, ""},
      {"Hide " + name, false, true, "Ctrl+H"}, {"Hide Others", false, false, "Ctrl+Alt+H"},
      {"Show All", false, false, ""},          {"", true, false, ""},
      {"Quit " + name, false, true, "Ctrl+Q"},
  };
  ASSERT_EQ(native.Count(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(native.Item(i).separator, rows[i].separator) << i;
    // For a separator only the separator flag is compared; its text, enabling and key are not
    // looked at.
    if (rows[i].separator) continue;
    EXPECT_EQ(native.Item(i).text, rows[i].text) << i;
    EXPECT_EQ(native.Item(i).enabled, rows[i].enabled) << i;
    EXPECT_EQ(native.Item(i).keyLabel, rows[i].key) << i;
  }
  EXPECT_EQ(menu->GetItemAtNativeIndex(0), about);
  // Native entries 1 to 8, separators included, all map back to one item, so an index alone does
  // not tell Hide from Quit; the entry's id does.
  for (std::uint32_t i = 1; i < 9; ++i) EXPECT_EQ(menu->GetItemAtNativeIndex(i), menu->GetApplicationItems()) << i;
  EXPECT_EQ(native.Item(8).id, CAppleMenu::kQuitEntry);
  EXPECT_EQ(menu->GetText(), CString(char32_t{0x14}));
  EXPECT_EQ(bar.FindMenu(GetFrameworkMenuIDs().apple), menu);
  delete menu;  // lets its items go without deleting them: they belong to whoever added them
  EXPECT_EQ(bar.GetMenuCount(), 0u);
  // The item no longer points at the deleted menu, so deleting it next does not reach back into
  // freed memory.
  EXPECT_EQ(about->GetGroup(), nullptr);
  delete about;
}

// The ids must resolve to exactly these names, so renaming one in the registry fails here.
TEST_F(MenuBar, TheFrameworkNamesAreRegistered) {
  const FrameworkMenuIDs& ids = GetFrameworkMenuIDs();
  EXPECT_TRUE(IsIDNamed(ids.apple, "tarvo/menu/apple"));
  EXPECT_TRUE(IsIDNamed(ids.undo, "tarvo/command/undo"));
  EXPECT_TRUE(IsIDNamed(ids.preferences, "tarvo/command/preferences"));
  EXPECT_TRUE(IsIDNamed(ids.appleItems, "tarvo/item/appleItems"));
}

}  // namespace
}  // namespace Tarvo
