// What the views take from the theme service: the brush that a root view without a brush of its own fills with
// (theme brush 4, the panel background), the interface fonts that views hand to their panes, and the scratch
// image in which a view that asks for it is drawn offscreen.
#pragma once

#include "framework/core/geometry/rect.h"
#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"

namespace Tarvo {

class CSystemPort;

CBrush GetRootViewBrush();
CFont GetInterfaceFont();
CFont GetInterfaceFontStyle1();

// The theme's view scratch image, grown to at least the rectangle plus 4 and 128 x 128, with its origin at the
// rectangle's top-left and its clip the rectangle. A provider may stand in for it; null gives the theme's back.
using ViewScratchProvider = CSystemPort* (*)(const CRectL& rect);
void SetViewScratchProvider(ViewScratchProvider provider);
CSystemPort* GetViewScratchPort(const CRectL& rect);

}  // namespace Tarvo
