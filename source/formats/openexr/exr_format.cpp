/*
 * Carries out the host's selectors for one OpenEXR document and moves its options between scripts,
 * the per-document handle and the options dialog. OpenExrFormatMain fills the creation defaults
 * once and then hands the selector to a single switch, which leaves its outcome in state.result.
 * The prepare, start, continue and finish steps share one OpenExrFormatState, so what a start step
 * opens is still there for the later ones. Pixel work goes on to the ExrRead and ExrWrite
 * functions; the finish steps for reading and for options record the choices for scripting.
 */
#include "formats/openexr/exr_format.h"

#include <algorithm>

#include "abi/image_mode.h"
#include "abi/properties.h"
#include "abi/results.h"

namespace Project {
namespace {

constexpr std::uint32_t kKeyAlpha = abi::MakeFourCC("AChn");
constexpr std::int32_t kMemoryRequest = 1'048'576;
constexpr FormatResult kNoBufferProcs = 1;

// Lets just 0, 1, 2, 4 and 5 through: 4 stays 4 (PIZ), while 3, 9 or -1 become 0. It serves both
// directions, so a kept 3 is also recorded as 0.
std::int32_t CompressionFromScript(std::int32_t value) {
  switch (value) {
    case 1:
    case 2:
    case 4:
    case 5:
      return value;
    default:  // 3 and anything unknown: none
      return static_cast<std::int32_t>(ExrCompression::None);
  }
}

// Unknown depths become 24, not the 16 that MakeExrInfo starts with: 32 stays 32, 8 gives 24.
std::int16_t DepthFromScript(std::int32_t value) {
  return value == 16 || value == 24 || value == 32 ? static_cast<std::int16_t>(value) : 24;
}

// Copies known keys into the document's options as they arrive, in any order; a key that comes
// twice leaves its last value. The per-document record must exist, which is why OpenExrOptions
// makes it first. Values stored before a failed read stay in the record.
bool ReadExrOptionKeys(void* opaque, abi::DescriptorParameters& parameters, abi::ReadDescriptor token,
                       std::int16_t& status) {
  auto& state = *static_cast<OpenExrFormatState*>(opaque);
  OpenExrFileInfo* info = ExrInfoOf(*state.record);
  if (info == nullptr) return false;
  // A play mode other than ShowDialog turns the dialog off here; OpenExrOptions may still overrule
  // this afterwards.
  state.showDialog = parameters.playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  const abi::ReadDescriptorProcs& procs = *parameters.readProcs;
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  while (status == kNoError && procs.getKey(token, &key, &type, &flags)) {
    // Other keys are passed over without fetching their value, so their type doesn't matter.
    if (key != kKeyAlpha && key != kKeyCompression && key != kKeyDepth) continue;
    std::int32_t value = 0;
    if ((status = procs.getInteger(token, &value)) != kNoError) break;
    if (key == kKeyAlpha) {
      // One key feeds the fields of both roles, since this function isn't told which role is
      // reading: 2 gives alphaMode 2 and transparency on, 0 turns both off.
      info->alphaMode = value;
      info->alphaAsTransparency = value != 0;
    } else if (key == kKeyCompression) {
      info->compression = CompressionFromScript(value);
    } else {
      info->bitsPerChannel = DepthFromScript(value);
    }
  }
  return status == kNoError;
}

bool RecordExrOptions(void* opaque, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                      std::int16_t& status, ExrRole role) {
  auto& state = *static_cast<OpenExrFormatState*>(opaque);
  const OpenExrFileInfo* info = ExrInfoOf(*state.record);
  if (info == nullptr) return false;
  parameters.recordMode = 0;
  const abi::WriteDescriptorProcs& procs = *parameters.writeProcs;
  // A put is still tried after an earlier one failed, but status keeps the first error.
  auto put = [&](std::uint32_t key, std::int32_t value) {
    const abi::HostResult r = procs.putInteger(token, key, value);
    if (status == kNoError) status = r;
  };
  if (role == ExrRole::Read) {
    put(kKeyAlpha, info->alphaAsTransparency ? 1 : 0);
  } else {
    put(kKeyDepth, info->bitsPerChannel);
    put(kKeyCompression, CompressionFromScript(info->compression));
    put(kKeyAlpha, info->alphaMode);
  }
  return status == kNoError;
}

bool RecordExrReadOptions(void* state, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                          std::int16_t& status) {
  return RecordExrOptions(state, parameters, token, status, ExrRole::Read);
}
bool RecordExrWriteOptions(void* state, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                           std::int16_t& status) {
  return RecordExrOptions(state, parameters, token, status, ExrRole::Write);
}

// A table that lacks one of the four calls counts as no table, and Prepare then answers
// kNoBufferProcs.
bool BufferProcsAvailable(const abi::FormatRecord& record) {
  const abi::BufferProcs* procs = record.bufferProcs;
  return procs != nullptr && procs->allocate != nullptr && procs->lock != nullptr && procs->unlock != nullptr &&
         procs->free != nullptr;
}

// The creation defaults: alpha is the transparency unless the host's 'exra' answers a non-zero number.
void MakeDefaults(OpenExrFormatState& state) {
  // The state outlives a single selector, so later calls must not reset it: without this guard
  // ExrWriteContinue would find a 256 by 256 image instead of the size ExrWriteStart stored.
  if (state.made) return;
  state.made = 1;
  state.width = state.height = 256;
  state.mode = static_cast<std::int32_t>(abi::ImageMode::RGB);
  state.bitsPerSample = 8;
  state.alphaAsTransparency = 1;
  const abi::PropertyProcs* properties = state.record->propertyProcs;
  if (properties != nullptr && properties->getProperty != nullptr) {
    std::intptr_t value = 0;
    if (properties->getProperty(abi::kPropertySignature, abi::kPropertyExrAlpha, 0, &value, nullptr) == 0) {
      state.alphaAsTransparency = value == 0;
    }
  }
}

void Prepare(OpenExrFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.maxSpace = kMemoryRequest;
  if ((state.result = TakeFileDescriptor(record)) != kNoError) return;
  if (!BufferProcsAvailable(record)) state.result = kNoBufferProcs;
}

// Does nothing for a document without options. A recording error reaches state.result only when no
// earlier error is there, so the first cause is the one reported.
void Record(OpenExrFormatState& state, FormatScriptWriter writer) {
  if (ExrInfoOf(*state.record) == nullptr) return;
  std::int16_t status = kNoError;
  WriteScriptParams(&state, *state.record, writer, status);
  if (state.result == kNoError) state.result = status;
}

void HandleSelector(OpenExrFormatState& state, std::int16_t selector) {
  abi::FormatRecord& record = *state.record;
  using Step = abi::FormatSelector;
  const auto step = static_cast<abi::FormatSelector>(selector);
  switch (step) {
    case Step::ReadPrepare:
    case Step::WritePrepare:
      Prepare(state);
      break;
    case Step::ReadStart:
      ExrReadStart(state);
      break;
    case Step::ReadContinue:
      ExrReadContinue(state);
      break;
    case Step::ReadFinish:
      // Covers a file that was opened but never continued; after ExrReadContinue the file and
      // stream pointers are already null.
      ReleaseExrInput(state);
      record.data = nullptr;
      Record(state, &RecordExrReadOptions);
      break;
    case Step::OptionsPrepare:
    case Step::EstimatePrepare:
      record.maxSpace = 0;
      break;
    case Step::OptionsStart:
      record.data = nullptr;
      if (MakeExrInfo(state) == nullptr) {
        state.result = kMemoryFull;
        break;
      }
      state.result = OpenExrOptions(state, ExrRole::Write);
      break;
    case Step::OptionsFinish:
      Record(state, &RecordExrWriteOptions);
      break;
    // Eight bytes a pixel is four half-floats, the uncompressed size: 1000 by 500 pixels give
    // 4,000,100. The 32-bit sides win when they are filled, and 64-bit factors let the product
    // pass the 32-bit range.
    case Step::EstimateStart: {
      const std::int64_t rows = record.rows32 != 0 ? record.rows32 : record.rows;
      const std::int64_t columns = record.columns32 != 0 ? record.columns32 : record.columns;
      StoreEstimate(record, rows * columns * 8 + 100);
      record.data = nullptr;
      break;
    }
    case Step::WriteStart:
      ExrWriteStart(state);
      break;
    case Step::WriteContinue:
      ExrWriteContinue(state);
      break;
    case Step::WriteFinish: {
      // Closing still writes to the file, so it can fail after all rows went through. An error
      // already in state.result takes precedence.
      const FormatResult landed = ReleaseExrOutput(state);
      if (state.result == kNoError) state.result = landed;
      break;
    }
    case Step::About:
      state.result = kNotSupported;
      break;
    default:
      // Numbers up to Selector19 without a case above leave the result as it is; only higher ones
      // are refused.
      if (selector > static_cast<std::int16_t>(Step::Selector19)) state.result = kNotSupported;
      break;
  }
}

}  // namespace

OpenExrFileInfo* ExrInfoOf(const abi::FormatRecord& record) {
  return HandleData<OpenExrFileInfo>(record.perDocumentHandle);
}

// The values below go only into a fresh record, so the start steps can call this again without
// losing what a script or the dialog chose. Callers treat null as kMemoryFull.
OpenExrFileInfo* MakeExrInfo(OpenExrFormatState& state) {
  bool fresh = false;
  OpenExrFileInfo* info = DocumentRecord<OpenExrFileInfo>(*state.record, fresh);
  if (info != nullptr && fresh) {
    info->alphaAsTransparency = state.alphaAsTransparency;
    info->alphaMode = 3;
    info->bitsPerChannel = 16;
    info->compression = static_cast<std::int32_t>(ExrCompression::Piz);
  }
  return info;
}

// Settles the options in rising order of precedence: kept values, the script's, the plane count
// when writing, then the dialog. A script error isn't returned; it brings up the dialog instead,
// unless playback is silent or there are no descriptor parameters. After a cancel, values already
// taken from the script remain in the record.
FormatResult OpenExrOptions(OpenExrFormatState& state, ExrRole role) {
  abi::FormatRecord& record = *state.record;
  OpenExrFileInfo* info = MakeExrInfo(state);
  if (info == nullptr) return kMemoryFull;
  state.showDialog = 1;
  std::int16_t status = kNoError;
  ReadScriptParams(&state, record, &ReadExrOptionKeys, status);
  if (status != kNoError) state.showDialog = 1;
  if (record.descriptorParameters == nullptr ||
      record.descriptorParameters->playMode == static_cast<std::int16_t>(abi::PlayMode::Silent)) {
    state.showDialog = 0;
  }
  if (role == ExrRole::Write) {
    // The plane count overrides a scripted alpha mode. With five planes the kept mode stands, so
    // that 3 or 4 can name the plane WriteRows picks.
    if (record.planes == 4) {
      info->alphaMode = record.transparencyPlane != 0 ? 1 : 2;
    } else if (record.planes == 3) {
      info->alphaMode = 0;
    }
  }
  // Must precede Run: the dialog callback gets no role argument and takes it from the state.
  state.role = role;
  if (state.showDialog && !state.dialog.Run()) return kUserCancelled;
  return kNoError;
}

void OpenExrFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                       const FormatDialog& dialog) {
  RunFormatSelector<OpenExrFormatState>(record, dataSlot, result, dialog, [selector](OpenExrFormatState& state) {
    MakeDefaults(state);
    HandleSelector(state, selector);
  });
}

}  // namespace Project
