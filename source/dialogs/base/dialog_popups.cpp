/*
 * Finds a dialog's radio pop-up and rebuilds its list from string keys.
 */
#include "dialogs/base/dialog_popups.h"

#include "framework/core/text/string.h"
#include "framework/views/view.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

Tarvo::CRadioPopup* FindPopup(Tarvo::CView& dialog, Tarvo::CObjID popup) {
  return dynamic_cast<Tarvo::CRadioPopup*>(dialog.FindSubView(popup, true));
}

void FillPopup(Tarvo::CRadioPopup& popup, std::span<const char* const> items, bool update) {
  constexpr bool kRedraw = false;
  popup.RemoveAllItems(update, kRedraw);
  for (const char* item : items) {
    // Null is tested before the string is made, since it marks a separator and has no text. The
    // separator keeps its place among the items.
    if (item == nullptr) {
      popup.AppendSeparator(update, kRedraw);
      continue;
    }
    Tarvo::CString text(item);
    text.Localize();
    popup.AppendTextItem(text, update, kRedraw);
  }
}

}  // namespace Project
