// Tiles: breaks the filter rectangle into a grid of square tiles and shifts each by a random offset to the right and
// down, filling what they leave uncovered with the background colour, the foreground colour, the inverted image or
// the image as it was.
//
// This is what the Tiles dialog sees of the engine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"
#include "filters/common/script_keys.h"
#include "filters/common/worker_set.h"

namespace Project {

enum class TilesFill : std::int16_t {
  Background = 1,
  Foreground = 2,
  Inverse = 3,
  Unaltered = 4,
};

// The parameter record that the host keeps between runs.
struct TilesParams {
  std::int16_t number;  // tiles along the shorter side
  std::int16_t offset;  // largest shift, percent of the tile size
  std::int16_t fill;    // TilesFill
  std::uint8_t reserved[2];
  std::int32_t seed;
};
static_assert(sizeof(TilesParams) == 12);
static_assert(offsetof(TilesParams, number) == 0 && offsetof(TilesParams, offset) == 2);
static_assert(offsetof(TilesParams, fill) == 4 && offsetof(TilesParams, seed) == 8);

inline constexpr std::int16_t kTilesMinNumber = 1;
inline constexpr std::int16_t kTilesMaxNumber = 99;
inline constexpr std::int16_t kTilesMinOffset = 1;
inline constexpr std::int16_t kTilesMaxOffset = 99;
inline constexpr TilesParams kTilesDefaults{10, 10, static_cast<std::int16_t>(TilesFill::Background), {}, 0};
// The scripting keys of the number of tiles and the largest offset, which the dialog's fields take their ranges from.
inline constexpr PinnedInteger<TilesParams> kTilesNumberKey{"TlNm", &TilesParams::number, kTilesMinNumber,
                                                            kTilesMaxNumber};
inline constexpr PinnedInteger<TilesParams> kTilesOffsetKey{"TlOf", &TilesParams::offset, kTilesMinOffset,
                                                            kTilesMaxOffset};

enum class TilesPhase : std::int16_t {
  None = 0,
  Fill = 1,   // every row of the filter rectangle gets the fill, band by band
  Place = 2,  // the tiles are copied one by one to their shifted places
};

struct TilesEngine {
  WorkerSet* workers = nullptr;
  std::uint32_t tileSize = 0;
  abi::Rect16 currentTile{};  // the input rectangle of the tile being placed
  TilesPhase phase = TilesPhase::None;
  std::int16_t colourBytes = 0;  // bytes of the host's colours that a colour fill uses
  std::int16_t result = 0;
  abi::FilterRecord* record = nullptr;
  bool showDialog = false;
};

void TilesMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
TilesEngine* CurrentTilesEngine();

// The dialog runner: stores 0 (confirmed) or -128 (cancelled) in the engine's result. The dialog edits the host's
// parameter record in place.
void RunTilesDialog(TilesEngine& engine);

}  // namespace Project
