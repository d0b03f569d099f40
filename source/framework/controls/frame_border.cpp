/*
 * Computes the regions of a frame that surrounds a pane and draws it through a temporary
 * CFrameGraphic. The content stays the full bounds, so a frame takes no room from its pane.
 */
#include "framework/controls/frame_border.h"

#include "framework/controls/frame_graphic.h"
#include "framework/views/pane.h"
#include "framework/views/update_area.h"

namespace Tarvo {
namespace {

CRectL Outer(std::int32_t kind, const CRectL& bounds) { return CFrameGraphic(CRectL{}, kind).GetOuterRect(bounds); }

CBorder* MakeFrameTargetRing() { return new CFrameBorder(kFrameTargetRing); }

}  // namespace

void CFrameBorder::GetFrameRegion(CRegion& region, const CRectL& bounds) const { region = Outer(kind_, bounds); }

void CFrameBorder::GetContentRegion(CRegion& region, const CRectL& bounds) const { region = bounds; }

// The ring between the two rectangles: with one-pixel insets, bounds of 10 to 50 give an outer
// edge of 9 to 51.
void CFrameBorder::GetBorderRegion(CRegion& region, const CRectL& bounds) const {
  region.SetFrame(Outer(kind_, bounds), bounds);
}

void CFrameBorder::Draw(const CUpdateArea& area, const CRectL& bounds) {
  CFrameGraphic graphic(Outer(kind_, bounds), kind_);
  // The background must go first, or it would paint over the frame.
  if (graphic.NeedsBackground() && GetOwner() != nullptr) GetOwner()->DrawBehind(area);
  if (area.GetPort() != nullptr) graphic.Draw(*area.GetPort());
}

void InstallFrameTargetRing() { SetTargetRingMaker(&MakeFrameTargetRing); }

}  // namespace Tarvo
