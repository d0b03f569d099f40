/*
 * Moves the curve from the parameter record into the engine, lets the curve view's tracker edit it
 * there, and writes it back on OK. SetUpShearPreview prepares the sampled image and the tables and
 * then loads or restores the curve; later changes go through ZoomChanged or RenderCurveChange,
 * which render from a temporarily scaled curve and redraw the views. Two flags gate this path:
 * tablesMissing_ stops rendering altogether, and delivered_ holds back the image until the host
 * has supplied it. After each change of the points the smoothed curve has to be rebuilt before the
 * views are drawn.
 */
#include "dialogs/shear/p_dialog_shear.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/shear/shear_curve_view.h"
#include "dialogs/shear/shear_preview_picture.h"
#include "dialogs/shear/shear_tracker.h"
#include "filters/common/engine_result.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/shear/shear.h"
#include "framework/controls/group_pane.h"
#include "framework/views/value_message.h"
#include "framework/windows/alerts/message_alert.h"
#include "framework/windows/alerts/system_alert.h"

namespace Project {

namespace {

constexpr std::int32_t kOkAlone = 0;

// Creates the three ids during static initialisation and not at a dialog's first use of them.
[[maybe_unused]] const bool kInterned = [] {
  ShearAreasGroupId();
  ShearWraparoundId();
  ShearRepeatEdgePixelsId();
  return true;
}();

std::int16_t Mode(ShearUndefinedAreas areas) { return static_cast<std::int16_t>(areas); }

// Copies both arrays whole, whatever the count, and clamps the count so that loops over the points
// stay within kShearMaxPoints. The smoothed curve is not rebuilt here; callers run
// ShearSmoothCurve afterwards.
void LoadCurve(ShearEngine& engine, const ShearParams& params) {
  engine.undefinedAreas = params.undefinedAreas;
  engine.count = std::clamp<std::int16_t>(params.count, 0, kShearMaxPoints);
  engine.first = params.first;
  engine.last = params.last;
  std::memcpy(engine.horizontal, params.horizontal, sizeof engine.horizontal);
  std::memcpy(engine.vertical, params.vertical, sizeof engine.vertical);
}

// Dereferences the record, so callers check it for null first. The smoothed curve is cleared and
// stays zero until the caller smooths the loaded points.
void LoadCurveFromBlock(ShearEngine& engine) {
  std::fill(std::begin(engine.boxCurve), std::end(engine.boxCurve), 0);
  LoadCurve(engine, LoadParameters(*engine.record, ShearDefaults()));
}

void StoreCurveInBlock(ShearEngine& engine) {
  // Starting from the stored parameters keeps the array entries past the count as the record held
  // them: with a count of 3, only entries 0 to 2 are overwritten.
  ShearParams params = LoadParameters(*engine.record, ShearDefaults());
  params.undefinedAreas = engine.undefinedAreas;
  params.count = engine.count;
  params.first = engine.first;
  params.last = engine.last;
  const std::size_t points = static_cast<std::size_t>(std::clamp<std::int16_t>(engine.count, 0, kShearMaxPoints));
  std::memcpy(params.horizontal, engine.horizontal, points * sizeof params.horizontal[0]);
  std::memcpy(params.vertical, engine.vertical, points * sizeof params.vertical[0]);
  StoreParameters(*engine.record, params);
}

// Null when the group is absent or the view with that id is of another type.
Tarvo::CGroupPane* AreasGroup(PDialogShear& dialog) {
  return dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(ShearAreasGroupId(), true));
}

}  // namespace

Tarvo::CObjID ShearAreasGroupId() {
  static const Tarvo::CObjID id("Shear/Dialog/AreasGroup");
  return id;
}

Tarvo::CObjID ShearWraparoundId() {
  static const Tarvo::CObjID id("Shear/Dialog/Wraparound");
  return id;
}

Tarvo::CObjID ShearRepeatEdgePixelsId() {
  static const Tarvo::CObjID id("Shear/Dialog/RepeatEdgePixels");
  return id;
}

