/*
 * Builds menu trees out of groups, leaves, separators and submenus and checks that the flat native
 * menu holds the leaves in tree order after inserts, removals and deletions. The fixture installs
 * an offscreen screen before a test body runs, so the native side can be read back as plain data.
 * Several tests edit a tree and compare NativeTexts with a literal list; the last one makes 600
 * seeded random edits and compares the native entries with Flatten, a separate walk over the tree.
 * Items go into a group as bare pointers, and one that is removed is the caller's to delete.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "framework/views/menu.h"
#include "framework/views/menu_text_item.h"
#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo {
namespace {

// Menus on the offscreen twin, whose native menus are plain data.
class MenuTree : public ::testing::Test {
 protected:
  // Declared before installed_, which takes a reference to it: members are built in this order and
  // destroyed in reverse, so the screen outlives its installation.
  os::screen::OffscreenScreen screen_;
  os::screen::ScopedScreen installed_{screen_};
};

// Reads the native side only, so a wrong index or a leftover entry shows up here even when the
// tree itself is right. A separator comes out as "-", which means that no leaf should use that
// text.
std::vector<std::string> NativeTexts(const CMenu& menu) {
  std::vector<std::string> texts;
  const os::screen::Menu& native = menu.GetNativeMenu();
  for (int i = 0; i < native.Count(); ++i) {
    texts.push_back(native.Item(i).separator ? std::string("-") : native.Item(i).text);
  }
  return texts;
}

CTextItem* Leaf(const char* text) { return new CTextItem(text, CItemID(), 0); }

// The group is already in the menu, and still empty, when its entries are added, so each one has
// to land between "b" and "z" rather than at the end.
TEST_F(MenuTree, GroupEntriesFollowTheEntriesBeforeItAndCloseUpOnRemoval) {
  CMenu menu(CMenuID(), 0);
  menu.AppendItem(Leaf("a"));
  menu.AppendItem(Leaf("b"));
  auto* group = new CGroupItem(CItemID());
  menu.AppendItem(group);
  menu.AppendItem(Leaf("z"));
  CMenuItem* first = Leaf("x1");
  CMenuItem* middle = Leaf("x2");
  CMenuItem* last = Leaf("x3");
  group->AppendItem(first);
  group->AppendItem(middle);
  group->AppendItem(last);
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"a", "b", "x1", "x2", "x3", "z"}));
  // Two entries stand before the group and two before x3 inside it: 2 + 2 = 4. Taking x2 out makes
  // it 3.
  EXPECT_EQ(last->GetNativeIndex(), 4u);

  EXPECT_EQ(group->RemoveItem(middle), middle);
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"a", "b", "x1", "x3", "z"}));
  EXPECT_EQ(last->GetNativeIndex(), 3u);
  EXPECT_EQ(middle->GetGroup(), nullptr);
  // RemoveItem gave the item back with no group, so it no longer goes away with the menu.
  delete middle;
}

TEST_F(MenuTree, RemovingANestedGroupTakesAllItsEntriesAndKeepsItsChildren) {
  CMenu menu(CMenuID(), 0);
  menu.AppendItem(Leaf("a"));
  auto* outer = new CGroupItem(CItemID());
  auto* inner = new CGroupItem(CItemID());
  outer->AppendItem(Leaf("o1"));
  outer->AppendItem(inner);
  inner->AppendItem(Leaf("i1"));
  inner->AppendItem(new CSeparatorItem());
  inner->AppendItem(Leaf("i2"));
  menu.AppendItem(outer);  // a filled group installs all of its entries in order
  menu.AppendItem(Leaf("z"));
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"a", "o1", "i1", "-", "i2", "z"}));

  EXPECT_EQ(menu.RemoveItem(outer), outer);
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"a", "z"}));
  // Items and native entries are counted differently: outer has two children, o1 and inner, but
  // stands for four entries, o1, i1, the separator and i2. Both counts survive the removal because
  // the subtree stays whole.
  EXPECT_EQ(outer->GetItemCount(), 2u);
  EXPECT_EQ(inner->GetItemCount(), 3u);
  EXPECT_EQ(outer->GetNativeCount(), 4u);
  delete outer;
}

TEST_F(MenuTree, InsertClampsAndNullsAndStrangersAreIgnored) {
  CMenu menu(CMenuID(), 0);
  menu.AppendItem(Leaf("a"));
  menu.AppendItem(Leaf("b"));
  // An index past the end appends: with two entries present, 100 acts as 2.
  menu.InsertItem(100, Leaf("c"));
  menu.InsertItem(0, nullptr);
  menu.PrependItem(Leaf("first"));
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"first", "a", "b", "c"}));

  // Lives on the stack and is never added, so the menu must neither find it nor take it over.
  CTextItem stranger("s", CItemID(), 0);
  EXPECT_EQ(menu.RemoveItem(&stranger), nullptr);
  EXPECT_EQ(menu.RemoveItem(nullptr), nullptr);
  EXPECT_EQ(menu.RemoveItemAt(4), nullptr);
  // An item that is not found is answered with the count. The valid indices here are 0 to 3, so 4
  // cannot be mistaken for a position.
  EXPECT_EQ(menu.IndexOf(&stranger), 4u);
  EXPECT_EQ(menu.NativeOffsetOf(&stranger), 4u);
  EXPECT_EQ(menu.GetNativeCount(), 4u);
}

TEST_F(MenuTree, FindingByIdSkipsSeparatorsAndSearchesDepthFirst) {
  const CItemID save("test/menu/save");
  const CMenuID sub("test/menu/sub");
  CMenu menu(CMenuID("test/menu/root"), 0);
  // Passing the menu to the constructor adds the item at once, without AppendItem.
  new CSeparatorItem(&menu);
  auto* group = new CGroupItem(CItemID("test/menu/group"));
  menu.AppendItem(group);
  auto* saveItem = new CTextItem("Save", save, 0);
  group->AppendItem(saveItem);
  auto* submenu = new CMenu(sub, 0);
  group->AppendItem(submenu);

  // A default ID matches nothing, although the separator, which was given no ID, comes first in
  // the menu.
  EXPECT_EQ(menu.FindItem(CItemID()), nullptr);
  EXPECT_EQ(menu.FindItem(save), saveItem);
  EXPECT_EQ(menu.FindItem(CItemID("test/menu/group")), group);
  EXPECT_EQ(menu.FindMenu(sub), submenu);
  // The search for a menu starts with the menu it is called on, not with its children.
  EXPECT_EQ(menu.FindMenu(CMenuID("test/menu/root")), &menu);
  EXPECT_EQ(menu.FindMenu(CMenuID("test/menu/none")), nullptr);
}

TEST_F(MenuTree, TheApplicationPlaceholderAnswersForEveryEntryAfterIt) {
  CMenu menu(CMenuID(), 0);
  auto* placeholder = new CAppleItems(&menu);
  CTextItem* about = Leaf("About");
  menu.PrependItem(about);
  // Entries that the application menu adds to its native menu itself.
  for (const char* text : {"Services", "Hide", "Quit"}) {
    os::screen::MenuItem entry;
    entry.text = text;
    // Inserting at the current count appends. These entries exist on the native side only, with no
    // item in the tree behind them.
    menu.InsertNativeEntry(static_cast<std::uint32_t>(menu.GetNativeMenu().Count()), entry);
  }
  // The three entries are not counted as the placeholder's own, yet a lookup at native indices 1
  // to 3 leads to it. "About" was prepended and keeps index 0.
  EXPECT_EQ(placeholder->GetNativeCount(), 0u);
  EXPECT_EQ(menu.GetItemAtNativeIndex(0), about);
  for (std::uint32_t index = 1; index <= 3; ++index) EXPECT_EQ(menu.GetItemAtNativeIndex(index), placeholder);
  EXPECT_EQ(placeholder->GetItemID(), CItemID("tarvo/item/appleItems"));
}

TEST_F(MenuTree, AGroupWithoutAMenuAtTheTopHasNoNativeLocation) {
  CGroupItem group{CItemID()};
  CMenuItem* leaf = Leaf("a");
  group.AppendItem(leaf);
  group.AppendItem(Leaf("b"));
  CMenu* menu = nullptr;
  // Starts at a value other than 0, so that the check below proves the failing call resets it.
  std::uint32_t index = 7;
  EXPECT_FALSE(leaf->GetNativeLocation(menu, index));
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(group.GetNativeCount(), 2u);
  delete group.RemoveItemAt(0);
  EXPECT_EQ(group.GetItemCount(), 1u);
}

TEST_F(MenuTree, DestroyingItemsAnywhereTakesTheirEntriesWithThem) {
  CMenu menu(CMenuID(), 0);
  menu.AppendItem(Leaf("a"));
  auto* group = new CGroupItem(CItemID());
  menu.AppendItem(group);
  CMenuItem* inner = Leaf("g1");
  group->AppendItem(inner);
  group->AppendItem(Leaf("g2"));
  menu.AppendItem(Leaf("z"));
  // Deleting an item that is still in a group takes it out of the group and the native menu first;
  // no RemoveItem is needed.
  delete inner;
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"a", "g2", "z"}));
  delete group;
  EXPECT_EQ(NativeTexts(menu), (std::vector<std::string>{"a", "z"}));
  menu.DeleteAllItems();
  EXPECT_EQ(menu.GetNativeMenu().Count(), 0);
}

// The leaves in tree order, as an independent walk over the tree sees them.
void Flatten(CMenuItem& item, std::vector<CMenuItem*>& leaves) {
  // Separators count as leaves too, since each one has a native entry. Groups add nothing
  // themselves, only what they contain.
  if (dynamic_cast<CSoloItem*>(&item) != nullptr) {
    leaves.push_back(&item);
    return;
  }
  for (std::uint32_t i = 0; i < item.GetItemCount(); ++i) Flatten(*item.GetItem(i), leaves);
}

std::string Numbered(const char* prefix, int number) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%d", prefix, number);
  return text;
}

// Drops the groups of a removed subtree from the list of places to edit.
void ForgetGroups(CMenuItem& item, std::vector<CGroupItem*>& groups) {
  auto* group = dynamic_cast<CGroupItem*>(&item);
  if (group == nullptr) return;
  // The caller deletes the subtree right afterwards, and a group left in the list would be a
  // dangling pointer that a later step could pick.
  std::erase(groups, group);
  for (std::uint32_t i = 0; i < group->GetItemCount(); ++i) ForgetGroups(*group->GetItem(i), groups);
}

TEST_F(MenuTree, AfterRandomEditsTheNativeEntriesAreTheFlattenedTree) {
  // The fixed seed makes each run perform the same edits, so a failure can be repeated.
  std::mt19937 random(19);
  CMenu menu(CMenuID(), 0);
  // The menu is itself a group and is never removed, so the list is never empty and the modulo
  // below never divides by zero.
  std::vector<CGroupItem*> groups{&menu};
  int made = 0;
  for (int step = 0; step < 600; ++step) {
    CGroupItem* group = groups[random() % groups.size()];
    const std::uint32_t count = group->GetItemCount();
    switch (random() % 6) {
      case 0:
      case 1: {
        auto* item = new CTextItem(Numbered("t", made++).c_str(), CItemID(), random() % 2 ? 0x14 : 0);
        // The range goes one past the valid positions to exercise the clamping: with three items
        // the index runs from 0 to 4, and 4 must act as 3.
        group->InsertItem(static_cast<std::uint32_t>(random() % (count + 2)), item);
        break;
      }
      case 2: {
        auto* child = new CGroupItem(CItemID());
        group->InsertItem(static_cast<std::uint32_t>(random() % (count + 1)), child);
        // The new group is empty now but can be picked in later steps, which is how nesting and
        // edits deep in the tree come about.
        groups.push_back(child);
        break;
      }
      case 3:
        group->InsertItem(count, new CSeparatorItem());
        break;
      case 4: {
        // An empty group has nothing to remove, and the modulo would divide by zero.
        if (count == 0) break;
        CMenuItem* removed = group->RemoveItemAt(static_cast<std::uint32_t>(random() % count));
        ForgetGroups(*removed, groups);
        delete removed;
        break;
      }
      default: {
        if (count == 0) break;
        CMenuItem* item = group->GetItem(static_cast<std::uint32_t>(random() % count));
        // The item can be a group or a separator as well as a leaf. The checks at the end
        // therefore read the expected state from the leaves instead of keeping a record of the
        // edits.
        item->SetEnabled(random() % 2 == 0, nullptr, 0);
        item->SetChecked(random() % 2 == 0, nullptr, 0);
        item->SetText(Numbered("u", step).c_str(), nullptr, 0);
        break;
      }
    }
  }
  std::vector<CMenuItem*> leaves;
  Flatten(menu, leaves);
  // Keeps the comparison from passing on a tree that ended up nearly empty.
  ASSERT_GT(leaves.size(), 20u);
  const os::screen::Menu& native = menu.GetNativeMenu();
  ASSERT_EQ(native.Count(), static_cast<int>(leaves.size()));
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const os::screen::MenuItem& entry = native.Item(static_cast<int>(i));
    const bool separator = dynamic_cast<CSeparatorItem*>(leaves[i]) != nullptr;
    EXPECT_EQ(entry.separator, separator) << i;
    if (separator) continue;
    EXPECT_EQ(entry.text, leaves[i]->GetText().ToNative()) << i;
    EXPECT_EQ(entry.enabled, leaves[i]->IsEnabled()) << i;
    EXPECT_EQ(entry.checked, leaves[i]->IsChecked()) << i;
    // Checks the opposite direction as well, from a native index back to the item in the tree.
    EXPECT_EQ(menu.GetItemAtNativeIndex(static_cast<std::uint32_t>(i)), leaves[i]) << i;
  }
}

}  // namespace
}  // namespace Tarvo
