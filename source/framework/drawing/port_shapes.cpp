// Lines and shapes of the port. Strokes lie inside their shapes on pixel centres: a one-unit pen frames exactly the
// border pixels of a rectangle.
#include <array>

#include "framework/drawing/port_paint.h"
#include "framework/drawing/port_theme.h"
#include "framework/drawing/system_port.h"

namespace Tarvo {
namespace {

// The inverting brush, as the theme has it, while no theme is installed.
CBrush InvertBrush() {
  // The theme is asked on each call, so installing or removing one takes effect at the next
  // inverting fill.
  if (CPortTheme* theme = GetPortTheme()) return theme->GetInvertBrush();
  return CBrush(kInvertTransfer);
}

using PathMaker = void (*)(cairo_t*, double x, double y, double w, double h, double rx, double ry);

// The two radii stay unnamed because a plain rectangle has no use for them; the signature has to
// fit PathMaker.
void RectPath(cairo_t* context, double x, double y, double w, double h, double, double) {
  cairo_rectangle(context, x, y, w, h);
}

// Scales a unit circle to the rectangle. Cairo stores path points already transformed, so the
// restore drops the scale but keeps the ellipse, and a later stroke has the same pen width all the
// way round.
void OvalPath(cairo_t* context, double x, double y, double w, double h, double, double) {
  // A scale of zero would give cairo a matrix that cannot be inverted and put the context into an
  // error state. With the early return the path stays empty, so the fill or stroke that follows
  // paints nothing.
  if (w <= 0 || h <= 0) return;
  cairo_save(context);
  cairo_translate(context, x + w / 2, y + h / 2);
  cairo_scale(context, w / 2, h / 2);
  cairo_arc(context, 0, 0, 1, 0, 2 * 3.14159265358979323846);
  cairo_restore(context);
}

// A quadratic curve from the current point as the cubic that traces it.
void QuadraticTo(cairo_t* context, double controlX, double controlY, double x, double y) {
  // Needs a current point, since the curve starts there; cairo reports (0, 0) when there is none.
  // From (0, 0) with control (10, 0) and end (10, 10), the cubic's control points become (6.67, 0)
  // and (10, 3.33).
  double fromX = 0;
  double fromY = 0;
  cairo_get_current_point(context, &fromX, &fromY);
  constexpr double kTwoThirds = 2.0 / 3.0;
  cairo_curve_to(context, fromX + kTwoThirds * (controlX - fromX), fromY + kTwoThirds * (controlY - fromY),
                 x + kTwoThirds * (controlX - x), y + kTwoThirds * (controlY - y), x, y);
}

// Runs clockwise from the left end of the top edge. Each corner is one quadratic curve whose
// control point is the rectangle's own corner, so it leaves one edge and meets the next along
// their directions. Every line ends where the next curve begins, because QuadraticTo starts from
// the current point.
void RoundRectPath(cairo_t* context, double x, double y, double w, double h, double rx, double ry) {
  const double left = x;
  const double top = y;
  const double right = x + w;
  const double bottom = y + h;
  cairo_move_to(context, left + rx, top);
  cairo_line_to(context, right - rx, top);
  QuadraticTo(context, right, top, right, top + ry);
  cairo_line_to(context, right, bottom - ry);
  QuadraticTo(context, right, bottom, right - rx, bottom);
  cairo_line_to(context, left + rx, bottom);
  QuadraticTo(context, left, bottom, left, bottom - ry);
  cairo_line_to(context, left, top + ry);
  QuadraticTo(context, left, top, left + rx, top);
  cairo_close_path(context);
}

// Lets one fill and one frame routine serve all shapes: they call the path maker and pass the
// radii on, whether or not it reads them.
struct ShapeOptions {
  PathMaker path;
  double rx = 0;
  double ry = 0;
  // Rectangles frame without antialiasing, curves with it.
  bool crispFrame = false;
};

// Takes its colour from the paint state alone, so the caller must have applied the brush to the
// port before. cairo_fill also clears the path, which leaves the context ready for the frame of
// the same shape.
void FillShape(cairo_t* context, const CPaintState& paint, const CRectL& rect, const ShapeOptions& shape) {
  shape.path(context, rect.left, rect.top, rect.Width(), rect.Height(), shape.rx, shape.ry);
  PrepareFill(context, paint);
  cairo_fill(context);
}

// Insets the path by half the pen width on each side, so that the stroke's outer edge meets the
// rectangle. For 0 to 10 with a pen of 1, the path runs from 0.5 to 9.5 and the stroke covers 0 to
// 1 and 9 to 10. The radii are not reduced with the inset.
void FrameShape(cairo_t* context, const CPaintState& paint, const CRectL& rect, const ShapeOptions& shape) {
  cairo_save(context);
  // Set inside the save, so that the restore below brings back the antialiasing for whatever is
  // drawn next.
  if (shape.crispFrame) cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  // The pen width must be known before the path is built, as both the inset and the reduced size
  // depend on it.
  const double width = PrepareStroke(context, paint);
  const double half = width / 2;
  shape.path(context, rect.left + half, rect.top + half, rect.Width() - width, rect.Height() - width, shape.rx,
             shape.ry);
  cairo_stroke(context);
  cairo_restore(context);
}

// Picks what to paint by which pointers are set: a fill, with the frame over it if there is one;
// otherwise the frame alone; otherwise the erase brush. The erase brush is therefore ignored
// whenever a fill or a frame is given, and three null pointers paint nothing.
void DrawShape(CSystemPort& port, const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase,
               const ShapeOptions& shape) {
  CDrawingScope drawing(port);
  // Without a context to draw into, the port's brush and pen are left as they were too.
  if (!drawing) return;
  cairo_t* context = drawing.Get();
  if (fill != nullptr) {
    port.SetBrush(*fill, true);
    FillShape(context, *port.GetPaintState(), rect, shape);
    if (frame != nullptr) {
      // The pen is applied only after the fill is done, and the paint state is fetched again for
      // the frame, which covers the border pixels of the fill.
      port.SetPen(*frame, true);
      FrameShape(context, *port.GetPaintState(), rect, shape);
    }
  } else if (frame != nullptr) {
    port.SetPen(*frame, true);
    FrameShape(context, *port.GetPaintState(), rect, shape);
  } else if (erase != nullptr) {
    port.SetBackBrush(*erase, true);
    FillShape(context, *port.GetPaintState(), rect, shape);
  }
}

constexpr ShapeOptions kRectShape{RectPath, 0, 0, true};
constexpr ShapeOptions kOvalShape{OvalPath, 0, 0, false};

// The multiplication turns the radii into doubles, since braces do not accept a narrowing from a
// run-time integer. crispFrame keeps its default, so rounded frames are antialiased.
ShapeOptions RoundRectShape(std::int32_t rx, std::int32_t ry) {
  return ShapeOptions{RoundRectPath, 1.0 * rx, 1.0 * ry};
}

// The rectangles of a region in port units.
std::vector<CRectL> RectsOf(const CRegion& region) {
  std::vector<ScreenRect> screen(static_cast<std::size_t>(region.GetRectCount()));
  // The vector is sized by GetRectCount first, but only as many entries as GetRects reports are
  // read.
  const std::int32_t count = region.GetRects(screen.data(), static_cast<std::int32_t>(screen.size()));
  std::vector<CRectL> rects;
  for (std::int32_t i = 0; i < count; ++i) {
    const ScreenRect& r = screen[static_cast<std::size_t>(i)];
    rects.push_back(ToRectL(r.x, r.y, r.x + r.width, r.y + r.height));
  }
  return rects;
}

}  // namespace

// The one place where lines are stroked; the line methods below differ in the pen they pass and in
// whether they move the pen position. The stroke lies below a horizontal line's y and to the right
// of a vertical line's x: with a pen of 4, a line at y 5 covers 5 to 9.
void CSystemPort::StrokeLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const CPen& pen) {
  CDrawingScope drawing(*this);
  if (!drawing) return;
  cairo_t* context = drawing.Get();
  pen.ApplyAsStroke(*this);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
  const double width = PrepareStroke(context, *GetPaintState());
  const double centre = width / 2;

  // Coordinates are cut to 16 bits before they are compared, so values outside -32768 to 32767
  // wrap: 40000 becomes -25536.
  double fromX = static_cast<std::int16_t>(x1);
  double fromY = static_cast<std::int16_t>(y1);
  double toX = static_cast<std::int16_t>(x2);
  double toY = static_cast<std::int16_t>(y2);
  // Both ends are painted: the larger end of a horizontal or vertical line is extended by one unit.
  if (fromY == toY) {
    (toX >= fromX ? toX : fromX) += 1;
    // From (2, 5) to (6, 5) with a pen of 1, the stroke runs from x 2 to 7 at y 5.5 and fills
    // pixels 2 to 6 of row 5. A line whose ends coincide also comes through here and paints one
    // unit.
    fromY += centre;
    toY += centre;
  } else if (fromX == toX) {
    (toY >= fromY ? toY : fromY) += 1;
    fromX += centre;
    toX += centre;
  } else {
    // Slanted lines have no single axis to extend along, so square caps carry both ends half a pen
    // width further instead.
    cairo_set_line_cap(context, CAIRO_LINE_CAP_SQUARE);
    fromX += centre;
    toX += centre;
    fromY += centre;
    toY += centre;
  }
  cairo_move_to(context, fromX, fromY);
  cairo_line_to(context, toX, toY);
  cairo_stroke(context);
}

