// The engine main of the tiled distortion filters, written once.
//
// A filter is then its parameter record, its scripting keys, its tables and its coordinate map, supplied as a
// class with these static members:
//
//   using Engine = ...;  using Params = ...;            the block (derived from EngineBlock, with `Params working`)
//   static constexpr DriverOptions kOptions;           the real differences of its selectors
//   static constexpr Params kDefaults;  static constexpr auto kKeys;  (or static Params Defaults())
//   static void Initialise(Engine&);                   once, when the block is made
//   static std::int64_t BufferSpace(Engine&);          at prepare, from the filter rectangle
//   static std::int16_t BuildTables(Engine&);          at start and after a confirmed dialog; may throw bad_alloc
//   static void FreeTables(Engine&);
//   static void MapRows(const Engine&, const MapJob&); on every worker
//   static std::int16_t RunDialog(Engine&);            0 confirmed, -128 cancelled
//   static void ReservePreview(Engine&);
//
// A filter that maps and samples in a way of its own offers static void ProcessOutputRect(Engine&) in place of
// MapRows; it then keeps its own tile buffers, made by BuildTables and freed by FreeTables. A filter whose preview
// needs less than a run offers static std::int16_t BuildPreviewTables(Engine&), which the preview builds in place of
// BuildTables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "abi/filter_record.h"
#include "abi/image_mode.h"
#include "filters/common/engine_block.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/parameter_keys.h"
#include "filters/common/preview_state.h"
#include "filters/common/samplers.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "filters/common/worker_set.h"
#include "host/engine_services/interpolation.h"
#include "host/engine_services/script_params.h"

namespace Project {

enum class TileLoop {
  AdvanceThenTile,  // ask the host for each tile, then process it
  TileThenAdvance,  // process what start or the last advance delivered, then ask for the next
};

struct DriverOptions {
  std::int32_t maxSide = 0;  // a longer side above it gives 1 at prepare; 0: no limit of the filter's own
  TileLoop loop = TileLoop::AdvanceThenTile;
  bool tilesAfterDialog = true;  // the continue call that confirms the dialog goes on to the tiles
  bool reportsProgress = true;   // worker 0 reports progress and tests abort once per tile
  MaskBlend mask = MaskBlend::ByEngine;
  std::int16_t cancelResult = kResultCancelled;  // what a cancelled dialog answers
  bool dialogForNewParameters = true;            // prepare that makes the defaults also shows the dialog
  // The dialog previews the whole filter rectangle reduced to fit these points (0: no such preview): prepare then
  // asks for the reduced rectangle, and start keeps it while the dialog shows.
  std::int32_t wholeImageWidth = 0;
  std::int32_t wholeImageHeight = 0;
};

inline constexpr std::int32_t kMaxTileSide = 512;

// The non-template steps that every tiled engine shares.
namespace driver {

bool HostCanSample(const abi::FilterRecord& record);
void SetGeometryFromFilterRect(EngineBlock& engine);
std::int16_t AllocateTileBuffers(EngineBlock& engine);
void FreeTileBuffers(EngineBlock& engine);
// Maps the current output rectangle in tile-sized pieces over the workers, then samples each piece.
using MapRowsFunction = void (*)(const void* engine, const MapJob& job);
void ProcessOutputRect(EngineBlock& engine, const void* filterEngine, MapRowsFunction mapRows, bool reportsProgress);
// What each worker's scratch holds during a job.
extern const std::int16_t kWorkerScratchSize;
void SetBufferSpace(abi::FilterRecord& record, std::int64_t bytes);
// The bytes of one tile of coordinate points, and of spare rows beyond it, that a filter counts at prepare.
template <class Point = MapPoint>
std::int64_t TilePointBytes(const EngineBlock& engine, std::int64_t spareRows = 0) {
  return (engine.tileHeight + spareRows) * engine.tileWidth * static_cast<std::int64_t>(sizeof(Point));
}
void ShowWaitCursor();

}  // namespace driver

template <class Filter>
class TileDriver {
 public:
  using Engine = typename Filter::Engine;
  using Params = typename Filter::Params;
  // The keys read at prepare and written at finish, over the record's parameters or the working ones.
  using Keys = ParameterKeys<Engine, Filter::kKeys, &Engine::working>;
  static constexpr DriverOptions kOptions = Filter::kOptions;
  static constexpr bool kOwnTileRoutine = requires(Engine & engine) { Filter::ProcessOutputRect(engine); };

