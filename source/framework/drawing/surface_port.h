// A port that draws onto a Cairo surface it is given, such as a window's retained image or an image in a test.
// Its bounds and frame are the surface's size in units (device pixels over the surface's device scale); its clip
// starts as that frame.
#pragma once

#include <cairo.h>

#include "framework/drawing/system_port.h"

namespace Tarvo {

class CSurfacePort : public CSystemPort {
 public:
  // Takes a reference on the surface.
  explicit CSurfacePort(cairo_surface_t* surface);
  ~CSurfacePort() override;

  cairo_t* GetGraphicsContext() override { return context_; }
  void GetPortBounds(CRectL& out) override;
  void GetPortFrame(CRectL& out) override { GetPortBounds(out); }
  // With copy, a snapshot of the pixels at the surface's device scale; without, the surface itself. The caller
  // destroys what it gets.
  cairo_surface_t* CreateImage(bool copy) override;
  cairo_surface_t* GetSurface() const { return surface_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* context_;
};

}  // namespace Tarvo
