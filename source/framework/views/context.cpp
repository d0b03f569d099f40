/*
 * Collects what a view tree has to redraw and draws it on request. Invalidation adds to one update
 * region in context coordinates and validation subtracts from it. UpdateRegion takes the part that
 * is both pending and requested, validates it and draws it under the drawing lock. A hidden
 * context keeps nothing pending.
 */
#include "framework/views/context.h"

#include "framework/core/services/mutex.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/update_area.h"

namespace Tarvo {

CMutex& DrawingLock() {
  static CMutex lock;
  return lock;
}

CContext::CContext(CMessenger* supervisor, const CRectL& frame, std::uint32_t options, CObjID id)
    : CView(supervisor, nullptr, frame, options, Bind::kSizeable | Bind::kPinTopLeft, 0, 0, id) {
  context_ = this;
  port_ = this;
}

// Children go here, while the update region and the port part still exist; the CView part is
// destroyed after both.
CContext::~CContext() { DeleteChildren(); }

void CContext::ResetView() {
  updateRegion_.MakeEmpty();
  CView::ResetView();
}

CPointL CContext::GetContextOffset() const { return GetOriginOffset(); }

CRectL CContext::GetBindingReference() const {
  CRectL frame;
  const_cast<CContext*>(this)->GetPortFrame(frame);
  return {0, 0, frame.Width(), frame.Height()};
}

void CContext::GetVisibleRegion(CRegion& region) const {
  CRegion content;
  const_cast<CContext*>(this)->CWindowPort::GetContentRegion(content);
  const CPointL offset = GetContextOffset();
  // Subtracting the offset brings the port's content region into local coordinates, those of
  // GetBounds. With an offset of (10, 20), a corner at (10, 20) moves to (0, 0).
  content.Offset(-offset.x, -offset.y);
  CRegion::Intersect(content, CRegion(GetBounds()), region);
}

void CContext::Update(bool now) { now ? UpdateVisible() : InvalidateVisible(); }

void CContext::UpdateVisible() {
  CRegion visible = VisibleRegion();
  LocalToContext(visible);
  UpdateRegion(visible, false);
  // What is still pending now lies outside the visible region or was invalidated during the
  // drawing, and it is dropped.
  updateRegion_.MakeEmpty();
}

void CContext::FocusAndClip() {
  FocusPort();
  SetClip(VisibleRegion());
}

void CContext::GetUpdateRegion(CRegion& out) const {
  if (IsVisible()) {
    out = updateRegion_;
  } else {
    out.MakeEmpty();
  }
}

void CContext::ValidateRegion(const CRegion& region) {
  if (IsVisible()) {
    CRegion::Difference(updateRegion_, region, updateRegion_);
  } else {
    updateRegion_.MakeEmpty();
  }
}

void CContext::InvalidateRegionInContext(const CRegion& region) {
  if (IsVisible()) {
    CRegion::Union(updateRegion_, region, updateRegion_);
  } else {
    updateRegion_.MakeEmpty();
  }
}

// What is pending counts as drawn before drawing starts, so that drawing may invalidate again.
void CContext::UpdateRegion(const CRegion& region, bool viaWindow) {
  CMutexLock lock(DrawingLock());
  if (!IsVisible()) {
    updateRegion_.MakeEmpty();
    return;
  }
  CRegion pending;
  GetUpdateRegion(pending);
  // Nothing is drawn when the request and the pending region do not meet.
  if (!CRegion::Intersect(pending, region, pending)) return;
  ValidateRegion(pending);
  if (viaWindow) {
    DisplayRegionNow(pending);
  } else {
    DrawTreeNow(pending);
  }
}

void CContext::DisplayRegionNow(const CRegion& region) { DrawTreeNow(region); }

void CContext::DrawTreeNow(const CRegion& contextRegion) {
  CPortDrawScope scope(this);
  // The conversion works in place, so it runs on a copy; the clip and the update area both take
  // local coordinates.
  CRegion local = contextRegion;
  ContextToLocal(local);
  FocusPort();
  SetClip(local);
  DrawTreeThroughTracker(CUpdateArea(this, local));
}

}  // namespace Tarvo
