/*
 * Looks up theme numbers in fixed tables and puts the results to use. The three SetTheme functions
 * find a brush or text colour number in a table of rows and write its colour, opaque, into the
 * port's paint state, which needs a port with a context. Metrics and frame insets ask the system
 * query first and fall back to table values, as that query answers nothing here. Separately, a
 * pixmap can be copied into a premultiplied Cairo surface.
 */
#include "framework/drawing/system_look.h"

#include <array>
#include <initializer_list>

#include "framework/core/services/user_interface.h"
#include "framework/drawing/system_port.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {
namespace {

// Several names share a value, as controlColor and white do, yet each stays separate because a
// lookup returns the name together with the value.
constexpr CSystemColor kWindowBackground{"windowBackgroundColor", 0xECECEC};
constexpr CSystemColor kScrollBar{"scrollBarColor", 0xAAAAAA};
constexpr CSystemColor kControl{"controlColor", 0xFFFFFF};
constexpr CSystemColor kControlHighlight{"controlHighlightColor", 0xD9D9D9};
constexpr CSystemColor kFocusIndicator{"keyboardFocusIndicatorColor", 0x3B99FC};
constexpr CSystemColor kSelectedControl{"selectedControlColor", 0xB3D7FF};
constexpr CSystemColor kKnob{"knobColor", 0x808080};
constexpr CSystemColor kSelectedTextBackground{"selectedTextBackgroundColor", 0xB3D7FF};
constexpr CSystemColor kControlBackground{"controlBackgroundColor", 0xFFFFFF};
constexpr CSystemColor kControlDarkShadow{"controlDarkShadowColor", 0x000000};
constexpr CSystemColor kControlShadow{"controlShadowColor", 0x808080};
constexpr CSystemColor kControlLightHighlight{"controlLightHighlightColor", 0xFFFFFF};
constexpr CSystemColor kSelectedMenuItem{"selectedMenuItemColor", 0x3F73D9};
constexpr CSystemColor kTextBackground{"textBackgroundColor", 0xFFFFFF};
constexpr CSystemColor kSecondarySelectedControl{"secondarySelectedControlColor", 0xDCDCDC};
constexpr CSystemColor kAlternateSelectedControl{"alternateSelectedControlColor", 0x0063E1};
constexpr CSystemColor kWhite{"white", 0xFFFFFF};
constexpr CSystemColor kBlack{"black", 0x000000};

constexpr CSystemColor kControlText{"controlTextColor", 0x000000};
constexpr CSystemColor kWindowFrameText{"windowFrameTextColor", 0x000000};
constexpr CSystemColor kSelectedControlText{"selectedControlTextColor", 0x000000};
constexpr CSystemColor kSelectedMenuItemText{"selectedMenuItemTextColor", 0xFFFFFF};
constexpr CSystemColor kText{"textColor", 0x000000};
// Stands in no row of the text table; GetSystemTextColor returns it for numbers in range that no
// row lists.
constexpr CSystemColor kDisabledControlText{"disabledControlTextColor", 0x808080};

// An initializer_list only refers to its numbers and does not own them. The tables below are
// brace-initialised static locals, so the numbers live as long as the tables; an entry built in a
// function and returned would refer to numbers already gone.
struct NumberedColor {
  std::initializer_list<int> numbers;
  CSystemColor color;
};

bool Lists(std::initializer_list<int> numbers, int number) {
  for (int listed : numbers)
    if (listed == number) return true;
  return false;
}

// No number stands in two rows, so the order of rows does not affect the result. The rows cover -5
// to 58 except 0 and 10, which therefore have no colour.
const std::array<NumberedColor, 18>& SystemColorTable() {
  static const std::array<NumberedColor, 18> table{{
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 16, 48, 49, 50, 51, 52, 53, 54}, kWindowBackground},
      {{12, 17, 18, 58}, kScrollBar},
      {{13, 20, 22, 27, 28, 29, 30, 44, 45, 46, 47}, kControl},
      {{14, 33, 37, 41}, kControlHighlight},
      {{19}, kFocusIndicator},
      {{21, 31, -3}, kSelectedControl},
      {{23}, kKnob},
      {{24, 57}, kSelectedTextBackground},
      {{25, 26}, kControlBackground},
      {{32, 36, 40}, kControlDarkShadow},
      {{34, 38, 42}, kControlShadow},
      {{35, 39, 43}, kControlLightHighlight},
      {{55}, kSelectedMenuItem},
      {{56}, kTextBackground},
      {{-4}, kSecondarySelectedControl},
      {{-5}, kAlternateSelectedControl},
      {{-2}, kWhite},
      {{-1}, kBlack},
  }};
  return table;
}

