// View scrolling: clamping, jumping to a position, scrolling by a delta, revealing rectangles, and the hooks through
// which scroll panes follow. Pixels are never copied here: what stays visible is repainted by the next update.
#include <algorithm>
#include <cmath>

#include "framework/drawing/system_port.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/port_draw_scope.h"
#include "framework/views/view.h"

namespace Tarvo {
namespace {

// The change of one axis that brings a span into view; see RevealRect.
std::int32_t RevealAxis(std::int32_t start, std::int32_t end, std::int32_t boundsStart, std::int32_t boundsEnd,
                        bool revealPartial) {
  // A span that fits is moved just far enough to touch the nearer edge; one as long as the bounds
  // or longer is aligned at its far edge instead. With bounds 50..150, the span 10..30 gives 10 -
  // 50 = -40. The span 140..170 sticks out only in part: it gives 170 - 150 = 20 with
  // revealPartial and 0 without.
  const bool narrower = end - start < boundsEnd - boundsStart;
  if (start < boundsStart && (end <= boundsStart || revealPartial)) {
    return narrower ? start - boundsStart : end - boundsEnd;
  }
  if (end > boundsEnd && (start >= boundsEnd || revealPartial)) {
    return narrower ? end - boundsEnd : start - boundsStart;
  }
  return 0;
}

std::int32_t CentreAxis(std::int32_t start, std::int32_t end, std::int32_t boundsStart, std::int32_t boundsEnd) {
  // A span that already lies inside the bounds, or covers them on both sides, gives 0. One that
  // fits but sticks out on one side is centred: 200..220 in bounds 50..150 gives 210 - 100 = 110.
  const bool narrower = end - start < boundsEnd - boundsStart;
  const std::int32_t centreShift = (start + end) / 2 - (boundsStart + boundsEnd) / 2;
  if (start < boundsStart) {
    if (end >= boundsEnd) return 0;
    return narrower ? centreShift : end - boundsEnd;
  }
  if (end <= boundsEnd) return 0;
  return narrower ? centreShift : start - boundsStart;
}

CRegion Moved(CRegion region, const CPointL& by) {
  region.Offset(by.x, by.y);
  return region;
}

// The strips a chunky scroll hands on separately: the side strip leaves out the rows of the other strip.
struct ScrollStrips {
  CRectL side;
  CRectL topOrBottom;
};

// For the box (0, 0, 100, 80) with dx 10 and dy 20, the bottom strip is (0, 60, 100, 80) and the
// side strip (90, 0, 100, 60), so the corner belongs to the bottom strip alone. An axis that does
// not move leaves its strip as constructed.
ScrollStrips ChunkyStrips(const CRectL& box, std::int32_t dx, std::int32_t dy) {
  ScrollStrips strips;
  if (dy < 0) strips.topOrBottom = {box.left, box.top, box.right, box.top - dy};
  if (dy > 0) strips.topOrBottom = {box.left, box.bottom - dy, box.right, box.bottom};
  const std::int32_t top = dy < 0 ? box.top - dy : box.top;
  const std::int32_t bottom = dy > 0 ? box.bottom - dy : box.bottom;
  if (dx > 0) strips.side = {box.right - dx, top, box.right, bottom};
  if (dx < 0) strips.side = {box.left, top, box.left - dx, bottom};
  return strips;
}

}  // namespace

// The lower limit is applied last, so a negative maximum still gives 0.
void CView::ClampScrollPosition(CPointL& position) const {
  const CPointL maximum = GetMaxScroll();
  position.x = std::max(std::min(position.x, maximum.x), 0);
  position.y = std::max(std::min(position.y, maximum.y), 0);
}

void CView::ClampScrollPositionD(CPointD& position) const {
  const CPointL maximum = GetMaxScroll();
  position.x = std::max(std::min(position.x, static_cast<double>(maximum.x)), 0.0);
  position.y = std::max(std::min(position.y, static_cast<double>(maximum.y)), 0.0);
}

// Jumps without the scroll hooks or ScrollNotify, unlike ScrollContentsBy, and invalidates the
// whole visible part.
void CView::ScrollTo(const CPointL& target) {
  CPointL position = target;
  ClampScrollPosition(position);
  if (position == GetScrollPosition()) return;
  const CRectL oldImage = image_;
  // The scroll position is the distance from scroll_ to bounds_. With big coordinates the bounds
  // stay put and the scroll and image rectangles move the opposite way; otherwise the bounds move
  // over a fixed image. Both branches must end with the same distance.
  if (UsesBigCoordinates()) {
    const std::int32_t shiftX = bounds_.left - position.x - scroll_.left;
    const std::int32_t shiftY = bounds_.top - position.y - scroll_.top;
    scroll_ = {scroll_.left + shiftX, scroll_.top + shiftY, scroll_.right + shiftX, scroll_.bottom + shiftY};
    image_ = {image_.left + shiftX, image_.top + shiftY, image_.right + shiftX, image_.bottom + shiftY};
  } else {
    bounds_ = {scroll_.left + position.x, scroll_.top + position.y, scroll_.left + position.x + bounds_.Width(),
               scroll_.top + position.y + bounds_.Height()};
  }
  ImageChanged(oldImage);
  if (IsVisible()) InvalidateVisible();
}

void CView::ScrollToPosition(const CPointL& target, bool notify, bool wholePort) {
  CPointL position = target;
  ClampScrollPosition(position);
  // Turns the absolute position into a delta: with scroll_.left 0, bounds_.left 10 and a target of
  // 30, dx is 20. Clamping happens here, as ScrollContentsBy takes its delta without a limit.
  ScrollContentsBy(notify, wholePort, scroll_.left + position.x - bounds_.left, scroll_.top + position.y - bounds_.top);
}

void CView::ScrollContentsBy(bool notify, bool wholePort, double deltaX, double deltaY) {
  // Fractions are dropped toward zero, so 0.9 scrolls nothing and -1.5 scrolls by -1. When both
  // axes come to 0, no hook and no notification runs.
  const auto dx = static_cast<std::int32_t>(std::trunc(deltaX));
  const auto dy = static_cast<std::int32_t>(std::trunc(deltaY));
  if (dx == 0 && dy == 0) return;
  const CRectL oldImage = image_;
  // Kept as a lambda because both branches below need the same move, each after WillScroll and
  // before ImageChanged.
  const auto moveCoordinates = [this, dx, dy] {
    if (UsesBigCoordinates()) {
      scroll_ = {scroll_.left - dx, scroll_.top - dy, scroll_.right - dx, scroll_.bottom - dy};
      image_ = {image_.left - dx, image_.top - dy, image_.right - dx, image_.bottom - dy};
    } else {
      bounds_ = {bounds_.left + dx, bounds_.top + dy, bounds_.right + dx, bounds_.bottom + dy};
    }
  };

  // Without a window or while hidden there is nothing to repaint, but the coordinates still move
  // and the hooks still run, so the state stays the same as for a visible view.
  if (!IsVisible() || context_ == nullptr) {
    WillScroll(dx, dy);
    moveCoordinates();
    ImageChanged(oldImage);
  } else {
    CSystemPort& port = *context_->GetWindowPort();
    CPortDrawScope scope(&port);
    CPointL origin;
    CRegion area;
    // With wholePort the port's present origin and clip are used, and moved along at the end;
    // otherwise the view sets its own and resets the port afterwards.
    if (wholePort) {
      port.GetOriginAndClip(origin, area);
    } else {
      origin = GetPortOrigin();
      GetVisibleRegion(area);
      port.SetOriginAndClip(origin, area);
    }
    // Runs before the coordinates change, so the hooks still see the old position.
    WillScroll(dx, dy);
    CRegion scrollArea = area;
    AdjustScrollArea(scrollArea, dx, dy);
    const CRectL box = scrollArea.GetBounds();
    // Regions for the context are the port's regions with the origin taken off.
    const CPointL toContext{-origin.x, -origin.y};
    const CRegion contextCopy = Moved(scrollArea, toContext);

    // Everything the scroll touches is shown again by the next update: the part that moved and the strips it
    // exposed. The strips of a chunky scroll go to the context as pieces of their own.
    CRegion display;
    // A scroll by the full width or height of the box leaves no old content in view, so the whole
    // area is displayed anew without working out an exposed strip.
    const bool entire =
        state_.Has(ViewState::kEntireScroll) || std::abs(dx) >= box.Width() || std::abs(dy) >= box.Height();
    if (entire) {
      context_->ValidateRegion(contextCopy);
      display = contextCopy;
    } else {
      context_->UpdateRegion(contextCopy, true);
      port.SetOriginAndClip(origin, scrollArea);
      // The pixels move against the scroll, so the strip exposed is the one the content left: on the right for a
      // scroll to the right.
      CRegion exposed;
      context_->GetWindowPort()->GetScrollExposure(box, -dx, -dy, exposed);
      if (!exposed.IsEmpty()) {
        CRegion moved;
        if (CRegion::Difference(scrollArea, exposed, moved)) display = Moved(moved, toContext);
      }
      if (state_.Has(ViewState::kChunkyScroll)) {
        const ScrollStrips strips = ChunkyStrips(box, dx, dy);
        for (const CRectL& strip : {strips.topOrBottom, strips.side}) {
          CRegion piece;
          // Strips are cut to the scroll area, since the box of an irregular area covers more than
          // the area itself.
          CRegion::Intersect(CRegion(strip), scrollArea, piece);
          CRegion::Difference(exposed, piece, exposed);
          CRegion::Union(display, Moved(piece, toContext), display);
        }
      }
      CRegion::Union(display, Moved(exposed, toContext), display);
    }
    moveCoordinates();
    ImageChanged(oldImage);
    // The display region was built in context coordinates, which the move does not alter. It is
    // converted only now, so that it matches the local coordinates that hold after the scroll.
    ContextToLocal(display);
    InvalidateRegion(display);
    if (wholePort) {
      // Local coordinates at a given place on screen changed by the delta only if the bounds
      // moved; with big coordinates the origin and clip can stay.
      const CPointL shift = UsesBigCoordinates() ? CPointL{} : CPointL{dx, dy};
      port.SetOriginAndClip({origin.x + shift.x, origin.y + shift.y}, Moved(area, shift));
      port.PrepareAlias();
    } else {
      port.Reset();
    }
  }

  if (notify) {
    ScrollNotify({dx, dy}, GetScrollPosition(), GetMaxScroll(), {bounds_.Width(), bounds_.Height()});
  }
  // DidScroll stands first so that its hooks run for a hidden view too.
  if (DidScroll(dx, dy) && IsVisible()) InvalidateVisible();
  if (context_ != nullptr) context_->GetWindowPort()->Flush();
  ScrolledHook(dx, dy);
}

void CView::RevealRect(const CRectL& rect, bool revealPartial, bool notify, bool wholePort) {
  const std::int32_t dx = RevealAxis(rect.left, rect.right, bounds_.left, bounds_.right, revealPartial);
  const std::int32_t dy = RevealAxis(rect.top, rect.bottom, bounds_.top, bounds_.bottom, revealPartial);
  if (dx == 0 && dy == 0) return;
  // The deltas are relative to the bounds, while ScrollToPosition wants a position measured from
  // scroll_. It also clamps, so a rectangle near the end of the image may be brought in less far
  // than asked.
  ScrollToPosition({bounds_.left + dx - scroll_.left, bounds_.top + dy - scroll_.top}, notify, wholePort);
}

// A rectangle that already shows in part is left where it is.
void CView::RevealHiddenRect(const CRectL& rect, bool notify, bool wholePort) {
  RevealRect(rect, false, notify, wholePort);
}

void CView::CenterRect(const CRectL& rect, bool notify, bool wholePort) {
  const std::int32_t dx = CentreAxis(rect.left, rect.right, bounds_.left, bounds_.right);
  const std::int32_t dy = CentreAxis(rect.top, rect.bottom, bounds_.top, bounds_.bottom);
  if (dx == 0 && dy == 0) return;
  ScrollToPosition({bounds_.left + dx - scroll_.left, bounds_.top + dy - scroll_.top}, notify, wholePort);
}

// The right and bottom edges count as outside: with right at 100, x 99.7 is cut to 99 and is
// inside, while 100 is outside.
bool CView::IsOutsideBounds(const CPointD& point) const {
  const auto x = static_cast<std::int32_t>(point.x);
  const auto y = static_cast<std::int32_t>(point.y);
  return x < bounds_.left || y < bounds_.top || x >= bounds_.right || y >= bounds_.bottom;
}

// Only the bottom and the right edge are looked at.
void CView::RevealInScrollers() {
  const CRectL visible = VisibleRegion().GetBounds();
  const CRectL image = GetImageRect();
  // Holds the test for the axis that needs scrolling. The bottom is checked first, so when both
  // edges are hidden only a vertical scroller is looked for.
  bool (CView::*scrollable)() const = nullptr;
  if (visible.bottom < image.bottom) {
    scrollable = &CView::IsYScrollable;
  } else if (visible.right < image.right) {
    scrollable = &CView::IsXScrollable;
  } else {
    return;
  }
  CRectL rect = bounds_;
  const CView* inner = this;
  // The rectangle is converted one level per step, so at each test it is in the coordinates of
  // outer. The nearest supervisor that scrolls on the axis gets the request, and the search ends
  // there.
  for (CView* outer = GetSupervisor(); outer != nullptr; inner = outer, outer = outer->GetSupervisor()) {
    inner->LocalToSupervisor(rect);
    if ((outer->*scrollable)()) {
      outer->RevealRect(rect, true, true, false);
      return;
    }
  }
}

// Merges requests: offsets (0, 10) and (0, 5) add up to (0, 15), and the rectangle shrinks to what
// both have in common. An empty stored rectangle stands for no request yet.
void CView::AddPendingScroll(const CRectL& rect, const CPointL& offset) {
  pendingScrollRect_ = pendingScrollRect_.IsEmpty() ? rect : Intersect(pendingScrollRect_, rect);
  pendingScrollOffset_.x += offset.x;
  pendingScrollOffset_.y += offset.y;
}

// The view's own hook comes before those of its children, which are visited from last to first.
void CView::WillScroll(std::int32_t dx, std::int32_t dy) {
  WillScrollHook(dx, dy);
  for (std::uint32_t i = CountChildren(); i-- > 0;) GetChild(i)->WillScroll(dx, dy);
}

bool CView::DidScroll(std::int32_t dx, std::int32_t dy) {
  bool repaint = DidScrollHook(dx, dy);
  // The call stands left of the "or" so that every child is told even after one has already asked
  // for a repaint.
  for (std::uint32_t i = CountChildren(); i-- > 0;) repaint = GetChild(i)->DidScroll(dx, dy) || repaint;
  return repaint;
}

}  // namespace Tarvo
