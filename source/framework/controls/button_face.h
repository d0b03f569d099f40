// The push-button face that the button graphics draw, clipped to the owning view's visible bounds. The face comes
// from the port's theme push button, with the default mark as a ring in the look's accent colour.
#pragma once

#include "framework/core/geometry/rect.h"

namespace Tarvo {

class CSystemPort;
class CView;

struct FaceLook {
  bool isDefault = false;
  bool pressed = false;
  bool active = true;
};

void DrawPushButtonFace(CSystemPort& port, const CView* view, const CRectL& rect, FaceLook look);

}  // namespace Tarvo
