/*
 * Translates key identifiers to virtual key codes through a fixed table and reads keys, modifiers
 * and the mouse straight from the system rather than from messages. WaitMouseEvent combines both
 * sources: it peeks at the event queue until something relevant shows up or the time is over, then
 * asks the system which buttons are down. It turns the main event loop while it waits, so timers
 * can run inside the call.
 */
#include "framework/core/messaging/key_table.h"

#include <algorithm>
#include <array>
#include <optional>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/keyboard.h"
#include "os/clock.h"
#include "os/desktop.h"
#include "os/event_loop.h"

namespace Tarvo {

namespace {

constexpr unsigned N = kNoKeyCode;
constexpr int kFirstIdentifier = 1;
constexpr int kLastIdentifier = 167;

// Indexed by identifier - 1.
constexpr std::array<std::uint8_t, 167> kKeyCodes = {
    49,  51,  48,  36,      // 1-4 space..return
    N,   N,   N,   N,   N,  // 5-9
    0,   11,  8,   2,   14,  3,   5,  4,   34,  38,  40,  37,  46,  45,  31,
    35,  12,  15,  1,   17,  32,  9,  13,  7,   16,  6,                        // A-Z
    N,   N,   N,   N,                                                          // 36-39
    18,  19,  20,  21,  23,  22,  26, 28,  25,  29,                            // 40-49 digits
    18,  19,  20,  21,  23,  22,  26, 28,  25,  29,                            // 50-59 shifted digits
    50,  27,  24,  33,  30,  42,  41, 39,  43,  47,  44,                       // 60-70 punctuation
    N,   N,   N,   N,   N,   N,   N,  N,   N,                                  // 71-79
    50,  27,  24,  33,  30,  42,  41, 39,  43,  47,  44,                       // 80-90 shifted
    N,   N,   N,   N,   N,   N,   N,  N,                                       // 91-98
    53,                                                                        // 99 escape
    122, 120, 99,  118, 96,  97,  98, 100, 101, 109, 103, 111, 105, 107, 113,  // 100-114 F1-F15
    N,   N,   N,   N,   N,   N,   N,  N,   N,   N,   N,   N,   N,   N,   N,    // 115-129
    114, 117, 115, 119, 116, 121,                                              // 130-135
    N,   N,   N,   N,                                                          // 136-139
    123, 124, 126, 125,                                                        // 140-143 arrows
    N,   N,   N,   N,   N,   N,                                                // 144-149
    83,  84,  85,  86,  87,  88,  89, 91,  92,                                 // 150-158 keypad 1-9
    82,  65,  69,  78,  67,  75,  81, 71,  76,                                 // 159-167
};

constexpr std::uint32_t kLeftOrRightButton = 0x3;
constexpr std::uint32_t kMiddleButton = 0x4;

using os::MaskOf;
using os::NativeEventType;

// Button presses and middle-button events are absent, so they do not end the wait.
constexpr os::EventMask kWaitedMouseEvents =
    MaskOf(NativeEventType::kLeftMouseUp) | MaskOf(NativeEventType::kRightMouseUp) |
    MaskOf(NativeEventType::kMouseMoved) | MaskOf(NativeEventType::kLeftMouseDragged) |
    MaskOf(NativeEventType::kRightMouseDragged);
constexpr os::EventMask kPendingClicks =
    MaskOf(NativeEventType::kLeftMouseDown) | MaskOf(NativeEventType::kLeftMouseUp) |
    MaskOf(NativeEventType::kRightMouseDown) | MaskOf(NativeEventType::kRightMouseUp) |
    MaskOf(NativeEventType::kOtherMouseDown) | MaskOf(NativeEventType::kOtherMouseUp);

// The system's button state can be ahead of the queue. A click or release still waiting there
// makes the answer false, whatever the buttons say.
bool ButtonHeld(std::uint32_t buttons, bool clickPending) {
  if (clickPending) return false;
  return (buttons & kLeftOrRightButton) != 0 || (buttons & kMiddleButton) != 0;
}

constexpr unsigned kCommandKey = 55;
constexpr unsigned kShiftKey = 56;
constexpr unsigned kCapsLockKey = 57;
constexpr unsigned kOptionKey = 58;
constexpr unsigned kControlKey = 59;
constexpr unsigned kSpaceKey = os::key_code::kSpace;

}  // namespace

// Identifier 10 reads entry 9, which is code 0, the A key, so 0 is a real code and only 255 means
// none. Several identifiers can share a key: 40 and 50 both give 18, and the shift state has to be
// tested separately.
unsigned GetKeyCodeForCharIndex(int identifier) {
  // The range test must come before the subtraction and cast, since identifier 0 would become a
  // huge index.
  if (identifier < kFirstIdentifier || identifier > kLastIdentifier) return kNoKeyCode;
  return kKeyCodes[static_cast<size_t>(identifier - kFirstIdentifier)];
}

// The os:: prefix matters: without it the function would call itself.
bool IsKeyDown(unsigned keyCode) { return os::IsKeyDown(keyCode); }

void GetModifierState(CKeyboardMod& modifiers) {
  // Starts from an empty set, so bits not read below, such as the numeric pad bit, end up clear.
  modifiers = CKeyboardMod();
  const os::KeyMap map = os::GetKeyMap();
  // The map holds one bit a key, lowest bit first in each byte: code 55 is byte 6, bit 7, and code
  // 56 is byte 7, bit 0.
  const auto down = [&map](unsigned code) { return ((map.bytes[code / 8] >> (code % 8)) & 1) != 0; };
  modifiers.SetCommand(down(kCommandKey));
  modifiers.SetOption(down(kOptionKey));
  modifiers.SetControl(down(kControlKey));
  modifiers.SetShift(down(kShiftKey));
  modifiers.SetCapsLock(down(kCapsLockKey));
  modifiers.SetSpace(down(kSpaceKey));
}

}  // namespace Tarvo

namespace Tarvo {

void GetGlobalMouse(CPointD& where) { os::GetMouseLocation(where.x, where.y); }

bool WaitMouseEvent(CPointD& where, double timeout) {
  os::EventLoop& loop = os::EventLoop::Main();
  // A negative timeout counts as zero, which still gives the queue one look.
  const double deadline = os::SecondsSinceBoot() + std::max(timeout, 0.0);
  std::optional<os::NativeEvent> event = loop.PeekEvent(kWaitedMouseEvents);
  while (!event) {
    // Recomputed on each turn, so the slices of at most 0.01 seconds add up to the timeout: with
    // 0.004 left, only that much is waited.
    const double left = deadline - os::SecondsSinceBoot();
    if (left <= 0) break;
    // Turn the loop (timers fire) without taking anything that is not waited for.
    loop.TakeEvent(0, std::min(left, 0.01));
    event = loop.PeekEvent(kWaitedMouseEvents);
  }
  if (event) {
    where = CPointD{event->x, event->y};
    // Only a drag is taken off the queue, so the next call can see the one after it. A release or
    // a plain move stays queued for whoever handles it.
    if (event->type == NativeEventType::kLeftMouseDragged || event->type == NativeEventType::kRightMouseDragged) {
      loop.TakeEvent(MaskOf(event->type), 0);
    }
    const std::uint32_t buttons = os::PressedMouseButtons();
    return (buttons & kLeftOrRightButton) != 0 || (buttons & kMiddleButton) != 0;
  }
  // Nothing arrived in time, so there is no event position to report and the current one is read
  // instead.
  GetGlobalMouse(where);
  return ButtonHeld(os::PressedMouseButtons(), loop.PeekEvent(kPendingClicks).has_value());
}

}  // namespace Tarvo
