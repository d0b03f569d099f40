#include <cstdint>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/ripple/ripple.h"
#include "filters/ripple/ripple_map.h"

namespace Project {

namespace {

RippleEngine*& gRippleEngine = CurrentEngine<RippleEngine>();

constexpr std::int64_t kPatternAndBlockBytes = 41000;

struct RippleFilter {
  using Engine = RippleEngine;
  using Params = RippleParams;

  // The driver's defaults: each tile is asked for before it is mapped, and the dialog's OK goes on to the tiles.
  static constexpr DriverOptions kOptions{};
  static constexpr Params kDefaults = kRippleDefaults;
  // An unknown size is read as small, and any size but medium and large is written as small.
  static constexpr auto kKeys = ScriptKeys{
      kRippleAmountKey,
      Enumerated{"RplS",
                 &Params::size,
                 {{"Mdm ", RippleSize::Medium}, {"Lrg ", RippleSize::Large}},
                 {"Sml ", RippleSize::Small}},
  };

  static void Initialise(Engine& engine) { engine.scaledPreview = true; }

  static std::int64_t BufferSpace(Engine& engine) { return driver::TilePointBytes(engine) + kPatternAndBlockBytes; }

  static std::int16_t BuildTables(Engine& engine) { return LoadScaledRipplePattern(engine); }

  static void FreeTables(Engine& engine) { FreeRipplePattern(engine); }

  static void MapRows(const Engine& engine, const MapJob& job) { MapRippleRows(engine, job); }

  static std::int16_t RunDialog(Engine&) { return RunRippleDialog(); }

  static void ReservePreview(Engine&) { ReserveRipplePreview(); }
};

using Driver = TileDriver<RippleFilter>;

}  // namespace

void RippleMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

RippleEngine* CurrentRippleEngine() { return gRippleEngine; }

void RipplePreparePreview(RippleEngine* engine) { Driver::PreparePreview(engine); }

void RippleFreePreview(RippleEngine* engine) { Driver::FreePreview(engine); }

void RippleRenderPreview() { Driver::RenderCurrentPreview(); }

void RippleResetParams(bool defaults) { Driver::ResetCurrentParams(defaults); }

void ReserveRipplePreview() { Driver::ReserveCurrentPreview(); }

}  // namespace Project
