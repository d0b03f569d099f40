/*
 * Produces one output row in one of four ways: the background colour, the foreground colour, the
 * inverted input or a plain copy. The engine gets the colour's byte count once from
 * TilesColourBytes, and TilesFillRow then runs for each row, on a worker or directly. The rows
 * share the engine and the record but only read them, so they can run side by side.
 */
#include "filters/tiles/tiles_fill.h"

#include <algorithm>
#include <cstring>

#include "abi/image_mode.h"

namespace Project {

namespace {

constexpr std::int16_t kOneColourByte = 1;
constexpr std::int16_t kThreeColourBytes = 3;
constexpr std::int16_t kFourColourBytes = 4;

void FillWithColour(const std::uint8_t* colour, std::int32_t colourBytes, std::int32_t planes, std::int32_t width,
                    std::uint8_t* output) {
  // A pixel with fewer planes than the mode's colour takes only as many bytes as it has.
  const std::int32_t used = std::min(colourBytes, planes);
  for (std::int32_t x = 0; x < width; ++x, output += planes) {
    std::memcpy(output, colour, static_cast<std::size_t>(used));
    // Planes beyond the colour are zeroed: a four-byte colour in five planes writes four bytes and
    // one zero.
    std::memset(output + used, 0, static_cast<std::size_t>(planes - used));
  }
}

}  // namespace

std::int16_t TilesColourBytes(std::int16_t imageMode) {
  switch (static_cast<abi::ImageMode>(imageMode)) {
    case abi::ImageMode::Grey:
    case abi::ImageMode::Indexed:
    case abi::ImageMode::Duotone:
      return kOneColourByte;
    case abi::ImageMode::CMYK:
      return kFourColourBytes;
    default:
      return kThreeColourBytes;
  }
}

void TilesFillRow(void* scratch, std::int32_t, std::int32_t) {
  const auto& job = *static_cast<const TilesJob*>(scratch);
  if (!job.input || !job.output) return;
  const TilesEngine& engine = *job.engine;
  const abi::FilterRecord& record = *engine.record;
  // The width is that of the filter rectangle, so the row pointers must start at its left edge, as
  // the bands do.
  const std::int32_t width = record.filterRect.right - record.filterRect.left;
  const std::int32_t planes = record.planes;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(planes);
  switch (static_cast<TilesFill>(job.fill)) {
    case TilesFill::Background:
      FillWithColour(record.backColor, engine.colourBytes, planes, width, job.output);
      break;
    case TilesFill::Foreground:
      FillWithColour(record.foreColor, engine.colourBytes, planes, width, job.output);
      break;
    case TilesFill::Inverse:
      // Every plane is inverted, including those beyond the colour: 200 becomes 55.
      for (std::size_t i = 0; i < bytes; ++i) job.output[i] = static_cast<std::uint8_t>(~job.input[i]);
      break;
    case TilesFill::Unaltered:
      std::memcpy(job.output, job.input, bytes);
      break;
    default:
      break;
  }
}

}  // namespace Project
