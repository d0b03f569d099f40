#include "dialogs/base/parameter_bindings.h"

#include "dialogs/base/value_phases.h"
#include "framework/views/slider_control.h"
#include "framework/views/value_message.h"
#include "framework/views/view.h"

namespace Project {
namespace {

Tarvo::CSliderControl* FindSliderControl(Tarvo::CView& dialog, Tarvo::CObjID control) {
  return dynamic_cast<Tarvo::CSliderControl*>(dialog.FindSubView(control, true));
}

}  // namespace

std::optional<std::int32_t> EditedWholeValue(Tarvo::CValueMessage& message, Tarvo::CObjID control) {
  if (message.GetWhat() != control) return std::nullopt;
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr || !IsEditPhase(number->GetPhase())) return std::nullopt;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return std::nullopt;
  return value;
}

bool ShowControlValue(Tarvo::CView& dialog, Tarvo::CObjID control, double value) {
  Tarvo::CSliderControl* slider = FindSliderControl(dialog, control);
  if (slider == nullptr) return false;
  slider->SetValue(value);
  return true;
}

std::optional<ControlRange> FindControlRange(Tarvo::CView& dialog, Tarvo::CObjID control) {
  const Tarvo::CSliderControl* slider = FindSliderControl(dialog, control);
  if (slider == nullptr) return std::nullopt;
  return ControlRange{slider->GetMinimum(), slider->GetMaximum(), slider->GetValue()};
}

}  // namespace Project
