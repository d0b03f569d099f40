// What the menu pop-up and the well pop-up share about opening their menu: the point at fractions of a rectangle
// where it opens and the fractions of the menu placed there, and the pressed face while it is open.
#pragma once

#include <cstdint>

#include "framework/core/geometry/point.h"
#include "framework/core/geometry/rect.h"
#include "framework/views/menu.h"

namespace Tarvo {

class CBuildContext;

class CPopupPlacement {
 public:
  // "popup_pos_x" (0), "popup_pos_y" (1), "menu_pos_x" and "menu_pos_y" (0): the bottom-left corner by default.
  explicit CPopupPlacement(CBuildContext& description);

  void Set(double popupX, double popupY, double menuX, double menuY);
  void GetPopupPoint(const CRectL& rect, CPointL& point, double& menuX, double& menuY) const;

 private:
  CPointD popupPos_;
  CPointD menuPos_;
};

// Pops the menu up at the pane's pop-up point on its image rectangle, with the pane as its target, and shows the
// pane pressed while the menu is open; when it closes, also by a throw, the state is the one before without hover.
template <class Pane>
void PopUpPressed(Pane& pane, CMenu& menu) {
  CPointL point;
  double menuX = 0;
  double menuY = 0;
  pane.GetPopupPoint(pane.GetImageRect(), point, menuX, menuY);
  CPointD where{static_cast<double>(point.x), static_cast<double>(point.y)};
  pane.LocalToScreen(where);
  std::uint32_t before = 0;
  pane.GetPopupState(before);
  pane.SetPopupState(before | Pane::kPressed);
  try {
    menu.PopUp(&pane, where);
  } catch (...) {
    pane.SetPopupState(before & ~Pane::kHover);
    throw;
  }
  pane.SetPopupState(before & ~Pane::kHover);
}

}  // namespace Tarvo
