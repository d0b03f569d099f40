// A tabbed frame shows one of its pages (CTabbedPane cases) below a strip of tabs with which the user picks the
// page: a row of text tabs, or a bar of icon tabs with the current page's title as a caption. The frame lays out,
// draws and hit-tests the strip, selects a page on the mouse-down of its tab, shows the tab under the pointer and
// offers the current page's menu from a small flyout button. Pages are numbered from 1 in child order; 0 is none.
//
// The frame answers the image-rectangle query with its content rectangle, the area the pages fill; the strip and
// the border lie between it and the image rectangle that the view stores.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/drawing/font.h"
#include "framework/layout/view_builder.h"
#include "framework/views/panes/switch_pane.h"

namespace Tarvo {

class CMenu;
class CSystemPort;
class CTabbedPane;

enum ETabStyle : std::int32_t {
  kTabStyle_Default = 0,
  kTabStyle_IconBar = 1,
};

// The strip's measures for one style.
struct TabStripMetrics {
  std::int32_t height;          // H
  std::int32_t firstInset;      // L, of the first tab from the left
  std::int32_t endInset;        // E, of the row's end from the right
  std::int32_t topInset;        // T, of the tabs from the top
  std::int32_t squeezeSpacing;  // S, kept between squeezed tabs
  std::int32_t titleMargin;     // P, added to a title's width
  std::int32_t minimumWidth;    // M
  std::int32_t overlap;         // O, of neighbouring tabs
};

// Text tabs are 18 pixels high, 28 with the host's large tabs; the icon bar is its caption font's height + 30.
TabStripMetrics MakeTabStripMetrics(std::int32_t style, bool largeTabs, std::int32_t captionFontHeight);

class CTabbedFrame : public CSwitchPane {
 public:
  // Flyout state bits.
  static constexpr std::int32_t kFlyoutPressed = 0x2;
  static constexpr std::int32_t kFlyoutRollover = 0x4;
  static constexpr std::int32_t kFlyoutWidth = 18;
  // The icon bar's tabs end this far below the frame's top, and its caption follows.
  static constexpr std::int32_t kIconBarTabBottom = 25;

  // The switch pane's attributes, then "tab_style" and "label_font" for both tab fonts.
  CTabbedFrame(CView* supervisor, CBuildContext& description);
  ~CTabbedFrame() override;

  virtual std::int32_t CountTabs() const { return CountCases(); }
  virtual std::int32_t CountShownTabs() const;
  virtual CTabbedPane* GetTab(std::int32_t index) const;
  virtual CTabbedPane* GetCurrentTab() const;
  virtual std::int32_t GetCurrentTabIndex() const { return GetCurrentIndex(); }
  virtual CRectL GetFrameRect() const;
  virtual CRectL GetFlyoutRect() const;
  // Shows the page of the id and tells the supervisors with a value message of phase 2; nothing when it is current.
  virtual void SelectTabID(CObjID id);
  virtual void SelectTabIndex(std::int32_t index);
  // A null page shows none.
  virtual void SelectTab(CTabbedPane* page);
  virtual void ShowTabID(CObjID id, bool show);
  virtual void ShowTabIndex(std::int32_t index, bool show);
  // Hiding the current page first selects the nearest shown page to its left, else to its right, else none.
  virtual void ShowTab(CTabbedPane* page, bool show);
  virtual void InvalidateTabLayout() { cachedFrame_ = CRectL{}; }
  // Places the tabs of the shown pages; without force only when the frame rectangle changed.
  virtual void LayoutTabs(bool force);
  virtual void DrawTab(CTabbedPane& page, const CRegion& region, bool current, bool hasMenu);
  virtual void DrawTabStrip(const CRegion& region);
  virtual void DrawContentBackground(const CRegion& region);
  virtual void SetTabFonts(const CFont& currentTabFont, const CFont& otherTabFont);
  virtual CTabbedPane* TabAtPoint(const CPointD& point);
  virtual void SetHotTab(std::int32_t index);
  virtual void UpdateHotTab(const CPointD& point);
  virtual std::int32_t GetFlyoutState() const { return flyoutState_; }
  virtual void SetFlyoutState(std::int32_t state);
  virtual void UpdateFlyoutRollover(const CPointD& point);
  virtual void HandleTabClick(const CMouseClick& click, CTabbedPane& page);
  virtual void PopUpPageMenu(const CMouseClick& click, CMenu& menu);
  virtual void HandleStripClick(const CMouseClick& click);

  CRectL GetImageRect() const override;
  // The image rectangle that the view stores, from which the builder's margins place the pages.
  CRectL GetStoredImageRect() const { return CSwitchPane::GetImageRect(); }
  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void MouseExited() override;
  void ShowTip(const CMouseEvent& event) override;
  void Click(const CMouseClick& click) override;
  void FinishTracking(CViewTracker& tracker) override;

  std::int32_t GetTabStyle() const { return tabStyle_; }
  const TabStripMetrics& GetMetrics() const { return metrics_; }
  std::int32_t GetHotTab() const { return hotTab_; }
  CTabbedPane* GetPressedTab() const { return pressedTab_; }
  const CFont& GetCurrentTabFont() const { return currentTabFont_; }
  const CFont& GetOtherTabFont() const { return otherTabFont_; }

 private:
  bool IsIconBar() const { return tabStyle_ == kTabStyle_IconBar; }
  bool IsLiveFrame() const { return IsEnabled() && IsViewActive(); }
  CRectL StripRect() const;
  // The frame or one of its supervisors has its own brush for its enabled state.
  bool HasOwnBrush() const;
  std::int32_t IndexOf(const CTabbedPane* page) const;
  // The shown pages in the order in which a point is tried against their tabs.
  template <class Visit>
  CTabbedPane* FirstInHitOrder(Visit&& visit) const;
  void DrawIconBarStrip(CSystemPort& port, const CRegion& region);
  void DrawTextStrip(CSystemPort& port, const CRegion& region);
  void DrawTabs(const CRegion& region);
  void DrawIconTab(CSystemPort& port, CTabbedPane& page, bool current);
  void DrawTextTab(CSystemPort& port, CTabbedPane& page, bool current, bool hasMenu);

  std::int32_t tabStyle_;
  CFont otherTabFont_;
  CFont currentTabFont_;
  TabStripMetrics metrics_;
  CRectL cachedFrame_;
  CTabbedPane* pressedTab_ = nullptr;
  std::int32_t hotTab_ = 0;
  std::int32_t flyoutState_ = 0;
  CSystemPort* drawingPort_ = nullptr;
};

class CTabbedFrameBuilder : public CPaneBuilder<CTabbedFrame, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CTabbedFrame, CPaneBuilder<CPane>>::CPaneBuilder;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CTabbedFrameBuilderAnchor();

}  // namespace Tarvo
