/*
 * Copies the part of a planar 8-bit pixmap under a rectangle into a new Cairo image surface. Both
 * makers first describe the rows, then create a surface of the described size, write its memory
 * directly and tell Cairo about it. A failure on the way gives null, and no surface is left
 * behind.
 */
#include "framework/drawing/pictures/planar_surfaces.h"

#include <cstdint>

#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kSampleDepth = 8;
constexpr std::uint32_t kOpaque = 255;

// Rounds to nearest and never exceeds alpha, as Cairo's premultiplied format requires: 200 at
// alpha 128 gives 25727 / 255 = 100, and 255 gives alpha itself.
std::uint32_t Premultiplied(std::uint32_t value, std::uint32_t alpha) { return (value * alpha + 127) / 255; }

// Rows of the part of a contiguous 8-bit pixmap under the rectangle; false when there is nothing to read.
bool Describe(const CPixmap& pixmap, const CRectL& rect, CPlaneRows& rows) {
  // A pixmap of another class fails the cast and counts as nothing to read.
  const auto* basic = dynamic_cast<const CBasicPixmap*>(&pixmap);
  if (basic == nullptr || basic->GetDepth() != kSampleDepth || basic->GetBaseAddress() == nullptr) return false;
  basic->DescribeIntersection(rows, rect, 0, -1);
  return rows.planeCount > 0 && rows.width > 0 && rows.height > 0;
}

cairo_surface_t* NewSurface(cairo_format_t format, std::int32_t width, std::int32_t height) {
  cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
  // Cairo reports failure through an error surface rather than null, so the status must be
  // checked; such a surface may be destroyed like any other.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // Cairo asks for a flush before its pixel memory is accessed directly.
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace

cairo_surface_t* MakeColourSurface(const CPixmap& pixmap, const CRectL& rect) {
  CPlaneRows rows;
  if (!Describe(pixmap, rect, rows) || rows.planeCount > 4) return nullptr;
  cairo_surface_t* surface = NewSurface(CAIRO_FORMAT_ARGB32, rows.width, rows.height);
  if (surface == nullptr) return nullptr;
  const int planes = rows.planeCount;
  const bool colour = planes >= 3;
  // Alpha is the last plane when the count is even: 2 is grey and alpha, 4 is RGB and alpha.
  const bool alpha = planes == 2 || planes == 4;
  std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < rows.height; ++y) {
    // The stride is in bytes and may exceed the row's pixels; the offset is widened to 64 bits
    // before the multiplication.
    auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::int64_t>(y) * stride);
    auto sample = [&](int plane, std::int32_t x) -> std::uint32_t { return rows.Row(plane, y)[x]; };
    for (std::int32_t x = 0; x < rows.width; ++x) {
      const std::uint32_t a = alpha ? sample(planes - 1, x) : kOpaque;
      const std::uint32_t r = sample(0, x);
      const std::uint32_t g = colour ? sample(1, x) : r;
      const std::uint32_t b = colour ? sample(2, x) : r;
      out[x] = (a << 24) | (Premultiplied(r, a) << 16) | (Premultiplied(g, a) << 8) | Premultiplied(b, a);
    }
  }
  // Without this Cairo might go on using what it had cached of the surface.
  cairo_surface_mark_dirty(surface);
  return surface;
}

cairo_surface_t* MakeMaskSurface(const CPixmap& pixmap, const CRectL& rect, bool invert) {
  CPlaneRows rows;
  if (!Describe(pixmap, rect, rows)) return nullptr;
  cairo_surface_t* surface = NewSurface(CAIRO_FORMAT_A8, rows.width, rows.height);
  if (surface == nullptr) return nullptr;
  std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < rows.height; ++y) {
    // The last plane is the only one of a grey mask and the alpha of an RGB and alpha pixmap.
    const std::uint8_t* in = rows.Row(rows.planeCount - 1, y);
    std::uint8_t* out = data + static_cast<std::int64_t>(y) * stride;
    for (std::int32_t x = 0; x < rows.width; ++x) out[x] = invert ? static_cast<std::uint8_t>(255 - in[x]) : in[x];
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace Tarvo
