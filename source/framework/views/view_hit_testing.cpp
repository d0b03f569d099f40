// What the tree answers about points: the view under a point and whether a wheel event is used.
#include "framework/core/process/point_utilities.h"
#include "framework/views/pane.h"
#include "framework/views/view.h"

namespace Tarvo {

CView* CView::FindViewAt(const CPointD& point) {
  const CPointL at = FloorPoint(point);
  for (CPane* child : children_) {
    if (!child->IsVisible()) continue;
    CRegion frame = child->FrameRegion();
    const CPointL offset = child->GetOriginOffset();
    frame.Offset(offset.x, offset.y);
    if (!frame.Contains(at)) continue;
    return child->FindViewAt({point.x - offset.x, point.y - offset.y});
  }
  return this;
}

bool CView::ScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t amount) {
  return AcceptsMouseEvents() && DoScrollWheel(event, axis, amount);
}

bool CView::ScrollDelta(const CMouseEvent& event, const CPointL& delta) {
  return AcceptsMouseEvents() && DoScrollDelta(event, delta);
}

}  // namespace Tarvo
