/*
 * Keeps the engine's working amount and mode in step with the controls. A control change, Reset or
 * Default first writes the working values and then calls ZoomChanged, which rebuilds the profile
 * and refreshes the preview and the picture. Initialize records the values that DoReset puts back.
 * The pane, the picture and the pop-up are looked up at each use and skipped when absent.
 */
#include "dialogs/spherize/p_dialog_spherize.h"

#include <cmath>

#include "dialogs/base/dialog_popups.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/spherize/spherize_picture.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

// Calls both identifier functions during static initialization, before a dialog is built; the
// comma expression drops their results and yields true.
[[maybe_unused]] const bool kInterned =
    (PDialogSpherize::kAmountBinding.ControlId(), PDialogSpherize::ModePopupId(), true);

Tarvo::CRadioPopup* ModePopup(PDialogSpherize& dialog) { return FindPopup(dialog, PDialogSpherize::ModePopupId()); }

}  // namespace

Tarvo::CObjID PDialogSpherize::ModePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Mode/Popup");
  return id;
}

PDialogSpherize::PDialogSpherize(Tarvo::CExecutable* owner, SpherizeEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogSpherize::Initialize() {
  // A layout without the picture loses only the picture.
  if (PStaticView* view = FindStaticView(*this)) {
    // The callback reads the engine when it runs, so invalidating the view is enough to show new
    // working values.
    SetStaticViewCallbacks(
        *view, [view, this](PDialog*, const Tarvo::CUpdateArea&) { DrawSpherizePicture(*view, engine_); }, nullptr,
        this);
  }
  SpherizeSaveParams();
  // Read before the base class initializes, so DoReset gets the values from before any edit.
  savedAmount_ = engine_.working.amount;
  savedMode_ = engine_.working.mode;
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
  if (Tarvo::CRadioPopup* popup = ModePopup(*this)) {
    FillPopup(*popup, kModeItems, true);
    // Pop-up items count from 1 and modes from 0: mode 2, Vertical Only, is item 3.
    popup->SetSelection(static_cast<std::uint32_t>(engine_.working.mode + 1), false);
  }
  PDialog::Initialize();
  SpherizeBuildProfile(&engine_);
  if (pane != nullptr) PreparePreviewRun(*pane);
  SetInitialTarget(kAmountBinding.ControlId());
}

void PDialogSpherize::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  kAmountBinding.Show(*this, engine_.working);
  if (Tarvo::CRadioPopup* popup = ModePopup(*this)) {
    popup->SetSelection(static_cast<std::uint32_t>(engine_.working.mode + 1), true);
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogSpherize::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kAmountBinding.ControlId()) {
    HandleValueChange(message);
  } else if (message.GetWhat() == ModePopupId() && IsEditPhaseOutsideTracking(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = ModePopup(*this)) {
      // Item 3 gives mode 2. The cast to signed comes before the subtraction, so a selection of 0
      // gives -1, a mode for which the picture has no lines.
      engine_.working.mode = static_cast<std::int16_t>(static_cast<std::int32_t>(popup->GetSelection()) - 1);
      ZoomChanged();
    }
  }
  // The base class gets the message even when it was handled above.
  return PDialog::HandleValue(message);
}

bool PDialogSpherize::HandleValueChange(Tarvo::CValueMessage& message) {
  if (!kAmountBinding.Take(message, engine_.working)) return false;
  ZoomChanged();
  return true;
}

void PDialogSpherize::DoReset() {
  kAmountBinding.Restore(engine_.working, savedAmount_);
  engine_.working.mode = static_cast<std::int16_t>(savedMode_);
  ZoomChanged();
  // Runs after the working values are restored, because the controls are filled from them.
  UpdateControls(false);
}

void PDialogSpherize::DoDefault() {
  kAmountBinding.SetDefault(engine_.working);
  engine_.working.mode = kSpherizeDefaultMode;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogSpherize::ZoomChanged() {
  // Must come first: the picture's callback draws from this profile, and an old one would show the
  // previous amount.
  SpherizeBuildProfile(&engine_);
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->RequestRender();
    PreparePreviewRun(*pane);
  }
  if (PStaticView* view = FindStaticView(*this)) view->Invalidate();
  if (pane != nullptr) pane->InvalidateVisible();
}

void PDialogSpherize::PreparePreview() { SpherizePreparePreview(&engine_); }

void PDialogSpherize::RenderPreview() { SpherizeRenderPreview(); }

}  // namespace Project
