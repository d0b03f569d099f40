// An image surface with a port over it, and an independent reading of its pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <set>
#include <utility>

#include "framework/drawing/surface_port.h"

namespace Tarvo::testing {

class SurfaceFixture {
 public:
  explicit SurfaceFixture(int width = 40, int height = 30, double scale = 1)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width * scale),
                                            static_cast<int>(height * scale))) {
    cairo_surface_set_device_scale(surface_, scale, scale);
    Clear(0xFFFFFFFF);
    port_ = std::make_unique<CSurfacePort>(surface_);
  }
  SurfaceFixture(const SurfaceFixture&) = delete;
  SurfaceFixture& operator=(const SurfaceFixture&) = delete;
  ~SurfaceFixture() {
    port_.reset();
    cairo_surface_destroy(surface_);
  }

  CSurfacePort& Port() { return *port_; }
  cairo_surface_t* Surface() { return surface_; }
  int DeviceWidth() const { return cairo_image_surface_get_width(surface_); }
  int DeviceHeight() const { return cairo_image_surface_get_height(surface_); }

  void Clear(std::uint32_t argb) {
    cairo_surface_flush(surface_);
    for (int y = 0; y < DeviceHeight(); ++y)
      for (int x = 0; x < DeviceWidth(); ++x) *Address(x, y) = argb;
    cairo_surface_mark_dirty(surface_);
  }

  // The pixel in device coordinates, 0xAARRGGBB as Cairo stores it (premultiplied; opaque here).
  std::uint32_t Pixel(int x, int y) {
    cairo_surface_flush(surface_);
    return *Address(x, y);
  }

  // Every device pixel that is no longer the background.
  std::set<std::pair<int, int>> Changed(std::uint32_t background = 0xFFFFFFFF) {
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < DeviceHeight(); ++y)
      for (int x = 0; x < DeviceWidth(); ++x)
        if (Pixel(x, y) != background) changed.emplace(x, y);
    return changed;
  }

 private:
  std::uint32_t* Address(int x, int y) {
    auto* row = cairo_image_surface_get_data(surface_) +
                static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<std::uint32_t*>(row) + x;
  }

  cairo_surface_t* surface_;
  std::unique_ptr<CSurfacePort> port_;
};

// The pixels of a rectangle of device coordinates, right and bottom exclusive.
inline std::set<std::pair<int, int>> PixelsOf(int left, int top, int right, int bottom) {
  std::set<std::pair<int, int>> pixels;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) pixels.emplace(x, y);
  return pixels;
}

}  // namespace Tarvo::testing
