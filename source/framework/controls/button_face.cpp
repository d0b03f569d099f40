/*
 * Narrows the port's clip to the bounds of the view's visible region, has the theme draw the
 * button there, adds a ring for a default face and then puts back the clip it found.
 */
#include "framework/controls/button_face.h"

#include "framework/drawing/brush.h"
#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"
#include "framework/views/view.h"

namespace Tarvo {
namespace {

constexpr CRectL kDefaultRing{1, 1, 1, 1};

// An inactive face is drawn dimmed even when pressed: the dimmed look wins over the pressed one.
std::int32_t ThemeState(FaceLook look) {
  if (!look.active) return theme_state::kUnavailableInactive;
  return look.pressed ? theme_state::kPressed : theme_state::kActive;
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
    // Without a view this step is skipped, and the caller's clip alone limits the drawing.
    port.SetClip(clip);
  }
  port.DrawThemeButton(rect, theme_button::kPush, 0, ThemeState(look), 0);
  if (look.isDefault) {
    // A rect of 0, 0, 80, 20 puts the ring at 1, 1, 79, 19.
    const CRectL inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    port.FillRing(inner, kDefaultRing, CBrush(*GetDrawTools()->GetColor11() & 0xFFFFFF, kCopyTransfer));
  }
  port.SetClip(saved);
}

}  // namespace Tarvo
