/*
 * Connects a scrolling, zooming view to a PreviewCycle that produces the visible picture. A change
 * of zoom or parameters requests a render and invalidates the pane; the painting then happens in
 * Draw, through a draw hook or the cycle. The cycle reaches back through the nested Engine, which
 * asks the current filter for its flags and the owning dialog to prepare and render. The free
 * functions near the end are the dialogs' way in, and during a drag they put the engine's
 * preparation off until the next draw.
 */
#include "dialogs/preview/p_preview_pane.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

#include "abi/results.h"
#include "dialogs/preview/p_preview_scroller.h"
#include "dialogs/preview/port_tiles.h"
#include "dialogs/preview/preview_pane_owner.h"
#include "dialogs/preview/whole_image_picture.h"
#include "filters/common/preview_state.h"
#include "framework/core/messaging/keyboard.h"
#include "framework/core/text/string.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/attribute_readers.h"
#include "framework/layout/view_builder.h"
#include "framework/look/draw_tools.h"
#include "framework/views/cursors.h"
#include "framework/views/mouse_event.h"
#include "framework/views/tracker.h"
#include "framework/views/update_area.h"
#include "framework/views/view_flags.h"
#include "host/bases/p_filter.h"
#include "os/timing_trace.h"

namespace Project {
namespace {

using Tarvo::CPointD;
using Tarvo::CPointL;
using Tarvo::CRectL;

// Must stay in ascending order: NextZoomStep and FitToView scan it upward, PreviousZoomStep and
// NearestZoomStep downward, and their results depend on that order.
constexpr double kLadder[] = {0.001, 0.005, 0.01, 0.025, 0.0625, 0.125, 0.25, 1.0 / 3, 0.5,
                              1,     2,     3,    4,     6,      8,     10,   12,      16};
constexpr double kLargestFit = 12;
constexpr double kSmallestFit = 0.001;
constexpr std::int32_t kMenuOffset = 4;
constexpr unsigned kPageModifier = 0x40;
constexpr std::int32_t kCentred = 2;

using PreviewPaneBuilder = Tarvo::CPaneBuilder<PPreviewPane, Tarvo::CPaneBuilder<Tarvo::CPane>>;

// The local static is built at the first call, so the builder is ready even if another file's
// static initialization asks for it before kRegistered is set.
PreviewPaneBuilder& Builder() {
  static PreviewPaneBuilder builder("PPreviewPane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (Builder(), true);

constexpr double kScreenResolution = 72;

// Each axis falls back to 72 on its own, when there is no filter or it reports zero or less, so
// the scaling is not handed a zero resolution.
CPointD ImageResolution() {
  const Tarvo::CLumenvaleFilter* filter = Tarvo::GetCurrentFilter();
  const double horizontal = filter != nullptr ? filter->GetHorizontalResolution() : 0;
  const double vertical = filter != nullptr ? filter->GetVerticalResolution() : 0;
  return {horizontal > 0 ? horizontal : kScreenResolution, vertical > 0 ? vertical : kScreenResolution};
}

}  // namespace

// The preview's questions go to the current filter, its two hooks to the owning dialog.
class PPreviewPane::Engine : public PreviewEngine {
 public:
  explicit Engine(PPreviewPane& pane) : pane_(pane) {}

  bool PreviewOnScaledImage() override {
    PFilter* filter = CurrentPFilter();
    return filter != nullptr && filter->PreviewOnScaledImage();
  }
  bool GetEnginePreviewFlag() override {
    PFilter* filter = CurrentPFilter();
    return filter != nullptr && filter->GetEnginePreviewFlag();
  }
  void SetEnginePreviewFlag(bool on) override {
    if (PFilter* filter = CurrentPFilter()) filter->SetEnginePreviewFlag(on);
  }
  void PreparePreview() override {
    // The owner is read from the pane at each call, so a dialog may be attached after
    // construction; without one the hook does nothing.
    if (pane_.owner_ != nullptr) pane_.owner_->PreparePreview();
  }
  void RenderPreview() override {
    if (pane_.owner_ != nullptr) pane_.owner_->RenderPreview();
  }

 private:
  PPreviewPane& pane_;
};

// The starting zoom is the inverse of the sampling factor, so a factor of 4 opens at 0.25; the
// lower bound of 1 keeps a factor of 0 from dividing. engine_ must stay declared before cycle_,
// which is built on it.
PPreviewPane::PPreviewPane(Tarvo::CView* supervisor, Tarvo::CBuildContext& description)
    : CZoomPane(supervisor, description, 0, 0, 1.0 / std::max<std::int16_t>(PreviewSamplingFactor(), 1),
                Tarvo::ReadDoubleAttribute(description, "zoom_min", kDefaultZoomMinimum),
                Tarvo::ReadDoubleAttribute(description, "zoom_max", kDefaultZoomMaximum), ImageResolution()),
      engine_(std::make_unique<Engine>(*this)),
      cycle_(std::make_unique<PreviewCycle>(*engine_)) {
  // The preview scrolls on both axes whatever the layout binds. One image pixel is one point at zoom 1: the image's
  // resolution is both the base and the display resolution.
  SetBinding(GetBinding() | Tarvo::Bind::kScrollable);
  const CRectL document = DocumentRect();
  const CPointD scale{GetZoom(), GetZoom()};
  const CPointD resolution = ImageResolution();
  SetScaling(&document, &scale, &resolution, &resolution, nullptr, 0.5, 0.5, true);
  UpdateZoomLimits();
}

// The cycle frees the buffers, ends whole-image mode and gives the record back its fields.
PPreviewPane::~PPreviewPane() {
  // The cycle was built on engine_, so it ends while engine_ and the rest of the pane are still
  // whole.
  cycle_.reset();
  Detach();
}

// The result is in points, so it goes stale when the backing scale changes, and ScaleFactorChanged
// works it out again. Without a current filter it is empty.
Tarvo::CRectL PPreviewPane::DocumentRect() const {
  const Tarvo::CLumenvaleFilter* filter = Tarvo::GetCurrentFilter();
  if (filter == nullptr) return {};
  const Tarvo::ImageSize32 size = filter->GetImageSize();
  CRectL rect{0, 0, size.width, size.height};
  DeviceToPoints(rect);
  return rect;
}

void PPreviewPane::SetInputMargins(std::int16_t padding, std::int32_t topAndLeft, std::int32_t bottomAndRight) {
  cycle_->SetInputMargins(padding, topAndLeft, bottomAndRight);
}

double PPreviewPane::NextZoomStep(double z) const {
  // At or above the limit the zoom stays as it is, and because the test is negated a NaN also
  // comes back unchanged. A zoom between two steps moves to the one above, so 0.4 gives 0.5.
  if (!(z < GetUpperLimit())) return z;
  for (double step : kLadder) {
    if (step > z) return step;
  }
  return kLadder[std::size(kLadder) - 1];
}

double PPreviewPane::PreviousZoomStep(double z) const {
  // The mirror of NextZoomStep: 0.4 gives 1/3, and a zoom at or below the limit is returned
  // untouched.
  if (!(z > GetLowerLimit())) return z;
  for (auto step = std::rbegin(kLadder); step != std::rend(kLadder); ++step) {
    if (*step < z) return *step;
  }
  return kLadder[0];
}

// From the top of the ladder down, a step is kept only when strictly nearer, so a tie goes to the larger step.
double PPreviewPane::NearestZoomStep(double z) const {
  // The limits go before the ladder: a zoom beyond one returns the limit itself, even where that
  // is no step. Within them, 5 lies equally far from 4 and 6 and gives 6.
  if (z > GetUpperLimit()) return GetUpperLimit();
  if (z < GetLowerLimit()) return GetLowerLimit();
  double nearest = kLadder[std::size(kLadder) - 1];
  for (auto step = std::rbegin(kLadder); step != std::rend(kLadder); ++step) {
    if (std::fabs(*step - z) < std::fabs(nearest - z)) nearest = *step;
  }
  return nearest;
}

void PPreviewPane::FitToView() {
  double scale = GetFitZoom();
  // A fit at or below the lower limit is passed on unsnapped. Above it the loop ends with the last
  // step that does not exceed the fit: 0.7 becomes 0.5, while 20 snaps to 16 and is then held to
  // 12.
  if (scale > GetLowerLimit()) {
    double snapped = kSmallestFit;
    for (double step : kLadder) {
      if (step <= scale) snapped = step;
    }
    scale = std::clamp(snapped, kSmallestFit, kLargestFit);
  }
  SetZoom(nullptr, scale);
}

void PPreviewPane::CenterOnFilterRect() {
  if (PreviewWholeImageMode()) return;
  const Tarvo::CLumenvaleFilter* filter = Tarvo::GetCurrentFilter();
  if (filter == nullptr) return;
  const Tarvo::FilterRect32 given = filter->GetFilterRect();
  CRectL rect{given.left, given.top, given.right, given.bottom};
  DeviceToPoints(rect);
  const CRectL bounds = GetBounds();
  // A filter rectangle that matches the pane's bounds is fitted instead of scrolled to.
  if (rect == bounds) {
    FitToView();
    return;
  }
  const double zoom = GetZoom();
  // The centre is found in unzoomed points, then multiplied by the zoom. For a rectangle from 100
  // to 300 at zoom 2 it lies at 400, and a pane 300 wide scrolls to 250 to have it in the middle.
  const auto centreX = static_cast<std::int32_t>((rect.left + rect.right) / 2 * zoom);
  const auto centreY = static_cast<std::int32_t>((rect.top + rect.bottom) / 2 * zoom);
  ScrollToPosition({centreX - bounds.Width() / 2, centreY - bounds.Height() / 2}, true, false);
}

// Every zoom change renders the preview again at the new factors and brings the dialog's controls along.
void PPreviewPane::ZoomChanged() {
  // The factors are set before the owner is called, so whatever it reads from the cycle already
  // fits the new zoom.
  SetZoomFactors(*this, GetZoom());
  if (owner_ != nullptr) {
    owner_->UpdateZoomButtons(true);
    owner_->UpdateZoomText();
  }
  cycle_->RequestRender();
  InvalidateVisible();
}

void PPreviewPane::BackingScaleChanged() {
  CZoomPane::BackingScaleChanged();
  const double scale = GetBackingScale();
  // The previous scale is inferred, not remembered: a scale above 1 is taken to have come from 1,
  // any other from 2.
  ScaleFactorChanged(scale > 1 ? 1 : 2, scale);
}

void PPreviewPane::ScaleFactorChanged(double before, double now) {
  // Besides skipping a change that is none, this keeps the division below from a zero or negative
  // scale.
  if (before == now || before <= 0) return;
  // The zoom follows the scale: going from 1 to 2 turns 0.5 into 1. A result past a limit ends at
  // that limit, so 10 becomes 16 under the default maximum.
  const double z = NearestZoomStep(GetZoom() * now / before);
  cycle_->Rebuild(true);
  const CRectL document = DocumentRect();
  SetScaling(&document, nullptr, nullptr, nullptr, nullptr, 0.5, 0.5, true);
  // When the zoom comes out the same, the factors, the controls and the render still have to
  // follow the new scale, so ZoomChanged is called directly.
  if (z != GetZoom()) {
    SetZoom(nullptr, z);
  } else {
    ZoomChanged();
  }
  if (scaleHook) scaleHook(hookData);
}

void PPreviewPane::Draw(const Tarvo::CUpdateArea& area) {
  Tarvo::CSystemPort* port = area.GetPort();
  if (port == nullptr) return;
  // Once the dialog is cancelled, a flat fill replaces the drawing and neither the cycle nor a
  // draw hook runs.
  if (owner_ != nullptr && owner_->IsCancelled()) {
    port->FillRect(GetBounds(), Tarvo::CBrush(*Tarvo::GetDrawTools()->GetColor01() & 0xFFFFFF, Tarvo::kCopyTransfer));
    return;
  }
  if (DrawsSurround()) DrawBackground(area);
  if (owner_ != nullptr) owner_->SetZoomPanelBusy(true);
  DrawPreview(area);
  if (owner_ != nullptr) owner_->SetZoomPanelBusy(false);
}

void PPreviewPane::DrawPreview(const Tarvo::CUpdateArea& area) {
  Tarvo::CSystemPort& port = *area.GetPort();
  const CRectL bounds = GetBounds();
  // With the preview unavailable, the whole pane stands in for the image rectangle.
  const CRectL image = PreviewUnavailable() ? bounds : GetImageRect();
  CRectL update = area.Region().GetBounds();
  // With clipping on, the whole bounds count as updated, however small the area asked for.
  if (clipToBounds) {
    port.SetClip(Tarvo::CRegion(bounds));
    update = bounds;
  }
  // Tested before the hook, so the message also replaces the picture of a dialog that draws its
  // own.
  if (PreviewOutOfMemory()) {
    DrawOutOfMemory(port, bounds);
    return;
  }
  // A hook takes the place of the cycle's Draw, so a preparation still held has to be run here
  // first. The hook gets the image rectangle in device pixels but the bounds and update area in
  // points. When it returns false the timing marks are skipped, and the standard drawing still
  // does not follow.
  if (drawHook) {
    cycle_->PrepareHeldRun();
    CRectL deviceImage = image;
    PointsToDevice(deviceImage);
    if (drawHook(port, deviceImage, bounds, update, GetZoom())) {
      Tarvo::os::TimingMark("preview drawn");
      Tarvo::os::TimingMarkAtFlush("preview flushed");
    }
    return;
  }
  PreviewView view;
  // PreviewRect lists top, left, bottom, right, whereas CRectL lists left, top, right, bottom, so
  // the edges are reordered here.
  view.bounds = {bounds.top, bounds.left, bounds.bottom, bounds.right};
  view.imageRect = {image.top, image.left, image.bottom, image.right};
  // The update area relative to the bounds' top-left, where the picture starts.
  view.update = {update.top - bounds.top, update.left - bounds.left, update.bottom - bounds.top,
                 update.right - bounds.left};
  view.zoom = GetZoom();
  view.backingScale = GetBackingScale();
  PortTiles tiles(port, {bounds.left, bounds.top}, view.backingScale);
  const PreviewOutcome outcome = cycle_->Draw(view, tiles);
  // Memory can also run out during this draw, after the test above has passed.
  if (outcome == PreviewOutcome::OutOfMemory) DrawOutOfMemory(port, bounds);
  if (outcome == PreviewOutcome::Shown) {
    Tarvo::os::TimingMark("preview drawn");
    Tarvo::os::TimingMarkAtFlush("preview flushed");
  }
}

void PPreviewPane::DrawOutOfMemory(Tarvo::CSystemPort& port, const Tarvo::CRectL& rect) {
  // From here on DidScrollHook repaints the whole pane, since scrolling would otherwise carry the
  // centred text along with the pixels.
  messageShown_ = true;
  Tarvo::CString text = Tarvo::CString("$$$/OrselPlugin/Shared/Insufficient=Insufficient").Localize();
  text.Append(" ").Append(Tarvo::CString("$$$/OrselPlugin/Shared/free=free").Localize());
  text.Append(" ").Append(Tarvo::CString("$$$/OrselPlugin/Shared/memory=memory.").Localize());
  port.FillRect(rect, Tarvo::CBrush(Tarvo::kWhiteColor, Tarvo::kCopyTransfer));
  port.DrawTextInRect(text, rect, Tarvo::CFont(), kCentred, kCentred, 0);
}

void PPreviewPane::AdjustCursor(const Tarvo::CMouseEvent& event) {
  if (cursorHook && cursorHook(hookData, event)) return;
  // Option is tested before Command, so with both held the cursor is the zoom-out one, matching
  // ZoomClick. At the limit in that direction a third cursor takes its place.
  if (!toolsEnabled) {
    Tarvo::IconCursor26000()->Set();
  } else if (event.modifiers.IsOption()) {
    (GetZoom() > GetLowerLimit() ? Tarvo::IconCursor26009() : Tarvo::IconCursor26010())->Set();
  } else if (event.modifiers.IsCommand()) {
    (GetZoom() < GetUpperLimit() ? Tarvo::IconCursor26008() : Tarvo::IconCursor26010())->Set();
  } else if (!Tarvo::GetCurrentTracker()) {
    // Left alone while a tracker runs, so the cursor set by PanClick lasts through the drag.
    Tarvo::IconCursor26005()->Set();
  }
}

void PPreviewPane::AdjustContextCursor(const Tarvo::CMouseEvent& event) {
  if (cursorHook && cursorHook(hookData, event)) return;
  if (toolsEnabled) Tarvo::IconCursor26046()->Set();
}

void PPreviewPane::Click(const Tarvo::CMouseClick& click) {
  if (clickHook && clickHook(hookData, click)) return;
  if (!toolsEnabled) return;
  const Tarvo::CKeyboardMod& keys = click.modifiers;
  if (keys.IsControl()) {
    // At a zoom limit a Control-click pans instead.
    if (keys.IsOption()) {
      if (GetZoom() > GetLowerLimit()) return ZoomClick(click, true);
    } else if (keys.IsCommand()) {
      if (GetZoom() < GetUpperLimit()) return ZoomClick(click, false);
    }
  } else if (keys.IsCommand() || keys.IsOption()) {
    // Without Control the limits are not tested here: the click goes to ZoomClick even at a limit
    // and does not turn into a pan. Option wins over Command.
    return ZoomClick(click, keys.IsOption());
  }
  // Both flags are set before tracking starts, so draws during the drag already run in the panning
  // state; ClickUp clears them.
  panning_ = true;
  cycle_->SetPanning(true);
  InvalidateVisible();
  PanClick(click);
}

void PPreviewPane::ZoomClick(const Tarvo::CMouseClick& click, bool zoomOut) {
  CPointD centre = click.where;
  // The click arrives in view coordinates, while the zoom calls take a point of the image.
  // StepZoomIn and StepZoomOut pass null there instead.
  Tarvo::ViewToImage(*this, centre);
  if (zoomOut) {
    ZoomOutAround(&centre);
  } else {
    ZoomInAround(&centre);
  }
}

void PPreviewPane::PanClick(const Tarvo::CMouseClick& click) {
  Tarvo::IconCursor26006()->Set();
  // The click is captured by value, so the tracker's factory does not depend on the caller's
  // reference.
  Tarvo::StartTracking([this, click] { return std::make_shared<CPreviewPanner>(*this, click); });
}

void PPreviewPane::ClickUp(const Tarvo::CMouseClick&) {
  // A zoom click does not set panning_, so its release stops here without another render.
  if (!panning_) return;
  panning_ = false;
  cycle_->SetPanning(false);
  // Requested after panning is switched off, so the next draw renders in the normal state.
  cycle_->RequestRender();
  InvalidateVisible();
}

void PPreviewPane::ContextClick(const Tarvo::CMouseClick& click) {
  if (clickHook && clickHook(hookData, click)) return;
  if (owner_ == nullptr || !toolsEnabled) return;
  // The position is cut to whole units and converted from the view to its context; the menu then
  // opens 4 units to the right of it.
  CPointL where{static_cast<std::int32_t>(click.where.x), static_cast<std::int32_t>(click.where.y)};
  LocalToContext(where);
  owner_->PopUpZoomMenu({where.x + kMenuOffset, where.y});
}

// With Option the wheel moves the zoom along the ladder; the page modifier steps about the pane's centre.
bool PPreviewPane::DoScrollWheel(const Tarvo::CMouseEvent& event, std::int32_t axis, std::int32_t count) {
  if (!IsEnabled() || !IsViewActive() || !event.modifiers.IsOption()) {
    return CZoomPane::DoScrollWheel(event, axis, count);
  }
  const bool page = (event.modifiers.Get() & kPageModifier) != 0;
  // A positive count zooms out and a negative one in: from 1 the ladder gives 0.5 or 2. A count of
  // zero changes nothing but is still taken as handled.
  if (count > 0) {
    page ? StepZoomOut() : SetZoom(nullptr, PreviousZoomStep(GetZoom()));
  } else if (count < 0) {
    page ? StepZoomIn() : SetZoom(nullptr, NextZoomStep(GetZoom()));
  }
  return true;
}

// Moved pixels are not enough when the message shows, when transparency shows through a chequer that must stay in
// place, or when magnified pixels would be cut at the new edge.
bool PPreviewPane::DidScrollHook(std::int32_t, std::int32_t) {
  const abi::FilterRecord* record = PreviewRecord();
  const bool transparent = record != nullptr && record->inTransparencyMask != 0;
  // Returning false accepts the moved pixels as they are; true follows a full invalidation. A
  // missing record counts as having no transparency, and a zoom of exactly 1 does not count as
  // magnified.
  if (!messageShown_ && !transparent && !(GetZoom() > 1)) return false;
  InvalidateVisible();
  return true;
}

// The number of exceptions in flight at the start is the baseline, so a hold created during
// unwinding can still tell a new failure from the old one. With a null pane the hold does nothing.
PreparationHold::PreparationHold(PPreviewPane* pane) : pane_(pane), exceptions_(std::uncaught_exceptions()) {
  if (pane_ != nullptr) pane_->Cycle().HoldPreparation();
}

// Unwinding from a failure, the engine is not asked to prepare.
PreparationHold::~PreparationHold() noexcept(false) {
  if (pane_ == nullptr) return;
  // Releasing may throw, and a second exception leaving a destructor during unwinding would end
  // the program. The held preparation is left for the next draw instead.
  if (std::uncaught_exceptions() > exceptions_) {
    pane_->Cycle().LeaveHeldToDraw();
  } else {
    pane_->Cycle().ReleasePreparation();
  }
}

// While a drag lasts, its steps come faster than the preview draws: each sets the record, and the engine prepares
// at the next draw, for the newest values only.
void PreparePreviewRun(PPreviewPane& pane) {
  PreviewCycle& cycle = pane.Cycle();
  if (!Tarvo::GetCurrentTracker()) {
    cycle.PreparePreviewRun();
    return;
  }
  // The order matters: the hold has to be in place before the run is asked for, or the engine
  // would prepare at once. Leaving it to the draw then ends the hold without preparing here.
  cycle.HoldPreparation();
  cycle.PreparePreviewRun();
  cycle.LeaveHeldToDraw();
}

void RefreshPreview(PPreviewPane& pane) {
  // The pane is invalidated last, so the draw that follows finds the render requested and the run
  // already set up.
  pane.RequestRender();
  PreparePreviewRun(pane);
  pane.InvalidateVisible();
}

void NotePreparationResult(std::int16_t result) {
  if (result == abi::kNoError) return;
  // Running out of memory sets both marks. DrawPreview then shows the text, because it returns on
  // the memory mark before anything else is drawn.
  if (result == abi::kOutOfMemory) SetPreviewOutOfMemory();
  SetPreviewUnavailable();
}

void SetZoomFactors(PPreviewPane& pane, double zoom) { pane.Cycle().SetZoomFactors(zoom); }

PreviewStep ApplyWholeImageSampling(PPreviewPane& pane, std::int32_t width, std::int32_t height) {
  return pane.Cycle().ApplyWholeImageSampling(width, height, pane.GetBackingScale());
}

// The picture goes where the bands leave room for it, whatever the output rectangle's origin.
bool DrawWholeImagePreview(Tarvo::CSystemPort& port, const Tarvo::CRectL&, const Tarvo::CRectL& bounds,
                           const Tarvo::CRectL&, double) {
  // Without a filter or a record nothing is painted, not even the bands, and the false result
  // keeps DrawPreview from marking the preview as drawn.
  const Tarvo::CLumenvaleFilter* filter = Tarvo::GetCurrentFilter();
  const abi::FilterRecord* record = PreviewRecord();
  if (filter == nullptr || record == nullptr) return false;
  const double scale = Tarvo::GetDeviceScale(port);
  const WholeImagePicture picture(*record, {bounds.top, bounds.left, bounds.bottom, bounds.right}, scale);
  const PreviewRect& place = picture.Place();
  const Tarvo::CBrush surround(*Tarvo::GetDrawTools()->GetColor01() & 0xFFFFFF, Tarvo::kCopyTransfer);
  // The side bands take the full height, and the top and bottom ones fit between them, so no two
  // overlap. In bounds 100 wide with the picture from 20 to 80, the sides cover 0 to 20 and 80 to
  // 100.
  const CRectL bands[] = {{bounds.left, bounds.top, place.left, bounds.bottom},
                          {place.right, bounds.top, bounds.right, bounds.bottom},
                          {place.left, bounds.top, place.right, place.top},
                          {place.left, place.bottom, place.right, bounds.bottom}};
  for (const CRectL& band : bands) {
    // A band is empty where the picture reaches that edge of the bounds.
    if (!band.IsEmpty()) port.FillRect(band, surround);
  }
  // Without output data or a display procedure the bands are still painted and the result is still
  // true.
  if (record->outData != nullptr && filter->HasDisplayPixels()) {
    PortTiles tiles(port, {place.left, place.top}, scale);
    tiles.Show(filter->GetDisplayPixelsProc(), picture.Map());
  }
  return true;
}

Tarvo::CViewBuilderBase* GetPreviewPaneBuilder() { return &Builder(); }

}  // namespace Project
