/*
 * Ties the dialog's controls to the engine's working values. Initialize notes the opening values,
 * fills the style pop-up and sets up the picture and the preview pane. After that, slider and
 * pop-up messages write into engine_.working and end in ZoomChanged, which rebuilds the table and
 * asks the pane and the picture to redraw. DoReset and DoDefault take the same path and then show
 * the new values in the controls.
 */
#include "dialogs/zigzag/p_dialog_zigzag.h"

#include <cmath>

#include "dialogs/base/dialog_popups.h"
#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/zigzag/zigzag_picture.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
constexpr std::int32_t kNoMargin = 0;
constexpr std::int32_t kOnePixel = 1;

// Runs at static initialisation for its effect alone: the id functions are called once then, and
// the stored value is never read.
[[maybe_unused]] const bool kInterned = [] {
  PDialogZigzag::kAmountBinding.ControlId();
  PDialogZigzag::kRidgesBinding.ControlId();
  PDialogZigzag::StylePopupId();
  return true;
}();

Tarvo::CRadioPopup* StylePopup(PDialogZigzag& dialog) { return FindPopup(dialog, PDialogZigzag::StylePopupId()); }

}  // namespace

Tarvo::CObjID PDialogZigzag::StylePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Size/Popup");
  return id;
}

PDialogZigzag::PDialogZigzag(Tarvo::CExecutable* owner, ZigzagEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogZigzag::Initialize() {
  // Each control is looked up and may be missing; its part of the set-up is then skipped. The draw
  // callback reads engine_ at every draw, so it shows the values current at that time.
  if (PStaticView* view = FindStaticView(*this)) {
    SetStaticViewCallbacks(
        *view, [view, this](PDialog*, const Tarvo::CUpdateArea&) { DrawZigzagPicture(*view, engine_); }, nullptr, this);
  }
  ZigzagSaveParams();
  const ZigzagParams& working = engine_.working;
  // Noted before the user can change anything; DoReset puts these three back.
  startAmount_ = working.amount;
  startRidges_ = working.ridges;
  startStyle_ = working.style;
  if (Tarvo::CRadioPopup* popup = StylePopup(*this)) {
    FillPopup(*popup, kStyleItems, true);
    // Pop-up selections lie one above the style: style 2 is selection 3, and HandleValue takes the
    // 1 off again.
    popup->SetSelection(static_cast<std::uint32_t>(working.style + 1), false);
  }
  PDialog::Initialize();
  ZigzagBuildPreviewTable(&engine_);
  if (PPreviewPane* pane = FindPreviewPane()) {
    pane->SetInputMargins(kPaddingRepeatEdge, kNoMargin, kOnePixel);
    PreparePreviewRun(*pane);
  }
  SetInitialTarget(kAmountBinding.ControlId());
}

void PDialogZigzag::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  const ZigzagParams& working = engine_.working;
  kAmountBinding.Show(*this, working);
  kRidgesBinding.Show(*this, working);
  if (Tarvo::CRadioPopup* popup = StylePopup(*this)) {
    popup->SetSelection(static_cast<std::uint32_t>(working.style + 1), true);
  }
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogZigzag::HandleValue(Tarvo::CValueMessage& message) {
  const Tarvo::CObjID what = message.GetWhat();
  if (what == kAmountBinding.ControlId() || what == kRidgesBinding.ControlId()) {
    HandleValueChange(message);
  } else if (what == StylePopupId() && IsEditPhaseOutsideTracking(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = StylePopup(*this)) {
      // Subtracted in a signed type, so selection 3 gives style 2 and selection 0 gives -1 instead
      // of wrapping round.
      engine_.working.style = static_cast<std::int16_t>(static_cast<std::int32_t>(popup->GetSelection()) - 1);
      ZoomChanged();
    }
  }
  // The base class gets every message, including those already handled above.
  return PDialog::HandleValue(message);
}

bool PDialogZigzag::HandleValueChange(Tarvo::CValueMessage& message) {
  // The ridges are tried only if the amount did not take the message. If neither did, nothing has
  // changed and no new preview is requested.
  if (!kAmountBinding.Take(message, engine_.working) && !kRidgesBinding.Take(message, engine_.working)) return false;
  ZoomChanged();
  return true;
}

void PDialogZigzag::DoReset() {
  ZigzagParams& working = engine_.working;
  kAmountBinding.Restore(working, startAmount_);
  kRidgesBinding.Restore(working, startRidges_);
  working.style = startStyle_;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogZigzag::DoDefault() {
  // The opening values are not touched, so a Reset after Default still returns to them.
  ZigzagParams& working = engine_.working;
  kAmountBinding.SetDefault(working);
  kRidgesBinding.SetDefault(working);
  working.style = kZigzagDefaults.style;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogZigzag::ZoomChanged() {
  // Rebuilt before the render request and the invalidations below, so that nothing is asked to
  // redraw from the previous values' table. A missing pane does not keep the picture from being
  // redrawn.
  ZigzagBuildPreviewTable(&engine_);
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->RequestRender();
    PreparePreviewRun(*pane);
  }
  if (PStaticView* view = FindStaticView(*this)) view->Invalidate();
  if (pane != nullptr) pane->InvalidateVisible();
}

void PDialogZigzag::PreparePreview() {
  // The old tables are freed before the preview is prepared anew.
  ZigzagFreeTables(&engine_);
  ZigzagPreparePreview(&engine_);
}

void PDialogZigzag::RenderPreview() { ZigzagRenderPreview(); }

}  // namespace Project
