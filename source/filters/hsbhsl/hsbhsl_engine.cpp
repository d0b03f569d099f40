/*
 * Runs the conversion tile by tile for the host. HsbHslMain hands RunEngineCall one step per
 * phase: Prepare reads the two models from the script, Start takes the colour-space suite, may
 * show the dialog and asks for the first tile, Continue converts and moves on until no tile is
 * left, and Finish releases the run's state and records the models. The steps share one engine
 * block, whose result field stops the tile loop as soon as it is not kResultOk.
 */
#include <algorithm>
#include <cstdint>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_script.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "filters/hsbhsl/hsbhsl.h"
#include "filters/hsbhsl/hsbhsl_rows.h"
#include "filters/hsbhsl/p_filter_hsbhsl.h"
#include "host/engine_services/filter_rect.h"

namespace Project {

namespace {

// A reference to the slot, not a copy of the pointer, so that CurrentHsbHslEngine sees later
// changes of it.
HsbHslEngine*& gHsbHslEngine = CurrentEngine<HsbHslEngine>();

constexpr std::int32_t kMaxTile = 512;
constexpr std::int16_t kFirstPlane = 0;
constexpr std::int16_t kLastPlane = 2;

// The numbers are the HsbHslModel values, and ConvertRow passes them to the host's suite
// unchanged.
constexpr EnumCode kModelCodes[] = {EnumCode{"HSBl", 1}, EnumCode{"HSLC", 5}};
constexpr auto kKeys = ScriptKeys{
    Enumerated{"Inpt", "ClrS", &HsbHslModels::input, kModelCodes, EnumCode{"RGBC", 0}},
    Enumerated{"Otpt", "ClrS", &HsbHslModels::output, kModelCodes, EnumCode{"RGBC", 0}},
};

bool ReadKeys(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<HsbHslEngine*>(block);
  engine.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  return ReadScriptKeys(kKeys, *descriptor, *token, engine.models, *status);
}

bool WriteKeys(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<HsbHslEngine*>(block);
  descriptor->recordMode = 0;
  return WriteScriptKeys(kKeys, *descriptor, *token, engine.models, *status);
}

// On failure colourSpace stays null, which Start reports as kResultMissingService.
void AcquireColourSpace(HsbHslEngine& engine) {
  const abi::BasicSuite* basic = engine.record->basicSuite;
  const void* suite = nullptr;
  if (basic && basic->acquireSuite &&
      basic->acquireSuite(abi::kColorSpaceSuiteName, abi::kColorSpaceSuiteVersion, &suite) == 0 && suite) {
    engine.colourSpace = static_cast<const abi::ColorSpaceSuite*>(suite);
  }
}

void ReleaseColourSpace(HsbHslEngine& engine) {
  if (!engine.colourSpace) return;
  const abi::BasicSuite* basic = engine.record->basicSuite;
  if (basic && basic->releaseSuite) basic->releaseSuite(abi::kColorSpaceSuiteName, abi::kColorSpaceSuiteVersion);
  engine.colourSpace = nullptr;
}

// Prepare, Start and Finish each call this, so both pointers are cleared: a repeated call must not
// release the suite a second time.
void FreeRunState(HsbHslEngine& engine) {
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  ReleaseColourSpace(engine);
}

void Prepare(HsbHslEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  FreeRunState(engine);
  const std::int16_t status = ReadEngineScript(engine, &ReadKeys);
  record.bufferSpace = 0;
  engine.result = status;
}

void Start(HsbHslEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  FreeRunState(engine);
  engine.workers = CreateCoreWorkerSet(static_cast<std::int16_t>(sizeof(HsbHslJob)));
  AcquireColourSpace(engine);
  if (!engine.colourSpace) {
    engine.result = kResultMissingService;
  } else if (engine.showDialog) {
    RunHSBHSLDialog(engine);
    engine.showDialog = false;
  }
  // A start that fails gets no finish, so it keeps neither the workers nor the suite.
  if (engine.result != kResultOk) FreeRunState(engine);
  // A cancelled dialog does not leave here: the rectangles below are still filled in, while
  // engine.result keeps the cancel code.
  if (engine.result == kResultMissingService) return;

  const abi::Rect16& filter = record.filterRect;
  const std::int32_t width = filter.right - filter.left;
  const std::int32_t height = filter.bottom - filter.top;
  engine.tileWidth = std::min(width, kMaxTile);
  engine.tileHeight = std::min(height, kMaxTile);
  engine.progressDone = 0;
  // Each column of tiles passes over all rows of the filter, so a 1000 by 300 area counts 1000 /
  // 512 + 1 = 2 columns and 600 rows. The test avoids a division by zero for an empty width.
  engine.progressTotal = engine.tileWidth > 0 ? (width / engine.tileWidth + 1) * height : 0;
  SetFilterRect(&record.outRect, filter.left, filter.top, filter.left + engine.tileWidth,
                filter.top + engine.tileHeight);
  record.inRect = record.outRect;
  if (record.haveMask) {
    record.maskRect = record.outRect;
    if (record.isFloating) record.maskRate = record.inputRate;
  }
  record.inLoPlane = record.outLoPlane = kFirstPlane;
  record.inHiPlane = record.outHiPlane = kLastPlane;
  const auto none = static_cast<std::int16_t>(abi::EdgeMode::None);
  record.inputPadding = record.outputPadding = record.maskPadding = none;
}

// The next tile in rows of tiles from left to right; false after the last.
bool MoveToNext(HsbHslEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& filter = record.filterRect;
  const abi::Rect16 out = record.outRect;
  // A tile that ends short of the right edge has a neighbour in the same row of tiles. At width
  // 1000 from 0, the tile 0 to 512 is followed by 512 to 1000, cut to the edge.
  if (out.right != filter.right) {
    SetFilterRect(&record.outRect, out.right, out.top,
                  std::min<std::int32_t>(out.right + engine.tileWidth, filter.right), out.bottom);
  } else if (out.bottom >= filter.bottom) {
    // Empty rectangles leave nothing requested after the last tile.
    SetFilterRect(&record.outRect, 0, 0, 0, 0);
    record.inRect = record.outRect;
    if (record.haveMask) record.maskRect = record.outRect;
    return false;
  } else {
    SetFilterRect(&record.outRect, filter.left, out.bottom, filter.left + engine.tileWidth,
                  std::min<std::int32_t>(out.bottom + engine.tileHeight, filter.bottom));
  }
  record.inRect = record.outRect;
  return true;
}

void Continue(HsbHslEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  while (engine.result == kResultOk && AnythingRequested(record)) {
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultStopped;
      break;
    }
    // Rows count from the filter top, but the host's buffers begin at the tile: with the filter at
    // 100 and the tile at 612, first is 512 and, being tileFirstRow too, maps to buffer row 0.
    const std::int32_t first = record.outRect.top - record.filterRect.top;
    HsbHslJob job{&engine, first, first + (record.outRect.bottom - record.outRect.top), first};
    HsbHslConvertRows(&job, 0, 1);
    if (engine.result != kResultOk || !MoveToNext(engine)) break;
    // The host supplies the new tile's pixels in advanceState, so the call has to follow
    // MoveToNext; its failure ends the loop.
    if (AnythingRequested(record)) engine.result = record.advanceState();
  }
}

void Finish(HsbHslEngine& engine) {
  engine.showDialog = false;
  FreeRunState(engine);
  engine.result = WriteEngineScript(engine, &WriteKeys);
}

HsbHslEngine* EngineOf(std::intptr_t* data) { return EngineInSlot<HsbHslEngine>(data); }

}  // namespace

void HsbHslMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  HsbHslEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { engine->showDialog = true; }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

HsbHslEngine* CurrentHsbHslEngine() { return gHsbHslEngine; }

// Start looks at the stored result, not at the returned value, to decide whether to free the run's
// state.
std::int16_t RunHSBHSLDialog(HsbHslEngine& engine) {
  engine.result = RunCurrentFilterDialog<PFilterHSBHSL>() ? kResultOk : kResultCancelled;
  return engine.result;
}

}  // namespace Project
