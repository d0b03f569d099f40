// The Shear preview pane's picture: the engine's reduced output as the dialogs of the whole selection show it;
// nothing when the preview's tables could not be made, where the pane shows its out-of-memory text.
#pragma once

#include "framework/core/geometry/rect.h"

namespace Tarvo {
class CSystemPort;
}  // namespace Tarvo

namespace Project {

class PDialogShear;

bool DrawShearPreview(const PDialogShear& dialog, Tarvo::CSystemPort& port, const Tarvo::CRectL& image,
                      const Tarvo::CRectL& bounds, const Tarvo::CRectL& update, double zoom);

}  // namespace Project
