// Mezzotint: turns every channel into pure black and white through a random pattern of dots, lines or strokes. A
// channel value becomes white or black by a fixed threshold table of pattern value and channel value; the pattern is
// seeded noise, smoothed along the rows for lines and strokes, then filtered by a small neighbourhood routine.
//
// This is what the Mezzotint dialog sees of the engine: the parameter record, the pattern types, the current engine
// and the renderer its preview calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"
#include "filters/mezzotint/mezzotint_buffers.h"

namespace Project {

// The parameter record that the host keeps between runs.
struct MezzotintParams {
  std::uint8_t showDialog;  // the dialog runs at the next continue
  std::uint8_t type;        // 1..12
  std::uint8_t unused[2];
  std::int32_t seed;
};
static_assert(sizeof(MezzotintParams) == 8);
static_assert(offsetof(MezzotintParams, showDialog) == 0);
static_assert(offsetof(MezzotintParams, type) == 1);
static_assert(offsetof(MezzotintParams, seed) == 4);

inline constexpr std::uint8_t kMezzotintFirstType = 1;
inline constexpr std::uint8_t kMezzotintLastType = 12;
inline constexpr std::uint8_t kMezzotintDefaultType = 1;  // fine dots
inline constexpr MezzotintParams kMezzotintDefaults{1, kMezzotintDefaultType, {}, 0};
inline constexpr std::int32_t kMezzotintTileSide = 256;

struct MezzotintTypeParams {
  std::int16_t shift;    // of the noise smoothing along the rows
  std::int16_t routine;  // 1..7, or 0 for the plain noise
};
// The type's smoothing shift and pattern routine; (0, 0) outside 1..12.
MezzotintTypeParams GetMezzotintTypeParams(std::int32_t type);

struct MezzotintEngine {
  std::int16_t result = 0;
  abi::FilterRecord* record = nullptr;
  MezzotintTable table;
  MezzotintNoise noise;
  MezzotintPattern pattern;
  std::int32_t workDone = 0;
  std::int32_t workTotal = 0;
  std::int16_t shift = 0;
  std::int16_t routine = 0;
  std::uint8_t workingType = kMezzotintDefaultType;  // the dialog's
};

void MezzotintMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
MezzotintEngine* CurrentMezzotintEngine();

// Renders every plane of the record's output plane range over its output rectangle; answers a status.
std::int16_t MezzotintRenderBand(MezzotintEngine& engine);

// The dialog runner: 0 confirmed, 1 cancelled. The preview's record is kept at prepare.
std::int16_t RunMezzotintDialog();
void SetMezzotintPreviewRecord();

}  // namespace Project
