#include "dialogs/base/dialog_controls.h"

#include "dialogs/base/p_dialog.h"
#include "dialogs/preview/p_preview_pane.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/radio_popup.h"

namespace Project {

// The edit fields and the zoom panel are not in this build of the controls yet: no view is of their classes, so
// Return accepts only from a radio pop-up and the zoom panel's operations find nothing to act on.

void SetCancelButtonTitle(Tarvo::CView& button, const Tarvo::CString& title) {
  if (auto* push = dynamic_cast<Tarvo::CPushButton*>(&button)) push->SetTitle(title);
}

bool CommitsOnReturn(Tarvo::CMessenger* target) { return dynamic_cast<Tarvo::CRadioPopup*>(target) != nullptr; }

bool HasPreviewPane(PDialog& dialog) { return dialog.FindPreviewPane() != nullptr; }

double PreviewZoom(const PDialog& dialog) {
  const PPreviewPane* pane = dialog.FindPreviewPane();
  return pane != nullptr ? pane->GetZoom() : 1;
}

void SetPreviewZoom(PDialog& dialog, double scale) {
  if (PPreviewPane* pane = dialog.FindPreviewPane()) pane->SetZoom(nullptr, scale);
}

void StepPreviewZoom(PDialog& dialog, bool in) {
  PPreviewPane* pane = dialog.FindPreviewPane();
  if (pane == nullptr) return;
  if (in) {
    pane->ZoomInAround(nullptr);
  } else {
    pane->ZoomOutAround(nullptr);
  }
}

bool BringZoomControlsInLine(PDialog& dialog, bool) {
  PPreviewPane* pane = dialog.FindPreviewPane();
  if (pane == nullptr) return false;
  SetZoomFactors(*pane, pane->GetZoom());
  return true;
}

void GiveZoomPanelTheMenu(PDialog&) {}

bool PopUpMenu(PDialog&, Tarvo::CMenu&, const Tarvo::CPointL&) { return false; }

}  // namespace Project
