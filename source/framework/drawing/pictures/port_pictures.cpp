// The port's operations that put pixels on it from pictures, planar pixmaps, masks and other ports. Each brackets
// its work with BeginDraw and EndDraw, so it honours the origin and the clip; a source rectangle is scaled into
// the destination rectangle.
#include <cmath>

#include "framework/drawing/paint.h"
#include "framework/drawing/pictures/picture.h"
#include "framework/drawing/pictures/planar_surfaces.h"
#include "framework/drawing/port_paint.h"
#include "framework/drawing/system_port.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

namespace {

// Destroys a Cairo surface at the end of a scope.
class SurfaceOwner {
 public:
  explicit SurfaceOwner(cairo_surface_t* surface) : surface_(surface) {}
  SurfaceOwner(const SurfaceOwner&) = delete;
  SurfaceOwner& operator=(const SurfaceOwner&) = delete;
  ~SurfaceOwner() {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
  }
  cairo_surface_t* get() const { return surface_; }

 private:
  cairo_surface_t* surface_;
};

bool IsWhole(double value) { return value >= 1 && value == std::floor(value); }

// Maps the part of the source rectangle that the surface holds onto the matching part of the destination, and
// clips to the destination. Answers the filter that suits the scale on the device: pixels enlarged a whole number
// of times stay sharp squares, anything else is resampled smoothly.
cairo_filter_t PlacePart(CSystemPort& port, cairo_t* context, const CRectL& source, const CRectL& part,
                         const CRectL& destination) {
  const double scaleX = static_cast<double>(destination.Width()) / source.Width();
  const double scaleY = static_cast<double>(destination.Height()) / source.Height();
  cairo_rectangle(context, destination.left, destination.top, destination.Width(), destination.Height());
  cairo_clip(context);
  cairo_translate(context, destination.left + (part.left - source.left) * scaleX,
                  destination.top + (part.top - source.top) * scaleY);
  cairo_scale(context, scaleX, scaleY);
  const double device = GetDeviceScale(port);
  return IsWhole(scaleX * device) && IsWhole(scaleY * device) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD;
}

CRectL PartInside(const CPixmap& pixmap, const CRectL& source) { return Intersect(source, pixmap.GetBounds()); }

// The picture's pixmap for the scale: its 2x pixmap above 1 when there is one, else its 1x pixmap; a picture with
// only a 2x pixmap still shows on an ordinary display. Answers which one through highResolution.
const CMemoryPixmap* PixmapForScale(const CPicture& picture, float scale, bool& highResolution) {
  highResolution = scale > 1;
  const CMemoryPixmap* pixmap = picture.GetPixmap(highResolution);
  if (pixmap == nullptr && !highResolution) {
    highResolution = true;
    pixmap = picture.GetPixmap(true);
  }
  return pixmap;
}

// Draws the surface, which holds the part of the source rectangle inside the pixmap's bounds, into the destination.
void DrawSurface(CSystemPort& port, cairo_surface_t* image, const CRectL& source, const CRectL& part,
                 const CRectL& destination) {
  CDrawingScope drawing(port);
  if (!drawing || image == nullptr) return;
  cairo_t* context = drawing.Get();
  const cairo_filter_t filter = PlacePart(port, context, source, part, destination);
  cairo_set_source_surface(context, image, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(context), filter);
  cairo_paint(context);
}

}  // namespace

void CSystemPort::DrawPicture(const CPicture& picture, const CPointL& anchor, PlacementRounding round, double fx,
                              double fy) {
  DrawPicture(picture, PlaceOnAnchor(anchor, picture.GetWidth(), picture.GetHeight(), round, fx, fy));
}

void CSystemPort::DrawPicture(const CPicture& picture, const CRectL& rect) {
  bool highResolution = false;
  const CMemoryPixmap* pixmap = PixmapForScale(picture, GetDeviceScale(*this), highResolution);
  if (pixmap == nullptr || rect.IsEmpty()) return;
  // The picture keeps its surface, so that drawing it again converts nothing.
  DrawSurface(*this, picture.GetSurface(highResolution), pixmap->GetBounds(), pixmap->GetBounds(), rect);
}

void CSystemPort::FillThroughPicture(const CPicture& picture, const CPointL& anchor, const CBrush& brush, bool invert,
                                     PlacementRounding round, double fx, double fy) {
  FillThroughPicture(picture, PlaceOnAnchor(anchor, picture.GetWidth(), picture.GetHeight(), round, fx, fy), brush,
                     invert);
}

void CSystemPort::FillThroughPicture(const CPicture& picture, const CRectL& rect, const CBrush& brush, bool invert) {
  const CMemoryPixmap* mask = picture.GetPixmap(false);
  if (mask != nullptr) FillThroughMask(*mask, mask->GetBounds(), rect, brush, invert);
}

void CSystemPort::DrawPixmap(const CPixmap& pixmap, const CRectL& source, const CRectL& destination) {
  if (source.IsEmpty() || destination.IsEmpty()) return;
  const SurfaceOwner image(MakeColourSurface(pixmap, source));
  DrawSurface(*this, image.get(), source, PartInside(pixmap, source), destination);
}

void CSystemPort::FillThroughMask(const CPixmap& mask, const CRectL& source, const CRectL& destination,
                                  const CBrush& brush, bool invert) {
  if (source.IsEmpty() || destination.IsEmpty()) return;
  const SurfaceOwner alpha(MakeMaskSurface(mask, source, invert));
  CDrawingScope drawing(*this);
  if (!drawing || alpha.get() == nullptr) return;
  cairo_t* context = drawing.Get();
  const CBrush previous = GetBrush();
  SetBrush(brush, true);
  PrepareFill(context, *GetPaintState());
  const cairo_filter_t filter = PlacePart(*this, context, source, PartInside(mask, source), destination);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(alpha.get());
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, filter);
  cairo_mask(context, pattern);
  cairo_pattern_destroy(pattern);
  SetBrush(previous, false);
}

void CSystemPort::CopyBits(CSystemPort& source, const CRectL& sourceRect, const CRectL& destinationRect) {
  if (sourceRect.IsEmpty() || destinationRect.IsEmpty()) return;
  const SurfaceOwner image(source.CreateImage(true));
  if (image.get() == nullptr) return;
  CDrawingScope drawing(*this);
  if (!drawing) return;
  cairo_t* context = drawing.Get();
  CPointL sourceOrigin;
  source.GetOrigin(sourceOrigin);
  const cairo_filter_t filter = PlacePart(*this, context, sourceRect, sourceRect, destinationRect);
  cairo_set_source_surface(context, image.get(), sourceOrigin.x - sourceRect.left, sourceOrigin.y - sourceRect.top);
  cairo_pattern_set_filter(cairo_get_source(context), filter);
  cairo_paint(context);
}

}  // namespace Tarvo