// With a pen given, the pen position stays where it was; DrawLineMoving is the variant that moves
// it.
void CSystemPort::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const CPen& pen) {
  StrokeLine(x1, y1, x2, y2, pen);
}

void CSystemPort::MoveTo(std::int32_t x, std::int32_t y) { penPosition_ = CPointL{x, y}; }
void CSystemPort::MoveTo(const CPointL& point) { penPosition_ = point; }

// The pen position moves to the end point even when there is no context and nothing was stroked,
// so a chain of LineTo calls keeps its geometry.
void CSystemPort::LineTo(std::int32_t x, std::int32_t y) {
  StrokeLine(penPosition_.x, penPosition_.y, x, y, pen_);
  penPosition_ = CPointL{x, y};
}
void CSystemPort::LineTo(const CPointL& point) { LineTo(point.x, point.y); }

// The offset is relative to the pen position, which LineTo then advances, so repeated calls trace
// a polyline.
void CSystemPort::Line(std::int32_t dx, std::int32_t dy) { LineTo(penPosition_.x + dx, penPosition_.y + dy); }
void CSystemPort::Line(const CPointL& delta) { Line(delta.x, delta.y); }

// Unlike the overload that takes a pen, this one uses the port's pen and leaves the pen position
// at the second point.
void CSystemPort::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  StrokeLine(x1, y1, x2, y2, pen_);
  penPosition_ = CPointL{x2, y2};
}
void CSystemPort::DrawLine(const CPointL& from, const CPointL& to) { DrawLine(from.x, from.y, to.x, to.y); }

