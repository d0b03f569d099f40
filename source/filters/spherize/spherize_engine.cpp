/*
 * Fits Spherize to the shared tile driver: a policy struct hands the driver its options, defaults,
 * script keys, buffer estimate and hooks, and the public functions forward to that driver or to
 * the map code. The table hooks build the profile and the coordinate buffer that tile work draws
 * on, so they have to run before it. The dialog is reached through RunSpherizeDialog, which on OK
 * comes back in through SpherizeResetParams to store the working values.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/spherize/spherize.h"
#include "filters/spherize/spherize_map.h"

namespace Project {

namespace {

// Bound to the slot itself, not to a copy of the pointer, so a read sees the engine that is
// current at that moment.
SpherizeEngine*& gSpherizeEngine = CurrentEngine<SpherizeEngine>();

// Two more tile rows of 16-byte points, four bytes a profile entry, and the engine block.
constexpr std::int64_t kSpareRows = 2;
constexpr std::int64_t kEntryBytes = 4;
constexpr std::int64_t kBlockBytes = 1164;

struct SpherizeFilter {
  using Engine = SpherizeEngine;
  using Params = SpherizeParams;

  static constexpr DriverOptions kOptions{
      .maxSide = kSpherizeMaxSide,
      .loop = TileLoop::TileThenAdvance,
      .tilesAfterDialog = false,
  };
  static constexpr Params kDefaults = kSpherizeDefaults;
  // An unknown mode is read as normal, and any mode but the two others is written as normal.
  static constexpr auto kKeys = ScriptKeys{
      kSpherizeAmountKey,
      Enumerated{"SphM",
                 &Params::mode,
                 {{"HrzO", SpherizeMode::HorizontalOnly}, {"VrtO", SpherizeMode::VerticalOnly}},
                 {"Nrml", SpherizeMode::Normal}},
  };

  static void Initialise(Engine& engine) { engine.scaledPreview = true; }

  static std::int64_t BufferSpace(Engine& engine) {
    // A 100 by 60 rectangle has 282 steps, which makes the profile's term 1128 bytes.
    const std::int64_t steps = SpherizeProfileSteps(engine.width, engine.height);
    return driver::TilePointBytes<WideMapPoint>(engine, kSpareRows) + kEntryBytes * steps + kBlockBytes;
  }

  // The profile and the tile's coordinate buffer.
  static std::int16_t BuildTables(Engine& engine) {
    BuildSpherizeProfile(engine);
    // A negative tile side counts as 0, because cast to size_t it would ask for a huge buffer.
    engine.points.assign(static_cast<std::size_t>(std::max(engine.tileWidth, 0)) *
                             static_cast<std::size_t>(std::max(engine.tileHeight, 0)),
                         WideMapPoint{});
    return kResultOk;
  }

  // The preview keeps the run's coordinate buffer and builds only the profile.
  static std::int16_t BuildPreviewTables(Engine& engine) {
    BuildSpherizeProfile(engine);
    return kResultOk;
  }

  static void FreeTables(Engine& engine) {
    engine.profile = {};
    engine.points = {};
  }

  static void ProcessOutputRect(Engine& engine) { ProcessSpherizeTile(engine); }

  static std::int16_t RunDialog(Engine&) { return RunSpherizeDialog(); }

  static void ReservePreview(Engine&) { ReserveSpherizePreview(); }
};

using Driver = TileDriver<SpherizeFilter>;

}  // namespace

void SpherizeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

SpherizeEngine* CurrentSpherizeEngine() { return gSpherizeEngine; }

void SpherizePreparePreview(SpherizeEngine* engine) { Driver::PreparePreview(engine); }

void SpherizeRenderPreview() { Driver::RenderCurrentPreview(); }

void SpherizeBuildProfile(SpherizeEngine* engine) {
  // A null engine is skipped here, since the map code takes a reference.
  if (engine) FillSpherizeDialogProfile(*engine);
}

void SpherizeSaveParams() { Driver::SaveCurrentParams(); }

void SpherizeResetParams(bool defaults) { Driver::ResetCurrentParams(defaults); }

void ReserveSpherizePreview() { Driver::ReserveCurrentPreview(); }

}  // namespace Project