const std::array<NumberedColor, 7>& SystemTextColorTable() {
  static const std::array<NumberedColor, 7> table{{
      {{1, 3, 5, 9, 12, 15, 18, 21, 22, 31, 34, 37, 39, 40, 45}, kControlText},
      {{7, 23, 25, 27, 29}, kWindowFrameText},
      {{11, 14, 17, 20, 41, 44}, kSelectedControlText},
      {{32, 35}, kSelectedMenuItemText},
      {{47, 48}, kText},
      {{-2}, kWhite},
      {{-1}, kBlack},
  }};
  return table;
}

// These bounds match the lowest and highest numbers in the text table. A row for a number outside
// them would never be reached unless they are widened too.
constexpr int kFirstTextColor = -2;
constexpr int kLastTextColor = 48;

// Metric number to fallback value.
constexpr std::array<std::int32_t, 63> kMetricFallbacks{15, 11, 18, 18, 2,  1,  1,  4,  3,  0,  23, 12, 3,  -1, 1,  19,
                                                        10, 20, 20, 20, 17, 16, 21, 17, 17, 13, 13, 21, 13, 8,  20, 17,
                                                        16, 20, 17, 17, 15, 10, 15, 11, 25, 22, 5,  15, 4,  22, 5,  15,
                                                        4,  13, 18, 14, 18, 14, 13, 14, 6,  6,  12, 4,  2,  1,  1};

constexpr std::int32_t kNoMetric = -1;

// A metric to ask the system for, and the inset to use when it has no answer. Where a metric is
// named, the fallback repeats that metric's entry in kMetricFallbacks (metric 7 gives 4, metric 8
// gives 3), so a change to one needs the same change in the other.
struct FrameBorder {
  std::int32_t metric;
  std::int32_t fallback;
};

// Frame kinds 1 to 9.
constexpr std::array<FrameBorder, 9> kFrameBorders{
    {{7, 4}, {5, 1}, {kNoMetric, 1}, {8, 3}, {6, 1}, {61, 1}, {62, 1}, {kNoMetric, 1}, {kNoMetric, 0}}};

// The system's own metric query; there is no theme to ask here, so it always fails.
std::optional<std::int32_t> QuerySystemMetric(std::int32_t) { return std::nullopt; }

RGBAColor Opaque(RGBColor value) { return ToRGBA(ToColor16(value)); }

}  // namespace

std::optional<CSystemColor> GetSystemColor(std::int16_t themeBrush) {
  for (const NumberedColor& entry : SystemColorTable())
    if (Lists(entry.numbers, themeBrush)) return entry.color;
  return std::nullopt;
}

// Unlike GetSystemColor, a number within the range but in no row still gets a colour: 2 gives the
// disabled grey, while 0 and 49 give none.
std::optional<CSystemColor> GetSystemTextColor(std::int16_t themeTextColor) {
  if (themeTextColor < kFirstTextColor || themeTextColor > kLastTextColor || themeTextColor == 0) return std::nullopt;
  for (const NumberedColor& entry : SystemTextColorTable())
    if (Lists(entry.numbers, themeTextColor)) return entry.color;
  return kDisabledControlText;
}

// Changes only the port's paint state, not the Cairo context. Between BeginDraw and EndDraw the
// change is undone at the end; outside such a pair it stays.
void SetThemeFillColor(CSystemPort& port, std::int16_t themeBrush) {
  CPaintState* paint = port.GetPaintState();
  const auto color = GetSystemColor(themeBrush);
  if (paint != nullptr && color) paint->fill = Opaque(color->value);
}

