// Measuring and drawing text in a screen font. Text is always plain: nothing in it is read as markup. Widths of
// single lines are cached, since views measure the same labels again and again.
#pragma once

#include <cairo.h>

#include <string_view>

#include "os/screen/font.h"

namespace Tarvo::os::screen {

struct TextExtent {
  double width = 0;
  double height = 0;
  friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

enum class ParagraphAlignment { kNatural, kLeft, kCentre, kRight, kJustified };

// How drawn text looks: its colour with alpha, an optional back colour filled behind the box of each of its lines,
// and an underline.
struct TextPaint {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
  bool underline = false;
  bool opaque = false;
  double backRed = 1;
  double backGreen = 1;
  double backBlue = 1;
};

// The size of the text's line boxes without wrapping (a line break still starts a new line).
TextExtent MeasureText(const Font& font, std::string_view utf8);
// The size with lines wrapped at words (and inside a word that alone is too wide) to the given width; the width is
// that of the widest line.
TextExtent MeasureWrappedText(const Font& font, std::string_view utf8, double width);
// The lines of the text wrapped so; a line break at the very end starts a last, empty line.
int CountWrappedLines(const Font& font, std::string_view utf8, double width);

// Draws the text with the top-left of its first line box at (x, y) in the context's user space.
void DrawText(cairo_t* context, const Font& font, std::string_view utf8, double x, double y, const TextPaint& paint);
// Draws the text wrapped inside the box, aligned within it, and clipped to it.
void DrawTextInBox(cairo_t* context, const Font& font, std::string_view utf8, double x, double y, double width,
                   double height, ParagraphAlignment alignment, const TextPaint& paint);

}  // namespace Tarvo::os::screen
