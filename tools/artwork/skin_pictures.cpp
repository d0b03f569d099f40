// The look's skin pictures, in the order of the theme's image table, and the zoom panel's two buttons.
#include <cmath>
#include <numbers>

#include "artwork.h"

namespace artwork {

namespace {

constexpr double kPi = std::numbers::pi;
// Grooves and tab fills are single pictures without a dark variant, so they are drawn in shades of black and
// white with alpha that read on both looks.
const Colour kGrooveFill{0.45, 0.45, 0.45, 0.45};
const Colour kGrooveEdge{0.0, 0.0, 0.0, 0.5};
const Colour kGrooveShine{1.0, 1.0, 1.0, 0.35};

using Draw = std::function<void(cairo_t*, const Palette&, bool)>;

// WriteIconStore renders a kPicture with the light look and unpressed, so a draw function passed
// here gains nothing from reading its look or pressed arguments.
Art Picture(std::string name, int width, int height, Draw draw) {
  return Art{std::move(name), width, height, Kind::kPicture, 0, 0, std::move(draw)};
}

// WriteIconStore renders a kStateSet three times at each scale: light, light pressed and dark. No
// pressed face is stored for the dark look.
Art Set(std::string name, int width, int height, Draw draw) {
  return Art{std::move(name), width, height, Kind::kStateSet, 0, 0, std::move(draw)};
}

// Pieces of something long and horizontal: its start, a middle slice or its end, cut from one long drawing.
enum class Piece { kStart, kMiddle, kEnd };
using LongDraw = std::function<void(cairo_t*, const Palette&, bool, double x, double length, double thickness)>;
// How far a long drawing runs on beyond a cut. It must be larger than the rounded ends of the
// shapes drawn this way, or a piece of their curve would show inside a middle slice.
constexpr double kOverhang = 40;

void DrawPiece(cairo_t* cr, const Palette& look, bool pressed, Piece piece, double length, double thickness,
               const LongDraw& draw) {
  // For length 6 the start is drawn from 0 to 46, the middle from -40 to 46 and the end from -40
  // to 6. A real end of the shape thus falls inside the picture just where the piece should show
  // one; the clip set in PieceArt cuts off the rest.
  switch (piece) {
    case Piece::kStart:
      draw(cr, look, pressed, 0, length + kOverhang, thickness);
      break;
    case Piece::kMiddle:
      draw(cr, look, pressed, -kOverhang, length + 2 * kOverhang, thickness);
      break;
    case Piece::kEnd:
      draw(cr, look, pressed, -kOverhang, length + kOverhang, thickness);
      break;
  }
}

// A horizontal piece of the given length and thickness, or its vertical twin.
Art PieceArt(std::string name, Kind kind, bool vertical, Piece piece, int length, int thickness, LongDraw draw) {
  // The picture's size is swapped for a vertical piece, whereas the draw function keeps working
  // with length along x and thickness along y.
  Art art{std::move(name), vertical ? thickness : length, vertical ? length : thickness, kind, 0, 0, nullptr};
  // The closure copies art while its draw member is still empty, so it holds no copy of itself; it
  // needs just the width and height from it.
  art.draw = [=](cairo_t* cr, const Palette& look, bool pressed) {
    // The clip has to be set before Transpose, because art.width and art.height are already those
    // of the finished, possibly vertical, picture.
    cairo_rectangle(cr, 0, 0, art.width, art.height);
    cairo_clip(cr);
    if (vertical) Transpose(cr);
    DrawPiece(cr, look, pressed, piece, length, thickness, draw);
  };
  return art;
}

// Slider grooves: 1 a rounded bar with an edge, 2 a flat thin bar, 3 a sunken bar with a shine below.
void Groove(cairo_t* cr, int style, double x, double length, double thickness) {
  // Half the thickness asks for fully round ends. In styles 1 and 3 the outline is lower than the
  // groove, so RoundedRect reduces it: for thickness 5 the box is 4 high and the radius becomes 2.
  const double radius = thickness / 2;
  switch (style) {
    case 1:
      RoundedRect(cr, x + 0.5, 0.5, length - 1, thickness - 1, radius);
      SetColour(cr, kGrooveFill);
      cairo_fill_preserve(cr);
      Stroke(cr, kGrooveEdge, 1);
      break;
    case 2:
      // This style has no outline, so its shape takes the full thickness without the half unit
      // inset of the others.
      RoundedRect(cr, x, 0, length, thickness, radius);
      Fill(cr, Colour{0.3, 0.3, 0.3, 0.55});
      break;
    default:
      // Two units less in height leave the last row free for the shine. With thickness 6 the bar
      // and its edge end at y = 5 and the shine covers 5 to 6.
      RoundedRect(cr, x + 0.5, 0.5, length - 1, thickness - 2, radius);
      SetColour(cr, kGrooveFill);
      cairo_fill_preserve(cr);
      Stroke(cr, kGrooveEdge, 1);
      // The shine starts and stops one radius in from the ends, where the bar's lower side is
      // straight.
      cairo_move_to(cr, x + radius, thickness - 0.5);
      cairo_line_to(cr, x + length - radius, thickness - 0.5);
      Stroke(cr, kGrooveShine, 1);
      break;
  }
}

void AddGrooves(std::vector<Art>& out, const std::string& prefix, int style, int thickness) {
  const LongDraw draw = [style](cairo_t* cr, const Palette&, bool, double x, double length, double t) {
    Groove(cr, style, x, length, t);
  };
  // An end piece as long as the groove is thick holds the whole rounded end, which takes about
  // half of that, plus a straight part that matches the 1 unit middle slice.
  const int end = thickness;
  out.push_back(PieceArt(prefix + "GrooveLeft", Kind::kPicture, false, Piece::kStart, end, thickness, draw));
  out.push_back(PieceArt(prefix + "GrooveHMid", Kind::kPicture, false, Piece::kMiddle, 1, thickness, draw));
  out.push_back(PieceArt(prefix + "GrooveRight", Kind::kPicture, false, Piece::kEnd, end, thickness, draw));
  out.push_back(PieceArt(prefix + "GrooveTop", Kind::kPicture, true, Piece::kStart, end, thickness, draw));
  out.push_back(PieceArt(prefix + "GrooveVMid", Kind::kPicture, true, Piece::kMiddle, 1, thickness, draw));
  out.push_back(PieceArt(prefix + "GrooveBottom", Kind::kPicture, true, Piece::kEnd, end, thickness, draw));
}

// Fills the current path and uses it up, so a caller that wants an outline has to build the path
// again. Beyond top and bottom the gradient goes on in its end colours.
void VerticalGradient(cairo_t* cr, double top, double bottom, const Colour& from, const Colour& to) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(gradient, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

// Returns a reference into look, valid for as long as that palette is.
const Colour& GlyphColour(const Palette& look, bool pressed) { return pressed ? look.accent : look.glyph; }

// Plain glyphs on a transparent ground.
Art Glyph(std::string name, int width, int height, std::function<void(cairo_t*, const Colour&, const Palette&)> draw) {
  // The pressed state reaches the glyph through its colour alone: the drawing gets the accent
  // colour in place of the normal one and is not told about the state itself.
  return Set(std::move(name), width, height,
             [draw](cairo_t* cr, const Palette& look, bool pressed) { draw(cr, GlyphColour(look, pressed), look); });
}

// The base takes the full side and the depth half of it, so a 9 x 9 picture holds a triangle 9 by
// 4.5 in its middle when it points up or down.
Art Arrow(std::string name, Direction direction, int side) {
  return Glyph(std::move(name), side, side, [=](cairo_t* cr, const Colour& colour, const Palette&) {
    Triangle(cr, direction, side / 2.0, side / 2.0, side);
    Fill(cr, colour);
  });
}

// A raised button with a glyph.
Art Button(std::string name, int width, int height, double radius,
           std::function<void(cairo_t*, const Colour&, double width, double height)> glyph) {
  // Pressing changes the face and not the glyph, which is handed look.glyph in both states.
  return Set(std::move(name), width, height, [=](cairo_t* cr, const Palette& look, bool pressed) {
    Face(cr, look, pressed, 0, 0, width, height, radius);
    glyph(cr, look.glyph, width, height);
  });
}

void PlusMinus(cairo_t* cr, const Colour& colour, double cx, double cy, double arm, bool plus) {
  // With arm 4 about (8, 8) the bar covers 4 to 12 and is 2 thick. Both strokes are gathered in
  // one path, so the crossing of a plus is painted once.
  cairo_move_to(cr, cx - arm, cy);
  cairo_line_to(cr, cx + arm, cy);
  if (plus) {
    cairo_move_to(cr, cx, cy - arm);
    cairo_line_to(cr, cx, cy + arm);
  }
  // Set here because a round cap would lengthen each arm by half the line width.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Stroke(cr, colour, 2);
}

void Mountains(cairo_t* cr, const Colour& colour, double scale) {
  // Two peaks on a base line, scaled about the bottom centre of a 16 x 16 cell.
  cairo_save(cr);
  // The origin moves to the middle of the base line, so scaling keeps the mountains standing on y
  // = 14. The higher peak is at y = 6 with scale 1.0 and at 9.6 with 0.55.
  cairo_translate(cr, 8, 14);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, -7, 0);
  cairo_line_to(cr, -2.5, -8);
  cairo_line_to(cr, 0.5, -3.5);
  cairo_line_to(cr, 2.5, -6);
  cairo_line_to(cr, 7, 0);
  cairo_close_path(cr);
  // Points are transformed when they are added to the path, so undoing the scale before the fill
  // leaves the shape as it was drawn.
  cairo_restore(cr);
  Fill(cr, colour);
}

void Folder(cairo_t* cr, const Palette& look, bool pressed, bool open) {
  // The accent colour moved 35 percent towards the face colour; pressed, the folder takes the full
  // accent.
  const Colour body = Mix(look.accent, look.faceTop, 0.35);
  cairo_move_to(cr, 1.5, 3.5);
  cairo_line_to(cr, 6, 3.5);
  cairo_line_to(cr, 7.5, 5);
  cairo_line_to(cr, 14.5, 5);
  cairo_line_to(cr, 14.5, 13.5);
  cairo_line_to(cr, 1.5, 13.5);
  cairo_close_path(cr);
  SetColour(cr, pressed ? look.accent : body);
  cairo_fill_preserve(cr);
  Stroke(cr, look.border, 1);
  if (open) {
    // The open front is a slanted flap painted over the lower part of the body, so it has to come
    // after it. It reaches x = 15.5, one unit beyond the body, and starts at the body's lower left
    // corner.
    cairo_move_to(cr, 3.5, 7.5);
    cairo_line_to(cr, 15.5, 7.5);
    cairo_line_to(cr, 13.5, 13.5);
    cairo_line_to(cr, 1.5, 13.5);
    cairo_close_path(cr);
    SetColour(cr, look.faceTop);
    cairo_fill_preserve(cr);
    Stroke(cr, look.border, 1);
  } else {
    cairo_move_to(cr, 1.5, 7.5);
    cairo_line_to(cr, 14.5, 7.5);
    Stroke(cr, look.border, 1);
  }
}

void Eye(cairo_t* cr, const Colour& colour) {
  cairo_move_to(cr, 1, 8);
  // The control points lie at y 3 and 13, but the curves reach just 4.25 and 11.75. The pupil,
  // from 5.5 to 10.5, therefore stays clear of the lids.
  cairo_curve_to(cr, 4, 3, 12, 3, 15, 8);
  cairo_curve_to(cr, 12, 13, 4, 13, 1, 8);
  cairo_close_path(cr);
  Stroke(cr, colour, 1.2);
  cairo_arc(cr, 8, 8, 2.5, 0, 2 * kPi);
  Fill(cr, colour);
}

void Page(cairo_t* cr, const Palette& look, const Colour& colour) {
  cairo_move_to(cr, 3.5, 1.5);
  cairo_line_to(cr, 9.5, 1.5);
  cairo_line_to(cr, 12.5, 4.5);
  cairo_line_to(cr, 12.5, 14.5);
  cairo_line_to(cr, 3.5, 14.5);
  cairo_close_path(cr);
  // The sheet is filled with the face colour in both states; the pressed state shows in the
  // outline, which is drawn in the glyph colour passed in.
  SetColour(cr, look.faceTop);
  cairo_fill_preserve(cr);
  Stroke(cr, colour, 1);
  // The folded corner: together with the slanted edge of the outline, these two lines close a
  // small triangle.
  cairo_move_to(cr, 9.5, 1.5);
  cairo_line_to(cr, 9.5, 4.5);
  cairo_line_to(cr, 12.5, 4.5);
  Stroke(cr, colour, 1);
}

void Trash(cairo_t* cr, const Colour& colour) {
  cairo_move_to(cr, 2, 3.5);
  cairo_line_to(cr, 14, 3.5);
  cairo_move_to(cr, 6.5, 3.5);
  cairo_line_to(cr, 6.5, 1.5);
  cairo_line_to(cr, 9.5, 1.5);
  cairo_line_to(cr, 9.5, 3.5);
  Stroke(cr, colour, 1);
  cairo_move_to(cr, 3.5, 4.5);
  cairo_line_to(cr, 4.5, 14.5);
  cairo_line_to(cr, 11.5, 14.5);
  cairo_line_to(cr, 12.5, 4.5);
  Stroke(cr, colour, 1);
  // Both ribs are collected as separate subpaths and painted by the one Stroke after the loop.
  for (double x : {6.5, 9.5}) {
    cairo_move_to(cr, x, 6);
    cairo_line_to(cr, x, 13);
  }
  Stroke(cr, colour, 1);
}

void CycleArrows(cairo_t* cr, const Colour& colour, double cx, double cy, double radius) {
  // Runs clockwise from 36 degrees, at the lower right, round to the top, leaving a gap at the
  // upper right. The arrowhead sits at the top end and points right, the way the arc is heading
  // there.
  cairo_arc(cr, cx, cy, radius, 0.2 * kPi, 1.5 * kPi);
  Stroke(cr, colour, 1.3);
  Triangle(cr, Direction::kRight, cx + 0.8, cy - radius, radius * 1.4);
  Fill(cr, colour);
}

// A tab of the tab strip, open at the bottom: path only.
void TabPath(cairo_t* cr, double left, double right, double top, double bottom, double radius, bool closed) {
  cairo_move_to(cr, left, bottom);
  // The arc itself adds the line from the bottom corner up the left side, since cairo joins an arc
  // to the current point.
  cairo_arc(cr, left + radius, top + radius, radius, kPi, 1.5 * kPi);
  cairo_arc(cr, right - radius, top + radius, radius, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, right, bottom);
  // Fills pass closed as true. The outline passes false, so that no line is drawn along the bottom
  // of the tab.
  if (closed) cairo_close_path(cr);
}

constexpr int kTabHeight = 20;

LongDraw Tab(bool front, bool fillOnly) {
  return [=](cairo_t* cr, const Palette& look, bool pressed, double x, double length, double) {
    // Back tabs start 3 units lower than front ones. With radius 4 the corner ends 4.5 units in,
    // inside the 6 unit end pieces.
    const double top = front ? 0.5 : 3.5;
    TabPath(cr, x + 0.5, x + length - 0.5, top, kTabHeight, 4, true);
    // Fill pieces are one flat colour without an outline and look the same pressed and unpressed.
    if (fillOnly) {
      Fill(cr, front ? look.faceTop : look.faceBottom);
      return;
    }
    if (front) {
      VerticalGradient(cr, top, kTabHeight, pressed ? look.pressedTop : look.faceTop, look.faceBottom);
    } else {
      // For a back tab just the upper colour depends on the pressed state; the lower one is
      // pressedBottom either way.
      VerticalGradient(cr, top, kTabHeight, pressed ? look.pressedTop : look.faceBottom, look.pressedBottom);
    }
    // The gradient fill has used up the first path, so the same outline is built again, this time
    // open.
    TabPath(cr, x + 0.5, x + length - 0.5, top, kTabHeight, 4, false);
    Stroke(cr, look.border, 1);
  };
}

void AddTabStrip(std::vector<Art>& out) {
  const auto add = [&](const char* name, Piece piece, int width, bool front, bool fill) {
    // The tab's own draw function ignores the thickness it is given and uses kTabHeight, so the
    // pieces must be made with that same height.
    out.push_back(PieceArt(name, Kind::kStateSet, false, piece, width, kTabHeight, Tab(front, fill)));
  };
  add("Tb2FrontLeftNoGrip", Piece::kStart, 6, true, false);
  add("Tb2FrontLeftFill", Piece::kStart, 6, true, true);
  add("Tb2FrontCenter", Piece::kMiddle, 1, true, false);
  add("Tb2FrontCenterFill", Piece::kMiddle, 1, true, true);
  add("Tb2FrontRight", Piece::kEnd, 6, true, false);
  add("Tb2FrontRightFill", Piece::kEnd, 6, true, true);
  add("Tb2BackLeft", Piece::kStart, 6, false, false);
  add("Tb2BackLeftFill", Piece::kStart, 6, false, true);
  add("Tb2BackCenter", Piece::kMiddle, 1, false, false);
  add("Tb2BackCenterFill", Piece::kMiddle, 1, false, true);
  add("Tb2BackRight", Piece::kEnd, 6, false, false);
  add("Tb2BackRightFill", Piece::kEnd, 6, false, true);
  out.push_back(Set("Tb2Cycle", 14, kTabHeight, [](cairo_t* cr, const Palette& look, bool pressed) {
    // Called directly instead of through PieceArt, from 0 to the full width without overhang, so
    // both rounded corners show in one picture.
    Tab(false, false)(cr, look, pressed, 0, 14, kTabHeight);
    CycleArrows(cr, GlyphColour(look, pressed), 7, 12, 3.5);
  }));
  out.push_back(Set("Tb2FlyoutShape", 16, kTabHeight, [](cairo_t* cr, const Palette& look, bool pressed) {
    Tab(false, false)(cr, look, pressed, 0, 16, kTabHeight);
    Triangle(cr, Direction::kDown, 8, 12, 7);
    Fill(cr, GlyphColour(look, pressed));
  }));
  out.push_back(Set("Tb2FlyoutShapeFill", 16, kTabHeight, [](cairo_t* cr, const Palette& look, bool pressed) {
    Tab(false, true)(cr, look, pressed, 0, 16, kTabHeight);
  }));
  out.push_back(Set("Tb2OptionFlyout", 12, 12, [](cairo_t* cr, const Palette& look, bool pressed) {
    // Radius 5.5 and half of the 1 unit border add up to 6, which fills the 12 x 12 picture to its
    // edges.
    cairo_arc(cr, 6, 6, 5.5, 0, 2 * kPi);
    SetColour(cr, pressed ? look.pressedTop : look.faceTop);
    cairo_fill_preserve(cr);
    Stroke(cr, look.border, 1);
    Triangle(cr, Direction::kDown, 6, 6.5, 6);
    Fill(cr, look.glyph);
  }));
}

void AddSliderButtons(std::vector<Art>& out) {
  struct Dir {
    const char* code;
    Direction direction;
  };
  const Dir dirs[] = {
      {"Dn", Direction::kDown}, {"Lf", Direction::kLeft}, {"Rt", Direction::kRight}, {"Up", Direction::kUp}};
  for (const Dir& d : dirs) {
    // The large and small button of one direction follow each other: "SliderDnButtonLg",
    // "SliderDnButtonSm", then the next direction.
    for (const auto& [size, side] : {std::pair{"Lg", 15}, std::pair{"Sm", 11}}) {
      // Direction and side are copied into plain locals, which the drawing captures by value; it
      // runs long after this loop has ended.
      const Direction direction = d.direction;
      const int s = side;
      out.push_back(Button(std::string("Slider") + d.code + "Button" + size, s, s, 3,
                           [=](cairo_t* cr, const Colour& colour, double, double) {
                             Triangle(cr, direction, s / 2.0, s / 2.0, s * 0.5);
                             Fill(cr, colour);
                           }));
    }
  }
  for (const Dir& d : dirs) {
    const Direction direction = d.direction;
    // Face draws a 12 x 12 box here, so RoundedRect cuts the radius of 6.5 to 6 and the button
    // becomes round.
    out.push_back(Button(std::string("Slider2") + d.code + "Button", 13, 13, 6.5,
                         [=](cairo_t* cr, const Colour& colour, double, double) {
                           Triangle(cr, direction, 6.5, 6.5, 6);
                           Fill(cr, colour);
                         }));
  }
  for (const Dir& d : dirs) {
    const Direction direction = d.direction;
    out.push_back(
        Set(std::string("Slider3") + d.code + "Button", 13, 13, [=](cairo_t* cr, const Palette& look, bool pressed) {
          cairo_rectangle(cr, 0.5, 0.5, 12, 12);
          SetColour(cr, pressed ? look.pressedBottom : look.track);
          cairo_fill_preserve(cr);
          Stroke(cr, look.trackBorder, 1);
          // Has to stand right before Chevron, which takes its colour from the context; Stroke has
          // just left the border colour there.
          SetColour(cr, GlyphColour(look, pressed));
          Chevron(cr, direction, 6.5, 6.5, 6, 1.5);
        }));
  }
}

// Scroll bars: 1 a gradient track with raised thumb and buttons, 2 a slim flat bar with an overlay thumb.
void AddScrollBar(std::vector<Art>& out, const std::string& prefix, bool vertical, bool style1) {
  const int thickness = style1 ? 15 : 11;
  const int end = style1 ? 6 : 5;
  // The pressed argument is ignored, so the track's pressed face equals its normal one. The style
  // 1 edge line at y = 0.5 lies along the top, or the left in a vertical bar.
  const LongDraw track = [=](cairo_t* cr, const Palette& look, bool, double x, double length, double t) {
    cairo_rectangle(cr, x, 0, length, t);
    if (style1) {
      VerticalGradient(cr, 0, t, Mix(look.track, look.trackBorder, 0.3), look.track);
      cairo_move_to(cr, x, 0.5);
      cairo_line_to(cr, x + length, 0.5);
      Stroke(cr, look.trackBorder, 1);
    } else {
      Fill(cr, look.track);
    }
  };
  const LongDraw thumb = [=](cairo_t* cr, const Palette& look, bool pressed, double x, double length, double t) {
    const double inset = style1 ? 3 : 2;
    if (style1) {
      // Face moves its box in by half a unit, which the odd half units here make up for. With
      // thickness 15 the outline runs from y 3 to 12 with radius 4.5, and at the start of the
      // thumb its curve ends at x = 5.5, within the 6 unit end piece.
      Face(cr, look, pressed, x + 0.5, inset - 0.5, length - 1, t - 2 * inset + 1, (t - 2 * inset) / 2);
    } else {
      // With thickness 11 the thumb is 7 high with radius 3.5. It starts at x = 1, so the curve
      // ends at 4.5, inside the 5 unit end piece.
      RoundedRect(cr, x + 1, inset, length - 2, t - 2 * inset, (t - 2 * inset) / 2);
      Fill(cr, pressed ? look.accent : Mix(look.glyph, look.track, 0.45));
    }
  };
  const char* axis = vertical ? "V" : "H";
  const std::string base = prefix + axis + "_";
  out.push_back(PieceArt(base + (style1 ? "Track" : "Background"), Kind::kStateSet, vertical, Piece::kMiddle, 1,
                         thickness, track));
  // Puts the unpressed track under another drawing, so the thumb's rounded corners and margins
  // show track and not empty pixels. The returned function keeps copies of both drawings, as it
  // outlives this call.
  const auto withTrack = [=](const LongDraw& over) {
    return [=](cairo_t* cr, const Palette& look, bool pressed, double x, double length, double t) {
      // The range from -40 to 140 is longer than any piece made here, and the clip cuts it to
      // size. The track is even along its length, so its start does not matter.
      track(cr, look, false, -kOverhang, 2 * kOverhang + 100, t);
      over(cr, look, pressed, x, length, t);
    };
  };
  out.push_back(PieceArt(base + (vertical ? "ThumbTop" : "ThumbLeft"), Kind::kStateSet, vertical, Piece::kStart, end,
                         thickness, withTrack(thumb)));
  out.push_back(PieceArt(base + "ThumbMid", Kind::kStateSet, vertical, Piece::kMiddle, 1, thickness, withTrack(thumb)));
  out.push_back(PieceArt(base + (vertical ? "ThumbBottom" : "ThumbRight"), Kind::kStateSet, vertical, Piece::kEnd, end,
                         thickness, withTrack(thumb)));
  if (style1) {
    out.push_back(PieceArt(base + "Grip", Kind::kStateSet, vertical, Piece::kMiddle, 8, thickness,
                           withTrack([=](cairo_t* cr, const Palette& look, bool pressed, double, double, double t) {
                             // Ignores the x and length it was given and draws a thumb from -40 to
                             // 48, far enough that neither rounded end shows in the 8 unit piece.
                             thumb(cr, look, pressed, -kOverhang, 2 * kOverhang + 8, t);
                             // The grip lines fall at 2, 4 and 6, evenly about the middle of the 8
                             // units, and with thickness 15 run from y 5 to 10.
                             for (double x : {1.5, 3.5, 5.5}) {
                               cairo_move_to(cr, x + 0.5, 5);
                               cairo_line_to(cr, x + 0.5, t - 5);
                             }
                             Stroke(cr, look.border, 1);
                           })));
  }
  for (bool forward : {false, true}) {
    // The backward button, up or left, comes first in the list, then the forward one.
    const char* name = vertical ? (forward ? "BtnDown" : "BtnUp") : (forward ? "BtnRight" : "BtnLeft");
    out.push_back(PieceArt(base + name, Kind::kStateSet, vertical, Piece::kMiddle, thickness, thickness,
                           [=](cairo_t* cr, const Palette& look, bool pressed, double, double, double t) {
                             if (style1) {
                               Face(cr, look, pressed, 0, 0, t, t, 2);
                             } else {
                               // Style 2 has no raised face; its button is the bare track with a
                               // chevron on it.
                               track(cr, look, false, -kOverhang, 2 * kOverhang + t, t);
                             }
                             // In transposed drawing, left and right become up and down.
                             const Direction direction = forward ? Direction::kRight : Direction::kLeft;
                             // The arrow is a filled triangle of base 6.75 in style 1 (15 * 0.45)
                             // and an open chevron of size 5.5 in style 2 (11 * 0.5). For the
                             // chevron the colour must be set beforehand, for the triangle Fill
                             // sets it.
                             if (style1) {
                               Triangle(cr, direction, t / 2, t / 2, t * 0.45);
                               Fill(cr, GlyphColour(look, pressed));
                             } else {
                               SetColour(cr, GlyphColour(look, pressed));
                               Chevron(cr, direction, t / 2, t / 2, t * 0.5, 1.5);
                             }
                           }));
  }
}

void AddWynTabs(std::vector<Art>& out) {
  constexpr int kHeight = 22;
  const auto back = [](cairo_t* cr, const Palette& look, bool pressed, double width) {
    cairo_rectangle(cr, 0, 0, width, kHeight);
    VerticalGradient(cr, 0, kHeight, pressed ? look.pressedTop : look.faceBottom, look.pressedBottom);
    // A back tab has its border line in the bottom row and a front tab in the top row. Neither has
    // side lines, so the 1 unit wide pictures are even across.
    cairo_move_to(cr, 0, kHeight - 0.5);
    cairo_line_to(cr, width, kHeight - 0.5);
    Stroke(cr, look.border, 1);
  };
  const auto front = [](cairo_t* cr, const Palette& look, bool pressed, double width) {
    cairo_rectangle(cr, 0, 0, width, kHeight);
    VerticalGradient(cr, 0, kHeight, pressed ? look.pressedTop : look.faceTop, look.faceBottom);
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, width, 0.5);
    Stroke(cr, look.border, 1);
  };
  const auto edge = [](cairo_t* cr, const Palette& look) {
    // A slanted line from the bottom left to the top right. It is laid over the fill, which covers
    // the whole picture, so both sides of it show the same shade.
    cairo_move_to(cr, 1.5, kHeight);
    cairo_line_to(cr, 6.5, 0);
    Stroke(cr, look.border, 1);
  };
  out.push_back(Set("WynTabBackCont", 1, kHeight, [=](cairo_t* cr, const Palette& l, bool p) { back(cr, l, p, 1); }));
  out.push_back(Set("WynTabBackEdge", 8, kHeight, [=](cairo_t* cr, const Palette& l, bool p) {
    back(cr, l, p, 8);
    edge(cr, l);
  }));
  out.push_back(Set("WynTabFrontCont", 1, kHeight, [=](cairo_t* cr, const Palette& l, bool p) { front(cr, l, p, 1); }));
  out.push_back(Set("WynTabFrontEdge", 8, kHeight, [=](cairo_t* cr, const Palette& l, bool p) {
    front(cr, l, p, 8);
    edge(cr, l);
  }));
  // Two lines side by side, border colour at x 0 to 1 and highlight at 1 to 2, which look like an
  // engraved groove. They keep 3 units away from the top and bottom.
  out.push_back(Set("WynTabDivider", 2, kHeight, [](cairo_t* cr, const Palette& look, bool) {
    cairo_move_to(cr, 0.5, 3);
    cairo_line_to(cr, 0.5, kHeight - 3);
    Stroke(cr, look.border, 1);
    cairo_move_to(cr, 1.5, 3);
    cairo_line_to(cr, 1.5, kHeight - 3);
    Stroke(cr, look.highlight, 1);
  }));
  for (const auto& [name, dark] : {std::pair{"WynTabFlyoutD", true}, std::pair{"WynTabFlyoutL", false}}) {
    const bool onDark = dark;
    out.push_back(Set(name, 12, kHeight, [=](cairo_t* cr, const Palette& look, bool pressed) {
      Triangle(cr, Direction::kDown, 6, kHeight / 2.0, 7);
      // Pressed wins over the variant: both arrows then take the accent colour. Otherwise the
      // first uses the full glyph colour and the second is faded 45 percent towards the face.
      Fill(cr, pressed ? look.accent : onDark ? look.glyph : Mix(look.glyph, look.faceTop, 0.45));
    }));
  }
}

}  // namespace

