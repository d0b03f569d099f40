// What the tests that draw a sheet of controls share: the sheet written as a PNG file beside the build for a person
// to look at, and the colours found in a part of it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "framework/views/view_fixture.h"

namespace Tarvo::testing {

inline void WritePng(const ImageContext& sheet, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheet.Width(), sheet.Height());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < sheet.Height(); ++y) {
    for (std::int32_t x = 0; x < sheet.Width(); ++x) {
      const std::uint32_t pixel = sheet.Pixel(x, y);
      std::memcpy(data + y * stride + x * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
}

// The colours of the pixels inside the rectangle.
inline std::set<std::uint32_t> Colours(const ImageContext& sheet, const CRectL& rect) {
  std::set<std::uint32_t> colours;
  for (std::int32_t y = rect.top; y < rect.bottom; ++y) {
    for (std::int32_t x = rect.left; x < rect.right; ++x) colours.insert(sheet.Pixel(x, y));
  }
  return colours;
}

inline std::set<std::uint32_t> Colours(const ImageContext& sheet) {
  return Colours(sheet, {0, 0, sheet.Width(), sheet.Height()});
}

}  // namespace Tarvo::testing
