/*
 * Runs the filter from the host's selector calls: a parameter record is made when the host has
 * none, script values are read into it, the filter rectangle is rendered, and the values are
 * written back at the end. The whole rectangle is done inside the start step, in bands from the
 * top down, because the renderer carries its last row from one band into the next. The steps share
 * one engine, which holds that row, the dialog flag and the result they report.
 */
#include <algorithm>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/parameter_keys.h"
#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/fibers/fibers.h"
#include "host/engine_services/script_params.h"
#include "os/clock.h"
#include "os/fixed_point.h"

namespace Project {

namespace {

FibersEngine*& gFibersEngine = CurrentEngine<FibersEngine>();

constexpr std::int32_t kFibersBufferSpace = 131072;

// Read as they come: a refused value leaves the field as it was.
constexpr auto kKeys = ScriptKeys{
    StatusIgnored{PlainInteger<FibersParams>{"Vrnc", &FibersParams::variance}},
    StatusIgnored{PlainInteger<FibersParams>{"Strg", &FibersParams::strength}},
    StatusIgnored{PlainInteger<FibersParams>{"RndS", &FibersParams::seed}},
};
using Keys = ParameterKeys<FibersEngine, kKeys, &kFibersDefaults>;

// The handle with the defaults when the host has none; the filter needs the host's advance-state callback.
bool MakeParameters(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!HasParameters(record) && !CreateParameters(record, kFibersDefaults)) {
    engine.result = kResultOutOfMemory;
    return false;
  }
  if (!record.advanceState) {
    engine.result = kResultMissingService;
    return false;
  }
  return true;
}

void Parameters(FibersEngine& engine) {
  // Start clears this flag after a confirmed dialog, so that a repeat can run straight from the
  // stored values.
  engine.showDialog = true;
  MakeParameters(engine);
}

void Prepare(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!MakeParameters(engine)) return;
  FibersParams params = LoadParameters(record, kFibersDefaults);
  // The clock's seed is stored before the host's values are read, so a script's own seed replaces
  // it. In the other order the script's seed would be lost.
  params.seed = static_cast<std::int32_t>(Tarvo::os::TickCount());
  StoreParameters(record, params);
  const std::int16_t status = Keys::ReadFromHost(engine);
  if (status != 0) {
    engine.result = status;
    return;
  }
  record.bufferSpace = kFibersBufferSpace;
  if (engine.showDialog) ReserveFibersPreview();
}

bool Stopped(FibersEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  if (record.abortProc && record.abortProc()) {
    engine.result = kResultCancelled;
    return true;
  }
  return false;
}

void Progress(const abi::FilterRecord& record, std::int32_t done, std::int32_t total) {
  if (record.progressProc) record.progressProc(done, total);
}

// A filter rectangle with rows 0 to 150 is rendered as 0..64, 64..128 and 128..150, with progress
// reported at 0, 64 and 128 of 150. The bands must stay in this order, without gaps, for the
// texture to join up.
void RenderBands(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16& filter = record.filterRect;
  record.maskRect = abi::Rect16{};
  record.inRect = abi::Rect16{};
  record.inLoPlane = record.inHiPlane = 0;
  record.outRect.left = filter.left;
  record.outRect.right = filter.right;
  record.outLoPlane = 0;
  record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
  const std::int32_t height = filter.bottom - filter.top;
  if (filter.top >= filter.bottom) return;
  Progress(record, 0, height);
  if (Stopped(engine)) return;
  // The row counter is 32 bits wide, so adding a band near the top of the 16-bit range cannot wrap
  // before the minimum is taken.
  for (std::int32_t top = filter.top;; top += kFibersBandRows) {
    record.outRect.top = static_cast<std::int16_t>(top);
    record.outRect.bottom = static_cast<std::int16_t>(std::min<std::int32_t>(top + kFibersBandRows, filter.bottom));
    // The output pointer and row stride belong to the rectangle just set, so the host has to
    // advance before the band is rendered.
    engine.result = record.advanceState();
    if (engine.result != kResultOk) return;
    FibersRender(engine);
    if (top + kFibersBandRows >= filter.bottom) return;
    Progress(record, top + kFibersBandRows - filter.top, height);
    if (Stopped(engine)) return;
  }
}

void Start(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!record.advanceState) {
    engine.result = kResultStopped;
    return;
  }
  engine.seeded = false;
  try {
    // An inverted rectangle counts as width 0 instead of turning into a huge size. The margin of 8
    // matches the length that FibersRender demands before it draws.
    engine.row.assign(static_cast<std::size_t>(std::max(record.filterRect.right - record.filterRect.left, 0)) + 8, 0);
  } catch (const std::bad_alloc&) {
    engine.result = kResultOutOfMemory;
    return;
  }
  bool run = true;
  if (engine.showDialog) {
    engine.result = RunFibersDialog();
    run = engine.result == kResultOk;
    if (run) {
      // Preview renders use the same row and generator. Clearing the flag makes the final run
      // start again from the seed instead of going on from the preview's last row.
      engine.seeded = false;
      engine.showDialog = false;
      record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
    }
  }
  if (run) RenderBands(engine);
  engine.row = {};
  engine.seeded = false;
  // Empty rectangles tell the host that no further area is wanted, after a cancelled or failed run
  // as well.
  record.inRect = record.outRect = record.maskRect = abi::Rect16{};
}

void Continue(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  record.inRect = record.outRect = record.maskRect = abi::Rect16{};
}

void Finish(FibersEngine& engine) {
  engine.result = Keys::WriteToHost(engine);
  engine.seeded = false;
}

FibersEngine* EngineOf(std::intptr_t* data) { return EngineInSlot<FibersEngine>(data); }

}  // namespace

void FibersMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  FibersEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

FibersEngine* CurrentFibersEngine() { return gFibersEngine; }

void ReserveFibersPreview() {
  if (gFibersEngine) ReservePreviewSpace(gFibersEngine->record, &gFibersEngine->result);
}

}  // namespace Project
