/*
 * Gives views copies of the shared draw tools' brush and fonts, and a scratch port that an
 * installed provider answers for instead of the theme.
 */
#include "framework/views/view_look.h"

#include "framework/drawing/pictures/image.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

// A static inside a function exists from its first use, so a provider can be installed even during
// static initialization.
ViewScratchProvider& ScratchProvider() {
  static ViewScratchProvider provider = nullptr;
  return provider;
}

}  // namespace

CBrush GetRootViewBrush() { return *GetDrawTools(true)->GetBrush04(); }
CFont GetInterfaceFont() { return *GetDrawTools(true)->GetFontUI(); }
CFont GetInterfaceFontStyle1() { return *GetDrawTools(true)->GetFontUIStyle1(); }

void SetViewScratchProvider(ViewScratchProvider provider) { ScratchProvider() = provider; }

CSystemPort* GetViewScratchPort(const CRectL& rect) {
  if (ScratchProvider() != nullptr) return ScratchProvider()(rect);
  return GetDrawTools(true)->GetViewScratchImage(rect);
}

}  // namespace Tarvo
