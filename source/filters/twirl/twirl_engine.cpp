/*
 * Ties Twirl to the shared tile driver. TwirlMain hands each selector to the driver, which works
 * through the hooks of TwirlFilter; those pass the table building and the coordinate map on to the
 * functions of twirl_map. Initialise must have copied the hypot table before BufferSpace or
 * BuildTables runs, because both measure radii with it. The free functions for the preview take no
 * engine and act on the current one.
 */
#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/twirl/twirl.h"
#include "filters/twirl/twirl_map.h"

namespace Project {

namespace {

TwirlEngine*& gTwirlEngine = CurrentEngine<TwirlEngine>();

// Bytes of the engine block that the host counts with the tables and one tile of coordinates.
constexpr std::int64_t kTwirlBlockBytes = 3808;
// A sine and a cosine of four bytes each.
constexpr std::int64_t kBytesPerEntry = 8;

struct TwirlFilter {
  using Engine = TwirlEngine;
  using Params = TwirlParams;

  static constexpr DriverOptions kOptions{.maxSide = kTwirlMaxSide};
  static constexpr Params kDefaults = kTwirlDefaults;
  static constexpr auto kKeys = ScriptKeys{
      kTwirlAngleKey,
  };

  static void Initialise(Engine& engine) { CopyHypotTable(engine.hypot); }

  // Works from the engine's width and height, since the geometry fields get their values only in
  // BuildTwirlRadiusTables.
  static std::int64_t BufferSpace(Engine& engine) {
    const std::int64_t steps = TwirlRadiusSteps(engine, engine.width, engine.height);
    return steps * kBytesPerEntry + driver::TilePointBytes(engine) + kTwirlBlockBytes;
  }

  static std::int16_t BuildTables(Engine& engine) {
    BuildTwirlRadiusTables(engine);
    return kResultOk;
  }

  // With the table empty, MapTwirlRows returns before it writes any point.
  static void FreeTables(Engine& engine) { engine.rotations = {}; }

  static void MapRows(const Engine& engine, const MapJob& job) { MapTwirlRows(engine, job); }

  static std::int16_t RunDialog(Engine&) { return RunTwirlDialog(); }

  static void ReservePreview(Engine&) { ReserveTwirlPreview(); }
};

using Driver = TileDriver<TwirlFilter>;

}  // namespace

void TwirlMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

TwirlEngine* CurrentTwirlEngine() { return gTwirlEngine; }

void TwirlPreparePreview() { Driver::PrepareCurrentPreview(); }

void TwirlRenderPreview() { Driver::RenderCurrentPreview(); }

void TwirlResetParams(bool defaults) { Driver::ResetCurrentParams(defaults); }

void TwirlBuildRotationTable() {
  // Before there is an engine this does nothing.
  if (gTwirlEngine) FillTwirlGridTables(*gTwirlEngine);
}

void ReserveTwirlPreview() { Driver::ReserveCurrentPreview(); }

}  // namespace Project
