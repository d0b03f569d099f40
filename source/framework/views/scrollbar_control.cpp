/*
 * Completes the scroll bar's value model, storing page and step sizes unchecked and bringing the
 * value into its range.
 */
#include "framework/views/scrollbar_control.h"

namespace Tarvo {

CScrollbarControl::CScrollbarControl(double value, double minimum, double maximum, double page, double buttonIncrement,
                                     double pageIncrement)
    : CSliderControl(value, minimum, maximum),
      page_(page),
      buttonIncrement_(buttonIncrement),
      pageIncrement_(pageIncrement) {
  Constrain();
}

}  // namespace Tarvo
