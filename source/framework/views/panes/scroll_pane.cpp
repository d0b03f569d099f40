/*
 * Links a scrollable pane to the nearest scroller above it and turns wheel input into scroll
 * positions. Each constructor announces the pane's id to that scroller, which later finds the pane
 * by this id. Wheel input becomes a delta of line or page steps, may be changed by
 * AdjustWheelScroll, and ends in ScrollToPosition. In the other direction a new image rectangle
 * refreshes the bars, and a scroll notice goes up the chain as a message.
 */
#include "framework/views/panes/scroll_pane.h"

#include <algorithm>

#include "framework/core/messaging/message_kinds.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panes/scroller.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kLineStep = 16;
constexpr std::int32_t kAxisX = 1;
constexpr std::int32_t kAxisY = 2;
constexpr std::int32_t kAxisBoth = 3;

CPaneBuilder<CScrollPane, CPaneBuilder<CPane>>& ScrollPaneBuilder() {
  static CPaneBuilder<CScrollPane, CPaneBuilder<CPane>> builder("CScrollPane");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ScrollPaneBuilder(), true);

}  // namespace

CScrollPane::CScrollPane(CView* supervisor, CBuildContext& description) : CPane(supervisor, description) {
  // During construction the virtual calls reach this class's versions, so an override of
  // FindScroller or GetScrollSteps in a derived class has no part in this first bar update.
  AttachToScroller();
}

CScrollPane::CScrollPane(CView* supervisor, CBuildContext& description, const CRectL& frame, std::uint32_t options,
                         std::uint32_t binding, std::int32_t imageWidth, std::int32_t imageHeight, CObjID id)
    : CPane(supervisor, description, frame, options, binding, imageWidth, imageHeight, id) {
  AttachToScroller();
}

CScrollPane::CScrollPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding,
                         std::int32_t imageWidth, std::int32_t imageHeight, CObjID id)
    : CPane(supervisor, frame, options, binding, imageWidth, imageHeight, id) {
  AttachToScroller();
}

CScrollPane::~CScrollPane() { Detach(); }

CScroller* CScrollPane::FindScroller(bool anyAncestor) const {
  for (CView* view = GetSupervisor(); view != nullptr; view = view->GetSupervisor()) {
    if (auto* scroller = dynamic_cast<CScroller*>(view)) return scroller;
    if (!anyAncestor) return nullptr;
  }
  return nullptr;
}

void CScrollPane::AttachToScroller() {
  if (CScroller* scroller = FindScroller(true)) scroller->SetScrollPane(GetID());
}

void CScrollPane::GetScrollSteps(CPointL& line, CPointL& page) const {
  line = {kLineStep, kLineStep};
  // One line of 16 stays in view from page to page: bounds 200 wide give a page of 184. Very small
  // bounds still move by 16, so a width of 20 gives 16 and not 4.
  page = {std::max(GetBoundsWidth() - kLineStep, kLineStep), std::max(GetBoundsHeight() - kLineStep, kLineStep)};
}

void CScrollPane::SetImageRectAnchored(double fractionX, double fractionY, const CRectL& rect, const CPointL& anchor,
                                       AnchorMapping mapping, bool invalidate) {
  // The base call comes first because UpdateBars reads the resulting position and maximum from the
  // pane.
  CPane::SetImageRectAnchored(fractionX, fractionY, rect, anchor, mapping, invalidate);
  if (CScroller* scroller = FindScroller(true)) scroller->UpdateBars();
}

void CScrollPane::ScrollNotify(const CPointL& delta, const CPointL& position, const CPointL& maximum,
                               const CPointL& visible) {
  CScrollMessage message(this, GetID(), delta, position, maximum, visible);
  PassOther(message);
}

CBrush CScrollPane::GetBrush(CPointL* patternOrigin) const {
  if (patternOrigin != nullptr) *patternOrigin = {0, 0};
  return *GetDrawTools(true)->GetBrush05();
}

void CScrollPane::FillWithOwnBrush(const CUpdateArea& area) {
  if (CSystemPort* port = area.GetPort()) port->FillRegion(area.Region(), GetBrush(nullptr));
}

void CScrollPane::Draw(const CUpdateArea& area) { FillWithOwnBrush(area); }
void CScrollPane::DrawImage(const CUpdateArea& area) { FillWithOwnBrush(area); }
void CScrollPane::DrawBackground(const CUpdateArea& area) { FillWithOwnBrush(area); }

CPointL CScrollPane::WheelStep(const CMouseEvent& event) const {
  CPointL line{1, 1};
  CPointL page{10, 10};
  GetScrollSteps(line, page);
  return event.modifiers.IsSpare() ? page : line;
}

void CScrollPane::ScrollByOnAxes(const CPointL& delta, std::int32_t axes) {
  CPointL target = GetScrollPosition();
  if (axes == kAxisX || axes == kAxisBoth) target.x += delta.x;
  if (axes == kAxisY || axes == kAxisBoth) target.y += delta.y;
  ScrollToPosition(target, true, false);
}

bool CScrollPane::DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t count) {
  const CRectL range = GetScrollRange();
  // Both axes must fit before the wheel is left to the base class for this reason; a pane that
  // overflows on one axis still takes it, even for the other axis.
  const bool fits = range.Width() <= GetBoundsWidth() && range.Height() <= GetBoundsHeight();
  if (!IsEnabled() || !IsViewActive() || fits) return CPane::DoScrollWheel(event, axis, count);
  const CPointL step = WheelStep(event);
  // Both components are filled in although axis picks one, so AdjustWheelScroll can switch axes. A
  // count of 3 with a line step of 16 gives 48 on each.
  CPointL delta{count * step.x, count * step.y};
  std::int32_t axes = axis;
  AdjustWheelScroll(delta, axes, count, event);
  ScrollByOnAxes(delta, axes);
  return true;
}

bool CScrollPane::DoScrollDelta(const CMouseEvent& event, const CPointL& amount) {
  if (!IsEnabled() || !IsViewActive()) return CPane::DoScrollDelta(event, amount);
  if (amount.x == 0 && amount.y == 0) return true;
  std::int32_t axes = kAxisY;
  if (amount.x != 0 && amount.y != 0) {
    axes = kAxisBoth;
  } else if (amount.y == 0) {
    axes = kAxisX;
  }
  const CPointL step = WheelStep(event);
  // The sign is turned here, unlike in DoScrollWheel: an amount of (0, -3) with a line step of 16
  // adds 48 to the vertical position. AdjustWheelScroll still gets the amount with its own sign,
  // the vertical one if both are set.
  CPointL delta{-amount.x * step.x, -amount.y * step.y};
  AdjustWheelScroll(delta, axes, amount.y != 0 ? amount.y : amount.x, event);
  ScrollByOnAxes(delta, axes);
  return true;
}

CViewBuilderBase* CScrollPaneBuilderAnchor() { return &ScrollPaneBuilder(); }

}  // namespace Tarvo
