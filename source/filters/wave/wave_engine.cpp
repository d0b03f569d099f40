/*
 * Ties Wave to the shared tile driver and gives its dialog the calls it needs for a preview.
 * WaveMain passes each selector to the driver, which uses the hooks of WaveFilter; the tables and
 * the coordinate map come from wave_map. The dialog instead calls WavePrepareGenerators to fill
 * the tables and then WaveRenderMap to draw with them. That order matters, because empty tables
 * make the map write no points. Both paths work on the same engine block and its tables.
 */
#include <cstdint>
#include <new>

#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_driver.h"
#include "filters/wave/wave.h"
#include "filters/wave/wave_map.h"
#include "os/clock.h"

namespace Project {

namespace {

WaveEngine*& gWaveEngine = CurrentEngine<WaveEngine>();

// One tile (and two rows) of points, a table word for each row and column, and the engine block.
constexpr std::int64_t kSpareRows = 2;
constexpr std::int64_t kTableBytes = 4;
constexpr std::int64_t kBlockBytes = 2008;

struct WaveFilter {
  using Engine = WaveEngine;
  using Params = WaveParams;

  static constexpr DriverOptions kOptions{
      .loop = TileLoop::TileThenAdvance,
      .tilesAfterDialog = false,
      .cancelResult = kResultStopped,
      .dialogForNewParameters = false,
      .wholeImageWidth = kWavePreviewWidth,
      .wholeImageHeight = kWavePreviewHeight,
  };
  // The counts, scales and lengths carry their limits from wave.h. The seed carries none, because
  // any 32-bit value can start the chain of draws.
  static constexpr auto kKeys = ScriptKeys{
      Enumerated{
          "Wvtp", &Params::type, {{"WvTr", WaveType::Triangle}, {"WvSq", WaveType::Square}}, {"WvSn", WaveType::Sine}},
      PinnedInteger{"NmbG", &Params::generators, kWaveMinGenerators, kWaveMaxGenerators},
      PinnedInteger{"WLMn", &Params::minimumWavelength, kWaveMinLength, kWaveMaxLength},
      PinnedInteger{"WLMx", &Params::maximumWavelength, kWaveMinLength, kWaveMaxLength},
      PinnedInteger{"AmMn", &Params::minimumAmplitude, kWaveMinLength, kWaveMaxLength},
      PinnedInteger{"AmMx", &Params::maximumAmplitude, kWaveMinLength, kWaveMaxLength},
      PinnedInteger{"SclH", &Params::horizontalScale, kWaveMinScale, kWaveMaxScale},
      PinnedInteger{"SclV", &Params::verticalScale, kWaveMinScale, kWaveMaxScale},
      Enumerated{"UndA",
                 &Params::undefinedAreas,
                 {{"RptE", UndefinedAreas::RepeatEdgePixels}},
                 {"WrpA", UndefinedAreas::WrapAround}},
      PlainInteger{"RndS", &Params::seed},
  };

  // A function rather than a constant, because the seed is read from the clock at the time of the
  // call.
  static Params Defaults() { return WaveDefaults(); }

  static void Initialise(Engine& engine) { engine.scaledPreview = false; }

  static std::int64_t BufferSpace(Engine& engine) {
    return driver::TilePointBytes(engine, kSpareRows) + kTableBytes * (engine.width + engine.height) + kBlockBytes;
  }

  static std::int16_t BuildTables(Engine& engine) { return BuildWaveTables(engine); }

  static void FreeTables(Engine& engine) { FreeWaveTables(engine); }

  static void MapRows(const Engine& engine, const MapJob& job) { MapWaveRows(engine, job); }

  // Cancelling gives the same code as kOptions.cancelResult and as a run that the abort test
  // stopped.
  static std::int16_t RunDialog(Engine& engine) { return RunWaveDialog(&engine) ? kResultOk : kResultStopped; }

  static void ReservePreview(Engine&) { SetWavePreviewRecord(); }
};

using Driver = TileDriver<WaveFilter>;

}  // namespace

WaveParams WaveDefaults() {
  // Clearing the whole record first gives the unused bytes a defined value.
  WaveParams params{};
  params.generators = kWaveDefaultGenerators;
  params.type = kWaveDefaultType;
  params.horizontalScale = kWaveDefaultScale;
  params.verticalScale = kWaveDefaultScale;
  params.minimumAmplitude = kWaveDefaultMinimumAmplitude;
  params.maximumAmplitude = kWaveDefaultMaximumAmplitude;
  params.minimumWavelength = kWaveDefaultMinimumWavelength;
  params.maximumWavelength = kWaveDefaultMaximumWavelength;
  params.undefinedAreas = kWaveDefaultUndefinedAreas;
  params.seed = static_cast<std::int32_t>(Tarvo::os::TickCount());
  return params;
}

// The bits of the 2.30 cosine are read again as a 16.16 angle. From 0 the cosine is 1.0, or
// 0x40000000, which the next call takes as 16384 radians.
std::int32_t WaveNextDraw(std::int32_t last) { return Tarvo::os::FracCos(last); }

void WaveMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  Driver::Main(selector, record, data, result);
}

WaveEngine* CurrentWaveEngine() { return gWaveEngine; }

void WavePrepareGenerators(WaveEngine* engine) {
  if (!engine) return;
  try {
    // Also stores success, so an earlier error does not outlast a good rebuild.
    engine->result = BuildWaveTables(*engine);
  } catch (const std::bad_alloc&) {
    // The exception may come after one table was sized and before the other was. Emptying both
    // keeps a later map from using a half-built pair.
    FreeWaveTables(*engine);
    engine->result = kResultOutOfMemory;
  }
}

void WaveRenderMap(WaveEngine* engine) {
  // Needs the tables of an earlier WavePrepareGenerators; it does not build them itself.
  if (engine) Driver::ProcessTile(*engine);
}

void SetWavePreviewRecord() {
  if (gWaveEngine) SetPreviewRecord(gWaveEngine->record);
}

}  // namespace Project
