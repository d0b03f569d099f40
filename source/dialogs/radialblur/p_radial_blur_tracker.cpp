/*
 * Turns mouse positions into a blur centre and hands it to the dialog, which stores it and redraws
 * on request. The limits come from the dialog, so tracking relies on its Initialize having run.
 */
#include "dialogs/radialblur/p_radial_blur_tracker.h"

#include <algorithm>
#include <cmath>

#include "dialogs/preview/p_static_view.h"
#include "dialogs/radialblur/p_dialog_radial_blur.h"

namespace Project {

namespace {

constexpr std::int32_t kMarkOffset = 2;

// With origin 10 and limit 99, position 60.7 gives 60 - 10 - 2 = 48, position 11 gives -1 and so
// 0, and position 200 gives 99. An empty rectangle passes limit -1, which is raised to 0 to keep
// the clamp's bounds in order.
std::int32_t Along(double position, std::int32_t origin, std::int32_t limit) {
  const auto offset = static_cast<std::int32_t>(std::trunc(position)) - origin - kMarkOffset;
  return std::clamp(offset, 0, std::max(limit, 0));
}

}  // namespace

Tarvo::CPointL RadialBlurCentreAt(const Tarvo::CRectL& limits, const Tarvo::CPointD& where) {
  return {Along(where.x, limits.left, limits.right - limits.left - 1),
          Along(where.y, limits.top, limits.bottom - limits.top - 1)};
}

PRadialBlurStaticViewTracker::PRadialBlurStaticViewTracker(PStaticView& view, PDialogRadialBlur& dialog)
    : CCoalescedTracker(view, kForwardClicks), dialog_(dialog) {}

void PRadialBlurStaticViewTracker::PrepareTracking() {
  dialog_.SetCentre(RadialBlurCentreAt(dialog_.GetCentreLimits(), GetClick().where), false);
}

bool PRadialBlurStaticViewTracker::MouseMoved(bool, bool) {
  const Tarvo::CPointD& where = GetCurrent().where;
  if (where.x == GetClick().where.x && where.y == GetClick().where.y) return true;
  dialog_.SetCentre(RadialBlurCentreAt(dialog_.GetCentreLimits(), where), true);
  return true;
}

}  // namespace Project
