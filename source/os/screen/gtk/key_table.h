#pragma once
// The framework's virtual key codes and key characters for the toolkit's key symbols. Plain numbers, so that
// the table is tested without a display.

#include <cstdint>

namespace Tarvo::os::screen {

constexpr uint16_t kNoVirtualKey = 0xFFFF;

// The virtual key code of a key symbol, or kNoVirtualKey; letters and digits map whatever their case or shift.
uint16_t VirtualKeyOf(uint32_t keySymbol);
// The character a key symbol stands for, with the control characters of the special keys (Return 13, keypad
// Enter 3, Escape 27, Tab 9, the arrows 28 to 31); 0 when it has none.
char16_t CharacterOf(uint32_t keySymbol, uint32_t unicode);

// Modifier bits (os/native_event.h) of a key symbol that is itself a modifier key; 0 for any other key.
uint32_t ModifierOfKey(uint32_t keySymbol);

}  // namespace Tarvo::os::screen
