// The framework's icon cursors, 16 x 16 at 1x: black shapes with a white outline, so that they read on any ground.
#include <cmath>
#include <numbers>

#include "artwork.h"

namespace artwork {

namespace {

constexpr double kPi = std::numbers::pi;
const Colour kInk{0, 0, 0};
const Colour kHalo{1, 1, 1};

// Fills the current path black with a white rim.
void InkShape(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kHalo);
  cairo_set_line_width(cr, 2);
  // The path is kept for the fill, which then hides the inner half of the stroke: of the 2 units
  // of white, 1 stays visible outside.
  cairo_stroke_preserve(cr);
  Fill(cr, kInk);
}

// Strokes the current path black over a wider white line.
void InkLine(cairo_t* cr, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kHalo);
  // Leaves 1 unit of white on either side of the black line, whatever its width.
  cairo_set_line_width(cr, width + 2);
  cairo_stroke_preserve(cr);
  Stroke(cr, kInk, width);
}

void ArrowShape(cairo_t* cr) {
  // The tip; the hot spot (1, 1) given in Cursors is the pixel it lies in.
  cairo_move_to(cr, 1.5, 1.5);
  cairo_line_to(cr, 1.5, 13);
  cairo_line_to(cr, 4.5, 10.2);
  cairo_line_to(cr, 6.8, 14.8);
  cairo_line_to(cr, 8.8, 13.9);
  cairo_line_to(cr, 6.6, 9.4);
  cairo_line_to(cr, 10.6, 9.4);
  cairo_close_path(cr);
  InkShape(cr);
}

enum class Sign { kNone, kPlus, kMinus };

void Magnifier(cairo_t* cr, Sign sign) {
  // The handle comes first so that the lens covers its round inner end. It starts at the rim: on
  // the diagonal the circle reaches 6.5 + 4.6 * 0.707 = 9.75.
  cairo_move_to(cr, 9.8, 9.8);
  cairo_line_to(cr, 14, 14);
  InkLine(cr, 2.2);
  // cairo_arc draws a line from the current point if there is one, so the handle's path must be
  // used up by now.
  cairo_arc(cr, 6.5, 6.5, 4.6, 0, 2 * kPi);
  SetColour(cr, kHalo);
  cairo_fill_preserve(cr);
  InkLine(cr, 1.3);
  if (sign != Sign::kNone) {
    cairo_move_to(cr, 4.5, 6.5);
    cairo_line_to(cr, 8.5, 6.5);
    if (sign == Sign::kPlus) {
      cairo_move_to(cr, 6.5, 4.5);
      cairo_line_to(cr, 6.5, 8.5);
    }
    // InkLine left round caps set; with butt caps the bars end exactly at 4.5 and 8.5 and stay
    // clear of the rim.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Stroke(cr, kInk, 1.3);
  }
}

void Hand(cairo_t* cr, bool open) {
  // Fingers first, then the palm over their roots.
  const double tips[4] = {open ? 2.5 : 6.0, open ? 1.5 : 5.5, open ? 2.0 : 5.8, open ? 3.5 : 6.5};
  // The fingers stand at x = 4.6, 6.9, 9.2 and 11.5, and a smaller tip value means a longer
  // finger. All start at y = 9, below the palm's upper edge at 7.5, so the roots get covered.
  for (int finger = 0; finger < 4; ++finger) {
    const double x = 4.6 + finger * 2.3;
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x, tips[finger]);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kInk);
  // All four fingers are stroked as one path, first black, then white. Done one at a time, the
  // black of a finger would cover its neighbour's white, as 3.2 is wider than the spacing of 2.3.
  // Between two fingers 2.3 - 1.4 = 0.9 of black remains.
  cairo_set_line_width(cr, 3.2);
  cairo_stroke_preserve(cr);
  SetColour(cr, kHalo);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The thumb shows only on the open hand; the palm drawn next covers its lower end.
  if (open) {
    cairo_move_to(cr, 2.2, 8.5);
    cairo_line_to(cr, 4.2, 10.5);
    InkLine(cr, 1.6);
  }
  RoundedRect(cr, 3.5, 7.5, 9.5, 7, 3);
  SetColour(cr, kHalo);
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 1.2);
}

// Two arrows pointing away from a double bar: the cursor of a bar that resizes across it.
void DoubleArrow(cairo_t* cr, bool horizontal) {
  cairo_save(cr);
  // Only the building of the path is transposed. The path is not part of the state that
  // cairo_restore brings back, so it survives for InkShape.
  if (!horizontal) Transpose(cr);
  for (const double side : {-1.0, 1.0}) {
    // Mirrors the outline about x = 8: at(3, 4) is (5, 4) for side -1 and (11, 4) for side 1.
    const auto at = [&](double x, double y) { cairo_line_to(cr, 8 + side * x, y); };
    cairo_move_to(cr, 8 + side * 7, 8);
    at(3, 4);
    at(3, 6.5);
    at(1.6, 6.5);
    at(1.6, 9.5);
    at(3, 9.5);
    at(3, 12);
    cairo_close_path(cr);
  }
  cairo_restore(cr);
  InkShape(cr);
  cairo_save(cr);
  // The restore above dropped the transposition, so it is needed again for the bars.
  if (!horizontal) Transpose(cr);
  cairo_move_to(cr, 7.3, 2.5);
  cairo_line_to(cr, 7.3, 13.5);
  cairo_move_to(cr, 8.7, 2.5);
  cairo_line_to(cr, 8.7, 13.5);
  cairo_restore(cr);
  // The white under the bars is 2.8 wide and reaches from 5.9 to 10.1. It covers the arrows' inner
  // ends at 6.4 and 9.6 and so sets them apart from the bars.
  InkLine(cr, 0.8);
}

