#include "os/desktop.h"

namespace Tarvo::os {

namespace {
constexpr unsigned kKeyCodeCount = 128;
}  // namespace

int FirstScreenHeight() { return 0; }

KeyMap GetKeyMap() { return KeyMap{}; }

bool IsKeyDown(unsigned keyCode) {
  if (keyCode >= kKeyCodeCount) return false;
  const KeyMap map = GetKeyMap();
  return (map.bytes[keyCode / 8] >> (keyCode % 8)) & 1;
}

std::optional<std::u16string> TranslateKey(uint16_t) { return std::nullopt; }

double DoubleClickThreshold() { return 0; }

uintptr_t KeyWindow() { return 0; }

bool HasModalWindow() { return false; }

bool IsFrontProcess() { return true; }

void GetMouseLocation(double& x, double& y) {
  x = 0;
  y = 0;
}

uint32_t PressedMouseButtons() { return 0; }

void RevealInFileViewer(const std::string&) {}

}  // namespace Tarvo::os