  static void Main(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    Engine* engine = EngineOf(data);
    RunEngineCall(selector, engine, record, result,
                  EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                              [&] { Continue(*engine); }, [&] { Finish(*engine); }});
  }

  // The tile routine: maps and samples the record's output rectangle; outside the dialog, moves on to the next tile.
  static void ProcessTile(Engine& engine) {
    if constexpr (kOwnTileRoutine) {
      Filter::ProcessOutputRect(engine);
    } else {
      driver::ProcessOutputRect(engine, &engine, &MapRowsOf, ReportsProgress(engine) && !engine.showDialog);
    }
    if (!engine.showDialog && engine.result == kResultOk) {
      MoveToNextTile(*engine.record, engine.tileWidth, engine.tileHeight);
    }
  }

  // Stores the defaults (true) or the working copy (false) in the host's parameter record.
  static void ResetParams(Engine& engine, bool defaults) {
    if (!engine.record) return;
    StoreParameters(*engine.record, defaults ? DefaultParams() : engine.working);
  }

  // The dialog's operations on the engine of the last call; each does nothing before the first call.
  static void RenderCurrentPreview() {
    if (Engine* engine = CurrentEngine<Engine>()) ProcessTile(*engine);
  }
  static void ResetCurrentParams(bool defaults) {
    if (Engine* engine = CurrentEngine<Engine>()) ResetParams(*engine, defaults);
  }
  static void ReserveCurrentPreview() {
    if (Engine* engine = CurrentEngine<Engine>()) ReservePreviewSpace(engine->record, &engine->result);
  }
  // Builds the tables for the record's current rectangles; a failure is kept in the block's result, and running out
  // of memory frees what was built.
  static void PreparePreview(Engine* engine) {
    if (!engine) return;
    try {
      if (const std::int16_t built = BuildPreviewTables(*engine); built != kResultOk) engine->result = built;
    } catch (const std::bad_alloc&) {
      Filter::FreeTables(*engine);
      engine->result = kResultOutOfMemory;
    }
  }
  static void PrepareCurrentPreview() { PreparePreview(CurrentEngine<Engine>()); }
  static void FreePreview(Engine* engine) {
    if (engine) Filter::FreeTables(*engine);
  }
  // Reads the working copy back from the host's parameter record.
  static void SaveCurrentParams() {
    Engine* engine = CurrentEngine<Engine>();
    if (!engine || !engine->record) return;
    engine->working = LoadParameters(*engine->record, engine->working);
  }

 private:
  // A filter whose reporting depends on its parameters offers ReportsProgress(engine) in place of the option.
  static bool ReportsProgress(const Engine& engine) {
    if constexpr (requires { Filter::ReportsProgress(engine); }) {
      return Filter::ReportsProgress(engine);
    } else {
      return kOptions.reportsProgress;
    }
  }

  static std::int16_t BuildPreviewTables(Engine& engine) {
    if constexpr (requires { Filter::BuildPreviewTables(engine); }) {
      return Filter::BuildPreviewTables(engine);
    } else {
      return Filter::BuildTables(engine);
    }
  }

  // A filter whose defaults are not constant (a seed from the clock) offers Defaults() in place of kDefaults.
  static Params DefaultParams() {
    if constexpr (requires { Filter::Defaults(); }) {
      return Filter::Defaults();
    } else {
      return Filter::kDefaults;
    }
  }

  static Engine* EngineOf(std::intptr_t* data) {
    return EngineInSlot<Engine>(data, [](Engine& made) { Filter::Initialise(made); });
  }

  static void MapRowsOf(const void* engine, const MapJob& job) {
    Filter::MapRows(*static_cast<const Engine*>(engine), job);
  }

  // Makes the parameter handle with the defaults when the host has none; false when it cannot be made.
  static bool EnsureParameters(Engine& engine, bool showDialog) {
    if (HasParameters(*engine.record)) return true;
    if (!CreateParameters(*engine.record, DefaultParams())) {
      engine.result = kResultOutOfMemory;
      return false;
    }
    engine.working = DefaultParams();
    if (showDialog) engine.showDialog = true;
    return true;
  }

  static void Parameters(Engine& engine) {
    engine.showDialog = true;
    if (!EnsureParameters(engine, true)) return;
    if (engine.record->samplingSupport < 1) engine.result = kResultMissingService;
  }

