/*
 * Lets menu messages change their item through installed function pointers; until those are set,
 * or without an item, the calls do nothing.
 */
#include "framework/core/messaging/message_kinds.h"

namespace Tarvo {

namespace {
MenuItemOperations& Operations() {
  // Built on first use, so installing works even from another static object's constructor.
  static MenuItemOperations operations;
  return operations;
}
}  // namespace

void SetMenuItemOperations(const MenuItemOperations& operations) { Operations() = operations; }

void CMenuMessage::EnableItem(bool enabled) const {
  if (item_ != nullptr && Operations().setEnabled != nullptr) {
    Operations().setEnabled(item_, enabled, nativeMenu_, index_);
  }
}

void CMenuMessage::SetItemText(const CString& text) const {
  if (item_ != nullptr && Operations().setText != nullptr) Operations().setText(item_, text, nativeMenu_, index_);
}

bool CAppleEvent::GotRequiredParams() const { return true; }

}  // namespace Tarvo
