/*
 * Runs a row filter through the host's parameter, prepare, start, continue and finish calls, with
 * the WindEngine block carrying state from one call to the next. Start builds the random tables
 * and the worker set, and the continue call shows the dialog or walks the filter rectangle in
 * bands of 64 rows. A band is first copied from input to output and then worked in place by
 * RunWindRows. The parameter record holds the settings between calls, and the engine's method and
 * direction are working copies that must be taken from it before rows are rendered.
 */
#include <algorithm>
#include <cstring>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_script.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "filters/wind/wind.h"
#include "filters/wind/wind_rows.h"

namespace Project {

namespace {

// A reference to the shared pointer, not a copy, so a read here sees whichever engine is current
// at that moment; it can be null, which the dialog's entry points test for.
WindEngine*& gWindEngine = CurrentEngine<WindEngine>();

// No pixels beyond the image.
constexpr std::int16_t kNoEdges = -2;

// The last pair of an entry is its fallback, so a method that is neither 2 nor 3 is written as
// "Wnd " and a direction other than 11 as "Left".
constexpr auto kKeys = ScriptKeys{
    Enumerated<WindParams, 2>{"WndM", &WindParams::method, {{"Blst", 2}, {"Stgr", 3}}, {"Wnd ", 1}},
    Enumerated<WindParams, 1>{"Drct", &WindParams::direction, {{"Rght", 11}}, {"Left", 10}},
};

void SetReserved(WindParams& params) {
  std::fill(std::begin(params.reserved), std::end(params.reserved), kWindReservedValue);
}

// Callback of ReadEngineScript: lays the script's keys over the stored parameters and lets the
// descriptor's play mode decide whether the dialog is shown.
bool ReadKeys(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<WindEngine*>(block);
  engine.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  WindParams params = LoadParameters(*engine.record, kWindDefaults);
  SetReserved(params);
  const bool read = ReadScriptKeys(kKeys, *descriptor, *token, params, *status);
  // Stored whatever the read returned, so the record also takes the refreshed reserved bytes when
  // reading the keys fails.
  StoreParameters(*engine.record, params);
  return read;
}

// Writes from the parameter record, not from the engine's working copies, so a choice must have
// reached the record before Finish.
bool WriteKeys(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<WindEngine*>(block);
  descriptor->recordMode = 0;
  return WriteScriptKeys(kKeys, *descriptor, *token, LoadParameters(*engine.record, kWindDefaults), *status);
}

// On failure the result is already set, and callers only have to return.
bool EnsureParameters(WindEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (HasParameters(record)) return true;
  record.bufferSpace = 0;
  if (!CreateParameters(record, kWindDefaults)) {
    engine.result = kResultOutOfMemory;
    return false;
  }
  // New parameters hold nothing but defaults, so the user is asked. In Prepare a later ReadKeys
  // can replace this with the descriptor's play mode.
  engine.showDialog = true;
  return true;
}

void TakeParameters(WindEngine& engine) {
  const WindParams params = LoadParameters(*engine.record, kWindDefaults);
  engine.method = params.method;
  engine.direction = params.direction;
}

// The first band: the filter rectangle's first 64 rows, in and out.
void RequestFirstBand(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  record.inRect = filter;
  // A filter from row 0 to 150 starts with rows 0 to 64, one from 0 to 40 with all 40. The minimum
  // is taken in 32 bits, before the narrowing, so a top near 32767 cannot wrap.
  record.inRect.bottom = static_cast<std::int16_t>(std::min<std::int32_t>(filter.bottom, filter.top + kWindBandRows));
  record.outRect = record.inRect;
}

void Parameters(WindEngine& engine) {
  engine.showDialog = true;
  engine.record->bufferSpace = 0;
  if (!EnsureParameters(engine)) return;
  if (engine.record->samplingSupport < 1) engine.result = kResultMissingService;
}

// The order matters: the parameters must exist before ReadKeys loads them, and the preview is
// reserved last because ReadKeys may have changed showDialog.
void Prepare(WindEngine& engine) {
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  if (!EnsureParameters(engine)) return;
  engine.result = ReadEngineScript(engine, &ReadKeys);
  if (engine.result != kResultOk) return;
  TakeParameters(engine);
  if (engine.showDialog) ReserveWindPreview();
}

void Start(WindEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  RequestFirstBand(record);
  if (record.haveMask) {
    record.maskRate = record.inputRate;
    record.maskRect = record.isFloating ? record.outRect : record.inRect;
  }
  RequestRunPlanes(record);
  record.inputPadding = record.outputPadding = record.maskPadding = kNoEdges;
  TakeParameters(engine);
  // A worker set left from an earlier start is dropped first, so a repeated start does not leak
  // it.
  DestroyWorkerSet(engine.workers);
  engine.workers = CreateCoreWorkerSet(0);
  if (!engine.workers) {
    engine.result = kResultOutOfMemory;
    return;
  }
  try {
    // Takes the width of the whole filter rectangle. The table allocations can throw; the handler
    // turns that into a result code and leaves no worker set behind.
    BuildWindTables(engine, record.filterRect.right - record.filterRect.left);
  } catch (const std::bad_alloc&) {
    DestroyWorkerSet(engine.workers);
    engine.workers = nullptr;
    engine.result = kResultOutOfMemory;
  }
}

// The continue call that shows the dialog ends there; the host calls again for the bands.
void ConfirmDialog(WindEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (RunWindDialog() != kResultOk) {
    // Cancelling empties the rectangles, so no band stays requested.
    record.inRect.bottom = record.inRect.top;
    record.outRect.bottom = record.outRect.top;
    record.maskRect = record.inRect;
    engine.result = kResultCancelled;
    return;
  }
  // Reads the record again, since the copies taken in Start predate the dialog.
  TakeParameters(engine);
  engine.showDialog = false;
  engine.previewRun = false;
  // The bands run at full scale, whatever rate the record carried while the dialog was open.
  record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
  RequestRunPlanes(record);
  record.inputPadding = record.outputPadding = record.maskPadding = kNoEdges;
  RequestFirstBand(record);
  // An empty mask rectangle stays empty; one in use moves to the first band.
  if (record.maskRect.left < record.maskRect.right && record.maskRect.top < record.maskRect.bottom) {
    record.maskRect = record.inRect;
  }
}

void NextBand(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  const std::int32_t top = record.inRect.top;
  // With a filter from 0 to 150 the bands are 0 to 64, 64 to 128 and 128 to 150; at top 128 the
  // sum 192 passes the bottom, and the empty rectangle ends the run.
  if (top + kWindBandRows >= filter.bottom) {
    record.inRect = abi::Rect16{};
  } else {
    record.inRect.top = static_cast<std::int16_t>(top + kWindBandRows);
    record.inRect.bottom = static_cast<std::int16_t>(std::min<std::int32_t>(filter.bottom, top + 2 * kWindBandRows));
  }
  record.outRect = record.inRect;
  if (record.haveMask) record.maskRect = record.inRect;
}

void Continue(WindEngine& engine) {
  if (engine.showDialog) {
    ConfirmDialog(engine);
    return;
  }
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& filter = record.filterRect;
  // The rectangles are set before advanceState, which brings in the data for them, and a result
  // other than OK from it ends the loop.
  while (engine.result == kResultOk && AnythingRequested(record)) {
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultCancelled;
      break;
    }
    if (record.progressProc) record.progressProc(record.inRect.top - filter.top, filter.bottom - filter.top);
    // For a band of one or two columns nothing is written, not even the copy.
    if (record.outRect.right - record.outRect.left > 2) WindCopyRows(engine);
    NextBand(record);
    // Leaves before advancing with nothing requested, so a filter of at most 64 rows also works
    // with a host that has no advanceState.
    if (!AnythingRequested(record)) break;
    engine.result = record.advanceState ? record.advanceState() : kResultMissingService;
  }
}

void Finish(WindEngine& engine) {
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  engine.showDialog = false;
  engine.result = WriteEngineScript(engine, &WriteKeys);
}

WindEngine* EngineOf(std::intptr_t* data) { return EngineInSlot<WindEngine>(data); }

}  // namespace

void WindMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  // The steps are closures, so the engine is dereferenced only when RunEngineCall runs one of
  // them.
  WindEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

WindEngine* CurrentWindEngine() { return gWindEngine; }

void WindCopyRows(WindEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!record.inData || !record.outData) return;
  const abi::Rect16& out = record.outRect;
  const std::int32_t rows = out.bottom - out.top;
  const std::int32_t width = out.right - out.left;
  if (rows <= 0 || width <= 0) return;
  const std::int32_t inPixel = record.inColumnBytes;
  const std::int32_t outPixel = record.outColumnBytes;
  // A wider output pixel takes only what the input pixel holds.
  const std::int32_t pixelBytes = std::min(inPixel, outPixel);
  const auto* in = static_cast<const std::uint8_t*>(record.inData);
  auto* output = static_cast<std::uint8_t*>(record.outData);
  for (std::int32_t y = 0; y < rows; ++y) {
    // Offsets are computed in 64 bits, since row times row bytes can pass the 32-bit range in a
    // large buffer.
    const std::uint8_t* from = in + static_cast<std::int64_t>(y) * record.inRowBytes;
    std::uint8_t* to = output + static_cast<std::int64_t>(y) * record.outRowBytes;
    if (inPixel == outPixel) {
      std::memcpy(to, from, static_cast<std::size_t>(width) * static_cast<std::size_t>(outPixel));
    } else {
      // With 3 input and 4 output bytes a pixel, three bytes are copied and the fourth keeps what
      // the output held.
      for (std::int32_t x = 0; x < width; ++x) {
        std::memcpy(to + static_cast<std::int64_t>(x) * outPixel, from + static_cast<std::int64_t>(x) * inPixel,
                    static_cast<std::size_t>(pixelBytes));
      }
    }
  }
  // The record's values are plain integers that may hold anything, so they are checked before the
  // casts to the enumerations below.
  const bool known = (engine.method >= static_cast<std::int16_t>(WindMethod::Wind) &&
                      engine.method <= static_cast<std::int16_t>(WindMethod::Stagger)) &&
                     (engine.direction == static_cast<std::int16_t>(WindDirection::Left) ||
                      engine.direction == static_cast<std::int16_t>(WindDirection::Right));
  // A band of one or two pixels has no run to make; other methods or directions only copy.
  if (width <= 2 || !known) return;
  WindBand band{};
  band.engine = &engine;
  band.rows = output;
  band.rowBytes = record.outRowBytes;
  band.pixelBytes = outPixel;
  // The plane range is inclusive: planes 0 to 2 give 3 channels. A reversed range still counts as
  // one.
  band.channels = std::max(record.outHiPlane - record.outLoPlane + 1, 1);
  band.width = width;
  band.rowCount = rows;
  band.filterWidth = record.filterRect.right - record.filterRect.left;
  band.method = static_cast<WindMethod>(engine.method);
  band.direction = static_cast<WindDirection>(engine.direction);
  RunWindRows(band, engine.workers);
}

// Nothing is needed per preview: the tables from Start serve bands of any width.
void WindPreparePreview(WindEngine&) {}

// With false, the engine's present method and direction go into the record; with true, the
// defaults do. The engine's own copies stay as they are until TakeParameters runs.
void WindResetParams(bool defaults) {
  if (!gWindEngine || !gWindEngine->record) return;
  WindParams params = kWindDefaults;
  if (!defaults) {
    params.method = gWindEngine->method;
    params.direction = gWindEngine->direction;
  }
  StoreParameters(*gWindEngine->record, params);
}

void ReserveWindPreview() {
  if (gWindEngine) ReservePreviewSpace(gWindEngine->record, &gWindEngine->result);
}

}  // namespace Project
