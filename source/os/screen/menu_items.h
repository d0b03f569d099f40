#pragma once
// The item list that every menu of the layer keeps, whether or not it is shown.

#include <vector>

#include "os/screen/library_shared.h"
#include "os/screen/menu.h"

namespace Tarvo::os::screen {

class LV_SCREEN_SHARED MenuItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const MenuItem& At(int index) const { return items_.at(static_cast<size_t>(index)); }
  // The index where the item went.
  int Insert(int index, const MenuItem& item);
  // False when the index is out of range.
  bool Remove(int index);
  bool Update(int index, const MenuItem& item);

 private:
  std::vector<MenuItem> items_;
};

}  // namespace Tarvo::os::screen
