// CScrollPane: a pane whose content is larger than its bounds and which the user scrolls with the bars of an
// enclosing scroller, the wheel, the scroller's keys and the scrolling trackers. The scroll state is the view's
// own; the scroll pane adds the link to its scroller, the line and page steps, the notice that keeps the bars in
// step, wheel scrolling and a plain background. Outside any scroller it works the same, without bars.
#pragma once

#include <cstdint>

#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CScroller;

class CScrollPane : public CPane {
 public:
  // From a layout description; the enclosing scroller is told the new pane's id.
  CScrollPane(CView* supervisor, CBuildContext& description);
  CScrollPane(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
              std::uint32_t binding, std::int32_t imageWidth, std::int32_t imageHeight, CObjID id);
  CScrollPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
              std::int32_t imageWidth, std::int32_t imageHeight, CObjID id);
  ~CScrollPane() override;

  // With anyAncestor the nearest scroller up the chain, else only a scroller that is the supervisor.
  virtual CScroller* FindScroller(bool anyAncestor) const;
  virtual void AttachToScroller();
  // Callers pass the defaults line (1, 1) and page (10, 10); a scroll pane overwrites both.
  virtual void GetScrollSteps(CPointL& line, CPointL& page) const;
  // A subclass may change the wheel's delta or axes here.
  virtual void AdjustWheelScroll(CPointL&, std::int32_t&, std::int32_t, const CMouseEvent&) {}
  virtual void GetScrollMinimum(CPointL& minimum) const { minimum = {0, 0}; }
  virtual void GetScrollMaximum(CPointL& maximum) const { maximum = GetMaxScroll(); }

  void SetImageRectAnchored(double fractionX, double fractionY, const CRectL& rect, const CPointL& anchor,
                            AnchorMapping mapping, bool invalidate) override;
  // Passes a scroll message up the chain: source the pane, kind its id, then the four points in this order.
  void ScrollNotify(const CPointL& delta, const CPointL& position, const CPointL& maximum,
                    const CPointL& visible) override;
  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;
  void DrawImage(const CUpdateArea& area) override;
  void DrawBackground(const CUpdateArea& area) override;
  bool DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t count) override;
  bool DoScrollDelta(const CMouseEvent& event, const CPointL& amount) override;

 protected:
  // Scrolls by the delta on the axes (1 horizontal, 2 vertical, 3 both), clamped by the view.
  void ScrollByOnAxes(const CPointL& delta, std::int32_t axes);
  // The line step, or the page step with the command key's wheel bit.
  CPointL WheelStep(const CMouseEvent& event) const;

 private:
  void FillWithOwnBrush(const CUpdateArea& area);
};

CViewBuilderBase* CScrollPaneBuilderAnchor();

}  // namespace Tarvo
