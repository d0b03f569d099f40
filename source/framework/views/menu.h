// CMenu: the root of one native menu and of the native-position arithmetic of its items. The native menu is the
// screen layer's menu: the started screen's own when one runs (GTK, or a test's offscreen twin), else plain data,
// so that a scripted run builds its menus without starting the toolkit. Enabling is pulled: before the menu opens
// or a key equivalent is looked up, the menu and its items ask their target chain through a CMenuMessage, and what
// no handler sets falls back to their defaults.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/geometry/point.h"
#include "framework/views/menu_item.h"
#include "os/screen/menu.h"

namespace Tarvo {

struct CKeySpec;

// What a menu needs of the bar that lists it; the menu bar implements it.
class CMenuBarLink {
 public:
  virtual ~CMenuBarLink() = default;
  // The bar's own target, else the current target.
  virtual CMessenger* GetBarTarget() = 0;
  virtual void AppendMenu(CMenu* menu) = 0;
  virtual CMenu* RemoveMenu(CMenu* menu) = 0;
  virtual void MenuTitleChanged(CMenu* menu) = 0;
  virtual void MenuEnablingChanged(CMenu* menu) = 0;
  // The menu is about to go: its native entry in the bar goes too, since it would point at nothing.
  virtual void MenuDestroyed(CMenu* menu) = 0;
};

// The flag word that menus and text items take in their constructors.
namespace MenuFlags {
inline constexpr unsigned kNoTarget = 0x1;         // does not ask its target during updates
inline constexpr unsigned kNoAutoUpdate = 0x2;     // keeps its state when nobody answers
inline constexpr unsigned kEnabled = 0x4;          // enabled from the start
inline constexpr unsigned kChecked = 0x8;          // text items only
inline constexpr unsigned kDefaultEnabled = 0x10;  // enabled when nobody answers
inline constexpr unsigned kDefaultChecked = 0x20;  // text items only
inline constexpr unsigned kKeepAmpersand = 0x40;   // the title keeps its '&' characters
}  // namespace MenuFlags

class CMenu : public CGroupItem, private os::screen::MenuListener {
 public:
  // A menu appended to the bar when one is given; the title is localised.
  CMenu(CMenuBarLink* menuBar, const CString& title, CMenuID id, unsigned flags);
  // A free menu with no title (pop-up and context menus).
  CMenu(CMenuID id, unsigned flags);
  // Detaches from the bar and deletes the items, then the native menu goes.
  ~CMenu() override;

  CMenuBarLink* GetMenuBar() const { return menuBar_; }
  // Kept in step by the bar that lists the menu.
  void SetMenuBar(CMenuBarLink* menuBar) { menuBar_ = menuBar; }
  // The bar whose native menu holds an entry for this menu; it outlives a removal from the bar's list.
  void SetNativeBar(CMenuBarLink* bar) { nativeBar_ = bar; }
  os::screen::Menu& GetNativeMenu() { return *native_; }
  const os::screen::Menu& GetNativeMenu() const { return *native_; }
  unsigned GetFlags() const { return flags_.Get(); }

  // Answers the previous target.
  virtual CMessenger* SetTarget(CMessenger* target);
  virtual bool AsksTarget() const { return !flags_.Has(kNoTargetBit); }
  virtual bool AutoUpdates() const { return !flags_.Has(kNoAutoUpdateBit); }
  virtual bool DefaultEnabled() const { return flags_.Has(kDefaultEnabledBit); }
  virtual void SetAsksTarget(bool asks) { flags_.Set(kNoTargetBit, !asks); }
  virtual void SetAutoUpdates(bool autoUpdates) { flags_.Set(kNoAutoUpdateBit, !autoUpdates); }
  virtual void SetDefaultEnabled(bool enabled) { flags_.Set(kDefaultEnabledBit, enabled); }
  virtual void SetNativeItemEnabled(std::uint32_t nativeIndex, bool enabled);
  virtual void SetNativeItemState(std::uint32_t nativeIndex, int state);
  virtual void SetNativeItemTitle(std::uint32_t nativeIndex, const CString& title);
  // A changed key equivalent reaches the native menu only when the entry is created anew.
  virtual void SetNativeItemKey(std::uint32_t /*nativeIndex*/, const CKeySpec& /*key*/) {}
  // Shows the menu as a context menu at a global point (y downwards) for the messenger, the current target when
  // null, and returns when it closes; the chosen item's Choose has run by then.
  virtual void PopUp(CMessenger* messenger, const CPointD& where);
  // What a native entry's action does: the first enabled entry with the id is chosen, with the current event's
  // modifiers and time; whatever the choice throws is reported, never passed on.
  void ChooseEntry(std::uint32_t id);
  // An entry that the menu put into its native menu itself, chosen; nothing here.
  virtual void ChooseOwnEntry(std::uint32_t /*id*/) {}
  virtual bool RefusesBarClick(CSystemTime /*clickTime*/) const { return false; }

  // Native entries of the tree's leaves; the entry's id is the item's id.
  void InsertNativeEntry(std::uint32_t nativeIndex, const os::screen::MenuItem& entry);
  void RemoveNativeEntry(std::uint32_t nativeIndex);

  CMessenger* GetTarget() override;
  CMenu* GetMenu() override { return this; }
  std::uint32_t GetNativeIndex() override { return 0; }
  void Detach() override;
  CMenu* FindMenu(CMenuID id) override;
  bool IsEnabled() const override { return flags_.Has(kEnabledBit); }
  void SetEnabled(bool enabled, CMenu* menu, std::uint32_t index) override;
  bool IsChecked() const override { return false; }
  CString GetText() const override { return title_; }
  void SetText(const CString& title, CMenu* menu, std::uint32_t index) override;
  std::uint32_t RefreshNative(CMenu& menu, std::uint32_t index) override;
  void UpdateState(bool keysOnly, bool menusOnly) override;
  std::uint32_t UpdateWithTarget(CMessenger& target, CMenu& menu, std::uint32_t index, bool keysOnly,
                                 bool menusOnly) override;

  // The title that the native side shows: one space for an empty title, mnemonic markers stripped unless kept.
  CString GetNativeTitle() const { return nativeTitle_; }

 private:
  static constexpr unsigned kNoTargetBit = 0x1;
  static constexpr unsigned kNoAutoUpdateBit = 0x2;
  static constexpr unsigned kEnabledBit = 0x4;
  static constexpr unsigned kDefaultEnabledBit = 0x8;
  static constexpr unsigned kEnabledSetBit = 0x10;
  static constexpr unsigned kKeepAmpersandBit = 0x20;

  void WillOpen(os::screen::Menu& menu) override;
  void DidClose(os::screen::Menu& menu) override;
  void MakeNativeMenu();
  void EnableNativeEntries(bool enabled);

  CMenuBarLink* menuBar_ = nullptr;
  CMenuBarLink* nativeBar_ = nullptr;
  CMessenger* target_ = nullptr;
  std::unique_ptr<os::screen::Menu> native_;
  CFlags<unsigned> flags_;
  CString title_;
  CString nativeTitle_;
};

// The started screen's menu, else one that is plain data.
std::unique_ptr<os::screen::Menu> MakeScreenMenu(os::screen::MenuListener* listener);
// A menu that is plain data until it pops up.
std::unique_ptr<os::screen::Menu> MakeDataMenu(os::screen::MenuListener* listener);

// How many native menus are open; while any is, idle work skips its hover handling.
int OpenMenuCount();

}  // namespace Tarvo
