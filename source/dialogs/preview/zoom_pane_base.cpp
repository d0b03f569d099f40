/*
 * Keeps a document rectangle, a zoom factor and the scrolled image rectangle in step. Clicks,
 * wheel events and step commands choose a target zoom, SetZoom clamps it, places the image
 * directly or through SetScaling, and then calls ZoomChanged. ViewToImage inverts that placement,
 * so it depends on scale_ and the image rectangle being updated together. UpdateZoomLimits
 * recomputes the clamp range from the document's size.
 */
#include "dialogs/preview/zoom_pane_base.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "framework/core/messaging/keyboard.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panner.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"

namespace Project {
namespace {

using Tarvo::CPointD;
using Tarvo::CRectL;

// Must stay in ascending order: NextZoomStep takes the first larger entry from the front,
// PreviousZoomStep the first smaller one from the back. Both repeat the end values 16 and 0.001 as
// their fallbacks.
constexpr double kLadder[] = {0.001, 0.005, 0.01, 0.025, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3,
                              1,     2,     3,    4,     6,        8,       10,      12,      16};
constexpr std::int32_t kSmallCoordinateLimit = 32000;
constexpr std::int32_t kBigCoordinateLimit = 1073741823;
constexpr unsigned kPageModifier = 0x40;

}  // namespace

ZoomPaneBase::ZoomPaneBase(Tarvo::CView* supervisor, Tarvo::CBuildContext& description, double zoom, double minimum,
                           double maximum)
    : CPane(supervisor, description),
      zoom_(zoom),
      zoomMinimum_(minimum),
      zoomMaximum_(maximum),
      lowerLimit_(minimum),
      upperLimit_(maximum) {
  SetBinding(GetBinding() | Tarvo::Bind::kXScrollable | Tarvo::Bind::kYScrollable);
}

ZoomPaneBase::~ZoomPaneBase() { Detach(); }

// A zoom that equals the present one after clamping returns early, with no rescale and no
// ZoomChanged. An anchor given for an empty document is ignored.
void ZoomPaneBase::SetZoom(const CPointD* anchor, double z) {
  z = std::clamp(z, lowerLimit_, upperLimit_);
  if (z == zoom_) return;
  zoom_ = z;
  if (anchor != nullptr && !document_.IsEmpty()) {
    // The anchor lands at the centre: place the image so that its view point sits at the bounds' centre.
    const CRectL image = {0, 0, static_cast<std::int32_t>(std::lround(document_.Width() * z)),
                          static_cast<std::int32_t>(std::lround(document_.Height() * z))};
    // The anchor in image pixels at the new zoom: document x 100 with left 0 and zoom 2 gives 200,
    // which is then placed at fraction 0.5 of the bounds.
    const Tarvo::CPointL at{static_cast<std::int32_t>(std::floor((anchor->x - document_.left) * z)),
                            static_cast<std::int32_t>(std::floor((anchor->y - document_.top) * z))};
    scale_ = z;
    SetImageRectAnchored(0.5, 0.5, image, at, nullptr, true);
  } else {
    // Passes document_ itself by reference, with the default anchor at the middle of the bounds,
    // so SetScaling must cope with its argument being the member it overwrites.
    SetScaling(document_, z);
  }
  // Comes last so that an override sees the new zoom and the new image rectangle.
  ZoomChanged();
}

void ZoomPaneBase::ZoomInAround(const CPointD* anchor) {
  if (zoom_ < upperLimit_) SetZoom(anchor, NextZoomStep(zoom_));
}

void ZoomPaneBase::ZoomOutAround(const CPointD* anchor) {
  if (zoom_ > lowerLimit_) SetZoom(anchor, PreviousZoomStep(zoom_));
}

// The result may lie beyond upperLimit_; SetZoom does the clamping. From 0.4 this returns 0.5. At
// or above the limit, z comes back unchanged.
double ZoomPaneBase::NextZoomStep(double z) const {
  if (!(upperLimit_ > z)) return z;
  for (double step : kLadder) {
    if (step > z) return step;
  }
  // Reached when z is already 16 or more and the upper limit is higher still.
  return 16;
}

// Mirror of NextZoomStep: 0.4 gives 1/3, and 1/3 gives 1/4, since the comparison is strict. At or
// below the lower limit, z comes back unchanged.
double ZoomPaneBase::PreviousZoomStep(double z) const {
  if (!(lowerLimit_ < z)) return z;
  for (auto step = std::rbegin(kLadder); step != std::rend(kLadder); ++step) {
    if (*step < z) return *step;
  }
  return 0.001;
}

void ZoomPaneBase::UpdateZoomLimits() {
  const double shorter = std::min(document_.Width(), document_.Height());
  const double longer = std::max(document_.Width(), document_.Height());
  // For a document of 4000 by 1000 the lower limit is at least 1/1000, and with small coordinates
  // the upper is at most 32000/4000 = 8. An empty document falls back to the limits given at
  // construction.
  lowerLimit_ = shorter > 0 ? std::max(1 / shorter, zoomMinimum_) : zoomMinimum_;
  const double most = UsesBigCoordinates() ? kBigCoordinateLimit : kSmallCoordinateLimit;
  upperLimit_ = longer > 0 ? std::min(most / longer, zoomMaximum_) : zoomMaximum_;
  // SetZoom would return early if the clamped value equalled zoom_, so the old value is saved and
  // zoom_ cleared. As a result ZoomChanged is called even when the zoom ends up as it was.
  const double z = zoom_;
  zoom_ = 0;  // forces the re-clamp to apply
  SetZoom(nullptr, z);
}

void ZoomPaneBase::SetScaling(const CRectL& document, double scale, double anchorX, double anchorY) {
  const CRectL bounds = GetBounds();
  const CRectL oldImage = GetImageRect();
  // The document point now under the anchor fraction of the bounds.
  CPointD anchor{document.left + document.Width() * 0.5, document.top + document.Height() * 0.5};
  // Without an earlier image there is nothing to hold in place, and the document's middle serves
  // as the anchor. The test on scale_ also guards the divisions. Example: image left -50, scale 2,
  // bounds 0 to 400 and fraction 0.5 give document x (200 + 50) / 2 = 125.
  if (!oldImage.IsEmpty() && scale_ > 0) {
    anchor = {document_.left + (bounds.left + anchorX * bounds.Width() - oldImage.left) / scale_,
              document_.top + (bounds.top + anchorY * bounds.Height() - oldImage.top) / scale_};
  }
  // Holds the anchor inside the document when the fraction fell on the surround. For an empty
  // document at the origin the upper bound becomes 0 instead of -1, as std::clamp needs bounds in
  // order.
  anchor.x = std::clamp(anchor.x, static_cast<double>(document.left), std::max(document.right - 1.0, 0.0));
  anchor.y = std::clamp(anchor.y, static_cast<double>(document.top), std::max(document.bottom - 1.0, 0.0));
  // The old document_ and scale_ have to be read before this point, because the anchor above is
  // derived from them.
  document_ = document;
  scale_ = scale;
  const CRectL image = {0, 0, static_cast<std::int32_t>(std::lround(document.Width() * scale)),
                        static_cast<std::int32_t>(std::lround(document.Height() * scale))};
  const Tarvo::CPointL at{static_cast<std::int32_t>(std::floor((anchor.x - document.left) * scale)),
                          static_cast<std::int32_t>(std::floor((anchor.y - document.top) * scale))};
  SetImageRectAnchored(anchorX, anchorY, image, at, nullptr, true);
}

// The smaller of the two ratios, so that both directions fit: 1000 by 500 in bounds of 300 by 300
// gives 0.3. The result is not clamped to the zoom limits. An empty document returns the present
// zoom, which avoids dividing by zero.
double ZoomPaneBase::ComputeFitScale() const {
  if (document_.IsEmpty()) return zoom_;
  const CRectL bounds = GetBounds();
  return std::min(static_cast<double>(bounds.Width()) / document_.Width(),
                  static_cast<double>(bounds.Height()) / document_.Height());
}

CPointD ZoomPaneBase::ViewToImage(const CPointD& point) const {
  const CRectL image = GetImageRect();
  return {document_.left + (point.x - image.left) / scale_, document_.top + (point.y - image.top) / scale_};
}

void ZoomPaneBase::DrawSurround(const Tarvo::CUpdateArea& area) {
  Tarvo::CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  // Nothing here cuts the image out of the region, so the image must be drawn afterwards or be
  // excluded by the caller.
  port->FillRegion(area.Region(), *Tarvo::GetDrawTools()->GetBrush05());
  const CRectL image = GetImageRect();
  if (image.IsEmpty()) return;
  const Tarvo::CPen black(Tarvo::kBlackColor, 1, 1, Tarvo::kCopyTransfer);
  // Grown by one unit on each side so that the frame runs round the image instead of over its
  // edge.
  port->DrawRect({image.left - 1, image.top - 1, image.right + 1, image.bottom + 1}, nullptr, &black, nullptr);
}

// Option decides the direction, so Command and Option together zoom out. PanClick is not called
// from here; a derived class that wants panning has to call it, for instance from ContentClick.
void ZoomPaneBase::Click(const Tarvo::CMouseClick& click) {
  if (click.modifiers.IsCommand() || click.modifiers.IsOption()) {
    ZoomClick(click, click.modifiers.IsOption());
  } else {
    ContentClick(click);
  }
}

void ZoomPaneBase::ZoomClick(const Tarvo::CMouseClick& click, bool zoomOut) {
  // Converted before the zoom changes, because the same view point maps to another document point
  // afterwards.
  const CPointD at = ViewToImage(click.where);
  if (zoomOut) {
    ZoomOutAround(&at);
  } else {
    ZoomInAround(&at);
  }
}

void ZoomPaneBase::PanClick(const Tarvo::CMouseClick& click) {
  // The click is captured by value, so the factory does not depend on the caller's reference; the
  // pane is captured by pointer and must still exist when it runs.
  Tarvo::StartTracking([this, click] {
    auto panner =
        std::make_shared<Tarvo::CPanner>(*this, Tarvo::CPanner::kPanHorizontally | Tarvo::CPanner::kPanVertically);
    panner->SetClick(click);
    return panner;
  });
}

// With Option held the wheel zooms: a tenth of a ladder interval an event, or a whole step with the page modifier.
bool ZoomPaneBase::DoScrollWheel(const Tarvo::CMouseEvent& event, std::int32_t axis, std::int32_t count) {
  if (!IsEnabled() || !IsViewActive() || !event.modifiers.IsOption()) return CPane::DoScrollWheel(event, axis, count);
  if ((event.modifiers.Get() & kPageModifier) != 0) {
    // The size of count is ignored here: one event moves one ladder step, whatever its distance.
    if (count > 0) ZoomOutAround(nullptr);
    if (count < 0) ZoomInAround(nullptr);
    return true;
  }
  auto rounded = [](double value) { return std::round(value); };
  if (count < 0) {
    // Taking lo from hi, not from zoom_, gives the interval above a zoom that sits exactly on a
    // step. At zoom 1, hi is 2 and lo is 1, so t is 0.1 and the zoom becomes 1.1; at 1.9, t
    // reaches 1 and lands on 2. Rounding snaps in-between values to tenths.
    const double hi = NextZoomStep(zoom_);
    const double lo = PreviousZoomStep(hi);
    if (hi > lo) {
      const double t = std::clamp((rounded((zoom_ - lo) / (hi - lo) * 10) + 1) / 10, 0.0, 1.0);
      SetZoom(nullptr, lo + t * (hi - lo));
    }
  } else if (count > 0) {
    // The same the other way, measured down from hi: at zoom 2, lo is 1 and hi is 2, so t is 0.1
    // and the zoom becomes 1.9.
    const double lo = PreviousZoomStep(zoom_);
    const double hi = NextZoomStep(lo);
    if (lo < hi) {
      const double t = std::clamp((rounded((hi - zoom_) / (hi - lo) * 10) + 1) / 10, 0.0, 1.0);
      SetZoom(nullptr, hi - t * (hi - lo));
    }
  }
  // The event counts as handled even when the zoom is already at its limit.
  return true;
}

}  // namespace Project
