/*
 * Keeps the items in a vector and tolerates bad indexes when changing it.
 */
#include "os/screen/menu_items.h"

namespace Tarvo::os::screen {

int MenuItems::Insert(int index, const MenuItem& item) {
  // Count() is valid here and means the end. With 3 items, -1 and 9 both become 3, which is also
  // the answer.
  if (index < 0 || index > Count()) index = Count();
  items_.insert(items_.begin() + index, item);
  return index;
}

bool MenuItems::Remove(int index) {
  if (index < 0 || index >= Count()) return false;
  items_.erase(items_.begin() + index);
  return true;
}

bool MenuItems::Update(int index, const MenuItem& item) {
  if (index < 0 || index >= Count()) return false;
  items_[static_cast<size_t>(index)] = item;
  return true;
}

}  // namespace Tarvo::os::screen
