#include "host/plugin/display_pixels.h"

#include <cstring>

#include "abi/results.h"

namespace Tarvo {

namespace {

constexpr std::int32_t kFirstVersionWithMasks = 2;

// Set once the host has refused a newer map; the host does not change while the module is loaded.
bool gHostWantsVersionOne = false;

abi::PixelMap VersionOneCopy(const abi::PixelMap& map) {
  abi::PixelMap copy{};
  std::memcpy(&copy, &map, abi::kPixelMapVersion1Bytes);
  copy.version = 1;
  return copy;
}

}  // namespace

abi::HostResult OfferPixelsToHost(abi::DisplayPixelsProc display, const abi::PixelMap& map, const abi::Rect32& source,
                                  abi::Point32 destination, void* platformContext) {
  if (display == nullptr) return abi::kMissingHostService;
  if (map.version < kFirstVersionWithMasks) return display(&map, &source, destination, platformContext);
  if (!gHostWantsVersionOne) {
    const abi::HostResult status = display(&map, &source, destination, platformContext);
    if (status == 0) return status;
    gHostWantsVersionOne = true;
  }
  const abi::PixelMap copy = VersionOneCopy(map);
  return display(&copy, &source, destination, platformContext);
}

}  // namespace Tarvo
