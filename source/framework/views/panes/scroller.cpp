/*
 * Builds a frame with scrollbars and a corner box around one scroll pane and keeps bars and pane
 * in step. CreateBars lays out the bars once, through replaceable makers, and from then on bars,
 * box and pane are looked up by id among the children. The pane's changes reach the bars through
 * UpdateBars, which sets ranges and may hide a bar with nothing to scroll, and through DoOther for
 * a plain scroll. The user's changes run the other way: DoValue, the keys and the wheel move the
 * pane. MeasureSpec works out sizes and margins that the description leaves open.
 */
#include "framework/views/panes/scroller.h"

#include <cmath>

#include "framework/core/messaging/keyboard_message.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/drawing/system_look.h"
#include "framework/layout/build_context.h"
#include "framework/layout/frame_readers.h"
#include "framework/layout/option_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/views/menu_keys.h"
#include "framework/views/panes/scroll_pane.h"
#include "framework/views/scrollbar_control.h"
#include "framework/views/value_message.h"
#include "framework/views/view_readers.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kDrawnThickness = 15;
constexpr std::int32_t kMiniThickness = 11;
constexpr std::uint32_t kHorizontalBarBinding = Bind::kXSizeable | Bind::kBottom;
constexpr std::uint32_t kVerticalBarBinding = Bind::kYSizeable | Bind::kRight;
constexpr std::uint32_t kSizeBoxBinding = Bind::kRight | Bind::kBottom;

const CScrollerPartsMaker*& PartsMaker() {
  static const CScrollerPartsMaker* maker = nullptr;
  return maker;
}

DrawnScrollbarMaker& DrawnMaker() {
  static DrawnScrollbarMaker maker = nullptr;
  return maker;
}

CScrollerBuilder& ScrollerBuilder() {
  static CScrollerBuilder builder("CScroller");
  return builder;
}

[[maybe_unused]] const bool kRegistered = (ScrollerBuilder(), ScrollerHorizontalBarID(), true);

std::uint32_t ReadOptions(const CBuildContext& description) {
  return ReadScrollerAttributes(description, CScroller::kAllControls, 0, 0);
}

// A frame style of 0 is the well with the well option and no frame without it.
std::int32_t ResolveFrameStyle(std::int32_t style, std::uint32_t options) {
  if (style != CFramePane::kEmptyFrame) return style;
  return (options & CScroller::kWellFrame) != 0 ? CFramePane::kScrollerWellFrame : CFramePane::kEmptyFrame;
}

std::int32_t ReadResolvedFrameStyle(const CBuildContext& description) {
  return ResolveFrameStyle(ReadFrameStyle(description, CFramePane::kEmptyFrame), ReadOptions(description));
}

// True when at least one of the bits is set, so a mask such as kYBar | kSizeBox asks for either of
// them.
bool Has(std::uint32_t options, std::uint32_t bits) { return (options & bits) != 0; }

}  // namespace

CObjID ScrollerHorizontalBarID() {
  static const CObjID id("Tarvo/Scroller/HorizontalBar");
  return id;
}

CObjID ScrollerVerticalBarID() {
  static const CObjID id("Tarvo/Scroller/VerticalBar");
  return id;
}

CObjID ScrollerSizeBoxID() {
  static const CObjID id("Tarvo/Scroller/SizeBox");
  return id;
}

void SetScrollerPartsMaker(const CScrollerPartsMaker* maker) { PartsMaker() = maker; }

void SetDrawnScrollbarMaker(DrawnScrollbarMaker maker) { DrawnMaker() = maker; }

std::int32_t CScroller::BarThickness(std::int32_t style) {
  switch (style) {
    case kScrollbarStyle_Outline:
    case kScrollbarStyle_Vimlake:
      return kDrawnThickness;
    case kScrollbarStyle_VimlakeMini:
      return kMiniThickness;
    default:
      return GetThemeMetricValue(theme_metric::kScrollBarThickness);
  }
}

