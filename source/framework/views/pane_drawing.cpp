// The pane's frame and border on screen: invalidating and redrawing them, and the drawing of a pane, which paints
// what lies behind it unless a subclass draws more.
#include "framework/core/process/point_utilities.h"
#include "framework/drawing/system_port.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/tracker_drawing.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

// These three helpers turn the out-parameter getters into values, so that each method below can
// compute its region and pass it on in one expression. The region is therefore computed before
// visibility is tested.
CRegion Available(const CPane& pane) {
  CRegion region;
  pane.GetAvailableRegion(region);
  return region;
}

CRegion VisibleFrame(const CPane& pane) {
  CRegion region;
  pane.GetVisibleFrameRegion(region);
  return region;
}

CRegion VisibleBorder(const CPane& pane) {
  CRegion region;
  pane.GetVisibleBorderRegion(region);
  return region;
}

}  // namespace

// A null within means the whole region; otherwise only the overlap is marked, and an empty overlap
// ends here. A caller may thus hand in more than is visible, as the parts outside drop out.
void CPane::InvalidateWhenVisible(CRegion region, const CRegion* within) {
  if (!IsVisible()) return;
  if (within != nullptr) {
    region = Intersection(region, *within);
    if (region.IsEmpty()) return;
  }
  InvalidateLocal(region);
}

void CPane::UpdateWhenVisible(const CRegion& region) {
  if (IsVisible()) UpdateLocal(region);
}

// Draws through DrawNow instead of marking. The tree flag chooses the step that runs for the
// region: the frame together with the contents, or the border alone. An empty overlap is not
// filtered here and is left to DrawNow.
void CPane::RedrawWhenVisible(CRegion region, const CRegion* within, bool tree) {
  if (!IsVisible()) return;
  if (within != nullptr) region = Intersection(region, *within);
  if (tree) {
    DrawNow(region, [this](const CUpdateArea& area) { DrawFrameThroughTracker(area); });
  } else {
    DrawNow(region, [this](const CUpdateArea& area) { DrawBorderThroughTracker(area); });
  }
}

void CPane::InvalidateAvailable() { InvalidateWhenVisible(Available(*this), nullptr); }
void CPane::InvalidateAvailableRegion(const CRegion& region) { InvalidateWhenVisible(Available(*this), &region); }
void CPane::InvalidateFrame() { InvalidateWhenVisible(VisibleFrame(*this), nullptr); }
void CPane::InvalidateFrameRegion(const CRegion& region) { InvalidateWhenVisible(VisibleFrame(*this), &region); }
void CPane::InvalidateBorder() { InvalidateWhenVisible(VisibleBorder(*this), nullptr); }
void CPane::InvalidateBorderRegion(const CRegion& region) { InvalidateWhenVisible(VisibleBorder(*this), &region); }
void CPane::UpdateAvailable() { UpdateWhenVisible(Available(*this)); }
void CPane::UpdateFrame() { UpdateWhenVisible(VisibleFrame(*this)); }
void CPane::UpdateBorder() { UpdateWhenVisible(VisibleBorder(*this)); }

// With now set, the frame and the contents go through DrawNow; otherwise the same region is only
// invalidated.
void CPane::RedrawFrame(bool now) {
  if (now) {
    RedrawWhenVisible(VisibleFrame(*this), nullptr, true);
  } else {
    InvalidateFrame();
  }
}

void CPane::RedrawFrameRegion(const CRegion& region, bool now) {
  if (now) {
    RedrawWhenVisible(VisibleFrame(*this), &region, true);
  } else {
    InvalidateFrameRegion(region);
  }
}

// Passes false for tree, so the contents are not asked to draw.
void CPane::RedrawBorder(bool now) {
  if (now) {
    RedrawWhenVisible(VisibleBorder(*this), nullptr, false);
  } else {
    InvalidateBorder();
  }
}

void CPane::RedrawBorderRegion(const CRegion& region, bool now) {
  if (now) {
    RedrawWhenVisible(VisibleBorder(*this), &region, false);
  } else {
    InvalidateBorderRegion(region);
  }
}

