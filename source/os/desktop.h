#pragma once
// What the framework asks of the desktop: screens, keyboard, mouse, windows and the front application. These are
// the answers of a process without a display; the window toolkit replaces them when it starts.

#include <cstdint>
#include <optional>
#include <string>

namespace Tarvo::os {

// The first screen's height in pixels; 0 without a screen.
int FirstScreenHeight();

// The keyboard map: 128 bits, bit (code mod 8) of byte (code / 8) set while the key with that virtual code is down.
struct KeyMap {
  uint8_t bytes[16] = {};
};
KeyMap GetKeyMap();
bool IsKeyDown(unsigned keyCode);

// The text that a key types with no modifiers in the current layout, at most two UTF-16 units; none when the key
// cannot be translated (as without a keyboard layout).
std::optional<std::u16string> TranslateKey(uint16_t keyCode);

// The user's double-click threshold in seconds; 0 when none is set.
double DoubleClickThreshold();

// The toolkit's key window, 0 for none.
uintptr_t KeyWindow();
// Whether a modal window is up.
bool HasModalWindow();

// Whether this process is the front application. Without a display it counts as in front.
bool IsFrontProcess();

// The mouse in top-left global coordinates and the buttons held down (bit 0 left, 1 right, 2 middle).
void GetMouseLocation(double& x, double& y);
uint32_t PressedMouseButtons();

// Shows a file in the desktop's file viewer; nothing without a display.
void RevealInFileViewer(const std::string& path);

}  // namespace Tarvo::os
