/*
 * Lays out text with one Pango layout that measuring and drawing share. The public functions run
 * Prepare, which resets the layout, and then read its size or line count or hand it to ShowLayout.
 * Sizes of unwrapped text are kept in a cache keyed by font and text. The layout, its measuring
 * context and the cache have no lock, so calls must not overlap, and a prepared layout holds only
 * until the next Prepare.
 */
#include "os/screen/text_layout.h"

#include <string>
#include <unordered_map>

#include "os/screen/font_context.h"

namespace Tarvo::os::screen {
namespace {

// The entry count at which MeasureText empties the cache, so that ever-changing text cannot grow
// it without bound.
constexpr std::size_t kWidthCacheLimit = 4096;

// The one layout that every measurement and drawing reuses.
PangoLayout* SharedLayout() {
  static PangoLayout* const layout = pango_layout_new(GetMeasuringContext());
  return layout;
}

// Sets text, font and wrapping of the shared layout; attributes are cleared.
PangoLayout* Prepare(const Font& font, std::string_view utf8, double wrapWidth) {
  PangoLayout* layout = SharedLayout();
  pango_layout_set_attributes(layout, nullptr);
  pango_layout_set_font_description(layout, font.GetDescription().pango);
  // The length is passed because a string_view need not end in a zero byte.
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
  pango_layout_set_justify(layout, FALSE);
  pango_layout_set_auto_dir(layout, TRUE);
  // A width of zero or less means no wrapping, which Pango spells -1. Other widths go over in
  // units of 1/PANGO_SCALE: with a scale of 1024, 100.5 becomes 102912.
  if (wrapWidth > 0) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
  } else {
    pango_layout_set_width(layout, -1);
  }
  return layout;
}

TextExtent LogicalExtent(PangoLayout* layout) {
  PangoRectangle logical;
  // The logical rectangle covers full line heights and spaces, not just the inked pixels, so blank
  // text still has a height.
  pango_layout_get_extents(layout, nullptr, &logical);
  return TextExtent{static_cast<double>(logical.width) / PANGO_SCALE,
                    static_cast<double>(logical.height) / PANGO_SCALE};
}

using ExtentCache = std::unordered_map<std::string, TextExtent>;

ExtentCache& LineCache() {
  static ExtentCache cache;
  return cache;
}

void SetUnderline(PangoLayout* layout, bool underline) {
  if (!underline) return;
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  pango_layout_set_attributes(layout, attributes);
  // The layout holds its own reference, so ours is dropped here; the attribute itself belongs to
  // the list.
  pango_attr_list_unref(attributes);
}

// Fills the box of every line of the laid-out text, placed at (x, y), with the back colour.
void FillLineBoxes(cairo_t* context, PangoLayout* layout, double x, double y, const TextPaint& paint) {
  cairo_set_source_rgb(context, paint.backRed, paint.backGreen, paint.backBlue);
  PangoLayoutIter* lines = pango_layout_get_iter(layout);
  // All line boxes join one path, which a single fill then paints.
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(lines, nullptr, &logical);
    cairo_rectangle(context, x + static_cast<double>(logical.x) / PANGO_SCALE,
                    y + static_cast<double>(logical.y) / PANGO_SCALE, static_cast<double>(logical.width) / PANGO_SCALE,
                    static_cast<double>(logical.height) / PANGO_SCALE);
  } while (pango_layout_iter_next_line(lines));
  pango_layout_iter_free(lines);
  cairo_fill(context);
}

// Draws the prepared layout through the context's transform, then gives the measuring context its identity back.
void ShowLayout(cairo_t* context, PangoLayout* layout, double x, double y, const TextPaint& paint) {
  SetUnderline(layout, paint.underline);
  PangoContext* pango = GetMeasuringContext();
  cairo_save(context);
  // Text is laid out again for the target's transform and font options, and this must come before
  // the line boxes are read, so that they match the glyphs drawn over them.
  pango_cairo_update_context(context, pango);
  pango_layout_context_changed(layout);
  if (paint.opaque) FillLineBoxes(context, layout, x, y, paint);
  cairo_move_to(context, x, y);
  cairo_set_source_rgba(context, paint.red, paint.green, paint.blue, paint.alpha);
  pango_cairo_show_layout(context, layout);
  cairo_restore(context);
  // Without this reset, the next measurement would be laid out under this drawing's transform.
  pango_context_set_matrix(pango, nullptr);
  pango_layout_context_changed(layout);
  pango_layout_set_attributes(layout, nullptr);
}

PangoAlignment ToPango(ParagraphAlignment alignment) {
  switch (alignment) {
    case ParagraphAlignment::kCentre:
      return PANGO_ALIGN_CENTER;
    case ParagraphAlignment::kRight:
      return PANGO_ALIGN_RIGHT;
    // Natural, left and justified text share this value; DrawTextInBox switches justification on
    // separately.
    default:
      return PANGO_ALIGN_LEFT;
  }
}

}  // namespace

TextExtent MeasureText(const Font& font, std::string_view utf8) {
  ExtentCache& cache = LineCache();
  std::string key = font.GetDescription().key;
  // The zero byte keeps font key and text apart: "Sans 1" with "2x" would otherwise share an entry
  // with "Sans 12" and "x".
  key.push_back('\0');
  key.append(utf8);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const TextExtent extent = LogicalExtent(Prepare(font, utf8, 0));
  // Reached only on a miss: with 4096 entries held, the next new text drops them all and is stored
  // alone.
  if (cache.size() >= kWidthCacheLimit) cache.clear();
  cache.emplace(std::move(key), extent);
  return extent;
}

TextExtent MeasureWrappedText(const Font& font, std::string_view utf8, double width) {
  return LogicalExtent(Prepare(font, utf8, width));
}

int CountWrappedLines(const Font& font, std::string_view utf8, double width) {
  return pango_layout_get_line_count(Prepare(font, utf8, width));
}

void DrawText(cairo_t* context, const Font& font, std::string_view utf8, double x, double y, const TextPaint& paint) {
  if (context == nullptr) return;
  ShowLayout(context, Prepare(font, utf8, 0), x, y, paint);
}

void DrawTextInBox(cairo_t* context, const Font& font, std::string_view utf8, double x, double y, double width,
                   double height, ParagraphAlignment alignment, const TextPaint& paint) {
  // Prepare would take a zero width as "do not wrap", so an empty box has to be caught here.
  if (context == nullptr || width <= 0 || height <= 0) return;
  PangoLayout* layout = Prepare(font, utf8, width);
  pango_layout_set_alignment(layout, ToPango(alignment));
  pango_layout_set_justify(layout, alignment == ParagraphAlignment::kJustified);
  // A clip can only shrink until a restore, so this outer pair lifts it again for the caller; the
  // pair in ShowLayout nests inside.
  cairo_save(context);
  cairo_rectangle(context, x, y, width, height);
  cairo_clip(context);
  ShowLayout(context, layout, x, y, paint);
  cairo_restore(context);
}

}  // namespace Tarvo::os::screen
