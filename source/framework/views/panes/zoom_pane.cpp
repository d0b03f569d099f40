/*
 * Keeps one zoom factor for both axes on top of the scale pane and changes it by ladder steps,
 * marquee, wheel or fit. Most changes go through SetZoom, which clamps to the working limits,
 * rescales around an anchor and then calls ZoomChanged. FitScale and SetPhysicalSize set the scale
 * directly and read zoom_ back from it, so zoom_ and the scale stay equal. Clicks are sorted by
 * modifier into zooming, panning or the content. Trackers, the system button test and the wheel
 * preference come from hooks that may be null.
 */
#include "framework/views/panes/zoom_pane.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/drawing/brush.h"
#include "framework/drawing/pen.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/cursors.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panner.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"

namespace Tarvo {
namespace {

// Must stay in ascending order: NextZoomStep takes the first larger entry from the front,
// PreviousZoomStep the first smaller one from the back.
constexpr std::array<double, 19> kZoomLadder = {
    0.001, 0.005, 0.01, 0.025, 1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1, 2, 3, 4, 6, 8, 10, 12, 16};
// These four repeat the two outermost entries at each end of the ladder and have to change
// together with it.
constexpr double kLadderTop = 16;
constexpr double kLadderBelowTop = 12;
constexpr double kLadderBottom = 0.001;
constexpr double kLadderAboveBottom = 0.005;
constexpr std::int32_t kSmallCoordinateLimit = 32000;
constexpr std::int32_t kBigCoordinateLimit = 1073741823;
constexpr std::uint32_t kZoomTrackerOptions =
    CTracker::kAutoScrollX | CTracker::kAutoScrollY | CTracker::kIdleCalls | CTracker::kClampToImage;
constexpr std::int32_t kSmallestMarquee = 4;
constexpr double kWheelSteps = 10;

// Each hook is null until its setter is called, so its callers test it first.
struct ZoomSeams {
  ZoomTrackerMaker maker = nullptr;
  ZoomTrackerForgetter forgetter = nullptr;
  SystemButtonTest systemButton = nullptr;
  WheelZoomPreference wheelZooms = nullptr;
};

// A local static lets the setters run even during the initialization of other globals.
ZoomSeams& Seams() {
  static ZoomSeams seams;
  return seams;
}

bool WheelZooms() { return Seams().wheelZooms != nullptr && Seams().wheelZooms(); }

CPaneBuilder<CZoomPane, CPaneBuilder<CPane>>& ZoomPaneBuilder() {
  static CPaneBuilder<CZoomPane, CPaneBuilder<CPane>> builder("CZoomPane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ZoomPaneBuilder(), true);

// Has to be called before the zoom changes, since the conversion uses the pane's present scale.
CPointD ClickInBase(const CZoomPane& pane, const CMouseClick& click) {
  CPointD point = click.where;
  ViewToImage(pane, point);
  return point;
}

}  // namespace

void SetZoomTrackerMaker(ZoomTrackerMaker maker) { Seams().maker = maker; }
void SetZoomTrackerForgetter(ZoomTrackerForgetter forgetter) { Seams().forgetter = forgetter; }
void SetSystemButtonTest(SystemButtonTest test) { Seams().systemButton = test; }
void SetWheelZoomPreference(WheelZoomPreference preference) { Seams().wheelZooms = preference; }

// The limits are initialized from zoomMinimum_ and zoomMaximum_, so those must be declared before
// them in the class. UpdateDisplayRect is called explicitly because a ScaleChanged call from the
// base constructor could not reach this class's override.
CZoomPane::CZoomPane(CView* supervisor, CBuildContext& description)
    : CScalePane(supervisor, description),
      zoom_(ReadDoubleAttribute(description, "zoom", 1.0)),
      zoomMinimum_(ReadDoubleAttribute(description, "zoom_min", 0.0625)),
      zoomMaximum_(ReadDoubleAttribute(description, "zoom_max", 16)),
      lowerLimit_(zoomMinimum_),
      upperLimit_(zoomMaximum_) {
  UpdateDisplayRect();
  UpdateZoomLimits();
}

CZoomPane::CZoomPane(CView* supervisor, CBuildContext& description, std::int32_t baseWidth, std::int32_t baseHeight,
                     double zoom, double zoomMinimum, double zoomMaximum, const CPointD& resolution)
    : CScalePane(supervisor, description, {baseWidth, baseHeight}, {zoom, zoom}, resolution),
      zoom_(zoom),
      zoomMinimum_(zoomMinimum),
      zoomMaximum_(zoomMaximum),
      lowerLimit_(zoomMinimum),
      upperLimit_(zoomMaximum) {
  UpdateDisplayRect();
  UpdateZoomLimits();
}

// The forgetter is called first, while the pane is still whole and attached.
CZoomPane::~CZoomPane() {
  if (Seams().forgetter != nullptr) Seams().forgetter(*this);
  mouseInside_ = false;
  Detach();
}

void CZoomPane::SetZoom(const CPointD* anchor, double zoom) {
  // No number is no zoom: keeping it would stop every later step, which compares with it.
  if (std::isnan(zoom)) return;
  // The upper limit is applied last and so wins should the limits ever cross.
  if (zoom < lowerLimit_) zoom = lowerLimit_;
  if (zoom > upperLimit_) zoom = upperLimit_;
  // A request that clamps to the present zoom ends here, with no rescaling and no ZoomChanged: at
  // a limit of 16, asking for 20 changes nothing.
  if (zoom == zoom_) return;
  // Stored before SetScaling so that code run by the rescaling already reads the new zoom.
  zoom_ = zoom;
  const CPointD scale{zoom, zoom};
  SetScaling(nullptr, &scale, nullptr, nullptr, anchor, 0.5, 0.5, true);
  ZoomChanged();
}

// The ladder step may pass the limit and SetZoom cuts it back: with a limit of 5, zooming in from
// 4 asks for 6 and gets 5.
void CZoomPane::ZoomInAround(const CPointD* anchor) {
  if (zoom_ < upperLimit_) SetZoom(anchor, NextZoomStep(zoom_));
}

void CZoomPane::ZoomOutAround(const CPointD* anchor) {
  if (zoom_ > lowerLimit_) SetZoom(anchor, PreviousZoomStep(zoom_));
}

// Gives the first ladder entry above the zoom, so 1.5 goes to 2 and 2 to 3. At or above the upper
// limit the zoom comes back unchanged; written as a negation, the test also catches a NaN.
double CZoomPane::NextZoomStep(double zoom) const {
  if (!(upperLimit_ > zoom)) return zoom;
  if (zoom >= kLadderBelowTop) return kLadderTop;
  for (double step : kZoomLadder) {
    if (step > zoom) return step;
  }
  return kLadderTop;
}

// The mirror of NextZoomStep: 16 and 14 both go to 12, and 2.5 goes to 2. At or below the lower
// limit the zoom is returned as it is.
double CZoomPane::PreviousZoomStep(double zoom) const {
  if (!(lowerLimit_ < zoom)) return zoom;
  if (zoom > kLadderBelowTop) return kLadderBelowTop;
  if (zoom <= kLadderAboveBottom) return kLadderBottom;
  for (auto step = kZoomLadder.rbegin(); step != kZoomLadder.rend(); ++step) {
    if (*step < zoom) return *step;
  }
  return kLadderBottom;
}

// The cushion is taken off both sides of each dimension, and the smaller scale wins so that width
// and height both fit.
double CZoomPane::GetFitZoom() const {
  const std::int32_t cushion = GetFitCushion();
  return std::min(ScaleForWidth(*this, GetBoundsWidth() - 2 * cushion),
                  ScaleForHeight(*this, GetBoundsHeight() - 2 * cushion));
}

void CZoomPane::ZoomToRect(const CRectL& rect, bool noEnlarge) {
  if (rect.IsEmpty()) return;
  CPointD centre{std::floor(rect.left + 0.5 * rect.Width()), std::floor(rect.top + 0.5 * rect.Height())};
  ViewToImage(*this, centre);
  const CRectL image = GetImageRect();
  const double widthRatio = static_cast<double>(image.Width()) / rect.Width();
  const double heightRatio = static_cast<double>(image.Height()) / rect.Height();
  const std::int32_t cushion = GetFitCushion();
  const double zoom = std::min(ScaleForWidth(*this, GetBoundsWidth() - 2 * cushion) * widthRatio,
                               ScaleForHeight(*this, GetBoundsHeight() - 2 * cushion) * heightRatio);
  // With noEnlarge a result above 1 is dropped altogether, leaving the zoom as it was instead of
  // setting it to 1.
  if (zoom <= 1 || !noEnlarge) SetZoom(&centre, zoom);
}

// Resets the scale to 1 while switching the resolution, which SetZoom can't do. zoom_ must be read
// back before UpdateZoomLimits, which recomputes the limits and passes zoom_ to SetZoom for
// clamping.
void CZoomPane::SetPhysicalSize(bool on) {
  if (physicalSize_ == on) return;
  physicalSize_ = on;
  const CPointD unit{1, 1};
  const CPointD screen{72, 72};
  const CPointD base = GetBaseResolution();
  SetScaling(nullptr, &unit, nullptr, on ? &screen : &base, nullptr, 0.5, 0.5, true);
  zoom_ = GetScale().x;
  ZoomChanged();
  UpdateZoomLimits();
}

// Physical size goes off first, as switching it resets the scale. The 1.0 is still subject to the
// limits.
void CZoomPane::ActualPixels() {
  SetPhysicalSize(false);
  SetZoom(nullptr, 1.0);
}

// Takes the tighter of the configured range and what the fit functions allow: a maximum of 16 and
// a fit of 10 give 10. The closing SetZoom pulls a zoom of 12 down to 10 and does nothing if the
// zoom is already within range.
void CZoomPane::UpdateZoomLimits() {
  lowerLimit_ = std::max(FitScaleMax(*this, 1), zoomMinimum_);
  const std::int32_t limit = UsesBigCoordinates() ? kBigCoordinateLimit : kSmallCoordinateLimit;
  upperLimit_ = std::min(FitScaleMin(*this, limit), zoomMaximum_);
  SetZoom(nullptr, zoom_);
}

void CZoomPane::FitScale(bool noEnlarge) {
  CScalePane::FitScale(noEnlarge);
  zoom_ = GetScale().x;
  ZoomChanged();
}

void CZoomPane::ScaleChanged() { UpdateDisplayRect(); }

// Holds the image's size, reduced in proportion to fit the base rectangle when either side exceeds
// it, with its origin at 0, 0. The empty case returns early since the ratio divides by the height.
void CZoomPane::UpdateDisplayRect() {
  const CRectL image = GetImageRect();
  if (image.IsEmpty()) {
    displayRect_ = {};
    return;
  }
  std::int32_t width = image.Width();
  std::int32_t height = image.Height();
  const std::int32_t baseWidth = GetBaseRect().Width();
  const std::int32_t baseHeight = GetBaseRect().Height();
  if (baseWidth < width || baseHeight < height) {
    const double ratio = static_cast<double>(width) / height;
    // For a base of 400 x 300 and an image of 800 x 400 the ratio is 2, across is 600 and down is
    // 200. As 400 is less than 600 the width is the limit, and the result is 400 x 200.
    const auto across = static_cast<std::int32_t>(std::round(baseHeight * ratio));
    const auto down = static_cast<std::int32_t>(std::round(baseWidth / ratio));
    width = std::min(across, baseWidth);
    height = baseWidth < across ? down : baseHeight;
  }
  displayRect_ = {0, 0, width, height};
}

void CZoomPane::DrawImage(const CUpdateArea& area) {
  if (CSystemPort* port = area.GetPort()) {
    port->FillRegion(area.Region(), CBrush(*GetDrawTools(true)->GetColor01() & 0xFFFFFF, 0));
  }
}

void CZoomPane::DrawBackground(const CUpdateArea& area) {
  if (!DrawsImageFrame()) return;
  CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  port->FillRegion(area.Region(), *GetDrawTools(true)->GetBrush05());
  const CRectL image = GetImageRect();
  if (image.IsEmpty()) return;
  // The frame lies one unit outside the image, so it doesn't cover the image's edge. It follows
  // the fill, which would otherwise paint over it.
  port->FrameRect({image.left - 1, image.top - 1, image.right + 1, image.bottom + 1}, CPen(0x000000, 1, 1, 0));
}

// With the mouse outside, Space is withheld from panning just when there is a current target and
// the installed test accepts it.
bool CZoomPane::SpacePans() const {
  if (mouseInside_) return true;
  const CMessenger* target = CMessenger::GetCurrentTarget();
  return target == nullptr || Seams().systemButton == nullptr || !Seams().systemButton(target);
}

void CZoomPane::AdjustCursor(const CMouseEvent& event) {
  const CKeyboardMod& modifiers = event.modifiers;
  // Wheel zooming is tested first, so its cursor shows even with Option or Command down unless
  // Space is held. Below it Option comes before Command, matching Click, where both together zoom
  // out.
  if (!modifiers.IsSpace() && WheelZooms()) {
    IconCursor26010()->Set();
  } else if (modifiers.IsOption()) {
    IconCursor26009()->Set();
  } else if (modifiers.IsCommand()) {
    IconCursor26008()->Set();
  } else if (modifiers.IsSpace() && SpacePans()) {
    IconCursor26005()->Set();
  } else {
    IconCursor26004()->Set();
  }
}

void CZoomPane::AdjustContextCursor(const CMouseEvent&) { IconCursor26046()->Set(); }

void CZoomPane::Click(const CMouseClick& click) {
  // Tested before Space, so Space with Command or Option zooms and does not pan.
  if (click.modifiers.IsCommand() || click.modifiers.IsOption()) {
    ZoomClick(click, click.modifiers.IsOption());
  } else if (click.modifiers.IsSpace() && SpacePans()) {
    PanClick(click);
  } else {
    ContentClick(click);
  }
}

// Zooming out happens at once. Zooming in needs a tracker to tell a click from a dragged marquee;
// without a maker the empty rectangle makes it a plain click.
void CZoomPane::ZoomClick(const CMouseClick& click, bool zoomOut) {
  if (zoomOut) {
    const CPointD point = ClickInBase(*this, click);
    ZoomOutAround(&point);
    return;
  }
  if (Seams().maker == nullptr) {
    ZoomToMarquee(click, CRectL{});
    return;
  }
  // The click is captured by value because the reference may not outlive this call. The maker may
  // return null, which is handed on.
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
    std::shared_ptr<CNonPollingTracker> tracker = Seams().maker(*this, kZoomTrackerOptions, click);
    if (tracker != nullptr) tracker->SetClick(click);
    return tracker;
  });
}

void CZoomPane::ZoomToMarquee(const CMouseClick& click, const CRectL& marquee) {
  // One side over 4 is enough: 5 x 1 zooms to the marquee, while 4 x 4 counts as a click and zooms
  // in one step.
  if (!marquee.IsEmpty() && (marquee.Width() > kSmallestMarquee || marquee.Height() > kSmallestMarquee)) {
    ZoomToRect(marquee, false);
    return;
  }
  const CPointD point = ClickInBase(*this, click);
  ZoomInAround(&point);
}

void CZoomPane::PanClick(const CMouseClick& click) {
  IconCursor26006()->Set();
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
    auto panner = std::make_shared<CPanner>(*this, CPanner::kPanHorizontally | CPanner::kPanVertically);
    panner->SetClick(click);
    return panner;
  });
}

