// A window draws when its content view is asked to: invalidations of the view tree are mirrored into the content
// view's marked area, which is drawn before the event loop waits again, or at once when a view asks for it.
// While drawing is deferred, the areas asked for are only collected and asked for again when the deferral ends.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "framework/core/geometry/screen_coordinates.h"
#include "framework/drawing/screen_port.h"
#include "framework/views/port_draw_scope.h"
#include "framework/windows/native/cocoa_control.h"
#include "framework/windows/platform_window.h"
#include "framework/windows/window.h"

namespace Tarvo {
namespace {

// The count holds the BeginDeferredDrawing calls still waiting for their end. An entry stays in
// the map only while that count is above zero, so being in the map is itself the test for
// deferral.
struct DeferredEntry {
  std::int32_t count = 0;
  std::vector<CRectD> collected;
};

std::map<const CWindow*, DeferredEntry>& DeferredWindows() {
  static std::map<const CWindow*, DeferredEntry> windows;
  return windows;
}

// Turns boxes given by origin and size into edge form: x 10 with width 5 becomes left 10, right
// 15. An empty region gives an empty list.
std::vector<CRectD> RectsOf(const CRegion& region) {
  std::vector<ScreenRect> boxes(static_cast<std::size_t>(region.GetRectCount()));
  const std::int32_t count = region.GetRects(boxes.data(), static_cast<std::int32_t>(boxes.size()));
  std::vector<CRectD> rects;
  for (std::int32_t i = 0; i < count; ++i) {
    const ScreenRect& box = boxes[static_cast<std::size_t>(i)];
    rects.push_back({box.x, box.y, box.x + box.width, box.y + box.height});
  }
  return rects;
}

// Rounds every edge away from the middle, so a partly covered pixel is kept: 0.4 to 10.2 becomes 0
// to 11.
CRegion OutwardRegion(const CRectD& rect) {
  return CRegion(static_cast<std::int32_t>(std::floor(rect.left)), static_cast<std::int32_t>(std::floor(rect.top)),
                 static_cast<std::int32_t>(std::ceil(rect.right)), static_cast<std::int32_t>(std::ceil(rect.bottom)));
}

}  // namespace

void CocoaContentView::SetNeedsDisplayInRect(const CRectD& rect) {
  CRegion::Union(needsDisplay_, OutwardRegion(rect), needsDisplay_);
}

// Only switching off has an effect, dropping the marks; passing true marks nothing.
void CocoaContentView::SetViewsNeedDisplay(bool on) {
  if (!on) needsDisplay_.MakeEmpty();
}

void CocoaContentView::DisplayIfNeeded() {
  if (needsDisplay_.IsEmpty() || window_ == nullptr) return;
  const CRegion marked = needsDisplay_;
  // The marks are copied and emptied before drawing, so an area that a view marks while it draws
  // stays for the next pass instead of being wiped afterwards.
  needsDisplay_.MakeEmpty();
  for (const CRectD& rect : RectsOf(marked)) DrawRect(rect);
  if (window_ != nullptr && window_->GetNSWindow() != nullptr) window_->GetNSWindow()->GetScreenWindow()->Flush();
}

// Leaves the marked area alone: a part that was also marked is drawn again by the next
// DisplayIfNeeded.
void CocoaContentView::DisplayRect(const CRectD& rect) {
  DrawRect(rect);
  if (window_ != nullptr && window_->GetNSWindow() != nullptr) window_->GetNSWindow()->GetScreenWindow()->Flush();
}

void CocoaContentView::DrawRect(const CRectD& rect) {
  if (window_ == nullptr || window_->GetNSWindow() == nullptr) return;
  // Every drawing path of this view comes through here, so this one test is enough to hold a
  // deferred window back. The rectangle is kept, and EndDeferredDrawing marks it again.
  if (CWindow::IsDrawingDeferred(window_)) {
    CWindow::CollectDeferredRect(window_, rect);
    return;
  }
  os::screen::Window* screen = window_->GetNSWindow()->GetScreenWindow();
  os::screen::Context context = screen->Draw();
  CRegion drawn;
  cairo_save(context.get());
  {
    CPortDrawScope scope(window_);
    window_->SetGraphicsContext(context.get(), CPointL{});
    // The drawing starts in the theme's colours for the window background; the port's colours before come back.
    CPaintState* paint = window_->GetPaintState();
    CPaintState saved;
    // The whole paint state is copied and moved back only after the native controls have drawn, so
    // colours set by views or controls do not outlast this pass.
    if (paint != nullptr) saved = *paint;
    window_->SetThemeStroke(-1);
    window_->SetThemeFill(1);
    drawn = window_->DrawNativeRect(rect);
    // The native controls go over everything the view tree painted, which reaches past the rectangle.
    for (const CRectD& part : RectsOf(drawn)) DrawSubviews(context.get(), part);
    if (paint != nullptr) *paint = std::move(saved);
    window_->SetGraphicsContext(nullptr, CPointL{});
  }
  cairo_restore(context.get());
  // The asked rectangle is added in case less than that was painted. Damage then takes one box
  // around it all: parts at 0 to 10 and 90 to 100 on both axes damage 0 to 100.
  CRegion::Union(drawn, OutwardRegion(rect), drawn);
  const CRectL bounds = drawn.GetBounds();
  screen->Damage({bounds.left, bounds.top, bounds.Width(), bounds.Height()});
}

// The subviews are not owned. They are told to forget this view, as their pointer back to it would
// otherwise dangle.
CocoaContentView::~CocoaContentView() {
  for (CocoaControl* view : subviews_) view->ForgetSuperview();
}

// A second add of the same view is ignored. The order of adding is the drawing order, so a later
// view lies over an earlier one.
void CocoaContentView::AddSubview(CocoaControl* view) {
  if (std::find(subviews_.begin(), subviews_.end(), view) == subviews_.end()) subviews_.push_back(view);
}

void CocoaContentView::RemoveSubview(CocoaControl* view) { std::erase(subviews_, view); }

CocoaControl* CocoaContentView::HitTestSubviews(const CPointD& where) const {
  // Walks backwards because the last view drawn is the one on top. Right and bottom edges are
  // outside: a frame from 0 to 20 takes 19.9 but not 20.
  for (auto walk = subviews_.rbegin(); walk != subviews_.rend(); ++walk) {
    CocoaControl* view = *walk;
    const CRectD& frame = view->GetFrame();
    if (!view->IsHidden() && where.x >= frame.left && where.x < frame.right && where.y >= frame.top &&
        where.y < frame.bottom) {
      return view;
    }
  }
  return nullptr;
}

// Each shown subview that meets the rectangle draws its part of it in its own coordinates.
void CocoaContentView::DrawSubviews(cairo_t* context, const CRectD& rect) {
  // Walks a copy, so a control that adds or removes subviews while drawing does not upset the
  // loop.
  const std::vector<CocoaControl*> views = subviews_;
  for (CocoaControl* view : views) {
    const CRectD& frame = view->GetFrame();
    const CRectD dirty{std::max(rect.left, frame.left), std::max(rect.top, frame.top),
                       std::min(rect.right, frame.right), std::min(rect.bottom, frame.bottom)};
    if (view->IsHidden() || dirty.right <= dirty.left || dirty.bottom <= dirty.top) continue;
    cairo_save(context);
    cairo_translate(context, frame.left, frame.top);
    // The part to draw is moved into the control's own coordinates: with a frame from 50 to 100
    // and a rectangle from 0 to 60, the overlap 50 to 60 is passed as 0 to 10.
    view->Display(context,
                  {dirty.left - frame.left, dirty.top - frame.top, dirty.right - frame.left, dirty.bottom - frame.top});
    cairo_restore(context);
  }
}

CRegion CWindow::DrawNativeRect(const CRectD& rect) {
  drawing_ = true;
  CRegion region = OutwardRegion(rect);
  CPointL origin;
  GetOrigin(origin);
  region.Offset(-origin.x, -origin.y);
  // Calls the base version on purpose: this class's own override would mark the content view again
  // in the middle of its drawing.
  CContext::InvalidateRegionInContext(region);
  CRegion grown;
  // Reads back everything that is waiting to be drawn, not only this rectangle, so the region
  // returned can be larger than the one asked for.
  CContext::GetUpdateRegion(grown);
  grown.Inset(-1, -1);
  CContext::InvalidateRegionInContext(grown);
  UpdateRegion(grown, false);
  drawing_ = false;
  // Back to window coordinates for DrawRect: with an origin of 20, a top of 30 became 10 and is 30
  // again here.
  grown.Offset(origin.x, origin.y);
  return grown;
}

void CWindow::InvalidateNativeRect(const CRectD& rect) {
  CRegion region = OutwardRegion(rect);
  CPointL origin;
  GetOrigin(origin);
  region.Offset(-origin.x, -origin.y);
  CContext::InvalidateRegionInContext(region);
  Invalidate();
}

void CWindow::EraseNativeRegion(cairo_t* context, void* view, const CRegion& erase, CRegion& out) const {
  if (!erase.IsEmpty()) {
    CWrapperPort port(context, view);
    port.SetClip(erase);
    port.EraseRegion(erase, GetBrush(nullptr));
  }
  // Nothing is left over for the caller to erase, even when the given region was empty.
  out.MakeEmpty();
}

void CWindow::InvalidateContent() {
  CRectD frame;
  if (platformWindow_ == nullptr || !platformWindow_->GetContentFrame(frame)) return;
  InvalidateNativeRect(frame);
}

void CWindow::GetUpdateRegion(CRegion& out) const { CContext::GetUpdateRegion(out); }

void CWindow::ValidateRegion(const CRegion& region) { CContext::ValidateRegion(region); }

void CWindow::InvalidateRegionInContext(const CRegion& region) {
  CContext::InvalidateRegionInContext(region);
  CocoaContentView* view = GetContentView();
  // The region is recorded before this test, so a hidden window still remembers what has to be
  // drawn; only the marking of the content view is skipped.
  if (!IsVisible() || view == nullptr) return;
  for (const CRectD& rect : RectsOf(region)) view->SetNeedsDisplayInRect(rect);
}

// Each rectangle is drawn and flushed on its own. During a deferral it ends in the collected list
// like any other.
void CWindow::DisplayRegionNow(const CRegion& region) {
  CocoaContentView* view = GetContentView();
  if (view == nullptr) return;
  for (const CRectD& rect : RectsOf(region)) view->DisplayRect(rect);
}

void CWindow::DrawTree(const CUpdateArea& area) {
  if (RedrawsOnGeometryChange()) {
    DrawSelf(area);
  } else {
    CView::DrawTree(area);
  }
}

void CWindow::BeginDeferredDrawing(CWindow* window) { ++DeferredWindows()[window].count; }

void CWindow::EndDeferredDrawing(CWindow* window) {
  auto& windows = DeferredWindows();
  const auto found = windows.find(window);
  if (found == windows.end()) return;
  // Deferrals nest: after two begins the first end only lowers the count from 2 to 1, and the
  // second one releases the areas. An end without a begin has already returned above.
  if (--found->second.count > 0) return;
  const std::vector<CRectD> collected = std::move(found->second.collected);
  // The entry goes before the areas are marked, so the window no longer counts as deferred when
  // they are drawn. They are only marked here; DisplayIfNeeded draws them later.
  windows.erase(found);
  CocoaContentView* view = window->GetContentView();
  if (view == nullptr) return;
  for (const CRectD& rect : collected) view->SetNeedsDisplayInRect(rect);
}

bool CWindow::IsDrawingDeferred(const CWindow* window) { return DeferredWindows().count(window) != 0; }

void CWindow::CollectDeferredRect(CWindow* window, const CRectD& rect) {
  const auto found = DeferredWindows().find(window);
  if (found != DeferredWindows().end()) found->second.collected.push_back(rect);
}

}  // namespace Tarvo
