/*
 * Applies the host's interface scale, read afresh at each call, so a change needs no reset here.
 */
#include "framework/controls/interface_scale.h"

#include <algorithm>
#include <cmath>

#include "framework/core/process/process.h"
#include "framework/views/view_flags.h"

namespace Tarvo {

double InterfaceScale() { return std::max(1.0, GetProcess() != nullptr ? GetProcess()->GetInterfaceScale() : 1.0); }

std::int32_t ScaleLength(std::int32_t length, double scale) {
  // Halves round away from zero: 5 at 1.5 is 7.5 and becomes 8.
  return static_cast<std::int32_t>(std::lround(length * scale));
}

CPointL ScaleForInterface(CPointL size, std::uint32_t viewOptions) {
  if ((viewOptions & ViewOption::kNoScaleUIForFont) != 0) return size;
  const double scale = InterfaceScale();
  return {ScaleLength(size.x, scale), ScaleLength(size.y, scale)};
}

}  // namespace Tarvo
