// Which dialog each filter shows, and from which layout.
#include "dialogs/base/p_dialog.h"
#include "dialogs/colorhalftone/p_dialog_color_halftone.h"
#include "dialogs/deinterlace/p_dialog_deinterlace.h"
#include "dialogs/displace/p_dialog_displace.h"
#include "dialogs/extrude/p_dialog_extrude.h"
#include "dialogs/hsbhsl/p_dialog_hsbhsl.h"
#include "dialogs/tiles/p_dialog_tiles.h"
#include "dialogs/twirl/p_dialog_twirl.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "filters/colorhalftone/p_filter_color_halftone.h"
#include "filters/deinterlace/p_filter_deinterlace.h"
#include "filters/displace/p_filter_displace.h"
#include "filters/extrude/p_filter_extrude.h"
#include "filters/hsbhsl/p_filter_hsbhsl.h"
#include "filters/tiles/p_filter_tiles.h"
#include "filters/twirl/p_filter_twirl.h"

namespace Project {

FilterDialog MakeFilterDialog(PFilter& filter) {
  if (dynamic_cast<PFilterTwirl*>(&filter) != nullptr) return {std::make_unique<PDialogTwirl>(&filter), "Twirl.ora"};
  if (dynamic_cast<PFilterHSBHSL*>(&filter) != nullptr) return {std::make_unique<PDialogHSBHSL>(&filter), "hsbhsl.ora"};
  if (dynamic_cast<PFilterExtrude*>(&filter) != nullptr)
    return {std::make_unique<PDialogExtrude>(&filter), "Extrude.ora"};
  if (dynamic_cast<PFilterDeinterlace*>(&filter) != nullptr)
    return {std::make_unique<PDialogDeinterlace>(&filter), "Deinterlace.ora"};
  if (dynamic_cast<PFilterTiles*>(&filter) != nullptr) return {std::make_unique<PDialogTiles>(&filter), "Tiles.ora"};
  if (dynamic_cast<PFilterDisplace*>(&filter) != nullptr)
    return {std::make_unique<PDialogDisplace>(&filter), "Displace.ora"};
  if (dynamic_cast<PFilterColorHalftone*>(&filter) != nullptr)
    return {std::make_unique<PDialogColorHalftone>(&filter), "ColorHalftone.ora"};
  return {};
}

}  // namespace Project
