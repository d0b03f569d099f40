/*
 * Drags a view's scroll position with the mouse by measuring the whole movement since the click,
 * not the movement between events. TrackEvents must record the port origin and the starting scroll
 * position before the base class begins delivering events. Track then converts each mouse position
 * with that fixed origin, limits the movement through Constrained and scrolls the view by what is
 * missing. After each scroll it updates the draw origin and clip that the base tracker keeps, so
 * that later drawing matches the moved content.
 */
#include "framework/views/panner.h"

#include <cmath>

#include "framework/views/context.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/view.h"

namespace Tarvo {

CPanner::CPanner(CView& view, std::uint32_t options) : CCoalescedTracker(view, 0) {
  SetKeyForwarding((options & kPanKeys) != 0);
  SetClickForwarding((options & kPanClicks) != 0);
  SetIdleCalls((options & kPanIdle) != 0);
  axes_.SetAll(options & (kPanHorizontally | kPanVertically));
}

void CPanner::TrackEvents(const CMouseClick& click) {
  GetContext()->GetWindowPort()->GetOrigin(portOrigin_);
  const CPointL scroll = GetTrackedView()->GetScrollPosition();
  start_ = CPointD{static_cast<double>(scroll.x), static_cast<double>(scroll.y)};
  previous_ = start_;
  new_ = start_;
  CCoalescedTracker::TrackEvents(click);
}

// With neither axis option set, no branch applies and the movement passes unchanged in both
// directions.
CPointD CPanner::Constrained(CPointD delta, const CKeyboardMod& modifiers) const {
  const bool horizontal = axes_.Has(kPanHorizontally);
  const bool vertical = axes_.Has(kPanVertically);
  if (horizontal && !vertical) {
    delta.y = 0;
  } else if (vertical && !horizontal) {
    delta.x = 0;
  } else if (horizontal && vertical && modifiers.IsShift()) {
    if (modifiers.IsOption()) {
      delta.y = 0;
    } else if (modifiers.IsCommand()) {
      delta.x = 0;
    } else if (std::fabs(delta.x) > std::fabs(delta.y)) {
      delta.y = 0;
    } else {
      delta.x = 0;
    }
  }
  return delta;
}

bool CPanner::Track(const CMouseEvent& event) {
  CView& view = *GetTrackedView();
  CSystemPort* port = GetContext()->GetWindowPort();
  {
    CPortDrawScope scope(port);
    MutableCurrent() = event;
    // The origin from the start of the drag keeps click and mouse in one frame; the scrolled
    // origin would feed each scroll back into the movement.
    port->SetOrigin(portOrigin_);
    GlobalToLocal(*GetContext()->GetWindowPort(), MutableCurrent().where);
  }
  const CPointD& where = GetCurrent().where;
  const CPointD delta =
      Constrained(CPointD{GetClick().where.x - where.x, GetClick().where.y - where.y}, event.modifiers);
  // A click at x 100 dragged to 70 gives a movement of 30, so a start position of 200 becomes 230
  // before clamping.
  new_ = CPointD{start_.x + delta.x, start_.y + delta.y};
  view.ClampScrollPositionD(new_);
  if (new_ == previous_) return false;
  // The step is taken from where the view is, not from the last wanted position: a scroll moves whole units
  // only, so steps of less than a unit would otherwise be lost one by one and a slow drag would never scroll.
  const CPointL at = view.GetScrollPosition();
  const CPointD step{new_.x - at.x, new_.y - at.y};
  {
    CPortDrawScope scope(port);
    view.ScrollContentsBy(true, false, step.x, step.y);
  }
  if (!view.UsesBigCoordinates()) {
    const auto dx = static_cast<std::int32_t>(std::trunc(step.x));
    const auto dy = static_cast<std::int32_t>(std::trunc(step.y));
    DrawOrigin() = CPointL{DrawOrigin().x + dx, DrawOrigin().y + dy};
    VisibleRegion().Offset(dx, dy);
  }
  // The clip is rebuilt from the visible region because the children may have moved with the
  // content.
  DrawClip() = VisibleRegion();
  view.ClipChildren(DrawClip(), nullptr);
  {
    CPortDrawScope scope(port);
    port->SetOriginAndClip(DrawOrigin(), DrawClip());
    if (!ContinuePanning()) StopTracking();
  }
  previous_ = new_;
  return true;
}

}  // namespace Tarvo
