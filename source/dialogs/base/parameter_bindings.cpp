#include "dialogs/base/parameter_bindings.h"

#include "dialogs/base/value_phases.h"
#include "framework/controls/group_pane.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/views/slider_control.h"
#include "framework/views/value_message.h"
#include "framework/views/view.h"

namespace Project {
namespace {

Tarvo::CSliderControl* FindSliderControl(Tarvo::CView& dialog, Tarvo::CObjID control) {
  return dynamic_cast<Tarvo::CSliderControl*>(dialog.FindSubView(control, true));
}

Tarvo::CEditNumber* FindNumberField(Tarvo::CView& dialog, Tarvo::CObjID control) {
  return dynamic_cast<Tarvo::CEditNumber*>(dialog.FindSubView(control, true));
}

Tarvo::CGroupPane* FindGroup(Tarvo::CView& dialog, Tarvo::CObjID group) {
  return dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(group, true));
}

bool TakesPhase(DragEdits drag, std::int32_t phase) {
  switch (drag) {
    case DragEdits::Followed:
      return IsEditPhase(phase);
    case DragEdits::AtEnd:
      return IsEditPhaseOutsideTracking(phase);
    case DragEdits::Once:
      return IsEditPhaseOutsideTracking(phase) || phase == Tarvo::kPhaseTrackEnd;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> EditedWholeValue(Tarvo::CValueMessage& message, Tarvo::CObjID control, DragEdits drag) {
  if (message.GetWhat() != control) return std::nullopt;
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr) return std::nullopt;
  if (!TakesPhase(drag, number->GetPhase())) return std::nullopt;
  const std::int32_t value = WholeUnits(number->value);
  if (value == WholeUnits(number->oldValue)) return std::nullopt;
  return value;
}

Tarvo::CValMsg<Tarvo::CNumber>* EditOutsideDrag(Tarvo::CValueMessage& message, bool& dragging) {
  auto* number = dynamic_cast<Tarvo::CValMsg<Tarvo::CNumber>*>(&message);
  if (number == nullptr) return nullptr;
  const std::int32_t phase = number->GetPhase();
  if (phase == Tarvo::kPhaseTrackBegin) {
    dragging = true;
    return nullptr;
  }
  if (phase == Tarvo::kPhaseTrackEnd) {
    dragging = false;
    return number;
  }
  return !dragging && IsEditPhaseOutsideTracking(phase) ? number : nullptr;
}

bool ShowControlValue(Tarvo::CView& dialog, Tarvo::CObjID control, double value) {
  if (Tarvo::CSliderControl* slider = FindSliderControl(dialog, control)) {
    slider->SetValue(value);
    return true;
  }
  if (Tarvo::CEditNumber* field = FindNumberField(dialog, control)) {
    field->SetValue(value);
    return true;
  }
  return false;
}

std::optional<std::int32_t> ShownWholeValue(Tarvo::CView& dialog, Tarvo::CObjID control) {
  if (Tarvo::CSliderControl* slider = FindSliderControl(dialog, control)) return WholeUnits(slider->GetValue());
  if (Tarvo::CEditNumber* field = FindNumberField(dialog, control)) return WholeUnits(field->GetValue());
  return std::nullopt;
}

std::optional<ControlRange> FindControlRange(Tarvo::CView& dialog, Tarvo::CObjID control) {
  if (const Tarvo::CSliderControl* slider = FindSliderControl(dialog, control)) {
    return ControlRange{slider->GetMinimum(), slider->GetMaximum(), slider->GetValue()};
  }
  if (Tarvo::CEditNumber* field = FindNumberField(dialog, control)) {
    return ControlRange{field->GetMinimum(), field->GetMaximum(), field->GetValue()};
  }
  return std::nullopt;
}

std::optional<Tarvo::CObjID> ChosenRadio(Tarvo::CValueMessage& message) {
  auto* choice = dynamic_cast<Tarvo::CValMsg<Tarvo::CObjID>*>(&message);
  if (choice == nullptr) return std::nullopt;
  return choice->value;
}

bool SelectRadio(Tarvo::CView& dialog, Tarvo::CObjID group, Tarvo::CObjID radio) {
  Tarvo::CGroupPane* pane = FindGroup(dialog, group);
  if (pane == nullptr) return false;
  pane->SetSelectedID(radio);
  return true;
}

std::optional<Tarvo::CObjID> SelectedRadio(Tarvo::CView& dialog, Tarvo::CObjID group) {
  const Tarvo::CGroupPane* pane = FindGroup(dialog, group);
  if (pane == nullptr) return std::nullopt;
  return pane->GetSelectedID();
}

}  // namespace Project