// A disabled or inactive pane leaves the wheel to the base class, as does a wheel without Option
// when the preference is off. Otherwise the event is consumed, even with a count of 0. Positive
// counts zoom out and negative ones in, by a whole ladder step under IsSpare and by a tenth
// otherwise.
bool CZoomPane::DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t count) {
  if (!IsEnabled() || !IsViewActive()) return CScalePane::DoScrollWheel(event, axis, count);
  if (!event.modifiers.IsOption() && !WheelZooms()) return CScalePane::DoScrollWheel(event, axis, count);
  if (event.modifiers.IsSpare()) {
    if (count > 0) ZoomOutAround(nullptr);
    if (count < 0) ZoomInAround(nullptr);
    return true;
  }
  if (count < 0) WheelZoomIn();
  if (count > 0) WheelZoomOut();
  return true;
}

// A tenth of a ladder interval per event, whatever the count.
void CZoomPane::WheelZoomIn() {
  // Taking the step above and then the one below it makes a zoom on a ladder entry start the
  // interval above: 3 lies in 3 to 4.
  const double high = NextZoomStep(zoom_);
  const double low = PreviousZoomStep(high);
  if (!(high > low)) return;
  // Rounds to the nearest tenth and adds one: 2.53 between 2 and 3 becomes 5, then 6, giving 2.6.
  // At the top the 11 tenths are clamped to 1, so 16 stays 16.
  const double part = std::clamp((std::round((zoom_ - low) / (high - low) * kWheelSteps) + 1) / kWheelSteps, 0.0, 1.0);
  SetZoom(nullptr, low + part * (high - low));
}

void CZoomPane::WheelZoomOut() {
  // Found in the opposite order to WheelZoomIn, so a zoom on an entry uses the interval below: 2
  // lies in 1 to 2 and goes to 1.9.
  const double low = PreviousZoomStep(zoom_);
  const double high = NextZoomStep(low);
  if (!(low < high)) return;
  // Measured down from the top of the interval: 2.5 between 2 and 3 gives 5 tenths, then 6, and so
  // 2.4. The clamp stops the zoom at the interval's lower end.
  const double part = std::clamp((std::round((high - zoom_) / (high - low) * kWheelSteps) + 1) / kWheelSteps, 0.0, 1.0);
  SetZoom(nullptr, high - part * (high - low));
}

CViewBuilderBase* CZoomPaneBuilderAnchor() { return &ZoomPaneBuilder(); }

}  // namespace Tarvo
