/*
 * Answers desktop questions by forwarding them to the window system if one has been started, and
 * with neutral values otherwise. Each forwarding function asks for the screen object again on its
 * call, so answers change as soon as the window system starts. Nothing here starts it or keeps
 * state.
 */
#include "os/desktop.h"

#include "os/screen/screen.h"

namespace Tarvo::os {

namespace {
constexpr unsigned kKeyCodeCount = 128;

// The window system once something started it; before that, the answers of a process without a display.
screen::Screen* Desktop() { return screen::Started(); }
}  // namespace

int FirstScreenHeight() {
  screen::Screen* const desktop = Desktop();
  if (desktop == nullptr) return 0;
  const std::vector<screen::Monitor> monitors = desktop->Monitors();
  // The 1x1 rectangle at the global origin stands for the first screen's position; a null result
  // gives height 0.
  const screen::Monitor* const first = screen::MonitorFor(monitors, screen::Rect{0, 0, 1, 1});
  return first != nullptr ? first->geometry.height : 0;
}

KeyMap GetKeyMap() {
  screen::Screen* const desktop = Desktop();
  return desktop != nullptr ? desktop->Keys() : KeyMap{};
}

bool IsKeyDown(unsigned keyCode) {
  // The map holds 16 bytes, so a code of 128 or more would read past its end.
  if (keyCode >= kKeyCodeCount) return false;
  const KeyMap map = GetKeyMap();
  // Code 58, for example, is bit 2 of byte 7.
  return (map.bytes[keyCode / 8] >> (keyCode % 8)) & 1;
}

std::optional<std::u16string> TranslateKey(uint16_t) { return std::nullopt; }

double DoubleClickThreshold() {
  screen::Screen* const desktop = Desktop();
  // A started screen may still have no display, so both are checked before its setting is used.
  return desktop != nullptr && desktop->HasDisplay() ? desktop->DoubleClickTime() : 0;
}

uintptr_t KeyWindow() {
  screen::Screen* const desktop = Desktop();
  screen::Window* const key = desktop != nullptr ? desktop->KeyWindow() : nullptr;
  return key != nullptr ? key->Id() : 0;
}

bool HasModalWindow() { return false; }

bool IsFrontProcess() { return true; }

void GetMouseLocation(double& x, double& y) {
  screen::Screen* const desktop = Desktop();
  // The location is fetched once, so x and y belong to the same reading.
  const screen::Point where = desktop != nullptr ? desktop->PointerLocation() : screen::Point{};
  x = where.x;
  y = where.y;
}

uint32_t PressedMouseButtons() {
  screen::Screen* const desktop = Desktop();
  return desktop != nullptr ? desktop->PressedButtons() : 0;
}

void RevealInFileViewer(const std::string&) {}

}  // namespace Tarvo::os
