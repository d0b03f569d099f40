/*
 * Shows the cases of a switch pane as pages behind a strip of tabs. LayoutTabs computes each shown
 * tab's rectangle and hit region and stores them in the pages; hit testing, hot tracking and
 * clicks then read them from there. Selection goes through SelectTabID, which switches the case
 * and sends a value message. The layout is cached by frame, so a change to the shown tabs or the
 * fonts has to call InvalidateTabLayout. Tab indexes start at 1, and 0 stands for no tab.
 */
#include "framework/controls/tabs/tabbed_frame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/controls/tabs/tabbed_pane.h"
#include "framework/core/messaging/message_kinds.h"
#include "framework/core/process/process.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/layout/build_context.h"
#include "framework/layout/look_readers.h"
#include "framework/layout/vocabulary_readers.h"
#include "framework/look/draw_tools.h"
#include "framework/views/measuring_port.h"
#include "framework/views/menu.h"
#include "framework/views/mouse_event.h"
#include "framework/views/panes/frame_pane.h"
#include "framework/views/tip.h"
#include "framework/views/tracker.h"
#include "framework/views/view_tracker.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kTextStripHeight = 18;
constexpr std::int32_t kLargeTextStripHeight = 28;
constexpr std::int32_t kIconBarExtraHeight = 30;
// Icon-bar tabs are 22 wide, unless a larger minimum is set or the frame is too narrow for one.
constexpr std::int32_t kIconTabWidth = 22;
constexpr std::int32_t kIconBarHitBottom = 24;
constexpr std::int32_t kCommittedPhase = 2;

CTabbedFrameBuilder& TabbedFrameBuilder() {
  static CTabbedFrameBuilder builder("CTabbedFrame");
  return builder;
}

// The comma expression forces the builder into existence when the module loads, not at its first
// use.
[[maybe_unused]] const bool kRegistered = (TabbedFrameBuilder(), true);

bool LargeTabs() { return GetProcess() != nullptr && GetProcess()->IsLargeTabs(); }

std::int32_t FontHeight(const CView* view, const CFont& font) {
  CMeasuringPort measuring(view);
  CFontMetrics metrics;
  measuring.Get().GetFontMetrics(font, metrics);
  return metrics.ascent + metrics.descent;
}

// The caption font is measured for the icon bar only; the height of a text strip does not depend
// on it.
std::int32_t StripHeight(const CView* view, std::int32_t style, const CFont& captionFont) {
  return MakeTabStripMetrics(style, LargeTabs(), style == kTabStyle_IconBar ? FontHeight(view, captionFont) : 0).height;
}

CPointL Floor(const CPointD& point) {
  // Floor and not a plain cast, which rounds toward zero: -0.5 must become -1, or a point just
  // left of a rectangle starting at 0 would count as inside.
  return {static_cast<std::int32_t>(std::floor(point.x)), static_cast<std::int32_t>(std::floor(point.y))};
}

struct PlacedTab {
  CTabbedPane* page;
  std::int32_t left;
  std::int32_t width;
};

// Tabs that run past the row's limit: their lefts are scaled into the row, each kept at least the spacing from
// the row's start per tab before it, then each is pulled back inside from the right, the limit dropping by the
// spacing per tab.
void SqueezeIntoRow(std::vector<PlacedTab>& tabs, std::int32_t start, std::int32_t limit, std::int32_t spacing,
                    std::int32_t lastOffset, std::int32_t overflow) {
  // Half the divisor makes the division below round to the nearest pixel. Example: start 0, limit
  // 100, spacing 8 and three tabs 50 wide at 0, 50 and 100 give lastOffset 100 and overflow 50.
  // The lefts become 0, 25 and 50, and the last tab ends exactly at 100.
  const std::int64_t half = static_cast<std::uint32_t>(lastOffset) / 2u;
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    // The product is formed in 64 bits so that large offsets cannot overflow. The caller must pass
    // a lastOffset above 0, since it is the divisor.
    const std::int64_t scaled =
        start + ((static_cast<std::int64_t>(tabs[k].left) - start) * (lastOffset - overflow) + half) / lastOffset;
    tabs[k].left = std::max(static_cast<std::int32_t>(scaled), start + static_cast<std::int32_t>(k) * spacing);
  }
  std::int32_t rightLimit = limit;
  // Runs from the last tab to the first, as each step to the left must leave one more spacing free
  // for the tabs after it.
  for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab) {
    tab->left = std::min(tab->left + tab->width, rightLimit) - tab->width;
    rightLimit -= spacing;
  }
}