// Frame n of the spinning wait cursor: eight spokes, the darkest one a step further each frame.
void WaitFrame(cairo_t* cr, int frame) {
  cairo_arc(cr, 8, 8, 7.2, 0, 2 * kPi);
  Fill(cr, Colour{1, 1, 1, 0.9});
  for (int spoke = 0; spoke < 8; ++spoke) {
    // Spoke 0 points up; as y grows downwards, the following spokes go clockwise.
    const double angle = spoke * kPi / 4 - kPi / 2;
    // Steps since the spoke was the darkest. In frame 2, spoke 2 has age 0 and is fully black,
    // spoke 1 has 1 - 0.11 = 0.89, and spoke 3 has age 7 and 0.23. Adding 8 keeps the remainder
    // from being negative.
    const int age = (frame - spoke + 8) % 8;
    cairo_move_to(cr, 8 + 3 * std::cos(angle), 8 + 3 * std::sin(angle));
    cairo_line_to(cr, 8 + 6.2 * std::cos(angle), 8 + 6.2 * std::sin(angle));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Stroke(cr, Colour{0, 0, 0, 1.0 - age * 0.11}, 1.8);
  }
}

void MenuBadge(cairo_t* cr) {
  // Edges on half units let the 1-unit border fill whole pixels at 1x. The badge keeps to the
  // lower right corner, away from the arrow's tip.
  cairo_rectangle(cr, 9.5, 9.5, 6, 6);
  SetColour(cr, kHalo);
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 1);
  for (double y : {11.5, 13.5}) {
    cairo_move_to(cr, 11, y);
    cairo_line_to(cr, 14, y);
  }
  Stroke(cr, kInk, 1);
}

void ScrubHand(cairo_t* cr) {
  RoundedRect(cr, 6.5, 1.5, 3, 8, 1.5);
  SetColour(cr, kHalo);
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 1);
  // Drawn after the finger, whose lower end from 7.5 to 9.5 disappears under it.
  RoundedRect(cr, 5, 7.5, 6, 7, 2.5);
  SetColour(cr, kHalo);
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 1);
  // Both triangles go into one path, which InkShape then paints.
  Triangle(cr, Direction::kLeft, 2.2, 10, 5);
  Triangle(cr, Direction::kRight, 13.8, 10, 5);
  InkShape(cr);
}

Art Cursor(int id, int hotX, int hotY, std::function<void(cairo_t*)> draw) {
  // A cursor ignores the look and the pressed state. The drawing function is captured by value
  // because the Art outlives this call.
  return Art{
      "Alpha_" + std::to_string(id), 16, 16, Kind::kPicture, hotX, hotY, [draw](cairo_t* cr, const Palette&, bool) {
        draw(cr);
      }};
}

}  // namespace

std::vector<Art> Cursors() {
  std::vector<Art> out;
  out.push_back(Cursor(26000, 1, 1, ArrowShape));
  // A text beam from three open lines: upper serif, stem, lower serif. The hot spot is at its
  // middle.
  out.push_back(Cursor(26002, 8, 8, [](cairo_t* cr) {
    cairo_move_to(cr, 5.5, 2.5);
    cairo_line_to(cr, 7, 3.5);
    cairo_line_to(cr, 9, 3.5);
    cairo_line_to(cr, 10.5, 2.5);
    cairo_move_to(cr, 8, 3.5);
    cairo_line_to(cr, 8, 12.5);
    cairo_move_to(cr, 5.5, 13.5);
    cairo_line_to(cr, 7, 12.5);
    cairo_line_to(cr, 9, 12.5);
    cairo_line_to(cr, 10.5, 13.5);
    InkLine(cr, 1.1);
  }));
  // The hot spot (6, 6) is the pixel that holds the lens centre (6.5, 6.5).
  out.push_back(Cursor(26004, 6, 6, [](cairo_t* cr) { Magnifier(cr, Sign::kPlus); }));
  out.push_back(Cursor(26005, 8, 8, [](cairo_t* cr) { Hand(cr, true); }));
  out.push_back(Cursor(26006, 8, 8, [](cairo_t* cr) { Hand(cr, false); }));
  out.push_back(Cursor(26008, 6, 6, [](cairo_t* cr) { Magnifier(cr, Sign::kPlus); }));
  out.push_back(Cursor(26009, 6, 6, [](cairo_t* cr) { Magnifier(cr, Sign::kMinus); }));
  out.push_back(Cursor(26010, 6, 6, [](cairo_t* cr) { Magnifier(cr, Sign::kNone); }));
  out.push_back(Cursor(26021, 8, 8, [](cairo_t* cr) { DoubleArrow(cr, true); }));
  out.push_back(Cursor(26022, 8, 8, [](cairo_t* cr) { DoubleArrow(cr, false); }));
  for (int frame = 0; frame < 8; ++frame) {
    // Takes ids 26038 to 26045, one for each frame; the frame is captured by value, since the
    // drawing runs after the loop.
    out.push_back(Cursor(26038 + frame, 8, 8, [frame](cairo_t* cr) { WaitFrame(cr, frame); }));
  }
  // The badge is drawn over the arrow, and the hot spot stays at the arrow's tip.
  out.push_back(Cursor(26046, 1, 1, [](cairo_t* cr) {
    ArrowShape(cr);
    MenuBadge(cr);
  }));
  // The hot spot lies at the fingertip, which spans x = 6.5 to 9.5 and starts at y = 1.5.
  out.push_back(Cursor(26066, 8, 2, ScrubHand));
  return out;
}

}  // namespace artwork
