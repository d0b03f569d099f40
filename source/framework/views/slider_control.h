// The value model of every slider-like control, carried beside its pane or window base: a value and its range.
// Each concrete control supplies its identity and the one store of a value triple that also updates its look;
// none of the setters sends a message, only SetValueAndNotify and the controls' own interaction do.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

class CSliderControl {
 public:
  // Stored as given, not constrained.
  CSliderControl(double value, double minimum, double maximum) : value_(value), minimum_(minimum), maximum_(maximum) {}
  CSliderControl(const CSliderControl&) = delete;
  CSliderControl& operator=(const CSliderControl&) = delete;

  virtual CObjID GetControlID() const = 0;
  virtual void SetControlID(CObjID id) = 0;
  virtual double GetValue() const { return value_; }
  virtual double GetMinimum() const { return minimum_; }
  virtual double GetMaximum() const { return maximum_; }
  virtual void SetValue(double value) { SetValueRange(value, GetMinimum(), GetMaximum()); }
  virtual void SetMinimum(double minimum) { SetValueRange(GetValue(), minimum, GetMaximum()); }
  virtual void SetMaximum(double maximum) { SetValueRange(GetValue(), GetMinimum(), maximum); }
  virtual void SetRange(double minimum, double maximum) { SetValueRange(GetValue(), minimum, maximum); }
  // Stores the triple, constrains it and updates the control's look; sends nothing.
  virtual void SetValueRange(double value, double minimum, double maximum) = 0;
  // Sets the value and, when it changed or when forced, sends a committed change from the control's pane.
  virtual void SetValueAndNotify(double value, bool force);
  // The maximum is raised to the minimum; the value is brought into the range, a value that is not a number to
  // the minimum.
  virtual void Constrain();

 protected:
  // Only ever destroyed as part of the control that carries it.
  virtual ~CSliderControl() = default;

  double value_;
  double minimum_;
  double maximum_;
};

}  // namespace Tarvo
