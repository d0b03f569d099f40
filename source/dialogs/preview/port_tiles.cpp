/*
 * Brings pixels drawn by the host into a view's port one tile at a time. Show cuts a pixel map
 * into tiles, has the host draw each one into the scratch image, and calls PlaceTile to copy it
 * out before the next overwrites it. DrawPixmap describes a pixmap as such a map and runs it
 * through a temporary PortTiles. Tiles are measured in device pixels, the port's coordinates in
 * points.
 */
#include "dialogs/preview/port_tiles.h"

#include <algorithm>
#include <cmath>

#include "abi/results.h"
#include "framework/drawing/system_port.h"
#include "framework/pixmaps/basic_pixmap.h"
#include "host/plugin/display_pixels.h"
#include "host/plugin/lumenvale_plugin.h"

namespace Project {

namespace {

constexpr std::int32_t kPixmapScratchSide = 512;

// The colour planes of the image modes 3 to 16; every other mode has one.
std::int32_t ColourPlanes(std::int32_t imageMode) {
  constexpr std::int32_t kFirstMode = 3;
  constexpr std::int32_t kPlanes[] = {3, 4, 3, 3, 1, 1, 3, 1, 3, 3, 4, 1, 1, 3};
  // Mode 4 gives index 1 and so 4 planes; mode 2 gives -1 and falls back to 1.
  const std::int32_t index = imageMode - kFirstMode;
  return index >= 0 && index < static_cast<std::int32_t>(std::size(kPlanes)) ? kPlanes[index] : 1;
}

}  // namespace

// A scale of zero or less becomes 1, as PlaceTile divides by it. The tile side is at least 1, so
// that Show's loops advance, and at most the scratch side, so that a tile fits.
PortTiles::PortTiles(Tarvo::CSystemPort& port, const Tarvo::CPointL& origin, double backingScale, std::int32_t tileSide,
                     std::int32_t scratchSide)
    : port_(port),
      origin_(origin),
      scale_(backingScale > 0 ? backingScale : 1),
      tileSide_(std::clamp(tileSide, 1, scratchSide)),
      scratch_(Tarvo::CImagePort::kRGBModel, 32, scratchSide, scratchSide) {}

void PortTiles::PlaceTile(const PreviewRect& place) {
  // Each edge is converted by itself, so neighbouring tiles meet without a gap: at scale 1.5,
  // device edge 256 becomes 170 both as one tile's right and as the next one's left.
  auto points = [this](std::int32_t device) { return static_cast<std::int32_t>(std::floor(device / scale_)); };
  const Tarvo::CRectL source{0, 0, place.Width(), place.Height()};
  const Tarvo::CRectL destination{origin_.x + points(place.left), origin_.y + points(place.top),
                                  origin_.x + points(place.right), origin_.y + points(place.bottom)};
  port_.CopyBits(scratch_, source, destination);
}

bool PortTiles::Show(abi::DisplayPixelsProc display, const abi::PixelMap& map) {
  const abi::Rect32& bounds = map.bounds;
  for (std::int32_t top = bounds.top; top < bounds.bottom; top += tileSide_) {
    for (std::int32_t left = bounds.left; left < bounds.right; left += tileSide_) {
      const abi::Rect32 tile{top, left, std::min(top + tileSide_, bounds.bottom),
                             std::min(left + tileSide_, bounds.right)};
      if (Tarvo::OfferPixelsToHost(display, map, tile, abi::Point32{0, 0}, TileContext()) != abi::kNoError) {
        // Tiles already copied stay in the port.
        return false;
      }
      PlaceTile({tile.top - bounds.top, tile.left - bounds.left, tile.bottom - bounds.top, tile.right - bounds.left});
    }
  }
  return true;
}

bool DrawPixmap(const Tarvo::CLumenvalePlugin& plugin, Tarvo::CSystemPort& port, const Tarvo::CBasicPixmap& pixmap,
                std::int32_t imageMode, const Tarvo::CRectL& destination, bool withMask) {
  if (!plugin.HasDisplayPixels() || pixmap.GetBaseAddress() == nullptr) return false;
  const std::int32_t sample = std::max(pixmap.GetDepth() / 8, 1);
  abi::PixelMap map{};
  map.version = abi::kPixelMapVersion;
  map.bounds = {0, 0, pixmap.GetHeight(), pixmap.GetWidth()};
  map.imageMode = imageMode;
  map.rowBytes = pixmap.GetRowBytes();
  map.columnBytes = sample;
  map.planeBytes = static_cast<std::int32_t>(pixmap.GetPlaneBytes());
  map.baseAddress = pixmap.GetBaseAddress();
  map.bitsPerSample = pixmap.GetDepth();
  abi::PixelMask mask{};
  const std::int32_t colourPlanes = ColourPlanes(imageMode);
  if (withMask && pixmap.GetPlaneCount() > colourPlanes) {
    // With mode 3 and a four-plane pixmap, the mask starts three planes into the data.
    mask.maskData = pixmap.GetBaseAddress() + colourPlanes * pixmap.GetPlaneBytes();
    mask.rowBytes = pixmap.GetRowBytes();
    mask.columnBytes = sample;
    mask.maskDescription = static_cast<std::int32_t>(abi::MaskDescription::Simple);
    map.masks = &mask;
  }
  // A scale below 1 counts as 1, which keeps the tile side within 512; at scale 2 it is 256
  // pixels.
  const double scale = std::max<double>(Tarvo::GetDeviceScale(port), 1);
  PortTiles tiles(port, {destination.left, destination.top}, scale,
                  static_cast<std::int32_t>(kPixmapScratchSide / scale), kPixmapScratchSide);
  return tiles.Show(plugin.GetDisplayPixelsProc(), map);
}

}  // namespace Project