  static void Prepare(Engine& engine) {
    abi::FilterRecord& record = *engine.record;
    DestroyWorkerSet(engine.workers);
    engine.workers = nullptr;
    engine.previewRun = false;
    if (!EnsureParameters(engine, kOptions.dialogForNewParameters)) return;
    const std::int16_t status = Keys::ReadFromHost(engine);
    if (status != 0) {
      engine.result = status;
      return;
    }
    engine.working = LoadParameters(record, engine.working);
    driver::SetGeometryFromFilterRect(engine);
    if (kOptions.maxSide > 0 && std::max(engine.width, engine.height) > kOptions.maxSide) {
      engine.result = kResultStopped;
      return;
    }
    if (engine.showDialog && kOptions.wholeImageWidth > 0) {
      FitSamplingFactor(record.filterRect, &record.inRect, &record.inputRate, kOptions.wholeImageWidth,
                        kOptions.wholeImageHeight, 1.0);
      record.outRect = record.inRect;
    }
    driver::SetBufferSpace(record, Filter::BufferSpace(engine));
    if (engine.showDialog) Filter::ReservePreview(engine);
  }

  static void Start(Engine& engine) {
    abi::FilterRecord& record = *engine.record;
    if (!driver::HostCanSample(record)) {
      engine.result = kResultMissingService;
      return;
    }
    engine.interpolation = GetHostInterpolationMethod(&record);
    driver::SetGeometryFromFilterRect(engine);
    driver::ShowWaitCursor();
    engine.pixelsTotal = engine.width * engine.height;
    engine.pixelsDone = 0;
    if (engine.showDialog && kOptions.wholeImageWidth > 0) {
      KeepPreviewRequests(record, engine.tileWidth, engine.tileHeight, kOptions.mask);
    } else {
      RequestFirstTile(record, engine.tileWidth, engine.tileHeight, kOptions.mask);
    }
    engine.result = MakeRunState(engine);
    // A failed start gets no finish, so it leaves nothing behind.
    if (engine.result != kResultOk) FreeRunState(engine);
  }

  static std::int16_t MakeRunState(Engine& engine) {
    try {
      if (const std::int16_t built = Filter::BuildTables(engine); built != kResultOk) return built;
    } catch (const std::bad_alloc&) {
      return kResultOutOfMemory;
    }
    if constexpr (!kOwnTileRoutine) {
      if (const std::int16_t buffers = driver::AllocateTileBuffers(engine); buffers != kResultOk) return buffers;
    }
    engine.workers = CreateCoreWorkerSet(driver::kWorkerScratchSize);
    return engine.workers ? kResultOk : kResultOutOfMemory;
  }

  static void FreeRunState(Engine& engine) {
    DestroyWorkerSet(engine.workers);
    engine.workers = nullptr;
    Filter::FreeTables(engine);
    driver::FreeTileBuffers(engine);
  }

  static void Continue(Engine& engine) {
    if (engine.showDialog) {
      if (!ConfirmDialog(engine)) return;
      if (!kOptions.tilesAfterDialog) return;
    }
    abi::FilterRecord& record = *engine.record;
    if (kOptions.loop == TileLoop::AdvanceThenTile) {
      while (engine.result == kResultOk && AnythingRequested(record)) {
        engine.result = record.advanceState();
        if (engine.result == kResultOk) ProcessTile(engine);
      }
    } else {
      while (engine.result == kResultOk && AnythingRequested(record)) {
        ProcessTile(engine);
        if (engine.result == kResultOk && AnythingRequested(record)) engine.result = record.advanceState();
      }
    }
  }

  // Runs the dialog; after OK the run starts afresh from the confirmed parameters, as a replayed script would.
  static bool ConfirmDialog(Engine& engine) {
    abi::FilterRecord& record = *engine.record;
    if (Filter::RunDialog(engine) != kResultOk) {
      CancelRequests(record);
      engine.result = kOptions.cancelResult;
      return false;
    }
    engine.working = LoadParameters(record, engine.working);
    engine.showDialog = false;
    engine.previewRun = false;
    record.inputRate = Tarvo::os::kFixedOne;
    record.maskRate = Tarvo::os::kFixedOne;
    RequestFirstTile(record, engine.tileWidth, engine.tileHeight, kOptions.mask);
    try {
      Filter::FreeTables(engine);
      engine.result = Filter::BuildTables(engine);
    } catch (const std::bad_alloc&) {
      engine.result = kResultOutOfMemory;
    }
    return engine.result == kResultOk;
  }

  static void Finish(Engine& engine) {
    engine.showDialog = false;
    engine.previewRun = false;
    FreeRunState(engine);
    engine.result = Keys::WriteToHost(engine);
  }
};

}  // namespace Project
