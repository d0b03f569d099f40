/*
 * Runs De-Interlace through the host's calls: settles the parameters, shows the dialog if wanted,
 * then walks the planes from top to bottom in overlapping bands. Start requests the first band;
 * Continue processes the requested rectangle, lets MoveBand choose the next one and calls
 * advanceState for it. The loop ends when MoveBand requests an empty rectangle or gState.result is
 * no longer kResultOk. The script callbacks, the dialog runner and the steps share gState, so two
 * runs cannot be interleaved.
 */
#include <algorithm>
#include <cstdint>

#include "abi/image_mode.h"
#include "filters/common/engine_result.h"
#include "filters/common/engine_slot.h"
#include "filters/common/engine_steps.h"
#include "filters/common/filter_dialog.h"
#include "filters/common/parameter_handle.h"
#include "filters/common/script_keys.h"
#include "filters/common/tile_requests.h"
#include "filters/deinterlace/deinterlace.h"
#include "filters/deinterlace/deinterlace_band.h"
#include "filters/deinterlace/p_filter_deinterlace.h"
#include "host/engine_services/filter_rect.h"
#include "host/engine_services/script_params.h"

namespace Project {

namespace {

// The engine keeps no block: its state is rewritten at every call, for one run at a time.
struct DeinterlaceState {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  // Counts on across all planes of a run; Start sets it back to 0.
  std::int32_t progressDone = 0;
  // Set by the parameters step, replaced by the script's play mode in ReadKeys and cleared by
  // Finish, so a repeated run without a new parameters step does not inherit the dialog.
  bool showDialog = false;
};

DeinterlaceState gState;

// Progress grows by two rows a band.
constexpr std::int32_t kProgressPerBand = 2;
// A duplicating band reads the kept row beside each pair; an interpolating one the kernel's four kept rows.
constexpr std::int32_t kDuplicationBand = 3;
constexpr std::int32_t kInterpolationBand = 7;

// The numbers repeat the values of DeinterlaceField and DeinterlaceFill, so both places have to
// change together.
constexpr auto kKeys = ScriptKeys{
    Enumerated{"IntE", &DeinterlaceParams::eliminate, {EnumCode{"ElmO", 4}}, EnumCode{"ElmE", 5}},
    Enumerated{"IntC", &DeinterlaceParams::create, {EnumCode{"CrtD", 6}}, EnumCode{"CrtI", 7}},
};

DeinterlaceParams Parameters(const abi::FilterRecord& record) { return LoadParameters(record, kDeinterlaceDefaults); }

bool Interpolates(const DeinterlaceParams& params) {
  // Whatever is not Duplication counts as interpolation, which matches the cast in Continue. If
  // the two disagreed, the height of the requested band would not fit the rows that Process reads.
  return params.create != static_cast<std::int32_t>(DeinterlaceFill::Duplication);
}

bool EnsureParameters(abi::FilterRecord& record) {
  if (HasParameters(record)) return true;
  if (CreateParameters(record, kDeinterlaceDefaults)) return true;
  gState.result = kResultOutOfMemory;
  return false;
}

bool ReadKeys(void*, abi::DescriptorParameters* descriptor, abi::ReadDescriptor* token, std::int16_t* status) {
  gState.showDialog = descriptor->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  // Prepare passes null as the callback's first argument, so the record has to come from gState.
  abi::FilterRecord& record = *gState.record;
  DeinterlaceParams params = Parameters(record);
  const bool read = ReadScriptKeys(kKeys, *descriptor, *token, params, *status);
  StoreParameters(record, params);
  return read;
}

bool WriteKeys(void*, abi::DescriptorParameters* descriptor, abi::WriteDescriptor* token, std::int16_t* status) {
  descriptor->recordMode = 0;
  return WriteScriptKeys(kKeys, *descriptor, *token, Parameters(*gState.record), *status);
}

// The first band of a plane: the filter's top rows, as many as the band reads.
void RequestFirstBand(abi::FilterRecord& record, std::int16_t plane) {
  const abi::Rect16& filter = record.filterRect;
  const std::int32_t rows = Interpolates(Parameters(record)) ? kInterpolationBand : kDuplicationBand;
  SetFilterRect(&record.inRect, filter.left, filter.top, filter.right,
                std::min<std::int32_t>(filter.bottom, filter.top + rows));
  record.inLoPlane = record.inHiPlane = plane;
  record.outLoPlane = record.outHiPlane = plane;
  // Input and output cover the same rows, so a row number within a band means the same image row
  // in both buffers.
  record.outRect = record.inRect;
}

void Prepare(abi::FilterRecord& record) {
  if (!EnsureParameters(record)) return;
  std::int16_t status = 0;
  ReadScriptParams(nullptr, record.handleProcs, record.descriptorParameters, &ReadKeys, &status);
  if (status != 0) {
    gState.result = status;
    return;
  }
  if (gState.showDialog) RunDeinterlaceDialog();
  record.bufferSpace = 0;
}

void Start(abi::FilterRecord& record) {
  gState.progressDone = 0;
  RequestFirstBand(record, 0);
}

// Moves the band down, to the next plane after the last band of a plane, or asks for nothing after the last plane.
void MoveBand(abi::FilterRecord& record, const DeinterlaceParams& params, bool first) {
  const abi::Rect16& filter = record.filterRect;
  const bool interpolate = Interpolates(params);
  const bool odd = params.eliminate == static_cast<std::int32_t>(DeinterlaceField::Odd);
  // The odd field's first band starts at row 0, which is thrown away. One step to row 1 puts the
  // kept rows at the band's even positions, where the kernel reads them; after that, and for the
  // even field from the start, a step of 2 keeps them there.
  const std::int32_t step = first && interpolate && odd ? 1 : 2;
  const std::int32_t top = record.inRect.top + step;
  const std::int32_t bottom = std::min<std::int32_t>(record.inRect.bottom + step, filter.bottom);
  // A later interpolating band writes from its row 2 on, so it is requested only if that row
  // exists. With ten rows and the even field the tops are 0, 2, 4 and 6; a band at 8 would start
  // writing at row 10, so the plane ends.
  const bool planeGoesOn = interpolate ? top + 2 < filter.bottom : top < filter.bottom;
  if (planeGoesOn) {
    SetFilterRect(&record.inRect, record.inRect.left, top, record.inRect.right, bottom);
  } else if (record.inHiPlane >= record.planes - 1) {
    SetFilterRect(&record.inRect, 0, 0, 0, 0);
  } else {
    RequestFirstBand(record, static_cast<std::int16_t>(record.inHiPlane + 1));
  }
  record.outRect = record.inRect;
}

void Continue(abi::FilterRecord& record) {
  const DeinterlaceParams params = Parameters(record);
  const abi::Rect16& filter = record.filterRect;
  // Ten rows in three planes make 30, which duplication reaches with five bands of two in each
  // plane.
  const std::int32_t total = static_cast<std::int32_t>(record.planes) * (filter.bottom - filter.top);
  const std::int32_t sampleBytes = record.depth / 8;
  while (gState.result == kResultOk && AnythingRequested(record)) {
    if (record.abortProc && record.abortProc()) {
      gState.result = kResultStopped;
      break;
    }
    gState.progressDone += kProgressPerBand;
    if (record.progressProc) record.progressProc(gState.progressDone, total);

    // Has to be taken before MoveBand changes inRect, since MoveBand needs to know which band it
    // is leaving.
    const bool first = record.inRect.top == filter.top;
    if (record.inData && record.outData) {
      // rowsInside is measured to the filter's bottom, not to the end of the request. A band at
      // row 6 of ten gets 4, so its reads of rows 4 and 6 both fall back on row 2.
      const DeinterlaceBand band{
          static_cast<const std::uint8_t*>(record.inData),
          record.inRowBytes,
          record.inColumnBytes > 0 ? record.inColumnBytes : sampleBytes,
          static_cast<std::uint8_t*>(record.outData),
          record.outRowBytes,
          record.outColumnBytes > 0 ? record.outColumnBytes : sampleBytes,
          filter.right - filter.left,
          filter.bottom - record.inRect.top,
          first,
          static_cast<DeinterlaceField>(params.eliminate == 4 ? 4 : 5),
          static_cast<DeinterlaceFill>(params.create == 6 ? 6 : 7),
      };
      if (!ProcessDeinterlaceBand(band, record.depth)) {
        gState.result = kResultBadSelector;
        break;
      }
    }
    MoveBand(record, params, first);
    if (AnythingRequested(record)) gState.result = record.advanceState();
  }
}

void Finish(abi::FilterRecord& record) {
  gState.showDialog = false;
  std::int16_t status = 0;
  WriteScriptParams(nullptr, record.handleProcs, record.descriptorParameters, &WriteKeys, &status);
  gState.result = status;
}

}  // namespace

void DeinterlaceMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t*, std::int16_t* result) {
  // The state is the module's own and needs no slot.
  RunEngineCall(selector, &gState, record, result,
                EngineSteps{[&] {
                              gState.showDialog = true;
                              EnsureParameters(*record);
                            },
                            [&] { Prepare(*record); }, [&] { Start(*record); }, [&] { Continue(*record); },
                            [&] { Finish(*record); }});
}

abi::FilterRecord* CurrentDeinterlaceRecord() { return gState.record; }

void RunDeinterlaceDialog() {
  gState.result = RunCurrentFilterDialog<PFilterDeinterlace>() ? kResultOk : kResultCancelled;
}

}  // namespace Project
