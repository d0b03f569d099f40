// Planar 8-bit pixels into the interleaved 32-bit pixels of a display pixmap.
#include <algorithm>
#include <cstdint>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/pixel_operations.h"

namespace Tarvo {

namespace {

constexpr std::uint8_t kOpaque = 255;

enum class SourceLayout { Gray, GrayAlpha, RGB, RGBA };

template <SourceLayout layout>
void Convert(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
             const CRectL& destinationRect) {
  CPlaneRows from;
  CPlaneRows to;
  source.DescribeIntersection(from, sourceRect, 0, -1);
  destination.DescribeIntersection(to, destinationRect, 0, -1);
  constexpr std::int32_t kPlanesNeeded = layout == SourceLayout::Gray        ? 1
                                         : layout == SourceLayout::GrayAlpha ? 2
                                         : layout == SourceLayout::RGB       ? 3
                                                                             : 4;
  if (source.GetDepth() != 8 || destination.GetDepth() != 32) return;
  if (to.planeCount < 1 || from.planeCount < kPlanesNeeded) return;
  // Never more than the source rectangle holds.
  const std::int32_t width = std::min(to.width, from.width);
  const std::int32_t height = std::min(to.height, from.height);
  for (std::int32_t row = 0; row < height; ++row) {
    std::uint8_t* out = to.Row(0, row);
    const std::uint8_t* p0 = from.Row(0, row);
    const std::uint8_t* p1 = kPlanesNeeded > 1 ? from.Row(1, row) : nullptr;
    const std::uint8_t* p2 = kPlanesNeeded > 2 ? from.Row(2, row) : nullptr;
    const std::uint8_t* p3 = kPlanesNeeded > 3 ? from.Row(3, row) : nullptr;
    for (std::int32_t x = 0; x < width; ++x, out += 4) {
      if constexpr (layout == SourceLayout::Gray) {
        out[0] = kOpaque, out[1] = out[2] = out[3] = p0[x];
      } else if constexpr (layout == SourceLayout::GrayAlpha) {
        out[0] = p1[x], out[1] = out[2] = out[3] = p0[x];
      } else if constexpr (layout == SourceLayout::RGB) {
        out[1] = p0[x], out[2] = p1[x], out[3] = p2[x];
      } else {
        out[0] = p3[x], out[1] = p0[x], out[2] = p1[x], out[3] = p2[x];
      }
    }
  }
}

}  // namespace

void ConvertGrayToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                          const CRectL& destinationRect) {
  Convert<SourceLayout::Gray>(source, destination, sourceRect, destinationRect);
}

void ConvertGrayAlphaToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                               const CRectL& destinationRect) {
  Convert<SourceLayout::GrayAlpha>(source, destination, sourceRect, destinationRect);
}

void ConvertRGBToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                         const CRectL& destinationRect) {
  Convert<SourceLayout::RGB>(source, destination, sourceRect, destinationRect);
}

void ConvertRGBAToDisplay(const CBasicPixmap& source, CDisplayPixmap& destination, const CRectL& sourceRect,
                          const CRectL& destinationRect) {
  Convert<SourceLayout::RGBA>(source, destination, sourceRect, destinationRect);
}

}  // namespace Tarvo