PDialogShear::PDialogShear(Tarvo::CExecutable* owner, ShearEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

PStaticView* PDialogShear::FindCurveView() const { return FindStaticView(*this); }

void PDialogShear::Initialize() {
  // Comes before the callbacks are installed, so that the engine already holds the curve when the
  // view first draws it.
  SetUpShearPreview(false);
  if (PStaticView* view = FindCurveView()) {
    // The callbacks hold plain pointers to the view and the dialog, so both must live for as long
    // as the callbacks can be called.
    SetStaticViewCallbacks(
        *view,
        [view, this](PDialog*, const Tarvo::CUpdateArea& area) {
          if (area.GetPort()) ShearDrawCurve(*area.GetPort(), view->GetBounds(), engine_);
        },
        [this](PDialog*, const Tarvo::CMouseClick& click) { HandleClick(click); }, this);
  }
  PDialog::Initialize();
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->toolsEnabled = false;
    pane->menuZoomAllowed = false;
    pane->drawHook = [this](Tarvo::CSystemPort& port, const Tarvo::CRectL& image, const Tarvo::CRectL& bounds,
                            const Tarvo::CRectL& update,
                            double zoom) { return DrawShearPreview(*this, port, image, bounds, update, zoom); };
    pane->clickHook = nullptr;
    pane->cursorHook = nullptr;
    // This hook captures nothing and gets the dialog as a void pointer through hookData, so the
    // cast here and the assignment below must agree on the type. A change of scale sets the
    // preview up with keep, so that edits not yet stored survive it.
    pane->scaleHook = [](void* data) {
      auto* dialog = static_cast<PDialogShear*>(data);
      dialog->SetUpShearPreview(true);
      dialog->ZoomChanged();
    };
    pane->hookData = this;
    pane->drawsSurround = false;
  }
}

void PDialogShear::SetUpShearPreview(bool keep) {
  ShearEngine* engine = &engine_;
  if (engine->record == nullptr) return;
  Sample();
  ShearCurve users;
  // The edited curve is set aside before the preparation and put back after it, so nothing the
  // steps between do to the engine's curve can reach the user's points.
  if (keep) ShearSaveCurve(engine, &users);
  ShearPreparePreview(engine);
  // This function runs again at each change of scale, so the earlier tables are freed before new
  // ones are allocated.
  ShearFreeTables(engine);
  ShearAllocTables(engine);
  // Decided afresh at each setup. While it is true, RenderScaledCopy returns at once and the
  // pane's draw hook draws no picture.
  tablesMissing_ = engine->result == kResultOutOfMemory;
  if (tablesMissing_) SetPreviewOutOfMemory();
  if (keep) {
    ShearRestoreCurve(engine, &users);
  } else {
    LoadCurveFromBlock(*engine);
  }
  if (PStaticView* view = FindCurveView()) engine->curveBoxOrigin = static_cast<std::int16_t>(view->GetImageRect().top);
  // Smoothing comes last because it needs the points just restored or loaded, and loading has also
  // cleared the smoothed curve that the view draws.
  ShearSmoothCurve(engine);
}

// The table building scales the points to the preview in place: it works on the engine's curve between a save
// and a restore, so that the user's points come back unscaled.
void PDialogShear::RenderScaledCopy() {
  ShearEngine* engine = &engine_;
  if (tablesMissing_) return;
  // After a delivery the short circuit skips Sample; before one, each render tries it again. The
  // curve table is built either way, and only the rendering waits for the image.
  const bool delivered = delivered_ || Sample();
  ShearCurve users;
  ShearSaveCurve(engine, &users);
  ShearBuildCurveTable(engine);
  if (delivered) ShearRenderPreview(engine);
  ShearRestoreCurve(engine, &users);
}

// A -108 or another refusal leaves the preview out of memory or unavailable, and the host is not asked again; after
// a -128 the next render asks again.
bool PDialogShear::Sample() {
  PPreviewPane* pane = FindPreviewPane();
  // Without a pane there is nothing to sample for, so this counts as delivered and does not hold
  // back RenderScaledCopy.
  if (pane == nullptr) return delivered_ = true;
  if (PreviewUnavailable()) return delivered_ = false;
  delivered_ = ApplyWholeImageSampling(*pane, kShearPreviewWidth, kShearPreviewHeight) == PreviewStep::Done;
  return delivered_;
}

