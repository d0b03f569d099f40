/*
 * Converts between port, content and screen coordinates and scrolls pixels. A window port takes
 * its geometry from its native window on each call and keeps no copy, so the results follow the
 * window as it moves or resizes. Scrolling has two halves: ScrollRect hands the rectangle to the
 * window in content coordinates, and ScrollSurfacePixels moves the pixels on a cairo surface.
 * GetScrollExposure separately computes the area a scroll leaves to be repainted.
 */
#include "framework/drawing/screen_port.h"

#include <cmath>

namespace Tarvo {
namespace {

// Saves origin and clip of a port and puts them back when it goes.
class OriginAndClipScope {
 public:
  explicit OriginAndClipScope(CSystemPort& port) : port_(port) { port_.GetOriginAndClip(origin_, clip_); }
  // A copy would restore the same port a second time.
  OriginAndClipScope(const OriginAndClipScope&) = delete;
  OriginAndClipScope& operator=(const OriginAndClipScope&) = delete;
  ~OriginAndClipScope() { port_.SetOriginAndClip(origin_, clip_); }

 private:
  CSystemPort& port_;
  CPointL origin_;
  CRegion clip_;
};

}  // namespace

void CScreenPort::GetGlobalBounds(CRectL& out) {
  GetPortBounds(out);
  const CPointL origin = GetScreenOrigin();
  out = CRectL{out.left + origin.x, out.top + origin.y, out.right + origin.x, out.bottom + origin.y};
}

// With a global origin of (100, 50) and a port origin of (10, 5) the offset is (90, 45), so
// GlobalToLocal turns (120, 60) into (30, 15).
CPointL CScreenPort::GetLocalToGlobalOffset() {
  const CPointL global = GetGlobalOrigin();
  CPointL origin;
  GetOrigin(origin);
  return CPointL{global.x - origin.x, global.y - origin.y};
}

void CWindowPort::GetPortBounds(CRectL& out) {
  CRectD frame;
  CNativeWindow* window = GetNativeWindow();
  if (window == nullptr || !window->GetContentFrame(frame)) {
    out = CRectL{};
    return;
  }
  out = ToRectL(0, 0, frame.right - frame.left, frame.bottom - frame.top);
}

void CWindowPort::GetPortFrame(CRectL& out) {
  CRectD frame;
  CNativeWindow* window = GetNativeWindow();
  if (window == nullptr || !window->GetContentFrame(frame)) {
    out = CRectL{};
    return;
  }
  out = ToRectL(frame.left, frame.top, frame.left + (frame.right - frame.left), frame.top + (frame.bottom - frame.top));
}

CPointL CWindowPort::GetGlobalOrigin() {
  CNativeWindow* window = GetNativeWindow();
  const CRectD content = window == nullptr ? CRectD{} : window->GetContentScreenRect();
  // The casts cut towards zero, so -10.5 becomes -10.
  return CPointL{static_cast<std::int32_t>(content.left), static_cast<std::int32_t>(content.top)};
}

void CWindowPort::GetContentRegion(CRegion& out) {
  CRectL frame;
  GetPortFrame(frame);
  out = frame;
}

void CWindowPort::GetScrollExposure(const CRectL& rect, std::int32_t dx, std::int32_t dy, CRegion& out) {
  // Starts from the whole rectangle and cuts off a strip per axis. For 0 to 100 and dx 10, the
  // kept part is 10 to 100 and the exposure 0 to 10; a move on both axes exposes an L shape.
  CRegion kept(rect);
  if (dx != 0) {
    CRectL moved = rect;
    (dx > 0 ? moved.left : moved.right) += dx;
    CRegion::Intersect(kept, CRegion(moved), kept);
  }
  if (dy != 0) {
    CRectL moved = rect;
    (dy > 0 ? moved.top : moved.bottom) += dy;
    CRegion::Intersect(kept, CRegion(moved), kept);
  }
  CRegion::Difference(CRegion(rect), kept, out);
}

void CWindowPort::ScrollRect(const CRectL& rect, std::int32_t dx, std::int32_t dy) {
  OriginAndClipScope scope(*this);
  CPointL origin;
  // The origin is read before UnoffsetOrigin, as the conversion to content coordinates below needs
  // it.
  GetOrigin(origin);
  UnoffsetOrigin(origin);
  CDrawingScope drawing(*this);
  CNativeWindow* window = GetNativeWindow();
  if (!drawing || window == nullptr) return;
  window->ScrollContent(
      CRectL{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y}, dx, dy);
}

void GlobalToLocal(CScreenPort& port, CPointD& point) {
  const CPointL offset = port.GetLocalToGlobalOffset();
  point.x -= offset.x;
  point.y -= offset.y;
}

void ScrollSurfacePixels(cairo_t* context, const CRectL& rect, std::int32_t dx, std::int32_t dy) {
  if (context == nullptr || rect.IsEmpty() || (dx == 0 && dy == 0)) return;
  cairo_surface_t* target = cairo_get_target(context);
  cairo_save(context);
  cairo_rectangle(context, rect.left, rect.top, rect.Width(), rect.Height());
  cairo_clip(context);
  // The pixels go through a group, since a surface cannot be its own source.
  cairo_push_group_with_content(context, cairo_surface_get_content(target));
  cairo_set_source_surface(context, target, 0, 0);
  cairo_paint(context);
  cairo_pattern_t* copy = cairo_pop_group(context);
  cairo_pattern_t* shifted = copy;
  cairo_matrix_t matrix;
  // A pattern matrix maps from user space to the pattern, hence the negative signs: the pixel
  // drawn at x is read from x - dx.
  cairo_matrix_init_translate(&matrix, -dx, -dy);
  cairo_pattern_set_matrix(shifted, &matrix);
  // Replaces the pixels, alpha included, instead of blending them over the old ones.
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_set_source(context, shifted);
  cairo_rectangle(context, rect.left + dx, rect.top + dy, rect.Width(), rect.Height());
  cairo_fill(context);
  // Both names stand for one pattern, so it is released once; the context holds its own reference.
  cairo_pattern_destroy(copy);
  cairo_restore(context);
}

}  // namespace Tarvo
