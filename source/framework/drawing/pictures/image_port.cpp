/*
 * Keeps a Cairo surface and context in step with the attached pixmap. For a word layout the
 * surface lies on the pixmap's own bytes; for the others it is a 32-bit copy, and written_
 * remembers the words last exchanged. WriteBack compares the two and converts just the words that
 * differ. Changing the pixmap or its bounds goes through SuspendContext and ResumeContext, so
 * drawing reaches the old pixels before the surface goes.
 */
#include "framework/drawing/pictures/image_port.h"

#include <algorithm>
#include <cstring>

#include "framework/drawing/pictures/image.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kWordBytes = 4;
// Larger than any pixmap side: the whole surface.
constexpr std::int32_t kWholeSide = 0x7FFFFFFF;

// Copying the bytes avoids reading a word through a pointer of another type.
std::uint32_t LoadWord(const unsigned char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

void StoreWord(unsigned char* at, std::uint32_t word) { std::memcpy(at, &word, sizeof word); }

}  // namespace

CImagePort::CImagePort(std::int32_t colourModel, std::int32_t depth)
    : depth_(depth), layout_(PixelLayoutFor(colourModel, depth)) {}

// The pixmap may be gone already: its owner detaches it first when what was drawn matters.
CImagePort::~CImagePort() { ReleaseContext(); }

void CImagePort::GetPortBounds(CRectL& out) {
  out = pixmap_ != nullptr ? CRectL{0, 0, pixmap_->GetWidth(), pixmap_->GetHeight()} : CRectL{};
}

void CImagePort::GetPortFrame(CRectL& out) { out = pixmap_ != nullptr ? pixmap_->GetBounds() : CRectL{}; }

void CImagePort::SetOrigin(const CPointL& origin) {
  CSystemPort::SetOrigin(origin);
  if (pixmap_ != nullptr) pixmap_->SetOrigin(origin);
}

void CImagePort::ResetState(const CPointL& origin, const CRegion& clip) {
  CSystemPort::ResetState(origin, clip);
  if (pixmap_ != nullptr) pixmap_->SetOrigin(origin);
}

cairo_surface_t* CImagePort::CreateImage(bool copy) {
  if (context_ == nullptr || pixmap_ == nullptr) return nullptr;
  // The pixmap must hold the latest drawing before an image is made from its bytes.
  WritePixels();
  if (!copy) return pixmap_->CreateImage(false);
  cairo_surface_flush(surface_);
  cairo_surface_t* snapshot =
      cairo_surface_create_similar_image(surface_, CAIRO_FORMAT_ARGB32, pixmap_->GetWidth(), pixmap_->GetHeight());
  cairo_t* copier = cairo_create(snapshot);
  // SOURCE replaces the target's pixels, alpha included, where the default operator would blend
  // them.
  cairo_set_operator(copier, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(copier, surface_, 0, 0);
  cairo_paint(copier);
  cairo_destroy(copier);
  return snapshot;
}

void CImagePort::Flush() {
  CSystemPort::Flush();
  WritePixels();
}

void CImagePort::WritePixels() { WriteBack(CRectL{0, 0, kWholeSide, kWholeSide}); }

void CImagePort::DrawingEnded() {
  // Drawing between BeginDraw and EndDraw lands inside the clip only.
  CRegion clip;
  CPointL origin;
  GetOriginAndClip(origin, clip);
  const CRectL bounds = clip.GetBounds();
  // The clip is in port coordinates: with origin 100, a left edge of 130 is surface column 30. The
  // difference is taken in 64 bits because an edge near the 32-bit limit could overflow, then
  // clamped back into range.
  const auto onSurface = [](std::int32_t coordinate, std::int32_t origin) {
    const std::int64_t value = std::int64_t{coordinate} - origin;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kWholeSide, kWholeSide));
  };
  WriteBack(CRectL{onSurface(bounds.left, origin.x), onSurface(bounds.top, origin.y), onSurface(bounds.right, origin.x),
                   onSurface(bounds.bottom, origin.y)});
}

void CImagePort::WriteBack(const CRectL& area) {
  // Without conversion the drawing is already in the pixmap's bytes, so there is nothing to write.
  if (!converting_ || surface_ == nullptr || pixmap_ == nullptr || pixmap_->GetBaseAddress() == nullptr) return;
  const std::int32_t width = cairo_image_surface_get_width(surface_);
  const std::int32_t height = cairo_image_surface_get_height(surface_);
  // With different sizes the rows of copy and pixmap no longer correspond, so nothing is written.
  if (pixmap_->GetWidth() != width || pixmap_->GetHeight() != height) return;
  const CRectL part = Intersect(area, CRectL{0, 0, width, height});
  if (part.IsEmpty()) return;
  // Cairo may hold back drawing; its bytes are current only after a flush.
  cairo_surface_flush(surface_);
  unsigned char* drawn = cairo_image_surface_get_data(surface_);
  const std::int32_t stride = cairo_image_surface_get_stride(surface_);
  const std::int32_t pixelBytes = depth_ / 8;
  bool changed = false;
  for (std::int32_t y = part.top; y < part.bottom; ++y) {
    unsigned char* from = drawn + static_cast<std::ptrdiff_t>(y) * stride + part.left * kWordBytes;
    std::uint8_t* to =
        pixmap_->GetBaseAddress() + static_cast<std::ptrdiff_t>(y) * pixmap_->GetRowBytes() + part.left * pixelBytes;
    // written_ has no padding between rows, unlike the surface with its stride: at width 5, row 2
    // and left 1 start at word 11.
    std::uint32_t* written = written_.data() + static_cast<std::ptrdiff_t>(y) * width + part.left;
    if (std::memcmp(from, written, static_cast<std::size_t>(part.Width()) * kWordBytes) == 0) continue;
    for (std::int32_t x = part.left; x < part.right; ++x, from += kWordBytes, to += pixelBytes, ++written) {
      const std::uint32_t word = LoadWord(from);
      if (word == *written) continue;
      WordToPixel(layout_, word, to);
      // What the pixmap holds now is what later drawing blends with.
      *written = PixelToWord(layout_, to);
      // Surface and written_ must end up equal. A layout with fewer bits rounds the colour, and
      // the rounded-off difference would otherwise count as new drawing at the next call.
      StoreWord(from, *written);
      changed = true;
    }
  }
  if (changed) cairo_surface_mark_dirty_rectangle(surface_, part.left, part.top, part.Width(), part.Height());
}

