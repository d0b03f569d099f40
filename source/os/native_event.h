#pragma once
// A native input event as the event loop queues it: a plain record with the window system's type numbers, modifier
// bits and key codes. The window toolkit translates its own events into this record.

#include <cstdint>

namespace Tarvo::os {

enum class NativeEventType : uint32_t {
  kNone = 0,
  kLeftMouseDown = 1,
  kLeftMouseUp = 2,
  kRightMouseDown = 3,
  kRightMouseUp = 4,
  kMouseMoved = 5,
  kLeftMouseDragged = 6,
  kRightMouseDragged = 7,
  kMouseEntered = 8,
  kMouseExited = 9,
  kKeyDown = 10,
  kKeyUp = 11,
  kFlagsChanged = 12,
  kAppKitDefined = 13,
  kSystemDefined = 14,
  kApplicationDefined = 15,
  kPeriodic = 16,
  kCursorUpdate = 17,
  kRotate = 18,
  kBeginGesture = 19,
  kEndGesture = 20,
  kScrollWheel = 22,
  kOtherMouseDown = 25,
  kOtherMouseUp = 26,
  kOtherMouseDragged = 27,
  kMagnify = 30,
  kSwipe = 31,
};

// Modifier bits of NativeEvent::modifierFlags.
namespace native_modifier {
constexpr uint32_t kCapsLock = 0x10000;
constexpr uint32_t kShift = 0x20000;
constexpr uint32_t kControl = 0x40000;
constexpr uint32_t kOption = 0x80000;
constexpr uint32_t kCommand = 0x100000;
constexpr uint32_t kNumericPad = 0x200000;
}  // namespace native_modifier

// Virtual key codes of NativeEvent::keyCode that the controls name.
namespace key_code {
constexpr uint16_t kTab = 48;
constexpr uint16_t kSpace = 49;
constexpr uint16_t kF3 = 99;
constexpr uint16_t kHome = 115;
constexpr uint16_t kF4 = 118;
constexpr uint16_t kEnd = 119;
constexpr uint16_t kF2 = 120;
constexpr uint16_t kLeftArrow = 123;
constexpr uint16_t kRightArrow = 124;
constexpr uint16_t kDownArrow = 125;
constexpr uint16_t kUpArrow = 126;
}  // namespace key_code

// Characters of NativeEvent::character that keys without a printing character type. Home, End, Page Up and Page
// Down type the classic control characters, so that they reach the views like the others.
namespace character_code {
constexpr char16_t kHome = 1;
constexpr char16_t kEnter = 3;
constexpr char16_t kEnd = 4;
constexpr char16_t kBackspace = 8;
constexpr char16_t kTab = 9;
constexpr char16_t kPageUp = 11;
constexpr char16_t kPageDown = 12;
constexpr char16_t kReturn = 13;
constexpr char16_t kEscape = 27;
constexpr char16_t kLeftArrow = 28;
constexpr char16_t kRightArrow = 29;
constexpr char16_t kUpArrow = 30;
constexpr char16_t kDownArrow = 31;
constexpr char16_t kDelete = 127;
}  // namespace character_code

// Masks select event types: bit n stands for type n.
using EventMask = uint64_t;
constexpr EventMask kAnyEventMask = ~EventMask{0};
constexpr EventMask MaskOf(NativeEventType type) { return EventMask{1} << static_cast<uint32_t>(type); }
constexpr bool MatchesMask(NativeEventType type, EventMask mask) { return (mask & MaskOf(type)) != 0; }

struct NativeEvent {
  NativeEventType type = NativeEventType::kNone;
  double x = 0;  // location in global coordinates (top left of the first screen, y down)
  double y = 0;
  uint32_t modifierFlags = 0;
  double timestamp = 0;  // seconds since boot
  uintptr_t window = 0;  // the toolkit's window, 0 for none
  int16_t subtype = 0;
  intptr_t data1 = 0;
  intptr_t data2 = 0;
  uint16_t keyCode = 0;                     // virtual key code of key events
  char16_t character = 0;                   // first character produced, 0 for a dead key
  char16_t characterIgnoringModifiers = 0;  // first character without modifiers, 0 for a dead key
  bool isRepeat = false;
  int32_t buttonNumber = 0;
  int32_t clickCount = 0;
  double pressure = 0;  // 1 while a mouse button is down, 0 otherwise
  double deltaX = 0;    // wheel: notches times 0.1, positive upwards and leftwards; swipe: -1, 0 or 1
  double deltaY = 0;
  double magnification = 0;  // magnify: the change of scale; rotate: degrees, counter-clockwise
  double rotation = 0;
};

}  // namespace Tarvo::os
