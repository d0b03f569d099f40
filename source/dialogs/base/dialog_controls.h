// What the dialog base does to the shared controls of a plug-in dialog, each found by its "Project/Dialog"
// identifier and its class: the Cancel button's title, the fields on which Return accepts, and the preview pane
// with its zoom panel. A control that is missing or of another class is skipped.
#pragma once

#include "framework/core/geometry/point.h"
#include "framework/core/text/string.h"

namespace Tarvo {
class CMenu;
class CMessenger;
class CView;
}  // namespace Tarvo

namespace Project {

class PDialog;

// Sets the title of a native push button.
void SetCancelButtonTitle(Tarvo::CView& button, const Tarvo::CString& title);
// Whether the keyboard target is an edit field (or a number field) or a radio pop-up.
bool CommitsOnReturn(Tarvo::CMessenger* target);

bool HasPreviewPane(PDialog& dialog);
// The preview pane's zoom; 1 without a pane.
double PreviewZoom(const PDialog& dialog);
// The pane's zoom set to the scale, clamped to its limits.
void SetPreviewZoom(PDialog& dialog, double scale);
// One step of the pane's zoom ladder in or out.
void StepPreviewZoom(PDialog& dialog, bool in);
// Zoom buttons, zoom panel and zoom factors brought in line with the pane; false without a pane or a panel.
bool BringZoomControlsInLine(PDialog& dialog, bool redraw);
void GiveZoomPanelTheMenu(PDialog& dialog);
void SetZoomPanelBusy(PDialog& dialog, bool busy);
bool HasZoomPanel(PDialog& dialog);
// Pops the menu up at a point in window coordinates; false when it cannot be shown.
bool PopUpMenu(PDialog& dialog, Tarvo::CMenu& menu, const Tarvo::CPointL& where);

}  // namespace Project