std::int32_t CScroller::BarOverlap(std::int32_t style) {
  return style == kScrollbarStyle_Default ? GetThemeMetricValue(theme_metric::kScrollBarOverlap) : 0;
}

CScroller::CScroller(CView* supervisor, CBuildContext& description)
    : CFramePane(supervisor, description, ComputeViewFrame(description, supervisor),
                 ReadFrameSize(description, CRectL{}), ReadViewOptions(description, 0, 0, 0),
                 ReadViewBinding(description, 0, 0, 0), ReadViewId(description, 0),
                 ReadResolvedFrameStyle(description)),
      options_(ReadOptions(description)),
      barStyle_(ReadScrollbarStyle(description, kScrollbarStyle_Default)),
      gaps_(ReadScrollerGaps(description, CRectL{})) {
  CreateBars();
}

CScroller::CScroller(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
                     std::uint32_t scrollerOptions, std::int32_t frameStyle, std::int32_t barStyle, const CRectL& gaps)
    : CFramePane(supervisor, frame, options, binding, id, ResolveFrameStyle(frameStyle, scrollerOptions)),
      options_(scrollerOptions),
      barStyle_(barStyle),
      gaps_(gaps) {
  CreateBars();
}

CScroller::~CScroller() { Detach(); }

void CScroller::CreateBars() {
  const std::int32_t thickness = BarThickness(barStyle_);
  const std::int32_t overlap = BarOverlap(barStyle_);
  const std::int32_t inner = thickness - overlap;
  const CRectL image = GetImageRect();
  const CRectL f = GetFrameInterior();
  const std::uint32_t options = options_.Get();
  // With an interior of (0, 0, 200, 100), a thickness of 15 and no overlap, the horizontal bar is
  // (0, 85, 185, 100), the vertical one (185, 0, 200, 85) and the box (185, 85, 200, 100). An
  // overlap of 1 lets the bars reach one unit past the interior, so the horizontal bar becomes
  // (-1, 86, 187, 101).
  CRectL horizontal{f.left - overlap, f.bottom - thickness + overlap, f.right - thickness + 2 * overlap,
                    f.bottom + overlap};
  CRectL vertical{f.right - thickness + overlap, f.top - overlap, f.right + overlap,
                  f.bottom - thickness + 2 * overlap};
  const CRectL box{f.right - thickness + overlap, f.bottom - thickness + overlap, f.right + overlap,
                   f.bottom + overlap};
  // Kept as distances from the edges of the image rectangle, so GetInteriorRect can work out the
  // pane's area again after a resize. A bar adds its room on its own side; a size box alone adds
  // none.
  paneInsets_ = {f.left - image.left, f.top - image.top, image.right - f.right + (Has(options, kYBar) ? inner : 0),
                 image.bottom - f.bottom + (Has(options, kXBar) ? inner : 0)};
  if (!Has(options, kYBar | kSizeBox)) horizontal.right = f.right + overlap;
  if (!Has(options, kXBar | kSizeBox)) vertical.bottom = f.bottom + overlap;
  if (gaps_.left > 0) horizontal.left = f.left + gaps_.left;
  if (gaps_.top > 0) vertical.top = f.top + gaps_.top;
  // The overlap comes off first so that the gap counts from the interior edge or from the vertical
  // bar's inner side. With a right edge of 187, a thickness of 15, an overlap of 1 and a gap of 20
  // the bar ends at 166, just where GetInteriorRect starts the right gap.
  if (gaps_.right > 0) horizontal.right = horizontal.right - overlap - gaps_.right;
  if (gaps_.bottom > 0) vertical.bottom = vertical.bottom - overlap - gaps_.bottom;
  const CScrollerPartsMaker* maker = PartsMaker();
  // A drawn maker serves only the styles other than the default; without one they fall back to the
  // parts maker.
  const DrawnScrollbarMaker drawn = barStyle_ != kScrollbarStyle_Default ? DrawnMaker() : nullptr;
  // No result is kept from the maker. The bar is found later only if it has become a child of this
  // scroller under the given id.
  const auto makeBar = [&](const CRectL& frame, std::uint32_t binding, CObjID id, bool isVertical) {
    if (drawn != nullptr) {
      drawn(*this, frame, binding, id, isVertical, barStyle_);
    } else if (maker != nullptr) {
      maker->MakeBar(*this, frame, binding, id, isVertical, barStyle_);
    }
  };
  if (Has(options, kXBar)) makeBar(horizontal, kHorizontalBarBinding, ScrollerHorizontalBarID(), false);
  if (Has(options, kYBar)) makeBar(vertical, kVerticalBarBinding, ScrollerVerticalBarID(), true);
  // Without a parts maker there is no corner box, even beside drawn bars.
  if (maker == nullptr) return;
  const bool bothBars = Has(options, kXBar) && Has(options, kYBar);
  // Two bars leave an empty corner, so a box is made even when the options ask for none; the last
  // argument is true in just that case.
  if (Has(options, kSizeBox) || bothBars) {
    maker->MakeSizeBox(*this, box, kSizeBoxBinding, ScrollerSizeBoxID(), bothBars && !Has(options, kSizeBox));
  }
}

