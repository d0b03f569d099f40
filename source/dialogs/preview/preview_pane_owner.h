// What the preview pane asks of the dialog that owns it: the engine's two preview hooks, whether the dialog was
// cancelled, the zoom controls and title that follow the pane's zoom, the zoom panel's busy state while a preview
// draws, and the zoom menu that a context click pops up. The plug-in dialog base implements it.
#pragma once

#include "framework/core/geometry/point.h"

namespace Project {

class PreviewPaneOwner {
 public:
  virtual ~PreviewPaneOwner() = default;

  // After the preview rectangles and rates of a run were chosen.
  virtual void PreparePreview() = 0;
  // After the host delivered the run's input: the engine fills the record's output buffer.
  virtual void RenderPreview() = 0;
  virtual bool IsCancelled() const = 0;
  virtual void UpdateZoomButtons(bool redraw) = 0;
  virtual void UpdateZoomText() = 0;
  // The zoom panel shows the preview busy while a draw runs; nothing without a panel.
  virtual void SetZoomPanelBusy(bool /*busy*/) {}
  // Pops the zoom menu up at a point in window coordinates and returns when it closed; false without one.
  virtual bool PopUpZoomMenu(const Tarvo::CPointL& /*where*/) { return false; }
};

}  // namespace Project
