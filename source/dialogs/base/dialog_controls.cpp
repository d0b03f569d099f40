#include "dialogs/base/dialog_controls.h"

#include "dialogs/base/p_dialog.h"

namespace Project {

// The native push button, the edit fields and the preview pane are not in this build of the controls yet: no
// view is of their classes, so each operation finds nothing to act on.

void SetCancelButtonTitle(Tarvo::CView&, const Tarvo::CString&) {}

bool CommitsOnReturn(Tarvo::CMessenger*) { return false; }

bool HasPreviewPane(PDialog&) { return false; }

double PreviewZoom(const PDialog&) { return 1; }

void SetPreviewZoom(PDialog&, double) {}

void StepPreviewZoom(PDialog&, bool) {}

bool BringZoomControlsInLine(PDialog&, bool) { return false; }

}  // namespace Project
