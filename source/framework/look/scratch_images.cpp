// The theme's three scratch images: made on first use at least 128 x 128, grown (never shrunk, contents not kept)
// when a larger rectangle asks, and each time placed at the rectangle with the rectangle as clip.
#include <algorithm>

#include "framework/drawing/pictures/image.h"
#include "framework/look/draw_tools.h"

namespace Tarvo {
namespace {

constexpr std::int32_t kScratchMargin = 4;
constexpr std::int32_t kScratchFloor = 128;
constexpr std::int32_t kGrayDepth = 8;
constexpr std::int32_t kColourDepth = 32;

CImage* PlaceScratch(std::unique_ptr<CImage>& image, std::int32_t model, std::int32_t depth, const CRectL& rect) {
  const std::int32_t width = std::max(rect.Width() + kScratchMargin, kScratchFloor);
  const std::int32_t height = std::max(rect.Height() + kScratchMargin, kScratchFloor);
  const CPointL topLeft{rect.left, rect.top};
  if (image == nullptr) {
    image = std::make_unique<CImage>(model, depth, width, height);
    image->SetOrigin(topLeft);
  } else {
    CRectL bounds;
    image->GetPixmapBounds(bounds);
    if (width > bounds.Width() || height > bounds.Height()) {
      image->SetPixmapBounds(CRectL{rect.left, rect.top, rect.left + std::max(width, bounds.Width()),
                                    rect.top + std::max(height, bounds.Height())});
    }
    // The port's origin follows the pixmap's new place as well.
    image->SetOrigin(topLeft);
  }
  image->SetClip(CRegion(rect));
  return image.get();
}

}  // namespace

CImage* CDrawTools::GetGrayScratchImage(const CRectL& rect) {
  return PlaceScratch(grayScratch_, CImagePort::kGrayModel, kGrayDepth, rect);
}

CImage* CDrawTools::GetViewScratchImage(const CRectL& rect) {
  return PlaceScratch(viewScratch_, CImagePort::kRGBModel, kColourDepth, rect);
}

CImage* CDrawTools::GetPortScratchImage(const CRectL& rect) {
  return PlaceScratch(portScratch_, CImagePort::kRGBModel, kColourDepth, rect);
}

}  // namespace Tarvo
