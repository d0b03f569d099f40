// Which control of a dialog edits which parameter, and what every dialog does with such a parameter: the range and
// default come from the engine's key for the field and its default parameters, an edited value is taken from the
// control's value message by the edit phases, written into the working parameters the dialog was handed, set back
// on a reset or a default, and shown in the control. What happens after a change (the rebuild and the refresh) is
// the dialog's own.
//
//   const auto kAmountBinding = Bind{"Project/Dialog/Amount", kSpherizeAmountKey, kSpherizeDefaults};
//
// A whole-number parameter is bound to a slider, a pop-up slider or a number field; a parameter that takes one of a
// few values is bound to a group of radios by `BindChoice`.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "filters/common/script_keys.h"
#include "framework/core/registry/identifiers.h"

namespace Tarvo {
class CValueMessage;
class CView;
template <class T>
class CValMsg;
}  // namespace Tarvo

namespace Project {

// Which changes of a drag a binding takes: each one as it comes, none at all (the control commits its value after),
// or one, the value the drag ends with.
enum class DragEdits { Followed, AtEnd, Once };

// The whole value that an edit of the control with the given identifier brings: nothing for another control, a
// phase that edits nothing, or a value that rounds to the old one.
std::optional<std::int32_t> EditedWholeValue(Tarvo::CValueMessage& message, Tarvo::CObjID control,
                                             DragEdits drag = DragEdits::Followed);
// For the sliders whose drag counts once, when it ends: follows the drag's start and end in `dragging`, and gives the
// number message that may change the value; null for one that the drag holds back, or for another message.
Tarvo::CValMsg<double>* EditOutsideDrag(Tarvo::CValueMessage& message, bool& dragging);
// Puts the value into the slider, pop-up slider or number field with the identifier; false when the dialog holds
// none.
bool ShowControlValue(Tarvo::CView& dialog, Tarvo::CObjID control, double value);
// The value such a control shows, rounded half away from zero; nothing without the control.
std::optional<std::int32_t> ShownWholeValue(Tarvo::CView& dialog, Tarvo::CObjID control);
// The control's range and value as its layout gave them; nothing without such a control.
struct ControlRange {
  double minimum;
  double maximum;
  double value;
};
std::optional<ControlRange> FindControlRange(Tarvo::CView& dialog, Tarvo::CObjID control);

// The radio that a choice message names, whatever group sent it; nothing for another message.
std::optional<Tarvo::CObjID> ChosenRadio(Tarvo::CValueMessage& message);
// Selects the radio in the group with the identifier; false when the dialog holds no such group.
bool SelectRadio(Tarvo::CView& dialog, Tarvo::CObjID group, Tarvo::CObjID radio);
// The radio the group has selected; nothing without the group.
std::optional<Tarvo::CObjID> SelectedRadio(Tarvo::CView& dialog, Tarvo::CObjID group);

template <class Params, class Field = std::int16_t>
struct Bind {
  const char* control;  // the control's identifier in the layout
  Field Params::*field;
  std::int32_t minimum;
  std::int32_t maximum;
  Field defaultValue;
  DragEdits drag;

  constexpr Bind(const char* id, const PinnedInteger<Params, Field>& key, const Params& defaults,
                 DragEdits edits = DragEdits::Followed)
      : Bind(id, key.field, key.minimum, key.maximum, defaults, edits) {}
  // A parameter whose key takes any value, in the range that the dialog gives it.
  constexpr Bind(const char* id, Field Params::*member, std::int32_t low, std::int32_t high, const Params& defaults,
                 DragEdits edits = DragEdits::Followed)
      : control(id), field(member), minimum(low), maximum(high), defaultValue(defaults.*member), drag(edits) {}

  Tarvo::CObjID ControlId() const { return Tarvo::CObjID(control); }

  // Writes an edited value of the control into the parameters; true when it changed them.
  bool Take(Tarvo::CValueMessage& message, Params& params) const { return TakeInto(message, params.*field); }
  // The same for a value that the dialog keeps apart from the parameters.
  bool TakeInto(Tarvo::CValueMessage& message, Field& value) const {
    const std::optional<std::int32_t> edited = EditedWholeValue(message, ControlId(), drag);
    if (!edited) return false;
    value = static_cast<Field>(*edited);
    return true;
  }
  // The value the control shows as it stands into the parameters; false when the dialog has no such control.
  bool TakeShown(Tarvo::CView& dialog, Params& params) const {
    const std::optional<std::int32_t> shown = ShownWholeValue(dialog, ControlId());
    if (!shown) return false;
    params.*field = static_cast<Field>(*shown);
    return true;
  }
  // False when the dialog's layout has no such control.
  bool Show(Tarvo::CView& dialog, const Params& params) const { return ShowValue(dialog, params.*field); }
  bool ShowValue(Tarvo::CView& dialog, Field value) const { return ShowControlValue(dialog, ControlId(), value); }
  // A value held to the key's range.
  Field Clamped(std::int32_t value) const { return static_cast<Field>(std::clamp(value, minimum, maximum)); }
  // A value kept from before back into the parameters; the caller shows it with the others.
  void Restore(Params& params, Field kept) const { params.*field = kept; }
  void SetDefault(Params& params) const { params.*field = defaultValue; }
};

// A group of radios, each of which stands for one value of a parameter.
template <class Params, std::size_t N, class Field = std::int16_t>
struct BindChoice {
  struct Radio {
    const char* id;  // the radio's identifier in the layout
    Field value;
  };

  const char* group;  // the group's identifier in the layout
  Field Params::*field;
  std::array<Radio, N> radios;
  Field defaultValue;

  constexpr BindChoice(const char* groupId, Field Params::*member, const std::array<Radio, N>& choices,
                       const Params& defaults)
      : BindChoice(groupId, member, choices, defaults.*member) {}
  // A parameter that the engine keeps apart from a parameter record, with its default.
  constexpr BindChoice(const char* groupId, Field Params::*member, const std::array<Radio, N>& choices,
                       Field defaultChoice)
      : group(groupId), field(member), radios(choices), defaultValue(defaultChoice) {}

  Tarvo::CObjID GroupId() const { return Tarvo::CObjID(group); }
  // The identifiers of the group and its radios, interned while the module loads.
  void Intern() const {
    GroupId();
    for (const Radio& r : radios) Tarvo::CObjID{r.id};
  }

  // The value of the radio that a choice message names; nothing for another radio or message.
  std::optional<Field> Chosen(Tarvo::CValueMessage& message) const {
    const std::optional<Tarvo::CObjID> radio = ChosenRadio(message);
    if (!radio) return std::nullopt;
    for (const Radio& r : radios) {
      if (Tarvo::CObjID(r.id) == *radio) return r.value;
    }
    return std::nullopt;
  }
  // Writes the value of a chosen radio into the parameters; true when the message chose one of the group's radios.
  bool Take(Tarvo::CValueMessage& message, Params& params) const {
    const std::optional<Field> value = Chosen(message);
    if (!value) return false;
    params.*field = *value;
    return true;
  }
  // Selects the radio of the parameter's value; a value that no radio stands for leaves the group as it is.
  void Show(Tarvo::CView& dialog, const Params& params) const {
    for (const Radio& r : radios) {
      if (r.value == params.*field) SelectRadio(dialog, GroupId(), Tarvo::CObjID(r.id));
    }
  }
  void SetDefault(Params& params) const { params.*field = defaultValue; }
};

}  // namespace Project
