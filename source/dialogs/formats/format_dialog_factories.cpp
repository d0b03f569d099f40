// Which options dialog each format and the path export shows, and from which layout.
#include "dialogs/formats/p_dialog_aiff.h"
#include "dialogs/formats/p_dialog_bmp.h"
#include "dialogs/formats/p_dialog_openexr.h"
#include "dialogs/formats/p_dialog_paths.h"
#include "dialogs/formats/p_dialog_targa.h"
#include "dialogs/windows/plugin_dialogs.h"
#include "formats/bmp/bmp_plugin.h"
#include "formats/iff/iff_plugin.h"
#include "formats/openexr/exr_plugin.h"
#include "formats/pathexport/path_export_plugin.h"
#include "formats/targa/targa_plugin.h"

namespace Project {

// Tries the concrete format classes in turn and pairs a new dialog, owned by the format, with the
// name of its layout. A format that matches none gets an empty result, so the caller must be ready
// for a missing dialog.
FilterDialog MakeFormatDialog(PFormat& format) {
  if (dynamic_cast<PFormatBMP*>(&format) != nullptr) {
    // Asked once and used twice, so that the dialog and its layout agree: true gives the advanced
    // dialog with BMPAdvanced.ora.
    const bool advanced = BmpAdvancedLayout();
    return {std::make_unique<PDialogBMP>(&format, advanced), advanced ? "BMPAdvanced.ora" : "BMP.ora"};
  }
  if (dynamic_cast<PFormatTarga*>(&format) != nullptr) return {std::make_unique<PDialogTarga>(&format), "Targa.ora"};
  if (dynamic_cast<PFormatAIFF*>(&format) != nullptr) return {std::make_unique<PDialogAIFF>(&format), "aiff.ora"};
  if (auto* exr = dynamic_cast<PFormatOpenEXR*>(&format)) {
    // Only the Read role gets the reading options; any other role gets the writing ones.
    if (exr->role() == ExrRole::Read)
      return {std::make_unique<PDialogOpenEXRReadOptions>(&format), "OpenEXRReadOptions.ora"};
    return {std::make_unique<PDialogOpenEXRWriteOptions>(&format), "OpenEXRWriteOptions.ora"};
  }
  return {};
}

FilterDialog MakeExportDialog(PExport& plugin) {
  if (dynamic_cast<PExportPathsToStrokecraft*>(&plugin) != nullptr)
    return {std::make_unique<PDialogPathsToStrokecraft>(&plugin), "StrokecraftExport.ora"};
  // As with the formats, an unknown plug-in yields an empty result.
  return {};
}

}  // namespace Project
