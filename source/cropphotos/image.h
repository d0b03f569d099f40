// The multi-channel 8-bit image that the analysis reads and writes rectangle by rectangle. It never touches the
// host's image memory directly.
#pragma once

#include <cstdint>

#include "cropphotos/crop_types.h"

namespace Project::CropPhotos {

// How a read fills the part of its rectangle that lies outside the image.
enum class EdgeMode : std::int32_t {
  Mirror = 0,  // the edge sample itself is not repeated; beyond the data, 0
  Replicate = 1,
  Constant = 2,
};

class An8BitImage {
 public:
  virtual ~An8BitImage() = default;
  virtual std::int32_t ChannelCount() const = 0;
  virtual IntRect Bounds() const = 0;
  // `rect` is in block coordinates; (x, y) is the image position of block sample (0, 0).
  virtual Status ReadChannel(std::int32_t channel, const IntRect& rect, std::int32_t x, std::int32_t y,
                             std::uint8_t* samples, std::int32_t blockWidth, std::int32_t blockHeight,
                             std::int32_t edgeMode, std::int32_t edgeValue) = 0;
  virtual Status WriteChannel(std::int32_t channel, const IntRect& rect, std::int32_t x, std::int32_t y,
                              const std::uint8_t* samples, std::int32_t blockWidth, std::int32_t blockHeight) = 0;
  // A debugging aid: creates the file and writes no pixels.
  virtual std::int32_t DumpChannel(const char* path) = 0;
};

}  // namespace Project::CropPhotos
