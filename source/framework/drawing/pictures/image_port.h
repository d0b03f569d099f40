// A drawing port whose drawing lands in the pixels of a display pixmap, through a Cairo context over the pixmap's
// own memory, so that anything the framework draws on screen can be drawn off screen and used as pixels or as an
// image. Only 32-bit pixmaps get a context (Cairo's premultiplied ARGB32, one native-endian word per pixel); any
// other colour model and depth leave the port without one, and drawing then does nothing.
#pragma once

#include <cstdint>

#include "framework/drawing/system_port.h"

namespace Tarvo {

class CDisplayPixmap;

class CImagePort : public CSystemPort {
 public:
  enum ColourModel : std::int32_t { kRGBModel = 0, kGrayModel = 2 };

  // No pixmap and no context yet.
  CImagePort(std::int32_t colourModel, std::int32_t depth);
  // Releases the context; the pixmap is not touched.
  ~CImagePort() override;

  cairo_t* GetGraphicsContext() override { return context_; }
  // (0, 0, width, height) of the pixmap; empty without one.
  void GetPortBounds(CRectL& out) override;
  // The pixmap's bounds; empty without one.
  void GetPortFrame(CRectL& out) override;
  // The pixmap moves with the port's origin.
  void SetOrigin(const CPointL& origin) override;
  void ResetState(const CPointL& origin, const CRegion& clip) override;
  // With copy, a snapshot of the pixels; without, an image over them. Null without a pixmap or context.
  cairo_surface_t* CreateImage(bool copy) override;

  virtual void SetPixmap(CDisplayPixmap* pixmap);
  virtual void GetPixmapBounds(CRectL& out) const;
  // Resizes and moves the pixmap; the context is made again over the new pixels.
  virtual void SetPixmapBounds(const CRectL& bounds);
  virtual void MakeContext();
  virtual void FreeContext();
  virtual void ResumeContext();
  virtual void SuspendContext();

  CDisplayPixmap* GetPixmap() const { return pixmap_; }

 private:
  CDisplayPixmap* pixmap_ = nullptr;
  std::int32_t colourModel_;
  std::int32_t depth_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* context_ = nullptr;
};

}  // namespace Tarvo
