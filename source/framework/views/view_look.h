// What the views take from the theme: the brush that a root view without a brush of its own fills with (theme
// brush 4, the panel background) and the interface fonts that views hand to their panes. The theme installs its
// own through SetViewLook; until then the panel background of the default brightness and the system font serve.
#pragma once

#include "framework/drawing/brush.h"
#include "framework/drawing/font.h"

namespace Tarvo {

struct ViewLook {
  CBrush (*rootBrush)() = nullptr;
  CFont (*interfaceFont)() = nullptr;
  CFont (*interfaceFontStyle1)() = nullptr;
};
void SetViewLook(const ViewLook& look);

CBrush GetRootViewBrush();
CFont GetInterfaceFont();
CFont GetInterfaceFontStyle1();

}  // namespace Tarvo
