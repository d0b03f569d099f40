// The value model of every scroll bar: the slider model with the extent that the knob stands for and the two step
// sizes of the arrows and the page areas. Each scroll bar class supplies SetValues, which also stores the range.
#pragma once

#include "framework/views/slider_control.h"

namespace Tarvo {

class CScrollbarControl : public CSliderControl {
 public:
  // The values are constrained.
  CScrollbarControl(double value, double minimum, double maximum, double page, double buttonIncrement,
                    double pageIncrement);

  virtual double GetPage() const { return page_; }
  virtual double GetButtonIncrement() const { return buttonIncrement_; }
  virtual double GetPageIncrement() const { return pageIncrement_; }
  virtual void SetPage(double page) { SetValues(GetValue(), GetMinimum(), GetMaximum(), page); }
  virtual void SetButtonIncrement(double step) { buttonIncrement_ = step; }
  virtual void SetPageIncrement(double step) { pageIncrement_ = step; }
  virtual void SetValues(double value, double minimum, double maximum, double page) = 0;

  void SetValueRange(double value, double minimum, double maximum) override {
    SetValues(value, minimum, maximum, page_);
  }

 protected:
  double page_;
  double buttonIncrement_;
  double pageIncrement_;
};

}  // namespace Tarvo
