/*
 * Turns the four placement attributes into the point where a menu opens, and keeps them as
 * fractions so that the point follows the rectangle's size.
 */
#include "framework/controls/popups/popup_placement.h"

#include "framework/layout/attribute_readers.h"

namespace Tarvo {

CPopupPlacement::CPopupPlacement(CBuildContext& description)
    : popupPos_{ReadDoubleAttribute(description, "popup_pos_x", 0), ReadDoubleAttribute(description, "popup_pos_y", 1)},
      menuPos_{ReadDoubleAttribute(description, "menu_pos_x", 0), ReadDoubleAttribute(description, "menu_pos_y", 0)} {}

void CPopupPlacement::Set(double popupX, double popupY, double menuX, double menuY) {
  popupPos_ = {popupX, popupY};
  menuPos_ = {menuX, menuY};
}

void CPopupPlacement::GetPopupPoint(const CRectL& rect, CPointL& point, double& menuX, double& menuY) const {
  // With the defaults 0 and 1, a rectangle at left 10 and top 5 that is 50 wide and 20 high gives
  // the point 10, 25. The cast drops a fraction of a pixel.
  point = {static_cast<std::int32_t>(rect.left + rect.Width() * popupPos_.x),
           static_cast<std::int32_t>(rect.top + rect.Height() * popupPos_.y)};
  menuX = menuPos_.x;
  menuY = menuPos_.y;
}

}  // namespace Tarvo
