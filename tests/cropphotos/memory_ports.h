// Channel ports and buffers in memory, for driving the analysis stages directly on images made in a test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "abi/channel_ports.h"
#include "abi/suites.h"
#include "cropphotos/context.h"
#include "cropphotos/image.h"
#include "cropphotos/pixel_block.h"

namespace cropphotos_test {

namespace cp = Project::CropPhotos;

// The port suite and the buffer suite of one test; live ports and buffers are counted.
class MemoryHost {
 public:
  MemoryHost();
  ~MemoryHost();

  const lumenvale_abi::ChannelPortsSuite* Ports() const;
  const lumenvale_abi::BufferSuite* Buffers() const;
  cp::CropCallbacks Callbacks() const;

  // An owning 8-bit image over `rect`, every channel filled by value(channel, x, y).
  std::unique_ptr<cp::An8BitImage> Image(std::int32_t channels, const cp::IntRect& rect,
                                         const std::function<std::uint8_t(int, int, int)>& value = nullptr);
  // A block of the given depth from the buffer suite, released with the host.
  cp::PixelBlock* Block(std::int32_t width, std::int32_t height, std::int32_t depth);
  // A 16-bit port the host owns, filled by value(x, y).
  lumenvale_abi::ChannelPort WidePort(const cp::IntRect& rect, const std::function<std::uint16_t(int, int)>& value);

  static std::int64_t LivePorts();
  static std::int64_t LiveBuffers();

 private:
  std::vector<cp::PixelBlock*> blocks_;
  std::vector<lumenvale_abi::ChannelPort> widePorts_;
};

// Reads one channel of an image into a row-major vector over its bounds.
std::vector<std::uint8_t> ReadAll(cp::An8BitImage& image, std::int32_t channel);
std::uint8_t At(cp::An8BitImage& image, std::int32_t channel, std::int32_t x, std::int32_t y);

}  // namespace cropphotos_test
