/*
 * Holds an ordered list of menus and mirrors it into a native menu, whose entries are matched by
 * the address of their submenu and not by position. While an observer is attached, an insertion
 * also installs an entry, and changes of title or enabling are copied into it and announced.
 * Leaving the list and losing the native entry are separate events: the entry waits until the menu
 * is destroyed or inserted again. The bars share one main-menu slot, which a new bar takes over.
 */
#include "framework/views/menu_bar.h"

#include <algorithm>

#include "framework/core/messaging/messenger.h"

namespace Tarvo {

namespace {

// The bar's entry that carries the menu, or -1.
int EntryOf(const os::screen::Menu& bar, const CMenu& menu) {
  for (int i = 0; i < bar.Count(); ++i) {
    if (bar.Item(i).submenu == &menu.GetNativeMenu()) return i;
  }
  return -1;
}
std::shared_ptr<os::screen::Menu>& MainMenu() {
  static std::shared_ptr<os::screen::Menu> menu;
  return menu;
}
}  // namespace

os::screen::Menu* CMenuBarBase::GetMainMenu() { return MainMenu().get(); }

// The slot's present menu is saved in the initialiser list, before the body overwrites it. The
// native menu has no listener, so its own opening is not reported to anyone.
CMenuBarBase::CMenuBarBase() : menus_(kMenuQuantum), native_(MakeDataMenu(nullptr)), savedMainMenu_(MainMenu()) {
  MainMenu() = native_;
}

CMenuBarBase::~CMenuBarBase() {
  // The observer goes first, so that it gets no MenusChanged for each menu deleted next. Each
  // deleted menu takes itself out of installed_ through MenuDestroyed; those left were removed
  // from the list earlier but are still alive, and their link is cleared so that they do not call
  // a bar that is gone.
  DetachObserver();
  DeleteAllMenus();
  for (CMenu* menu : installed_) menu->SetNativeBar(nullptr);
  if (savedMainMenu_ != nullptr) MainMenu() = std::move(savedMainMenu_);
}

CMessenger* CMenuBarBase::GetTarget() { return target_ != nullptr ? target_ : CMessenger::GetCurrentTarget(); }

CMessenger* CMenuBarBase::SetTarget(CMessenger* target) {
  CMessenger* previous = target_;
  target_ = target;
  return previous;
}

void CMenuBarBase::InsertMenu(std::uint32_t index, CMenu* menu, bool addToList) {
  if (menu == nullptr) return;
  if (addToList) menus_.Insert(menu, index);
  menu->SetMenuBar(this);
  // Without an observer the work ends here, with the menu listed and linked but given no native
  // entry.
  if (observer_ == nullptr) return;
  const int previous = EntryOf(*native_, *menu);  // a menu has one supermenu at a time
  if (previous >= 0) native_->Remove(previous);
  os::screen::MenuItem entry;
  entry.id = menu->GetItemID();
  // The marker is stripped from a copy, so the menu's own title keeps it.
  entry.text = CString(menu->GetText()).StripMnemonic().ToNative();
  entry.enabled = menu->IsEnabled();
  entry.submenu = &menu->GetNativeMenu();
  native_->Insert(static_cast<int>(index), entry);
  if (std::find(installed_.begin(), installed_.end(), menu) == installed_.end()) installed_.push_back(menu);
  menu->SetNativeBar(this);
  // Another bar may have taken the slot since this one was made; installing a menu claims it back.
  MainMenu() = native_;
  observer_->MenusChanged();
}

CMenu* CMenuBarBase::RemoveMenu(CMenu* menu) {
  const std::int32_t index = menus_.IndexOf(menu);
  return index < 0 ? nullptr : RemoveMenuAt(static_cast<std::uint32_t>(index));
}

// An index past the end answers null. The menu's native bar link is kept, so destroying the menu
// later still clears its entry here.
CMenu* CMenuBarBase::RemoveMenuAt(std::uint32_t index) {
  if (index >= menus_.GetCount()) return nullptr;
  CMenu* menu = menus_[index];
  menus_.RemoveAt(index);
  menu->SetMenuBar(nullptr);
  return menu;
}

CMenu* CMenuBarBase::RemoveMenuById(CMenuID id) {
  for (std::uint32_t i = 0; i < menus_.GetCount(); ++i) {
    if (menus_[i]->GetItemID() == static_cast<std::uint32_t>(id)) return RemoveMenuAt(i);
  }
  return nullptr;
}

void CMenuBarBase::RemoveAllMenus() {
  // Runs from the end, so that removals do not shift the indexes still to come.
  for (std::uint32_t i = menus_.GetCount(); i > 0; --i) RemoveMenuAt(i - 1);
}

void CMenuBarBase::DeleteAllMenus() {
  // Each menu leaves the list before it is deleted, so the list holds no dangling pointer while
  // the destructor calls back into the bar.
  for (std::uint32_t i = menus_.GetCount(); i > 0; --i) delete RemoveMenuAt(i - 1);
}

// The observer is told and forgotten but not deleted, since the bar does not own it.
void CMenuBarBase::DetachObserver() {
  if (observer_ == nullptr) return;
  observer_->Detach();
  observer_ = nullptr;
}

void CMenuBarBase::ClearMenus() {
  DetachObserver();
  RemoveAllMenus();
}

void CMenuBarBase::DisposeMenus() {
  DetachObserver();
  DeleteAllMenus();
}

CMenuItem* CMenuBarBase::FindItem(CItemID id) {
  // Zero is refused at once, so an item with id 0 cannot be found this way. Otherwise the first
  // match in bar order wins.
  if (id == 0) return nullptr;
  for (CMenu* menu : menus_) {
    if (CMenuItem* found = menu->FindItem(id)) return found;
  }
  return nullptr;
}

CMenu* CMenuBarBase::FindMenu(CMenuID id) {
  if (id == 0) return nullptr;
  for (CMenu* menu : menus_) {
    if (CMenu* found = menu->FindMenu(id)) return found;
  }
  return nullptr;
}

void CMenuBarBase::RefreshMenus() {
  for (CMenu* menu : menus_) menu->Refresh();
}

void CMenuBarBase::Update(bool keysOnly, bool menusOnly) {
  if (!menusOnly) {
    // The bar announces itself with 0, whereas each menu then notifies its target with its own id.
    if (CMessenger* target = GetTarget()) target->NotifyUp(0, keysOnly);
  }
  for (CMenu* menu : menus_) menu->UpdateState(keysOnly, menusOnly);
}

bool CMenuBarBase::HandleKeyEquivalent(CKeyboardMessage& message) {
  for (CMenu* menu : menus_) {
    // The search stops at the first menu that handles the key, so of two menus with the same
    // equivalent the earlier one gets it.
    if (menu->HandleKeyEquivalent(message)) return true;
  }
  return false;
}

void CMenuBarBase::MenuTitleChanged(CMenu* menu) {
  const int index = EntryOf(*native_, *menu);
  if (index >= 0) {
    os::screen::MenuItem entry = native_->Item(index);
    entry.text = CString(menu->GetText()).StripMnemonic().ToNative();
    native_->Update(index, entry);
  }
  if (observer_ != nullptr) observer_->MenusChanged();
}

void CMenuBarBase::MenuEnablingChanged(CMenu* menu) {
  const int index = EntryOf(*native_, *menu);
  // The entry is rewritten only when its state differs, but the observer is told each time,
  // because a change to a single item arrives here as well.
  if (index >= 0 && native_->Item(index).enabled != menu->IsEnabled()) {
    os::screen::MenuItem entry = native_->Item(index);
    entry.enabled = menu->IsEnabled();
    native_->Update(index, entry);
  }
  if (observer_ != nullptr) observer_->MenusChanged();
}

// Called from the menu's destructor while its native menu still exists, which EntryOf needs for
// the comparison. The observer hears of it only if an entry was really removed.
void CMenuBarBase::MenuDestroyed(CMenu* menu) {
  std::erase(installed_, menu);
  const int entry = EntryOf(*native_, *menu);
  if (entry < 0) return;
  native_->Remove(entry);
  if (observer_ != nullptr) observer_->MenusChanged();
}

}  // namespace Tarvo
