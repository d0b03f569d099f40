/*
 * Binds Pinch to the shared tile driver. PinchFilter supplies the limits, the scripting key and
 * the hooks that size, build, use and empty the radial profile, and the free functions below pass
 * the host's calls and the dialog's preview calls on to the driver. State lives in the current
 * PinchEngine, whose hypot table must be in place before a profile is sized or built.
 */
#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/pinch/pinch.h"
#include "filters/pinch/pinch_map.h"

namespace Project {

namespace {

// A reference to the shared pointer, not a copy, so it follows when the current engine changes.
PinchEngine*& gPinchEngine = CurrentEngine<PinchEngine>();

constexpr std::int64_t kPinchBlockBytes = 1646;
constexpr std::int64_t kProfileEntryBytes = 4;
constexpr std::int64_t kSpareRows = 2;

struct PinchFilter {
  using Engine = PinchEngine;
  using Params = PinchParams;

  // Pinch reports no progress of its own, and works on what the host delivered before it asks for more.
  static constexpr DriverOptions kOptions{
      .maxSide = kPinchMaxSide,
      .loop = TileLoop::TileThenAdvance,
      .tilesAfterDialog = false,
      .reportsProgress = false,
  };
  static constexpr Params kDefaults = kPinchDefaults;
  static constexpr auto kKeys = ScriptKeys{
      kPinchAmountKey,
  };

  static void Initialise(Engine& engine) {
    engine.scaledPreview = true;
    // PinchProfileSteps and MapPinchRows both measure distances with this table.
    CopyHypotTable(engine.hypot);
  }

  static std::int64_t BufferSpace(Engine& engine) {
    // Sized by the same function that BuildPinchProfile uses, so the estimate grows with the real
    // profile, at four bytes an entry.
    const std::int64_t steps = PinchProfileSteps(engine, engine.width, engine.height);
    return driver::TilePointBytes(engine, kSpareRows) + kProfileEntryBytes * steps + kPinchBlockBytes;
  }

  static std::int16_t BuildTables(Engine& engine) { return BuildPinchProfile(engine); }

  // With an empty profile MapPinchRows returns before it writes a point.
  static void FreeTables(Engine& engine) { engine.profile = {}; }

  static void MapRows(const Engine& engine, const MapJob& job) { MapPinchRows(engine, job); }

  static std::int16_t RunDialog(Engine&) { return RunPinchDialog(); }

  static void ReservePreview(Engine&) { ReservePinchPreview(); }
};

using Driver = TileDriver<PinchFilter>;

}  // namespace

void PinchMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

PinchEngine* CurrentPinchEngine() { return gPinchEngine; }

void PinchPreparePreview() { Driver::PrepareCurrentPreview(); }

void PinchRenderPreview() { Driver::RenderCurrentPreview(); }

void PinchResetParams(bool defaults) { Driver::ResetCurrentParams(defaults); }

void ReservePinchPreview() { Driver::ReserveCurrentPreview(); }

}  // namespace Project
