// Which control of a dialog edits which whole-number parameter, and what every dialog does with such a parameter:
// the range and default come from the engine's key for the field and its default parameters, an edited value is
// taken from the control's value message by the edit phases, written into the working parameters the dialog was
// handed, set back on a reset or a default, and shown in the control. What happens after a change (the rebuild and the
// refresh) is the dialog's own.
//
//   const auto kAmountBinding = Bind{"Project/Dialog/Amount", kSpherizeAmountKey, kSpherizeDefaults};
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "filters/common/script_keys.h"
#include "framework/core/registry/identifiers.h"

namespace Tarvo {
class CValueMessage;
class CView;
}  // namespace Tarvo

namespace Project {

// The whole value that an edit of the control with the given identifier brings: nothing for another control, a
// phase that edits nothing, or a value that rounds to the old one.
std::optional<std::int32_t> EditedWholeValue(Tarvo::CValueMessage& message, Tarvo::CObjID control);
// Puts the value into the slider, field or pop-up slider with the identifier; false when the dialog holds none.
bool ShowControlValue(Tarvo::CView& dialog, Tarvo::CObjID control, double value);
// The control's range and value as its layout gave them; nothing without such a control.
struct ControlRange {
  double minimum;
  double maximum;
  double value;
};
std::optional<ControlRange> FindControlRange(Tarvo::CView& dialog, Tarvo::CObjID control);

template <class Params, class Field = std::int16_t>
struct Bind {
  const char* control;  // the control's identifier in the layout
  Field Params::*field;
  std::int32_t minimum;
  std::int32_t maximum;
  Field defaultValue;

  constexpr Bind(const char* id, const PinnedInteger<Params, Field>& key, const Params& defaults)
      : control(id), field(key.field), minimum(key.minimum), maximum(key.maximum), defaultValue(defaults.*key.field) {}

  Tarvo::CObjID ControlId() const { return Tarvo::CObjID(control); }

  // Writes an edited value of the control into the parameters; true when it changed them.
  bool Take(Tarvo::CValueMessage& message, Params& params) const {
    const std::optional<std::int32_t> value = EditedWholeValue(message, ControlId());
    if (!value) return false;
    params.*field = static_cast<Field>(*value);
    return true;
  }
  // False when the dialog's layout has no such control.
  bool Show(Tarvo::CView& dialog, const Params& params) const {
    return ShowControlValue(dialog, ControlId(), params.*field);
  }
  // A value held to the key's range.
  Field Clamped(std::int32_t value) const { return static_cast<Field>(std::clamp(value, minimum, maximum)); }
  // A value kept from before back into the parameters; the caller shows it with the others.
  void Restore(Params& params, Field kept) const { params.*field = kept; }
  void SetDefault(Params& params) const { params.*field = defaultValue; }
};

}  // namespace Project
