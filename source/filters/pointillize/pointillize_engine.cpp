/*
 * Carries a Pointillize run through its prepare, start, continue and finish steps, and serves the
 * dialog and its preview. Prepare settles the seed, cell size, tile size and buffer space; Start
 * requests the first tile and builds the cells and workers; Continue scatters the points and then
 * renders tile after tile until nothing more is requested. The steps share one engine block, and
 * its result field ends the loop as soon as it is not ok. The generator is reseeded from the
 * stored seed before scattering, so the preview and the final run draw from the same sequence.
 */
#include <algorithm>
#include <cstdint>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/clock_seed.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/parameter_keys.h"
#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "filters/pointillize/p_filter_pointillize.h"
#include "filters/pointillize/pointillize.h"
#include "filters/pointillize/pointillize_cells.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/script_params.h"
#include "host/plugin/lumenvale_filter.h"
#include "os/random.h"

namespace Project {

namespace {

// A reference to the shared slot, not a copy, so it follows each change of engine. It can be null,
// which the preview and dialog functions below test first.
PointillizeEngine*& gPointillizeEngine = CurrentEngine<PointillizeEngine>();

constexpr std::int32_t kMaxTile = 512;
constexpr std::int32_t kBufferCell = 3;  // the buffer space counts a point for every 3 x 3 pixels

constexpr auto kKeys = ScriptKeys{
    kPointillizeCellSizeKey,
    PlainInteger<PointillizeParams>{"FlRs", &PointillizeParams::seed},
};
using Keys = ParameterKeys<PointillizeEngine, kKeys, &kPointillizeDefaults>;

PointillizeParams Parameters(const abi::FilterRecord& record) { return LoadParameters(record, kPointillizeDefaults); }

// Creates the record from the defaults only when the host holds none, so settings from an earlier
// run survive. On false the result already says out of memory.
bool EnsureParameters(PointillizeEngine& engine) {
  if (HasParameters(*engine.record)) return true;
  if (!CreateParameters(*engine.record, kPointillizeDefaults)) {
    engine.result = kResultOutOfMemory;
    return false;
  }
  engine.cellSize = kPointillizeDefaultCell;
  return true;
}

// Clears the worker pointer so that a later call cannot destroy the same set twice; Prepare, Start
// and Finish all come through here.
void FreeRunState(PointillizeEngine& engine) {
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  PointillizeFreeCells(engine);
}

void Prepare(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  FreeRunState(engine);
  if (!EnsureParameters(engine)) return;
  if (!record.advanceState) {
    engine.result = kResultMissingService;
    return;
  }
  PointillizeParams params = Parameters(record);
  // The clock's seed is stored before the script keys are read, so a seed given by a script
  // replaces it. Continue reseeds from whatever the record holds by then.
  params.seed = SecondsSeed();
  StoreParameters(record, params);
  Tarvo::os::Srand(static_cast<std::uint32_t>(params.seed));
  const std::int16_t status = Keys::ReadFromHost(engine);
  if (status != 0) {
    engine.result = status;
    return;
  }
  engine.cellSize = Parameters(record).cellSize;
  const abi::Rect16& filter = record.filterRect;
  const std::int64_t width = filter.right - filter.left, height = filter.bottom - filter.top;
  // A tile is at most 512 pixels a side, and a smaller filter rectangle becomes a single tile of
  // its own size.
  engine.tileWidth = static_cast<std::int32_t>(std::min<std::int64_t>(width, kMaxTile));
  engine.tileHeight = static_cast<std::int32_t>(std::min<std::int64_t>(height, kMaxTile));
  // Two samples per plane and 8 bytes more for each point. Three planes of 8 bits take 3 * 1 * 2 +
  // 8 = 14 bytes; a 300 x 300 rectangle counts 102 * 102 points, so 145656 bytes. The sum is done
  // in 64 bits and capped, since the record's field holds only 32.
  const std::int64_t perPoint = static_cast<std::int64_t>(record.planes) * (record.depth / 8) * 2 + 8;
  const std::int64_t bytes = perPoint * ((height / kBufferCell + 2) * (width / kBufferCell + 2));
  record.bufferSpace = static_cast<std::int32_t>(std::min<std::int64_t>(bytes, INT32_MAX));
  if (engine.showDialog) ReservePointillizePreview();
}

// The index of the last plane to process. A layer with 3 colour planes, 1 transparency plane and
// no mask gives 3; a floating selection, or a layer without transparency, falls back to the
// record's plane count.
std::int16_t LastPlane(const abi::FilterRecord& record, std::int16_t layerPlanes, std::int16_t transparency,
                       std::int16_t layerMasks) {
  if (!record.isFloating && layerPlanes != 0 && transparency != 0) {
    return static_cast<std::int16_t>(layerPlanes + transparency + layerMasks - 1);
  }
  return static_cast<std::int16_t>(record.planes - 1);
}

void RequestFirstTile(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& filter = record.filterRect;
  record.inRect = filter;
  // The first tile starts at the top left corner and cannot pass the filter rectangle, because
  // Prepare capped its sides to the rectangle's.
  SetFilterRect(&record.outRect, filter.left, filter.top, filter.left + engine.tileWidth,
                filter.top + engine.tileHeight);
  if (record.haveMask) {
    if (record.isFloating) {
      record.maskRect = record.outRect;
      record.maskRate = record.inputRate;
    } else {
      record.maskRect = record.inRect;
    }
  }
}

void Start(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  RequestFirstTile(engine);
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = LastPlane(record, record.inLayerPlanes, record.inTransparencyMask, record.inLayerMasks);
  record.outHiPlane = LastPlane(record, record.outLayerPlanes, record.outTransparencyMask, record.outLayerMasks);
  const auto none = static_cast<std::int16_t>(abi::EdgeMode::None);
  record.inputPadding = record.outputPadding = record.maskPadding = none;
  // Planes count from 0, so the last index plus one is the number of planes.
  engine.planes = static_cast<std::int16_t>(record.outHiPlane + 1);
  FreeRunState(engine);
  PointillizePrepareCells(engine);
  if (engine.result == kResultOk) {
    engine.workers = CreateCoreWorkerSet(static_cast<std::int16_t>(sizeof(PointillizeJob)));
    if (!engine.workers) engine.result = kResultOutOfMemory;
  }
  // A start that fails gets no finish, so it keeps neither tables nor threads.
  if (engine.result != kResultOk) FreeRunState(engine);
}

// After OK the run starts afresh from the confirmed cell size and the recorded seed, as a replayed script would.
bool ConfirmDialog(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (RunPointillizeDialog() != kResultOk) {
    // Setting bottom to top empties both requests, so a cancelled run asks for no more pixels.
    record.inRect.bottom = record.inRect.top;
    record.outRect.bottom = record.outRect.top;
    engine.result = kResultCancelled;
    return false;
  }
  const PointillizeParams params = Parameters(record);
  engine.cellSize = params.cellSize;
  engine.showDialog = false;
  engine.previewRun = false;
  record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
  // Must be read before RequestFirstTile, which overwrites maskRect. If a mask was wanted, it then
  // covers the whole input, even for a floating selection.
  const bool maskWanted = record.haveMask && !IsFilterRectEmpty(&record.maskRect);
  RequestFirstTile(engine);
  if (maskWanted) record.maskRect = record.inRect;
  // The cells are rebuilt for the confirmed size, and the seeding comes last so that scattering
  // starts at the beginning of the sequence.
  PointillizeFreeCells(engine);
  PointillizePrepareCells(engine);
  Tarvo::os::Srand(static_cast<std::uint32_t>(params.seed));
  return engine.result == kResultOk;
}

// Splits the tile's rows evenly and gives the remainder to the last worker: 100 rows for 3 workers
// become 0 to 33, 33 to 66 and 66 to 100, end rows excluded.
void RenderTile(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const std::int32_t rows = record.outRect.bottom - record.outRect.top;
  const std::int32_t count = std::max<std::int32_t>(GetWorkerCount(engine.workers), 1);
  const std::int32_t share = rows / count;
  for (std::int32_t i = 0; i < count; ++i) {
    const PointillizeJob job{&engine, i * share, i == count - 1 ? rows : (i + 1) * share};
    if (void* scratch = GetWorkerScratch(engine.workers, i)) {
      *static_cast<PointillizeJob*>(scratch) = job;
    } else {
      // Without scratch memory to hand the job over, this thread renders the share itself, as the
      // only job of one.
      PointillizeJob only = job;
      PointillizeRenderRows(&only, 0, 1);
    }
  }
  if (engine.workers) RunWorkerSet(nullptr, engine.workers, &PointillizeRenderRows);
  engine.progressDone += engine.tileWidth * rows;
  if (!engine.showDialog) {
    if (record.progressProc) record.progressProc(engine.progressDone, engine.progressTotal);
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultStopped;
      return;
    }
  }
  MoveToNextTile(record, engine.tileWidth, engine.tileHeight);
}

void Continue(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  Tarvo::os::Srand(static_cast<std::uint32_t>(Parameters(record).seed));
  while (engine.result == kResultOk && AnythingRequested(record)) {
    if (engine.showDialog && !ConfirmDialog(engine)) return;
    // Rendering waits for scatterDone. A pass that leaves it unset only advances the host and
    // scatters again.
    if (!engine.scatterDone) {
      // Progress counts cells while scattering and pixels while rendering: 10 x 10 cells on a 100
      // x 100 image total 10100.
      engine.progressTotal = engine.cellColumns * engine.cellRows + engine.height * engine.width;
      engine.progressDone = 0;
      PointillizeScatterPoints(engine);
      if (engine.result != kResultOk) return;
    }
    if (engine.scatterDone) RenderTile(engine);
    // RenderTile has moved the request on, perhaps past the last tile, so it is tested again
    // before the host is asked for more.
    if (engine.result == kResultOk && AnythingRequested(record)) engine.result = record.advanceState();
  }
}

void Finish(PointillizeEngine& engine) {
  FreeRunState(engine);
  engine.showDialog = false;
  engine.previewRun = false;
  // The status of writing the script keys becomes the answer of the finish step.
  engine.result = Keys::WriteToHost(engine);
}

}  // namespace

void PointillizeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  PointillizeEngine* engine = EngineInSlot<PointillizeEngine>(data);
  // Raising showDialog makes Prepare reserve preview space and Continue run the dialog before it
  // renders. The advanceState check here refuses an unsuitable host before a dialog appears.
  const auto parameters = [&] {
    engine->showDialog = true;
    if (EnsureParameters(*engine) && !record->advanceState) engine->result = kResultMissingService;
  };
  RunEngineCall(selector, engine, record, result,
                EngineSteps{parameters, [&] { Prepare(*engine); }, [&] { Start(*engine); }, [&] { Continue(*engine); },
                            [&] { Finish(*engine); }});
}

PointillizeEngine* CurrentPointillizeEngine() { return gPointillizeEngine; }

// Rebuilds the cells from the engine's present cell size, then seeds and scatters in the same
// order as a confirmed run.
void PointillizePreparePreview() {
  if (!gPointillizeEngine) return;
  PointillizeEngine& engine = *gPointillizeEngine;
  PointillizeFreeCells(engine);
  PointillizePrepareCells(engine);
  // Without tables there is nothing to scatter into; the failure stays the answer.
  if (engine.result != kResultOk) return;
  Tarvo::os::Srand(static_cast<std::uint32_t>(Parameters(*engine.record).seed));
  PointillizeScatterPoints(engine);
}

