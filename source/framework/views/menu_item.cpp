/*
 * Keeps a tree of menu items and the flat list of native menu entries in step. An item finds its
 * native position by climbing through its groups, each adding the entries of the children in
 * front, until an item answers with a menu. Insertion, removal, refresh and update then walk back
 * down, each item taking a running index and returning the one for its neighbour. An item
 * therefore has to be in its group's list, with its group pointer set, whenever its native entries
 * are touched.
 */
#include "framework/views/menu_item.h"

#include "framework/core/messaging/messenger.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/views/menu.h"

namespace Tarvo {

CItemID AppleItemsID() { return GetFrameworkMenuIDs().appleItems; }

// Derived overrides are already gone here, so Uninstall would see a native count of 0 and remove
// nothing. That is why CSoloItem and CGroupItem call Detach in their own destructors.
CMenuItem::~CMenuItem() {
  if (group_ != nullptr) group_->RemoveItem(this);
}

// 0 means either the first child or no group at all; GetGroup tells them apart.
std::uint32_t CMenuItem::GetIndex() const { return group_ != nullptr ? group_->IndexOf(this) : 0; }

CMessenger* CMenuItem::GetTarget() { return group_ != nullptr ? group_->GetTarget() : nullptr; }

CMenu* CMenuItem::GetMenu() { return group_ != nullptr ? group_->GetMenu() : nullptr; }

std::uint32_t CMenuItem::GetNativeIndex() { return group_ != nullptr ? group_->NativeIndexOf(this) : 0; }

bool CMenuItem::GetNativeLocation(CMenu*& menu, std::uint32_t& index) {
  menu = GetMenu();
  if (menu == nullptr) {
    index = 0;
    return false;
  }
  index = GetNativeIndex();
  return true;
}

void CMenuItem::Install() {
  CMenu* menu = nullptr;
  std::uint32_t index = 0;
  if (GetNativeLocation(menu, index)) InsertNative(*menu, index);
}

void CMenuItem::Uninstall() {
  CMenu* menu = nullptr;
  std::uint32_t index = 0;
  // RemoveNative takes the end of the range, not its start: an item at 3 with two entries passes
  // 5.
  if (GetNativeLocation(menu, index)) RemoveNative(*menu, index + GetNativeCount());
}

void CMenuItem::Detach() {
  if (group_ == nullptr) return;
  group_->RemoveItem(this);
  // RemoveItem clears the pointer only for an item it finds in its list; this covers the rest.
  group_ = nullptr;
}

CMenuItem* CMenuItem::GetItemAtNativeIndex(std::uint32_t nativeIndex) {
  // The walk starts counting at this item's own first entry, so the position asked for is still
  // one in the root menu, not relative to the item.
  std::uint32_t counter = GetNativeIndex();
  return FindAtNativeIndex(nativeIndex, counter);
}

void CMenuItem::Refresh() {
  CMenu* menu = nullptr;
  std::uint32_t index = 0;
  if (GetNativeLocation(menu, index)) RefreshNative(*menu, index);
}

void CMenuItem::UpdateState(bool keysOnly, bool menusOnly) {
  CMessenger* target = GetTarget();
  CMenu* menu = nullptr;
  std::uint32_t index = 0;
  if (!GetNativeLocation(menu, index)) return;
  if (target != nullptr) {
    UpdateWithTarget(*target, *menu, index, keysOnly, menusOnly);
  } else {
    RefreshNative(*menu, index);
  }
}

CGroupItem::~CGroupItem() {
  // Detaching comes first, while the children still count, and takes all their native entries out
  // in one pass. The group then has no menu, so deleting the children touches nothing native.
  Detach();
  DeleteAllItems();
}

// Nothing here takes the item out of a former group, so it must have been removed from there
// first.
void CGroupItem::InsertItem(std::uint32_t index, CMenuItem* item) {
  if (item == nullptr) return;
  if (index > GetItemCount()) index = GetItemCount();
  items_.Insert(item, index);
  item->SetGroup(this);
  item->Install();
}

CMenuItem* CGroupItem::RemoveItem(CMenuItem* item) {
  if (item == nullptr) return nullptr;
  const std::uint32_t index = IndexOf(item);
  return index < GetItemCount() ? RemoveItemAt(index) : nullptr;
}

CMenuItem* CGroupItem::RemoveItemAt(std::uint32_t index) {
  if (index >= GetItemCount()) return nullptr;
  CMenuItem* item = items_[index];
  item->Uninstall();  // while it still counts for the native positions
  item->SetGroup(nullptr);
  items_.RemoveAt(index);
  return item;
}

void CGroupItem::RemoveAllItems() {
  // Going from the last child down keeps the remaining indices valid as the list shrinks.
  for (std::uint32_t i = GetItemCount(); i > 0; --i) RemoveItemAt(i - 1);
}

void CGroupItem::DeleteAllItems() {
  for (std::uint32_t i = GetItemCount(); i > 0; --i) delete RemoveItemAt(i - 1);
}

std::uint32_t CGroupItem::IndexOf(const CMenuItem* item) const {
  if (item == nullptr) return GetItemCount();
  const std::int32_t index = items_.IndexOf(item);
  return index < 0 ? GetItemCount() : static_cast<std::uint32_t>(index);
}

std::uint32_t CGroupItem::NativeOffsetOf(const CMenuItem* item) const {
  std::uint32_t offset = 0;
  for (CMenuItem* child : items_) {
    if (child == item) break;
    offset += child->GetNativeCount();
  }
  return offset;
}

// Offsets add up level by level: a group starting at 4 whose first two children hold one and three
// entries puts its third child at 8.
std::uint32_t CGroupItem::NativeIndexOf(const CMenuItem* item) { return GetNativeIndex() + NativeOffsetOf(item); }

void CGroupItem::ClearItems() {
  Detach();
  RemoveAllItems();
}

void CGroupItem::DisposeItems() {
  Detach();
  DeleteAllItems();
}

std::uint32_t CGroupItem::GetNativeCount() const {
  std::uint32_t count = 0;
  for (CMenuItem* child : items_) count += child->GetNativeCount();
  return count;
}

std::uint32_t CGroupItem::InsertNative(CMenu& menu, std::uint32_t index) {
  for (CMenuItem* child : items_) index = child->InsertNative(menu, index);
  return index;
}

std::uint32_t CGroupItem::RemoveNative(CMenu& menu, std::uint32_t end) {
  // Backwards, so that a removal never shifts an entry still to be removed. Three single entries
  // at 3 to 5 arrive with end 6, go as 5, 4, 3, and 3 is returned.
  for (std::uint32_t i = GetItemCount(); i > 0; --i) end = items_[i - 1]->RemoveNative(menu, end);
  return end;
}

CMenu* CGroupItem::FindMenu(CMenuID id) {
  for (CMenuItem* child : items_) {
    if (CMenu* found = child->FindMenu(id)) return found;
  }
  return nullptr;
}

CMenuItem* CGroupItem::FindItem(CItemID id) {
  // A zero id finds nothing, even where a child's own id is zero.
  if (id == 0) return nullptr;
  if (id == GetItemID()) return this;
  for (CMenuItem* child : items_) {
    if (CMenuItem* found = child->FindItem(id)) return found;
  }
  return nullptr;
}

CMenuItem* CGroupItem::FindAtNativeIndex(std::uint32_t nativeIndex, std::uint32_t& counter) {
  for (CMenuItem* child : items_) {
    if (CMenuItem* found = child->FindAtNativeIndex(nativeIndex, counter)) return found;
  }
  return nullptr;
}

std::uint32_t CGroupItem::RefreshNative(CMenu& menu, std::uint32_t index) {
  for (CMenuItem* child : items_) index = child->RefreshNative(menu, index);
  return index;
}

std::uint32_t CGroupItem::UpdateWithTarget(CMessenger& target, CMenu& menu, std::uint32_t index, bool keysOnly,
                                           bool menusOnly) {
  // A plain group passes over its children in this mode but still returns the index after their
  // entries, or the following siblings would update the wrong ones.
  if (menusOnly) return index + GetNativeCount();
  for (CMenuItem* child : items_) index = child->UpdateWithTarget(target, menu, index, keysOnly, false);
  return index;
}

bool CGroupItem::HandleKeyEquivalent(CKeyboardMessage& message) {
  // Children are asked in item order and the first that handles the key ends the search.
  for (CMenuItem* child : items_) {
    if (child->HandleKeyEquivalent(message)) return true;
  }
  return false;
}

std::uint32_t CSoloItem::RemoveNative(CMenu& menu, std::uint32_t end) {
  menu.RemoveNativeEntry(end - 1);
  return end - 1;
}

CMenuItem* CSoloItem::FindAtNativeIndex(std::uint32_t nativeIndex, std::uint32_t& counter) {
  const bool here = nativeIndex == counter;
  // Counted up on a match or not, since the next leaf relies on it.
  ++counter;
  return here ? this : nullptr;
}

CSeparatorItem::CSeparatorItem(CMenu* menu) : CSeparatorItem() {
  if (menu != nullptr) menu->AppendItem(this);
}

std::uint32_t CSeparatorItem::InsertNative(CMenu& menu, std::uint32_t index) {
  os::screen::MenuItem entry;
  entry.separator = true;
  entry.enabled = false;
  menu.InsertNativeEntry(index, entry);
  return index + 1;
}

CAppleItems::CAppleItems(CMenu* applicationMenu) : CMenuItem(AppleItemsID()) {
  if (applicationMenu != nullptr) applicationMenu->AppendItem(this);
}

CMenuSelection::CMenuSelection(CMenuItem* item, CKeyboardMod modifiers, CSystemTime time, bool byKey, bool repeat)
    : item_(item), menu_(item != nullptr ? item->GetMenu() : nullptr), modifiers_(modifiers), time_(time) {
  flags_.Set(kByKey, byKey);
  flags_.Set(kRepeat, repeat);
}

}  // namespace Tarvo
