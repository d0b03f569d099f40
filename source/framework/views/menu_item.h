// The menu item tree. A native menu is one flat list of entries while the framework's items nest in groups, so
// every item knows how many native entries it occupies (a leaf one, a group the sum of its children, the
// application-items placeholder none) and where its entries start in the native menu of the CMenu at the root of
// its tree. Inserting, removing, refreshing and finding items by native position rest on that arithmetic, so a
// group can be filled, emptied or moved after the native menu exists and the native entries follow.
#pragma once

#include <cstdint>

#include "framework/core/memory/list.h"
#include "framework/core/messaging/flags.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/registry/identifiers.h"
#include "framework/core/text/string.h"

namespace Tarvo {

class CGroupItem;
class CMenu;
class CMenuSelection;
class CMessenger;
class CKeyboardMessage;

class CMenuItem {
 public:
  explicit CMenuItem(CItemID id) : id_(id) {}
  CMenuItem(const CMenuItem&) = delete;
  CMenuItem& operator=(const CMenuItem&) = delete;
  // Leaves the group that still holds the item.
  virtual ~CMenuItem();

  CGroupItem* GetGroup() const { return group_; }
  CItemID GetItemID() const { return id_; }

  virtual void SetGroup(CGroupItem* group) { group_ = group; }
  virtual std::uint32_t GetIndex() const;
  virtual CMessenger* GetTarget();
  virtual CMenu* GetMenu();
  virtual std::uint32_t GetNativeIndex();
  // The root menu and this item's first native position there; false (both cleared) outside a menu.
  virtual bool GetNativeLocation(CMenu*& menu, std::uint32_t& index);
  virtual std::uint32_t GetItemCount() const { return 0; }
  virtual std::uint32_t GetNativeCount() const { return 0; }
  virtual CMenuItem* GetItem(std::uint32_t /*index*/) { return nullptr; }

  virtual void Install();
  // Creates the item's native entries at index; answers the index after them.
  virtual std::uint32_t InsertNative(CMenu& /*menu*/, std::uint32_t index) { return index; }
  virtual void Uninstall();
  // Removes the item's native entries, which end just before `end`, last first; answers the new end.
  virtual std::uint32_t RemoveNative(CMenu& /*menu*/, std::uint32_t end) { return end; }
  virtual void Detach();

  virtual CMenu* FindMenu(CMenuID /*id*/) { return nullptr; }
  virtual CMenuItem* FindItem(CItemID id) { return id == id_ ? this : nullptr; }
  // The leaf that owns the native entry at that position of the root menu.
  virtual CMenuItem* GetItemAtNativeIndex(std::uint32_t nativeIndex);
  // Walks in native order; `counter` is the native position of the next entry.
  virtual CMenuItem* FindAtNativeIndex(std::uint32_t /*nativeIndex*/, std::uint32_t& /*counter*/) { return nullptr; }

  // With a null menu the item finds its native location itself.
  virtual bool IsEnabled() const { return true; }
  virtual void SetEnabled(bool /*enabled*/, CMenu* /*menu*/, std::uint32_t /*index*/) {}
  virtual bool IsChecked() const { return false; }
  virtual void SetChecked(bool /*checked*/, CMenu* /*menu*/, std::uint32_t /*index*/) {}
  virtual CString GetText() const { return CString(); }
  virtual void SetText(const CString& /*text*/, CMenu* /*menu*/, std::uint32_t /*index*/) {}

  virtual void Refresh();
  // Brings the native entries back to the item's own defaults; answers the index after them.
  virtual std::uint32_t RefreshNative(CMenu& /*menu*/, std::uint32_t index) { return index; }
  // Asks the target chain for the item's state; with no target the defaults return. Keys only restricts the pass
  // to items with a key equivalent; menus only lets only the menus ask.
  virtual void UpdateState(bool keysOnly, bool menusOnly);
  virtual std::uint32_t UpdateWithTarget(CMessenger& /*target*/, CMenu& /*menu*/, std::uint32_t index,
                                         bool /*keysOnly*/, bool /*menusOnly*/) {
    return index;
  }
  virtual bool HandleKeyEquivalent(CKeyboardMessage& /*message*/) { return false; }
  virtual std::int32_t Choose(CMenuSelection& /*selection*/) { return 0; }

 private:
  CGroupItem* group_ = nullptr;
  CItemID id_;
};

// A container of items; it owns its children, and deleting it deletes them.
class CGroupItem : public CMenuItem {
 public:
  explicit CGroupItem(CItemID id) : CMenuItem(id), items_(kItemQuantum) {}
  ~CGroupItem() override;

