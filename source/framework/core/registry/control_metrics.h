// Small answers kept beside the registry: which picture state a button shows and the room around native controls.
#pragma once

#include <cstdint>

namespace Tarvo {

// 0 normal, 1 pressed, 2 rollover, 3 inactive, 4 disabled, 5 disabled and inactive.
int GetButtonPictureState(bool enabled, bool active, bool pressed, bool rollover);

struct ControlTextPadding {
  std::int64_t first = 0;
  std::int64_t second = 0;
};
// Kind 0 (push button) 14 and 14; kinds 1 and 2 (check box, radio button) 22 and 0; others 0 and 0.
ControlTextPadding GetControlTextPadding(int nativeControlKind);

struct ControlFrameInsets {
  std::int32_t values[4] = {};
};
// Kind 0 gives 6, 6, 6, 6; kind 5 gives 2, 2, 3, 4; others all 0.
ControlFrameInsets GetControlFrameInsets(int nativeControlKind);

}  // namespace Tarvo
