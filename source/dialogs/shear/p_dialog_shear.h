// The Shear dialog: the curve view where the user drags, inserts and deletes the curve's control points, the
// choice of how undefined areas are filled, and a preview of the whole selection reduced to fit 300 x 150 points.
// The curve lives in the engine while the dialog runs; the preview's table building scales a copy of it, never
// the user's points. When the preview's tables cannot be made, the pane shows its out-of-memory text and the engine
// keeps -108; nothing renders while the host has not delivered the reduced image.
#pragma once

#include "dialogs/base/p_dialog.h"
#include "filters/shear/shear.h"
#include "framework/core/registry/identifiers.h"

namespace Tarvo {
struct CMouseClick;
}  // namespace Tarvo

namespace Project {

class PStaticView;

class PDialogShear final : public PDialog {
 public:
  static constexpr const char* kTitleKey = "$$$/OrselPlugin/Shear/DialogName/Name=Shear";
  static constexpr const char* kNoMorePointsKey =
      "$$$/OrselPlugin/Shear/NoMorePointsText=No more points can be inserted.";

  using Engine = ShearEngine;

  // The engine whose curve the dialog edits and whose preview it shows.
  PDialogShear(Tarvo::CExecutable* owner, ShearEngine& engine);

  void Initialize() override;
  void UpdateControls(bool redraw) override;
  bool HandleValue(Tarvo::CValueMessage& message) override;
  bool DoOK() override;
  void DoReset() override;
  void DoDefault() override;
  void ZoomChanged() override;
  void PreparePreview() override;
  void RenderPreview() override {}

  // keep: the user's curve stays as it is; otherwise it is loaded from the host's parameter block.
  void SetUpShearPreview(bool keep);
  // The static view's click: a drag of the curve's points.
  void HandleClick(const Tarvo::CMouseClick& click);
  // The preview of a curve change at once: built, rendered and drawn before the next event.
  void RenderCurveChange();
  void ShowNoMorePointsAlert();

  PStaticView* FindCurveView() const;
  // The engine that holds the curve while the dialog runs; the curve view's tracker edits it.
  ShearEngine& GetEngine() const { return engine_; }
  // The preview's tables could not be made: nothing renders.
  bool PreviewTablesMissing() const { return tablesMissing_; }
  // The host delivered the reduced image that the preview renders into and shows.
  bool PreviewDelivered() const { return delivered_; }

 private:
  // Has the host deliver the reduced image, unless the preview is unavailable; false while nothing was delivered.
  bool Sample();
  void RenderScaledCopy();

  ShearEngine& engine_;
  bool tablesMissing_ = false;
  bool delivered_ = true;
};

Tarvo::CObjID ShearAreasGroupId();
Tarvo::CObjID ShearWraparoundId();
Tarvo::CObjID ShearRepeatEdgePixelsId();

}  // namespace Project
