/*
 * Drives one drag: PrepareTracking picks or inserts a point and fixes its limits, MouseMoved
 * passes each position to ShearDragTo, and EndTracking refreshes the preview. The curve is edited
 * directly in the dialog's engine.
 */
#include "dialogs/shear/shear_tracker.h"

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/preview/p_static_view.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "filters/shear/shear.h"

namespace Project {

PShearStaticViewTracker::PShearStaticViewTracker(PStaticView& view, PDialogShear& dialog)
    : Tarvo::CCoalescedTracker(view, kOptions), view_(&view), dialog_(&dialog) {}

void PShearStaticViewTracker::PrepareTracking() {
  ShearEngine* engine = &dialog_->GetEngine();
  const Tarvo::CPointD click = GetClick().where;
  const std::int16_t row = ShearViewUnit(click.y);
  const Tarvo::CRectL image = view_->GetImageRect();
  hitIndex_ = ShearHitPoint(*engine, row);
  if (hitIndex_ < 0) {
    if (engine->count >= kShearMaxPoints) {
      dialog_->ShowNoMorePointsAlert();
      // Leaves inserting_ and hit_ false, so MouseMoved ignores the rest of the drag.
      return;
    }
    limits_ = ShearInsertLimits(*engine, image, row);
    inserting_ = ShearInsertPoint(engine, ShearViewUnit(click.x), row, &newIndex_);
    view_->Invalidate();
  } else {
    limits_ = ShearHitLimits(*engine, image, hitIndex_);
    hit_ = true;
  }
  dialog_->RenderCurveChange();
}

bool PShearStaticViewTracker::MouseMoved(bool, bool) {
  ShearEngine* engine = &dialog_->GetEngine();
  if (deleted_ || !(inserting_ || hit_)) return true;
  ShearDrag drag;
  drag.index = inserting_ ? newIndex_ : hitIndex_;
  drag.inserted = inserting_;
  drag.limits = limits_;
  // The reference stays the original press, not the previous position: returning to within one
  // unit of it leaves the point where the last move put it.
  drag.click = GetClick().where;
  Tarvo::CPointD mouse = GetCurrent().where;
  const ShearMove move = ShearDragTo(*engine, view_->GetImageRect(), drag, mouse);
  // Writes back the column that ShearDragTo may have pinned to the box.
  MutableCurrent().where = mouse;
  if (move == ShearMove::Unchanged) return true;
  // After a deletion the index would name another point, so later moves are ignored.
  deleted_ = move == ShearMove::Deleted;
  view_->Invalidate();
  dialog_->ZoomChanged();
  return true;
}

void PShearStaticViewTracker::EndTracking(bool) {
  if (PPreviewPane* pane = dialog_->FindPreviewPane()) pane->InvalidateVisible();
}

}  // namespace Project
