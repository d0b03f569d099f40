#include "framework/views/menu_text_item.h"

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/messaging/messenger.h"

namespace Tarvo {

namespace {

unsigned TextItemFlagsFrom(unsigned flags) {
  unsigned bits = flags & (MenuFlags::kNoTarget | MenuFlags::kNoAutoUpdate | MenuFlags::kEnabled | MenuFlags::kChecked |
                           MenuFlags::kDefaultEnabled | MenuFlags::kDefaultChecked);
  if ((flags & MenuFlags::kKeepAmpersand) != 0) bits |= 0x400;
  return bits;
}

CString NativeTextOf(const CString& text, bool keepAmpersand) {
  CString native = text;
  if (!keepAmpersand) native.StripMnemonic();
  return native;
}

// Menu-update messages reach the item they carry; the native menu they carry is the item's root CMenu.
const bool kOperationsInstalled = [] {
  MenuItemOperations operations;
  operations.setEnabled = [](CMenuItem* item, bool enabled, void* menu, std::int32_t index) {
    item->SetEnabled(enabled, static_cast<CMenu*>(menu), static_cast<std::uint32_t>(index));
  };
  operations.setText = [](CMenuItem* item, const CString& text, void* menu, std::int32_t index) {
    item->SetText(text, static_cast<CMenu*>(menu), static_cast<std::uint32_t>(index));
  };
  SetMenuItemOperations(operations);
  return true;
}();

}  // namespace

CTextItem::CTextItem(const CString& text, CItemID id, unsigned flags)
    : CSoloItem(id), flags_(TextItemFlagsFrom(flags)), defaultText_(text) {
  defaultText_.Localize();
  text_ = defaultText_;
}

CTextItem::CTextItem(CMenu* menu, const CString& text, CItemID id, unsigned flags) : CTextItem(text, id, flags) {
  if (menu != nullptr) menu->AppendItem(this);
}

CTextItem::CTextItem(CMenu* menu, const CString& text, const CKeySpec& key, CItemID id, unsigned flags)
    : CTextItem(text, id, flags) {
  key_ = key;
  if (menu != nullptr) menu->AppendItem(this);
}

bool CTextItem::Locate(CMenu*& menu, std::uint32_t& index) {
  if (menu != nullptr) return true;
  return GetNativeLocation(menu, index);
}

void CTextItem::SetKey(const CKeySpec& key, CMenu* menu, std::uint32_t index) {
  if (!CompareKeySpecs(key, key_)) {
    key_ = key;
    if (Locate(menu, index)) menu->SetNativeItemKey(index, key);
  }
  flags_.Set(kKeySetBit);
}

void CTextItem::SetDefaultText(const CString& text) {
  defaultText_ = text;
  defaultText_.Localize();
}

std::uint32_t CTextItem::InsertNative(CMenu& menu, std::uint32_t index) {
  os::screen::MenuItem entry;
  entry.id = GetItemID();
  entry.text = NativeTextOf(text_, flags_.Has(kKeepAmpersandBit)).ToNative();
  entry.keyLabel = KeyEquivalentLabel(key_);
  menu.InsertNativeEntry(index, entry);
  menu.SetNativeItemEnabled(index, IsEnabled());
  menu.SetNativeItemState(index, IsChecked() ? 1 : 0);
  return index + 1;
}

void CTextItem::SetEnabled(bool enabled, CMenu* menu, std::uint32_t index) {
  if (enabled != flags_.Has(kEnabledBit)) {
    flags_.Set(kEnabledBit, enabled);
    if (Locate(menu, index)) menu->SetNativeItemEnabled(index, enabled);
  }
  flags_.Set(kEnabledSetBit);
}

void CTextItem::SetChecked(bool checked, CMenu* menu, std::uint32_t index) {
  if (checked != flags_.Has(kCheckedBit)) {
    flags_.Set(kCheckedBit, checked);
    if (Locate(menu, index)) menu->SetNativeItemState(index, checked ? 1 : 0);
  }
  flags_.Set(kCheckedSetBit);
}

void CTextItem::SetText(const CString& text, CMenu* menu, std::uint32_t index) {
  CString localized = text;
  localized.Localize();
  if (!(localized == text_)) {
    text_ = localized;
    if (Locate(menu, index)) menu->SetNativeItemTitle(index, NativeTextOf(text_, flags_.Has(kKeepAmpersandBit)));
  }
  flags_.Set(kTextSetBit);
}

std::uint32_t CTextItem::RefreshNative(CMenu& menu, std::uint32_t index) {
  if (AutoUpdates()) {
    SetEnabled(DefaultEnabled(), &menu, index);
    SetChecked(DefaultChecked(), &menu, index);
    SetText(defaultText_, &menu, index);
  }
  return index + 1;
}

std::uint32_t CTextItem::UpdateWithTarget(CMessenger& target, CMenu& menu, std::uint32_t index, bool keysOnly,
                                          bool menusOnly) {
  if (menusOnly || !AsksTarget() || (keysOnly && !key_.HasKey())) return index + 1;
  flags_.Clear(kEnabledSetBit | kCheckedSetBit | kTextSetBit);
  CMenuMessage message(GetItemID(), this, &menu, static_cast<std::int32_t>(index), keysOnly ? 1 : 0);
  target.HandleMenu(message);
  if (AutoUpdates()) {
    if (!flags_.Has(kEnabledSetBit)) SetEnabled(DefaultEnabled(), &menu, index);
    if (!flags_.Has(kCheckedSetBit)) SetChecked(DefaultChecked(), &menu, index);
    if (!flags_.Has(kTextSetBit)) SetText(defaultText_, &menu, index);
  }
  return index + 1;
}

bool CTextItem::HandleKeyEquivalent(CKeyboardMessage& message) {
  if (!IsEnabled() || !key_.HasKey() || !KeyMatches(key_, message)) return false;
  CMenuSelection selection(this, message.GetModifiers(), message.GetTime(), true, message.IsAutoRepeat());
  Choose(selection);
  return true;
}

std::int32_t CCommandItem::Choose(CMenuSelection& /*selection*/) {
  CMessenger* target = GetTarget();
  if (target == nullptr) return 0;
  CMenuCommand command(this);
  return target->HandleCommand(command) ? 1 : 0;
}

}  // namespace Tarvo
