/*
 * Plugs the radial distortion into the shared tile driver. ZigzagFilter supplies the settings and
 * hooks the driver calls for buffer size, tables, row mapping and dialog, while the free functions
 * pass the host's and the dialog's calls on to the driver. Both sides work on the one current
 * ZigzagEngine.
 */
#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/zigzag/zigzag.h"
#include "filters/zigzag/zigzag_map.h"

namespace Project {

namespace {

ZigzagEngine*& gZigzagEngine = CurrentEngine<ZigzagEngine>();

// Three table words a distance step, one tile (and two rows) of points, and the engine block.
constexpr std::int64_t kTableBytes = 12;
constexpr std::int64_t kSpareRows = 2;
constexpr std::int64_t kBlockBytes = 297248;

struct ZigzagFilter {
  using Engine = ZigzagEngine;
  using Params = ZigzagParams;

  static constexpr DriverOptions kOptions{
      .loop = TileLoop::TileThenAdvance,
      .tilesAfterDialog = false,
      .dialogForNewParameters = false,
  };
  static constexpr Params kDefaults = kZigzagDefaults;
  // An unknown style is read as pond ripples, and any style but the two others is written as pond ripples.
  static constexpr auto kKeys = ScriptKeys{
      kZigzagAmountKey,
      kZigzagRidgesKey,
      Enumerated{"ZZTy",
                 &Params::style,
                 {{"ArnC", ZigzagStyle::AroundCentre}, {"OtFr", ZigzagStyle::OutFromCentre}},
                 {"PndR", ZigzagStyle::PondRipples}},
  };

  // The hypot table must be in place before BufferSpace or BuildTables runs, because both measure
  // distances with it.
  static void Initialise(Engine& engine) {
    CopyHypotTable(engine.hypot);
    engine.scaledPreview = true;
  }

  static std::int64_t BufferSpace(Engine& engine) {
    // Computed afresh from the image size: engine.profileSteps is only set when the tables are
    // built.
    const std::int64_t steps = ZigzagProfileSteps(engine, engine.width, engine.height);
    return kTableBytes * steps + driver::TilePointBytes(engine, kSpareRows) + kBlockBytes;
  }

  // A failed allocation leaves as an exception, not through the result.
  static std::int16_t BuildTables(Engine& engine) {
    BuildZigzagTables(engine);
    return kResultOk;
  }

  static void FreeTables(Engine& engine) { FreeZigzagTables(engine); }

  static void MapRows(const Engine& engine, const MapJob& job) { MapZigzagRows(engine, job); }

  // On OK the choice has already been stored through ZigzagResetParams(false); cancelling returns
  // kResultCancelled.
  static std::int16_t RunDialog(Engine&) { return RunZigzagDialog(); }

  static void ReservePreview(Engine&) { ReserveZigzagPreview(); }
};

using Driver = TileDriver<ZigzagFilter>;

}  // namespace

void ZigzagMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

ZigzagEngine* CurrentZigzagEngine() { return gZigzagEngine; }

void ZigzagPreparePreview(ZigzagEngine* engine) { Driver::PreparePreview(engine); }

void ZigzagFreeTables(ZigzagEngine* engine) { Driver::FreePreview(engine); }

void ZigzagRenderPreview() { Driver::RenderCurrentPreview(); }

void ZigzagBuildPreviewTable(ZigzagEngine* engine) {
  // Depends only on the working parameters, so it can run before the filter's tables exist. A null
  // engine is ignored.
  if (engine) FillZigzagPictureTables(*engine);
}

void ZigzagSaveParams() { Driver::SaveCurrentParams(); }

void ZigzagResetParams(bool defaults) { Driver::ResetCurrentParams(defaults); }

void ReserveZigzagPreview() { Driver::ReserveCurrentPreview(); }

}  // namespace Project
