/*
 * Keeps the two controls and the engine's working values in step. Edits arrive through
 * HandleValue, which writes the amount or the size into the engine and has ZoomChanged refresh the
 * preview; UpdateControls goes the other way, from the engine to the controls. Initialize records
 * the opening values first, and DoCancel and DoReset write them back through SetValues, which
 * DoDefault shares.
 */
#include "dialogs/ripple/p_dialog_ripple.h"

#include <algorithm>

#include "dialogs/base/dialog_popups.h"
#include "dialogs/base/parameter_bindings.h"
#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "filters/ripple/ripple.h"
#include "framework/core/process/utilities.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

constexpr std::int16_t kPaddingRepeatEdge = -1;
// Item n of the pop-up, counted from 1, is size 999 + n.
constexpr std::int16_t kSizeOfItemZero = static_cast<std::int16_t>(RippleSize::Small) - 1;

constexpr const char* kItems[] = {
    "$$$/OrselPlugin/Ripple/Small=Small",
    "$$$/OrselPlugin/Ripple/Medium=Medium",
    "$$$/OrselPlugin/Ripple/Large=Large",
};

// The comma expression calls both id functions during static initialisation, so the ids are
// created then and not at a dialog's first use of them.
[[maybe_unused]] const bool kInterned = (PDialogRipple::kAmountBinding.ControlId(), RippleSizePopupId(), true);

Tarvo::CRadioPopup* SizePopup(PDialogRipple& dialog) { return FindPopup(dialog, RippleSizePopupId()); }

void SelectSize(PDialogRipple& dialog, std::int16_t size, bool redraw) {
  if (Tarvo::CRadioPopup* popup = SizePopup(dialog)) {
    // Size 1001 selects item 1001 - 999 = 2. A size below the first item's gives 0, not a negative
    // number that would wrap to a huge unsigned item.
    popup->SetSelection(static_cast<std::uint32_t>(std::max(size - kSizeOfItemZero, 0)), redraw);
  }
}

}  // namespace

Tarvo::CObjID RippleSizePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Size/Popup");
  return id;
}

PDialogRipple::PDialogRipple(Tarvo::CExecutable* owner, RippleEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogRipple::Initialize() {
  startAmount_ = engine_.working.amount;
  startSize_ = engine_.working.size;
  if (Tarvo::CRadioPopup* popup = SizePopup(*this)) {
    // The selection is read before the items are filled in and put back afterwards, so that
    // filling the pop-up does not change it.
    const std::uint32_t selection = popup->GetSelection();
    FillPopup(*popup, kItems, true);
    popup->SetSelection(selection, false);
  }
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane != nullptr) {
    pane->SetInputMargins(kPaddingRepeatEdge, 0, 1);
    PreparePreviewRun(*pane);
  }
  SetInitialTarget(kAmountBinding.ControlId());
}

void PDialogRipple::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  kAmountBinding.Show(*this, engine_.working);
  SelectSize(*this, engine_.working.size, true);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogRipple::HandleValue(Tarvo::CValueMessage& message) {
  if (message.GetWhat() == kAmountBinding.ControlId()) {
    HandleValueChange(message);
  } else if (message.GetWhat() == RippleSizePopupId() && IsEditPhaseOutsideTracking(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = SizePopup(*this)) {
      // The size comes from the pop-up, not from the message: item 3 gives 999 + 3 = 1002.
      engine_.working.size = static_cast<std::int16_t>(popup->GetSelection() + kSizeOfItemZero);
      ZoomChanged();
    }
  }
  return PDialog::HandleValue(message);
}

bool PDialogRipple::HandleValueChange(Tarvo::CValueMessage& message) {
  if (!kAmountBinding.Take(message, engine_.working)) return false;
  if (FindControlRange(*this, kAmountBinding.ControlId())) ZoomChanged();
  return true;
}

void PDialogRipple::SetValues(std::int16_t amount, std::int16_t size) {
  kAmountBinding.Restore(engine_.working, amount);
  if (kAmountBinding.Show(*this, engine_.working)) ZoomChanged();
  // The size reaches the engine even without a pop-up. It is written before the second refresh, so
  // that refresh shows both new values.
  engine_.working.size = size;
  if (SizePopup(*this) != nullptr) {
    SelectSize(*this, size, true);
    ZoomChanged();
  }
}

bool PDialogRipple::DoCancel() {
  // The opening amount is clamped because Initialize copied it from the engine without a range
  // check.
  SetValues(kAmountBinding.Clamped(startAmount_), startSize_);
  return PDialog::DoCancel();
}

void PDialogRipple::DoReset() {
  SetValues(kAmountBinding.Clamped(startAmount_), startSize_);
  UpdateControls(false);
}

void PDialogRipple::DoDefault() {
  SetValues(kAmountBinding.defaultValue, kRippleDefaultSize);
  UpdateControls(false);
}

void PDialogRipple::ZoomChanged() {
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogRipple::PreparePreview() {
  // What an earlier preparation left in the engine is freed before the same engine is prepared
  // again.
  RippleFreePreview(&engine_);
  RipplePreparePreview(&engine_);
}

void PDialogRipple::RenderPreview() { RippleRenderPreview(); }

}  // namespace Project
