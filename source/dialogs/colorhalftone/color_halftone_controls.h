// The Color Halftone dialog's four angle fields, found by identifier and class; a missing one is skipped.
#pragma once

#include <array>
#include <cstdint>

#include "filters/colorhalftone/color_halftone.h"
#include "framework/core/registry/identifiers.h"

namespace Project {

class PDialog;

struct ColorHalftoneIds {
  std::array<Tarvo::CObjID, kHalftoneScreens> channels{
      Tarvo::CObjID("ColorHalftone/Channel1"), Tarvo::CObjID("ColorHalftone/Channel2"),
      Tarvo::CObjID("ColorHalftone/Channel3"), Tarvo::CObjID("ColorHalftone/Channel4")};
  // The dialog file's own OK and Cancel buttons, which only a layout would use.
  Tarvo::CObjID okButton{"ColorHalftoneFilter/Dialog/OKButton"};
  Tarvo::CObjID cancelButton{"ColorHalftoneFilter/Dialog/CancelButton"};
};

// Interned when the module loads.
const ColorHalftoneIds& ColorHalftoneControlIds();

// The working angle that a field stands for; null for an identifier that is not one of the four.
std::int16_t* ColorHalftoneAngleOf(ColorHalftoneParams& params, Tarvo::CObjID field);
void ShowColorHalftoneAngles(PDialog& dialog, const ColorHalftoneParams& params);

}  // namespace Project
