#include "framework/views/view_look.h"

namespace Tarvo {
namespace {

// The panel background at the default brightness level.
constexpr RGBColor kPanelBackground = 0x535353;

ViewLook& Look() {
  static ViewLook look;
  return look;
}

}  // namespace

void SetViewLook(const ViewLook& look) { Look() = look; }

CBrush GetRootViewBrush() {
  if (Look().rootBrush != nullptr) return Look().rootBrush();
  static const CBrush fallback(kPanelBackground, kCopyTransfer);
  return fallback;
}

CFont GetInterfaceFont() {
  if (Look().interfaceFont != nullptr) return Look().interfaceFont();
  static const CFont fallback;
  return fallback;
}

CFont GetInterfaceFontStyle1() {
  if (Look().interfaceFontStyle1 != nullptr) return Look().interfaceFontStyle1();
  static const CFont fallback(CString(), 0, kBoldStyle, 0);
  return fallback;
}

}  // namespace Tarvo
