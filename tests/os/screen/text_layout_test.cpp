// Measurements are compared with Pango's own layout of the same text and font, made here from scratch.
#include "os/screen/text_layout.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <cmath>

namespace Tarvo::os::screen {
namespace {

// Long enough to need several lines at the narrow widths tried below.
constexpr const char* kParagraph =
    "The quick brown fox jumps over the lazy dog while seven wizards quietly box the jumping frogs near a "
    "riverbank, and nobody asks why.";

// Width and height are in drawing units, already divided by PANGO_SCALE.
struct Reference {
  double width;
  double height;
  int lines;
};

// Builds a fresh context and layout on each call, so no cached layout can hide a wrong
// measurement. A wrapWidth of 0 leaves the text unwrapped.
Reference PangoMeasure(const char* family, double size, bool bold, const char* text, double wrapWidth) {
  // The default font map belongs to Pango and must not be released here, unlike the context and
  // layout made below.
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  cairo_font_options_t* options = cairo_font_options_create();
  // With metric hinting on, advances would be rounded to whole pixels and the exact comparisons of
  // fractional widths would no longer be meaningful.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  // The context keeps its own copy of the options, so they can go at once.
  cairo_font_options_destroy(options);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* description = pango_font_description_from_string(family);
  // An absolute size is in device units rather than points, so the result does not depend on a
  // resolution. Size 13 is passed as 13 x 1024 = 13312.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  if (bold) pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, text, -1);
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    // Breaks between words where possible and inside a word only when it does not fit on a line
    // alone.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  PangoRectangle logical;
  // The logical rectangle includes line spacing and advances; the ink rectangle, passed as null,
  // would be tighter.
  pango_layout_get_extents(layout, nullptr, &logical);
  const Reference reference{static_cast<double>(logical.width) / PANGO_SCALE,
                            static_cast<double>(logical.height) / PANGO_SCALE, pango_layout_get_line_count(layout)};
  pango_font_description_free(description);
  g_object_unref(layout);
  g_object_unref(context);
  return reference;
}

TEST(TextLayout, WidthsMatchPangosOwnMeasurement) {
  const char* texts[] = {"OK", "Cancel", "Radius:", "Amount (%)", "W", kParagraph};
  for (const char* text : texts) {
    const Reference reference = PangoMeasure("DejaVu Sans", 13, false, text, 0);
    // A default Font has to equal DejaVu Sans at 13 for this to hold.
    const TextExtent extent = MeasureText(Font(), text);
    EXPECT_DOUBLE_EQ(extent.width, reference.width) << text;
    EXPECT_DOUBLE_EQ(extent.height, reference.height) << text;
    // The cached answer is the same.
    EXPECT_EQ(MeasureText(Font(), text), extent) << text;
  }
  const Reference bold = PangoMeasure("DejaVu Sans", 11, true, "Preview", 0);
  FontTraits traits;
  traits.bold = true;
  EXPECT_DOUBLE_EQ(MeasureText(Font::FromSystem(SystemFont::kSmallSystem, traits), "Preview").width, bold.width);
}

TEST(TextLayout, WrappedLinesMatchPangosOwnBreaks) {
  const Font font;
  const double lineHeight = MeasureText(font, "x").height;
  for (const double width : {60.0, 120.0, 200.0, 450.0, 2000.0}) {
    const Reference reference = PangoMeasure("DejaVu Sans", 13, false, kParagraph, width);
    const TextExtent extent = MeasureWrappedText(font, kParagraph, width);
    EXPECT_DOUBLE_EQ(extent.width, reference.width) << width;
    EXPECT_DOUBLE_EQ(extent.height, reference.height) << width;
    // Ties the height to the number of lines, so a layout that breaks differently is noticed even
    // if its widest line happens to agree.
    EXPECT_NEAR(extent.height, reference.lines * lineHeight, 0.01) << width;
    EXPECT_LE(extent.width, width) << width;
  }
  // A word wider than the width breaks inside.
  EXPECT_LE(MeasureWrappedText(font, "Supercalifragilistic", 30).width, 30);
}

TEST(TextLayout, TextIsNeverReadAsMarkup) {
  const char* text = "<b>bold</b> &amp;";
  EXPECT_DOUBLE_EQ(MeasureText(Font(), text).width, PangoMeasure("DejaVu Sans", 13, false, text, 0).width);
  // Read as markup, the text would shrink to "bold &"; being wider shows that the tags and the
  // entity were measured literally.
  EXPECT_GT(MeasureText(Font(), text).width, MeasureText(Font(), "bold &").width);
}

TEST(TextLayout, FontsFallBackToTheSystemFamilyAndReportTheirMetrics) {
  EXPECT_EQ(Font::FromFamily("No Such Family Anywhere", {}, 12).GetFamily(), kSystemFamily);
  EXPECT_TRUE(HasFontFamily("dejavu serif"));
  // A size of 0 selects the system size.
  EXPECT_EQ(Font::FromFamily("DejaVu Serif", {}, 0).GetSize(), SystemFontSize(SystemFont::kSystem));
  EXPECT_EQ(SystemFontSize(SystemFont::kSmallSystem), 11);
  EXPECT_EQ(SystemFontSize(SystemFont::kLabel), 10);

  const FontMetrics metrics = Font().GetMetrics();
  EXPECT_GT(metrics.ascent, 0);
  EXPECT_GT(metrics.descent, 0);
  EXPECT_GE(metrics.leading, 0);
  EXPECT_NEAR(metrics.ascent + metrics.descent + metrics.leading, MeasureText(Font(), "x").height, 0.01);
  // The widest advance of the font is at least that of its widest letter.
  EXPECT_GE(metrics.maxAdvance, MeasureText(Font(), "W").width);
  // 26 is twice the default size of 13, and unhinted metrics scale linearly.
  EXPECT_NEAR(Font().WithSize(26).GetMetrics().ascent, 2 * metrics.ascent, 0.01);
}

TEST(TextLayout, DrawnTextLiesWhereItWasMeasuredAtEveryScale) {
  for (const double scale : {1.0, 2.0}) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(200 * scale), static_cast<int>(40 * scale));
    // Drawing coordinates stay the same at both scales; only the pixel positions read back below
    // are multiplied.
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* context = cairo_create(surface);
    DrawText(context, Font(), "Hamburgefonts", 10, 5, TextPaint{});
    // Cairo may hold back drawing until a flush, so this must precede direct reads of the pixel
    // data.
    cairo_surface_flush(surface);
    const TextExtent extent = MeasureText(Font(), "Hamburgefonts");
    // Starting values that the first inked pixel replaces on both sides. If nothing is drawn, the
    // difference stays negative and the last check fails.
    int inkLeft = 1 << 20;
    int inkRight = -1;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
      for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
        // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels.
        // Even a faint antialiased pixel counts as ink.
        if (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] == 0) continue;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
    EXPECT_GE(inkLeft, std::floor(10 * scale)) << scale;
    EXPECT_LE(inkRight, std::ceil((10 + extent.width) * scale)) << scale;
    // Ink is a little narrower than the advance width, hence 0.8; text left unscaled at scale 2
    // would cover only about half and fail.
    EXPECT_GT(inkRight - inkLeft, extent.width * scale * 0.8) << scale;
    cairo_destroy(context);
    cairo_surface_destroy(surface);
  }
}

}  // namespace
}  // namespace Tarvo::os::screen
