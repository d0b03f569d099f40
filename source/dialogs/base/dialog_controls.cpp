/*
 * Carries out the dialog base's operations on shared controls. The preview and zoom functions look
 * their control up again on each call, so no pointer to one is kept between calls. The pane is the
 * source of the zoom: SetPreviewZoom and StepPreviewZoom change it alone, while
 * BringZoomControlsInLine copies its value to the panel and the zoom factors.
 */
#include "dialogs/base/dialog_controls.h"

#include "dialogs/base/dialog_ids.h"
#include "dialogs/base/p_dialog.h"
#include "dialogs/menus/p_zoom_menu.h"
#include "dialogs/preview/p_preview_pane.h"
#include "framework/controls/icon_button.h"
#include "framework/controls/zoom/zoom_panel.h"
#include "framework/views/menu.h"
#include "framework/windows/edit/edit_string.h"
#include "framework/windows/native/push_button.h"
#include "framework/windows/native/radio_popup.h"
#include "framework/windows/window.h"

namespace Project {

namespace {

// A missing view and a view of another class both come back as null, because dynamic_cast passes
// null through.
Tarvo::CZoomPanel* FindZoomPanel(PDialog& dialog) {
  return dynamic_cast<Tarvo::CZoomPanel*>(dialog.FindSubView(dialog_ids::ZoomPanel(), true));
}

void EnableButton(Tarvo::CView* button, bool enabled) {
  if (button != nullptr) button->SetViewEnabled(enabled);
}

}  // namespace

void SetCancelButtonTitle(Tarvo::CView& button, const Tarvo::CString& title) {
  if (auto* push = dynamic_cast<Tarvo::CPushButton*>(&button)) push->SetTitle(title);
}

bool CommitsOnReturn(Tarvo::CMessenger* target) {
  // Subclasses of the two classes count as well, and a null target gives false.
  return dynamic_cast<Tarvo::CEditString*>(target) != nullptr || dynamic_cast<Tarvo::CRadioPopup*>(target) != nullptr;
}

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

bool BringZoomControlsInLine(PDialog& dialog, bool redraw) {
  PPreviewPane* pane = dialog.FindPreviewPane();
  Tarvo::CZoomPanel* panel = FindZoomPanel(dialog);
  if (pane == nullptr || panel == nullptr) return false;
  const double zoom = pane->GetZoom();
  // The comparisons are strict, so a button goes off exactly at its limit. With a zoom and a
  // maximum of 16, 16 > 16 is false and the plus button is disabled.
  EnableButton(panel->GetPlusButton(), pane->GetZoomMaximum() > zoom);
  EnableButton(panel->GetMinusButton(), zoom > pane->GetZoomMinimum());
  panel->SetZoom(zoom);
  SetZoomFactors(*pane, zoom);
  if (redraw && panel->IsVisible()) panel->Invalidate();
  return true;
}

void GiveZoomPanelTheMenu(PDialog& dialog) {
  if (Tarvo::CZoomPanel* panel = FindZoomPanel(dialog)) panel->SetZoomMenu(dialog.GetZoomMenu());
}

void SetZoomPanelBusy(PDialog& dialog, bool busy) {
  if (Tarvo::CZoomPanel* panel = FindZoomPanel(dialog)) panel->SetBusy(busy);
}

bool HasZoomPanel(PDialog& dialog) { return FindZoomPanel(dialog) != nullptr; }

bool PopUpMenu(PDialog& dialog, Tarvo::CMenu& menu, const Tarvo::CPointL& where) {
  // The menu needs a position beyond the window's own coordinates, so the content origin is added:
  // an origin of (200, 100) and a point of (30, 40) give (230, 140).
  if (dialog.GetNSWindow() == nullptr) return false;
  const Tarvo::CPointL origin = dialog.GetContentOrigin();
  menu.PopUp(&dialog, Tarvo::CPointD{double(origin.x + where.x), double(origin.y + where.y)});
  return true;
}

}  // namespace Project
