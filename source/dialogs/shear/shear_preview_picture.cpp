#include "dialogs/shear/shear_preview_picture.h"

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "framework/drawing/system_port.h"

namespace Project {

bool DrawShearPreview(const PDialogShear& dialog, Tarvo::CSystemPort& port, const Tarvo::CRectL& image,
                      const Tarvo::CRectL& bounds, const Tarvo::CRectL& update, double zoom) {
  // Without its tables the preview is out of memory, and the pane shows its message in place of this picture;
  // buffers the host did not deliver are never shown.
  if (dialog.PreviewTablesMissing() || !dialog.PreviewDelivered()) return false;
  return DrawWholeImagePreview(port, image, bounds, update, zoom);
}

}  // namespace Project
