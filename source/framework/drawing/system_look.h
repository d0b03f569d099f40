// The system's look as the framework asks for it: system colours and text colours by theme number, theme metrics
// (the system answers none here, so the fallback table is the metrics), frame-border insets, control heights, a
// surface over a 32-bit pixmap, and the alert sound. The named system colours are one fixed table.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/core/geometry/rect.h"
#include "framework/drawing/paint.h"

namespace Tarvo {

class CBasicPixmap;
class CSystemPort;

struct CSystemColor {
  std::string_view name;
  RGBColor value = 0;
};

// None for a number that names no colour.
std::optional<CSystemColor> GetSystemColor(std::int16_t themeBrush);
std::optional<CSystemColor> GetSystemTextColor(std::int16_t themeTextColor);

// The colour becomes the fill, stroke or text fill of the port's current drawing; nothing for no colour.
void SetThemeFillColor(CSystemPort& port, std::int16_t themeBrush);
void SetThemeStrokeColor(CSystemPort& port, std::int16_t themeBrush);
void SetThemeTextFillColor(CSystemPort& port, std::int16_t themeTextColor);

// Metric numbers that more than one control asks for.
namespace theme_metric {
inline constexpr std::int32_t kScrollBarThickness = 0;
inline constexpr std::int32_t kScrollBarOverlap = 9;
}  // namespace theme_metric

// The fallback table for metrics 0 to 62, 0 for any other.
std::int32_t GetThemeMetricValue(std::int32_t metric);
// The same inset on all four sides.
CRectL GetFrameBorderInset(std::int32_t kind);
// 18 up to 21, 22 from 22 on.
std::int32_t SnapControlHeight(std::int32_t height);

// A premultiplied copy of a 32-bit alpha-first pixmap, for the caller to destroy; null for another depth.
cairo_surface_t* MakeCGImage(const CBasicPixmap& pixmap);

void Beep();

}  // namespace Tarvo
