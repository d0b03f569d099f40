// CMenuBarPane: a menu bar drawn inside a window. It lays the titles of a menu bar's menus out left to right in
// the menu-bar font and pops a title's menu up below it when the title is clicked. It reads the bar's menus
// directly and never needs the bar's native menu. The layout is computed lazily by every drawing, mouse and cursor
// entry point and stays valid until InvalidateLayout or another bar.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/drawing/font.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CMenu;
class CMenuBarBase;
class CViewBuilderBase;

class CMenuBarPane : public CPane {
 public:
  // Open and highlighted index; -1 for none.
  using State = std::pair<std::int32_t, std::int32_t>;

  // From a layout: the fonts from "menu_bar_font" and "menu_font", each else "control_font".
  CMenuBarPane(CView* supervisor, CBuildContext& description);
  // Without a layout: both fonts are the control font.
  CMenuBarPane(CView* supervisor, const CRectL& frame, std::uint32_t binding);
  ~CMenuBarPane() override;

  CMenuBarBase* GetMenuBar() const { return menuBar_; }
  virtual void SetMenuBar(CMenuBarBase* bar);
  virtual void InvalidateLayout();
  // The messenger given to a popped-up menu; null lets the menu use the current target.
  virtual CMessenger* GetMenuTarget() { return nullptr; }
  virtual CRectL GetTitleRect(std::int32_t index) const;
  // The title rectangle widened by the spacing on both sides, over the pane's full height.
  virtual CRectL GetHighlightRect(std::int32_t index) const;
  virtual void InvalidateTitle(std::int32_t index, bool immediately);
  virtual State GetState() const { return {openIndex_, highlightedIndex_}; }
  virtual void SetState(State state);
  // The first title whose highlight rectangle holds the point; -1 for none.
  virtual std::int32_t FindTitle(const CPointD& point) const;
  virtual void ClearHighlight() { SetState({openIndex_, -1}); }
  virtual void TrackHover(const CMouseEvent& event);
  virtual void Layout(bool force);

  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;
  void MouseEntered() override;
  void MouseExited() override;
  void MouseMovedWithin(const CMouseEvent& event) override;
  void ContextMouseMovedWithin(const CMouseEvent& event) override;
  void AdjustCursor(const CMouseEvent& event) override;
  void AdjustContextCursor(const CMouseEvent& event) override { AdjustCursor(event); }
  void Click(const CMouseClick& click) override;
  void ContextClick(const CMouseClick& click) override { Click(click); }

  // The title entries as laid out: x offset from the image's left edge and width.
  struct Entry {
    std::int32_t x = 0;
    std::int32_t width = 0;
  };
  const std::vector<Entry>& GetEntries() const { return entries_; }
  std::int32_t GetSpacing() const { return spacing_; }

 protected:
  // The title shown for a menu: its text, mnemonic markers included.
  virtual CString GetTitleText(const CMenu& menu) const;

 private:
  bool IsLive() const override;

  CMenuBarBase* menuBar_ = nullptr;
  CFont menuBarFont_;
  CFont menuFont_;
  std::vector<Entry> entries_;
  std::int32_t openIndex_ = -1;
  std::int32_t highlightedIndex_ = -1;
  std::int32_t firstOffset_ = 0;
  std::int32_t textTop_ = 0;
  std::int32_t textHeight_ = 0;
  std::int32_t spacing_ = 0;
  bool layoutValid_ = false;
};

// The builder "CMenuBarPane": an unset width becomes 100 and an unset height 23.
CViewBuilderBase* CMenuBarPaneBuilderAnchor();

}  // namespace Tarvo
