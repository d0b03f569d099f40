#pragma once
// A native menu built from data. Without a display it stays data: items can be changed and read, and a pop-up
// answers no choice at once.

#include <cstdint>
#include <optional>
#include <string>

#include "os/screen/geometry.h"

namespace Tarvo::os::screen {

class Menu;
class Window;

struct MenuItem {
  uint32_t id = 0;  // what a choice of this item answers
  std::string text{};
  bool separator = false;
  bool enabled = true;
  bool checked = false;
  std::string keyLabel{};   // the key equivalent as shown, "Ctrl+S" and the like
  Menu* submenu = nullptr;  // borrowed; must outlive this menu's use
};

class MenuListener {
 public:
  virtual ~MenuListener() = default;
  virtual void WillOpen(Menu& /*menu*/) {}
  virtual void DidClose(Menu& /*menu*/) {}
};

class Menu {
 public:
  virtual ~Menu() = default;

  virtual int Count() const = 0;
  virtual const MenuItem& Item(int index) const = 0;
  // At an index from 0 to Count(); an index out of range appends.
  virtual void Insert(int index, const MenuItem& item) = 0;
  virtual void Remove(int index) = 0;
  virtual void Update(int index, const MenuItem& item) = 0;

  // Shows the menu at a global point and blocks (timers and drawing go on) until the user chooses an item or
  // dismisses it. The choice is known before this returns; none for Escape or a click elsewhere.
  virtual std::optional<uint32_t> PopUp(Point where) = 0;
};

}  // namespace Tarvo::os::screen
