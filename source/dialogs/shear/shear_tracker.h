// PShearStaticViewTracker: follows a drag in the Shear curve view. A click within 4 rows of a control point takes
// that point; a click elsewhere inserts one there, until 50 points exist, after which an alert refuses it. The
// point then follows the mouse between its neighbours until the button goes up or an inner point is dragged out
// of the box sideways, which deletes it.
#pragma once

#include <cstdint>

#include "dialogs/shear/shear_curve_editing.h"
#include "framework/views/tracker.h"

namespace Project {

class PDialogShear;
class PStaticView;

class PShearStaticViewTracker final : public Tarvo::CCoalescedTracker {
 public:
  static constexpr std::uint32_t kOptions = Tarvo::CTracker::kForwardClicks;

  PShearStaticViewTracker(PStaticView& view, PDialogShear& dialog);

  void PrepareTracking() override;
  bool MouseMoved(bool moved, bool modifiersChanged) override;
  void EndTracking(bool cancelled) override;

  bool IsInserting() const { return inserting_; }
  bool IsHit() const { return hit_; }
  std::int16_t GetNewIndex() const { return newIndex_; }
  std::int16_t GetHitIndex() const { return hitIndex_; }
  bool IsDeleted() const { return deleted_; }
  const ShearDragLimits& GetLimits() const { return limits_; }

 private:
  PStaticView* view_;
  PDialogShear* dialog_;
  bool inserting_ = false;
  bool hit_ = false;
  std::int16_t newIndex_ = -1;
  std::int16_t hitIndex_ = -1;
  bool deleted_ = false;
  ShearDragLimits limits_;
};

}  // namespace Project
