#include "os/screen/offscreen/offscreen_menu.h"

#include "os/screen/offscreen/offscreen_screen.h"

namespace Tarvo::os::screen {

namespace {

// Whether the id names an enabled item of the menu or of one of its submenus.
bool IsChoosable(const Menu& menu, uint32_t id) {
  for (int i = 0; i < menu.Count(); ++i) {
    const MenuItem& item = menu.Item(i);
    if (item.separator || !item.enabled) continue;
    if (item.submenu != nullptr && IsChoosable(*item.submenu, id)) return true;
    if (item.submenu == nullptr && item.id == id) return true;
  }
  return false;
}

}  // namespace

std::optional<uint32_t> OffscreenMenu::PopUp(Point where) {
  if (listener_ != nullptr) listener_->WillOpen(*this);
  std::optional<uint32_t> choice = screen_.AnswerPopUp(where);
  if (choice && !IsChoosable(*this, *choice)) choice.reset();
  if (listener_ != nullptr) listener_->DidClose(*this);
  return choice;
}

}  // namespace Tarvo::os::screen
