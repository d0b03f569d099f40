#include "dialogs/hsbhsl/hsbhsl_controls.h"

#include <array>

#include "dialogs/base/p_dialog.h"
#include "filters/hsbhsl/hsbhsl.h"
#include "framework/controls/group_pane.h"

namespace Project {

namespace {

struct ModelRadio {
  const char* id;
  HsbHslModel model;
};

constexpr std::array<ModelRadio, 3> kInputRadios{{
    {"HSBHSL/Input/RGB", HsbHslModel::RGB},
    {"HSBHSL/Input/HSB", HsbHslModel::HSB},
    {"HSBHSL/Input/HSL", HsbHslModel::HSL},
}};

constexpr std::array<ModelRadio, 3> kOutputRadios{{
    {"HSBHSL/Output/RGB", HsbHslModel::RGB},
    {"HSBHSL/Output/HSB", HsbHslModel::HSB},
    {"HSBHSL/Output/HSL", HsbHslModel::HSL},
}};

using RadioIds = std::array<Tarvo::CObjID, 3>;

const RadioIds& InputIds() {
  static const RadioIds ids{Tarvo::CObjID(kInputRadios[0].id), Tarvo::CObjID(kInputRadios[1].id),
                            Tarvo::CObjID(kInputRadios[2].id)};
  return ids;
}

const RadioIds& OutputIds() {
  static const RadioIds ids{Tarvo::CObjID(kOutputRadios[0].id), Tarvo::CObjID(kOutputRadios[1].id),
                            Tarvo::CObjID(kOutputRadios[2].id)};
  return ids;
}

// The dialog files also name their own OK and Cancel buttons; nothing uses them.
[[maybe_unused]] const bool kInterned = [] {
  HsbHslInputGroupId();
  HsbHslOutputGroupId();
  InputIds();
  OutputIds();
  Tarvo::CObjID("HSBHSLFilter/Dialog/OKButton");
  Tarvo::CObjID("HSBHSLFilter/Dialog/CancelButton");
  return true;
}();

std::optional<std::int16_t> ModelOf(Tarvo::CObjID radio, const RadioIds& ids, const std::array<ModelRadio, 3>& radios) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == radio) return static_cast<std::int16_t>(radios[i].model);
  }
  return std::nullopt;
}

void ShowModel(PDialog& dialog, Tarvo::CObjID group, std::int16_t model, const RadioIds& ids,
               const std::array<ModelRadio, 3>& radios) {
  auto* pane = dynamic_cast<Tarvo::CGroupPane*>(dialog.FindSubView(group, true));
  if (pane == nullptr) return;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (static_cast<std::int16_t>(radios[i].model) == model) pane->SetSelectedID(ids[i]);
  }
}

}  // namespace

Tarvo::CObjID HsbHslInputGroupId() {
  static const Tarvo::CObjID id("HSBHSL/InputMode");
  return id;
}

Tarvo::CObjID HsbHslOutputGroupId() {
  static const Tarvo::CObjID id("HSBHSL/OutputMode");
  return id;
}

std::optional<std::int16_t> HsbHslInputModel(Tarvo::CObjID radio) { return ModelOf(radio, InputIds(), kInputRadios); }

std::optional<std::int16_t> HsbHslOutputModel(Tarvo::CObjID radio) {
  return ModelOf(radio, OutputIds(), kOutputRadios);
}

void ShowHsbHslModels(PDialog& dialog, std::int16_t input, std::int16_t output) {
  ShowModel(dialog, HsbHslInputGroupId(), input, InputIds(), kInputRadios);
  ShowModel(dialog, HsbHslOutputGroupId(), output, OutputIds(), kOutputRadios);
}

}  // namespace Project