  // A null item is ignored; an index past the count appends. The item is stored before it installs, so that it
  // finds its final native position.
  virtual void InsertItem(std::uint32_t index, CMenuItem* item);
  virtual void AppendItem(CMenuItem* item) { InsertItem(GetItemCount(), item); }
  virtual void PrependItem(CMenuItem* item) { InsertItem(0, item); }
  // Removal hands the item back undeleted, its native entries gone; null when it is not a child.
  virtual CMenuItem* RemoveItem(CMenuItem* item);
  virtual CMenuItem* RemoveItemAt(std::uint32_t index);
  virtual void RemoveAllItems();
  virtual void DeleteItem(CMenuItem* item) { delete RemoveItem(item); }
  virtual void DeleteItemAt(std::uint32_t index) { delete RemoveItemAt(index); }
  virtual void DeleteAllItems();
  // The item count when the item is null or not a child.
  virtual std::uint32_t IndexOf(const CMenuItem* item) const;
  virtual std::uint32_t NativeOffsetOf(const CMenuItem* item) const;
  virtual std::uint32_t NativeIndexOf(const CMenuItem* item);
  virtual void ClearItems();
  virtual void DisposeItems();

  std::uint32_t GetItemCount() const override { return items_.GetCount(); }
  std::uint32_t GetNativeCount() const override;
  // The index must be below the count.
  CMenuItem* GetItem(std::uint32_t index) override { return items_[index]; }
  std::uint32_t InsertNative(CMenu& menu, std::uint32_t index) override;
  std::uint32_t RemoveNative(CMenu& menu, std::uint32_t end) override;
  CMenu* FindMenu(CMenuID id) override;
  CMenuItem* FindItem(CItemID id) override;
  CMenuItem* FindAtNativeIndex(std::uint32_t nativeIndex, std::uint32_t& counter) override;
  std::uint32_t RefreshNative(CMenu& menu, std::uint32_t index) override;
  std::uint32_t UpdateWithTarget(CMessenger& target, CMenu& menu, std::uint32_t index, bool keysOnly,
                                 bool menusOnly) override;
  bool HandleKeyEquivalent(CKeyboardMessage& message) override;

 private:
  static constexpr std::uint64_t kItemQuantum = 64;
  CList<CMenuItem> items_;
};

// A leaf of exactly one native entry; each concrete leaf creates that entry in InsertNative.
class CSoloItem : public CMenuItem {
 public:
  explicit CSoloItem(CItemID id) : CMenuItem(id) {}
  ~CSoloItem() override { Detach(); }

  std::uint32_t GetItemCount() const override { return 1; }
  std::uint32_t GetNativeCount() const override { return 1; }
  CMenuItem* GetItem(std::uint32_t /*index*/) override { return this; }
  std::uint32_t RemoveNative(CMenu& menu, std::uint32_t end) override;
  CMenuItem* FindAtNativeIndex(std::uint32_t nativeIndex, std::uint32_t& counter) override;
  std::uint32_t RefreshNative(CMenu& /*menu*/, std::uint32_t index) override { return index + 1; }
  std::uint32_t UpdateWithTarget(CMessenger& /*target*/, CMenu& /*menu*/, std::uint32_t index, bool /*keysOnly*/,
                                 bool /*menusOnly*/) override {
    return index + 1;
  }
};

class CSeparatorItem final : public CSoloItem {
 public:
  CSeparatorItem() : CSoloItem(CItemID()) {}
  // Appended to the menu when there is one.
  explicit CSeparatorItem(CMenu* menu);

  std::uint32_t InsertNative(CMenu& menu, std::uint32_t index) override;
  CMenuItem* FindItem(CItemID /*id*/) override { return nullptr; }
  bool IsEnabled() const override { return false; }
  bool IsChecked() const override { return false; }
};

// Stands in the application menu for the entries that the menu adds to its native menu directly. It occupies no
// native entry, yet answers for every native position from its own to the end of the menu.
class CAppleItems final : public CMenuItem {
 public:
  // Appended to the application menu when there is one.
  explicit CAppleItems(CMenu* applicationMenu);

  CMenuItem* FindAtNativeIndex(std::uint32_t nativeIndex, std::uint32_t& counter) override {
    return nativeIndex >= counter ? this : nullptr;
  }
};

// What a chosen item receives.
class CMenuSelection {
 public:
  static constexpr unsigned kByKey = 0x1;
  static constexpr unsigned kRepeat = 0x2;

  CMenuSelection(CMenuItem* item, CKeyboardMod modifiers, CSystemTime time, bool byKey, bool repeat);
  virtual ~CMenuSelection() = default;

  CMenuItem* GetItem() const { return item_; }
  CMenu* GetMenu() const { return menu_; }
  const CKeyboardMod& GetModifiers() const { return modifiers_; }
  CSystemTime GetTime() const { return time_; }
  bool IsByKey() const { return flags_.Has(kByKey); }
  bool IsRepeat() const { return flags_.Has(kRepeat); }

 private:
  CMenuItem* item_;
  CMenu* menu_;
  CKeyboardMod modifiers_;
  CSystemTime time_;
  CFlags<unsigned> flags_;
};

// The placeholder's item id, "tarvo/item/appleItems".
CItemID AppleItemsID();

}  // namespace Tarvo
