#include "framework/controls/button_face.h"

#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view.h"

namespace Tarvo {
namespace {

// The port's theme button kind and draw states.
constexpr std::int32_t kThemePushButton = 0;
constexpr std::int32_t kThemeActive = 1;
constexpr std::int32_t kThemePressed = 2;
constexpr std::int32_t kThemeInactive = 8;
constexpr CRectL kDefaultRing{1, 1, 1, 1};

// An inactive face is drawn dimmed even when pressed: the dimmed look wins over the pressed one.
std::int32_t ThemeState(FaceLook look) {
  if (!look.active) return kThemeInactive;
  return look.pressed ? kThemePressed : kThemeActive;
}

}  // namespace

void DrawPushButtonFace(CSystemPort& port, const CView* view, const CRectL& rect, FaceLook look) {
  CRegion saved;
  port.GetClip(saved);
  if (view != nullptr) {
    CRegion visible;
    view->GetVisibleRegion(visible);
    CRegion clip;
    CRegion::Intersect(saved, CRegion(visible.GetBounds()), clip);
    port.SetClip(clip);
  }
  port.DrawThemeButton(rect, kThemePushButton, 0, ThemeState(look), 0);
  if (look.isDefault) {
    const CRectL inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    port.FillRing(inner, kDefaultRing, CBrush(*GetDrawTools()->GetColor11() & 0xFFFFFF, kCopyTransfer));
  }
  port.SetClip(saved);
}

}  // namespace Tarvo
