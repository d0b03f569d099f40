/*
 * Keeps the pop-up, the engine's working type and the preview in step. A choice arrives in
 * HandleValue, is written to the engine, and ZoomChanged then derives the drawing parameters and
 * refreshes the preview, which RenderPreview draws from the engine. Reset and Default take the
 * same path and then set the pop-up to match.
 */
#include "dialogs/mezzotint/p_dialog_mezzotint.h"

#include "dialogs/base/dialog_popups.h"
#include "dialogs/base/value_phases.h"
#include "dialogs/preview/p_preview_pane.h"
#include "framework/views/value_message.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

namespace {

// The pop-up's items in order; a null entry is a separator, which takes an item number of its own.
constexpr const char* kItems[] = {
    "$$$/AETE/Mezzotint/FineDots=Fine Dots",
    "$$$/AETE/Mezzotint/MediumDots=Medium Dots",
    "$$$/AETE/Mezzotint/GrainyDots=Grainy Dots",
    "$$$/AETE/Mezzotint/CoarseDots=Coarse Dots",
    nullptr,
    "$$$/AETE/Mezzotint/ShortLines=Short Lines",
    "$$$/AETE/Mezzotint/MediumLines=Medium Lines",
    "$$$/AETE/Mezzotint/LongLines=Long Lines",
    nullptr,
    "$$$/AETE/Mezzotint/ShortStrokes=Short Strokes",
    "$$$/AETE/Mezzotint/MediumStrokes=Medium Strokes",
    "$$$/AETE/Mezzotint/LongStrokes=Long Strokes",
};

[[maybe_unused]] const bool kInterned = (MezzotintTypePopupId(), true);

// Looked up at each use and null when the layout has no such control, so callers test the result.
Tarvo::CRadioPopup* Popup(PDialogMezzotint& dialog) { return FindPopup(dialog, MezzotintTypePopupId()); }

}  // namespace

Tarvo::CObjID MezzotintTypePopupId() {
  static const Tarvo::CObjID id("Project/Dialog/Type/Popup");
  return id;
}

PDialogMezzotint::PDialogMezzotint(Tarvo::CExecutable* owner, MezzotintEngine& engine)
    : PDialog(owner, Tarvo::CString(kTitleKey)), engine_(engine) {}

void PDialogMezzotint::Initialize() {
  // Taken before anything in the dialog can change the type, as DoReset returns to it.
  savedType_ = engine_.workingType;
  if (Tarvo::CRadioPopup* popup = Popup(*this)) {
    FillPopup(*popup, kItems, false);
    popup->SyncSelection(false);
  }
  PDialog::Initialize();
  PPreviewPane* pane = FindPreviewPane();
  if (pane == nullptr) return;
  PreparePreviewRun(*pane);
  pane->Cycle().inputEqualsOutput = true;
}

void PDialogMezzotint::UpdateControls(bool redraw) {
  UpdateZoomButtons(false);
  // The working type is the item number itself, with separators counted: Short Lines is two above
  // Coarse Dots, not one. Moving a row or separator in kItems would change what a type number
  // means.
  if (Tarvo::CRadioPopup* popup = Popup(*this)) popup->SetSelection(engine_.workingType, true);
  if (redraw && IsVisible()) Invalidate();
}

bool PDialogMezzotint::HandleValue(Tarvo::CValueMessage& message) {
  // Only the phases accepted here change the type, but the message goes on to the base class in
  // either case.
  if (message.GetWhat() == MezzotintTypePopupId() && IsEditPhaseOutsideTracking(message.GetValue())) {
    if (Tarvo::CRadioPopup* popup = Popup(*this)) {
      engine_.workingType = static_cast<std::uint8_t>(popup->GetSelection());
      ZoomChanged();
    }
  }
  return PDialog::HandleValue(message);
}

void PDialogMezzotint::DoReset() {
  engine_.workingType = savedType_;
  ZoomChanged();
  UpdateControls(false);
}

void PDialogMezzotint::DoDefault() {
  engine_.workingType = kMezzotintDefaults.type;
  ZoomChanged();
  UpdateControls(false);
}

// The shift and routine depend on the working type alone, so each change of the type in this class
// is followed by this call. Without it the preview would go on drawing with the previous type's
// parameters.
void PDialogMezzotint::ZoomChanged() {
  const MezzotintTypeParams type = GetMezzotintTypeParams(engine_.workingType);
  engine_.shift = type.shift;
  engine_.routine = type.routine;
  if (PPreviewPane* pane = FindPreviewPane()) RefreshPreview(*pane);
}

void PDialogMezzotint::RenderPreview() { MezzotintRenderBand(engine_); }

}  // namespace Project
