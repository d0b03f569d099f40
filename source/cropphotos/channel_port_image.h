// The analysis' image over the host's channel ports: either wrapping ports the host already has (borrowed for the
// host call) or owning new 8-bit ports that it makes and disposes of.
#pragma once

#include <cstdint>
#include <vector>

#include "abi/channel_ports.h"
#include "cropphotos/image.h"
#include "cropphotos/pixel_block.h"

namespace Project::CropPhotos {

// Every image reaches the host through this one suite; it is set at prepare and by each work image made.
void SetImagePortSuite(const lumenvale_abi::ChannelPortsSuite* suite);
const lumenvale_abi::ChannelPortsSuite* ImagePortSuite();

class CP8BitImage final : public An8BitImage {
 public:
  // New zero-filled 8-bit ports over `bounds`; throws std::bad_alloc when a port cannot be made.
  CP8BitImage(std::int32_t channelCount, const IntRect& bounds);
  // Over the host's ports, which are never disposed of; throws std::bad_alloc without a suite, and the integer 1
  // when the bounds of the first port cannot be read.
  CP8BitImage(const lumenvale_abi::ChannelPort* ports, std::int32_t channelCount);
  ~CP8BitImage() override;
  CP8BitImage(const CP8BitImage&) = delete;
  CP8BitImage& operator=(const CP8BitImage&) = delete;

  std::int32_t ChannelCount() const override { return static_cast<std::int32_t>(ports_.size()); }
  IntRect Bounds() const override { return bounds_; }
  Status ReadChannel(std::int32_t channel, const IntRect& rect, std::int32_t x, std::int32_t y, std::uint8_t* samples,
                     std::int32_t blockWidth, std::int32_t blockHeight, std::int32_t edgeMode,
                     std::int32_t edgeValue) override;
  Status WriteChannel(std::int32_t channel, const IntRect& rect, std::int32_t x, std::int32_t y,
                      const std::uint8_t* samples, std::int32_t blockWidth, std::int32_t blockHeight) override;
  std::int32_t DumpChannel(const char* path) override;

 private:
  void DisposePorts();

  std::vector<lumenvale_abi::ChannelPort> ports_;
  IntRect bounds_;
  bool ownsPorts_ = false;
};

// Reads the part of `rect` (block coordinates, at image position x, y) that the port holds into the block and
// fills the rest by the edge mode. 8-, 16- and 32-bit blocks alike.
Status ReadPortRect(const lumenvale_abi::ChannelPortsSuite* suite, const PixelBlock& block,
                    lumenvale_abi::ChannelPort port, std::int32_t x, std::int32_t y, const IntRect& rect,
                    EdgeMode edgeMode, const std::int32_t* edgeValue);
Status WritePortRect(const lumenvale_abi::ChannelPortsSuite* suite, const PixelBlock& block,
                     lumenvale_abi::ChannelPort port, std::int32_t x, std::int32_t y, const IntRect& rect);

// The image callbacks of the analysis context. MakeWorkImage answers 0 or 2 and never throws.
Status MakeWorkImage(std::int32_t channelCount, const IntRect& rect, const lumenvale_abi::ChannelPortsSuite* suite,
                     An8BitImage** image);
void DeleteWorkImage(An8BitImage* image);

}  // namespace Project::CropPhotos
