// Extrude: turns the filter rectangle into a relief of square blocks or pyramids standing out towards a viewer over
// its centre. Each grid square is raised by a depth from its brightness or at random and drawn in perspective, its
// visible sides filled with shades of its mean colour, from the outer edges towards the centre.
//
// This is what the Extrude dialog sees of the engine: the parameter record with its defaults and ranges and the
// current engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/script_keys.h"
#include "filters/extrude/polygon_cells.h"
#include "os/fixed_point.h"

namespace Project {

enum class ExtrudeType : std::int16_t { Blocks = 0, Pyramids = 1 };

// The parameter record that the host keeps between runs.
struct ExtrudeParams {
  std::int16_t size;  // of a block, in pixels
  std::int16_t depth;
  std::int16_t type;            // ExtrudeType; any value but 0 draws pyramids
  std::uint8_t randomDepth;     // 1 random, 0 from the block's brightness
  std::uint8_t solidFronts;     // fill the front faces with the block's colour
  std::uint8_t maskIncomplete;  // leave the blocks that reach past the image flat
  std::uint8_t unused;
};
static_assert(sizeof(ExtrudeParams) == 10);
static_assert(offsetof(ExtrudeParams, size) == 0);
static_assert(offsetof(ExtrudeParams, depth) == 2);
static_assert(offsetof(ExtrudeParams, type) == 4);
static_assert(offsetof(ExtrudeParams, randomDepth) == 6);
static_assert(offsetof(ExtrudeParams, solidFronts) == 7);
static_assert(offsetof(ExtrudeParams, maskIncomplete) == 8);

inline constexpr std::int16_t kExtrudeMinSize = 2;
inline constexpr std::int16_t kExtrudeMaxSize = 255;
inline constexpr std::int16_t kExtrudeMinDepth = 1;
inline constexpr std::int16_t kExtrudeMaxDepth = 255;
inline constexpr ExtrudeParams kExtrudeDefaults{30, 30, 0, 1, 0, 0, 0};
// The scripting keys of the block size and the depth, which the dialog's fields take their ranges from.
inline constexpr PinnedInteger<ExtrudeParams> kExtrudeSizeKey{"ExtS", &ExtrudeParams::size, kExtrudeMinSize,
                                                              kExtrudeMaxSize};
inline constexpr PinnedInteger<ExtrudeParams> kExtrudeDepthKey{"ExtD", &ExtrudeParams::depth, kExtrudeMinDepth,
                                                               kExtrudeMaxDepth};
// The colour planes an extrusion works on; further planes are left as they are.
inline constexpr std::int32_t kExtrudeMaxPlanes = 4;

// How far a block stands out: its front lies depth x level x 1.625 / 65536 further from the centre than its back.
inline constexpr Tarvo::os::Fixed kExtrudePerspective = 0x1a000;  // 1.625

struct ExtrudeEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  std::int32_t bandRow = 0;      // relative to the filter rectangle's top; negative for a first band above it
  std::int32_t blockColumn = 0;  // relative to its left
  bool downwards = true;         // the upper half, bands moving down
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t size = 0;
  std::int32_t depth = 0;
  bool pyramids = false;
  std::int32_t planes = 0;  // at most four
  std::int32_t boxWidth = 0;
  std::int32_t boxHeight = 0;
  std::int32_t seed = 0;
  std::uint32_t randomState = 0;
  std::int32_t progressDone = 0;
  std::int32_t progressTotal = 0;
  std::int64_t cellBytes = 0;
  std::int64_t crossingBytes = 0;
  bool randomDepth = false;
  bool solidFronts = false;
  bool maskIncomplete = false;
  bool showDialog = false;
  CellStore cells;  // the drawing box of the current block
  std::int32_t boxTop = 0, boxLeft = 0, boxBottom = 0, boxRight = 0;
  PolygonCells faces;
};

void ExtrudeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
ExtrudeEngine* CurrentExtrudeEngine();

// Renders the block at the engine's band row and block column from the delivered input into the output.
void ExtrudeRenderBlock();

// The dialog runner: stores 0 (confirmed) or -128 (cancelled) in the engine's result and answers it.
std::int16_t RunExtrudeDialog(ExtrudeEngine& engine);

}  // namespace Project
