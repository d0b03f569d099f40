/*
 * Connects the host's filter calls to Smart Blur: SmartBlurMain takes the engine from the data
 * slot and hands RunEngineCall five steps to run by selector. The parameter handle in the record
 * is where they meet: defaults, script and dialog write to it, and the steps load it back into
 * `working`. Prepare sets the memory share and settles whether the dialog is wanted, Start
 * requests one row, Continue shows the dialog and then processes the whole filter rectangle in one
 * call, and Finish writes the script. Failures travel in `engine.result`.
 */
#include <cstdint>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_script.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/preview_state.h"
#include "filters/common/script_keys.h"
#include "filters/smartblur/p_filter_smart_blur.h"
#include "filters/smartblur/smart_blur.h"
#include "filters/smartblur/smart_blur_core.h"
#include "host/engine_services/filter_rect.h"
#include "os/fixed_point.h"

namespace Project {

namespace {

SmartBlurEngine*& gSmartBlurEngine = CurrentEngine<SmartBlurEngine>();

// Prepare keeps a quarter of the host's memory for the strips; each strip is planned in half of that, and the strips
// that run at once on the workers share three quarters of it.
constexpr std::int32_t kBudgetShare = 4;
constexpr std::int32_t kStripShare = 2;
// The 64-bit type widens `bufferSpace` before the multiply. Three quarters also stays above the
// half planned for one strip, as SmartBlurRun asks of `bandBudget`.
constexpr std::int64_t kBandShareOfFour = 3;

constexpr auto kKeys = ScriptKeys{
    PinnedFloat<SmartBlurParams>{"Rds ", &SmartBlurParams::radius, kSmartBlurMinRadius, kSmartBlurMaxRadius},
    PinnedFloat<SmartBlurParams>{"Thsh", &SmartBlurParams::threshold, kSmartBlurMinThreshold, kSmartBlurMaxThreshold},
    Enumerated{"SmBQ", &SmartBlurParams::quality, {EnumCode{"SBQM", 15}, EnumCode{"SBQH", 40}}, EnumCode{"SBQL", 5}},
    Enumerated{"SmBM", &SmartBlurParams::mode, {EnumCode{"SBME", 1}, EnumCode{"SBMO", 2}}, EnumCode{"SBMN", 0}},
};

bool ReadKeys(void* block, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<SmartBlurEngine*>(block);
  // Replaces what Prepare chose, so a script played in another mode also drops the dialog that
  // fresh defaults had asked for.
  engine.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  const bool read = ReadScriptKeys(kKeys, *descriptor, *token, engine.working, *status);
  // Stored whatever the read answered; Prepare loads the handle again afterwards.
  StoreParameters(*engine.record, engine.working);
  return read;
}

bool WriteKeys(void* block, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  auto& engine = *static_cast<SmartBlurEngine*>(block);
  descriptor->recordMode = 0;
  return WriteScriptKeys(kKeys, *descriptor, *token, LoadParameters(*engine.record, engine.working), *status);
}

// On failure the result is already set and `working` keeps its old values, so the caller only has
// to return.
bool MakeDefaultParameters(SmartBlurEngine& engine) {
  if (!CreateParameters(*engine.record, kSmartBlurDefaults)) {
    engine.result = kResultOutOfMemory;
    return false;
  }
  engine.working = kSmartBlurDefaults;
  return true;
}

void Parameters(SmartBlurEngine& engine) {
  if (!HasParameters(*engine.record) && !MakeDefaultParameters(engine)) return;
  // Parameters that already exist are kept. The flag lasts until Continue unless a script's play
  // mode replaces it in ReadKeys.
  engine.showDialog = true;
  if (!engine.record->advanceState) engine.result = kResultMissingService;
}

void Prepare(SmartBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!HasParameters(record)) {
    if (!MakeDefaultParameters(engine)) return;
    engine.showDialog = true;
    if (!record.advanceState) {
      engine.result = kResultMissingService;
      return;
    }
  }
  // ReadKeys reads the script over `working`, so that must first hold the stored values; the
  // second load picks up what ReadKeys stored.
  engine.working = LoadParameters(record, engine.working);
  const std::int16_t status = ReadEngineScript(engine, &ReadKeys);
  if (status != 0) {
    engine.result = status;
    return;
  }
  engine.working = LoadParameters(record, engine.working);
  // Needed again for a record that arrived with parameters, which skips the test above.
  if (!record.advanceState) {
    engine.result = kResultMissingService;
    return;
  }
  // SmartBlurProcessRect derives both budgets from this field: a `maxSpace` of 64 MB gives 16 MB
  // here, 8 MB to plan one strip and 12 MB for the strips that run at once.
  record.bufferSpace = record.maxSpace / kBudgetShare;
  if (engine.showDialog) ReserveSmartBlurPreview();
}

// The first row of the filter rectangle, every plane, edges replicated.
void RequestFirstRow(abi::FilterRecord& record) {
  const abi::Rect16& filter = record.filterRect;
  record.inLoPlane = record.outLoPlane = 0;
  // SmartBlurProcessRect counts the planes from this range: three planes give 0 to 2, and 2 - 0 +
  // 1 is 3 again.
  record.inHiPlane = record.outHiPlane = static_cast<std::int16_t>(record.planes - 1);
  const auto replicate = static_cast<std::int16_t>(abi::EdgeMode::Replicate);
  record.inputPadding = record.outputPadding = record.maskPadding = replicate;
  SetFilterRect(&record.outRect, filter.left, filter.top, filter.right, filter.top + 1);
  record.inRect = record.outRect;
}

void Start(SmartBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  RequestFirstRow(record);
  if (record.haveMask) record.maskRect = record.inRect;
}

void Continue(SmartBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const bool cancelled = engine.showDialog && RunSmartBlurDialog() != kResultOk;
  // Released whether the dialog was confirmed or cancelled, and before the full run needs its
  // working memory.
  engine.previewMemory.reset();
  if (cancelled) {
    record.inRect.bottom = record.inRect.top;
    record.outRect.bottom = record.outRect.top;
    engine.result = kResultCancelled;
    return;
  }
  // Must be cleared before SmartBlurProcessRect, which passes it on as `preview`: left set, the
  // core would take the buffers to hold the whole rectangle and ask for no strip.
  engine.showDialog = false;
  engine.previewRun = false;
  // A confirmed dialog has put its values in the handle.
  engine.working = LoadParameters(record, engine.working);
  record.inputRate = record.maskRate = Tarvo::os::kFixedOne;
  RequestFirstRow(record);
  if (record.haveMask) {
    record.maskRect = record.inRect;
    record.maskRect.bottom = record.maskRect.top;
  }
  const abi::Rect16& filter = record.filterRect;
  SmartBlurProcessRect(engine, filter.bottom - filter.top, filter.right - filter.left);
  // Empty rectangles tell the host that nothing is left to fetch or deliver; they are set after a
  // failed run too, whose status stays in `engine.result`.
  SetFilterRect(&record.inRect, 0, 0, 0, 0);
  record.outRect = record.inRect;
}

void Finish(SmartBlurEngine& engine) {
  engine.previewMemory.reset();
  engine.showDialog = false;
  engine.previewRun = false;
  engine.result = WriteEngineScript(engine, &WriteKeys);
}

SmartBlurEngine* EngineOf(std::intptr_t* data) { return EngineInSlot<SmartBlurEngine>(data); }

}  // namespace

void SmartBlurMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
  SmartBlurEngine* engine = EngineOf(data);
  RunEngineCall(selector, engine, record, result,
                EngineSteps{[&] { Parameters(*engine); }, [&] { Prepare(*engine); }, [&] { Start(*engine); },
                            [&] { Continue(*engine); }, [&] { Finish(*engine); }});
}

SmartBlurEngine* CurrentSmartBlurEngine() { return gSmartBlurEngine; }

void SmartBlurProcessRect(SmartBlurEngine& engine, std::int32_t rows, std::int32_t columns) {
  abi::FilterRecord& record = *engine.record;
  // A single row comes back unchanged. A single column still has its outer rows copied, and its edges drawn.
  if (rows < 2) {
    engine.result = kResultOk;
    return;
  }
  const SmartBlurRun run{&engine,           rows,
                         columns,           record.outHiPlane - record.outLoPlane + 1,
                         engine.working,    record.bufferSpace / kStripShare,
                         engine.showDialog, record.bufferSpace * kBandShareOfFour / 4};
  engine.result = SmartBlurCore(run);
}

// With `defaults` only the handle changes, and `working` keeps its values until the next load.
// Without an engine or record nothing happens.
void SmartBlurResetParams(bool defaults) {
  if (gSmartBlurEngine && gSmartBlurEngine->record) {
    StoreParameters(*gSmartBlurEngine->record, defaults ? kSmartBlurDefaults : gSmartBlurEngine->working);
  }
}

// Only a confirmed dialog has `working` written to the handle, which is where Continue reads it.
std::int16_t RunSmartBlurDialog() {
  if (!RunCurrentFilterDialog<PFilterSmartBlur>()) return kResultCancelled;
  SmartBlurResetParams(false);
  return kResultOk;
}

void ReserveSmartBlurPreview() {
  if (gSmartBlurEngine) ReservePreviewSpace(gSmartBlurEngine->record, &gSmartBlurEngine->result);
}

}  // namespace Project
