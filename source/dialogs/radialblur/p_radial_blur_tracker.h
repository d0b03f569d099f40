// PRadialBlurStaticViewTracker: follows a click and drag in the Radial Blur dialog's picture and moves the blur
// centre with the mouse, kept inside the picture; the picture is drawn again at every move.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/views/tracker.h"

namespace Project {

class PDialogRadialBlur;
class PStaticView;

// The centre for a mouse position in the view's coordinates: two units up and left of the point, measured from
// the limit rectangle's top-left corner and clamped to 0 .. width - 1 and 0 .. height - 1.
Tarvo::CPointL RadialBlurCentreAt(const Tarvo::CRectL& limits, const Tarvo::CPointD& where);

class PRadialBlurStaticViewTracker final : public Tarvo::CCoalescedTracker {
 public:
  PRadialBlurStaticViewTracker(PStaticView& view, PDialogRadialBlur& dialog);

  // The centre follows the click without a redraw; the first move draws.
  void PrepareTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;

 private:
  PDialogRadialBlur& dialog_;
};

}  // namespace Project
