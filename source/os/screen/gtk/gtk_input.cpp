/*
 * Turns GDK input events into the NativeEvent records that the rest of the screen layer works
 * with. TranslateEvent picks a translator by event type; each builds its record on Base and
 * returns nothing when the event has no counterpart, such as a double press or a crossing caused
 * by a grab. What must outlast one event, the set of held keys and the two wheel remainders,
 * belongs to the caller and comes in by reference. GtkScreen::HandleEvent is that caller: it posts
 * the records to the event loop or offers key records to the focused editor.
 */
#include <cmath>

#include "os/clock.h"
#include "os/screen/gtk/gtk_backend.h"
#include "os/screen/gtk/key_table.h"

namespace Tarvo::os::screen {

namespace {

constexpr double kWheelStep = 0.1;  // one notch
constexpr guint kLeftButton = 1;
constexpr guint kMiddleButton = 2;
constexpr guint kRightButton = 3;

// Ctrl is Command, Alt is Option, Super is Control.
uint32_t ModifiersOf(guint state) {
  uint32_t flags = 0;
  if (state & GDK_SHIFT_MASK) flags |= native_modifier::kShift;
  if (state & GDK_LOCK_MASK) flags |= native_modifier::kCapsLock;
  if (state & GDK_CONTROL_MASK) flags |= native_modifier::kCommand;
  if (state & GDK_MOD1_MASK) flags |= native_modifier::kOption;
  // Super can show up as GDK's virtual modifier or as the real Mod4 bit, so either one counts.
  if (state & (GDK_SUPER_MASK | GDK_MOD4_MASK)) flags |= native_modifier::kControl;
  return flags;
}

// Positions come from the events' root coordinates, so they are relative to the screen and not to
// the window. The timestamp is taken at translation; the event's own time field is not used.
NativeEvent Base(NativeEventType type, uintptr_t window, double x, double y, guint state) {
  NativeEvent record;
  record.type = type;
  record.window = window;
  record.x = x;
  record.y = y;
  record.modifierFlags = ModifiersOf(state);
  record.timestamp = SecondsSinceBoot();
  return record;
}

std::optional<NativeEvent> Button(const GdkEventButton& event, uintptr_t window) {
  // GDK sends these in addition to the ordinary press, so a double click still gives two downs and
  // two ups.
  if (event.type != GDK_BUTTON_PRESS && event.type != GDK_BUTTON_RELEASE) return std::nullopt;  // double presses
  const bool press = event.type == GDK_BUTTON_PRESS;
  NativeEventType type = NativeEventType::kNone;
  if (event.button == kLeftButton) {
    type = press ? NativeEventType::kLeftMouseDown : NativeEventType::kLeftMouseUp;
  } else if (event.button == kRightButton) {
    type = press ? NativeEventType::kRightMouseDown : NativeEventType::kRightMouseUp;
  } else if (event.button == kMiddleButton) {
    type = press ? NativeEventType::kOtherMouseDown : NativeEventType::kOtherMouseUp;
  } else {
    return std::nullopt;  // the wheel arrives as scroll events
  }
  NativeEvent record = Base(type, window, event.x_root, event.y_root, event.state);
  // GDK counts left 1, middle 2, right 3; the record counts left 0, right 1, middle 2.
  record.buttonNumber = static_cast<int32_t>(event.button == kRightButton ? 1 : event.button == kLeftButton ? 0 : 2);
  record.pressure = press ? 1.0 : 0.0;
  return record;
}

std::optional<NativeEvent> Motion(const GdkEventMotion& event, uintptr_t window) {
  NativeEventType type = NativeEventType::kMouseMoved;
  double pressure = 0;
  // A record names one button, so with several held the left goes before the right and the right
  // before the middle.
  if (event.state & GDK_BUTTON1_MASK) {
    type = NativeEventType::kLeftMouseDragged;
    pressure = 1;
  } else if (event.state & GDK_BUTTON3_MASK) {
    type = NativeEventType::kRightMouseDragged;
    pressure = 1;
  } else if (event.state & GDK_BUTTON2_MASK) {
    type = NativeEventType::kOtherMouseDragged;
    pressure = 1;
  }
  NativeEvent record = Base(type, window, event.x_root, event.y_root, event.state);
  record.pressure = pressure;
  return record;
}

// Whole notches only: smooth scrolling is added up until it makes one.
std::optional<NativeEvent> Scroll(const GdkEventScroll& event, uintptr_t window, double& wheelX, double& wheelY) {
  double notchesX = 0;
  double notchesY = 0;
  switch (event.direction) {
    case GDK_SCROLL_UP:
      notchesY = 1;
      break;
    case GDK_SCROLL_DOWN:
      notchesY = -1;
      break;
    case GDK_SCROLL_LEFT:
      notchesX = 1;
      break;
    case GDK_SCROLL_RIGHT:
      notchesX = -1;
      break;
    case GDK_SCROLL_SMOOTH: {
      // GDK's deltas grow downwards and to the right, the record's upwards and to the left, hence
      // the subtraction. Three downward events of 0.4 bring wheelY to -0.4, -0.8 and -1.2; the
      // third yields one notch, deltaY -0.1, and leaves -0.2 for the next event.
      wheelX -= event.delta_x;
      wheelY -= event.delta_y;
      // Truncation goes towards zero, so both directions need a full notch; rounding down would
      // turn -0.4 into a notch at once.
      notchesX = std::trunc(wheelX);
      notchesY = std::trunc(wheelY);
      wheelX -= notchesX;
      wheelY -= notchesY;
      if (notchesX == 0 && notchesY == 0) return std::nullopt;
      break;
    }
  }
  NativeEvent record = Base(NativeEventType::kScrollWheel, window, event.x_root, event.y_root, event.state);
  record.deltaX = notchesX * kWheelStep;
  record.deltaY = notchesY * kWheelStep;
  return record;
}

// The key's symbol with no modifiers, for the character that ignores them.
guint UnmodifiedSymbol(const GdkEventKey& event) {
  guint symbol = 0;
  GdkKeymap* const keymap = gdk_keymap_get_for_display(gdk_window_get_display(event.window));
  // The event's layout group is kept while the modifiers are dropped, so Shift with the A key
  // gives "a" in the layout in use.
  if (!gdk_keymap_translate_keyboard_state(keymap, event.hardware_keycode, static_cast<GdkModifierType>(0), event.group,
                                           &symbol, nullptr, nullptr, nullptr)) {
    return event.keyval;
  }
  return symbol;
}

std::optional<NativeEvent> Key(const GdkEventKey& event, uintptr_t window, std::set<uint16_t>& keysDown) {
  const bool press = event.type == GDK_KEY_PRESS;
  const uint32_t modifierKey = ModifierOfKey(event.keyval);
  NativeEvent record = Base(NativeEventType::kKeyDown, window, 0, 0, event.state);
  record.keyCode = VirtualKeyOf(event.keyval);
  // A key the table does not know still gets a code: its hardware one.
  if (record.keyCode == kNoVirtualKey) record.keyCode = static_cast<uint16_t>(event.hardware_keycode);
  // Modifier keys return from this branch, before keysDown is touched, so they carry no repeat
  // mark and no characters.
  if (modifierKey != 0) {
    // The state after the change: GDK reports the one before it.
    record.type = NativeEventType::kFlagsChanged;
    if (modifierKey == native_modifier::kCapsLock) {
      record.modifierFlags ^= modifierKey;
    } else if (press) {
      // Pressing Shift alone arrives with a state of 0, so its bit is added here; its release
      // still carries the bit, which is taken out below.
      record.modifierFlags |= modifierKey;
    } else {
      record.modifierFlags &= ~modifierKey;
    }
    return record;
  }
  const uint16_t hardware = event.hardware_keycode;
  if (press) {
    // A press of a key already in the set, with no release between, is a repeat. The set holds
    // hardware codes because the symbol can change while the key is down: "a" pressed and then
    // released with Shift held comes back as "A".
    record.isRepeat = !keysDown.insert(hardware).second;
  } else {
    record.type = NativeEventType::kKeyUp;
    keysDown.erase(hardware);
  }
  // The range also takes in the keypad's Enter and the navigation symbols it sends with Num Lock
  // off.
  if (event.keyval >= GDK_KEY_KP_Space && event.keyval <= GDK_KEY_KP_9) {
    record.modifierFlags |= native_modifier::kNumericPad;
  }
  // The Unicode value is 0 for a key without a character, which leaves CharacterOf only the symbol
  // to go by.
  record.character = CharacterOf(event.keyval, gdk_keyval_to_unicode(event.keyval));
  const guint plain = UnmodifiedSymbol(event);
  record.characterIgnoringModifiers = CharacterOf(plain, gdk_keyval_to_unicode(plain));
  return record;
}

std::optional<NativeEvent> Crossing(const GdkEventCrossing& event, uintptr_t window) {
  // Grabs and ungrabs also send crossings, though the pointer has not moved.
  if (event.mode != GDK_CROSSING_NORMAL) return std::nullopt;
  const auto type = event.type == GDK_ENTER_NOTIFY ? NativeEventType::kMouseEntered : NativeEventType::kMouseExited;
  return Base(type, window, event.x_root, event.y_root, event.state);
}

std::optional<NativeEvent> Gesture(const GdkEventTouchpadPinch& event, uintptr_t window) {
  // An update that only turns is a rotation; one that also zooms is a magnification carrying its turn.
  NativeEventType type =
      event.scale == 1 && event.angle_delta != 0 ? NativeEventType::kRotate : NativeEventType::kMagnify;
  // The phase overrides the type chosen from the numbers. A cancelled gesture ends like a finished
  // one, so that each begin can be matched by an end.
  if (event.phase == GDK_TOUCHPAD_GESTURE_PHASE_BEGIN) type = NativeEventType::kBeginGesture;
  if (event.phase == GDK_TOUCHPAD_GESTURE_PHASE_END || event.phase == GDK_TOUCHPAD_GESTURE_PHASE_CANCEL) {
    type = NativeEventType::kEndGesture;
  }
  NativeEvent record = Base(type, window, event.x_root, event.y_root, event.state);
  record.magnification = event.scale - 1;
  // GDK gives radians, clockwise positive; the record has degrees, counter-clockwise positive. A
  // turn of 0.1 becomes about -5.7.
  record.rotation = -event.angle_delta * 180 / M_PI;
  return record;
}

std::optional<NativeEvent> Swipe(const GdkEventTouchpadSwipe& event, uintptr_t window) {
  // A swipe makes one record, when the fingers lift, and only the direction counts: dx 12 and dy 0
  // give deltaX -1 and deltaY 0.
  if (event.phase != GDK_TOUCHPAD_GESTURE_PHASE_END) return std::nullopt;
  NativeEvent record = Base(NativeEventType::kSwipe, window, event.x_root, event.y_root, event.state);
  record.deltaX = event.dx > 0 ? -1 : event.dx < 0 ? 1 : 0;
  record.deltaY = event.dy > 0 ? -1 : event.dy < 0 ? 1 : 0;
  return record;
}

}  // namespace

// Pass the same keysDown, wheelX and wheelY every time, or repeats go unnoticed and part notches
// are lost. An empty result only means there is no record; the caller may still have to give the
// event to the toolkit.
std::optional<NativeEvent> TranslateEvent(GdkEvent* event, uintptr_t window, std::set<uint16_t>& keysDown,
                                          double& wheelX, double& wheelY) {
  switch (event->type) {
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
      return Button(event->button, window);
    case GDK_MOTION_NOTIFY:
      return Motion(event->motion, window);
    case GDK_SCROLL:
      return Scroll(event->scroll, window, wheelX, wheelY);
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
      return Key(event->key, window, keysDown);
    case GDK_ENTER_NOTIFY:
    case GDK_LEAVE_NOTIFY:
      return Crossing(event->crossing, window);
    case GDK_TOUCHPAD_PINCH:
      return Gesture(event->touchpad_pinch, window);
    case GDK_TOUCHPAD_SWIPE:
      return Swipe(event->touchpad_swipe, window);
    default:
      return std::nullopt;
  }
}

}  // namespace Tarvo::os::screen
