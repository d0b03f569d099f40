/*
 * Runs the Radial Blur dialog on a working copy of the parameters. Initialize loads the copy from
 * the engine's record, control messages and the mouse tracker change it, and each such path can
 * invalidate the static view, whose callback draws the pattern from the copy. DoOK alone writes to
 * the record, so leaving the dialog another way discards the edits.
 */
#include "dialogs/radialblur/p_dialog_radial_blur.h"

#include <array>
#include <cmath>

#include "dialogs/preview/p_static_view.h"
#include "dialogs/radialblur/p_radial_blur_tracker.h"
#include "dialogs/radialblur/radial_blur_pattern.h"
#include "filters/common/parameter_handle.h"
#include "framework/controls/group_pane.h"
#include "framework/views/update_area.h"
#include "framework/views/value_message.h"

namespace Project {

namespace {

using Tarvo::CObjID;

CObjID MethodGroupId() {
  static const CObjID id("RadialBlur/MethodGroup");
  return id;
}
CObjID QualityGroupId() {
  static const CObjID id("RadialBlur/QualityGroup");
  return id;
}

// The radios of each group, in the order of the values they stand for.
const std::array<CObjID, 2>& MethodRadios() {
  // The index in the array is the stored parameter value: Spin is 0 and Zoom is 1, the numbers the
  // pattern drawing tests for. Reordering the entries would change what gets saved.
  static const std::array<CObjID, 2> ids{CObjID("RadialBlur/Dialog/Spin"), CObjID("RadialBlur/Dialog/Zoom")};
  return ids;
}
const std::array<CObjID, 3>& QualityRadios() {
  static const std::array<CObjID, 3> ids{CObjID("RadialBlur/Dialog/Draft"), CObjID("RadialBlur/Dialog/Good"),
                                         CObjID("RadialBlur/Dialog/Best")};
  return ids;
}

// The initializer runs during static initialization and calls each accessor once, so that the
// function-local IDs are constructed then and not at first use in a dialog.
[[maybe_unused]] const bool kInterned = [] {
  PDialogRadialBlur::kAmountBinding.ControlId();
  MethodGroupId();
  QualityGroupId();
  MethodRadios();
  QualityRadios();
  return true;
}();

template <std::size_t N>
CObjID RadioFor(const std::array<CObjID, N>& radios, std::int16_t value) {
  // Negative values are rejected before the cast, which would turn them into huge indexes. A value
  // outside the group yields a default CObjID.
  return value >= 0 && static_cast<std::size_t>(value) < N ? radios[static_cast<std::size_t>(value)] : CObjID{};
}

// The inverse of RadioFor; -1 tells HandleValue that the ID belongs to another group.
template <std::size_t N>
int ValueOf(const std::array<CObjID, N>& radios, CObjID radio) {
  for (std::size_t i = 0; i < N; ++i) {
    if (radios[i] == radio) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

PDialogRadialBlur::PDialogRadialBlur(Tarvo::CExecutable* owner, RadialBlurEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogRadialBlur::LoadFromRecord() {
  // Without a record working_ keeps what it holds, which is the defaults on first use.
  if (const abi::FilterRecord* record = engine_.record) working_ = LoadParameters(*record, kRadialBlurDefaults);
}

void PDialogRadialBlur::Initialize() {
  auto* view = FindStaticView(*this);
  if (view != nullptr) {
    SetStaticViewCallbacks(
        *view, [this](PDialog*, const Tarvo::CUpdateArea& area) { DrawPattern(area); },
        [this](PDialog*, const Tarvo::CMouseClick& click) { HandleClick(click); }, this);
  }
  // Loaded before the base class initializes, so that any control update made from there shows the
  // record's values and not the defaults.
  LoadFromRecord();
  PDialog::Initialize();
  // Read after the base initialization and not refreshed later. Without the view the limits stay
  // empty, and the tracker's clamping then gives a centre of 0, 0.
  if (view != nullptr) limits_ = view->GetImageRect();
  SetInitialTarget(kAmountBinding.ControlId());
}

// Despite the name no zoom is involved: this asks for a redraw of the picture, and the other
// methods call it after changing working_.
void PDialogRadialBlur::ZoomChanged() {
  if (Tarvo::CView* view = FindSubView(StaticViewId(), true)) view->Invalidate();
}

void PDialogRadialBlur::UpdateControls(bool redraw) {
  // dynamic_cast passes a null pointer through, so a group missing from the layout is skipped.
  if (auto* group = dynamic_cast<Tarvo::CGroupPane*>(FindSubView(MethodGroupId(), true)))
    group->SetSelectedID(RadioFor(MethodRadios(), working_.method));
  if (auto* group = dynamic_cast<Tarvo::CGroupPane*>(FindSubView(QualityGroupId(), true)))
    group->SetSelectedID(RadioFor(QualityRadios(), working_.quality));
  ZoomChanged();
  kAmountBinding.Show(*this, working_);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogRadialBlur::HandleValueChange(Tarvo::CValueMessage& message) {
  // False means that the binding did not take the message; HandleValue then passes it on to the
  // base class.
  if (!kAmountBinding.Take(message, working_)) return false;
  if (FindControlRange(*this, kAmountBinding.ControlId())) ZoomChanged();
  return true;
}

bool PDialogRadialBlur::HandleValue(Tarvo::CValueMessage& message) {
  // A radio choice is recognised by the ID it carries as its value, not by the sender. The IDs of
  // the two groups differ, so the order of the two lookups does not matter.
  if (auto* choice = dynamic_cast<Tarvo::CValMsg<CObjID>*>(&message)) {
    if (const int method = ValueOf(MethodRadios(), choice->value); method >= 0) {
      working_.method = static_cast<std::int16_t>(method);
      ZoomChanged();
      return true;
    }
    if (const int quality = ValueOf(QualityRadios(), choice->value); quality >= 0) {
      working_.quality = static_cast<std::int16_t>(quality);
      ZoomChanged();
      return true;
    }
  }
  if (message.GetWhat() == kAmountBinding.ControlId() && HandleValueChange(message)) return true;
  return PDialog::HandleValue(message);
}

bool PDialogRadialBlur::DoOK() {
  if (abi::FilterRecord* record = engine_.record) {
    // Starts from the record's present contents and replaces the five edited fields, so that
    // anything else held in the parameters is written back as it was.
    RadialBlurParams stored = LoadParameters(*record, kRadialBlurDefaults);
    stored.method = working_.method;
    stored.quality = working_.quality;
    stored.amount = working_.amount;
    stored.centreX = working_.centreX;
    stored.centreY = working_.centreY;
    StoreParameters(*record, stored);
  }
  return PDialog::DoOK();
}

// Goes back to what the record holds, whereas DoDefault takes the built-in defaults. Neither
// writes to the record.
void PDialogRadialBlur::DoReset() {
  LoadFromRecord();
  ZoomChanged();
  UpdateControls(false);
}

void PDialogRadialBlur::DoDefault() {
  working_ = kRadialBlurDefaults;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogRadialBlur::SetCentre(const Tarvo::CPointL& centre, bool redraw) {
  // Narrowed to 16 bits without a check; the tracker passes values already clamped to the image
  // rectangle.
  working_.centreX = static_cast<std::int16_t>(centre.x);
  working_.centreY = static_cast<std::int16_t>(centre.y);
  if (redraw) ZoomChanged();
}

void PDialogRadialBlur::HandleClick(const Tarvo::CMouseClick& click) {
  // The lambda captures the view and the dialog by pointer, and the tracker keeps a reference to
  // the dialog, so both must outlive the tracking. The click is copied.
  auto* view = FindStaticView(*this);
  if (view == nullptr) return;
  Tarvo::StartTracking([this, view, click] {
    auto tracker = std::make_shared<PRadialBlurStaticViewTracker>(*view, *this);
    tracker->SetClick(click);
    return tracker;
  });
}

void PDialogRadialBlur::DrawPattern(const Tarvo::CUpdateArea& area) {
  auto* view = FindStaticView(*this);
  Tarvo::CSystemPort* port = area.GetPort();
  if (view == nullptr || port == nullptr) return;
  // The centre is relative to the image rectangle's corner, in the same units SetCentre stores;
  // the drawing adds the origin.
  const RadialBlurPicture picture{working_.method, working_.amount, working_.centreX, working_.centreY};
  DrawRadialBlurPattern(*port, view->GetImageRect(), area.Region().GetBounds(), picture);
}

}  // namespace Project