// Port.

void CPane::FocusPortOnSupervisor() {
  // The port may be missing, and then this method and the two clipping methods below do nothing.
  if (CSystemPort* port = GetPort()) port->OffsetOrigin(GetOriginOffset());
}

void CPane::ClipToVisibleFrame() {
  if (CSystemPort* port = GetPort()) port->SetClip(VisibleFrame(*this));
}

void CPane::ClipToVisibleBorder() {
  if (CSystemPort* port = GetPort()) port->SetClip(VisibleBorder(*this));
}

// Drawing.

void CPane::DrawFrameThroughTracker(const CUpdateArea& area) {
  // Hands over the step in two forms, as the tracker's method and as the pane's own.
  // RedrawWhenVisible reaches DrawFrame by this route.
  DrawStepThroughTracker(*this, area, &CTrackerDrawing::DrawFrame, &CPane::DrawFrame);
}

void CPane::DrawBorderThroughTracker(const CUpdateArea& area) {
  DrawStepThroughTracker(*this, area, &CTrackerDrawing::DrawBorder, &CPane::DrawBorder);
}

// Splits the area into two parts that do not overlap: what lies in the content region goes to the
// view tree, the remainder to the border. With content from 10 to 90 across and an area from 0 to
// 50, the tree gets 10 to 50 and the border 0 to 10. An empty part is skipped.
void CPane::DrawFrame(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  CRegion content;
  GetViewContentRegion(content);
  const CRegion part = Intersection(content, area.Region());
  if (!part.IsEmpty()) {
    if (port != nullptr) port->SetClip(part);
    DrawTreeThroughTracker(CUpdateArea(area, part));
  }
  const CRegion rest = Without(area.Region(), content);
  if (!rest.IsEmpty()) {
    // The clip has to be set anew, because the one for the contents shuts out exactly this part.
    if (port != nullptr) port->SetClip(rest);
    DrawBorderThroughTracker(CUpdateArea(area, rest));
  }
}

void CPane::DrawBorder(const CUpdateArea& area) {
  if (border_ != nullptr) {
    border_->Draw(area, GetBounds());
  } else {
    DrawNoBorder(area);
  }
}

void CPane::DrawBehind(const CUpdateArea& area) {
  // Without a supervisor, or with a layered one, nothing is painted.
  if (supervisor_ != nullptr && !supervisor_->IsLayered()) DrawSupervisorBehind(area);
}

// Only the supervisor itself paints, not its other children. The port is given back as it was, so that a
// subclass may draw on after it.
void CPane::DrawSupervisorBehind(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  if (supervisor_ == nullptr || port == nullptr) return;
  // The scope must be taken before the origin and the clip change, since it holds the state to
  // give back.
  CPortDrawScope scope(port);
  const CPointL offset = GetOriginOffset();
  CRegion region = area.GetRegion();
  // The region moves by the same offset as the origin, so it names the same pixels in the
  // supervisor's coordinates. With an offset of 10, a span from 0 to 20 becomes 10 to 30.
  region.Offset(offset.x, offset.y);
  port->OffsetOrigin(offset);
  port->SetClip(region);
  supervisor_->DrawSelf(CUpdateArea(supervisor_->GetPort(), region));
}

void CPane::DrawWindowBehind(const CUpdateArea& area) {
  CSystemPort* port = area.GetPort();
  CContext* root = GetContext();
  if (root == nullptr || port == nullptr) return;
  CPortDrawScope scope(port);
  const CPointL own = GetContextOffset();
  const CPointL rootOffset = root->GetContextOffset();
  // The distance to the root is the difference of the two context offsets: 30 for the pane and 10
  // for the root give a shift of 20. The views in between are passed over and not asked to draw.
  const CPointL shift{own.x - rootOffset.x, own.y - rootOffset.y};
  CRegion region = area.GetRegion();
  region.Offset(shift.x, shift.y);
  port->OffsetOrigin(shift);
  port->SetClip(region);
  root->DrawSelf(CUpdateArea(root->GetWindowPort(), region));
}

}  // namespace Tarvo
