#include "dialogs/colorhalftone/color_halftone_controls.h"

#include "dialogs/base/parameter_bindings.h"
#include "dialogs/colorhalftone/p_dialog_color_halftone.h"

namespace Project {

namespace {

[[maybe_unused]] const bool kInterned = [] {
  PDialogColorHalftone::kRadiusBinding.ControlId();
  ColorHalftoneControlIds();
  return true;
}();

}  // namespace

const ColorHalftoneIds& ColorHalftoneControlIds() {
  static const ColorHalftoneIds ids;
  return ids;
}

std::int16_t* ColorHalftoneAngleOf(ColorHalftoneParams& params, Tarvo::CObjID field) {
  const ColorHalftoneIds& ids = ColorHalftoneControlIds();
  for (int screen = 0; screen < kHalftoneScreens; ++screen) {
    if (field == ids.channels[screen]) return &params.angles[screen];
  }
  return nullptr;
}

void ShowColorHalftoneAngles(PDialog& dialog, const ColorHalftoneParams& params) {
  const std::array<Tarvo::CObjID, kHalftoneScreens>& channels = ColorHalftoneControlIds().channels;
  for (std::size_t screen = 0; screen < channels.size(); ++screen) {
    ShowControlValue(dialog, channels[screen], params.angles[screen]);
  }
}

}  // namespace Project
