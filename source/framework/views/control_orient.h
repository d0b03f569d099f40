// The orientation codes that layouts and constructors give sliders and scroll bars. Default lets the control
// choose; the four directions say on which side a slider's thumb points, and a scroll bar takes only the first two.
#pragma once

#include <cstdint>

namespace Tarvo {

enum EControlOrient : std::int32_t {
  kControlOrient_Default = 0,
  kControlOrient_Horizontal = 1,
  kControlOrient_Vertical = 2,
  kControlOrient_Left = 3,
  kControlOrient_Right = 4,
  kControlOrient_Up = 5,
  kControlOrient_Down = 6,
};

}  // namespace Tarvo
