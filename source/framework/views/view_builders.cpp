#include "framework/views/view_builders.h"

#include "framework/layout/layout_seams.h"
#include "framework/views/menu_bar_pane.h"
#include "framework/views/panes/frame_insert.h"
#include "framework/views/panes/frame_pane.h"
#include "framework/views/panes/scale_pane.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/panes/switch_pane.h"
#include "framework/views/panes/zoom_pane.h"
#include "framework/views/view_globals.h"

namespace Tarvo {
namespace {

// Loading the views clears the record of the last click before any builder can make a view.
CViewBuilder<CView>& ViewBuilder() {
  static CViewBuilder<CView> builder = [] {
    GetViewGlobals().lastClick = LastClickRecord{};
    return CViewBuilder<CView>("CView");
  }();
  return builder;
}

CPaneBuilder<CPane>& PaneBuilder() {
  static CPaneBuilder<CPane> builder("CPane");
  return builder;
}

// The drawing lock is made with the context's builder.
CViewBuilder<CContext>& ContextBuilder() {
  static CViewBuilder<CContext> builder = [] {
    DrawingLock();
    return CViewBuilder<CContext>("CContext");
  }();
  return builder;
}

// What the layout language asks of the views it places.
class ViewOperations : public LayoutViewOperations {
 public:
  CRectL GetFrame(const CView& view) override { return view.GetFrame(); }
  void SetFrame(CView& view, const CRectL& frame) override { view.SetFrame(frame); }
  CRectL GetImageRect(const CView& view) override { return view.GetImageRect(); }
  CRectL GetInteriorRect(const CView& view, std::uint32_t kind) override { return view.GetInteriorRect(kind); }
  void AddTip(CView& view, const CString& text, std::int32_t placement, std::int32_t kind) override {
    view.AddTipWithPlacement(text, kind, placement);
  }
};

// Registered at load like every builder of the module.
[[maybe_unused]] const bool kRegistered = [] {
  ViewBuilder();
  PaneBuilder();
  ContextBuilder();
  return true;
}();

}  // namespace

CViewBuilderBase* CViewBuilderAnchor() { return &ViewBuilder(); }
CViewBuilderBase* CPaneBuilderAnchor() { return &PaneBuilder(); }
CViewBuilderBase* CContextBuilderAnchor() { return &ContextBuilder(); }

void LinkViewTreeBuilders() {
  static ViewOperations operations;
  CViewBuilderAnchor();
  CPaneBuilderAnchor();
  CContextBuilderAnchor();
  CFramePaneBuilderAnchor();
  CFrameInsertBuilderAnchor();
  CScrollPaneBuilderAnchor();
  CScrollerBuilderAnchor();
  CScalePaneBuilderAnchor();
  CZoomPaneBuilderAnchor();
  CSwitchPaneBuilderAnchor();
  CCasePaneBuilderAnchor();
  CMenuBarPaneBuilderAnchor();
  SetLayoutViewOperations(&operations);
}

}  // namespace Tarvo
