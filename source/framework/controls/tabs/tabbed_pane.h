// One page of a tabbed frame: a case pane with an icon for its tab, an optional menu that the frame offers while
// the page is current, and the tab's place in the strip, which the frame's layout writes. A page can be left out
// of the strip (not shown) and still be a case of the frame.
#pragma once

#include <cstdint>

#include "framework/core/geometry/rect.h"
#include "framework/core/geometry/region.h"
#include "framework/drawing/pictures/picture_set.h"
#include "framework/views/panes/switch_pane.h"

namespace Tarvo {

class CMenu;

class CTabbedPane : public CCasePane {
 public:
  // The case pane's attributes, then "icon". A page that the layout gave no tip of its own shows its title.
  CTabbedPane(CView* supervisor, CBuildContext& description);
  // A page made by the program: no icon, and its title as its tip.
  CTabbedPane(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
              const CString& title);
  ~CTabbedPane() override;

  virtual const CPictureSet& GetIcon() const { return icon_; }
  virtual void SetIcon(const CPictureSet& icon) { icon_ = icon; }
  virtual CMenu* GetPageMenu() const { return pageMenu_; }
  // The menu is not owned.
  virtual void SetPageMenu(CMenu* menu) { pageMenu_ = menu; }
  // The page's tips become one tip with its title.
  virtual void UpdateTip();

  // The tab, in the frame's coordinates.
  CRectL GetTipBounds(const CTip& tip) const override;
  // The frame shows the tabs' tips; a page only hides the current one.
  void ShowTip(const CMouseEvent& event) override;

  const CRectL& GetTabRect() const { return tabRect_; }
  const CRegion& GetTabRegion() const { return tabRegion_; }
  void SetTabPlace(const CRectL& rect, const CRegion& region) {
    tabRect_ = rect;
    tabRegion_ = region;
  }
  bool IsShownInStrip() const { return shown_; }
  void SetShownInStrip(bool shown) { shown_ = shown; }

 private:
  CMenu* pageMenu_ = nullptr;
  CPictureSet icon_;
  CRectL tabRect_;
  CRegion tabRegion_;
  bool shown_ = true;
};

class CTabbedPaneBuilder : public CPaneBuilder<CTabbedPane, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CTabbedPane, CPaneBuilder<CPane>>::CPaneBuilder;
};

CViewBuilderBase* CTabbedPaneBuilderAnchor();

}  // namespace Tarvo
