// The Color Halftone dialog's five number fields, found by identifier and class; a missing one is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "filters/colorhalftone/color_halftone.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

struct ColorHalftoneIds {
  Tarvo::CObjID radius{"ColorHalftone/Radius"};
  std::array<Tarvo::CObjID, kHalftoneScreens> channels{
      Tarvo::CObjID("ColorHalftone/Channel1"), Tarvo::CObjID("ColorHalftone/Channel2"),
      Tarvo::CObjID("ColorHalftone/Channel3"), Tarvo::CObjID("ColorHalftone/Channel4")};
  // The dialog file's own OK and Cancel buttons, which only a layout would use.
  Tarvo::CObjID okButton{"ColorHalftoneFilter/Dialog/OKButton"};
  Tarvo::CObjID cancelButton{"ColorHalftoneFilter/Dialog/CancelButton"};
};

// Interned when the module loads.
const ColorHalftoneIds& ColorHalftoneControlIds();

// The working value that a field stands for; null for an identifier that is not one of the five.
std::int16_t* ColorHalftoneValueOf(ColorHalftoneParams& params, Tarvo::CObjID field);
// A field's value rounded half away from zero; none when the field is missing.
std::optional<std::int16_t> ColorHalftoneFieldValue(PDialog& dialog, Tarvo::CObjID field);
void ShowColorHalftoneParams(PDialog& dialog, const ColorHalftoneParams& params);

}  // namespace Project