void SetThemeStrokeColor(CSystemPort& port, std::int16_t themeBrush) {
  CPaintState* paint = port.GetPaintState();
  const auto color = GetSystemColor(themeBrush);
  if (paint != nullptr && color) paint->stroke = Opaque(color->value);
}

// Text colour goes into the same fill that SetThemeFillColor sets, so the later call wins.
void SetThemeTextFillColor(CSystemPort& port, std::int16_t themeTextColor) {
  CPaintState* paint = port.GetPaintState();
  const auto color = GetSystemTextColor(themeTextColor);
  if (paint != nullptr && color) paint->fill = Opaque(color->value);
}

// A result of 0 does not prove the number unknown: metric 9 is 0 in the table, and 63 gives 0
// because it lies past the end.
std::int32_t GetThemeMetricValue(std::int32_t metric) {
  if (const auto value = QuerySystemMetric(metric)) return *value;
  if (metric < 0 || metric >= static_cast<std::int32_t>(kMetricFallbacks.size())) return 0;
  return kMetricFallbacks[metric];
}

// Kinds count from 1 and the table from 0, so kind 1 reads the first entry and gives 4 on each
// side.
CRectL GetFrameBorderInset(std::int32_t kind) {
  if (kind < 1 || kind > static_cast<std::int32_t>(kFrameBorders.size())) return CRectL{};
  const FrameBorder& border = kFrameBorders[kind - 1];
  std::int32_t inset = border.fallback;
  if (border.metric != kNoMetric) {
    if (const auto value = QuerySystemMetric(border.metric)) inset = *value;
  }
  return CRectL{inset, inset, inset, inset};
}

// Heights are raised as well as lowered: 5 gives 18 and 40 gives 22.
std::int32_t SnapControlHeight(std::int32_t height) {
  constexpr std::int32_t kLargeFrom = 22;
  return height < kLargeFrom ? 18 : kLargeFrom;
}

// Also gives null for a pixmap with more than one plane or when Cairo cannot create the surface.
cairo_surface_t* MakeCGImage(const CBasicPixmap& pixmap) {
  constexpr std::int32_t kDisplayDepth = 32;
  if (pixmap.GetDepth() != kDisplayDepth || pixmap.GetPlaneCount() != 1) return nullptr;
  const std::int32_t width = pixmap.GetWidth();
  const std::int32_t height = pixmap.GetHeight();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface rather than null, so the status has to be
  // checked before the pixels are touched.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* target = cairo_image_surface_get_data(surface);
  const int targetStride = cairo_image_surface_get_stride(surface);
  const std::uint8_t* source = pixmap.GetBaseAddress();
  // Adding 127 rounds to the nearest value instead of down: 200 at alpha 200 gives 40127 / 255 =
  // 157, where plain division gives 156. The largest case, 255 at 255, still gives 255, so no
  // channel spills into its neighbour.
  const auto premultiply = [](std::uint32_t channel, std::uint32_t alpha) { return (channel * alpha + 127) / 255; };
  for (std::int32_t y = 0; y < height; ++y) {
    // Source and target rows may be padded differently, so each row start is worked out from its
    // own stride.
    const std::uint8_t* in = source + static_cast<std::ptrdiff_t>(y) * pixmap.GetRowBytes();
    auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * targetStride);
    for (std::int32_t x = 0; x < width; ++x, in += 4) {
      const std::uint32_t alpha = in[0];
      // Cairo's ARGB32 pixel is one native-endian 32-bit value with alpha on top, so it is built
      // by shifts rather than byte by byte. Source bytes 128, 255, 0, 0 become 0x80800000.
      out[x] =
          alpha << 24 | premultiply(in[1], alpha) << 16 | premultiply(in[2], alpha) << 8 | premultiply(in[3], alpha);
    }
  }
  // Tells Cairo that the pixels were written behind its back, so that it does not use stale cached
  // contents.
  cairo_surface_mark_dirty(surface);
  return surface;
}

void Beep() { GetUserInterface().Beep(); }

}  // namespace Tarvo
