// CZoomProgressCombo: a strip under a preview that holds a zoom panel at its left and a progress bar to its right,
// for dialogs that show the zoom and the progress of a computation on one line. It lays out and paints its
// background; its children do the rest.
#pragma once

#include <cstdint>

#include "framework/layout/view_builder.h"
#include "framework/views/pane.h"

namespace Tarvo {

class CZoomPanel;
class CSystemProgress;

class CZoomProgressCombo : public CPane {
 public:
  // "in_scroll_gap", as the zoom panel's.
  CZoomProgressCombo(CView* supervisor, CBuildContext& description);
  ~CZoomProgressCombo() override;

  // The image rectangle, one pixel wider to the left and downwards in a scroll gap.
  virtual CRectL GetBackgroundRect() const;

  CPointL GetMinimumSize() const override;
  CPointL GetPreferredSize() const override { return GetMinimumSize(); }
  CBrush GetBrush(CPointL* patternOrigin) const override;
  void Draw(const CUpdateArea& area) override;

  bool IsInScrollGap() const { return inScrollGap_; }
  CZoomPanel* GetZoomPanel() const;
  CSystemProgress* GetProgress() const;

 private:
  void MakeChildren();

  bool inScrollGap_ = false;
};

// "Tarvo/ZoomProgressCombo/Zoom" and "Tarvo/ZoomProgressCombo/Progress".
CObjID ZoomComboZoomID();
CObjID ZoomComboProgressID();

// The module-wide width that a combo adds to its zoom panel when a layout does not size it; the dialogs set 80.
std::int32_t GetZoomComboDefaultWidth();
void SetZoomComboDefaultWidth(std::int32_t width);
CPointL ZoomComboDefaultSize(bool inScrollGap);

class CZoomProgressComboBuilder : public CPaneBuilder<CZoomProgressCombo, CPaneBuilder<CPane>> {
 public:
  using CPaneBuilder<CZoomProgressCombo, CPaneBuilder<CPane>>::CPaneBuilder;
  // "kZoomCombo_DefaultWidth".
  void DefineConstants(CBuildContext& context) override;
  void MeasureSpec(CView* parent, CBuildContext& context) override;
};

CViewBuilderBase* CZoomProgressComboBuilderAnchor();

}  // namespace Tarvo
