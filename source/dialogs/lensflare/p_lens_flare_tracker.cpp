/*
 * Turns mouse positions into flare centres for the dialog. The press and each later move take the
 * same path: convert the point, set the centre, render, then ask the pane to redraw.
 */
#include "dialogs/lensflare/p_lens_flare_tracker.h"

#include "dialogs/lensflare/flare_preview_geometry.h"
#include "dialogs/lensflare/p_dialog_lens_flare.h"
#include "dialogs/preview/p_preview_pane.h"

namespace Project {

PLensFlareViewTracker::PLensFlareViewTracker(PPreviewPane& pane, PDialogLensFlare& dialog)
    : CCoalescedTracker(pane, kForwardClicks), dialog_(dialog) {}

void PLensFlareViewTracker::PrepareTracking() {
  backingScale_ = GetTrackedView() != nullptr ? GetTrackedView()->GetBackingScale() : 1.0;
  FollowTo(GetClick().where);
}

bool PLensFlareViewTracker::MouseMoved(bool, bool) {
  FollowTo(GetCurrent().where);
  return true;
}

void PLensFlareViewTracker::FollowTo(const Tarvo::CPointD& where) {
  // The centre is set before the render, which reads it from the dialog's block. An inner
  // rectangle from 107 to 405 allows centres 0 to 299.
  dialog_.SetCentre(FlareCentreAt(dialog_.GetInnerRect(), where, backingScale_));
  dialog_.RenderFlare();
  if (Tarvo::CView* pane = GetTrackedView()) pane->Invalidate();
}

}  // namespace Project
