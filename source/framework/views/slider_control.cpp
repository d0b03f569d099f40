/*
 * Holds the shared logic of the slider model: forcing a value into its range, and setting a value
 * with a change message through the control's pane.
 */
#include "framework/views/slider_control.h"

#include "framework/core/process/process.h"
#include "framework/views/pane.h"
#include "framework/views/value_message.h"

namespace Tarvo {

void CSliderControl::SetValueAndNotify(double value, bool force) {
  const double old = GetValue();
  SetValueRange(value, GetMinimum(), GetMaximum());
  const double now = GetValue();
  // Compared after storing, so constraining counts: at 10 in a range of 0 to 10, setting 15 sends
  // nothing unless forced.
  if (!force && now == old) return;
  // A control that is not a pane keeps the new value but sends no message.
  auto* pane = dynamic_cast<CPane*>(this);
  if (pane == nullptr) return;
  CProcess* process = GetProcess();
  CValMsg<CNumber> message(pane, process != nullptr ? process->GetCurrentModifiers() : CKeyboardMod(),
                           process != nullptr ? process->GetCurrentEventTime() : CSystemTime(), GetControlID(),
                           kPhaseCommitted);
  message.value = now;
  message.oldValue = old;
  message.oldValue2 = old;
  pane->PassValue(message);
}

void CSliderControl::Constrain() {
  if (minimum_ > maximum_) maximum_ = minimum_;
  if (value_ >= minimum_) {
    if (maximum_ < value_) value_ = maximum_;
  } else {
    value_ = minimum_;
  }
}

}  // namespace Tarvo
