/*
 * Gathers the three samples of each pixel in a row into a packed buffer of four-component colours,
 * has the host's suite convert that buffer in place, and scatters the result to the output.
 * HsbHslConvertRows picks the sample size and finds each row's addresses, and ConvertRow does the
 * work for one row.
 */
#include "filters/hsbhsl/hsbhsl_rows.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Project {

namespace {

// A tile is at most this wide, so that one row's colours fit on the stack.
constexpr std::int32_t kRowColours = 512;
constexpr int kComponents = 3;

// A colour is four components: 0, then the pixel's three samples.
template <class Sample>
using Colours = std::array<Sample, 4 * kRowColours>;

// A conversion that the host refuses writes nothing: its status ends the run, so that no unconverted row is kept.
template <class Sample>
abi::SuiteResult ConvertRow(const HsbHslEngine& engine, const std::uint8_t* input, std::int32_t inputStep,
                            std::uint8_t* output, std::int32_t outputStep, std::int32_t count) {
  Colours<Sample> colours{};
  for (std::int32_t x = 0; x < count; ++x) {
    colours[4 * x] = 0;
    // memcpy needs no alignment of the host's samples, and copying exactly three steps over any
    // further bytes between pixels.
    std::memcpy(&colours[4 * x + 1], input + static_cast<std::int64_t>(x) * inputStep, kComponents * sizeof(Sample));
  }
  const auto from = static_cast<std::int32_t>(engine.models.input);
  const auto to = static_cast<std::int32_t>(engine.models.output);
  abi::SuiteResult status;
  if constexpr (sizeof(Sample) == 2) {
    status = engine.colourSpace->convert16(from, to, colours.data(), count);
  } else {
    status = engine.colourSpace->convert8(from, to, colours.data(), count);
  }
  if (status != 0) return status;
  for (std::int32_t x = 0; x < count; ++x) {
    std::memcpy(output + static_cast<std::int64_t>(x) * outputStep, &colours[4 * x + 1], kComponents * sizeof(Sample));
  }
  return 0;
}

}  // namespace

void HsbHslConvertRows(void* scratch, std::int32_t index, std::int32_t) {
  const auto& job = *static_cast<const HsbHslJob*>(scratch);
  HsbHslEngine& engine = *job.engine;
  const abi::FilterRecord& record = *engine.record;
  const bool deep = record.depth == 16;
  const std::int32_t sampleBytes = deep ? 2 : 1;
  // The limit must not fall below the tile width that the engine asks for: were tiles 600 wide,
  // columns 512 to 599 would be left unconverted.
  const std::int32_t count = std::min(record.outRect.right - record.outRect.left, kRowColours);
  // Without a step from the host the samples count as packed: 3 bytes a pixel at 8 bits, 6 at
  // depth 16.
  const std::int32_t inputStep = record.inColumnBytes > 0 ? record.inColumnBytes : kComponents * sampleBytes;
  const std::int32_t outputStep = record.outColumnBytes > 0 ? record.outColumnBytes : kComponents * sampleBytes;
  for (std::int32_t row = job.firstRow; row < job.endRow; ++row) {
    // Counted before the test below, so that progress also advances over rows that cannot be
    // converted.
    ++engine.progressDone;
    if (index == 0 && record.progressProc) record.progressProc(engine.progressDone, engine.progressTotal);
    if (count <= 0 || !record.inData || !record.outData || !engine.colourSpace) continue;
    const std::int64_t offset = row - job.tileFirstRow;
    const auto* input = static_cast<const std::uint8_t*>(record.inData) + offset * record.inRowBytes;
    auto* output = static_cast<std::uint8_t*>(record.outData) + offset * record.outRowBytes;
    const abi::SuiteResult status = deep
                                        ? ConvertRow<std::uint16_t>(engine, input, inputStep, output, outputStep, count)
                                        : ConvertRow<std::uint8_t>(engine, input, inputStep, output, outputStep, count);
    // Rows already written stay; the stored status keeps Continue from moving to another tile.
    if (status != 0) {
      engine.result = static_cast<std::int16_t>(status);
      return;
    }
  }
}

}  // namespace Project
