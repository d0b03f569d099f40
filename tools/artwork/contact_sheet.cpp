// One picture of every drawn image, for looking at them together: each cell shows the name, the 1x and 2x
// images and, for a state set, the pressed face and the dark look's face on a dark ground.
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "artwork.h"

namespace artwork {

namespace {

constexpr int kSheetWidth = 1500;
// Serves as the margin round each image on its ground, the space between cells and the border of
// the sheet.
constexpr int kGap = 8;
constexpr int kLabelHeight = 14;
constexpr int kLargeSide = 100;  // larger pictures show at 1x only
constexpr int kThinSide = 2;     // one-pixel fills are shown repeated to this length, as they are used
constexpr int kRepeatedLength = 24;
constexpr std::string_view kCursorPrefix = "Alpha_";
const Colour kLightGround{0.90, 0.90, 0.90};
const Colour kDarkGround{0.20, 0.20, 0.20};

// One rendering of a picture: look, face and scale.
struct Shot {
  const Palette* look;
  bool pressed;
  int scale;
};

// Measure and DrawCell both walk this list, so the room reserved matches what is drawn. A 16 x 16
// picture gives two shots, a state set of that size four.
std::vector<Shot> ShotsOf(const Art& art) {
  const bool large = std::max(art.width, art.height) > kLargeSide;
  std::vector<Shot> shots{{&LightLook(), false, 1}};
  if (!large) shots.push_back({&LightLook(), false, 2});
  if (art.kind == Kind::kStateSet) {
    shots.push_back({&LightLook(), true, 2});
    shots.push_back({&DarkLook(), false, 2});
  }
  return shots;
}

// The length is chosen before scaling: a width of 1 shows as 24 at 1x and 48 at 2x, while a width
// of 2 is left alone.
int ShownWidth(const Art& art, int scale) { return (art.width < kThinSide ? kRepeatedLength : art.width) * scale; }

int ShownHeight(const Art& art, int scale) { return (art.height < kThinSide ? kRepeatedLength : art.height) * scale; }

std::string Label(const Art& art) {
  return art.name.starts_with(kCursorPrefix) ? art.name.substr(kCursorPrefix.size()) : art.name;
}

// The size covers label and grounds but not the gap to the next cell. The pointer refers to the
// caller's vector, which must outlive the cell.
struct Cell {
  const Art* art;
  int width;
  int height;
};

// Shots stand side by side, so widths add up and the highest one sets the height. A 16 x 16
// picture takes (16 + 16) + (32 + 16) = 80 across and 48 + 14 = 62 down.
Cell Measure(cairo_t* cr, const Art& art) {
  int width = 0;
  int height = 0;
  for (const Shot& shot : ShotsOf(art)) {
    width += ShownWidth(art, shot.scale) + 2 * kGap;
    height = std::max(height, ShownHeight(art, shot.scale) + 2 * kGap);
  }
  cairo_text_extents_t extents;
  cairo_text_extents(cr, Label(art).c_str(), &extents);
  // A long name widens the cell so that it does not run into its neighbour; the added gap also
  // covers the fraction lost in the cast.
  width = std::max(width, static_cast<int>(extents.x_advance) + kGap);
  return Cell{&art, width, height + kLabelHeight};
}

void DrawCell(cairo_t* cr, const Cell& cell, int left, int top) {
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  // Cairo places text by its baseline: 10 down in a strip of 14 leaves 4 for descenders.
  cairo_move_to(cr, left, top + 10);
  cairo_show_text(cr, Label(*cell.art).c_str());
  int x = left;
  for (const Shot& shot : ShotsOf(*cell.art)) {
    const int width = ShownWidth(*cell.art, shot.scale);
    const int height = ShownHeight(*cell.art, shot.scale);
    cairo_rectangle(cr, x, top + kLabelHeight, width + 2 * kGap, height + 2 * kGap);
    // Looks are told apart by address, so DarkLook() has to return the same object at each call.
    SetColour(cr, shot.look == &DarkLook() ? kDarkGround : kLightGround);
    cairo_fill(cr);
    cairo_surface_t* image = Render(*cell.art, *shot.look, shot.pressed, shot.scale);
    cairo_set_source_surface(cr, image, x + kGap, top + kLabelHeight + kGap);
    // Must follow the call that sets the source, since that creates a new pattern without
    // repetition. For a one-pixel fill the rectangle is larger than the image and gets tiled;
    // otherwise the two are the same size.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_rectangle(cr, x + kGap, top + kLabelHeight + kGap, width, height);
    cairo_fill(cr);
    // Gives up this function's reference only; the context holds its own while the image is its
    // source.
    cairo_surface_destroy(image);
    x += width + 2 * kGap;
  }
}

}  // namespace

void WriteContactSheet(const std::vector<Art>& pictures, const std::string& path) {
  // Measuring text needs a context, but the sheet's height is known only after the layout, so a 1
  // x 1 surface stands in. Its font and size must equal those set on the sheet, or the labels will
  // not fit their cells.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = cairo_create(probe);
  cairo_select_font_face(measure, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(measure, 10);
  // Lay the cells out in rows; each row is as high as its highest cell.
  struct Placed {
    Cell cell;
    int left, top;
  };
  std::vector<Placed> placed;
  int left = kGap;
  int top = kGap;
  int rowHeight = 0;
  for (const Art& art : pictures) {
    const Cell cell = Measure(measure, art);
    // The second condition keeps a cell wider than the sheet from opening an empty row before it.
    // The right limit is 1500 - 8 = 1492: a cell of 80 still fits at 1412 and wraps at 1413.
    if (left + cell.width > kSheetWidth - kGap && left > kGap) {
      left = kGap;
      top += rowHeight + kGap;
      rowHeight = 0;
    }
    placed.push_back({cell, left, top});
    left += cell.width + kGap;
    rowHeight = std::max(rowHeight, cell.height);
  }
  cairo_destroy(measure);
  cairo_surface_destroy(probe);

  // The last row is never closed by the loop, so its height is added here. Without pictures the
  // sheet is 8 + 0 + 8 = 16 high.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, top + rowHeight + kGap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  for (const Placed& p : placed) DrawCell(cr, p.cell, p.left, p.top);
  cairo_destroy(cr);
  // The sheet is released on the failing path too, before the exception leaves.
  if (cairo_surface_write_to_png(sheet, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(sheet);
    throw std::runtime_error("cannot write " + path);
  }
  cairo_surface_destroy(sheet);
}

}  // namespace artwork
