// The two records every mouse handler receives. A CMouseEvent made from a native event is in global top-left
// screen coordinates; the view input code and the trackers move it into a view's own coordinates. A CMouseClick
// adds which button was pressed and whether it went down or up.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/messaging/system_time.h"
#include "framework/core/registry/identifiers.h"
#include "os/native_event.h"

namespace Tarvo {

struct CMouseEvent {
  CMouseEvent() = default;
  CMouseEvent(const CPointD& at, CKeyboardMod mods, CSystemTime when) : where(at), modifiers(mods), time(when) {}

  // Fills the record from a native event; a key or other non-mouse event gives the current mouse position.
  static void FromEvent(CMouseEvent& record, const os::NativeEvent& event);
  static CMouseEvent Of(const os::NativeEvent& event) {
    CMouseEvent record;
    FromEvent(record, event);
    return record;
  }

  CPointD where;
  CKeyboardMod modifiers;
  CSystemTime time;
  float pressure = 1.0f;
  bool eraser = false;
};

struct CMouseClick : CMouseEvent {
  CMouseClick() = default;
  CMouseClick(const CMouseEvent& event, CObjID buttonId, CObjID kind)
      : CMouseEvent(event), button(buttonId), what(kind) {}
  CMouseClick(const CPointD& at, CKeyboardMod mods, CSystemTime when, CObjID buttonId, CObjID kind)
      : CMouseEvent(at, mods, when), button(buttonId), what(kind) {}
  // The right button is the context button, another button the tertiary one, everything else the primary one.
  CMouseClick(const os::NativeEvent& event, CObjID kind);

  CObjID button;
  CObjID what;
};

// Button down, up and dragged, mouse moved, entered, exited and the wheel.
bool IsPlainMouseEvent(const os::NativeEvent& event);
bool IsPlainMouseEvent(os::NativeEventType type);

}  // namespace Tarvo
