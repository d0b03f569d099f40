/*
 * Fixed lookups without state, from button conditions to a picture number and from a control kind
 * to its spacing.
 */
#include "framework/core/registry/control_metrics.h"

namespace Tarvo {

namespace {
constexpr int kPushButton = 0;
constexpr int kCheckBox = 1;
constexpr int kRadioButton = 2;
constexpr int kRadioPopup = 5;
}  // namespace

int GetButtonPictureState(bool enabled, bool active, bool pressed, bool rollover) {
  // Pressed wins over rollover, and both count only while enabled and active; an enabled,
  // inactive, pressed button gives 3.
  if (enabled && active) return pressed ? 1 : (rollover ? 2 : 0);
  if (enabled) return 3;
  return active ? 4 : 5;
}

ControlTextPadding GetControlTextPadding(int kind) {
  if (kind == kPushButton) return {14, 14};
  if (kind == kCheckBox || kind == kRadioButton) return {22, 0};
  return {};
}

ControlFrameInsets GetControlFrameInsets(int kind) {
  if (kind == kPushButton) return {{6, 6, 6, 6}};
  if (kind == kRadioPopup) return {{2, 2, 3, 4}};
  return {};
}

}  // namespace Tarvo
