// View drawing: invalidation into the context, drawing at once, the walk down the tree that paints each pixel of
// an update region once, the steps a current tracker may take over, and the inherited brushes, pens and fonts.
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/tracker_drawing.h"
#include "framework/views/update_area.h"
#include "framework/views/view.h"
#include "framework/views/view_look.h"

namespace Tarvo {
namespace {

// The child's frame in its supervisor's coordinates.
CRegion ChildFrameInSupervisor(const CPane& child) {
  // The frame region starts in the child's own coordinates, and adding its origin offset moves it
  // up one level: a left edge at 0 with an offset of 30 comes out at 30.
  CRegion frame = child.FrameRegion();
  const CPointL offset = child.GetOriginOffset();
  frame.Offset(offset.x, offset.y);
  return frame;
}

// The walk begins at the supervisor, so a view does not count as its own descendant. A null view
// or a null ancestor gives false.
bool IsDescendantOf(const CView* view, const CView* ancestor) {
  for (const CView* up = view != nullptr ? view->GetSupervisor() : nullptr; up != nullptr; up = up->GetSupervisor()) {
    if (up == ancestor) return true;
  }
  return false;
}

}  // namespace

// Port focusing.

CPointL CView::GetPortOrigin() const {
  // The origin is the negated offset: a view lying at (40, 25) in its context gets (-40, -25),
  // which puts its local point (0, 0) at (40, 25) of the window.
  const CPointL offset = GetContextOffset();
  return {-offset.x, -offset.y};
}

void CView::FocusPort() {
  if (port_ != nullptr) port_->SetOrigin(GetPortOrigin());
}

// This shifts the origin from where it stands instead of setting it, so the port must already be
// focused on this view, and a second call would shift it again.
void CView::FocusPortOnChild(const CPane* child) {
  if (port_ == nullptr || child == nullptr) return;
  const CPointL offset = child->GetOriginOffset();
  port_->OffsetOrigin({-offset.x, -offset.y});
}

void CView::ClipToVisible() {
  if (port_ != nullptr) port_->SetClip(VisibleRegion());
}

void CView::ClipToOwnVisible() {
  if (port_ != nullptr) port_->SetClip(OwnVisibleRegion());
}

void CView::ClipToImage() {
  if (port_ == nullptr) return;
  port_->SetClip(Intersection(OwnVisibleRegion(), CRegion(Intersect(image_, bounds_))));
}

// Styles.

CBrush CView::GetBrush(CPointL* patternOrigin) const {
  // A view uses the brush that matches its own enabled state. Lacking that one it does not fall
  // back to its other brush but asks its supervisor, which chooses by its own state in turn.
  // patternOrigin is written only when the walk ends at the root brush; otherwise the caller's
  // value stays as it was.
  const bool ownEnabled = IsOwnEnabled();
  if (ownEnabled && enabledBrush_ != nullptr) return *enabledBrush_;
  if (!ownEnabled && disabledBrush_ != nullptr) return *disabledBrush_;
  if (const CView* supervisor = GetSupervisor()) return supervisor->GetBrush(patternOrigin);
  if (patternOrigin != nullptr) *patternOrigin = {0, 0};
  return GetRootViewBrush();
}

CPen CView::GetPen() const {
  const bool ownEnabled = IsOwnEnabled();
  if (ownEnabled && enabledPen_ != nullptr) return *enabledPen_;
  if (!ownEnabled && disabledPen_ != nullptr) return *disabledPen_;
  if (const CView* supervisor = GetSupervisor()) return supervisor->GetPen();
  return CPen(1, -1, 0);
}

void CView::SetViewBrush(const CBrush& brush, bool forEnabled) {
  std::unique_ptr<CBrush>& slot = forEnabled ? enabledBrush_ : disabledBrush_;
  if (slot != nullptr) {
    *slot = brush;
  } else {
    slot = std::make_unique<CBrush>(brush);
  }
  // Views below may inherit this brush, so the whole visible region is invalidated, not just the
  // part this view paints itself.
  InvalidateVisible();
}

void CView::SetViewPen(const CPen& pen, bool forEnabled) {
  std::unique_ptr<CPen>& slot = forEnabled ? enabledPen_ : disabledPen_;
  if (slot != nullptr) {
    *slot = pen;
  } else {
    slot = std::make_unique<CPen>(pen);
  }
  InvalidateVisible();
}

// The same flag is carried all the way up, whereas GetBrush lets each supervisor go by its own
// state. For a disabled view under an enabled supervisor that holds only a disabled brush,
// HasBrush(false) is true, yet GetBrush passes that brush over.
bool CView::HasBrush(bool forEnabled) const {
  if ((forEnabled ? enabledBrush_ : disabledBrush_) != nullptr) return true;
  const CView* supervisor = GetSupervisor();
  return supervisor != nullptr && supervisor->HasBrush(forEnabled);
}

bool CView::HasPen(bool forEnabled) const {
  if ((forEnabled ? enabledPen_ : disabledPen_) != nullptr) return true;
  const CView* supervisor = GetSupervisor();
  return supervisor != nullptr && supervisor->HasPen(forEnabled);
}

void CView::SetPortBackground() {
  if (port_ != nullptr) port_->SetBackBrush(GetBrush(nullptr), false);
}

CFont CView::GetFont() const { return GetInterfaceFont(); }
CFont CView::GetFontStyle1() const { return GetInterfaceFontStyle1(); }
CFont CView::GetAltFont() const { return GetInterfaceFont(); }
CFont CView::GetAltFont2() const { return GetInterfaceFont(); }

// Invalidation. Regions arrive in local coordinates and reach the context in its own.

void CView::InvalidateInContext(CRegion region) {
  // A view outside any context has nothing to invalidate. The region is taken by value because
  // LocalToContext rewrites it in place.
  if (context_ == nullptr) return;
  LocalToContext(region);
  context_->InvalidateRegionInContext(region);
}

void CView::UpdateInContext(CRegion region) {
  if (context_ == nullptr) return;
  LocalToContext(region);
  context_->UpdateRegion(region, false);
}

void CView::ValidateLocal(const CRegion& region) {
  if (context_ == nullptr) return;
  CRegion inContext = region;
  LocalToContext(inContext);
  context_->ValidateRegion(inContext);
}

// The region goes on as given, while InvalidateRegion first cuts it to what is visible and drops
// an empty result.
void CView::InvalidateLocal(const CRegion& region) { InvalidateInContext(region); }
void CView::InvalidateVisible() { InvalidateInContext(VisibleRegion()); }
void CView::InvalidateOwn() { InvalidateInContext(OwnVisibleRegion()); }

void CView::InvalidateRegion(const CRegion& region) {
  CRegion part = Intersection(VisibleRegion(), region);
  if (!part.IsEmpty()) InvalidateInContext(std::move(part));
}

void CView::InvalidateOwnRegion(const CRegion& region) {
  CRegion part = Intersection(OwnVisibleRegion(), region);
  if (!part.IsEmpty()) InvalidateInContext(std::move(part));
}

void CView::UpdateLocal(const CRegion& region) { UpdateInContext(region); }
void CView::UpdateVisible() { UpdateInContext(VisibleRegion()); }
void CView::UpdateOwn() { UpdateInContext(OwnVisibleRegion()); }

// Drawing at once.

void CView::DrawNow(const CRegion& region, const std::function<void(const CUpdateArea&)>& step) {
  // The region must be in local coordinates, since it becomes the clip after the port is focused
  // on this view. The step runs inside the port scope, and the flush comes only after that scope
  // has closed.
  if (region.IsEmpty() || context_ == nullptr) return;
  CSystemPort* port = context_->GetWindowPort();
  {
    CPortDrawScope scope(port);
    FocusPort();
    port->SetClip(region);
    step(CUpdateArea(port, region));
  }
  port->Flush();
}

void CView::Redraw(bool now) {
  if (!IsVisible()) return;
  if (!now) {
    InvalidateVisible();
  } else {
    DrawNow(VisibleRegion(), [this](const CUpdateArea& area) { DrawTreeThroughTracker(area); });
  }
}

void CView::RedrawRegion(const CRegion& region, bool now) {
  if (!IsVisible()) return;
  if (!now) {
    InvalidateRegion(region);
  } else {
    DrawNow(Intersection(VisibleRegion(), region), [this](const CUpdateArea& area) { DrawTreeThroughTracker(area); });
  }
}

void CView::RedrawOwn(bool now) {
  if (!IsVisible()) return;
  if (!now) {
    InvalidateOwn();
  } else {
    // Only this view is painted here, with no walk to the children; Redraw is the call that paints
    // the whole tree.
    DrawNow(OwnVisibleRegion(), [this](const CUpdateArea& area) { DrawSelf(area); });
  }
}

void CView::RedrawOwnRegion(const CRegion& region, bool now) {
  if (!IsVisible()) return;
  if (!now) {
    InvalidateOwnRegion(region);
  } else {
    DrawNow(Intersection(OwnVisibleRegion(), region), [this](const CUpdateArea& area) { DrawSelf(area); });
  }
}

void CView::RedrawImage(bool now) { RedrawOwnRegion(CRegion(Intersect(image_, bounds_)), now); }

void CView::RedrawImageRegion(const CRegion& region, bool now) {
  const CRegion part = Intersection(CRegion(Intersect(image_, bounds_)), region);
  if (!part.IsEmpty()) RedrawOwnRegion(part, now);
}

// The pipeline.

void CView::DrawTreeThroughTracker(const CUpdateArea& area) {
  // The step is named twice, as the tracker's method and as the view's own, so that a current
  // tracker can stand in for the view. The other three wrappers work the same way.
  DrawStepThroughTracker(*this, area, &CTrackerDrawing::DrawTree, &CView::DrawTree);
}

void CView::DrawThroughTracker(const CUpdateArea& area) {
  DrawStepThroughTracker(*this, area, &CTrackerDrawing::Draw, &CView::Draw);
}

void CView::DrawImageThroughTracker(const CUpdateArea& area) {
  DrawStepThroughTracker(*this, area, &CTrackerDrawing::DrawImage, &CView::DrawImage);
}

void CView::DrawBackgroundThroughTracker(const CUpdateArea& area) {
  DrawStepThroughTracker(*this, area, &CTrackerDrawing::DrawBackground, &CView::DrawBackground);
}

// Children are painted first, front-most first, each only where no sibling in front covered it; the view itself
// paints what they leave. A layered view paints itself first and lets its children paint over it.
void CView::DrawTree(const CUpdateArea& area) {
  if (context_ == nullptr) return;
  CSystemPort* port = context_->GetWindowPort();
  // A recorded scroll takes the place of painting for this pass: the pixels are moved, and the
  // record is cleared so that the next pass paints normally.
  if (!pendingScrollRect_.IsEmpty() && !(pendingScrollOffset_ == CPointL{})) {
    FocusPort();
    context_->GetWindowPort()->ScrollRect(VisibleRegion().GetBounds(), pendingScrollOffset_.x, pendingScrollOffset_.y);
    pendingScrollRect_ = {};
    pendingScrollOffset_ = {};
    return;
  }
  CPortDrawScope scope(port);
  if (!HasChildren()) {
    port->SetClip(area.Region());
    DrawSelf(area);
    return;
  }
  // The loops below move the port's origin for each child, so this view's own is kept to return to
  // or to count from.
  CPointL origin;
  port->GetOrigin(origin);
  if (!IsLayered()) {
    CRegion covered;
    for (CPane* child : children_) {
      if (!child->IsVisible()) continue;
      // With an area 100 wide, a front child over 0 to 40 and a second over 30 to 70, the second
      // paints only 40 to 70 and the view itself gets 70 to 100.
      CRegion childRegion = Without(Intersection(ChildFrameInSupervisor(*child), area.Region()), covered);
      if (childRegion.IsEmpty()) continue;
      // The union must come before SupervisorToLocal, which rewrites childRegion into the child's
      // coordinates; covered is kept in this view's.
      CRegion::Union(covered, childRegion, covered);
      child->SupervisorToLocal(childRegion);
      port->SetOrigin(child->GetPortOrigin());
      child->DrawFrameThroughTracker(CUpdateArea(child->GetPort(), childRegion));
    }
    // The rest is in this view's coordinates, so the origin has to be back before it is used as a
    // clip.
    port->SetOrigin(origin);
    CRegion rest = Without(area.Region(), covered);
    if (!rest.IsEmpty()) {
      port->SetClip(rest);
      DrawSelf(CUpdateArea(area, rest));
    }
    return;
  }
  DrawSelf(area);
  // Counting down paints the front-most child last, on top of the others. The test comes before
  // the decrement takes effect, so three children are visited as 2, 1, 0 and none at all is
  // handled without the unsigned index wrapping.
  for (std::uint32_t i = CountChildren(); i-- > 0;) {
    CPane* child = GetChild(i);
    if (!child->IsVisible()) continue;
    CRegion childRegion = Intersection(ChildFrameInSupervisor(*child), area.Region());
    if (childRegion.IsEmpty()) continue;
    child->SupervisorToLocal(childRegion);
    const CPointL offset = child->GetOriginOffset();
    // Each origin is worked out from the saved one, so offsets do not add up across siblings: from
    // (-10, -20), a child at offset (5, 5) gets (-15, -25).
    port->SetOrigin({origin.x - offset.x, origin.y - offset.y});
    child->DrawFrameThroughTracker(CUpdateArea(child->GetPort(), childRegion));
  }
}

void CView::DrawSelf(const CUpdateArea& area) {
  // A false result from DrawSelfOffscreen means no scratch port was available, and the view is
  // then painted straight into the window.
  if (UsesOffscreenBuffer(area) && DrawSelfOffscreen(area)) return;
  if (context_ != nullptr) port_ = context_->GetWindowPort();
  // Holding the shared pointer keeps the tracker alive until the drawing is done.
  const std::shared_ptr<CTrackerDrawing> tracker = GetCurrentTrackerDrawing();
  if (tracker == nullptr) {
    DrawSelfDispatch(area);
    return;
  }
  const CView* trackedView = tracker->GetTrackedView();
  if (trackedView == this) {
    tracker->DrawSelfDispatch(area);
    return;
  }
  // A layered view whose descendant is being tracked leaves its painting to that pass.
  if (IsLayered() && IsDescendantOf(trackedView, this)) return;
  DrawSelfDispatch(area);
}

// Draws the view into the theme's scratch image and copies the pixels of the area into the window.
bool CView::DrawSelfOffscreen(const CUpdateArea& area) {
  CSystemPort* scratch = context_ != nullptr ? GetViewScratchPort(bounds_) : nullptr;
  if (scratch == nullptr) return false;
  CSystemPort* window = context_->GetWindowPort();
  port_ = scratch;
  const CUpdateArea offscreen(scratch, area.GetRegion());
  // While the step runs, port_ points at the scratch port. It must be put back on a throw as well,
  // or later drawing would miss the window.
  try {
    DrawStepThroughTracker(*this, offscreen, &CTrackerDrawing::DrawSelfDispatch, &CView::DrawSelfDispatch);
  } catch (...) {
    port_ = window;
    throw;
  }
  port_ = window;
  CPortDrawScope scope(window);
  // The copy takes the whole bounding box, so the clip is what keeps pixels outside a
  // non-rectangular area untouched.
  window->SetClip(area.Region());
  const CRectL box = area.Region().GetBounds();
  window->CopyBits(*scratch, box, box);
  return true;
}

void CView::DrawSelfDispatch(const CUpdateArea& area) {
  if (state_.Has(ViewState::kDrawParts)) {
    DrawContentParts(area);
  } else {
    DrawThroughTracker(area);
  }
}

void CView::DrawContentParts(const CUpdateArea& area) {
  // The image is cut to the bounds first; if nothing of it is left, or none of it lies in the
  // area, the background step gets the whole area.
  const CRegion image(Intersect(image_, bounds_));
  if (image.IsEmpty()) {
    DrawBackgroundThroughTracker(area);
    return;
  }
  const CRegion imagePart = Intersection(area.Region(), image);
  if (imagePart.IsEmpty()) {
    DrawBackgroundThroughTracker(area);
    return;
  }
  CSystemPort* port = area.GetPort();
  // The two parts do not overlap: with an image over 20 to 80 and an area over 0 to 50, the
  // background gets 0 to 20 and the image 20 to 50. The clip is set anew before each step.
  const CRegion rest = Without(area.Region(), image);
  if (!rest.IsEmpty()) {
    if (port != nullptr) port->SetClip(rest);
    DrawBackgroundThroughTracker(CUpdateArea(area, rest));
  }
  if (port != nullptr) port->SetClip(imagePart);
  DrawImageThroughTracker(CUpdateArea(area, imagePart));
}

void CView::FillWithBrush(const CUpdateArea& area) {
  if (CSystemPort* port = area.GetPort()) port->FillRegion(area.Region(), GetBrush(nullptr));
}

// All three default steps fill with the brush GetBrush finds, so image and background look alike
// until a view supplies its own.
void CView::Draw(const CUpdateArea& area) { FillWithBrush(area); }
void CView::DrawImage(const CUpdateArea& area) { FillWithBrush(area); }
void CView::DrawBackground(const CUpdateArea& area) { FillWithBrush(area); }

}  // namespace Tarvo