CPane* CScroller::ChildWithId(CObjID id) const {
  // An empty id must not match a child that has none.
  if (id == CObjID{}) return nullptr;
  for (std::uint32_t index = 0; index < CountChildren(); ++index) {
    CPane* child = GetChild(index);
    if (child->GetID() == id) return child;
  }
  return nullptr;
}

// The id is stored and not a pointer, so a pane that is not among the children simply gives null
// in GetScrollPane. A second pane that announces itself replaces the first.
void CScroller::SetScrollPane(CObjID id) {
  scrollPaneId_ = id;
  UpdateBars();
}

CScrollPane* CScroller::GetScrollPane() const { return dynamic_cast<CScrollPane*>(ChildWithId(scrollPaneId_)); }

CScrollbarControl* CScroller::GetHorizontalBar() const {
  return dynamic_cast<CScrollbarControl*>(ChildWithId(ScrollerHorizontalBarID()));
}

CScrollbarControl* CScroller::GetVerticalBar() const {
  return dynamic_cast<CScrollbarControl*>(ChildWithId(ScrollerVerticalBarID()));
}

CPane* CScroller::GetSizeBox() const { return ChildWithId(ScrollerSizeBoxID()); }

void CScroller::UpdateBars() {
  CScrollbarControl* horizontal = GetHorizontalBar();
  CScrollbarControl* vertical = GetVerticalBar();
  CScrollPane* pane = GetScrollPane();
  if (pane == nullptr) {
    if (horizontal != nullptr) horizontal->SetValues(0, 0, 0, 0);
    if (vertical != nullptr) vertical->SetValues(0, 0, 0, 0);
    return;
  }
  CPointL line{1, 1};
  CPointL page{10, 10};
  pane->GetScrollSteps(line, page);
  const std::uint32_t stateBefore = barState_.Get();
  // The values go in before AutoHide, which decides by the bar's range. The horizontal bar is
  // finished first, so the vertical one is already set from the pane as that step left it.
  SetBarValues(horizontal, false, *pane, line, page);
  if (horizontal != nullptr && options_.Has(kAutoHideScrollBars)) AutoHide(horizontal, false);
  SetBarValues(vertical, true, *pane, line, page);
  if (vertical != nullptr && options_.Has(kAutoHideScrollBars)) AutoHide(vertical, true);
  // A bar that came or went resized the pane, so the other bar's range changed too.
  if (barState_.Get() != stateBefore) {
    // The page step follows the pane's bounds, so the steps are read again as well. This pass sets
    // values only and does not call AutoHide.
    pane->GetScrollSteps(line, page);
    SetBarValues(horizontal, false, *pane, line, page);
    SetBarValues(vertical, true, *pane, line, page);
  }
  if (CPane* box = GetSizeBox()) {
    if (barState_.Has(kXBarHidden | kYBarHidden)) {
      if (box->IsShown()) box->Hide();
    } else if (!box->IsShown()) {
      box->Show();
    }
  }
}

