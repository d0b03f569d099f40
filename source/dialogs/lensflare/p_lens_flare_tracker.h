// PLensFlareViewTracker: follows a click and drag in the Lens Flare preview; at the click and at every move the
// flare centre goes to the mouse, kept inside the preview, and the flare is rendered again.
#pragma once

#include "framework/views/tracker.h"

namespace Project {

class PDialogLensFlare;
class PPreviewPane;

class PLensFlareViewTracker final : public Tarvo::CCoalescedTracker {
 public:
  PLensFlareViewTracker(PPreviewPane& pane, PDialogLensFlare& dialog);

  void PrepareTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;

 private:
  void FollowTo(const Tarvo::CPointD& where);

  PDialogLensFlare& dialog_;
  double backingScale_ = 1.0;
};

}  // namespace Project