void CSystemPort::DrawLineMoving(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const CPen& pen) {
  DrawLine(x1, y1, x2, y2, pen);
  penPosition_ = CPointL{x2, y2};
}
void CSystemPort::DrawLineMoving(const CPointL& from, const CPointL& to, const CPen& pen) {
  DrawLineMoving(from.x, from.y, to.x, to.y, pen);
}

// The Fill, Frame, Paint and Erase variants below come down to this call and differ only in which
// pointers are null. Ovals, rounded rectangles and regions follow the same pattern.
void CSystemPort::DrawRect(const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase) {
  DrawShape(*this, rect, fill, frame, erase, kRectShape);
}
void CSystemPort::FillRect(const CRectL& rect) { DrawRect(rect, &brush_, nullptr, nullptr); }
void CSystemPort::FillRect(const CRectL& rect, const CBrush& brush) { DrawRect(rect, &brush, nullptr, nullptr); }
void CSystemPort::FrameRect(const CRectL& rect) { DrawRect(rect, nullptr, &pen_, nullptr); }
void CSystemPort::FrameRect(const CRectL& rect, const CPen& pen) { DrawRect(rect, nullptr, &pen, nullptr); }
void CSystemPort::PaintRect(const CRectL& rect) { DrawRect(rect, &brush_, &pen_, nullptr); }
void CSystemPort::PaintRect(const CRectL& rect, const CBrush& brush, const CPen& pen) {
  DrawRect(rect, &brush, &pen, nullptr);
}
// The brush goes in as the erase argument, so it is applied through SetBackBrush and not through
// SetBrush as in FillRect.
void CSystemPort::EraseRect(const CRectL& rect) { DrawRect(rect, nullptr, nullptr, &backBrush_); }
void CSystemPort::EraseRect(const CRectL& rect, const CBrush& brush) { DrawRect(rect, nullptr, nullptr, &brush); }
void CSystemPort::FillRectWithTheme(const CRectL& rect) {
  // Kept in a local because DrawRect takes a pointer, which must stay valid for the whole call.
  const CBrush brush = InvertBrush();
  DrawRect(rect, &brush, nullptr, nullptr);
}

