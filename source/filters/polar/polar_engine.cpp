/*
 * Fits Polar Coordinates into the shared TileDriver: PolarFilter supplies the options, defaults,
 * script keys and hooks, and the driver's entry points do the rest. Each map point is computed
 * directly from its position, so the hooks that build and free tables have no work.
 */
#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/polar/polar.h"
#include "filters/polar/polar_map.h"

namespace Project {

namespace {

PolarEngine*& gPolarEngine = CurrentEngine<PolarEngine>();

struct PolarFilter {
  using Engine = PolarEngine;
  using Params = PolarParams;

  // The map ignores the selection, so the host keeps blending it in.
  static constexpr DriverOptions kOptions{
      .loop = TileLoop::TileThenAdvance,
      .tilesAfterDialog = false,
      .mask = MaskBlend::ByHost,
  };
  static constexpr Params kDefaults = kPolarDefaults;
  // The mode is scripted as an enumeration: RctP stands for 0 in the parameter record and PlrR for
  // 1.
  static constexpr auto kKeys = ScriptKeys{
      Enumerated{
          "Cnvr", &Params::mode, {{"RctP", PolarMode::RectangularToPolar}}, {"PlrR", PolarMode::PolarToRectangular}},
  };

  static void Initialise(Engine& engine) { engine.scaledPreview = true; }

  static std::int64_t BufferSpace(Engine& engine) { return driver::TilePointBytes(engine); }

  static std::int16_t BuildTables(Engine&) { return kResultOk; }
  static void FreeTables(Engine&) {}

  // The engine is read-only here and results go to the job's own points, so jobs with separate
  // points do not disturb each other.
  static void MapRows(const Engine& engine, const MapJob& job) { MapPolarRows(engine, job); }

  static std::int16_t RunDialog(Engine&) { return RunPolarDialog(); }

  static void ReservePreview(Engine&) { ReservePolarPreview(); }
};

using Driver = TileDriver<PolarFilter>;

}  // namespace

void PolarMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

PolarEngine* CurrentPolarEngine() { return gPolarEngine; }

void PolarPreparePreview(PolarEngine*) {}
void PolarFreePreview(PolarEngine*) {}

void PolarRenderPreview() { Driver::RenderCurrentPreview(); }

void PolarResetParams(bool defaults) { Driver::ResetCurrentParams(defaults); }

void ReservePolarPreview() { Driver::ReserveCurrentPreview(); }

}  // namespace Project
