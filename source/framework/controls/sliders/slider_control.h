// The value model of every slider-like control: a value between a minimum and a maximum, carried beside the
// control's pane or window base. Dialogs reach any slider through it by a dynamic cast. The setters only store and
// redraw; SetValueAndNotify and the controls' own interaction send the value messages.
#pragma once

#include "framework/core/registry/identifiers.h"

namespace Tarvo {

class CSliderControl {
 public:
  // Stored as given; the concrete control constrains.
  CSliderControl(double value, double minimum, double maximum) : value_(value), minimum_(minimum), maximum_(maximum) {}
  CSliderControl(const CSliderControl&) = delete;
  CSliderControl& operator=(const CSliderControl&) = delete;

  // The identifier of the control's messenger.
  virtual CObjID GetControlID() const = 0;
  virtual void SetControlID(CObjID id) = 0;
  virtual double GetValue() const { return value_; }
  virtual double GetMinimum() const { return minimum_; }
  virtual double GetMaximum() const { return maximum_; }
  virtual void SetValue(double value) { SetValueRange(value, GetMinimum(), GetMaximum()); }
  virtual void SetMinimum(double minimum) { SetValueRange(GetValue(), minimum, GetMaximum()); }
  virtual void SetMaximum(double maximum) { SetValueRange(GetValue(), GetMinimum(), maximum); }
  virtual void SetRange(double minimum, double maximum) { SetValueRange(GetValue(), minimum, maximum); }
  // Stores the three, constrains them and updates the appearance; sends nothing.
  virtual void SetValueRange(double value, double minimum, double maximum) = 0;
  // Sets the value and, when it changed or force is set, sends a committed value message from the control's
  // pane. A control that is not a pane sends nothing.
  virtual void SetValueAndNotify(double value, bool force);
  // The maximum is raised to the minimum, then the value is put inside; a value that is not a number becomes the
  // minimum.
  virtual void Constrain();

 protected:
  // Only ever destroyed as part of the control that carries it.
  virtual ~CSliderControl() = default;

  double value_;
  double minimum_;
  double maximum_;
};

}  // namespace Tarvo
