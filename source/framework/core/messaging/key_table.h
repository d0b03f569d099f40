// The keyboard and mouse read directly from the system: the framework's key identifiers mapped to virtual key
// codes, one key's state and the current modifier keys.
#pragma once

#include <cstdint>

namespace Tarvo {

class CKeyboardMod;
struct CPointD;

inline constexpr unsigned kNoKeyCode = 255;

// The virtual key code of a key identifier 1 to 167; 255 for none.
unsigned GetKeyCodeForCharIndex(int identifier);

bool IsKeyDown(unsigned keyCode);

// The left-hand modifier keys and the space bar, from the keyboard map.
void GetModifierState(CKeyboardMod& modifiers);

// The mouse in top-left global coordinates.
void GetGlobalMouse(CPointD& where);

// Waits up to `timeout` seconds for mouse movement or a release, taking one queued drag per call. True when a
// button is still held and no click or release waits in the queue.
bool WaitMouseEvent(CPointD& where, double timeout);

}  // namespace Tarvo
