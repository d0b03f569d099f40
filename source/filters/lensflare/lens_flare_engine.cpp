// The Lens Flare engine main: RGB only, the whole filter rectangle asked for in one continue call and drawn in place
// in the output buffer, which the host fills with the image; one row of input is asked for and never read.
#include <algorithm>
#include <cmath>
#include <new>

#include "abi/descriptors.h"
#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/parameter_keys.h"
#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/lensflare/flare_primitives.h"
#include "filters/lensflare/lens_flare.h"
#include "host/engine_services/script_params.h"
#include "host/plugin/host_suites.h"

namespace Project {

namespace {

// This is a reference to the shared pointer, not a copy of it, so later changes to the current
// engine show up here at once.
LensFlareEngine*& gLensFlareEngine = CurrentEngine<LensFlareEngine>();

constexpr auto kModeRGB = static_cast<std::int16_t>(abi::ImageMode::RGB);
constexpr auto kModeRGB16 = static_cast<std::int16_t>(abi::ImageMode::RGB16);
constexpr auto kModeRGB32 = static_cast<std::int16_t>(abi::ImageMode::RGB32);
constexpr std::int16_t kResultCancel = 1;  // this filter answers a cancelled dialog and a host abort with 1

// The centre is a fraction of the filter rectangle's sides, in the script as in the parameter record.
constexpr auto kKeys = ScriptKeys{
    kLensFlareBrightnessKey,
    ScriptPoint{"FlrC", &LensFlareParams::centreX, &LensFlareParams::centreY,
                [](double coordinate, float) { return static_cast<float>(coordinate); },
                [](float fraction) { return static_cast<double>(fraction); }},
    Enumerated<LensFlareParams, 3>{
        "Lns ", &LensFlareParams::lensType, {{"Zm  ", 0}, {"PnVs", 1}, {"Nkn ", 2}}, {"Nkn1", 3}},
};
using Keys = ParameterKeys<LensFlareEngine, kKeys, &kLensFlareDefaults>;

constexpr float kLongProfileSamples = 10.0f;       // per pixel of width and unit of brightness, above B = 1
constexpr std::int32_t kShortProfileSamples = 16;  // per pixel of width, up to B = 1

// Makes sure the record holds parameters, creating them from the defaults if there are none. On
// failure it has already set the out-of-memory result, so a caller simply returns.
bool EnsureParameters(LensFlareEngine& engine) {
  if (HasParameters(*engine.record)) return true;
  if (CreateParameters(*engine.record, kLensFlareDefaults)) return true;
  engine.result = kResultOutOfMemory;
  return false;
}

bool Empty(const abi::Rect16& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

// Calling clear() alone would keep the capacity, so shrink_to_fit() follows to ask for the memory
// back. It may run on buffers that are already empty, as happens when Finish comes after a
// completed render.
void FreeProfiles(LensFlareEngine& engine) {
  for (auto* buffer : {&engine.red, &engine.green, &engine.blue, &engine.spare}) {
    buffer->clear();
    buffer->shrink_to_fit();
  }
  engine.profileUsed = 0;
}

void Parameters(LensFlareEngine& engine) {
  if (!EnsureParameters(engine)) return;
  engine.showDialog = true;
  if (engine.record->samplingSupport <= 0) engine.result = kResultMissingService;
}

// Drops workers left from an earlier run, then settles the parameters: existing ones, else the
// defaults, then whatever the host's script supplies. Having to create parameters turns the dialog
// on, since nobody has chosen any values yet.
void Prepare(LensFlareEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  if (!HasParameters(record)) {
    if (!EnsureParameters(engine)) return;
    engine.showDialog = true;
  }
  // The parameters must exist by now, because the script values are read on top of them. A nonzero
  // status ends the run before any preview is set up.
  const std::int16_t status = Keys::ReadFromHost(engine);
  engine.result = status;
  if (status != 0) return;
  record.bufferSpace = 0;
  if (engine.showDialog) {
    // Fits the input rectangle and sampling rate to the preview's side length. Start leaves these
    // rectangles alone while showDialog is set, so the dialog gets the reduced image.
    FitSamplingFactor(record.filterRect, &record.inRect, &record.inputRate, kLensFlarePreviewSide,
                      kLensFlarePreviewSide, 1.0);
    record.outRect = record.inRect;
    ReserveLensFlarePreview();
  }
}

// The whole filter rectangle out, its first row in.
void RequestWholeRectangle(abi::FilterRecord& record) {
  record.outRect = record.filterRect;
  record.inRect = record.filterRect;
  // The bottom edge is exclusive, so top + 1 means one row: a filter rectangle from 40 to 540 asks
  // for input rows 40 to 41.
  record.inRect.bottom = static_cast<std::int16_t>(record.inRect.top + 1);
}

// Checks the mode, then fills in rectangles, planes and padding for the first continue call, and
// makes the workers. The mode check comes first so that an unsupported image leaves the request
// untouched.
void Start(LensFlareEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (record.imageMode != kModeRGB && record.imageMode != kModeRGB16 && record.imageMode != kModeRGB32) {
    engine.result = kResultBadMode;
    return;
  }
  if (!engine.showDialog) RequestWholeRectangle(record);
  if (record.haveMask) {
    record.maskRate = record.inputRate;
    record.maskRect = record.isFloating ? record.outRect : record.inRect;
  }
  record.inLoPlane = record.outLoPlane = 0;
  // Plane numbers are inclusive and start at 0, so three planes give 0 to 2.
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
  if (!record.isFloating && record.inLayerPlanes != 0 &&
      (record.inTransparencyMask != 0 || record.inLayerMasks != 0 || record.inInvertedLayerMasks != 0)) {
    // On a layer the input range is counted from the layer's own planes and masks: 3 colour planes
    // plus 1 transparency plane give a high plane of 3. The output range keeps the value set
    // above.
    record.inHiPlane = static_cast<std::int16_t>(record.inLayerPlanes + record.inTransparencyMask +
                                                 record.inLayerMasks + record.inInvertedLayerMasks - 1);
  }
  constexpr auto kNoPixelsBeyond = static_cast<std::int16_t>(abi::EdgeMode::None);
  record.inputPadding = record.outputPadding = record.maskPadding = kNoPixelsBeyond;
  // Prepare or an earlier Start may have left a set here, so it is destroyed before the pointer is
  // overwritten. The new set belongs to the engine until Finish or the next Prepare.
  DestroyWorkerSet(engine.workers);
  engine.workers = CreateCoreWorkerSet(static_cast<std::int16_t>(sizeof(CompositeJob)));
  if (!engine.workers) engine.result = kResultOutOfMemory;
}

// The preview converts through the colour-space suite, which goes back to the host when the dialog is over.
std::int16_t RunDialogWithColourSpace(LensFlareEngine& engine) {
  const Tarvo::ScopedSuite<abi::ColorSpaceSuite> colourSpace(engine.record->basicSuite, Tarvo::kColorSpaceSuite);
  engine.colorSpace = colourSpace.get();
  const std::int16_t outcome = RunLensFlareDialog();
  // The suite is borrowed for the length of this scope. The pointer is cleared before the scoped
  // object lets the suite go, so the engine never keeps a stale one.
  engine.colorSpace = nullptr;
  return outcome;
}

// Runs on the first continue call when a dialog is wanted. Confirming clears showDialog and asks
// for the full rectangle, so the next continue call renders; any other outcome collapses the
// rectangles to zero height and sets an error or cancel result.
void RunDialog(LensFlareEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const std::int16_t outcome = RunDialogWithColourSpace(engine);
  if (outcome != kResultOk) {
    record.inRect.bottom = record.inRect.top;
    record.outRect.bottom = record.outRect.top;
    record.maskRect = record.inRect;
    engine.result = outcome == kResultOutOfMemory ? kResultOutOfMemory : kResultCancel;
    return;
  }
  engine.showDialog = false;
  RequestWholeRectangle(record);
  // An empty mask rectangle stays empty, so no mask is requested where there was none before.
  if (!Empty(record.maskRect)) record.maskRect = record.outRect;
  // The preview may have lowered the sampling rate. The final render needs one sample per pixel,
  // which is 1.0 in fixed point.
  record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
  engine.result = kResultOk;
}

void Render(LensFlareEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const LensFlareParams params = LoadParameters(record, kLensFlareDefaults);
  FlareRenderTarget target{};
  target.lensType = params.lensType;
  target.height = record.filterRect.bottom - record.filterRect.top;
  target.width = record.filterRect.right - record.filterRect.left;
  target.rowStep = record.outRowBytes;
  target.columnStep = record.outColumnBytes;
  target.depth = record.depth;
  target.pixels = record.outData;
  // Stored brightness is a percentage, while the renderers work with a factor: 150 becomes 1.5.
  target.brightness = static_cast<float>(params.brightness) / 100.0f;
  target.centreX = params.centreX;
  target.centreY = params.centreY;
  RenderLensFlare(engine, target);
  if (engine.result == kResultOutOfMemory) return;
  // Empty rectangles tell the host that no further continue call is needed. This also happens
  // after a cancelled render, but not after running out of memory, which returns above.
  record.inRect = abi::Rect16{};
  record.outRect = record.inRect;
  if (record.haveMask) record.maskRect = record.inRect;
}

void Continue(LensFlareEngine& engine) {
  if (engine.showDialog) {
    RunDialog(engine);
  } else {
    Render(engine);
  }
}

void Finish(LensFlareEngine& engine) {
  engine.showDialog = false;
  DestroyWorkerSet(engine.workers);
  engine.workers = nullptr;
  // The script write supplies the final result of the run and replaces whatever the engine held.
  engine.result = Keys::WriteToHost(engine);
  FreeProfiles(engine);
}

LensFlareEngine* EngineOf(std::intptr_t* data) {
  return EngineInSlot<LensFlareEngine>(data, [](LensFlareEngine& made) {
    // The position of a code equals the lens type value paired with it in kKeys, so the two lists
    // must stay in the same order.
    made.lensCodes = {abi::MakeFourCC("Zm  "), abi::MakeFourCC("PnVs"), abi::MakeFourCC("Nkn "),
                      abi::MakeFourCC("Nkn1")};
    CopyHypotTable(made.hypot);
  });
}

}  // namespace

// Gives the number of samples in a profile. For a width of 1000, brightness 0.5 and 1 both give
// 16000, and brightness 3 gives 30000. A width of zero or less gives 0.
std::int32_t LensFlareProfileLength(std::int32_t width, float brightness) {
  const float samples = brightness > 1.0f ? brightness * static_cast<float>(width) * kLongProfileSamples
                                          : static_cast<float>(width * kShortProfileSamples);
  // The cap keeps the float within the range of the integer cast, where a larger value would be
  // undefined behaviour.
  return samples > 0 ? static_cast<std::int32_t>(std::min(samples, static_cast<float>(INT32_MAX / 2))) : 0;
}

// Sets up zeroed profiles, runs the chosen lens and frees the profiles again. The result is both
// returned and left in engine.result, where Render looks for it.
std::int16_t RenderLensFlare(LensFlareEngine& engine, const FlareRenderTarget& target) {
  engine.result = kResultOk;
  engine.height = target.height;
  engine.width = target.width;
  engine.profileLength = LensFlareProfileLength(target.width, target.brightness);
  try {
    const auto length = static_cast<std::size_t>(engine.profileLength);
    engine.red.assign(length, 0);
    engine.green.assign(length, 0);
    engine.blue.assign(length, 0);
    engine.spare.assign(length, 0);
    engine.profileUsed = 0;
  } catch (const std::bad_alloc&) {
    // If a later buffer fails, the earlier ones are already allocated, so all four are released
    // together.
    FreeProfiles(engine);
    engine.result = kResultOutOfMemory;
    return engine.result;
  }
  // The engine keeps its own copy and the lenses draw from that. The same field holds the dialog's
  // working lens type and centre, which LensFlareCommitParams reads back.
  engine.target = target;
  switch (static_cast<LensType>(target.lensType)) {
    case LensType::Zoom:
      RenderZoomLensFlare(engine.target, engine);
      break;
    case LensType::MoviePrime:
      RenderMoviePrimeFlare(engine.target, engine);
      break;
    case LensType::Prime35:
      RenderPrime35Flare(engine.target, engine);
      break;
    case LensType::Prime105:
      RenderPrime105Flare(engine.target, engine);
      break;
    // An unknown lens type draws nothing and still counts as success.
    default:
      break;
  }
  FreeProfiles(engine);
  // Any failure a lens leaves behind is reported as a cancel, whatever its own code was.
  if (engine.result != kResultOk) engine.result = kResultCancel;
  return engine.result;
}

void LensFlareMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  LensFlareEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

LensFlareEngine* CurrentLensFlareEngine() { return gLensFlareEngine; }

// Loads the working values from the defaults or from the record. Brightness goes to
// workingBrightness as a percentage; target.brightness, the factor, is not touched. Without an
// engine or record it does nothing.
void LensFlareResetParams(bool defaults) {
  LensFlareEngine* engine = CurrentLensFlareEngine();
  if (!engine || !engine->record) return;
  const LensFlareParams params = defaults ? kLensFlareDefaults : LoadParameters(*engine->record, kLensFlareDefaults);
  engine->workingBrightness = params.brightness;
  engine->target.lensType = params.lensType;
  engine->target.centreX = params.centreX;
  engine->target.centreY = params.centreY;
}

void LensFlareCommitParams() {
  LensFlareEngine* engine = CurrentLensFlareEngine();
  if (!engine || !engine->record) return;
  // Loading the record first keeps any field that is not overwritten below. Brightness is clamped
  // to its limits here, while lens type and centre are stored as they are.
  LensFlareParams params = LoadParameters(*engine->record, kLensFlareDefaults);
  params.brightness = std::clamp(engine->workingBrightness, kLensFlareMinBrightness, kLensFlareMaxBrightness);
  params.lensType = engine->target.lensType;
  params.centreX = engine->target.centreX;
  params.centreY = engine->target.centreY;
  StoreParameters(*engine->record, params);
}

void ReserveLensFlarePreview() {
  LensFlareEngine* engine = CurrentLensFlareEngine();
  if (!engine) return;
  ReservePreviewSpace(engine->record, &engine->result);
}

}  // namespace Project
