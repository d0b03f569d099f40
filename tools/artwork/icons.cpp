// The three alert icons (64 x 64) and the about box's picture (400 x 350, plain below y = 190 where its text goes).
#include <cmath>
#include <numbers>

#include "artwork.h"

namespace artwork {

namespace {

// Used as 2 * kPi for full circles and kPi / 8 for the octagon; cairo measures angles in radians,
// clockwise from the positive x axis because y grows downwards.
constexpr double kPi = std::numbers::pi;
constexpr int kIconSide = 64;
constexpr int kAboutWidth = 400;
constexpr int kAboutHeight = 350;
constexpr int kAboutBandHeight = 190;

// Fills the current path but keeps it, so that a following Stroke can outline the same shape.
// Destroying the pattern at the end drops just this function's reference; the context holds its
// own for as long as the pattern is the source.
void Gradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& from, const Colour& to) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
}

// An exclamation mark or an "i", centred on x, drawn as a bar and a dot.
void Mark(cairo_t* cr, double x, double top, double height, double width, bool info, const Colour& colour) {
  // The dot's radius, not its diameter. NoteIcon's "i" has width 8, so the radius is 4.96: the dot
  // covers y 13 to 22.92, a gap of 4.8 follows, and the stem runs from 27.72 to 51, which is top +
  // height.
  const double dot = width * 0.62;
  if (info) {
    cairo_arc(cr, x, top + dot, dot, 0, 2 * kPi);
    RoundedRect(cr, x - width / 2, top + dot * 2 + width * 0.6, width, height - dot * 2 - width * 0.6, width / 3);
  } else {
    cairo_move_to(cr, x - width / 2, top);
    cairo_line_to(cr, x + width / 2, top);
    cairo_line_to(cr, x + width * 0.32, top + height - dot * 2 - width * 0.7);
    cairo_line_to(cr, x - width * 0.32, top + height - dot * 2 - width * 0.7);
    cairo_close_path(cr);
    // Closing the bar leaves the current point at its top left corner, so this arc first adds a
    // line from there to the dot. Filling goes back along the same line and it encloses nothing,
    // but a stroke would show it.
    cairo_arc(cr, x, top + height - dot, dot, 0, 2 * kPi);
  }
  Fill(cr, colour);
}

void NoteIcon(cairo_t* cr) {
  cairo_arc(cr, 32, 32, 28, 0, 2 * kPi);
  Gradient(cr, 0, 4, 0, 60, Colour{0.38, 0.64, 0.96}, Colour{0.13, 0.38, 0.78});
  Stroke(cr, Colour{0.08, 0.24, 0.52}, 1.5);
  Mark(cr, 32, 13, 38, 8, true, Colour{1, 1, 1});
}

void CautionIcon(cairo_t* cr) {
  cairo_move_to(cr, 32, 5);
  cairo_line_to(cr, 61, 57);
  cairo_line_to(cr, 3, 57);
  cairo_close_path(cr);
  // With the default mitred join the outline would run out to long spikes at the triangle's sharp
  // corners; rounded, it reaches just 1 unit beyond each of them.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Gradient(cr, 0, 5, 0, 57, Colour{1.0, 0.86, 0.30}, Colour{0.96, 0.68, 0.05});
  Stroke(cr, Colour{0.55, 0.38, 0.0}, 2);
  Mark(cr, 32, 21, 31, 7, false, Colour{0.12, 0.10, 0.05});
}

void StopIcon(cairo_t* cr) {
  for (int corner = 0; corner < 8; ++corner) {
    // Starting at an eighth of pi (22.5 degrees) puts flat edges, not corners, at the top, bottom
    // and sides. They lie 29 * cos(22.5°), about 26.8, from the centre.
    const double angle = kPi / 8 + corner * kPi / 4;
    const double x = 32 + 29 * std::cos(angle);
    const double y = 32 + 29 * std::sin(angle);
    if (corner == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  Gradient(cr, 0, 3, 0, 61, Colour{0.93, 0.30, 0.27}, Colour{0.70, 0.08, 0.08});
  Stroke(cr, Colour{0.42, 0.03, 0.03}, 1.5);
  Mark(cr, 32, 13, 38, 8, false, Colour{1, 1, 1});
}

void AboutPicture(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kAboutWidth, kAboutHeight);
  Fill(cr, Colour{0.96, 0.96, 0.96});
  cairo_rectangle(cr, 0, 0, kAboutWidth, kAboutBandHeight);
  Gradient(cr, 0, 0, kAboutWidth, kAboutBandHeight, Colour{0.10, 0.18, 0.38}, Colour{0.09, 0.45, 0.55});
  // Gradient keeps its path, so the band is dropped here before a new path begins.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kAboutWidth, kAboutBandHeight);
  // The largest ring has radius 22 + 5 * 16 = 102 about y = 88, so its edge touches y = 190 and
  // half its stroke would spill into the plain area without this clip.
  cairo_clip(cr);
  // A lens of rings with light falling through it.
  for (int ring = 0; ring < 6; ++ring) {
    cairo_arc(cr, 300, 88, 22 + ring * 16, 0, 2 * kPi);
    Stroke(cr, Colour{1, 1, 1, 0.22 - ring * 0.03}, 2);
  }
  cairo_arc(cr, 300, 88, 18, 0, 2 * kPi);
  Fill(cr, Colour{1.0, 0.93, 0.70, 0.85});
  for (int ray = 0; ray < 5; ++ray) {
    cairo_move_to(cr, 300, 88);
    cairo_line_to(cr, 0, 30 + ray * 34);
    Stroke(cr, Colour{1.0, 0.93, 0.70, 0.10}, 6);
  }
  cairo_restore(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 34);
  SetColour(cr, Colour{1, 1, 1});
  cairo_move_to(cr, 28, 108);
  cairo_show_text(cr, "Lumenvale");
  cairo_set_font_size(cr, 15);
  SetColour(cr, Colour{1, 1, 1, 0.8});
  cairo_move_to(cr, 30, 134);
  cairo_show_text(cr, "Filters and formats");
  cairo_rectangle(cr, 0, kAboutBandHeight - 1, kAboutWidth, 1);
  Fill(cr, Colour{0, 0, 0, 0.25});
}

// Wraps a drawing that knows neither look nor pressed state into the signature Art wants. As a
// kPicture it gets one rendering per scale in the icon store.
Art Icon(std::string name, int width, int height, std::function<void(cairo_t*)> draw) {
  return Art{
      std::move(name), width, height, Kind::kPicture, 0, 0, [draw](cairo_t* cr, const Palette&, bool) { draw(cr); }};
}

}  // namespace

std::vector<Art> Icons() {
  return {
      Icon("AlertNote", kIconSide, kIconSide, NoteIcon),
      Icon("AlertCaution", kIconSide, kIconSide, CautionIcon),
      Icon("AlertStop", kIconSide, kIconSide, StopIcon),
      Icon("About", kAboutWidth, kAboutHeight, AboutPicture),
  };
}

}  // namespace artwork