void CScroller::SetBarValues(CScrollbarControl* bar, bool vertical, const CScrollPane& pane, const CPointL& line,
                             const CPointL& page) {
  if (bar == nullptr) return;
  const CPointL position = pane.GetScrollPosition();
  const CPointL maximum = pane.GetMaxScroll();
  if (vertical) {
    bar->SetValues(position.y, 0, maximum.y, pane.GetBoundsHeight());
    bar->SetButtonIncrement(line.y);
    bar->SetPageIncrement(page.y);
  } else {
    bar->SetValues(position.x, 0, maximum.x, pane.GetBoundsWidth());
    bar->SetButtonIncrement(line.x);
    bar->SetPageIncrement(page.x);
  }
}

// A bar with nothing to scroll gives its room to the pane; the other bar then runs on through the corner.
void CScroller::AutoHide(CScrollbarControl* bar, bool vertical) {
  CPane* barPane = ChildWithId(vertical ? ScrollerVerticalBarID() : ScrollerHorizontalBarID());
  CPane* other = ChildWithId(vertical ? ScrollerHorizontalBarID() : ScrollerVerticalBarID());
  const std::uint32_t hidden = vertical ? kYBarHidden : kXBarHidden;
  const std::uint32_t hiding = vertical ? kYBarHiding : kXBarHiding;
  const std::int32_t thickness = BarThickness(barStyle_);
  const std::int32_t inner = thickness - BarOverlap(barStyle_);
  // A vertical bar takes width and a horizontal one height, so only the right or the bottom edge
  // moves. With a thickness of 15 and no overlap, hiding the vertical bar takes the right edge of
  // the pane and of the horizontal bar from 185 to 200.
  const auto farEdge = [vertical](std::int32_t by) { return vertical ? CRectL{0, 0, by, 0} : CRectL{0, 0, 0, by}; };
  if (barPane == nullptr) return;
  if (bar->GetMaximum() != bar->GetMinimum()) {
    if (!barState_.Has(hidden)) return;
    barPane->Show();
    if (other != nullptr) other->ChangeFrameBy(farEdge(-thickness));
    // Cleared before the pane shrinks: a pane that sets its image rectangle on a resize comes back
    // here through UpdateBars and must find the bar marked as shown, or the frames would be moved
    // twice.
    barState_.Clear(hidden);
    if (CScrollPane* pane = GetScrollPane()) pane->ChangeFrameBy(farEdge(-inner));
    return;
  }
  if (barState_.HasAny(hidden | hiding)) return;
  // Marks the hide as under way while the pane grows, since that can come back here through
  // UpdateBars. The test above then returns, and the pane does not grow a second time. A nested
  // call that finds something to scroll also returns, because the hidden bit is not set yet.
  barState_.Set(hiding);
  barPane->Hide();
  if (CScrollPane* pane = GetScrollPane()) pane->ChangeFrameBy(farEdge(inner));
  barState_.Set(hidden);
  barState_.Clear(hiding);
  if (other != nullptr) other->ChangeFrameBy(farEdge(thickness));
}

void CScroller::ScrollPaneTo(CScrollPane& pane, const CPointL& position) {
  pane.ScrollToPosition(position, true, false);
}

void CScroller::ScrollVertically(std::int32_t direction, bool page) {
  CScrollPane* pane = GetScrollPane();
  if (pane == nullptr) return;
  CPointL line{1, 1};
  CPointL pageStep{10, 10};
  pane->GetScrollSteps(line, pageStep);
  const CPointL position = pane->GetScrollPosition();
  // The horizontal position stays as it is. From 100 with a page step of 184, a direction of 1
  // asks for 284 and one of -1 for -84; keeping this in range is left to the view.
  ScrollPaneTo(*pane, {position.x, position.y + direction * (page ? pageStep.y : line.y)});
}

