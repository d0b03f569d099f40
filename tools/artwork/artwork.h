// What the artwork program draws: each picture is a name, a size in 1x pixels and a function that draws it in
// 1x units, so that one function gives the 1x and the 2x image. A state set is drawn three times: normal and
// pressed in the light look, and normal in the dark look of the darker interface levels.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artwork {

struct Colour {
  double r, g, b, a = 1.0;
};

// The colours of one look.
struct Palette {
  Colour faceTop, faceBottom, pressedTop, pressedBottom, border, glyph, track, trackBorder, accent, highlight;
};

const Palette& LightLook();
const Palette& DarkLook();

enum class Kind { kPicture, kStateSet };

struct Art {
  std::string name;  // as the store knows it: the file name without ".png", a cursor's id with "Alpha_" before it
  int width = 0;
  int height = 0;
  Kind kind = Kind::kPicture;
  int hotX = 0;
  int hotY = 0;
  std::function<void(cairo_t*, const Palette&, bool pressed)> draw;
};

// The theme's skin pictures in the order of its image table.
std::vector<Art> SkinPictures();
std::vector<Art> ZoomButtons();
std::vector<Art> Cursors();
std::vector<Art> Icons();

// One drawn image: ARGB32 at 1x or 2x.
cairo_surface_t* Render(const Art& art, const Palette& look, bool pressed, int scale);
std::vector<unsigned char> EncodePng(cairo_surface_t* surface);

// Writes IconResources.idx and its two data files (1x, 2x) into the folder.
void WriteIconStore(const std::vector<Art>& pictures, const std::string& folder);
void WriteContactSheet(const std::vector<Art>& pictures, const std::string& path);

// Drawing vocabulary shared by every picture, in 1x units.
enum class Direction { kLeft, kRight, kUp, kDown };

void SetColour(cairo_t* cr, const Colour& colour);
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// A raised face with a border, filled top to bottom with the face (or pressed) gradient.
void Face(cairo_t* cr, const Palette& look, bool pressed, double x, double y, double width, double height,
          double radius);
void Triangle(cairo_t* cr, Direction direction, double cx, double cy, double size);
void Chevron(cairo_t* cr, Direction direction, double cx, double cy, double size, double lineWidth);
void Stroke(cairo_t* cr, const Colour& colour, double width);
void Fill(cairo_t* cr, const Colour& colour);
Colour Mix(const Colour& a, const Colour& b, double t);
// Draws a horizontal design transposed, for the vertical twin of a horizontal piece.
void Transpose(cairo_t* cr);

}  // namespace artwork
