/*
 * Paints the slider track, the slider thumb and the angle dial with cairo, in colours taken from
 * the draw tools. Each function opens the port through a FaceScope, returns early when there is no
 * context or no room, and otherwise builds a path and paints it. The scope's destructor ends the
 * drawing on every way out.
 */
#include "framework/controls/sliders/slider_skin.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "framework/drawing/system_port.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

constexpr double kDotSide = 4;
constexpr double kThumbShoulder = 0.6;
constexpr double kFlippedThumbShoulder = 0.4;

// A missing colour becomes black, and the top byte is ignored. 0x336699 gives 51, 102 and 153,
// which cairo receives as 0.2, 0.4 and 0.6.
void SetColour(cairo_t* context, const std::uint32_t* colour) {
  const std::uint32_t rgb = colour != nullptr ? *colour & 0xFFFFFF : 0;
  cairo_set_source_rgb(context, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// Opens the port for drawing and closes it again, also when the face draws nothing.
class FaceScope {
 public:
  explicit FaceScope(CSystemPort& port) : port_(port), context_(BeginDraw(port)) {
    if (context_ != nullptr) cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
  }
  // A copy would end the same drawing a second time in its destructor.
  FaceScope(const FaceScope&) = delete;
  FaceScope& operator=(const FaceScope&) = delete;
  ~FaceScope() { EndDraw(port_, context_); }
  cairo_t* Get() const { return context_; }

 private:
  CSystemPort& port_;
  cairo_t* context_;
};

}  // namespace

void DrawSliderTrackFace(CSystemPort& port, const CRectL& rect) {
  FaceScope face(port);
  cairo_t* cr = face.Get();
  if (cr == nullptr || rect.IsEmpty()) return;
  const double left = rect.left;
  const double top = rect.top;
  const double right = rect.right;
  const double bottom = rect.bottom;
  // A square rectangle takes the other branch and is rounded at top and bottom.
  if (rect.Width() > rect.Height()) {
    const double r = rect.Height() / 2;
    cairo_move_to(cr, left + r, top);
    cairo_line_to(cr, right - r, top);
    // Both control points sit on the corners, so the end bulges through three quarters of r and
    // not to the edge: with a height of 8, r is 4 and the curve reaches right - 1.
    cairo_curve_to(cr, right, top, right, bottom, right - r, bottom);
    cairo_line_to(cr, left + r, bottom);
    cairo_curve_to(cr, left, bottom, left, top, left + r, top);
  } else {
    const double r = rect.Width() / 2;
    cairo_move_to(cr, right, top + r);
    cairo_line_to(cr, right, bottom - r);
    cairo_curve_to(cr, right, bottom, left, bottom, left, bottom - r);
    cairo_line_to(cr, left, top + r);
    cairo_curve_to(cr, left, top, right, top, right, top + r);
  }
  cairo_close_path(cr);
  SetColour(cr, GetDrawTools()->GetColor51());
  cairo_fill(cr);
}

void DrawSliderThumbFace(CSystemPort& port, const CRectL& rect, bool pointsVertically, bool flipped) {
  FaceScope face(port);
  cairo_t* cr = face.Get();
  if (cr == nullptr || rect.IsEmpty()) return;
  // Corners on pixel centres, so that the one-pixel frame covers whole pixels.
  const auto point = [cr](double x, double y, bool first) {
    if (first) {
      cairo_move_to(cr, x + 0.5, y + 0.5);
    } else {
      cairo_line_to(cr, x + 0.5, y + 0.5);
    }
  };
  if (pointsVertically) {
    // With a width of 11, h is 5: the tip lies in column 5 and the sides in columns 0 and 10, the
    // same distance from it.
    const std::int32_t h = rect.Width() / 2;
    const std::int32_t span = rect.Height() - 1;
    const double tipY = flipped ? rect.bottom - 1 : rect.top;
    // Truncated to a whole pixel so that the half added in point lands on a pixel centre. For a
    // height of 15 the span is 14: the shoulder lies at 8 (from 8.4), or at 5 (from 5.6) when
    // flipped.
    const double shoulder = rect.top + std::trunc((flipped ? kFlippedThumbShoulder : kThumbShoulder) * span);
    const double base = flipped ? rect.top : rect.bottom - 1;
    point(rect.left + h, tipY, true);
    point(rect.left, shoulder, false);
    point(rect.left, base, false);
    point(rect.left + 2 * h, base, false);
    point(rect.left + 2 * h, shoulder, false);
  } else {
    const std::int32_t h = rect.Height() / 2;
    const double span = rect.Width() - 1;
    const double tipX = flipped ? rect.right - 1 : rect.left;
    const double shoulder = flipped ? rect.left + std::trunc((1 - kThumbShoulder) * span)
                                    : rect.left + std::trunc(kThumbShoulder * rect.Width());
    const double base = flipped ? rect.left : rect.right - 1;
    point(tipX, rect.top + h, true);
    point(shoulder, rect.top + 2 * h, false);
    point(base, rect.top + 2 * h, false);
    point(base, rect.top, false);
    point(shoulder, rect.top, false);
  }
  cairo_close_path(cr);
  SetColour(cr, GetDrawTools()->GetColor52());
  // Keeps the path, which a plain fill would clear, so that the frame can be stroked along the
  // same outline.
  cairo_fill_preserve(cr);
  SetColour(cr, GetDrawTools()->GetColor55());
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawAngleDialFace(CSystemPort& port, const CRectL& rect, const CPointL& indicator) {
  FaceScope face(port);
  cairo_t* cr = face.Get();
  if (cr == nullptr || rect.Height() <= 2) return;
  // The circle is sized from the height alone and sits at the left of the rectangle; the width
  // plays no part. A height of 22 gives a side of 20, a centre 11 from the left and top, and a
  // radius of 9.5, so the one-pixel line ends exactly 1 inside the edge.
  const double side = rect.Height() - 2;
  SetColour(cr, GetDrawTools()->GetColor59());
  cairo_set_line_width(cr, 1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, rect.left + 1 + side / 2, rect.top + 1 + side / 2, (side - 1) / 2, 0, 2 * std::numbers::pi);
  cairo_stroke(cr);
  // The dot is centred on the indicator, in the rectangle's own coordinates: for (50, 30) it
  // covers 48 to 52 across and 28 to 32 down. It keeps the colour set for the ring.
  cairo_rectangle(cr, indicator.x - kDotSide / 2, indicator.y - kDotSide / 2, kDotSide, kDotSide);
  cairo_fill(cr);
}

}  // namespace Tarvo
