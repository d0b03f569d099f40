// CTextItem: the leaf with a title, enabled and checked states and a key equivalent, shown as one native entry.
// Each update clears what was set during the last one, asks the target, and gives every state that nobody set its
// default, so a handler sets only what differs in the current context (an Undo title that names the action returns
// to "Undo" at the next update where nobody sets it). CCommandItem sends its id as a command when chosen.
#pragma once

#include "framework/core/messaging/message.h"
#include "framework/views/menu.h"
#include "framework/views/menu_keys.h"

namespace Tarvo {

class CTextItem : public CSoloItem {
 public:
  // The text is localised; with a menu the item is appended to it.
  CTextItem(const CString& text, CItemID id, unsigned flags);
  CTextItem(CMenu* menu, const CString& text, CItemID id, unsigned flags);
  CTextItem(CMenu* menu, const CString& text, const CKeySpec& key, CItemID id, unsigned flags);
  ~CTextItem() override { Detach(); }

  virtual bool AsksTarget() const { return !flags_.Has(kNoTargetBit); }
  virtual bool AutoUpdates() const { return !flags_.Has(kNoAutoUpdateBit); }
  virtual bool DefaultEnabled() const { return flags_.Has(kDefaultEnabledBit); }
  virtual bool DefaultChecked() const { return flags_.Has(kDefaultCheckedBit); }
  virtual void SetAsksTarget(bool asks) { flags_.Set(kNoTargetBit, !asks); }
  virtual void SetAutoUpdates(bool autoUpdates) { flags_.Set(kNoAutoUpdateBit, !autoUpdates); }
  virtual void SetDefaultEnabled(bool enabled) { flags_.Set(kDefaultEnabledBit, enabled); }
  virtual void SetDefaultChecked(bool checked) { flags_.Set(kDefaultCheckedBit, checked); }
  virtual CKeySpec GetKey() const { return key_; }
  // The native entry keeps its old key equivalent until it is created anew.
  virtual void SetKey(const CKeySpec& key, CMenu* menu, std::uint32_t index);
  virtual CString GetDefaultText() const { return defaultText_; }
  virtual void SetDefaultText(const CString& text);

  std::uint32_t InsertNative(CMenu& menu, std::uint32_t index) override;
  bool IsEnabled() const override { return flags_.Has(kEnabledBit); }
  void SetEnabled(bool enabled, CMenu* menu, std::uint32_t index) override;
  bool IsChecked() const override { return flags_.Has(kCheckedBit); }
  void SetChecked(bool checked, CMenu* menu, std::uint32_t index) override;
  CString GetText() const override { return text_; }
  void SetText(const CString& text, CMenu* menu, std::uint32_t index) override;
  std::uint32_t RefreshNative(CMenu& menu, std::uint32_t index) override;
  std::uint32_t UpdateWithTarget(CMessenger& target, CMenu& menu, std::uint32_t index, bool keysOnly,
                                 bool menusOnly) override;
  bool HandleKeyEquivalent(CKeyboardMessage& message) override;

 private:
  static constexpr unsigned kNoTargetBit = 0x1;
  static constexpr unsigned kNoAutoUpdateBit = 0x2;
  static constexpr unsigned kEnabledBit = 0x4;
  static constexpr unsigned kCheckedBit = 0x8;
  static constexpr unsigned kDefaultEnabledBit = 0x10;
  static constexpr unsigned kDefaultCheckedBit = 0x20;
  static constexpr unsigned kEnabledSetBit = 0x40;
  static constexpr unsigned kCheckedSetBit = 0x80;
  static constexpr unsigned kTextSetBit = 0x100;
  static constexpr unsigned kKeySetBit = 0x200;
  static constexpr unsigned kKeepAmpersandBit = 0x400;

  // The given location, else the item's own; false outside a menu.
  bool Locate(CMenu*& menu, std::uint32_t& index);

  CFlags<unsigned> flags_;
  CString defaultText_;
  CString text_;
  CKeySpec key_;
};

class CCommandItem : public CTextItem {
 public:
  using CTextItem::CTextItem;
  // Sends a CMenuCommand of this item to the target; 0 without one.
  std::int32_t Choose(CMenuSelection& selection) override;
};

// The command that a chosen item sends: what is the item's id.
class CMenuCommand : public CCommandMessage {
 public:
  explicit CMenuCommand(CMenuItem* item) : CCommandMessage(item->GetItemID()), item_(item) {}
  CMenuCommand(const CMenuCommand& other) = default;
  CMessage* Clone() const override { return new CMenuCommand(*this); }
  CMenuItem* GetItem() const { return item_; }

 private:
  CMenuItem* item_;
};

}  // namespace Tarvo
