// What the views take from the theme: the brush that a root view without a brush of its own fills with (theme
// brush 4, the panel background) and the interface fonts that views hand to their panes. The theme installs its
// own through SetViewLook; until then the panel background of the default brightness and the system font serve,
// and a view that asks to be drawn offscreen is drawn straight into the window.
#pragma once

#include "framework/core/geometry/rect.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"

namespace Tarvo {

class CSystemPort;

struct ViewLook {
  CBrush (*rootBrush)() = nullptr;
  CFont (*interfaceFont)() = nullptr;
  CFont (*interfaceFontStyle1)() = nullptr;
  // The theme's view scratch image, grown to at least the rectangle plus 4 and 128 x 128, its origin at the
  // rectangle's top-left and its clip the rectangle.
  CSystemPort* (*viewScratch)(const CRectL& rect) = nullptr;
};
void SetViewLook(const ViewLook& look);

CBrush GetRootViewBrush();
CFont GetInterfaceFont();
CFont GetInterfaceFontStyle1();
// Null while no theme is installed.
CSystemPort* GetViewScratchPort(const CRectL& rect);

}  // namespace Tarvo
