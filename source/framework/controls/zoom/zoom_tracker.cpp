/*
 * Tracks a marquee drag from the first click to the zoom request. Mouse moves update rect_ and
 * shown_ together and redraw the area that the old and new outlines cover, while idle calls
 * advance the dash phase and invalidate just the frame. Drawing reads shown_, and the final zoom
 * reads rect_, so the outline can be erased before the zoom starts. The pane pointer is not owned
 * and is cleared through the installed forgetter.
 */
#include "framework/controls/zoom/zoom_tracker.h"

#include <algorithm>
#include <cmath>

#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/views/panes/zoom_pane.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

constexpr double kDash = 4;
constexpr std::int32_t kClipMargin = 2;

std::int32_t& ActivePanes() {
  static std::int32_t count = 0;
  return count;
}

// Written as a negation so that a rectangle with a NaN edge also counts as empty.
bool IsEmpty(const CRectD& rect) { return !(rect.left < rect.right && rect.top < rect.bottom); }

CRectL Truncated(const CRectD& rect) { return ToRectL(rect); }

CRectL Clamp(const CRectL& rect, const CRectL& bounds) { return Intersect(rect, bounds); }

// An empty rectangle adds nothing; otherwise a default one at the origin would stretch the union
// to 0, 0.
CRectL Union(const CRectL& a, const CRectL& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

double Now() { return CSystemTime::Now().Seconds(); }

// The click is set before the tracker is handed over, because BeginTracking and TrackPoint take
// the drag's start from it.
std::shared_ptr<CNonPollingTracker> MakeZoomTracker(CZoomPane& pane, std::uint32_t options, const CMouseClick& click) {
  auto tracker = std::make_shared<CZoomTracker>(pane, options);
  tracker->SetClick(click);
  return tracker;
}

void ForgetZoomPane(CZoomPane& pane) {
  if (auto tracker = std::dynamic_pointer_cast<CZoomTracker>(GetCurrentTracker())) tracker->ForgetPane(&pane);
}

}  // namespace

void RetainActivePaneCount() { ++ActivePanes(); }
// An unmatched release leaves the count at 0 rather than making it negative.
void ReleaseActivePaneCount() { ActivePanes() = std::max(ActivePanes() - 1, 0); }
std::int32_t GetActivePaneCount() { return ActivePanes(); }

void InstallZoomTracker() {
  SetZoomTrackerMaker(&MakeZoomTracker);
  SetZoomTrackerForgetter(&ForgetZoomPane);
}

CZoomTracker::CZoomTracker(CZoomPane& pane, std::uint32_t options)
    : CCoalescedTracker(pane, options), lastStepTime_(Now()), pane_(&pane) {}

void CZoomTracker::ForgetPane(const CZoomPane* pane) {
  if (pane_ == pane) pane_ = nullptr;
}

// Without a view this is empty, so areas clamped to it are empty too and nothing is redrawn.
CRectL CZoomTracker::ClipBounds() const {
  const CView* view = GetTrackedView();
  return view != nullptr ? view->VisibleRegion().GetBounds() : CRectL{};
}

// The rectangle starts with no size, so no outline is drawn until TrackPoint makes it at least one
// pixel wide and high.
bool CZoomTracker::BeginTracking() {
  const CPointD& at = GetClick().where;
  rect_ = {at.x, at.y, at.x, at.y};
  shown_ = rect_;
  return true;
}

bool CZoomTracker::MouseMoved(bool, bool) {
  TrackPoint(GetCurrent().where);
  return true;
}

void CZoomTracker::TrackPoint(const CPointD& mouse) {
  const CPointD& start = GetClick().where;
  // The drag may go in any direction. From 10, 10 to 4, 20 the result is left 4, top 10, right 11,
  // bottom 21, the added 1 taking in the far pixel.
  rect_ = {std::min(start.x, mouse.x), std::min(start.y, mouse.y), std::max(start.x, mouse.x) + 1,
           std::max(start.y, mouse.y) + 1};
  const CRectD old = shown_;
  shown_ = rect_;
  if (old == shown_) return;
  // The old outline's area is included so that the redraw erases it.
  const CRectL area = Clamp(Union(IsEmpty(old) ? CRectL{} : Truncated(old), Truncated(shown_)), ClipBounds());
  CView* view = GetTrackedView();
  if (view != nullptr && !area.IsEmpty()) view->RedrawOwnRegion(CRegion(area), true);
}

void CZoomTracker::OffsetPositions(double dx, double dy) {
  for (CRectD* rect : {&rect_, &shown_}) {
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
  }
}

void CZoomTracker::DrawSelfDispatch(const CUpdateArea& area) {
  CTrackerDrawing::DrawSelfDispatch(area);
  CSystemPort* port = area.GetPort();
  if (port == nullptr || IsEmpty(shown_)) return;
  port->SetClip(area.Region());
  DrawOutline(*port);
}

void CZoomTracker::DrawOutline(CSystemPort& port) const {
  const CRectL bounds = ClipBounds();
  // The margin puts the cut edges outside the visible part. With a visible right edge of 100, an
  // outline reaching 300 is cut at 102, so no false side shows at the border.
  const CRectL clip{bounds.left - kClipMargin, bounds.top - kClipMargin, bounds.right + kClipMargin,
                    bounds.bottom + kClipMargin};
  const CRectL outline = Clamp(Truncated(shown_), clip);
  if (outline.IsEmpty()) return;
  // The solid white frame goes first and shows through the gaps between the dashes.
  port.FrameRect(outline, CPen(kWhiteColor, 1, 1, kCopyTransfer));
  CPaintPattern dashes;
  dashes.pattern = kSolidPattern;
  dashes.dashLengths = {kDash, kDash, kDash};
  // The phase runs from 7 down to 0 and wraps. Dashes and gaps of 4 repeat every 8, so the wrap
  // causes no jump.
  dashes.dashPhase = (kPhases - 1) - antsPhase_;
  port.FrameRect(outline, CPen(dashes, 1, 1, kCopyTransfer));
  port.Flush();
}

bool CZoomTracker::IdleDuringTracking(CSystemTime now) {
  Step(now.Seconds());
  return true;
}

void CZoomTracker::Step(double now) {
  if (now - lastStepTime_ < kStepInterval) return;
  antsPhase_ = (antsPhase_ + 1) % kPhases;
  lastStepTime_ = now;
  CView* view = GetTrackedView();
  if (view == nullptr || IsEmpty(shown_)) return;
  const CRectL outline = Truncated(shown_);
  CRegion region(outline);
  // Just the one-pixel frame needs repainting: a 10 by 10 outline leaves its 8 by 8 inside alone.
  // At a width or height of 2 or less there is no inside to remove.
  if (outline.Width() > 2 && outline.Height() > 2) {
    const CRegion inside(outline.left + 1, outline.top + 1, outline.right - 1, outline.bottom - 1);
    region = CRegion(region, inside, CRegion::Operation::Difference);
  }
  view->InvalidateOwnRegion(region);
}

void CZoomTracker::EndTracking(bool cancelled) {
  CView* view = GetTrackedView();
  const CRectL shown = Clamp(Truncated(shown_), ClipBounds());
  // Cleared before the invalidation, so the repaint finds no outline to draw. The area was taken
  // just above, while shown_ still held it.
  shown_ = {};
  if (view != nullptr && !shown.IsEmpty()) view->InvalidateOwnRegion(CRegion(shown));
  if (!cancelled && pane_ != nullptr) pane_->ZoomToMarquee(GetClick(), Truncated(rect_));
}

}  // namespace Tarvo