void CImagePort::SetPixmap(CDisplayPixmap* pixmap) {
  // Runs while pixmap_ is still the old one, so that its last drawing is written there.
  // CDisplayPixmap::SetPort relies on this when it detaches the port before freeing its block.
  SuspendContext();
  pixmap_ = pixmap;
  ResumeContext();
}

void CImagePort::GetPixmapBounds(CRectL& out) const { out = pixmap_ != nullptr ? pixmap_->GetBounds() : CRectL{}; }

void CImagePort::SetPixmapBounds(const CRectL& bounds) {
  if (pixmap_ == nullptr) return;
  // The surface may lie on the pixmap's memory, so it must go before the bounds change.
  SuspendContext();
  pixmap_->SetBounds(bounds);
  ResumeContext();
}

// Needs a pixmap; ResumeContext checks for one. Any earlier context is written back and released
// first, because the copy is filled anew from the pixmap. The clip is set even when no context can
// be made.
void CImagePort::MakeContext() {
  FreeContext();
  SetClip(CRegion(pixmap_->GetBounds()));
  if (layout_ == PixelLayout::kNone || pixmap_->GetDepth() != depth_) return;
  const std::int32_t width = pixmap_->GetWidth();
  const std::int32_t height = pixmap_->GetHeight();
  std::uint8_t* pixels = pixmap_->GetBaseAddress();
  if (width <= 0 || height <= 0 || pixels == nullptr) return;
  converting_ = layout_ != PixelLayout::kWords;
  if (!converting_) {
    surface_ = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, pixmap_->GetRowBytes());
  } else {
    // Cairo chooses the stride of its own surface, so rows are found by the stride it reports, not
    // by width x 4.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS) {
      unsigned char* copy = cairo_image_surface_get_data(surface_);
      const std::int32_t stride = cairo_image_surface_get_stride(surface_);
      const std::int32_t pixelBytes = depth_ / 8;
      written_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      std::uint32_t* written = written_.data();
      for (std::int32_t y = 0; y < height; ++y) {
        unsigned char* to = copy + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint8_t* from = pixels + static_cast<std::ptrdiff_t>(y) * pixmap_->GetRowBytes();
        for (std::int32_t x = 0; x < width; ++x, to += kWordBytes, from += pixelBytes, ++written) {
          *written = PixelToWord(layout_, from);
          StoreWord(to, *written);
        }
      }
      // Cairo has to be told that its bytes were changed directly.
      cairo_surface_mark_dirty(surface_);
    }
  }
  // On failure Cairo returns an error surface, not null, so the status is what tells.
  // ReleaseContext drops it without trying to write anything back.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    ReleaseContext();
    return;
  }
  context_ = cairo_create(surface_);
}

void CImagePort::FreeContext() {
  WritePixels();
  ReleaseContext();
}

// Releases without writing back, so drawing not yet written from a converted copy is lost;
// FreeContext writes first. Resetting the fields makes a second call harmless.
void CImagePort::ReleaseContext() {
  if (context_ != nullptr) cairo_destroy(context_);
  if (surface_ != nullptr) {
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
  context_ = nullptr;
  surface_ = nullptr;
  converting_ = false;
  written_.clear();
  // clear alone would keep the capacity of a whole image.
  written_.shrink_to_fit();
}

void CImagePort::ResumeContext() {
  if (pixmap_ != nullptr) MakeContext();
}

void CImagePort::SuspendContext() {
  if (pixmap_ != nullptr) FreeContext();
}

CImage::CImage(std::int32_t colourModel, std::int32_t depth, std::int32_t width, std::int32_t height)
    : CImagePort(colourModel, depth), pixmap_(depth, width, height) {
  // The base is constructed before pixmap_, so the two can be joined only here. SetPort sizes the
  // pixel block first and then has the port make its context over it.
  pixmap_.SetPort(this);
}

// Detaches while both pixmap and port still exist: the last drawing is written back, and the base
// destructor, which runs after pixmap_ is gone, finds no context left.
CImage::~CImage() { pixmap_.SetPort(nullptr); }

}  // namespace Tarvo
