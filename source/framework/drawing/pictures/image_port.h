// A drawing port whose drawing lands in the pixels of a display pixmap, through a Cairo context over the pixmap's
// own memory, so that anything the framework draws on screen can be drawn off screen and used as pixels or as an
// image. A 32-bit pixmap is drawn into directly (Cairo's premultiplied ARGB32, one native-endian word per pixel).
// Colour pixmaps of 16 and 24 bits and grey ones of 8 and 16 bits are drawn through a 32-bit copy of their pixels,
// made with the context and written back into the pixmap whenever a drawing ends and before the pixels are read,
// so that the pixmap always holds what was drawn (pixel_layouts.h has the layouts). Any other colour model and
// depth leave the port without a context, and drawing then does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/drawing/pictures/pixel_layouts.h"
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
  void Flush() override;

  virtual void SetPixmap(CDisplayPixmap* pixmap);
  virtual void GetPixmapBounds(CRectL& out) const;
  // Resizes and moves the pixmap; the context is made again over the new pixels.
  virtual void SetPixmapBounds(const CRectL& bounds);
  virtual void MakeContext();
  virtual void FreeContext();
  virtual void ResumeContext();
  virtual void SuspendContext();

  CDisplayPixmap* GetPixmap() const { return pixmap_; }
  // Writes what was drawn into the pixmap's own bytes where the context draws into a copy of them; pixels nothing
  // was drawn on since the last writing keep their stored values, also when they were changed without the port.
  void WritePixels();

 protected:
  void DrawingEnded() override;

 private:
  // The part of the area (surface pixels) inside the surface.
  void WriteBack(const CRectL& area);
  void ReleaseContext();

  CDisplayPixmap* pixmap_ = nullptr;
  std::int32_t depth_;
  PixelLayout layout_;
  // Over the pixmap's bytes, or their 32-bit copy when converting.
  cairo_surface_t* surface_ = nullptr;
  bool converting_ = false;
  // The copy's words as of the last filling or writing, to tell what was drawn since.
  std::vector<std::uint32_t> written_;
  cairo_t* context_ = nullptr;
};

}  // namespace Tarvo
