// CZoomPanel: the small zoom control under a dialog's preview: a minus and a plus button, then a field that shows
// the zoom as a percentage and opens the zoom menu when clicked. It only displays: the buttons send their commands
// up the chain, and the dialog applies them to its preview and tells the panel the new zoom.
#pragma once

#include <cstdint>

#include "framework/core/messaging/flags.h"
#include "framework/core/text/string.h"
#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CIconButton;
class CMenu;

class CZoomPanel : public CPane {
 public:
  // State flags: the menu is open (the field shows pressed), and the highlight.
  static constexpr std::uint32_t kMenuOpen = 2;
  static constexpr std::uint32_t kHighlight = 4;
  static constexpr std::int32_t kButtonWidth = 19;
  static constexpr std::int32_t kArrowWidth = 19;
  static constexpr std::int32_t kHeight = 18;

  // "in_scroll_gap": the panel sits beside a horizontal scroll bar and is as tall as one.
  CZoomPanel(CView* supervisor, CBuildContext& description);
  CZoomPanel(CView* supervisor, const CRectL& frame, std::uint32_t options, std::uint32_t binding, CObjID id,
             bool inScrollGap);
  ~CZoomPanel() override;

  virtual CIconButton* GetPlusButton() const;
  virtual CIconButton* GetMinusButton() const;
  virtual CRectL GetPanelRect() const { return GetImageRect(); }
  // The rectangle right of the two buttons.
  virtual CRectL GetTextRect() const;
  // The right 19 pixels.
  virtual CRectL GetArrowRect() const;
  virtual CRectL GetButtonsRect() const;
  virtual double GetZoom() const { return zoom_; }
  virtual void SetZoom(double zoom);
  virtual CMenu* GetZoomMenu() const { return zoomMenu_; }
  // Not owned.
  virtual void SetZoomMenu(CMenu* menu);
  virtual void SetBusy(bool busy) { busy_ = busy; }
  virtual bool IsBusy() const { return busy_; }
  virtual std::uint32_t GetState() const { return state_.Get(); }
  // Only the menu-open and highlight flags are taken.
  virtual void SetState(std::uint32_t flags);
  virtual void ClearHighlight() { SetState(state_.Get() & ~kHighlight); }

  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override { ClearHighlight(); }
  void MouseMovedWithin(const CMouseEvent&) override { ClearHighlight(); }
  void ContextMouseMovedWithin(const CMouseEvent&) override { ClearHighlight(); }
  void MouseExited() override { ClearHighlight(); }
  // A click on the field opens the zoom menu below the field's right edge.
  void Click(const CMouseClick& click) override;
  // The minus and plus icons grow with the host's interface scale.
  bool AllowsIconScaling() const override { return true; }

  bool IsInScrollGap() const { return inScrollGap_; }
  // The interface scale, or 1 when the panel is marked not to scale; a built-in length of the panel (a button's
  // width, the arrow's, the height) times it.
  double GetScale() const;
  std::int32_t Scaled(std::int32_t length) const;
  // "100%" for a zoom of 1: the percentage to one decimal place, without trailing zeros.
  CString GetZoomText() const;

 private:
  void MakeButtons();

  double zoom_ = 1.0;
  CString textPattern_;
  CMenu* zoomMenu_ = nullptr;
  CFlags<std::uint32_t> state_;
  bool inScrollGap_ = false;
  bool busy_ = false;
};

// "Tarvo/ZoomPanel/DecButton" and "Tarvo/ZoomPanel/IncButton", the commands of the minus and plus buttons.
CObjID ZoomPanelDecButtonID();
CObjID ZoomPanelIncButtonID();

// The module-wide default width of a panel that a layout does not size; the dialogs set 30.
std::int32_t GetZoomPanelDefaultWidth();
void SetZoomPanelDefaultWidth(std::int32_t width);
// The size a layout gives a panel that it does not size, at the scale given.
CPointL ZoomPanelDefaultSize(bool inScrollGap, double scale = 1.0);
// The narrowest a panel may be at the scale: its two buttons, its arrow and a field of the default width.
std::int32_t ZoomPanelLeastWidth(double scale);

class CZoomPanelBuilder : public CPaneBuilder<CZoomPanel, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CZoomPanel, CPaneBuilder<CPane>>::CPaneBuilder;
  // "kZoomPanel_DefaultWidth".
  void DefineConstants(CBuildContext& context) override;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CZoomPanelBuilderAnchor();

}  // namespace Tarvo
