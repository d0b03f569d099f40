#include "framework/windows/window_state_layout.h"

#include "framework/core/process/utilities.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/build_context.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// The outer extent and the offset along one axis.
struct AxisPlacement {
  std::int32_t content;
  std::int32_t offset;
};

AxisPlacement PlaceAxis(std::int32_t size, std::int32_t position, std::int32_t available, std::int32_t border) {
  std::int32_t outer = 0;
  std::int32_t content = 0;
  if (size < 0) {
    outer = static_cast<std::int32_t>(RoundHalfAwayFromZero(static_cast<double>(available) * (-size / 100.0)));
    content = outer - border;
  } else {
    content = size == 0 ? 1 : size;
    outer = content + border;
  }
  const std::int32_t offset = position < 0 ? static_cast<std::int32_t>(RoundHalfAwayFromZero(
                                                 (-position / 100.0) * static_cast<double>(available - outer)))
                                           : position;
  return {content, offset};
}

std::int32_t LayoutSize(std::int32_t value) { return CBuildContext::IsGiven(value) ? value : 0; }

}  // namespace

CWindowState ReadWindowState(const CBuildContext& context) {
  CWindowState state;
  state.state = ReadIntAttribute(context, "window_state", kWinState_Default);
  state.monitor = ReadIntAttribute(context, "window_monitor", 0);
  state.size.x = ReadIntAttribute(context, "window_size_x", LayoutSize(context.width));
  state.size.y = ReadIntAttribute(context, "window_size_y", LayoutSize(context.height));
  state.position.x = ReadIntAttribute(context, "window_position_x", 0);
  state.position.y = ReadIntAttribute(context, "window_position_y", 0);
  state.slop.x = static_cast<std::int16_t>(ReadIntAttribute(context, "window_slop_x", 2));
  state.slop.y = static_cast<std::int16_t>(ReadIntAttribute(context, "window_slop_y", 2));
  state.last = {ReadIntAttribute(context, "window_last_left", 0), ReadIntAttribute(context, "window_last_top", 0),
                ReadIntAttribute(context, "window_last_right", 0), ReadIntAttribute(context, "window_last_bottom", 0)};
  state.user = {ReadIntAttribute(context, "window_user_left", 0), ReadIntAttribute(context, "window_user_top", 0),
                ReadIntAttribute(context, "window_user_right", 0), ReadIntAttribute(context, "window_user_bottom", 0)};
  return state;
}

CRectL ComputeFrame(const CWindowState& state, const CRectL& usable, const CRectL& insets) {
  const CRectL area{usable.left + state.slop.x, usable.top + state.slop.y, usable.right - state.slop.x,
                    usable.bottom - state.slop.y};
  const AxisPlacement across = PlaceAxis(state.size.x, state.position.x, area.Width(), insets.right - insets.left);
  const AxisPlacement down = PlaceAxis(state.size.y, state.position.y, area.Height(), insets.bottom - insets.top);
  const std::int32_t left = area.left + across.offset - insets.left;
  const std::int32_t top = area.top + down.offset - insets.top;
  return {left, top, left + across.content, top + down.content};
}

void ComputeFrame(const CWindowState& state, CWindow& window, CRectL& out) {
  CRectL insets;
  window.GetFrameInsets(insets);
  out = ComputeFrame(state, window.GetMonitorRect(state.monitor), insets);
}

}  // namespace Tarvo