// Only marks the views for redrawing, so they are painted later; RenderCurveChange also has the
// pane updated at once.
void PDialogShear::ZoomChanged() {
  if (PStaticView* view = FindCurveView()) view->Invalidate();
  RenderScaledCopy();
  if (PPreviewPane* pane = FindPreviewPane()) pane->InvalidateVisible();
}

void PDialogShear::RenderCurveChange() {
  RenderScaledCopy();
  if (PStaticView* view = FindCurveView()) view->Invalidate();
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->InvalidateVisible();
    pane->UpdateVisible();
  }
}

void PDialogShear::PreparePreview() { ShearPreparePreview(&engine_); }

void PDialogShear::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  if (Tarvo::CGroupPane* group = AreasGroup(*this)) {
    const std::int16_t mode = engine_.undefinedAreas;
    if (mode == Mode(ShearUndefinedAreas::RepeatEdgePixels)) {
      group->SetSelectedID(ShearRepeatEdgePixelsId());
    } else if (mode == Mode(ShearUndefinedAreas::WrapAround)) {
      group->SetSelectedID(ShearWraparoundId());
    } else {
      // A mode that is neither of the two selects no known button: the group gets a
      // default-constructed id.
      group->SetSelectedID(Tarvo::CObjID());
    }
    ZoomChanged();
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogShear::HandleValue(Tarvo::CValueMessage& message) {
  auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
  if (choice != nullptr && message.GetWhat() == ShearAreasGroupId()) {
    // Only the ids of the two buttons change the mode, and such a message ends here. Another value
    // from the group goes on to the base class.
    if (choice->value == ShearWraparoundId() || choice->value == ShearRepeatEdgePixelsId()) {
      engine_.undefinedAreas = Mode(choice->value == ShearWraparoundId() ? ShearUndefinedAreas::WrapAround
                                                                         : ShearUndefinedAreas::RepeatEdgePixels);
      ZoomChanged();
      return true;
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogShear::DoOK() {
  // The dialog stores the curve in the record nowhere else, so until OK the record still holds the
  // curve that DoReset loads again.
  if (engine_.record != nullptr) StoreCurveInBlock(engine_);
  return PDialog::DoOK();
}

void PDialogShear::DoReset() {
  if (engine_.record == nullptr) return;
  LoadCurveFromBlock(engine_);
  ShearSmoothCurve(&engine_);
  ZoomChanged();
  UpdateControls(false);
}

// Takes the curve from the built-in defaults and not from the record, so it has no null check as
// DoReset does. Smoothing precedes ZoomChanged because the curve view draws the smoothed curve.
void PDialogShear::DoDefault() {
  LoadCurve(engine_, ShearDefaults());
  ShearSmoothCurve(&engine_);
  ZoomChanged();
  UpdateControls(false);
}

void PDialogShear::HandleClick(const Tarvo::CMouseClick& click) {
  PStaticView* view = FindCurveView();
  if (view == nullptr) return;
  // The factory captures the click by value, as it may outlast the caller's reference. The tracker
  // gets the click before it is returned, because its PrepareTracking reads the position to find
  // or insert a point.
  Tarvo::StartTracking([this, view, click]() -> std::shared_ptr<Tarvo::CNonPollingTracker> {
    auto tracker = std::make_shared<PShearStaticViewTracker>(*view, *this);
    tracker->SetClick(click);
    return tracker;
  });
}

void PDialogShear::ShowNoMorePointsAlert() {
  Tarvo::CMessageAlert alert(this, kOkAlone, Tarvo::CMessageAlert::kCautionIcon, Tarvo::CString(kNoMorePointsKey),
                             Tarvo::CString(), Tarvo::CString(), Tarvo::AlertOkId(), false, false, false, false);
  Tarvo::CObjID answer;
  alert.Run(answer, nullptr);
}

}  // namespace Project
