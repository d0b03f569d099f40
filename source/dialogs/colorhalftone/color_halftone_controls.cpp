#include "dialogs/colorhalftone/color_halftone_controls.h"

#include "dialogs/base/p_dialog.h"
#include "framework/controls/number_field/number_field.h"
#include "framework/core/process/utilities.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  ColorHalftoneControlIds();
  return true;
}();

Tarvo::CEditNumber* Field(PDialog& dialog, Tarvo::CObjID id) {
  return dynamic_cast<Tarvo::CEditNumber*>(dialog.FindSubView(id, true));
}

}  // namespace

const ColorHalftoneIds& ColorHalftoneControlIds() {
  static const ColorHalftoneIds ids;
  return ids;
}

std::int16_t* ColorHalftoneValueOf(ColorHalftoneParams& params, Tarvo::CObjID field) {
  const ColorHalftoneIds& ids = ColorHalftoneControlIds();
  if (field == ids.radius) return &params.radius;
  for (int screen = 0; screen < kHalftoneScreens; ++screen) {
    if (field == ids.channels[screen]) return &params.angles[screen];
  }
  return nullptr;
}

std::optional<std::int16_t> ColorHalftoneFieldValue(PDialog& dialog, Tarvo::CObjID field) {
  Tarvo::CEditNumber* number = Field(dialog, field);
  if (number == nullptr) return std::nullopt;
  return static_cast<std::int16_t>(static_cast<std::int32_t>(Tarvo::RoundHalfAwayFromZero(number->GetValue())));
}

void ShowColorHalftoneParams(PDialog& dialog, const ColorHalftoneParams& params) {
  const ColorHalftoneIds& ids = ColorHalftoneControlIds();
  if (Tarvo::CEditNumber* number = Field(dialog, ids.radius)) number->SetValue(params.radius);
  for (int screen = 0; screen < kHalftoneScreens; ++screen) {
    if (Tarvo::CEditNumber* number = Field(dialog, ids.channels[screen])) number->SetValue(params.angles[screen]);
  }
}

}  // namespace Project
