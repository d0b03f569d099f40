// One start selector runs the whole analysis here: the 16-bit source is turned into 8-bit images inside a progress
// task of the host, the photos are found, and the stage status becomes a host-style code.
#pragma once

#include <cstdint>

#include "abi/filter_record.h"
#include "abi/suites.h"
#include "cropphotos/crop_types.h"
#include "cropphotos/image.h"
#include "cropphotos/pixel_block.h"
#include "cropphotos/progress.h"

namespace Project::CropPhotos {

inline constexpr std::int32_t kMaxSourcePorts = 5;

// The run record, kept in the host's data slot between selectors.
struct CropRunData {
  lumenvale_abi::FilterRecord* record = nullptr;
  std::int32_t channelCount = 0;
  IntRect sourceRect;
  std::int32_t width = 0, height = 0;
  std::int32_t tileWidth = 0, tileHeight = 0;
  bool onePhoto = false;
  const lumenvale_abi::BufferSuite* bufferSuite = nullptr;
  const lumenvale_abi::ChannelPortsSuite* channelPortsSuite = nullptr;
  const lumenvale_abi::ProgressSuite* progressSuite = nullptr;
  lumenvale_abi::ChannelPort sourcePorts[kMaxSourcePorts] = {};
  lumenvale_abi::ChannelPort sourceTransparencyPort = nullptr;
  An8BitImage* image = nullptr;
  An8BitImage* transparencyImage = nullptr;
};

// Host-style codes of a run.
inline constexpr std::int32_t kRunNotImplemented = static_cast<std::int32_t>(lumenvale_abi::MakeFourCC("!IMP"));
inline constexpr std::int32_t kRunStopped = static_cast<std::int32_t>(lumenvale_abi::MakeFourCC("stop"));
inline constexpr std::int32_t kRunOutOfMemory = -148;
std::int32_t RunCodeOf(Status status);

// 0, '!IMP', -148, 'stop' or the code of the host's progress task. Throws when the context cannot be set up.
std::int32_t RunCropPhotos(CropRunData& run, QuadList& quads);

// Every 16-bit sample v becomes (v * 255 + 16384) >> 15.
inline std::uint8_t To8Bit(std::uint32_t v) { return static_cast<std::uint8_t>((v * 255 + 16384) >> 15); }
Status CopyPortsToImage(const lumenvale_abi::ChannelPort* ports, std::int32_t count, const IntRect& rect,
                        const PixelBlock& wideBlock, std::int32_t tileWidth, std::int32_t tileHeight,
                        An8BitImage& destination, const PixelBlock& narrowBlock,
                        const lumenvale_abi::ChannelPortsSuite* suite, GenProgress* progress);

}  // namespace Project::CropPhotos
