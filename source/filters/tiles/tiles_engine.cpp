/*
 * Runs Tiles as a small state machine over the host's calls. Preparing stores a new seed and reads
 * the host's values; starting shows the dialog if one is due, makes the workers and asks for the
 * first band; continuing loops until no rectangle is requested. That loop fills the whole filter
 * rectangle first and then copies the tiles one by one, so a tile covers the fill and any earlier
 * tile it overlaps. Each turn uses the delivered buffers, sets the next rectangles in the record
 * and calls advanceState for them.
 */
#include <algorithm>
#include <cstdint>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/clock_seed.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/parameter_keys.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "filters/tiles/p_filter_tiles.h"
#include "filters/tiles/tiles.h"
#include "filters/tiles/tiles_fill.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/script_params.h"
#include "host/plugin/lumenvale_filter.h"
#include "os/random.h"

namespace Project {

namespace {

TilesEngine*& gTilesEngine = CurrentEngine<TilesEngine>();

// From this width on, a fill band has one row for every worker.
constexpr std::int32_t kWideFill = 1024;
// A shifted tile this narrow starts the next row of tiles; this short, it ends the run.
constexpr std::int32_t kThinTile = 4;
// A tile whose left edge would lie this close to the right edge (less its shift) starts the next row.
constexpr std::int32_t kRightMargin = 5;
// A double, so that a tile size below 100 keeps its fraction when divided.
constexpr double kPercent = 100.0;

// One table serves both reading from and writing to the host. The numbers beside the fill codes
// must match TilesFill.
constexpr auto kKeys = ScriptKeys{
    StatusIgnored{kTilesNumberKey},
    StatusIgnored{kTilesOffsetKey},
    StatusIgnored{Enumerated{"FlCl",
                             &TilesParams::fill,
                             {EnumCode{"FlBc", 1}, EnumCode{"FlFr", 2}, EnumCode{"FlIn", 3}},
                             EnumCode{"FlSm", 4}}},
    PlainInteger<TilesParams>{"FlRs", &TilesParams::seed},
};
using Keys = ParameterKeys<TilesEngine, kKeys, &kTilesDefaults>;

// Rectangles are worked out in 32 bits, as an int16 edge plus a tile can overflow before it is clipped.
struct Box {
  std::int32_t left, top, right, bottom;
};

Box BoxOf(const abi::Rect16& rect) { return Box{rect.left, rect.top, rect.right, rect.bottom}; }

void Store(abi::Rect16& rect, const Box& box) { SetFilterRect(&rect, box.left, box.top, box.right, box.bottom); }

TilesParams Parameters(const abi::FilterRecord& record) { return LoadParameters(record, kTilesDefaults); }

// Defaults are written only when the host has no record yet, so settings kept from an earlier run
// survive.
bool EnsureParameters(TilesEngine& engine) {
  if (HasParameters(*engine.record)) return true;
  if (CreateParameters(*engine.record, kTilesDefaults)) return true;
  engine.result = kResultOutOfMemory;
  return false;
}

void Prepare(TilesEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  record.bufferSpace = 0;
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  if (!EnsureParameters(engine)) return;
  TilesParams params = Parameters(record);
  params.seed = SecondsSeed();
  // The seed is stored before the host's values are read, so that a seed among those values is not
  // overwritten by this one.
  StoreParameters(record, params);
  Tarvo::os::Srand(static_cast<std::uint32_t>(params.seed));
  const std::int16_t status = Keys::ReadFromHost(engine);
  engine.result = status;
}

void Start(TilesEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (engine.showDialog) {
    RunTilesDialog(engine);
    // Cleared at once, so another start shows no dialog unless the parameters step asks for it
    // again.
    engine.showDialog = false;
    if (engine.result != kResultOk) return;
  }
  const abi::Rect16& filter = record.filterRect;
  DestroyWorkerSet(engine.workers);
  // Each worker's scratch must hold a whole TilesJob, which FillBand copies into it.
  engine.workers = CreateCoreWorkerSet(static_cast<std::int16_t>(sizeof(TilesJob)));
  if (!engine.workers) {
    engine.result = kResultOutOfMemory;
    return;
  }
  const std::int32_t width = filter.right - filter.left;
  const std::int32_t height = filter.bottom - filter.top;
  const std::int32_t bandRows = width < kWideFill ? 1 : GetWorkerCount(engine.workers);
  // The first band stops at the filter bottom, as every later one does.
  SetFilterRect(&record.inRect, filter.left, filter.top, filter.right,
                std::min<std::int32_t>(filter.bottom, filter.top + bandRows));
  record.outRect = record.inRect;
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
  engine.colourBytes = TilesColourBytes(record.imageMode);
  // Loaded only now because the dialog edits the host's record in place; an earlier copy would
  // miss the user's choices.
  const TilesParams params = Parameters(record);
  // The shorter side sets the size: 1000 by 600 pixels with 10 tiles gives 60. The test on the
  // number avoids a division by zero.
  engine.tileSize = params.number > 0 ? static_cast<std::uint32_t>(std::min(width, height) / params.number) : 0;
  engine.phase = TilesPhase::Fill;
}

// The reach of the random shift: offsets run from 0 to reach - 1.
std::int32_t ShiftReach(const TilesEngine& engine, const TilesParams& params) {
  // With offset 10 and tile size 50 this is 5 + 1 = 6, so shifts run from 0 to 5. The added 1 also
  // keeps the divisor in Draw from being zero when the tile size is zero.
  return static_cast<std::int32_t>(params.offset * (engine.tileSize / kPercent)) + 1;
}

std::int32_t Draw(std::int32_t reach) { return Tarvo::os::Rand() % reach; }

void FillBand(TilesEngine& engine, const TilesParams& params) {
  abi::FilterRecord& record = *engine.record;
  const std::int32_t rows = record.inRect.bottom - record.inRect.top;
  const auto* input = static_cast<const std::uint8_t*>(record.inData);
  auto* output = static_cast<std::uint8_t*>(record.outData);
  // A single row is filled on this thread, without waking the workers.
  if (rows == 1) {
    TilesJob job{&engine, input, output, params.fill};
    TilesFillRow(&job, 0, 1);
    return;
  }
  const std::int32_t count = GetWorkerCount(engine.workers);
  for (std::int32_t first = 0; first < rows; first += count) {
    for (std::int32_t i = 0; i < count; ++i) {
      const std::int32_t row = first + i;
      TilesJob job{&engine, nullptr, nullptr, params.fill};
      // Slots past the last row get a job with null rows, which TilesFillRow skips. Every slot is
      // rewritten each time, as it would otherwise still hold the previous band's pointers.
      if (row < rows && input && output) {
        job.input = input + static_cast<std::int64_t>(row) * record.inRowBytes;
        job.output = output + static_cast<std::int64_t>(row) * record.outRowBytes;
      }
      *static_cast<TilesJob*>(GetWorkerScratch(engine.workers, i)) = job;
    }
    RunWorkerSet(nullptr, engine.workers, &TilesFillRow);
  }
}

// Input and output of the tile at `tile`, its output moved right and down by the shift and clipped to the filter.
void PlaceTile(TilesEngine& engine, const Box& tile, std::int32_t dx, std::int32_t dy) {
  abi::FilterRecord& record = *engine.record;
  const Box filter = BoxOf(record.filterRect);
  // The unshifted rectangle is kept, since NextTile steps from it; stepping from the shifted one
  // would add up the random offsets.
  Store(engine.currentTile, tile);
  record.inRect = engine.currentTile;
  // Only the right and bottom edges are clipped. A tile from 540 to 599 with dx 5 and a filter
  // edge at 600 goes to 545 to 600. A large dy can push the top past the bottom edge, which
  // NextTile checks.
  const Box shifted{tile.left + dx, tile.top + dy, std::min(tile.right + dx, filter.right),
                    std::min(tile.bottom + dy, filter.bottom)};
  Store(record.outRect, shifted);
}

void EndRun(abi::FilterRecord& record) {
  // Empty rectangles request nothing more, which ends the loop in Continue.
  SetFilterRect(&record.inRect, 0, 0, 0, 0);
  record.outRect = record.inRect;
}

void StartPlacing(TilesEngine& engine, const TilesParams& params) {
  abi::FilterRecord& record = *engine.record;
  engine.phase = TilesPhase::Place;
  const std::int32_t reach = ShiftReach(engine, params);
  // The horizontal shift is drawn before the vertical one, here and in NextTile; swapping them
  // would change the picture a given seed produces.
  const std::int32_t dx = Draw(reach);
  const std::int32_t dy = Draw(reach);
  const Box filter = BoxOf(record.filterRect);
  const auto size = static_cast<std::int32_t>(engine.tileSize);
  abi::Rect16 first{};
  // A tile is one pixel smaller than the grid step: with size 60 the first spans 0 to 59 and the
  // next starts at 60.
  SetFilterRect(&first, filter.left, filter.top, filter.left + size - 1, filter.top + size - 1);
  IntersectFilterRect(&first, &record.filterRect, &record.inRect);
  engine.currentTile = record.inRect;
  abi::Rect16 shifted = record.inRect;
  OffsetFilterRect(&shifted, dx, dy);
  IntersectFilterRect(&shifted, &record.filterRect, &record.outRect);
}

// Copies the delivered tile, leaving out its last row and column.
void CopyTile(const abi::FilterRecord& record) {
  const auto* input = static_cast<const std::uint8_t*>(record.inData);
  auto* output = static_cast<std::uint8_t*>(record.outData);
  if (!input || !output) return;
  // The output rectangle gives the size because clipping may have made it smaller than the input.
  // An output of 59 by 59 with 3 planes copies 58 rows of 174 bytes.
  const std::int32_t rows = record.outRect.bottom - record.outRect.top;
  const std::int32_t width = record.outRect.right - record.outRect.left;
  if (rows <= 1 || width <= 1) return;
  const auto bytes = static_cast<std::size_t>(width - 1) * static_cast<std::size_t>(record.planes);
  for (std::int32_t row = 0; row + 1 < rows; ++row) {
    std::memcpy(output + static_cast<std::int64_t>(row) * record.outRowBytes,
                input + static_cast<std::int64_t>(row) * record.inRowBytes, bytes);
  }
}

void NextTile(TilesEngine& engine, const TilesParams& params) {
  abi::FilterRecord& record = *engine.record;
  const Box filter = BoxOf(record.filterRect);
  const auto size = static_cast<std::int32_t>(engine.tileSize);
  const std::int32_t reach = ShiftReach(engine, params);
  const std::int32_t dx = Draw(reach);
  const std::int32_t dy = Draw(reach);
  const Box current = BoxOf(engine.currentTile);
  Box candidate{current.left + size, current.top, current.right + size, current.bottom};
  auto nextRow = [&](const Box& from) {
    return Box{filter.left, from.top + size, filter.left + size - 1, from.bottom + size};
  };
  // With the right edge at 600 and dx 5 the limit is 590: a tile starting at 540 stays in this
  // row, one at 600 moves to the next.
  if (candidate.left > filter.right - kRightMargin - dx) {
    candidate = nextRow(current);
    if (candidate.top >= filter.bottom) return EndRun(record);
  }
  // A tile that comes out too narrow is retried at the start of the next row with the same dx and
  // dy, so a retry uses up no random numbers.
  for (;;) {
    candidate = Box{std::max(candidate.left, filter.left), std::max(candidate.top, filter.top),
                    std::min(candidate.right, filter.right), std::min(candidate.bottom, filter.bottom)};
    PlaceTile(engine, candidate, dx, dy);
    const abi::Rect16& out = record.outRect;
    if (out.right - out.left <= kThinTile) {
      candidate = nextRow(candidate);
      if (candidate.top >= filter.bottom) return EndRun(record);
      continue;
    }
    if (out.top >= filter.bottom || out.bottom - out.top <= kThinTile) return EndRun(record);
    return;
  }
}

void Continue(TilesEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const TilesParams params = Parameters(record);
  // Seeding again from the stored record makes the shifts follow the seed kept there, whatever was
  // drawn since the prepare step.
  Tarvo::os::Srand(static_cast<std::uint32_t>(params.seed));
  const abi::Rect16& filter = record.filterRect;
  while (engine.result == kResultOk && AnythingRequested(record)) {
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultStopped;
      break;
    }
    if (engine.phase == TilesPhase::Fill) {
      // Taken before the rectangle moves, as both the next top and the next bottom depend on it.
      // With 100 rows in bands of 8, the last band starts at 96 and has 4 rows; the next top is
      // then 100, and placing begins.
      const std::int32_t rows = record.inRect.bottom - record.inRect.top;
      FillBand(engine, params);
      const std::int32_t top = record.inRect.top + rows;
      SetFilterRect(&record.inRect, record.inRect.left, top, record.inRect.right,
                    std::min<std::int32_t>(filter.bottom, record.inRect.bottom + rows));
      record.outRect = record.inRect;
      if (top >= filter.bottom) StartPlacing(engine, params);
    } else if (engine.phase == TilesPhase::Place) {
      if (record.progressProc) record.progressProc(record.inRect.top - filter.top, filter.bottom - filter.top);
      CopyTile(record);
      NextTile(engine, params);
    } else {
      EndRun(record);
    }
    // The new rectangles have no data until advanceState returns, so it must run before the next
    // turn. An error from it becomes the result and ends the loop.
    if (engine.result == kResultOk && AnythingRequested(record)) engine.result = record.advanceState();
  }
}

void Finish(TilesEngine& engine) {
  engine.showDialog = false;
  DestroyWorkerSet(engine.workers);
  // The engine outlives the run, so the pointer is cleared to keep the next prepare from
  // destroying the same set twice.
  engine.workers = nullptr;
  engine.result = Keys::WriteToHost(engine);
}

}  // namespace

void TilesMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  TilesEngine* engine = EngineInSlot<TilesEngine>(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] {
                              // Only notes that a dialog is due; Start shows it. A run without
                              // this step goes ahead with the stored parameters.
                              engine->showDialog = true;
                              EnsureParameters(*engine);
                            },
                            [&] { Prepare(*engine); }, [&] { Start(*engine); }, [&] { Continue(*engine); },
                            [&] { Finish(*engine); }});
}

TilesEngine* CurrentTilesEngine() { return gTilesEngine; }

void RunTilesDialog(TilesEngine& engine) {
  // Start tests this result straight afterwards and, on a cancel, returns before making workers or
  // requesting a rectangle.
  engine.result = RunCurrentFilterDialog<PFilterTiles>() ? kResultOk : kResultCancelled;
}

}  // namespace Project