// Left and top belong to the rectangle, right and bottom do not, so a point on a shared edge lies
// in just one of two adjacent rectangles.
bool Inside(const CRectL& rect, const CPointL& point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

TabStripMetrics MakeTabStripMetrics(std::int32_t style, bool largeTabs, std::int32_t captionFontHeight) {
  if (style == kTabStyle_IconBar) {
    // An icon strip grows with the caption font: a font 12 high gives a strip of 42.
    return {captionFontHeight + kIconBarExtraHeight, 2, 2, 1, 10, kIconTabWidth, kIconTabWidth, -2};
  }
  const std::int32_t height = largeTabs ? kLargeTextStripHeight : kTextStripHeight;
  return {height, 0, 0, 0, 8, height, height + 6, 0};
}

// metrics_ is computed from tabStyle_ and currentTabFont_, and members are initialized in the
// order of their declaration, so the class must declare metrics_ after both. The font is measured
// against the supervisor because this view is still being built.
CTabbedFrame::CTabbedFrame(CView* supervisor, CBuildContext& description)
    : CSwitchPane(supervisor, description),
      tabStyle_(ReadTabStyle(description, kTabStyle_Default)),
      otherTabFont_(ReadLabelFont(description)),
      currentTabFont_(otherTabFont_),
      metrics_(MakeTabStripMetrics(tabStyle_, LargeTabs(),
                                   tabStyle_ == kTabStyle_IconBar ? FontHeight(supervisor, currentTabFont_) : 0)) {
  SetDrawBuffer(true);
}

CTabbedFrame::~CTabbedFrame() { Detach(); }

std::int32_t CTabbedFrame::CountShownTabs() const {
  std::int32_t shown = 0;
  for (std::int32_t index = 1; index <= CountTabs(); ++index) {
    const CTabbedPane* page = GetTab(index);
    if (page != nullptr && page->IsShownInStrip()) ++shown;
  }
  return shown;
}

// Null for an index without a case and also for a case that is not a CTabbedPane, which is why the
// loops over the tabs test each result.
CTabbedPane* CTabbedFrame::GetTab(std::int32_t index) const { return dynamic_cast<CTabbedPane*>(GetCase(index)); }

CTabbedPane* CTabbedFrame::GetCurrentTab() const { return dynamic_cast<CTabbedPane*>(GetCurrentCase()); }

std::int32_t CTabbedFrame::IndexOf(const CTabbedPane* page) const {
  for (std::int32_t index = 1; index <= CountTabs(); ++index) {
    if (GetTab(index) == page) return index;
  }
  return 0;
}

CRectL CTabbedFrame::GetFrameRect() const {
  // The base version is named explicitly: the override below calls GetFrameRect, so a virtual call
  // here would never end.
  const CRectL image = CSwitchPane::GetImageRect();
  return {image.left + 1, image.top + 1, image.right - 1, image.bottom - 1};
}

CRectL CTabbedFrame::GetImageRect() const {
  const CRectL frame = GetFrameRect();
  // With a base image of 0, 0, 100, 80 and a strip 18 high, the frame is 1, 1, 99, 79 and the page
  // area 2, 20, 98, 78. The builder's margins use the same sums and must change together with
  // these.
  return {frame.left + 1, frame.top + metrics_.height + 1, frame.right - 1, frame.bottom - 1};
}

CRectL CTabbedFrame::StripRect() const {
  const CRectL frame = GetFrameRect();
  return {frame.left, frame.top, frame.right, frame.top + metrics_.height};
}

CRectL CTabbedFrame::GetFlyoutRect() const {
  const CRectL frame = GetFrameRect();
  if (IsIconBar()) {
    // In an icon bar the button starts where the tabs end, so it lies below the row; in a text
    // strip it covers the right end of the row.
    return {frame.right - kFlyoutWidth, frame.top + kIconBarTabBottom, frame.right, frame.top + metrics_.height - 1};
  }
  return {frame.right - kFlyoutWidth, frame.top, frame.right, frame.top + metrics_.height};
}

void CTabbedFrame::SelectTabID(CObjID id) {
  // Choosing the current tab again sends no message. For a real change the case is switched first,
  // so whoever receives the message already finds the new tab current.
  if (id == GetCurrentCaseId()) return;
  SetCase(id);
  Invalidate();
  CValueMessage message(this, GetID(), kCommittedPhase);
  PassValue(message);
}

void CTabbedFrame::SelectTabIndex(std::int32_t index) { SelectTabID(GetCaseIdAt(index)); }

void CTabbedFrame::SelectTab(CTabbedPane* page) {
  if (page != nullptr) {
    SelectTabID(page->GetID());
    return;
  }
  // Without a page the selection is cleared, and unlike a normal choice this sends no value
  // message.
  SetCase(CObjID{});
  Invalidate();
}

void CTabbedFrame::ShowTabID(CObjID id, bool show) { ShowTab(dynamic_cast<CTabbedPane*>(FindCase(id)), show); }

void CTabbedFrame::ShowTabIndex(std::int32_t index, bool show) { ShowTab(GetTab(index), show); }

void CTabbedFrame::ShowTab(CTabbedPane* page, bool show) {
  if (page == nullptr || page->IsShownInStrip() == show) return;
  // Hiding the current tab first moves the selection to the nearest shown tab on the left, then to
  // the nearest on the right. With tabs 1 to 4 and tab 3 current, the order tried is 2, 1, 4. If
  // none is shown, next stays 0.
  if (!show && page == GetCurrentTab()) {
    const std::int32_t hidden = IndexOf(page);
    std::int32_t next = 0;
    auto shownAt = [&](std::int32_t index) {
      const CTabbedPane* each = GetTab(index);
      return each != nullptr && each->IsShownInStrip();
    };
    for (std::int32_t index = hidden - 1; index >= 1 && next == 0; --index) {
      if (shownAt(index)) next = index;
    }
    for (std::int32_t index = hidden + 1; index <= CountTabs() && next == 0; ++index) {
      if (shownAt(index)) next = index;
    }
    SelectTabIndex(next);
  }
  page->SetShownInStrip(show);
  if (!show) page->Hide();
  // The frame has not changed, so without this the cached layout would still count the old set of
  // tabs.
  InvalidateTabLayout();
  Invalidate();
}

void CTabbedFrame::LayoutTabs(bool force) {
  const CRectL frame = GetFrameRect();
  // An unchanged frame means the places stored in the pages still hold, which makes this cheap to
  // call on every mouse move.
  if (!force && frame == cachedFrame_) return;
  cachedFrame_ = frame;
  const TabStripMetrics& m = metrics_;
  const CRegion strip(frame.left, frame.top, frame.right, std::min(frame.top + m.height - 1, frame.bottom));
  const std::int32_t start = frame.left + m.firstInset;
  const std::int32_t tabTop = frame.top + m.topInset;
  const std::int32_t tabBottom = frame.top + (IsIconBar() ? kIconBarTabBottom : m.height);
  const std::int32_t limit = frame.right - m.endInset;
  const std::int32_t shown = CountShownTabs();
  // The widest a single tab may be while each other shown tab keeps its spacing. With a row of
  // 200, three shown tabs and a spacing of 8, that is 184. The next line keeps it from falling
  // below the minimum width in a narrow frame.
  std::int32_t available = limit - start - (shown > 1 ? (shown - 1) * m.squeezeSpacing : 0);
  available = std::max(available, m.minimumWidth);

  std::vector<PlacedTab> tabs;
  CMeasuringPort measuring(this);
  std::int32_t x = start;
  std::int32_t lastOffset = 0;
  std::int32_t overflow = 0;
  for (std::int32_t index = 1; index <= CountTabs(); ++index) {
    CTabbedPane* page = GetTab(index);
    if (page == nullptr || !page->IsShownInStrip()) continue;
    std::int32_t width = 0;
    if (IsIconBar()) {
      width = m.minimumWidth >= kIconTabWidth + 1 ? m.minimumWidth
                                                  : (available < kIconTabWidth + 1 ? available : kIconTabWidth);
    } else {
      CString title;
      page->GetTitle(title);
      // Every title is measured in the current tab's font, whichever tab is selected, so a change
      // of selection does not shift the row.
      const std::int32_t wanted = measuring.Get().TextWidth(title, currentTabFont_, 0) + m.titleMargin;
      width = wanted < m.minimumWidth ? m.minimumWidth : std::min(wanted, available);
    }
    tabs.push_back({page, x, width});
    // Both values are overwritten for each shown tab, so after the loop they describe the last
    // one: its distance from the start and how far it runs past the limit.
    lastOffset = x - start;
    overflow = std::max(0, x + width - limit);
    x += width - m.overlap;
  }

  // A single tab has a lastOffset of 0 and is never squeezed; the test also protects the division.
  if (lastOffset > 0 && overflow > 0) SqueezeIntoRow(tabs, start, limit, m.squeezeSpacing, lastOffset, overflow);

  for (const PlacedTab& tab : tabs) {
    const CRectL rect{tab.left, tabTop, tab.left + tab.width, tabBottom};
    // The clickable area differs from the drawn one. An icon tab from 20 to 42 reacts from 18 to
    // 44, a text tab from 20 to 80 from 19 to 74; clipping to the strip then cuts off whatever
    // sticks out.
    const CRectL hit = IsIconBar() ? CRectL{rect.left - 2, tabTop, rect.right + 2, tabBottom}
                                   : CRectL{rect.left - 1, tabTop, rect.right - 6, tabBottom};
    tab.page->SetTabPlace(rect, CRegion(CRegion(hit), strip, CRegion::Operation::Intersect));
  }
}

template <class Visit>
CTabbedPane* CTabbedFrame::FirstInHitOrder(Visit&& visit) const {
  // Squeezed tabs overlap, so the order decides who gets the point: the current tab, then its left
  // neighbours outward, then its right ones. With five tabs and tab 3 current that is 3, 2, 1, 4,
  // 5. On either side the tab nearer the current one wins.
  auto tryAt = [&](std::int32_t index) -> CTabbedPane* {
    CTabbedPane* page = GetTab(index);
    return page != nullptr && page->IsShownInStrip() && visit(*page) ? page : nullptr;
  };
  const std::int32_t count = CountTabs();
  const std::int32_t current = GetCurrentTabIndex();
  const CTabbedPane* currentPage = GetTab(current);
  if (currentPage != nullptr && currentPage->IsShownInStrip()) {
    if (CTabbedPane* hit = tryAt(current)) return hit;
    for (std::int32_t index = current - 1; index >= 1; --index) {
      if (CTabbedPane* hit = tryAt(index)) return hit;
    }
    for (std::int32_t index = current + 1; index <= count; ++index) {
      if (CTabbedPane* hit = tryAt(index)) return hit;
    }
    return nullptr;
  }
  // Without a shown current tab there is no centre to start from, so the tabs are tried from first
  // to last.
  for (std::int32_t index = 1; index <= count; ++index) {
    if (CTabbedPane* hit = tryAt(index)) return hit;
  }
  return nullptr;
}

CTabbedPane* CTabbedFrame::TabAtPoint(const CPointD& where) {
  const CRectL frame = GetFrameRect();
  const CPointL point = Floor(where);
  const std::int32_t bottom = frame.top + (IsIconBar() ? kIconBarHitBottom : metrics_.height - 1);
  if (!Inside({frame.left, frame.top, frame.right, bottom}, point)) return nullptr;
  // The regions tested next are those LayoutTabs stored, so the layout must be up to date first.
  LayoutTabs(false);
  return FirstInHitOrder([&](const CTabbedPane& page) { return page.GetTabRegion().Contains(point); });
}

void CTabbedFrame::SetTabFonts(const CFont& currentTabFont, const CFont& otherTabFont) {
  currentTabFont_ = currentTabFont;
  otherTabFont_ = otherTabFont;
  // Tab widths depend on the current tab's font, so a redraw alone would leave titles in places of
  // the old size.
  InvalidateTabLayout();
  Invalidate();
}

void CTabbedFrame::SetHotTab(std::int32_t index) {
  if (index == hotTab_) return;
  // The index is stored even while the frame is invisible; just the redraw is skipped.
  hotTab_ = index;
  if (!IsVisible()) return;
  const CRectL image = CSwitchPane::GetImageRect();
  InvalidateRegion(CRegion(image.left, image.top, image.right, image.top + metrics_.height));
}

void CTabbedFrame::UpdateHotTab(const CPointD& point) { SetHotTab(IndexOf(TabAtPoint(point))); }

void CTabbedFrame::SetFlyoutState(std::int32_t state) {
  // The exclusive or finds the bits that differ, so setting the same state again, as happens on
  // each mouse move, causes no redraw.
  const std::int32_t changed = (state ^ flyoutState_) & (kFlyoutPressed | kFlyoutRollover);
  flyoutState_ = state;
  if (changed != 0 && IsVisible()) InvalidateRegion(CRegion(GetFlyoutRect()));
}

void CTabbedFrame::UpdateFlyoutRollover(const CPointD& point) {
  const CTabbedPane* current = GetCurrentTab();
  // The same conditions as in HandleStripClick: the button lights up just where a click would open
  // the menu.
  const bool over = current != nullptr && current->IsShownInStrip() && current->GetPageMenu() != nullptr &&
                    Inside(GetFlyoutRect(), Floor(point));
  SetFlyoutState(over ? flyoutState_ | kFlyoutRollover : flyoutState_ & ~kFlyoutRollover);
}

void CTabbedFrame::MouseMovedWithin(const CMouseEvent& event) {
  UpdateHotTab(event.where);
  UpdateFlyoutRollover(event.where);
}

void CTabbedFrame::MouseExited() {
  SetFlyoutState(flyoutState_ & ~kFlyoutRollover);
  SetHotTab(0);
}

void CTabbedFrame::ShowTip(const CMouseEvent& event) {
  if (IsIconBar()) {
    if (CTabbedPane* page = TabAtPoint(event.where)) {
      if (CTip* tip = page->FindTip(IsEnabled() ? CTip::kEnabledTip : CTip::kDisabledTip, CTip::kFallbackTip)) {
        CTip::ShowTip(tip);
        return;
      }
    }
  }
  CTip::HideCurrent();
}

void CTabbedFrame::Click(const CMouseClick& click) {
  if (!IsEnabled() || !IsViewActive()) return;
  // Clicks below the strip are not handled here.
  if (!Inside(StripRect(), Floor(click.where))) return;
  HandleStripClick(click);
}

// The flyout button is drawn over the end of the row, where squeezed tabs reach: a click on it opens the menu
// rather than selecting the tab beneath.
void CTabbedFrame::HandleStripClick(const CMouseClick& click) {
  if (CountTabs() == 0) return;
  LayoutTabs(false);
  CTabbedPane* current = GetCurrentTab();
  if (current != nullptr && current->IsShownInStrip() && current->GetPageMenu() != nullptr &&
      Inside(GetFlyoutRect(), Floor(click.where))) {
    PopUpPageMenu(click, *current->GetPageMenu());
    return;
  }
  if (CTabbedPane* page = TabAtPoint(click.where)) HandleTabClick(click, *page);
}

void CTabbedFrame::HandleTabClick(const CMouseClick& click, CTabbedPane& page) {
  // Set before the selection changes and kept until FinishTracking, which uses it to redraw the
  // same area.
  pressedTab_ = &page;
  CRegion pressed(page.GetTabRect());
  pressed.Offset(-1, -1);
  InvalidateRegion(pressed);
  SelectTab(&page);
  Invalidate();
  // The click is captured by value, so the tracker can still be given it after this method has
  // returned.
  StartTracking([this, click]() -> std::shared_ptr<CNonPollingTracker> {
    auto tracker = std::make_shared<CViewTracker>(*this, 0, nullptr, 0);
    tracker->SetClick(click);
    return tracker;
  });
}

void CTabbedFrame::FinishTracking(CViewTracker&) {
  // Tracking may end without a pressed tab, and then there is nothing to redraw.
  if (pressedTab_ == nullptr) return;
  CRegion pressed(pressedTab_->GetTabRect());
  pressed.Offset(-1, -1);
  InvalidateRegion(pressed);
  pressedTab_ = nullptr;
}

void CTabbedFrame::PopUpPageMenu(const CMouseClick& click, CMenu& menu) {
  if (menu.RefusesBarClick(click.time)) return;
  CTabbedPane* current = GetCurrentTab();
  // The menu's target is the current page, or the frame if there is none. If that one is on duty,
  // the current target takes its place, so commands reach the object that has the focus.
  CMessenger* target = current != nullptr ? static_cast<CMessenger*>(current) : static_cast<CMessenger*>(this);
  if (target->IsOnDuty() && CMessenger::GetCurrentTarget() != nullptr) target = CMessenger::GetCurrentTarget();
  const CRectL flyout = GetFlyoutRect();
  CPointD where{static_cast<double>(flyout.left + 1), static_cast<double>(flyout.bottom)};
  LocalToScreen(where);
  SetFlyoutState((flyoutState_ | kFlyoutPressed) & ~kFlyoutRollover);
  try {
    menu.PopUp(target, where);
  } catch (...) {
    // An exception from the menu must not leave the button drawn as pressed, so the state is
    // restored before it is passed on.
    SetFlyoutState(flyoutState_ & ~(kFlyoutPressed | kFlyoutRollover));
    throw;
  }
  SetFlyoutState(flyoutState_ & ~(kFlyoutPressed | kFlyoutRollover));
}

CBrush CTabbedFrame::GetBrush(CPointL* patternOrigin) const {
  if (HasBrush(IsEnabled())) return CSwitchPane::GetBrush(patternOrigin);
  // Without a brush of its own the frame takes that of the nearest supervisor that has one, each
  // asked for its own enabled state, so the strip matches its surroundings.
  for (const CView* view = GetSupervisor(); view != nullptr; view = view->GetSupervisor()) {
    if (view->HasBrush(view->IsEnabled())) return view->GetBrush(patternOrigin);
  }
  return *GetDrawTools(true)->GetBrush21();
}

bool CTabbedFrame::HasOwnBrush() const {
  // Also true when just a supervisor has a brush; it is false exactly when GetBrush falls back to
  // its last line.
  for (const CView* view = this; view != nullptr; view = view->GetSupervisor()) {
    if (view->HasBrush(view->IsEnabled())) return true;
  }
  return false;
}

void CTabbedFrameBuilder::MeasureSpec(CView* parent, CBuildContext& context) {
  const std::int32_t style = ReadTabStyle(context, kTabStyle_Default);
  const std::int32_t strip = StripHeight(parent, style, ReadBoldLabelFont(context));
  // The smallest frame has no room for a page: 2 pixels on each side, plus the strip. A strip of
  // 18 gives a height of 22 and a top margin of 20. These defaults must be set before the base
  // class measures.
  if (!CBuildContext::IsGiven(context.width)) context.width = 4;
  if (!CBuildContext::IsGiven(context.height)) context.height = strip + 4;
  TakeUnsetMargins(context, {2, strip + 2, 2, 2});
  CPaneBuilder<CTabbedFrame, CPaneBuilder<CPane>>::MeasureSpec(parent, context);
}

CViewBuilderBase* CTabbedFrameBuilderAnchor() { return &TabbedFrameBuilder(); }

}  // namespace Tarvo
