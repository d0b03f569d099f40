/*
 * Holds the two colour palettes, the cairo shapes that the drawings are built from, and the last
 * steps from a drawing to PNG bytes. RoundedRect and Triangle just add to the current path and
 * leave the painting to the caller, while Face, Chevron, Stroke and Fill paint and use the path
 * up. Colour, line width, cap and join live in the cairo context and stay set from one call to the
 * next. Render runs an Art's draw function on a new surface, EncodePng then reads that surface,
 * and the caller destroys it.
 */
#include <cmath>
#include <numbers>

#include "artwork.h"

namespace artwork {

// The values are matched to Palette's members by position, so a change in the order of those
// members must be made in both looks. The static object lives until the program ends, which lets
// Variant keep a plain pointer to it.
const Palette& LightLook() {
  static const Palette look{
      {0.99, 0.99, 0.99}, {0.87, 0.87, 0.87}, {0.74, 0.74, 0.74}, {0.82, 0.82, 0.82}, {0.48, 0.48, 0.48},
      {0.22, 0.22, 0.22}, {0.80, 0.80, 0.80}, {0.55, 0.55, 0.55}, {0.20, 0.47, 0.85}, {1.0, 1.0, 1.0, 0.8},
  };
  return look;
}

const Palette& DarkLook() {
  static const Palette look{
      {0.42, 0.42, 0.42}, {0.33, 0.33, 0.33}, {0.22, 0.22, 0.22}, {0.27, 0.27, 0.27}, {0.13, 0.13, 0.13},
      {0.88, 0.88, 0.88}, {0.24, 0.24, 0.24}, {0.12, 0.12, 0.12}, {0.36, 0.61, 0.92}, {1.0, 1.0, 1.0, 0.18},
  };
  return look;
}

void SetColour(cairo_t* cr, const Colour& colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

// Gives a at t = 0 and b at t = 1, alpha included, and does not clamp t. Mixing 0.22 with 0.80 at
// 0.45 gives 0.481.
Colour Mix(const Colour& a, const Colour& b, double t) {
  return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
  // A radius above half the shorter side would make the corner arcs overlap. Callers rely on this
  // cap: a 12 x 12 box with radius 6.5 gets 6 and becomes a circle.
  radius = std::min(radius, std::min(width, height) / 2);
  const double right = x + width;
  const double bottom = y + height;
  // Without a new subpath, the first arc would be joined by a line to whatever point the path had
  // reached. The straight sides need no calls of their own, as each further arc is joined to the
  // one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - radius, y + radius, radius, -std::numbers::pi / 2, 0);
  cairo_arc(cr, right - radius, bottom - radius, radius, 0, std::numbers::pi / 2);
  cairo_arc(cr, x + radius, bottom - radius, radius, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, x + radius, y + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

void Face(cairo_t* cr, const Palette& look, bool pressed, double x, double y, double width, double height,
          double radius) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + height);
  const Colour& top = pressed ? look.pressedTop : look.faceTop;
  const Colour& bottom = pressed ? look.pressedBottom : look.faceBottom;
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  // Moved in by half a unit, the 1 unit border covers whole pixels at scale 1 and ends exactly at
  // the edge of the given box.
  RoundedRect(cr, x + 0.5, y + 0.5, width - 1, height - 1, radius);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  Stroke(cr, look.border, 1);
}

void Triangle(cairo_t* cr, Direction direction, double cx, double cy, double size) {
  // size is the length of the base; the height is half of it.
  const double half = size / 2;
  // The bounding box, not the centroid, is centred on (cx, cy). Pointing down with size 7 at (8,
  // 12), the base runs from x 4.5 to 11.5 at y 10.25 and the tip is at y 13.75.
  const double depth = size / 2;
  switch (direction) {
    case Direction::kDown:
      cairo_move_to(cr, cx - half, cy - depth / 2);
      cairo_line_to(cr, cx + half, cy - depth / 2);
      cairo_line_to(cr, cx, cy + depth / 2);
      break;
    case Direction::kUp:
      cairo_move_to(cr, cx - half, cy + depth / 2);
      cairo_line_to(cr, cx + half, cy + depth / 2);
      cairo_line_to(cr, cx, cy - depth / 2);
      break;
    case Direction::kRight:
      cairo_move_to(cr, cx - depth / 2, cy - half);
      cairo_line_to(cr, cx - depth / 2, cy + half);
      cairo_line_to(cr, cx + depth / 2, cy);
      break;
    case Direction::kLeft:
      cairo_move_to(cr, cx + depth / 2, cy - half);
      cairo_line_to(cr, cx + depth / 2, cy + half);
      cairo_line_to(cr, cx - depth / 2, cy);
      break;
  }
  cairo_close_path(cr);
}

// Strokes with the colour already set on the context, so SetColour has to come first. Size 6 gives
// a mark 6 wide and 3 deep before the line's own width. The round cap and join remain set
// afterwards.
void Chevron(cairo_t* cr, Direction direction, double cx, double cy, double size, double lineWidth) {
  const double half = size / 2;
  const double depth = size / 4;
  switch (direction) {
    case Direction::kDown:
      cairo_move_to(cr, cx - half, cy - depth);
      cairo_line_to(cr, cx, cy + depth);
      cairo_line_to(cr, cx + half, cy - depth);
      break;
    case Direction::kUp:
      cairo_move_to(cr, cx - half, cy + depth);
      cairo_line_to(cr, cx, cy - depth);
      cairo_line_to(cr, cx + half, cy + depth);
      break;
    case Direction::kRight:
      cairo_move_to(cr, cx - depth, cy - half);
      cairo_line_to(cr, cx + depth, cy);
      cairo_line_to(cr, cx - depth, cy + half);
      break;
    case Direction::kLeft:
      cairo_move_to(cr, cx + depth, cy - half);
      cairo_line_to(cr, cx - depth, cy);
      cairo_line_to(cr, cx + depth, cy + half);
      break;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void Stroke(cairo_t* cr, const Colour& colour, double width) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Fill(cairo_t* cr, const Colour& colour) {
  SetColour(cr, colour);
  cairo_fill(cr);
}

void Transpose(cairo_t* cr) {
  cairo_matrix_t swap;
  // Maps (x, y) to (y, x). This is a mirroring on the diagonal, not a turn: what was drawn at the
  // left end comes out at the top, and the upper edge becomes the left one.
  cairo_matrix_init(&swap, 0, 1, 1, 0, 0, 0);
  cairo_transform(cr, &swap);
}

// The caller owns the returned surface. Scaling before the draw call lets drawings use the same
// coordinates at both sizes: a 16 x 16 art at scale 2 fills 32 x 32 pixels.
cairo_surface_t* Render(const Art& art, const Palette& look, bool pressed, int scale) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width * scale, art.height * scale);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  art.draw(cr, look, pressed);
  cairo_destroy(cr);
  // Completes pending drawing, so that the pixels can be read from the surface directly.
  cairo_surface_flush(surface);
  return surface;
}

std::vector<unsigned char> EncodePng(cairo_surface_t* surface) {
  std::vector<unsigned char> bytes;
  // Cairo hands over the PNG in pieces, which are appended in order. The closure is the address of
  // the local vector, used just while this call runs.
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

}  // namespace artwork