void CSystemPort::DrawOval(const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase) {
  DrawShape(*this, rect, fill, frame, erase, kOvalShape);
}
void CSystemPort::FillOval(const CRectL& rect) { DrawOval(rect, &brush_, nullptr, nullptr); }
void CSystemPort::FillOval(const CRectL& rect, const CBrush& brush) { DrawOval(rect, &brush, nullptr, nullptr); }
void CSystemPort::FrameOval(const CRectL& rect) { DrawOval(rect, nullptr, &pen_, nullptr); }
void CSystemPort::FrameOval(const CRectL& rect, const CPen& pen) { DrawOval(rect, nullptr, &pen, nullptr); }
void CSystemPort::PaintOval(const CRectL& rect) { DrawOval(rect, &brush_, &pen_, nullptr); }
void CSystemPort::PaintOval(const CRectL& rect, const CBrush& brush, const CPen& pen) {
  DrawOval(rect, &brush, &pen, nullptr);
}
void CSystemPort::EraseOval(const CRectL& rect) { DrawOval(rect, nullptr, nullptr, &backBrush_); }
void CSystemPort::EraseOval(const CRectL& rect, const CBrush& brush) { DrawOval(rect, nullptr, nullptr, &brush); }
void CSystemPort::FillOvalWithTheme(const CRectL& rect) {
  const CBrush brush = InvertBrush();
  DrawOval(rect, &brush, nullptr, nullptr);
}

void CSystemPort::DrawRoundRect(const CRectL& rect, const CBrush* fill, const CPen* frame, const CBrush* erase,
                                std::int32_t rx, std::int32_t ry) {
  DrawShape(*this, rect, fill, frame, erase, RoundRectShape(rx, ry));
}
void CSystemPort::FillRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, &brush_, nullptr, nullptr, rx, ry);
}
void CSystemPort::FillRoundRect(const CRectL& rect, const CBrush& brush, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, &brush, nullptr, nullptr, rx, ry);
}
void CSystemPort::FrameRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, nullptr, &pen_, nullptr, rx, ry);
}
void CSystemPort::FrameRoundRect(const CRectL& rect, const CPen& pen, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, nullptr, &pen, nullptr, rx, ry);
}
void CSystemPort::PaintRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, &brush_, &pen_, nullptr, rx, ry);
}
void CSystemPort::PaintRoundRect(const CRectL& rect, const CBrush& brush, const CPen& pen, std::int32_t rx,
                                 std::int32_t ry) {
  DrawRoundRect(rect, &brush, &pen, nullptr, rx, ry);
}
void CSystemPort::EraseRoundRect(const CRectL& rect, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, nullptr, nullptr, &backBrush_, rx, ry);
}
void CSystemPort::EraseRoundRect(const CRectL& rect, const CBrush& brush, std::int32_t rx, std::int32_t ry) {
  DrawRoundRect(rect, nullptr, nullptr, &brush, rx, ry);
}
void CSystemPort::FillRoundRectWithTheme(const CRectL& rect, std::int32_t rx, std::int32_t ry) {
  const CBrush brush = InvertBrush();
  DrawRoundRect(rect, &brush, nullptr, nullptr, rx, ry);
}

// Follows the same choice between fill, frame and erase as DrawShape, but opens one scope and
// applies brush and pen once for all rectangles. The frame goes round each rectangle of the
// region, not round the outline of the whole.
void CSystemPort::DrawRegion(const CRegion& region, const CBrush* fill, const CPen* frame, const CBrush* erase) {
  CDrawingScope drawing(*this);
  if (!drawing) return;
  cairo_t* context = drawing.Get();
  const std::vector<CRectL> rects = RectsOf(region);
  if (fill != nullptr) {
    SetBrush(*fill, true);
    // Brush and pen are both applied before the loop, because each pass fills and frames in turn
    // from the same paint state.
    if (frame != nullptr) SetPen(*frame, true);
    for (const CRectL& rect : rects) {
      FillShape(context, paint_, rect, kRectShape);
      if (frame != nullptr) FrameShape(context, paint_, rect, kRectShape);
    }
  } else if (frame != nullptr) {
    SetPen(*frame, true);
    for (const CRectL& rect : rects) FrameShape(context, paint_, rect, kRectShape);
  } else if (erase != nullptr) {
    SetBackBrush(*erase, true);
    for (const CRectL& rect : rects) FillShape(context, paint_, rect, kRectShape);
  }
}
void CSystemPort::FillRegion(const CRegion& region) { DrawRegion(region, &brush_, nullptr, nullptr); }
void CSystemPort::FillRegion(const CRegion& region, const CBrush& brush) {
  DrawRegion(region, &brush, nullptr, nullptr);
}
void CSystemPort::FrameRegion(const CRegion& region) { DrawRegion(region, nullptr, &pen_, nullptr); }
void CSystemPort::FrameRegion(const CRegion& region, const CPen& pen) { DrawRegion(region, nullptr, &pen, nullptr); }
void CSystemPort::PaintRegion(const CRegion& region) { DrawRegion(region, &brush_, &pen_, nullptr); }
void CSystemPort::PaintRegion(const CRegion& region, const CBrush& brush, const CPen& pen) {
  DrawRegion(region, &brush, &pen, nullptr);
}
void CSystemPort::EraseRegion(const CRegion& region) { DrawRegion(region, nullptr, nullptr, &backBrush_); }
void CSystemPort::EraseRegion(const CRegion& region, const CBrush& brush) {
  DrawRegion(region, nullptr, nullptr, &brush);
}
void CSystemPort::FillRegionWithTheme(const CRegion& region) {
  const CBrush brush = InvertBrush();
  DrawRegion(region, &brush, nullptr, nullptr);
}

