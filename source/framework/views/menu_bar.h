// CMenuBarBase: the ordered menus of a menu bar with the target that their items report to. It drives the menus'
// update passes and the key-equivalent search and finds items and menus by id. The bar keeps one native menu, plain
// data that nothing shows, whose entries carry its menus as submenus; the entries follow the list only while an
// observer is attached (the desktop that shows the bar), so a bar without one is plain data that the drawn bar reads
// directly. The window side installs the native menu where the bar shows and derives the process's bar from this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/memory/list.h"
#include "framework/core/process/process.h"
#include "framework/core/registry/framework_menu_ids.h"
#include "framework/views/menu.h"

namespace Tarvo {

class CKeyboardMessage;

// Whoever shows a bar: told when the bar lets go of it and when its native menu changed.
class CMenuBarObserver {
 public:
  virtual ~CMenuBarObserver() = default;
  virtual void Detach() = 0;
  virtual void MenusChanged() = 0;
};

class CMenuBarBase : public CMenuBar, public CMenuBarLink {
 public:
  CMenuBarBase();
  // Lets the observer go and deletes the menus still in the bar.
  ~CMenuBarBase() override;
  CMenuBarBase(const CMenuBarBase&) = delete;
  CMenuBarBase& operator=(const CMenuBarBase&) = delete;

  // The explicit target, else the current target.
  virtual CMessenger* GetTarget();
  // Answers the previous target.
  virtual CMessenger* SetTarget(CMessenger* target);
  // Without adding to the list the menu is only linked and installed, as an observer does when it attaches.
  virtual void InsertMenu(std::uint32_t index, CMenu* menu, bool addToList);
  virtual void PrependMenu(CMenu* menu) { InsertMenu(0, menu, true); }
  // Removing leaves the menu alive, without a bar, and its native entry in place.
  virtual CMenu* RemoveMenuAt(std::uint32_t index);
  virtual CMenu* RemoveMenuById(CMenuID id);
  virtual void RemoveAllMenus();
  virtual void DeleteAllMenus();
  virtual void DetachObserver();
  virtual void ClearMenus();
  virtual void DisposeMenus();
  virtual CMenuItem* FindItem(CItemID id);
  virtual CMenu* FindMenu(CMenuID id);
  virtual void RefreshMenus();
  virtual bool HandleKeyEquivalent(CKeyboardMessage& message);
  // Tells the target that the menus are updating (unless menus only), then updates every menu in order.
  void Update(bool keysOnly, bool menusOnly) override;

  // Links the observer; it then installs the menus through InsertMenu without adding them to the list.
  void SetObserver(CMenuBarObserver* observer) { observer_ = observer; }
  CMenuBarObserver* GetObserver() const { return observer_; }
  std::uint32_t GetMenuCount() const { return menus_.GetCount(); }
  CMenu* GetMenuAt(std::uint32_t index) const { return menus_[index]; }
  os::screen::Menu& GetNativeMenu() { return *native_; }

  // The application's main menu: the bar's own native menu while the bar lives. A bar puts back the one it found
  // when it goes; one made while there was none leaves its own, emptied, in place.
  static os::screen::Menu* GetMainMenu();

  CMessenger* GetBarTarget() override { return GetTarget(); }
  void AppendMenu(CMenu* menu) override { InsertMenu(menus_.GetCount(), menu, true); }
  CMenu* RemoveMenu(CMenu* menu) override;
  void MenuTitleChanged(CMenu* menu) override;
  void MenuEnablingChanged(CMenu* menu) override;
  void MenuDestroyed(CMenu* menu) override;

 private:
  static constexpr std::uint64_t kMenuQuantum = 32;

  CMessenger* target_ = nullptr;
  CList<CMenu> menus_;
  std::shared_ptr<os::screen::Menu> native_;
  std::shared_ptr<os::screen::Menu> savedMainMenu_;
  CMenuBarObserver* observer_ = nullptr;
  std::vector<CMenu*> installed_;  // the menus that have an entry in the native menu
};

}  // namespace Tarvo
