#include "dialogs/preview/port_tiles.h"

#include <algorithm>
#include <cmath>

#include "abi/results.h"
#include "framework/drawing/system_port.h"
#include "host/plugin/display_pixels.h"

namespace Project {

PortTiles::PortTiles(Tarvo::CSystemPort& port, const Tarvo::CPointL& origin, double backingScale)
    : port_(port),
      origin_(origin),
      scale_(backingScale > 0 ? backingScale : 1),
      scratch_(Tarvo::CImagePort::kRGBModel, 32, kTileSide, kTileSide) {}

void PortTiles::PlaceTile(const PreviewRect& place) {
  auto points = [this](std::int32_t device) { return static_cast<std::int32_t>(std::floor(device / scale_)); };
  const Tarvo::CRectL source{0, 0, place.Width(), place.Height()};
  const Tarvo::CRectL destination{origin_.x + points(place.left), origin_.y + points(place.top),
                                  origin_.x + points(place.right), origin_.y + points(place.bottom)};
  port_.CopyBits(scratch_, source, destination);
}

bool PortTiles::Show(abi::DisplayPixelsProc display, const abi::PixelMap& map) {
  const abi::Rect32& bounds = map.bounds;
  for (std::int32_t top = bounds.top; top < bounds.bottom; top += kTileSide) {
    for (std::int32_t left = bounds.left; left < bounds.right; left += kTileSide) {
      const abi::Rect32 tile{top, left, std::min(top + kTileSide, bounds.bottom),
                             std::min(left + kTileSide, bounds.right)};
      if (Tarvo::OfferPixelsToHost(display, map, tile, abi::Point32{0, 0}, TileContext()) != abi::kNoError) {
        return false;
      }
      PlaceTile({tile.top - bounds.top, tile.left - bounds.left, tile.bottom - bounds.top, tile.right - bounds.left});
    }
  }
  return true;
}

}  // namespace Project
