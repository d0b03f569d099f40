/*
 * Drives a run through its five steps and serves the dialog's preview from the same engine.
 * Prepare settles the seed and cell size in the host's parameter record, Start makes the first
 * requests, the point tables and the worker threads, and Continue does the rest in one loop: the
 * dialog if wanted, the cells once, then tile after tile through the host's advance-state
 * callback. Finish empties the tables, ends the threads and writes the script keys. Both preview
 * and run restart the random sequence from the stored seed before they place points, which makes
 * their cells agree.
 */
#include <algorithm>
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
#include "filters/common/tile_driver.h"
#include "filters/common/tile_requests.h"
#include "filters/crystallize/crystallize.h"
#include "filters/crystallize/crystallize_render.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/script_params.h"
#include "os/random.h"

namespace Project {

namespace {

// A reference to the shared slot and not a copy of the pointer, so the functions below see
// whichever engine is current.
CrystallizeEngine*& gCrystallizeEngine = CurrentEngine<CrystallizeEngine>();
std::int16_t gDialogCellSize = kCrystallizeDefaultCellSize;

// No pixels beyond the image.
constexpr std::int16_t kNoEdges = -2;

// The seed is a key as well as the cell size, since the size alone would not reproduce the same
// cells.
constexpr auto kKeys = ScriptKeys{
    kCrystallizeCellSizeKey,
    PlainInteger<CrystallizeParams>{"FlRs", &CrystallizeParams::seed},
};
using Keys = ParameterKeys<CrystallizeEngine, kKeys, &kCrystallizeDefaults>;

CrystallizeParams Params(const CrystallizeEngine& engine) {
  return LoadParameters(*engine.record, kCrystallizeDefaults);
}

// Makes the handle with the defaults when the host has none; the filter needs the host's advance-state callback.
void MakeParameters(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!HasParameters(record)) {
    if (!CreateParameters(record, kCrystallizeDefaults)) {
      engine.result = kResultOutOfMemory;
      return;
    }
    engine.cellSize = kCrystallizeDefaultCellSize;
  }
  if (!record.advanceState) engine.result = kResultMissingService;
}

// Relies on the tile size from Prepare, which is already limited to the filter rectangle: a 600 by
// 100 area starts with a tile of 256 by 100.
void FirstTile(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  record.outRect = record.filterRect;
  record.outRect.right = static_cast<std::int16_t>(record.filterRect.left + engine.tileWidth);
  record.outRect.bottom = static_cast<std::int16_t>(record.filterRect.top + engine.tileHeight);
}

// Needed before each build, because every point placed moves the shared random sequence on.
void Reseed(const CrystallizeEngine& engine) {
  if (HasParameters(*engine.record)) Tarvo::os::Srand(static_cast<std::uint32_t>(Params(engine).seed));
}

void Parameters(CrystallizeEngine& engine) {
  engine.showDialog = true;
  DestroyWorkerSet(engine.workers);
  // Cleared so that a later step does not destroy the same set twice.
  engine.workers = nullptr;
  MakeParameters(engine);
}

void Prepare(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  if (!HasParameters(record)) {
    MakeParameters(engine);
    if (engine.result != kResultOk) return;
  }
  CrystallizeParams params = Params(engine);
  // The new seed goes in before the script keys are read, so that a seed found there is the one
  // that stays.
  params.seed = SecondsSeed();
  StoreParameters(record, params);
  engine.cellSize = params.cellSize;
  engine.previewRun = false;
  const std::int16_t status = Keys::ReadFromHost(engine);
  if (status != 0) {
    engine.result = status;
    return;
  }
  // Read again, as the script keys may have changed the stored size.
  engine.cellSize = Params(engine).cellSize;
  const std::int32_t width = record.filterRect.right - record.filterRect.left;
  const std::int32_t height = record.filterRect.bottom - record.filterRect.top;
  engine.tileWidth = std::min(width, kCrystallizeTileSide);
  engine.tileHeight = std::min(height, kCrystallizeTileSide);
  const std::int64_t sampleBytes = record.depth == 16 ? 2 : record.depth == 32 ? 4 : 1;
  // Divides by 3, the smallest cell size, and not by the current one, since the dialog can still
  // choose a smaller size after this step.
  driver::SetBufferSpace(
      record, (record.planes * sampleBytes * 2 + 8) * (height / 3 + 2) * (static_cast<std::int64_t>(width) / 3 + 2));
  if (engine.showDialog) ReserveCrystallizePreview();
}

void Start(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  record.inRect = record.filterRect;
  FirstTile(engine);
  if (record.haveMask) {
    if (record.isFloating) {
      record.maskRect = record.outRect;
      record.maskRate = record.inputRate;
    } else {
      record.maskRect = record.inRect;
    }
  }
  record.inLoPlane = record.outLoPlane = 0;
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
  if (!record.isFloating && record.inLayerPlanes != 0 &&
      (record.inTransparencyMask != 0 || record.inLayerMasks != 0 || record.inInvertedLayerMasks != 0)) {
    // The input range takes in the layer's transparency and masks, while the output range set
    // above stays. With 3 layer planes, 1 transparency plane and 1 mask, the last input plane is
    // 4.
    record.inHiPlane = static_cast<std::int16_t>(record.inLayerPlanes + record.inTransparencyMask +
                                                 record.inLayerMasks + record.inInvertedLayerMasks - 1);
  }
  record.inputPadding = record.outputPadding = record.maskPadding = kNoEdges;
  engine.planes = record.planes;
  CrystallizePrepareCells(engine);
  if (engine.result != kResultOk) return;
  // The scratch size must be 0: the renderer passes its job as the context, and a set with scratch
  // would hand the workers their buffers instead.
  engine.workers = CreateCoreWorkerSet(0);
  // A failed start gets no finish: it leaves neither tables nor threads behind.
  if (!engine.workers) {
    CrystallizeFreeCells(engine);
    engine.result = kResultOutOfMemory;
  }
}

bool RunDialogStep(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  engine.result = RunCrystallizeDialog();
  if (engine.result != kResultOk) {
    // Empty rectangles request nothing more, and any answer but confirmation is reported as a
    // cancel.
    record.inRect.bottom = record.inRect.top;
    record.outRect.bottom = record.outRect.top;
    engine.result = kResultCancelled;
    return false;
  }
  // The confirmed size comes from the host's parameter record and not from the engine's working
  // copy.
  engine.cellSize = Params(engine).cellSize;
  // From here the build reports progress and asks about aborting, which it does not do while the
  // dialog is up. Clearing the flag also keeps the dialog from opening again on the next pass of
  // the loop.
  engine.showDialog = false;
  // This and the rectangles must be restored before the cells are prepared, or the grid would be
  // sized for the preview's output rectangle.
  engine.previewRun = false;
  record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
  record.inRect = record.filterRect;
  if (record.haveMask && IsFilterRectEmpty(&record.maskRect)) record.maskRect = record.inRect;
  FirstTile(engine);
  // Also clears cellsBuilt, so Continue builds the cells again for the full rectangle even if a
  // preview had built its own.
  CrystallizeFreeCells(engine);
  CrystallizePrepareCells(engine);
  Reseed(engine);
  return engine.result == kResultOk;
}

void Continue(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  Reseed(engine);
  while (engine.result == kResultOk && AnythingRequested(record)) {
    if (engine.showDialog && !RunDialogStep(engine)) break;
    if (!engine.cellsBuilt) {
      // Each band counts one width and each tile its area. At 100 by 105 with cell 10, 11 bands
      // give 1100 and the tiles 10500, together the total of 11600.
      engine.progressTotal = engine.width * (engine.height + engine.rows);
      engine.progressDone = 0;
      CrystallizeBuildCells(engine);
      if (engine.result != kResultOk) break;
    }
    if (engine.cellsBuilt) {
      // The first tile can be rendered straight after the build, whose closing advance has already
      // delivered it.
      RenderCrystallizeRect(engine, engine.workers);
      const abi::Rect16& out = record.outRect;
      engine.progressDone += (out.right - out.left) * (out.bottom - out.top);
      if (record.progressProc) record.progressProc(engine.progressDone, engine.progressTotal);
      if (record.abortProc && record.abortProc()) {
        engine.result = kResultStopped;
        break;
      }
      MoveToNextTile(record, engine.tileWidth, engine.tileHeight);
    }
    // After the last tile the rectangles are empty, and the loop ends without another advance.
    if (!AnythingRequested(record) || engine.result != kResultOk) break;
    engine.result = record.advanceState();
  }
}

void Finish(CrystallizeEngine& engine) {
  CrystallizeFreeCells(engine);
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  // Only the parameters step sets this, so a later run that begins at Prepare shows no dialog.
  engine.showDialog = false;
  engine.result = Keys::WriteToHost(engine);
}

}  // namespace

void CrystallizeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  CrystallizeEngine* engine = EngineInSlot<CrystallizeEngine>(data);
  // The steps dereference the engine only when they are run, not while this list is made.
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

CrystallizeEngine* CurrentCrystallizeEngine() { return gCrystallizeEngine; }

void CrystallizePreparePreview() {
  if (!gCrystallizeEngine) return;
  CrystallizeEngine& engine = *gCrystallizeEngine;
  CrystallizeFreeCells(engine);
  CrystallizePrepareCells(engine);
  // Has to come before the build; otherwise each preview would carry on from the draws of the last
  // and the cells would jump about.
  Reseed(engine);
  CrystallizeBuildCells(engine);
}

void CrystallizeRenderPreview() {
  // Works without a worker set too: the whole rectangle is then rendered on the calling thread.
  if (gCrystallizeEngine) RenderCrystallizeRect(*gCrystallizeEngine, gCrystallizeEngine->workers);
}

void CrystallizeResetParams(bool defaults) {
  if (!gCrystallizeEngine || !gCrystallizeEngine->record) return;
  // The whole record is loaded first so that storing a new size keeps the seed.
  CrystallizeParams params = Params(*gCrystallizeEngine);
  params.cellSize = defaults ? kCrystallizeDefaultCellSize : gCrystallizeEngine->cellSize;
  StoreParameters(*gCrystallizeEngine->record, params);
}

std::int16_t& CrystallizeDialogCellSize() { return gDialogCellSize; }

void ReserveCrystallizePreview() {
  if (gCrystallizeEngine) ReservePreviewSpace(gCrystallizeEngine->record, &gCrystallizeEngine->result);
}

}  // namespace Project
