// A root view over a Cairo image surface, standing in for a window: its content is the whole surface, it is shown,
// enabled and active, and it records what reaches its update region. Panes that paint a solid colour and count
// their drawing calls.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "framework/drawing/brush.h"
#include "framework/drawing/screen_port.h"
#include "framework/views/context.h"
#include "framework/views/pane.h"
#include "framework/views/update_area.h"

namespace Tarvo::testing {

class SurfaceWindow : public CNativeWindow {
 public:
  SurfaceWindow(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
  bool GetContentFrame(CRectD& out) const override {
    out = {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    return true;
  }
  CRectD GetContentScreenRect() const override { return {200, 100, 200.0 + width_, 100.0 + height_}; }
  void ScrollContent(const CRectL& rect, std::int32_t dx, std::int32_t dy) override {
    scrolls.push_back({rect, {dx, dy}});
  }
  void Resize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
  }
  struct Scroll {
    CRectL rect;
    CPointL by;
  };
  std::vector<Scroll> scrolls;

 private:
  std::int32_t width_;
  std::int32_t height_;
};

class ImageContext : public CContext {
 public:
  ImageContext(std::int32_t width, std::int32_t height)
      : CContext(nullptr, {0, 0, width, height}, 0, 0), window_(width, height), width_(width), height_(height) {
    SetNativeWindow(&window_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_ = cairo_create(surface_);
    ResetOriginAndClip();
    SetSupervisorVisible(true);
    SetSupervisorEnabled(true);
    Activate();
  }
  // The children go while the window and the surface are still there, as a window deletes them when it closes.
  ~ImageContext() override {
    DeleteChildren();
    SetNativeWindow(nullptr);
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
  }

  cairo_t* GetGraphicsContext() override { return cairo_; }
  float GetWindowBackingScale() const override { return backingScale_; }
  void SetBackingScale(float scale) { backingScale_ = scale; }
  SurfaceWindow& Window() { return window_; }

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::uint32_t Pixel(std::int32_t x, std::int32_t y) const {
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }
  std::vector<std::uint32_t> Pixels() const {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width_) * height_);
    for (std::int32_t y = 0; y < height_; ++y) {
      for (std::int32_t x = 0; x < width_; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  }
  void Clear(std::uint32_t colour) {
    cairo_save(cairo_);
    cairo_reset_clip(cairo_);
    cairo_set_source_rgb(cairo_, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
    cairo_paint(cairo_);
    cairo_restore(cairo_);
  }
  CRegion Pending() const {
    CRegion region;
    GetUpdateRegion(region);
    return region;
  }
  // Everything pending, drawn the way a window's update draws it.
  void DrawPending() { UpdateRegion(Pending(), false); }

 private:
  SurfaceWindow window_;
  std::int32_t width_;
  std::int32_t height_;
  float backingScale_ = 1.0f;
  cairo_surface_t* surface_;
  cairo_t* cairo_;
};

// A pane that paints its area in one colour and counts what it was asked to paint.
class ColourPane : public CPane {
 public:
  ColourPane(CView* supervisor, const CRectL& frame, std::uint32_t colour, std::uint32_t options = 0,
             std::uint32_t binding = 0)
      : CPane(supervisor, frame, options, binding, 0), colour_(colour) {}
  ColourPane(CView* supervisor, const CRectL& frame, std::uint32_t colour, std::uint32_t options, std::uint32_t binding,
             std::int32_t imageWidth, std::int32_t imageHeight)
      : CPane(supervisor, frame, options, binding, imageWidth, imageHeight, 0), colour_(colour) {}

  void Draw(const CUpdateArea& area) override {
    ++draws;
    painted.push_back(area.GetRegion());
    area.GetPort()->FillRegion(area.Region(), CBrush(colour_, 0));
  }

  int draws = 0;
  std::vector<CRegion> painted;

 private:
  std::uint32_t colour_;
};

inline CRegion RegionOf(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return CRegion(left, top, right, bottom);
}

}  // namespace Tarvo::testing