void CScroller::ScrollToStart() {
  CScrollPane* pane = GetScrollPane();
  if (pane == nullptr) return;
  CPointL minimum;
  pane->GetScrollMinimum(minimum);
  ScrollPaneTo(*pane, minimum);
}

void CScroller::ScrollToEnd() {
  CScrollPane* pane = GetScrollPane();
  if (pane == nullptr) return;
  CPointL maximum;
  pane->GetScrollMaximum(maximum);
  ScrollPaneTo(*pane, maximum);
}

CRectL CScroller::GetInteriorRect(std::uint32_t kind) const {
  const std::int32_t inner = BarThickness(barStyle_) - BarOverlap(barStyle_);
  const CRectL image = GetImageRect();
  const CRectL f = GetFrameInterior();
  const std::uint32_t options = options_.Get();
  switch (kind) {
    case kInteriorScrollerPane:
      return {image.left + paneInsets_.left, image.top + paneInsets_.top, image.right - paneInsets_.right,
              image.bottom - paneInsets_.bottom};
    case kInteriorGapLeft:
      // The gap kinds are the strips that the bars leave free. With an interior of (0, 0, 200,
      // 100), a thickness less overlap of 15 and a left gap of 30 this one is (0, 85, 30, 100).
      return {f.left, f.bottom - inner, f.left + gaps_.left, f.bottom};
    case kInteriorGapTop:
      return {f.right - inner, f.top, f.right, f.top + gaps_.top};
    case kInteriorGapRight: {
      // The right gap ends where the vertical bar or the box begins, or at the interior edge
      // without them, to match the bar's end in CreateBars.
      const std::int32_t beside = Has(options, kYBar | kSizeBox) ? inner : 0;
      return {f.right - beside - gaps_.right, f.bottom - inner, f.right - beside, f.bottom};
    }
    case kInteriorGapBottom: {
      const std::int32_t below = Has(options, kXBar | kSizeBox) ? inner : 0;
      return {f.right - inner, f.bottom - below - gaps_.bottom, f.right, f.bottom - below};
    }
    default:
      return CFramePane::GetInteriorRect(kind);
  }
}

void CScroller::AdjustBounds(const CRectL& frameDelta) {
  CFramePane::AdjustBounds(frameDelta);
  UpdateBars();
}

bool CScroller::DoKeyboard(CKeyboardMessage& message) {
  if (message.IsKey(kKeyPageUp)) {
    PageUp();
  } else if (message.IsKey(kKeyPageDown)) {
    PageDown();
  } else if (message.IsKey(kKeyHome)) {
    ScrollToStart();
  } else if (message.IsKey(kKeyEnd)) {
    ScrollToEnd();
  } else {
    return CFramePane::DoKeyboard(message);
  }
  return true;
}

bool CScroller::DoValue(CValueMessage& message) {
  const bool horizontal = message.GetWhat() == ScrollerHorizontalBarID();
  if (!horizontal && message.GetWhat() != ScrollerVerticalBarID()) return CFramePane::DoValue(message);
  const auto* number = dynamic_cast<const CValMsg<CNumber>*>(&message);
  CScrollPane* pane = GetScrollPane();
  // A value message from one of the scroller's own bars stops here even when it cannot be used.
  if (number == nullptr || pane == nullptr) return true;
  // Rounds to the nearest unit with halves away from zero, so 10.5 gives 11. The other axis keeps
  // its position.
  const auto value = static_cast<std::int32_t>(std::round(number->value));
  const CPointL position = pane->GetScrollPosition();
  pane->ScrollToPosition(horizontal ? CPointL{value, position.y} : CPointL{position.x, value}, false, false);
  return true;
}

