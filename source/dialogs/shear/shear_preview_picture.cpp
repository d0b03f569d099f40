#include "dialogs/shear/shear_preview_picture.h"

#include "dialogs/preview/p_preview_pane.h"
#include "dialogs/shear/p_dialog_shear.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"
#include "framework/drawing/system_port.h"

namespace Project {

namespace {

constexpr std::int32_t kCentred = 2;

// The same words as the pane's own message when the host runs out of memory.
Tarvo::CString OutOfMemoryText() {
  Tarvo::CString text = Tarvo::CString("$$$/OrselPlugin/Shared/Insufficient=Insufficient").Localize();
  text.Append(" ").Append(Tarvo::CString("$$$/OrselPlugin/Shared/free=free").Localize());
  text.Append(" ").Append(Tarvo::CString("$$$/OrselPlugin/Shared/memory=memory.").Localize());
  return text;
}

}  // namespace

bool DrawShearPreview(const PDialogShear& dialog, Tarvo::CSystemPort& port, const Tarvo::CRectL& image,
                      const Tarvo::CRectL& bounds, const Tarvo::CRectL& update, double zoom) {
  if (!dialog.PreviewTablesMissing()) return DrawWholeImagePreview(port, image, bounds, update, zoom);
  port.FillRect(bounds, Tarvo::CBrush(Tarvo::kWhiteColor, Tarvo::kCopyTransfer));
  port.DrawTextInRect(OutOfMemoryText(), bounds, Tarvo::CFont(), kCentred, kCentred, 0);
  return true;
}

}  // namespace Project
