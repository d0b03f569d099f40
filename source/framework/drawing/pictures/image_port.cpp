#include "framework/drawing/pictures/image_port.h"

#include "framework/drawing/pictures/image.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kContextDepth = 32;

bool HasContextFormat(std::int32_t colourModel, std::int32_t depth) {
  return colourModel != CImagePort::kGrayModel && depth == kContextDepth;
}

}  // namespace

CImagePort::CImagePort(std::int32_t colourModel, std::int32_t depth) : colourModel_(colourModel), depth_(depth) {}

CImagePort::~CImagePort() { FreeContext(); }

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
  if (!copy) return pixmap_->CreateImage(false);
  cairo_surface_flush(surface_);
  cairo_surface_t* snapshot =
      cairo_surface_create_similar_image(surface_, CAIRO_FORMAT_ARGB32, pixmap_->GetWidth(), pixmap_->GetHeight());
  cairo_t* copier = cairo_create(snapshot);
  cairo_set_operator(copier, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(copier, surface_, 0, 0);
  cairo_paint(copier);
  cairo_destroy(copier);
  return snapshot;
}

void CImagePort::SetPixmap(CDisplayPixmap* pixmap) {
  SuspendContext();
  pixmap_ = pixmap;
  ResumeContext();
}

void CImagePort::GetPixmapBounds(CRectL& out) const { out = pixmap_ != nullptr ? pixmap_->GetBounds() : CRectL{}; }

void CImagePort::SetPixmapBounds(const CRectL& bounds) {
  if (pixmap_ == nullptr) return;
  SuspendContext();
  pixmap_->SetBounds(bounds);
  ResumeContext();
}

void CImagePort::MakeContext() {
  FreeContext();
  SetClip(CRegion(pixmap_->GetBounds()));
  if (!HasContextFormat(colourModel_, depth_) || pixmap_->GetDepth() != kContextDepth) return;
  if (pixmap_->GetWidth() <= 0 || pixmap_->GetHeight() <= 0) return;
  surface_ = cairo_image_surface_create_for_data(pixmap_->GetBaseAddress(), CAIRO_FORMAT_ARGB32, pixmap_->GetWidth(),
                                                 pixmap_->GetHeight(), pixmap_->GetRowBytes());
  context_ = cairo_create(surface_);
}

void CImagePort::FreeContext() {
  if (context_ != nullptr) cairo_destroy(context_);
  if (surface_ != nullptr) {
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
  }
  context_ = nullptr;
  surface_ = nullptr;
}

void CImagePort::ResumeContext() {
  if (pixmap_ != nullptr) MakeContext();
}

void CImagePort::SuspendContext() {
  if (pixmap_ != nullptr) FreeContext();
}

CImage::CImage(std::int32_t colourModel, std::int32_t depth, std::int32_t width, std::int32_t height)
    : CImagePort(colourModel, depth), pixmap_(depth, width, height) {
  pixmap_.SetPort(this);
}

CImage::~CImage() { pixmap_.SetPort(nullptr); }

}  // namespace Tarvo
