// Pixels that the host's display procedure draws, brought into a view's port: the procedure draws one tile at a
// time into a scratch image (256 x 256 for the preview), which is then copied to the tile's place in the port.
#pragma once

#include <cstdint>

#include "abi/display_pixels.h"
#include "dialogs/preview/preview_cycle.h"
#include "framework/core/geometry/point.h"
#include "framework/drawing/pictures/image.h"

namespace Tarvo {
class CBasicPixmap;
class CLumenvalePlugin;
class CSystemPort;
}  // namespace Tarvo

namespace Project {

class PortTiles : public PreviewSurface {
 public:
  static constexpr std::int32_t kTileSide = 256;

  // origin: where the picture's top-left goes in the port, in points; places come in device pixels. Show draws
  // tiles of tileSide pixels through a scratch image of scratchSide.
  PortTiles(Tarvo::CSystemPort& port, const Tarvo::CPointL& origin, double backingScale,
            std::int32_t tileSide = kTileSide, std::int32_t scratchSide = kTileSide);

  void* TileContext() override { return scratch_.GetGraphicsContext(); }
  void PlaceTile(const PreviewRect& place) override;

  // The whole map, tile by tile, through the display procedure; false when the host refused a tile.
  bool Show(abi::DisplayPixelsProc display, const abi::PixelMap& map);

 private:
  Tarvo::CSystemPort& port_;
  Tarvo::CPointL origin_;
  double scale_;
  std::int32_t tileSide_;
  Tarvo::CImage scratch_;
};

// The plug-in's pixmap drawing: the pixmap's planes read as host pixel rows of the image mode, the plane after the
// mode's colour planes as their mask when asked for and present, drawn at the destination's top-left (points) in
// tiles of 512 / backing scale pixels through a 512 x 512 scratch image. False without a display procedure or when
// the host refused a tile.
bool DrawPixmap(const Tarvo::CLumenvalePlugin& plugin, Tarvo::CSystemPort& port, const Tarvo::CBasicPixmap& pixmap,
                std::int32_t imageMode, const Tarvo::CRectL& destination, bool withMask);

}  // namespace Project
