// The two pieces that complete the preview pane in a dialog: the hand tracker that pans it, which tells the pane
// when the drag ends so that the filtered result is rendered again, and the scroller that holds the pane in a
// layout under its own class name.
#pragma once

#include "framework/views/mouse_event.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/panner.h"

namespace Tarvo {
class CBuildContext;
class CViewBuilderBase;
}  // namespace Tarvo

namespace Project {

class PPreviewPane;

class CPreviewPanner : public Tarvo::CPanner {
 public:
  CPreviewPanner(PPreviewPane& pane, const Tarvo::CMouseClick& click);
  // Cancelled or not, the pane hears the mouse-up.
  void EndTracking(bool cancelled) override;
};

class PPreviewScroller : public Tarvo::CScroller {
 public:
  PPreviewScroller(Tarvo::CView* supervisor, Tarvo::CBuildContext& description);
  ~PPreviewScroller() override;
};

Tarvo::CViewBuilderBase* GetPreviewScrollerBuilder();

}  // namespace Project