// Returns 121 pictures, and main stops with an error if that number differs from
// kSkinPictureCount, so both change together. The scroll bars alone give 26: 7 for each of the two
// style 1 bars, which have a grip, and 6 for each style 2 bar.
std::vector<Art> SkinPictures() {
  std::vector<Art> out;
  AddGrooves(out, "Slider", 1, 5);
  AddGrooves(out, "Slider2", 2, 4);
  AddGrooves(out, "Slider3", 3, 6);
  out.push_back(Picture("IconTabFillTop", 1, 24, [](cairo_t* cr, const Palette&, bool) {
    cairo_rectangle(cr, 0, 0, 1, 24);
    VerticalGradient(cr, 0, 24, Colour{1, 1, 1, 0.30}, Colour{0, 0, 0, 0.10});
  }));
  out.push_back(Picture("IconTabFillTopFront", 1, 24, [](cairo_t* cr, const Palette&, bool) {
    cairo_rectangle(cr, 0, 0, 1, 24);
    VerticalGradient(cr, 0, 24, Colour{1, 1, 1, 0.65}, Colour{1, 1, 1, 0.25});
  }));
  out.push_back(Picture("IconTabFillBottom", 1, 24, [](cairo_t* cr, const Palette&, bool) {
    cairo_rectangle(cr, 0, 0, 1, 24);
    // The same two shades as in "IconTabFillTop" with their ends exchanged, so this strip is that
    // one upside down.
    VerticalGradient(cr, 0, 24, Colour{0, 0, 0, 0.10}, Colour{1, 1, 1, 0.30});
  }));

  out.push_back(
      Button("Plus", 16, 16, 3, [](cairo_t* cr, const Colour& c, double, double) { PlusMinus(cr, c, 8, 8, 4, true); }));
  out.push_back(Button("Minus", 16, 16, 3,
                       [](cairo_t* cr, const Colour& c, double, double) { PlusMinus(cr, c, 8, 8, 4, false); }));
  out.push_back(
      Glyph("ZoomInMtn", 16, 16, [](cairo_t* cr, const Colour& c, const Palette&) { Mountains(cr, c, 1.0); }));
  out.push_back(
      Glyph("ZoomOutMtn", 16, 16, [](cairo_t* cr, const Colour& c, const Palette&) { Mountains(cr, c, 0.55); }));

  out.push_back(Glyph("WYNFlyout", 12, 12, [](cairo_t* cr, const Colour& c, const Palette&) {
    // Fills the lower right corner: a right triangle whose two equal sides of 6 lie on the
    // picture's right and bottom edges.
    cairo_move_to(cr, 12, 6);
    cairo_line_to(cr, 12, 12);
    cairo_line_to(cr, 6, 12);
    cairo_close_path(cr);
    Fill(cr, c);
  }));
  out.push_back(Glyph("FlyoutX", 12, 12, [](cairo_t* cr, const Colour& c, const Palette&) {
    Triangle(cr, Direction::kRight, 6, 6, 8);
    Fill(cr, c);
  }));
  out.push_back(Glyph("UpDnPopupArrows", 7, 11, [](cairo_t* cr, const Colour& c, const Palette&) {
    // The upper arrow covers y 1.25 to 4.75 and the lower one 6.25 to 9.75, leaving a gap of 1.5.
    // Triangle just adds to the path, so one Fill paints both.
    Triangle(cr, Direction::kUp, 3.5, 3, 7);
    Triangle(cr, Direction::kDown, 3.5, 8, 7);
    Fill(cr, c);
  }));
  out.push_back(Set("FolderClose", 16, 16, [](cairo_t* cr, const Palette& l, bool p) { Folder(cr, l, p, false); }));
  out.push_back(Set("FolderOpen", 16, 16, [](cairo_t* cr, const Palette& l, bool p) { Folder(cr, l, p, true); }));
  for (const auto& [name, direction] :
       {std::pair{"DiscloseChevronDown", Direction::kDown}, std::pair{"DiscloseChevronUp", Direction::kUp}}) {
    const Direction d = direction;
    out.push_back(Set(name, 13, 13, [=](cairo_t* cr, const Palette& look, bool pressed) {
      cairo_arc(cr, 6.5, 6.5, 6, 0, 2 * kPi);
      SetColour(cr, pressed ? look.pressedTop : look.faceTop);
      cairo_fill_preserve(cr);
      Stroke(cr, look.border, 1);
      SetColour(cr, look.glyph);
      Chevron(cr, d, 6.5, 6.5, 6, 1.5);
    }));
  }
  out.push_back(Arrow("DiscloseRight", Direction::kRight, 13));
  out.push_back(Arrow("DiscloseLeft", Direction::kLeft, 13));
  out.push_back(Arrow("DiscloseDown", Direction::kDown, 13));
  out.push_back(Glyph("Eye", 16, 16, [](cairo_t* cr, const Colour& c, const Palette&) { Eye(cr, c); }));
  out.push_back(Glyph("New", 16, 16, [](cairo_t* cr, const Colour& c, const Palette& l) { Page(cr, l, c); }));
  out.push_back(Glyph("Trash", 16, 16, [](cairo_t* cr, const Colour& c, const Palette&) { Trash(cr, c); }));
  for (const auto& [name, aqua] : {std::pair{"PopoutRightAqua", true}, std::pair{"PopoutRightGraphite", false}}) {
    const bool blue = aqua;
    out.push_back(Set(name, 11, 11, [=](cairo_t* cr, const Palette& look, bool pressed) {
      cairo_arc(cr, 5.5, 5.5, 5.5, 0, 2 * kPi);
      // One variant follows the look's accent colour, the other is a fixed grey that is the same
      // in the light and dark looks.
      const Colour ground = blue ? look.accent : Colour{0.50, 0.53, 0.57};
      // The pressed face is 30 percent closer to black, which takes the grey's red part from 0.50
      // to 0.35.
      Fill(cr, pressed ? Mix(ground, Colour{0, 0, 0}, 0.3) : ground);
      Triangle(cr, Direction::kRight, 6, 5.5, 5);
      Fill(cr, Colour{1, 1, 1});
    }));
  }
  AddTabStrip(out);
  // Names join the direction and size codes, as in "PopupDnArrowLg"; each direction gives its
  // three sizes before the next one starts.
  for (const auto& [code, direction] : {std::pair{"Dn", Direction::kDown}, std::pair{"Lf", Direction::kLeft},
                                        std::pair{"Rt", Direction::kRight}, std::pair{"Up", Direction::kUp}}) {
    for (const auto& [size, side] : {std::pair{"Lg", 9}, std::pair{"Md", 7}, std::pair{"Sm", 5}}) {
      out.push_back(Arrow(std::string("Popup") + code + "Arrow" + size, direction, side));
    }
  }
  AddSliderButtons(out);
  out.push_back(Set("Dial", 16, 16, [](cairo_t* cr, const Palette& look, bool pressed) {
    cairo_arc(cr, 8, 8, 7, 0, 2 * kPi);
    SetColour(cr, pressed ? look.pressedTop : look.faceTop);
    cairo_fill_preserve(cr);
    Stroke(cr, look.border, 1);
    cairo_arc(cr, 12.5, 8, 1.6, 0, 2 * kPi);  // the dot on the rim at angle 0
    Fill(cr, GlyphColour(look, pressed));
  }));
  out.push_back(Set("DialHub", 6, 6, [](cairo_t* cr, const Palette& look, bool pressed) {
    cairo_arc(cr, 3, 3, 2.5, 0, 2 * kPi);
    Fill(cr, GlyphColour(look, pressed));
  }));
  // The last two arguments are vertical and style1. Each style adds its horizontal bar before the
  // vertical one.
  AddScrollBar(out, "BSB1", false, true);
  AddScrollBar(out, "BSB1", true, true);
  AddScrollBar(out, "SB", false, false);
  AddScrollBar(out, "SB", true, false);
  out.push_back(Set("IconTabBox", 24, 24, [](cairo_t* cr, const Palette& look, bool pressed) {
    RoundedRect(cr, 0.5, 0.5, 23, 23, 4);
    // Unpressed, the box lets 40 percent of the ground behind it through; pressed, it takes the
    // palette's pressedBottom with that colour's own alpha.
    SetColour(cr, pressed ? look.pressedBottom : Colour{look.faceTop.r, look.faceTop.g, look.faceTop.b, 0.6});
    cairo_fill_preserve(cr);
    Stroke(cr, look.border, 1);
  }));
  out.push_back(Arrow("IconTabFlyout", Direction::kDown, 8));
  AddWynTabs(out);
  return out;
}

// Kept out of SkinPictures, so these two do not count towards the 121 that main checks; main adds
// them afterwards.
std::vector<Art> ZoomButtons() {
  std::vector<Art> out;
  for (const auto& [name, plus] : {std::pair{"ZoomMinus", false}, std::pair{"ZoomPlus", true}}) {
    const bool isPlus = plus;
    out.push_back(Button(name, 19, 18, 3, [=](cairo_t* cr, const Colour& c, double w, double h) {
      // The glyph is centred from the button's size: for 19 x 18 that is (9.5, 9), so the 2 thick
      // horizontal bar covers y 8 to 10.
      PlusMinus(cr, c, w / 2, h / 2, 4, isPlus);
    }));
  }
  return out;
}

}  // namespace artwork
