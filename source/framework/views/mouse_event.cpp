#include "framework/views/mouse_event.h"

#include "framework/core/messaging/key_table.h"
#include "framework/core/registry/framework_names.h"

namespace Tarvo {

namespace {

using os::NativeEventType;

// Event subtypes of a mouse event, and the pointing-device type that a proximity event carries in data1.
constexpr std::int16_t kPlainMouseSubtype = 0;
constexpr std::int16_t kTabletProximitySubtype = 2;
constexpr intptr_t kEraserPointer = 3;

// Whether the tablet pointer last seen in proximity is an eraser.
bool gEraserInProximity = false;

bool CarriesPressure(NativeEventType type) {
  return type == NativeEventType::kLeftMouseDown || type == NativeEventType::kRightMouseDown ||
         type == NativeEventType::kLeftMouseDragged || type == NativeEventType::kRightMouseDragged;
}

}  // namespace

bool IsPlainMouseEvent(NativeEventType type) {
  switch (type) {
    case NativeEventType::kLeftMouseDown:
    case NativeEventType::kLeftMouseUp:
    case NativeEventType::kRightMouseDown:
    case NativeEventType::kRightMouseUp:
    case NativeEventType::kMouseMoved:
    case NativeEventType::kLeftMouseDragged:
    case NativeEventType::kRightMouseDragged:
    case NativeEventType::kMouseEntered:
    case NativeEventType::kMouseExited:
    case NativeEventType::kScrollWheel:
    case NativeEventType::kOtherMouseDown:
    case NativeEventType::kOtherMouseUp:
    case NativeEventType::kOtherMouseDragged:
      return true;
    default:
      return false;
  }
}

bool IsPlainMouseEvent(const os::NativeEvent& event) { return IsPlainMouseEvent(event.type); }

void CMouseEvent::FromEvent(CMouseEvent& record, const os::NativeEvent& event) {
  record.where = CPointD{0, 0};
  record.modifiers = CKeyboardMod::FromNativeFlags(event.modifierFlags);
  record.time = CSystemTime(event.timestamp);
  record.pressure = 1.0f;
  record.eraser = false;
  if (!IsPlainMouseEvent(event)) {
    GetGlobalMouse(record.where);
    return;
  }
  // The layer already gives global top-left coordinates.
  record.where = CPointD{event.x, event.y};
  if (CarriesPressure(event.type) && event.subtype != kPlainMouseSubtype) {
    record.pressure = static_cast<float>(event.pressure);
  }
  if (event.subtype == kTabletProximitySubtype) gEraserInProximity = event.data1 == kEraserPointer;
  record.eraser = gEraserInProximity;
}

CMouseClick::CMouseClick(const os::NativeEvent& event, CObjID kind) : what(kind) {
  FromEvent(*this, event);
  const FrameworkNames& names = GetFrameworkNames();
  switch (event.type) {
    case NativeEventType::kRightMouseDown:
    case NativeEventType::kRightMouseUp:
      button = names.contextButton;
      break;
    case NativeEventType::kOtherMouseDown:
    case NativeEventType::kOtherMouseUp:
      button = names.tertiaryButton;
      break;
    default:
      button = names.primaryButton;
      break;
  }
}

}  // namespace Tarvo
