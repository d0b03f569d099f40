/*
 * Turns a family, traits and a pixel size into a Pango font description and measures with it.
 * Fonts from the system and from a named family both go through Describe, which also keeps the
 * description's text as the key that equality compares. Describe hands out a pointer to const, so
 * WithSize makes a new description instead of changing a shared one. The measuring context and the
 * set of installed families are built on first use and kept.
 */
#include "os/screen/font.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "os/screen/font_context.h"

namespace Tarvo::os::screen {
namespace {

constexpr double kSystemSize = 13;
constexpr double kSmallSystemSize = 11;
constexpr double kLabelSize = 10;

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Built once, so a family installed later is not seen until the process restarts. Names are stored
// in lower case, and HasFontFamily lowers its argument to match.
const std::set<std::string>& InstalledFamilies() {
  static const std::set<std::string> families = [] {
    std::set<std::string> names;
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &count);
    for (int i = 0; i < count; ++i) names.insert(LowerAscii(pango_font_family_get_name(list[i])));
    // Only the array is the caller's to free; the families in it belong to the font map.
    g_free(list);
    return names;
  }();
  return families;
}

std::shared_ptr<const Font::Description> Describe(std::string_view family, const FontTraits& traits, double size) {
  PangoFontDescription* pango = pango_font_description_new();
  // A string_view need not end in a null, which the C function requires.
  const std::string familyText(family);
  pango_font_description_set_family(pango, familyText.c_str());
  pango_font_description_set_weight(pango, traits.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(pango, traits.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  PangoStretch stretch = PANGO_STRETCH_NORMAL;
  if (traits.condensed) stretch = PANGO_STRETCH_CONDENSED;
  // Tested last, so expanded wins when both traits are set.
  if (traits.expanded) stretch = PANGO_STRETCH_EXPANDED;
  pango_font_description_set_stretch(pango, stretch);
  // Pango counts 1024 units to the pixel here, so 13 becomes 13312. An absolute size is not scaled
  // by the screen's resolution as one in points would be.
  pango_font_description_set_absolute_size(pango, size * PANGO_SCALE);

  auto description = std::make_shared<Font::Description>(pango);
  char* text = pango_font_description_to_string(pango);
  description->key = text;
  g_free(text);
  description->traits = traits;
  description->size = size;
  return description;
}

}  // namespace

PangoContext* GetMeasuringContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted metrics are rounded to whole device pixels. With hinting off, widths keep their
    // fractions, and text measured here does not gain or lose a part of a pixel at each character.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    return made;
  }();
  return context;
}

double SystemFontSize(SystemFont kind) {
  switch (kind) {
    case SystemFont::kSmallSystem:
    case SystemFont::kPalette:
    case SystemFont::kToolTips:
      return kSmallSystemSize;
    case SystemFont::kLabel:
      return kLabelSize;
    // Kinds without a case of their own, kSystem among them, get 13.
    default:
      return kSystemSize;
  }
}

Font::Font() : Font(FromSystem(SystemFont::kSystem)) {}

Font Font::FromSystem(SystemFont kind, const FontTraits& traits) {
  return Font(Describe(kSystemFamily, traits, SystemFontSize(kind)));
}

Font Font::FromFamily(std::string_view family, const FontTraits& traits, double pixelSize) {
  // Zero, a negative size and NaN all fail this comparison and give 13.
  const double size = pixelSize > 0 ? pixelSize : kSystemSize;
  const std::string_view chosen = HasFontFamily(family) ? family : kSystemFamily;
  return Font(Describe(chosen, traits, size));
}

double Font::GetSize() const { return description_->size; }

std::string Font::GetFamily() const { return pango_font_description_get_family(description_->pango); }

FontTraits Font::GetTraits() const { return description_->traits; }

Font Font::WithSize(double pixelSize) const {
  if (pixelSize == description_->size) return *this;
  // The family was settled when this font was made, so it is not looked up again.
  return Font(Describe(GetFamily(), description_->traits, pixelSize));
}

FontMetrics Font::GetMetrics() const {
  PangoContext* context = GetMeasuringContext();
  PangoFontMetrics* pango = pango_context_get_metrics(context, description_->pango, nullptr);
  FontMetrics metrics;
  metrics.ascent = static_cast<double>(pango_font_metrics_get_ascent(pango)) / PANGO_SCALE;
  metrics.descent = static_cast<double>(pango_font_metrics_get_descent(pango)) / PANGO_SCALE;
  const double height = static_cast<double>(pango_font_metrics_get_height(pango)) / PANGO_SCALE;
  // With ascent 12, descent 3 and height 17 the leading is 2. A height below the sum, such as 0,
  // gives 0 and not a negative leading.
  metrics.leading = std::max(0.0, height - metrics.ascent - metrics.descent);
  pango_font_metrics_unref(pango);

  PangoFont* loaded = pango_context_load_font(context, description_->pango);
  if (loaded != nullptr) {
    // The scaled font belongs to the loaded font and is not freed here, so its extents must be
    // read before the unref below. If either is null, maxAdvance keeps its initial value.
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(loaded));
    if (scaled != nullptr) {
      cairo_font_extents_t extents;
      cairo_scaled_font_extents(scaled, &extents);
      metrics.maxAdvance = extents.max_x_advance;
    }
    g_object_unref(loaded);
  }
  return metrics;
}

bool operator==(const Font& a, const Font& b) {
  // Copies that share a description are settled by the pointer; fonts described separately are
  // equal when their text keys agree.
  return a.description_ == b.description_ || a.description_->key == b.description_->key;
}

bool HasFontFamily(std::string_view family) { return InstalledFamilies().contains(LowerAscii(family)); }

}  // namespace Tarvo::os::screen
