/*
 * Answers the host's selectors for BMP: BmpFormatMain obtains the working state and hands the step
 * table to the common runner. Options start in the script keys or the dialog, gather in the state,
 * and are then copied to the header record in the per-document handle, which PlanBmpForState
 * checks against the image. Estimating, writing and recording work from that record, so it has to
 * exist before they use it. Failures travel in the state's result, and the transfer helpers
 * release the buffers and the stream when a read or write ends or fails to start.
 */
#include "formats/bmp/bmp_format.h"

#include "abi/image_mode.h"
#include "abi/results.h"
#include "formats/common/format_steps.h"

namespace Project {
namespace {

constexpr std::uint32_t kKeyFlip = abi::MakeFourCC("FlpV");
constexpr std::uint32_t kPlatformOs2 = abi::MakeFourCC("OS2 ");
constexpr std::uint32_t kPlatformWindows = abi::MakeFourCC("Win ");

// Run lengths exist for 8 and 4 bits alone, so a request at another depth is dropped without an
// error: compress at 24 bits gives None.
BmpCompression CompressionFor(bool compress, std::uint16_t bitCount) {
  if (!compress) return BmpCompression::None;
  if (bitCount == 8) return BmpCompression::Rle8;
  if (bitCount == 4) return BmpCompression::Rle4;
  return BmpCompression::None;
}

// Fills the state, from which the options are taken, and the header record, which the plan below
// needs. The record is dereferenced untested; GetBmpFormatOptions obtains it before it passes this
// callback on.
bool ReadBmpScriptKeys(void* opaque, abi::DescriptorParameters& parameters, abi::ReadDescriptor token,
                       std::int16_t& status) {
  auto& state = *static_cast<BmpFormatState*>(opaque);
  BmpHeaderInfo& info = *BmpHeaderOf(state);
  const abi::ReadDescriptorProcs& procs = *parameters.readProcs;
  state.showDialog = parameters.playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  // Keys that a recording leaves out stand for their defaults, not for whatever the last document chose.
  info.compression = BmpCompression::None;
  info.os2 = info.flip = false;
  state.compress = state.os2 = state.topDown = false;
  state.depthCode = BmpDepthCode::Bits32;
  info.bitCount = 32;

  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  // Status is tested first, so no further key is fetched after a failed read. Keys other than the
  // four below are passed over.
  while (status == kNoError && procs.getKey(token, &key, &type, &flags)) {
    if (key == kKeyDepth) {
      abi::DescriptorEnum value = 0;
      status = procs.getEnumerated(token, &value);
      // A depth value that no layout carries leaves the 32-bit default in place.
      if (const BmpLayout* layout = FindBmpLayoutByScriptValue(value); status == kNoError && layout != nullptr) {
        state.depthCode = layout->code;
        info.bitCount = layout->bitCount;
      }
    } else if (key == kKeyCompression) {
      abi::Boolean value = 0;
      status = procs.getBoolean(token, &value);
      state.compress = value != 0;
    } else if (key == kKeyFlip) {
      abi::Boolean value = 0;
      status = procs.getBoolean(token, &value);
      state.topDown = info.flip = value != 0;
    } else if (key == kKeyPlatform) {
      abi::DescriptorEnum value = 0;
      status = procs.getEnumerated(token, &value);
      // Any platform value other than the OS/2 one counts as Windows.
      state.os2 = info.os2 = value == kPlatformOs2;
    }
  }
  // The run-length code follows from the depth, whatever order the keys came in.
  info.compression = info.os2 ? BmpCompression::None : CompressionFor(state.compress, info.bitCount);
  // GetBmpFormatOptions copies bitDepth back into the record, so it must agree with the depth even
  // when no dialog runs.
  state.bitDepth = static_cast<std::int16_t>(info.bitCount);
  if (PlanBmpForState(state, true, true) != BmpPlanResult::Fits) {
    if (parameters.playMode == static_cast<std::int16_t>(abi::PlayMode::Silent)) {
      // The refusal goes into the state's result while status stays clean, which is why
      // GetBmpFormatOptions tests both.
      state.result = kNotSupported;
    } else {
      state.showDialog = 1;
    }
  }
  return status == kNoError;
}

bool WriteBmpScriptKeys(void* opaque, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                        std::int16_t& status) {
  auto& state = *static_cast<BmpFormatState*>(opaque);
  const BmpHeaderInfo& info = *BmpHeaderOf(state);
  const abi::WriteDescriptorProcs& procs = *parameters.writeProcs;
  parameters.recordMode = 0;
  // A failed put does not stop the later ones; the last failure is the one kept.
  auto keep = [&](abi::HostResult put) {
    if (put != kNoError) status = put;
  };
  keep(procs.putEnumerated(token, kKeyPlatform, kKeyPlatform, info.os2 ? kPlatformOs2 : kPlatformWindows));
  const BmpLayout* layout = FindBmpLayout(state.depthCode);
  // The fallback equals the reader's default depth, 32 bits.
  keep(procs.putEnumerated(token, kKeyDepth, kKeyDepth, layout ? layout->scriptValue : abi::MakeFourCC("BD32")));
  // ReadBmpScriptKeys forces OS/2 files to None, so the key would have no effect there. What is
  // recorded is the compression in force, not the request.
  if (!info.os2) keep(procs.putBoolean(token, kKeyCompression, IsRunLength(info.compression)));
  // Left out when false, because the reader resets flip before it looks at the keys.
  if (info.flip) keep(procs.putBoolean(token, kKeyFlip, 1));
  return status == kNoError;
}

// Designated initialisers must follow the order in which FormatSteps declares its members. The
// options start needs a wrapper because GetBmpFormatOptions returns its result instead of storing
// it.
constexpr FormatSteps<BmpFormatState> kBmpSteps{
    .beforePrepare = &ReleaseBmpTransfer,
    .readStart = &BmpReadStart,
    .readContinue = &BmpReadContinue,
    .readFinish = &EndBmpTransfer,
    .optionsStart = [](BmpFormatState& state) { state.result = GetBmpFormatOptions(state); },
    .optionsFinish = &BmpOptionsFinish,
    .estimateStart = &BmpEstimateStart,
    .estimateFinish = &BmpEstimateFinish,
    .writeStart = &BmpWriteStart,
    .writeContinue = &BmpWriteContinue,
    .writeFinish = &BmpWriteFinish,
};

}  // namespace

// Null means that the document has no record yet; callers that can run that early test for it.
BmpHeaderInfo* BmpHeaderOf(BmpFormatState& state) { return HandleData<BmpHeaderInfo>(state.record->perDocumentHandle); }

// Needs an existing record. CannotHold is also stored in the state's result, so a caller may
// ignore the return value and look there.
BmpPlanResult PlanBmpForState(BmpFormatState& state, bool forWrite, bool fromScript) {
  abi::FormatRecord& record = *state.record;
  BmpHeaderInfo& info = *BmpHeaderOf(state);
  const ColourTables tables = TablesOf(record);
  const BmpImageFacts image{static_cast<abi::ImageMode>(record.imageMode),
                            record.rows,
                            record.columns,
                            record.imageHRes,
                            record.imageVRes,
                            &tables};
  const bool runLength = IsRunLength(info.compression);
  // While keys are read, the choice is the raw request: compress at 24 bits is still true here
  // although the record already says None. Later calls take what the record holds.
  const BmpChoice choice = fromScript ? BmpChoice{state.compress, state.topDown} : BmpChoice{runLength, info.flip};
  const BmpPlanResult plan = PlanBmpHeader(image, choice, forWrite, info, state.palette, state.fileRowBytes);
  if (plan == BmpPlanResult::CannotHold) state.result = kNotSupported;
  return plan;
}

// Settles the options in a fixed order: record, script keys, dialog, copy to the record, plan.
FormatResult GetBmpFormatOptions(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  bool fresh = false;
  BmpHeaderInfo* info = DocumentRecord<BmpHeaderInfo>(record, fresh);
  if (info == nullptr) return kMemoryFull;

  // Stands when no script parameters arrive; otherwise ReadBmpScriptKeys replaces it according to
  // the play mode.
  state.showDialog = 1;
  std::int16_t status = kNoError;
  ReadScriptParams(&state, record, &ReadBmpScriptKeys, status);
  if (status != kNoError) return status;
  if (state.result != kNoError) return state.result;  // the keys did not fit a silent run

  const bool silent = record.descriptorParameters != nullptr &&
                      record.descriptorParameters->playMode == static_cast<std::int16_t>(abi::PlayMode::Silent);
  if (state.showDialog) {
    // A silent run must not open a dialog, even if the keys did not settle the options.
    if (silent) return kNotSupported;
    if (!state.dialog.Run()) return kUserCancelled;
  }

  info->os2 = state.os2;
  info->bitCount = static_cast<std::uint16_t>(state.bitDepth);
  info->flip = state.topDown;
  info->compression = CompressionFor(state.compress, info->bitCount);
  // Layouts with fixed channels overrule the line above: R5G6B5 ends as BitFields whether or not
  // compress is set, while Bits8 with compress keeps Rle8.
  if (const BmpLayout* layout = FindBmpLayout(state.depthCode); layout != nullptr && layout->setsChannels) {
    info->compression = layout->compression;
    std::copy_n(layout->channels.masks, 4, info->masks);
    state.channels = layout->channels;
  }
  PlanBmpForState(state, false, false);
  return state.result;
}

void BmpOptionsFinish(BmpFormatState& state) {
  if (BmpHeaderOf(state) == nullptr) return;
  std::int16_t status = kNoError;
  WriteScriptParams(&state, *state.record, &WriteBmpScriptKeys, status);
  state.result = status;
}

void BmpEstimateStart(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  if (BmpHeaderOf(state) == nullptr) {
    state.result = GetBmpFormatOptions(state);
    if (state.result != kNoError) return;
  }
  // Fetched only now, since the options call above may have just created the record.
  BmpHeaderInfo& info = *BmpHeaderOf(state);
  const BmpPlanResult plan = PlanBmpForState(state, false, false);
  // Rows of 300 bytes over a height of 50 give 15000. Without a fitting plan, four bytes a pixel
  // are assumed. Both products are formed in 64 bits, so large images do not overflow.
  const std::int64_t pixels = plan == BmpPlanResult::Fits ? std::int64_t{state.fileRowBytes} * info.height
                                                          : std::int64_t{record.rows} * record.columns * 4;
  info.fileLength += pixels + 56;
  StoreEstimate(record, info.fileLength);
  record.data = nullptr;
}

// Continues from the length that BmpEstimateStart left in the record, and gives no estimate if no
// record exists.
void BmpEstimateFinish(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  BmpHeaderInfo* info = BmpHeaderOf(state);
  if (info == nullptr) return;
  if (IsRunLength(info->compression)) info->fileLength += 2;
  StoreEstimate(record, info->fileLength);
}

void ReleaseBmpTransfer(BmpFormatState& state) {
  const abi::FormatRecord& record = *state.record;
  state.chunkBuffer.Release(record);
  state.rowBuffer.Release(record);
  CloseHostFileStream(state.stream);
}

void EndBmpTransfer(BmpFormatState& state) {
  state.record->data = nullptr;
  ReleaseBmpTransfer(state);
}

// Start functions may return an error with buffers or the stream half acquired; the cleanup
// happens here.
void StartBmpTransfer(BmpFormatState& state, FormatResult (*start)(BmpFormatState& state)) {
  state.result = start(state);
  if (state.result != kNoError) EndBmpTransfer(state);
}

const BmpHeaderInfo* BmpTransferHeader(BmpFormatState& state) {
  const BmpHeaderInfo* kept = BmpHeaderOf(state);
  // All three are needed to continue: the open stream, the document's record and the chunk buffer.
  // Callers must stop on null.
  if (state.stream == nullptr || kept == nullptr || state.chunkBuffer.address == nullptr) {
    state.result = kCannotReadFile;
    return nullptr;
  }
  return kept;
}

void BmpFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                   const FormatDialog& dialog) {
  RunFormatSelector<BmpFormatState>(record, dataSlot, result, dialog,
                                    [selector](BmpFormatState& state) { RunFormatStep(state, selector, kBmpSteps); });
}

}  // namespace Project
