#pragma once
// A menu of the offscreen twin: data, and a pop-up that answers what the test scripted.

#include "os/screen/menu_items.h"

namespace Tarvo::os::screen {

class OffscreenScreen;

class OffscreenMenu final : public Menu {
 public:
  OffscreenMenu(OffscreenScreen& screen, MenuListener* listener) : screen_(screen), listener_(listener) {}

  int Count() const override { return items_.Count(); }
  const MenuItem& Item(int index) const override { return items_.At(index); }
  void Insert(int index, const MenuItem& item) override { items_.Insert(index, item); }
  void Remove(int index) override { items_.Remove(index); }
  void Update(int index, const MenuItem& item) override { items_.Update(index, item); }
  std::optional<uint32_t> PopUp(Point where) override;

 private:
  OffscreenScreen& screen_;
  MenuListener* listener_;
  MenuItems items_;
};

}  // namespace Tarvo::os::screen