// Renders the whole output rectangle as one job on the calling thread, without the worker set.
void PointillizeRenderPreview() {
  if (!gPointillizeEngine) return;
  const abi::FilterRecord& record = *gPointillizeEngine->record;
  PointillizeJob job{gPointillizeEngine, 0, record.outRect.bottom - record.outRect.top};
  PointillizeRenderRows(&job, 0, 1);
}

// Loads the record before changing it, so the seed is kept and only the cell size is replaced, by
// the default or by the engine's.
void PointillizeResetParams(bool defaults) {
  if (!gPointillizeEngine || !gPointillizeEngine->record) return;
  abi::FilterRecord& record = *gPointillizeEngine->record;
  PointillizeParams params = Parameters(record);
  params.cellSize = defaults ? kPointillizeDefaultCell : gPointillizeEngine->cellSize;
  StoreParameters(record, params);
}

namespace {
// The cell size that the dialog edits while it shows.
std::int16_t gDialogCellSize = kPointillizeDefaultCell;
}  // namespace

std::int16_t& PointillizeDialogCellSize() { return gDialogCellSize; }

// The size travels from the engine to the dialog's variable and back, but reaches the parameter
// record only after a confirm; ConfirmDialog reads it from there. A missing engine, or a current
// filter of another class, counts as a cancel.
std::int16_t RunPointillizeDialog() {
  PointillizeEngine* engine = gPointillizeEngine;
  auto* filter = dynamic_cast<PFilterPointillize*>(Tarvo::GetCurrentFilter());
  if (!engine || !filter) return kResultCancelled;
  gDialogCellSize = engine->cellSize;
  const bool confirmed = RunFilterDialog(*filter);
  engine->cellSize = gDialogCellSize;
  if (!confirmed) return kResultCancelled;
  PointillizeResetParams(false);
  return kResultOk;
}

void ReservePointillizePreview() {
  if (gPointillizeEngine) ReservePreviewSpace(gPointillizeEngine->record, &gPointillizeEngine->result);
}

}  // namespace Project
