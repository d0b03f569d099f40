// View geometry: the frame, bounds, image rect and scroll range, the binding that moves a view when its
// supervisor's image changes, the region queries and the coordinate conversions.
#include <cmath>

#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/view.h"

namespace Tarvo {
namespace {

// One axis of a binding: which flags apply to it.
struct AxisBinding {
  bool centred;
  bool sizeable;
  bool start;  // left or top
  bool end;    // right or bottom
};

struct Span {
  std::int32_t start;
  std::int32_t end;
};

// Where a view's span lies after its reference moved its start by startDelta and its end by endDelta.
Span BindSpan(const AxisBinding& axis, Span view, std::int32_t startDelta, std::int32_t endDelta,
              std::int32_t referenceStart, std::int32_t referenceEnd) {
  const std::int32_t width = view.end - view.start;
  if (!axis.centred) {
    if (!axis.sizeable) {
      // The start flag is tested before the end flag, so with both set the view follows the start.
      // A span 10..30 with a start delta of 5 becomes 15..35 and keeps its width.
      if (axis.start) return {view.start + startDelta, view.end + startDelta};
      if (axis.end) return {view.start + endDelta, view.end + endDelta};
      return view;
    }
    // A sizeable view with one edge flag moves that edge alone, so its width changes; with neither
    // flag each edge follows its own side of the reference.
    if (axis.start) return {view.start + startDelta, view.end};
    if (axis.end) return {view.start, view.end + endDelta};
    return {view.start + startDelta, view.end + endDelta};
  }
  // A centred view is placed afresh from the reference as it is now; of its old position only the
  // width counts.
  const std::int32_t centre = (referenceStart + referenceEnd) / 2;
  // The reference arrives in its new state, so the old one is recovered by taking the deltas off
  // again.
  const std::int32_t oldStart = referenceStart - startDelta;
  const std::int32_t oldEnd = referenceEnd - endDelta;
  const std::int32_t oldCentre = (oldStart + oldEnd) / 2;
  // Growth is measured for each half separately, so the two add up to the exact change in length
  // even when halving an odd sum drops a unit. A reference going from 0..100 to 0..140 has its
  // centre move from 50 to 70, and each half grows by 20.
  const std::int32_t startGrowth = (centre - referenceStart) - (oldCentre - oldStart);
  const std::int32_t endGrowth = (referenceEnd - centre) - (oldEnd - oldCentre);
  if (!axis.sizeable) {
    if (axis.start) return {centre - width, centre};
    if (axis.end) return {centre, centre + width};
    // The width is added to the computed start rather than halved twice, so an odd width survives:
    // 31 around centre 70 gives 55..86.
    return {centre - width / 2, centre - width / 2 + width};
  }
  if (axis.start) return {centre - width - startGrowth, centre};
  if (axis.end) return {centre, centre + width + endGrowth};
  // With the reference going from 0..100 to 0..140, a width of 30 grows to 70 and the view lands
  // on 35..105.
  const std::int32_t grown = width + startGrowth + endGrowth;
  return {centre - grown / 2, centre - grown / 2 + grown};
}

// The scroll range of one axis from the image and the bounds, and the bounds (or, with big coordinates, the image
// and the range) brought inside it.
struct AxisExtent {
  // These are references into the view's own rectangles, so whatever FitAxis writes changes the
  // view at once.
  std::int32_t& boundsStart;
  std::int32_t& boundsEnd;
  std::int32_t& imageStart;
  std::int32_t& imageEnd;
  std::int32_t& scrollStart;
  std::int32_t& scrollEnd;
};

void FitAxis(AxisExtent e, bool scrollable, bool limitStart, bool limitEnd, bool bigCoordinates) {
  // An axis that does not scroll has nothing beyond the visible part: image and range are both set
  // to the bounds, and any image size given before is lost.
  if (!scrollable) {
    e.imageStart = e.scrollStart = e.boundsStart;
    e.imageEnd = e.scrollEnd = e.boundsEnd;
    return;
  }
  const std::int32_t visible = e.boundsEnd - e.boundsStart;
  const std::int32_t imageWidth = e.imageEnd - e.imageStart;
  // Each branch yields a range at least as long as the visible part, which is what lets a single
  // shift bring the bounds inside it.
  if (imageWidth >= visible) {
    e.scrollStart = e.imageStart;
    e.scrollEnd = e.imageEnd;
  } else if (limitStart) {
    e.scrollStart = e.imageStart;
    e.scrollEnd = e.imageStart + visible;
  } else if (limitEnd) {
    e.scrollStart = e.imageEnd - visible;
    e.scrollEnd = e.imageEnd;
  } else {
    // An image shorter than the view is centred in the range: bounds 0..100 and image 0..60 give
    // the range -20..80. The start limit would give 0..100, the end limit -40..60.
    e.scrollStart = e.imageStart - (visible - imageWidth) / 2;
    e.scrollEnd = e.scrollStart + visible;
  }
  // Only one side can need correcting, since the range is no shorter than the bounds. In the
  // centred example the bounds move by -20 to -20..80; with big coordinates the shift is 20 and
  // the image moves to 20..80 instead.
  std::int32_t shift = 0;
  if (e.boundsStart < e.scrollStart) {
    shift = bigCoordinates ? e.boundsStart - e.scrollStart : e.scrollStart - e.boundsStart;
  } else if (e.scrollEnd < e.boundsEnd) {
    shift = bigCoordinates ? e.boundsEnd - e.scrollEnd : e.scrollEnd - e.boundsEnd;
  }
  if (shift == 0) return;
  // With big coordinates the bounds stay put, so image and range must move together to keep their
  // relation.
  if (bigCoordinates) {
    e.scrollStart += shift;
    e.scrollEnd += shift;
    e.imageStart += shift;
    e.imageEnd += shift;
  } else {
    e.boundsStart += shift;
    e.boundsEnd += shift;
  }
}

// One axis of a view's bounds and image, as placing the image at a scroll position changes them.
struct ImageAxis {
  std::int32_t& boundsStart;
  std::int32_t& boundsEnd;
  std::int32_t& imageStart;
  std::int32_t& imageEnd;
};

// Puts the image span at rect with the bounds starting at start (and width long); with big coordinates the bounds
// stay and the image moves the other way.
void PlaceImageAxis(ImageAxis a, Span rect, std::int32_t start, std::int32_t width, bool bigCoordinates) {
  if (bigCoordinates) {
    // The distance from bounds to image comes out the same as in the other branch. With bounds
    // 0..100, rect 0..500 and start 40, the image becomes -40..460 here, while otherwise the image
    // is 0..500 and the bounds 40..140.
    a.imageStart = rect.start - start + a.boundsStart;
    a.imageEnd = a.imageStart + (rect.end - rect.start);
  } else {
    a.imageStart = rect.start;
    a.imageEnd = rect.end;
    a.boundsStart = start;
    a.boundsEnd = start + width;
  }
}

// How the local edges follow a change of the frame's width on one axis.
void PinAxis(std::int32_t& start, std::int32_t& end, bool pinStart, bool pinEnd, std::int32_t startDelta,
             std::int32_t endDelta) {
  // In each branch the width changes by endDelta minus startDelta. GetFrame derives the frame's
  // size from the bounds, so a branch that broke this would give the view a wrong frame. If the
  // left edge moves by -10, bounds 0..100 become -10..100 with the end pinned and 0..110 without.
  if (pinStart && pinEnd) {
    start += startDelta;
    end += endDelta;
  } else if (pinEnd) {
    start += startDelta - endDelta;
  } else {
    end += endDelta - startDelta;
  }
}

// Moves a point, rectangle or region by an offset, forwards (sign 1) or back (sign -1).
template <class Point, class Offset>
void MoveBy(Point& point, const Offset& offset, int sign) {
  point.x += sign * offset.x;
  point.y += sign * offset.y;
}

// A rectangle has four edges to move and no x or y, so it needs its own overload, which is
// preferred over the template.
void MoveBy(CRectL& rect, const CPointL& offset, int sign) {
  const std::int32_t dx = sign * offset.x;
  const std::int32_t dy = sign * offset.y;
  rect = {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

void MoveBy(CRegion& region, const CPointL& offset, int sign) { region.Offset(sign * offset.x, sign * offset.y); }

// A pure move gives equal deltas for both edges of an axis; a resize shows up as a difference
// between them.
CRectL EdgeDelta(const CRectL& now, const CRectL& before) {
  return {now.left - before.left, now.top - before.top, now.right - before.right, now.bottom - before.bottom};
}

// Truncation goes towards zero, so 3 at scale 1.5 becomes 4 and -3 becomes -4.
std::int32_t ScaleTruncated(std::int32_t value, double scale) {
  return static_cast<std::int32_t>(std::trunc(value * scale));
}

}  // namespace

// Offsets and conversions.

CPointD CView::GetOriginOffsetD() const {
  const CPointL offset = GetOriginOffset();
  return {static_cast<double>(offset.x), static_cast<double>(offset.y)};
}

// Without a context the result is just the context offset, and the screen conversions then yield
// context coordinates.
CPointL CView::GetScreenOffset() const {
  CPointL offset = GetContextOffset();
  if (context_ != nullptr) {
    const CPointL origin = context_->GetContentScreenOrigin();
    offset.x += origin.x;
    offset.y += origin.y;
  }
  return offset;
}

void CView::LocalToSupervisor(CPointL& point) const { MoveBy(point, GetOriginOffset(), 1); }

void CView::LocalToSupervisor(CRectL& rect) const { MoveBy(rect, GetOriginOffset(), 1); }

void CView::LocalToSupervisor(CPointD& point) const { MoveBy(point, GetOriginOffsetD(), 1); }

void CView::SupervisorToLocal(CRectL& rect) const { MoveBy(rect, GetOriginOffset(), -1); }

void CView::SupervisorToLocal(CRegion& region) const { MoveBy(region, GetOriginOffset(), -1); }

void CView::LocalToContext(CPointL& point) const { MoveBy(point, GetContextOffset(), 1); }

void CView::LocalToContext(CRectL& rect) const { MoveBy(rect, GetContextOffset(), 1); }

void CView::LocalToContext(CRegion& region) const { MoveBy(region, GetContextOffset(), 1); }

void CView::ContextToLocal(CRegion& region) const { MoveBy(region, GetContextOffset(), -1); }

void CView::LocalToScreen(CPointL& point) const { MoveBy(point, GetScreenOffset(), 1); }

void CView::LocalToScreen(CRectL& rect) const { MoveBy(rect, GetScreenOffset(), 1); }

void CView::LocalToScreen(CPointD& point) const { MoveBy(point, GetScreenOffset(), 1); }

void CView::ScreenToLocal(CPointL& point) const { MoveBy(point, GetScreenOffset(), -1); }

void CView::ScreenToLocal(CPointD& point) const { MoveBy(point, GetScreenOffset(), -1); }

void CView::LocalToImage(CRegion& region) const { MoveBy(region, GetImageOffset(), 1); }

void CView::PointsToDevice(CRectL& rect) const {
  const double scale = GetBackingScale();
  rect = {ScaleTruncated(rect.left, scale), ScaleTruncated(rect.top, scale), ScaleTruncated(rect.right, scale),
          ScaleTruncated(rect.bottom, scale)};
}

void CView::DeviceToPoints(CRectL& rect) const {
  // At a scale of 1 or less the rectangle is left alone, which also keeps zero out of the
  // division. Truncation makes a round trip inexact: at 1.5, 3 points become 4 device units and
  // come back as 2.
  const double scale = GetBackingScale();
  if (scale <= 1.0) return;
  const double inverse = 1.0 / scale;
  rect = {ScaleTruncated(rect.left, inverse), ScaleTruncated(rect.top, inverse), ScaleTruncated(rect.right, inverse),
          ScaleTruncated(rect.bottom, inverse)};
}

// Regions.

void CView::GetOwnContentRegion(CRegion& region) const {
  // Passing no stopping child takes out each visible child, so what remains is the area the view
  // has to itself.
  GetViewContentRegion(region);
  ClipChildren(region, nullptr);
}

void CView::GetOwnVisibleRegion(CRegion& region) const {
  GetVisibleRegion(region);
  ClipChildren(region, nullptr);
}

CRegion CView::VisibleRegion() const {
  CRegion region;
  GetVisibleRegion(region);
  return region;
}

CRegion CView::OwnVisibleRegion() const {
  CRegion region;
  GetOwnVisibleRegion(region);
  return region;
}

// The region is in this view's coordinates. Children are taken in list order up to stopAt, which
// is itself not removed; hit testing uses the same order, so the ones before stopAt lie in front
// of it.
void CView::ClipChildren(CRegion& region, const CPane* stopAt) const {
  if (!HasChildren()) return;
  const CRectL box = region.GetBounds();
  if (box.IsEmpty()) return;
  for (CPane* child : children_) {
    if (child == stopAt) break;
    if (!child->IsVisible()) continue;
    CRegion frame = child->FrameRegion();
    const CPointL offset = child->GetOriginOffset();
    frame.Offset(offset.x, offset.y);
    // A cheap test on rectangles spares the region arithmetic. The box is that of the region
    // before any cut, so it can only let through too many children, not too few.
    if (Intersect(frame.GetBounds(), box).IsEmpty()) continue;
    if (!CRegion::Difference(region, frame, region)) break;
  }
}

bool CView::ImageIntersectsVisible() const {
  if (!IsVisible()) return false;
  return VisibleRegion().Intersects(image_);
}

// Rectangles and sizes.

CRectL CView::GetFrame() const {
  // No size is stored apart from the bounds; the location gives the position and the bounds give
  // the extent.
  return {location_.x, location_.y, location_.x + bounds_.Width(), location_.y + bounds_.Height()};
}

// A range of 500 over bounds of 100 can scroll by 400. After FrameChanged neither value is
// negative, since the range is no shorter than the bounds.
CPointL CView::GetMaxScroll() const { return {scroll_.Width() - bounds_.Width(), scroll_.Height() - bounds_.Height()}; }

void CView::SetFrame(const CRectL& frame) { ChangeFrameBy(EdgeDelta(frame, GetFrame())); }

void CView::SetSize(std::int32_t width, std::int32_t height) {
  ChangeFrameBy({0, 0, width - bounds_.Width(), height - bounds_.Height()});
}

void CView::ChangeFrameBy(const CRectL& delta) {
  if (delta == CRectL{}) return;
  const bool wasVisible = IsVisible();
  // The old area has to be invalidated before the location changes and the new one after it, or
  // the place the view left would keep its old picture.
  if (wasVisible) Invalidate();
  location_.x += delta.left;
  location_.y += delta.top;
  // The location is updated first because AdjustBounds reads it when port coordinates are in use.
  AdjustBounds(delta);
  if (wasVisible) Invalidate();
}

// A zero delta is applied like any other: native controls follow a moved parent through it.
void CView::AdjustBounds(const CRectL& frameDelta) {
  // FrameChanged can rewrite the image, so the old one is kept for the delta the children are
  // bound by.
  const CRectL oldImage = image_;
  if (binding_.Has(Bind::kPortCoordinates)) {
    // The new size is worked out from the old bounds before they are overwritten. A width of 100
    // with a right delta of 20 at location 10 gives 10..130, and a supervisor offset of 5 then
    // makes it 15..135.
    const std::int32_t width = bounds_.Width() + frameDelta.right - frameDelta.left;
    const std::int32_t height = bounds_.Height() + frameDelta.bottom - frameDelta.top;
    bounds_ = {location_.x, location_.y, location_.x + width, location_.y + height};
    if (const CView* supervisor = GetSupervisor()) {
      const CPointL offset = supervisor->GetContextOffset();
      bounds_ = {bounds_.left + offset.x, bounds_.top + offset.y, bounds_.right + offset.x, bounds_.bottom + offset.y};
    }
  } else {
    PinAxis(bounds_.left, bounds_.right, binding_.Has(Bind::kPinLeft), binding_.Has(Bind::kPinRight), frameDelta.left,
            frameDelta.right);
    PinAxis(bounds_.top, bounds_.bottom, binding_.Has(Bind::kPinTop), binding_.Has(Bind::kPinBottom), frameDelta.top,
            frameDelta.bottom);
  }
  // The image must be settled before the children hear of it. Their own AdjustBounds does the
  // same, so the change runs down the whole subtree.
  FrameChanged();
  ImageChanged(oldImage);
}

void CView::FrameChanged() {
  const bool big = UsesBigCoordinates();
  FitAxis({bounds_.left, bounds_.right, image_.left, image_.right, scroll_.left, scroll_.right}, IsXScrollable(),
          binding_.Has(Bind::kLimitLeft), binding_.Has(Bind::kLimitRight), big);
  FitAxis({bounds_.top, bounds_.bottom, image_.top, image_.bottom, scroll_.top, scroll_.bottom}, IsYScrollable(),
          binding_.Has(Bind::kLimitTop), binding_.Has(Bind::kLimitBottom), big);
}

void CView::ImageChanged(const CRectL& oldImage) { ApplyBindingToChildren(EdgeDelta(image_, oldImage)); }

void CView::ApplyBindingToChildren(const CRectL& delta) {
  for (CPane* child : children_) child->ApplyBinding(delta);
}

void CView::ApplyBinding(const CRectL& referenceDelta) {
  const bool centred = binding_.HasAny(Bind::kXCenter | Bind::kYCenter);
  // Only centring reads the reference. It must already be the changed one, because BindSpan
  // subtracts the deltas to find the old.
  const CRectL reference = centred ? GetBindingReference() : CRectL{};
  const CRectL frame = GetFrame();
  const Span x =
      BindSpan({binding_.Has(Bind::kXCenter), binding_.Has(Bind::kXSizeable), binding_.Has(Bind::kLeft),
                binding_.Has(Bind::kRight)},
               {frame.left, frame.right}, referenceDelta.left, referenceDelta.right, reference.left, reference.right);
  const Span y =
      BindSpan({binding_.Has(Bind::kYCenter), binding_.Has(Bind::kYSizeable), binding_.Has(Bind::kTop),
                binding_.Has(Bind::kBottom)},
               {frame.top, frame.bottom}, referenceDelta.top, referenceDelta.bottom, reference.top, reference.bottom);
  const CRectL delta = EdgeDelta({x.start, y.start, x.end, y.end}, frame);
  // Unlike ChangeFrameBy, this has no early exit on a zero delta and invalidates nothing itself.
  location_.x += delta.left;
  location_.y += delta.top;
  AdjustBounds(delta);
}

void CView::SetImageRect(const CRectL& rect, bool invalidate) {
  // The anchor keeps the view steady while the image is replaced. Without big coordinates the
  // bounds stay put. With them the image's start stays: bounds at 0, image -40..460 and rect
  // 0..600 give anchor 40 and the image -40..560.
  CPointL anchor{bounds_.left, bounds_.top};
  if (UsesBigCoordinates()) {
    anchor = {bounds_.left - image_.left + rect.left, bounds_.top - image_.top + rect.top};
  }
  SetImageRectAnchored(0, 0, rect, anchor, nullptr, invalidate);
}

void CView::SetImageRectAnchored(double fractionX, double fractionY, const CRectL& rect, const CPointL& anchor,
                                 AnchorMapping mapping, bool invalidate) {
  // With no mapping the offsets are used as they are.
  const auto map = [mapping](double value) { return mapping != nullptr ? mapping(value) : value; };
  const std::int32_t width = bounds_.Width();
  const std::int32_t height = bounds_.Height();
  // The anchor is an image point that should appear at the given fraction of the view. Anchor 300,
  // fraction 0.5 and width 100 give offset 50 and bounds 250..350, with 300 in the middle.
  const auto offsetX = static_cast<std::int32_t>(std::trunc(map(fractionX * width)));
  const auto offsetY = static_cast<std::int32_t>(std::trunc(map(fractionY * height)));
  const CRectL oldImage = image_;
  if (invalidate && IsVisible()) InvalidateVisible();
  const bool big = UsesBigCoordinates();
  // An axis that does not scroll is skipped, since FrameChanged sets its image to the bounds
  // anyway.
  if (IsXScrollable()) {
    PlaceImageAxis({bounds_.left, bounds_.right, image_.left, image_.right}, {rect.left, rect.right},
                   anchor.x - offsetX, width, big);
  }
  if (IsYScrollable()) {
    PlaceImageAxis({bounds_.top, bounds_.bottom, image_.top, image_.bottom}, {rect.top, rect.bottom},
                   anchor.y - offsetY, height, big);
  }
  // FrameChanged may correct the requested position, so a scroll position beyond the range ends at
  // its edge.
  FrameChanged();
  ImageChanged(oldImage);
}

}  // namespace Tarvo
