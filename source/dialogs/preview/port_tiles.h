// Pixels that the host's display procedure draws, brought into a view's port: the procedure draws one tile at a
// time into a 256 x 256 scratch image, which is then copied to the tile's place in the port.
#pragma once

#include <cstdint>

#include "abi/display_pixels.h"
#include "dialogs/preview/preview_cycle.h"
#include "framework/core/geometry/point.h"
#include "framework/drawing/pictures/image.h"

namespace Tarvo {
class CSystemPort;
}

namespace Project {

class PortTiles : public PreviewSurface {
 public:
  static constexpr std::int32_t kTileSide = 256;

  // origin: where the picture's top-left goes in the port, in points; places come in device pixels.
  PortTiles(Tarvo::CSystemPort& port, const Tarvo::CPointL& origin, double backingScale);

  void* TileContext() override { return scratch_.GetGraphicsContext(); }
  void PlaceTile(const PreviewRect& place) override;

  // The whole map, tile by tile, through the display procedure; false when the host refused a tile.
  bool Show(abi::DisplayPixelsProc display, const abi::PixelMap& map);

 private:
  Tarvo::CSystemPort& port_;
  Tarvo::CPointL origin_;
  double scale_;
  Tarvo::CImage scratch_;
};

}  // namespace Project
