// The port's icon records and references, button graphics, buffered copies and theme fills; pictures, pixmaps,
// masks, copies between ports and theme parts are in pictures/.
#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_look.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {

// Turns the anchor into a rectangle of the record's own size and leaves the rest to the overload
// that takes a rectangle.
void CSystemPort::DrawIconRecord(const CIconRecord& record, const CPointL& anchor, PlacementRounding round, double fx,
                                 double fy) {
  DrawIconRecord(record, PlaceOnAnchor(anchor, record.width, record.height, round, fx, fy));
}

void CSystemPort::DrawIconRecord(const CIconRecord&, const CRectL&) {}

void CSystemPort::DrawButtonGraphic(CPortGraphic& graphic) {
  // The token from BeginHook has to go back to EndHook exactly once, so both the normal path and
  // the exception path end the hook.
  const std::intptr_t token = BeginHook(&graphic);
  try {
    graphic.DrawInto(*this);
  } catch (...) {
    EndHook(token);
    throw;
  }
  EndHook(token);
}

// Copies by way of a scratch port, so that this port receives the result in a single copy. Without
// a theme or a scratch port it copies directly.
void CSystemPort::CopyBitsBuffered(CSystemPort& source, const CRectL& sourceRect, const CRectL& destinationRect) {
  CPortTheme* theme = GetPortTheme();
  CSystemPort* scratch = theme == nullptr ? nullptr : theme->GetPortScratch(destinationRect);
  if (scratch == nullptr) {
    CopyBits(source, sourceRect, destinationRect);
    return;
  }
  scratch->CopyBits(source, sourceRect, destinationRect);
  // The scratch port was filled at the destination's coordinates, so the same rectangle is both
  // source and target.
  CopyBits(*scratch, destinationRect, destinationRect);
}

void CSystemPort::Flush() {
  // A port without a context has nothing to flush.
  if (cairo_t* context = GetGraphicsContext()) cairo_surface_flush(cairo_get_target(context));
}

void CSystemPort::SetThemeFill(std::int16_t themeBrush) { SetThemeFillColor(*this, themeBrush); }
void CSystemPort::SetThemeStroke(std::int16_t themeBrush) { SetThemeStrokeColor(*this, themeBrush); }
void CSystemPort::SetThemeTextFill(std::int16_t themeTextColor) { SetThemeTextFillColor(*this, themeTextColor); }

void CSystemPort::DrawIconRef(const void*, const CRectL&) {}
void CSystemPort::DrawIconRef(const void*, const CRectL&, std::int16_t, std::int16_t) {}

// The fractions say which point of the rectangle lies on the anchor: 0 is the left or top edge, 1
// the right or bottom. With anchor (100, 50), size 32 by 16, fx 0.5 and fy 1, the offsets are 16
// and 16, giving 84, 34, 116, 50. Only the offset is rounded, so the size stays exact.
CRectL PlaceOnAnchor(const CPointL& anchor, std::int32_t width, std::int32_t height, PlacementRounding round, double fx,
                     double fy) {
  const auto x = static_cast<std::int32_t>(round(fx * width));
  const auto y = static_cast<std::int32_t>(round(fy * height));
  const std::int32_t left = anchor.x - x;
  const std::int32_t top = anchor.y - y;
  return CRectL{left, top, left + width, top + height};
}

}  // namespace Tarvo