// The insets are distances from each side, not a rectangle. For 0, 0, 10, 10 with insets 1, 2, 1,
// 2, the inner rectangle is 1, 2, 9, 8.
void CSystemPort::FillRing(const CRectL& rect, const CRectL& insets, const CBrush& brush) {
  const CRectL inner{rect.left + insets.left, rect.top + insets.top, rect.right - insets.right,
                     rect.bottom - insets.bottom};
  CRegion ring;
  ring.SetFrame(rect, inner);
  FillRegion(ring, brush);
}

// Each band runs the full length of its side, so neighbouring bands overlap in the corners and the
// later one shows there. A null brush skips its band and leaves those corners to the neighbours.
void CSystemPort::DrawBevel(const CRectL& rect, const CRectL& widths, const CBrush* left, const CBrush* top,
                            const CBrush* right, const CBrush* bottom, bool raised) {
  struct Band {
    CRectL rect;
    const CBrush* brush;
  };
  const Band leftBand{{rect.left, rect.top, rect.left + widths.left, rect.bottom}, left};
  const Band topBand{{rect.left, rect.top, rect.right, rect.top + widths.top}, top};
  const Band rightBand{{rect.right - widths.right, rect.top, rect.right, rect.bottom}, right};
  const Band bottomBand{{rect.left, rect.bottom - widths.bottom, rect.right, rect.bottom}, bottom};
  // The order decides who owns the corners. Raised, left and top come last: left takes both left
  // corners and top the top-right one. Otherwise bottom and right come last: right takes both
  // right corners and bottom the bottom-left one.
  const std::array<Band, 4> order = raised ? std::array<Band, 4>{bottomBand, rightBand, topBand, leftBand}
                                           : std::array<Band, 4>{topBand, leftBand, bottomBand, rightBand};
  for (const Band& band : order)
    if (band.brush != nullptr) FillRect(band.rect, *band.brush);
}

// Paints the eight border parts and leaves the centre alone. The sizes are the widths of the four
// borders: for a rectangle from 0 to 100 with borders of 4, the top part runs from 4 to 96 and the
// corners are 4 by 4.
void CSystemPort::DrawNinePart(const CRectL& rect, const CRectL& sizes, const CBrush* const (&brushes)[8]) {
  const std::int32_t innerLeft = rect.left + sizes.left;
  const std::int32_t innerTop = rect.top + sizes.top;
  const std::int32_t innerRight = rect.right - sizes.right;
  const std::int32_t innerBottom = rect.bottom - sizes.bottom;
  // The index of a part is the index of its brush, so this order is part of the interface: left
  // edge first, then clockwise through top-left, top, top-right, right, bottom-right, bottom and
  // bottom-left.
  const std::array<CRectL, 8> parts{{
      {rect.left, innerTop, innerLeft, innerBottom},
      {rect.left, rect.top, innerLeft, innerTop},
      {innerLeft, rect.top, innerRight, innerTop},
      {innerRight, rect.top, rect.right, innerTop},
      {innerRight, innerTop, rect.right, innerBottom},
      {innerRight, innerBottom, rect.right, rect.bottom},
      {innerLeft, innerBottom, innerRight, rect.bottom},
      {rect.left, innerBottom, innerLeft, rect.bottom},
  }};
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (brushes[i] != nullptr) FillRect(parts[i], *brushes[i]);
}

}  // namespace Tarvo