bool CScroller::DoOther(CMessage& message) {
  auto* scroll = dynamic_cast<CScrollMessage*>(&message);
  CScrollPane* pane = GetScrollPane();
  // Only notices from this scroller's own pane are taken; one from another source, such as a pane
  // in a nested scroller, goes to the base class.
  if (scroll == nullptr || pane == nullptr || scroll->GetSource() != pane) return CFramePane::DoOther(message);
  const CPointL& delta = scroll->GetPoint(0);
  const CPointL& position = scroll->GetPoint(1);
  CScrollbarControl* horizontal = GetHorizontalBar();
  CScrollbarControl* vertical = GetVerticalBar();
  if (delta.x != 0 && horizontal != nullptr) {
    horizontal->SetValue(position.x);
    ChildWithId(ScrollerHorizontalBarID())->InvalidateOwn();
  }
  if (delta.y != 0 && vertical != nullptr) {
    vertical->SetValue(position.y);
    ChildWithId(ScrollerVerticalBarID())->InvalidateOwn();
  }
  return true;
}

bool CScroller::DoScrollWheel(const CMouseEvent& event, std::int32_t axis, std::int32_t count) {
  CScrollPane* pane = GetScrollPane();
  // The pane gets the wheel first; the frame handles it only if the pane declines.
  if (pane != nullptr && pane->DoScrollWheel(event, axis, count)) return true;
  return CFramePane::DoScrollWheel(event, axis, count);
}

void CScrollerBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const std::uint32_t options = ReadOptions(context);
  const std::int32_t style = ReadScrollbarStyle(context, kScrollbarStyle_Default);
  const std::int32_t thickness = CScroller::BarThickness(style);
  const std::int32_t inner = thickness - CScroller::BarOverlap(style);
  const CRectL band = FrameBand(ReadResolvedFrameStyle(context), ReadFrameSize(context, CRectL{}));
  const bool widthGiven = CBuildContext::IsGiven(context.width);
  const bool heightGiven = CBuildContext::IsGiven(context.height);
  const CRectL gaps = widthGiven && heightGiven ? CRectL{} : ReadScrollerGaps(context, CRectL{});
  // A horizontal bar sets the width by its least length plus its gaps, so it is asked first. With
  // only a vertical bar the thickness is enough, and a size box counts only without bars. The
  // height below does the same with the axes swapped.
  if (!widthGiven) {
    std::int32_t bars = 0;
    if (Has(options, CScroller::kXBar)) {
      bars = CScroller::kMinimumBarLength + gaps.left + gaps.right;
    } else if (Has(options, CScroller::kYBar)) {
      bars = thickness;
    } else if (Has(options, CScroller::kSizeBox)) {
      bars = CScroller::kSizeBoxSide;
    }
    context.width = band.left + band.right + bars;
  }
  if (!heightGiven) {
    std::int32_t bars = 0;
    if (Has(options, CScroller::kYBar)) {
      bars = CScroller::kMinimumBarLength + gaps.top + gaps.bottom;
    } else if (Has(options, CScroller::kXBar)) {
      bars = thickness;
    } else if (Has(options, CScroller::kSizeBox)) {
      bars = CScroller::kSizeBoxSide;
    }
    context.height = band.top + band.bottom + bars;
  }
  // The same room that CreateBars puts into paneInsets_: the frame band plus, for each bar, the
  // thickness less the overlap. Using the full thickness would leave a strip between content and
  // bar wherever the style overlaps.
  TakeUnsetMargins(context, {band.left, band.top, band.right + (Has(options, CScroller::kYBar) ? inner : 0),
                             band.bottom + (Has(options, CScroller::kXBar) ? inner : 0)});
  CPaneBuilder<CScroller, CFramePaneBuilder>::MeasureSpec(parent, context);
}

CViewBuilderBase* CScrollerBuilderAnchor() { return &ScrollerBuilder(); }

}  // namespace Tarvo
