/*
 * Runs the radial blur as a series of steps that RunEngineCall chooses between, rendering the
 * filter rectangle in horizontal bands. Start creates the workers, shows the dialog if one is due,
 * requests the first band and builds the tables from the final parameters. Continue renders a
 * band, moves the output rectangle down and has the host advance, until the rectangles are empty
 * or the result is no longer kResultOk. The steps share the engine block, whose result field
 * carries a failure from one to the next.
 */
#include <algorithm>
#include <cmath>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/parameter_keys.h"
#include "filters/common/script_keys.h"
#include "filters/radialblur/radial_blur.h"
#include "filters/radialblur/radial_blur_render.h"
#include "host/engine_services/script_params.h"

namespace Project {

namespace {

// Bound to the shared pointer itself, not to its value at start-up, so a later change of current
// engine is seen here.
RadialBlurEngine*& gRadialBlurEngine = CurrentEngine<RadialBlurEngine>();

bool Empty(const abi::Rect16& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

bool AnythingRequested(const abi::FilterRecord& record) {
  return !Empty(record.inRect) || !Empty(record.outRect) || (record.haveMask && !Empty(record.maskRect));
}

// A coordinate of a script's centre point, as a fraction of the side, in steps; one that is no number leaves the
// centre where it was.
std::int16_t CentreFraction(double value, std::int16_t current) {
  // This test has to come first: std::clamp passes a NaN through, and converting one to an integer
  // is undefined.
  if (std::isnan(value)) return current;
  return static_cast<std::int16_t>(std::clamp(value * kRadialBlurCentreSteps, 0.0, double{kRadialBlurCentreSteps}));
}

// The centre is a fraction of the filter rectangle's sides in the script, and in steps in the parameter record.
constexpr auto kKeys = ScriptKeys{
    kRadialBlurAmountKey,
    Enumerated<RadialBlurParams, 1>{"BlrM", &RadialBlurParams::method, {{"Zm  ", 1}}, {"Spn ", 0}},
    Enumerated<RadialBlurParams, 2>{"BlrQ", &RadialBlurParams::quality, {{"Drft", 0}, {"Bst ", 2}}, {"Gd  ", 1}},
    ScriptPoint{"Cntr", &RadialBlurParams::centreX, &RadialBlurParams::centreY, &CentreFraction,
                [](std::int16_t steps) { return static_cast<double>(steps) / kRadialBlurCentreSteps; }},
};
using Keys = ParameterKeys<RadialBlurEngine, kKeys, &kRadialBlurDefaults>;

// True when the record holds parameters, old or newly made from the defaults. On false the
// out-of-memory result is already set, so callers just return.
bool EnsureParameters(RadialBlurEngine& engine) {
  if (HasParameters(*engine.record)) return true;
  if (CreateParameters(*engine.record, kRadialBlurDefaults)) return true;
  engine.result = kResultOutOfMemory;
  return false;
}

void Parameters(RadialBlurEngine& engine) {
  // Only notes that a dialog is wanted; Start is what shows it.
  engine.showDialog = true;
  EnsureParameters(engine);
}

void Prepare(RadialBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  record.bufferSpace = 0;
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  if (!HasParameters(record)) {
    if (!EnsureParameters(engine)) return;
    // Parameters made here hold nothing but defaults, so the user is asked even if the Parameters
    // step never ran.
    engine.showDialog = true;
  }
  const std::int16_t status = Keys::ReadFromHost(engine);
  engine.result = status;
}

void RequestFirstBand(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  // The input is the whole filter rectangle for every band, because an output pixel may take
  // samples from far outside its own rows. Only the output and mask rectangles move.
  record.inRect = filter;
  record.outRect = filter;
  record.outRect.bottom =
      static_cast<std::int16_t>(std::min<std::int32_t>(filter.bottom, filter.top + kRadialBlurBandRows));
  if (record.haveMask) record.maskRect = record.outRect;
  record.inLoPlane = record.outLoPlane = 0;
  // Plane numbers are inclusive: three planes are requested as 0 to 2.
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
}

void Start(RadialBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  DestroyWorkerSet(engine.workers);
  engine.workers = NewWorkerSet(0, 0);
  if (!engine.workers) {
    engine.result = kResultOutOfMemory;
    return;
  }
  if (engine.showDialog) {
    RunRadialBlurDialog();
    if (engine.result != kResultOk) {
      // With a failing result RadialBlurFinish cleans up but writes no parameters to the host, so
      // a cancelled dialog records nothing. The outcome is put back for the caller.
      const std::int16_t outcome = engine.result;
      RadialBlurFinish(engine);
      engine.result = outcome;
      return;
    }
  }
  RequestFirstBand(record);
  try {
    // Loaded after the dialog, so that the tables follow the settings chosen there.
    BuildRadialBlurTables(engine, LoadParameters(record, kRadialBlurDefaults));
  } catch (const std::bad_alloc&) {
    // A failed start gets no finish: it leaves neither tables nor threads behind.
    FreeRadialBlurTables(engine);
    DestroyWorkerSet(engine.workers);
    engine.workers = nullptr;
    engine.result = kResultOutOfMemory;
  }
}

void Continue(RadialBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  // Rendering comes before advancing: the first pass uses the buffers for the band that Start
  // requested.
  while (engine.result == kResultOk && AnythingRequested(record)) {
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultStopped;
      break;
    }
    engine.result = RenderRadialBlurBand(engine);
    if (engine.result != kResultOk) break;
    const abi::Rect16& filter = record.filterRect;
    // Empty rectangles say that nothing more is wanted, and make AnythingRequested false if
    // Continue is entered again.
    if (record.outRect.bottom >= filter.bottom) {
      record.inRect = abi::Rect16{};
      record.outRect = abi::Rect16{};
      if (record.haveMask) record.maskRect = abi::Rect16{};
      break;
    }
    // A band that stopped short of the filter's bottom had full height, so moving both edges by
    // the band height leaves no gap or overlap. Only the last band is cut short.
    record.outRect.top = static_cast<std::int16_t>(record.outRect.top + kRadialBlurBandRows);
    record.outRect.bottom =
        static_cast<std::int16_t>(std::min<std::int32_t>(filter.bottom, record.outRect.bottom + kRadialBlurBandRows));
    if (record.haveMask) record.maskRect = record.outRect;
    if (!AnythingRequested(record)) break;
    engine.result = record.advanceState ? record.advanceState() : kResultMissingService;
  }
}

RadialBlurEngine* EngineOf(std::intptr_t* data) {
  return EngineInSlot<RadialBlurEngine>(data, [](RadialBlurEngine&) {});
}

}  // namespace

void RadialBlurMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  RadialBlurEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { RadialBlurFinish(*engine); }});
}

RadialBlurEngine* CurrentRadialBlurEngine() { return gRadialBlurEngine; }

void RadialBlurFinish(RadialBlurEngine& engine) {
  engine.showDialog = false;
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  FreeRadialBlurTables(engine);
  // Workers and tables go whatever the result, but only a successful run reports its parameters to
  // the host.
  if (engine.result != kResultOk) return;
  if (const std::int16_t status = Keys::WriteToHost(engine); status != 0) engine.result = status;
}

}  // namespace Project
