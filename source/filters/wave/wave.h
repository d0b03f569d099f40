// Wave: ripples the image with the sum of several random waves. Each generator draws a wavelength, an amplitude and
// phases between the user's limits; the sum along the columns shifts every column up or down, the sum along the
// rows every row sideways. The draws come from a seed in the parameters, so a script replays the same waves.
//
// This is what the Wave dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/engine_block.h"
#include "os/fixed_point.h"

namespace Project {

enum class WaveType : std::int16_t {
  Sine = 1000,
  Triangle = 1001,
  Square = 1002,
};

enum class UndefinedAreas : std::uint8_t {
  WrapAround = 0,
  RepeatEdgePixels = 1,
};

struct WaveParams {
  std::int16_t generators;
  std::int16_t type;             // a WaveType
  std::int16_t horizontalScale;  // percent
  std::int16_t verticalScale;
  std::int16_t minimumAmplitude;  // pixels
  std::int16_t maximumAmplitude;
  std::int16_t minimumWavelength;  // pixels
  std::int16_t maximumWavelength;
  std::uint8_t unused1[36];
  std::uint8_t undefinedAreas;  // an UndefinedAreas
  std::uint8_t unused2[3];
  std::int32_t seed;
  std::uint8_t unused3[4];
};
static_assert(sizeof(WaveParams) == 64);
static_assert(offsetof(WaveParams, generators) == 0 && offsetof(WaveParams, type) == 2);
static_assert(offsetof(WaveParams, horizontalScale) == 4 && offsetof(WaveParams, verticalScale) == 6);
static_assert(offsetof(WaveParams, minimumAmplitude) == 8 && offsetof(WaveParams, maximumAmplitude) == 10);
static_assert(offsetof(WaveParams, minimumWavelength) == 12 && offsetof(WaveParams, maximumWavelength) == 14);
static_assert(offsetof(WaveParams, undefinedAreas) == 52 && offsetof(WaveParams, seed) == 56);

inline constexpr std::int16_t kWaveDefaultGenerators = 5;
inline constexpr std::int16_t kWaveMinGenerators = 1;
inline constexpr std::int16_t kWaveMaxGenerators = 999;
inline constexpr std::int16_t kWaveDefaultType = static_cast<std::int16_t>(WaveType::Sine);
inline constexpr std::int16_t kWaveDefaultScale = 100;
inline constexpr std::int16_t kWaveMinScale = 1;
inline constexpr std::int16_t kWaveMaxScale = 100;
inline constexpr std::int16_t kWaveDefaultMinimumAmplitude = 5;
inline constexpr std::int16_t kWaveDefaultMaximumAmplitude = 35;
inline constexpr std::int16_t kWaveDefaultMinimumWavelength = 10;
inline constexpr std::int16_t kWaveDefaultMaximumWavelength = 120;
inline constexpr std::int16_t kWaveMinLength = 1;  // of every amplitude and wavelength
inline constexpr std::int16_t kWaveMaxLength = 999;
inline constexpr auto kWaveDefaultUndefinedAreas = static_cast<std::uint8_t>(UndefinedAreas::RepeatEdgePixels);
// The dialog previews the whole filter rectangle reduced to fit this many points.
inline constexpr std::int32_t kWavePreviewWidth = 200;
inline constexpr std::int32_t kWavePreviewHeight = 150;

// The parameters with the defaults; the seed of a new record is the tick count.
WaveParams WaveDefaults();

struct WaveEngine : EngineBlock {
  WaveParams working{};

  // Geometry of the tables: the filter rectangle, or the reduced preview rectangle while the dialog shows.
  std::int32_t geometryHeight = 0;
  std::int32_t geometryWidth = 0;
  std::int64_t wrapHeight = 0;  // geometry x 65536
  std::int64_t wrapWidth = 0;
  // The summed displacements, 16.16 in 64 bits: a column's vertical shift and a row's horizontal shift.
  std::vector<std::int64_t> columnShifts;
  std::vector<std::int64_t> rowShifts;
};

void WaveMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

WaveEngine* CurrentWaveEngine();

// Draws the generators from the record's seed and sums them into the tables; 1 in the result when the user stops it.
void WavePrepareGenerators(WaveEngine* engine);
// Renders the record's current output rectangle; outside the dialog, moves on to the next tile.
void WaveRenderMap(WaveEngine* engine);

// The next value of the generator: the fixed-point cosine of the last one taken as a 16.16 angle.
std::int32_t WaveNextDraw(std::int32_t last);

// The dialog runner (true when confirmed) and the hand-over of the record to its preview.
bool RunWaveDialog(WaveEngine* engine);
void SetWavePreviewRecord();

}  // namespace Project
