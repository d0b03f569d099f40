/*
 * Answers the Targa format's selectors through a table of steps that share one TargaFormatState.
 * The options step settles depth and compression in the TargaFileInfo kept with the document, and
 * the estimate step turns them into a complete file layout. The write steps then follow that
 * layout, so the estimate's choices of type, depth and offsets have to stand before any writing.
 * Both reading and writing end in the same Finish, which closes the stream and frees the buffers.
 */
#include "formats/targa/targa_format.h"

#include "abi/image_mode.h"
#include "abi/results.h"
#include "formats/common/format_steps.h"

#include <algorithm>

namespace Project {
namespace {

constexpr std::int64_t kDeveloperDirectoryBytes = 14;  // tag count, one tag entry and two bytes left empty

// What the writer lays out: an indexed image carries a full map of 256 blue-green-red entries; a 16-bit pixel has one
// attribute bit and a 32-bit one eight alpha bits, counted in the low bits of the descriptor.
constexpr std::uint8_t kIndexedPixelBits = 8;
constexpr std::uint16_t kWrittenMapEntries = 256;
constexpr std::uint8_t kWrittenMapEntryBits = 24;
constexpr std::int32_t kWrittenMapBytes = kWrittenMapEntries * (kWrittenMapEntryBits / 8);
constexpr std::uint8_t kAttributeBits16 = 1;
constexpr std::uint8_t kAlphaBits32 = 8;

// Bytes of a true-colour pixel in the file: 16- and 24-bit pixels as they are, anything else as 32 bits.
std::int64_t TrueColourPixelBytes(std::uint8_t pixelDepth) { return pixelDepth == 16 ? 2 : pixelDepth == 24 ? 3 : 4; }

// A script may ask for any number; anything but 16, 24 or 32 falls back to 24, so 15 or 8 gives
// 24.
std::uint8_t ScriptDepth(std::int32_t value) {
  return value == 16 || value == 24 || value == 32 ? static_cast<std::uint8_t>(value) : 24;
}

// Eight bits a plane, capped at 32: 3 planes give 24, 4 planes 32, and 5 planes still 32.
std::uint8_t DefaultDepth(const abi::FormatRecord& record) {
  return static_cast<std::uint8_t>(std::min(record.planes * 8, 32));
}

bool ReadTargaOptionKeys(void* opaque, abi::DescriptorParameters& parameters, abi::ReadDescriptor token,
                         std::int16_t& status) {
  auto& state = *static_cast<TargaFormatState*>(opaque);
  TargaFileInfo* info = TargaInfoOf(state);
  if (info == nullptr) return false;
  const abi::ReadDescriptorProcs& procs = *parameters.readProcs;
  // Set before the keys are read, so the play mode counts even when the descriptor holds no key
  // known here.
  state.showDialog = parameters.playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  // Keys may come in any order, and unknown ones are passed over. The first failing call ends the
  // loop through status, and an option is changed only after its value was read without error, so
  // a missing key leaves the value set earlier.
  while (status == kNoError && procs.getKey(token, &key, &type, &flags)) {
    if (key == kKeyCompression) {
      abi::Boolean value = 0;
      status = procs.getBoolean(token, &value);
      if (status == kNoError) info->compress = value != 0;
    } else if (key == kKeyDepth) {
      std::int32_t value = 0;
      status = procs.getInteger(token, &value);
      if (status == kNoError) info->bitsPerPixel = ScriptDepth(value);
    }
  }
  return status == kNoError;
}

bool WriteTargaOptionKeys(void* opaque, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                          std::int16_t& status) {
  auto& state = *static_cast<TargaFormatState*>(opaque);
  const TargaFileInfo* info = TargaInfoOf(state);
  if (info == nullptr) return false;
  const abi::WriteDescriptorProcs& procs = *parameters.writeProcs;
  parameters.recordMode = 0;
  status = procs.putInteger(token, kKeyDepth, info->bitsPerPixel);
  // The second key is put even when the first failed, but the first error is the one kept.
  if (const abi::HostResult put = procs.putBoolean(token, kKeyCompression, info->compress); status == kNoError) {
    status = put;
  }
  return status == kNoError;
}

// Chooses the options in rising order of precedence: the default depth, then the script's values,
// then the dialog's. Grey and indexed images leave early, with a document record but no dialog and
// no optionsSet mark.
void OptionsStart(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  if (mode != abi::ImageMode::Grey && mode != abi::ImageMode::Indexed && mode != abi::ImageMode::RGB) {
    state.result = kNotSupported;
    return;
  }
  TargaFileInfo* info = MakeTargaInfo(state);
  if (info == nullptr) {
    state.result = kMemoryFull;
    return;
  }
  if (mode != abi::ImageMode::RGB) return;  // grey and indexed images are always written with 8 bits
  info->bitsPerPixel = DefaultDepth(record);
  state.showDialog = 1;
  std::int16_t status = kNoError;
  const bool read = ReadScriptParams(&state, record, &ReadTargaOptionKeys, status);
  // Without script values the dialog comes up unless the play mode is Silent; with them it comes
  // up only for ShowDialog, as ReadTargaOptionKeys decided.
  if (!read && record.descriptorParameters != nullptr) {
    state.showDialog = record.descriptorParameters->playMode != static_cast<std::int16_t>(abi::PlayMode::Silent);
  }
  if (status != kNoError) {
    state.result = status;
    return;
  }
  // The dialog runs only when wanted. A silent run counts as confirmed, while a dialog that
  // returns false ends the operation as cancelled.
  if (!state.showDialog || state.dialog.Run()) {
    info->optionsSet = 1;
  } else {
    state.result = kUserCancelled;
  }
}

void EstimateFinish(TargaFormatState& state) {
  state.record->data = nullptr;
  if (const TargaFileInfo* info = TargaInfoOf(state); info != nullptr) StoreEstimate(*state.record, info->fileSize);
}

void Finish(TargaFormatState& state) {
  // The result of closing is reported only when nothing failed before, so the first error is not
  // covered up by a later one.
  const FormatResult closed = CloseHostFileStream(state.stream);
  if (state.result == kNoError) state.result = closed;
  state.record->data = nullptr;
  FreeTargaBuffers(state);
  // The layout served this file only; the next one has to be laid out again.
  state.laidOut = 0;
}

// Records the options for scripting; without a document record there is nothing to record and the
// result stays as it was.
void TargaOptionsFinish(TargaFormatState& state) {
  if (TargaInfoOf(state) == nullptr) return;
  std::int16_t status = kNoError;
  WriteScriptParams(&state, *state.record, &WriteTargaOptionKeys, status);
  state.result = status;
}

// The whole layout is worked out in estimateStart, so estimateContinue only clears the data
// pointer, which tells the host that no pixels are wanted.
constexpr FormatSteps<TargaFormatState> kTargaSteps{
    .readStart = &TargaReadStart,
    .readContinue = &TargaReadContinue,
    .readFinish = &Finish,
    .optionsStart = &OptionsStart,
    .optionsFinish = &TargaOptionsFinish,
    .estimateStart = &TargaLayOut,
    .estimateContinue = [](TargaFormatState& state) { state.record->data = nullptr; },
    .estimateFinish = &EstimateFinish,
    .writeStart = &TargaWriteStart,
    .writeContinue = &TargaWriteContinue,
    .writeFinish = &Finish,
};

// The layout of an earlier file, forgotten before a new one is made.
void ForgetLayout(TargaFormatState& state, TargaFileInfo& info) {
  // Only layout fields are reset. The depth, compress and optionsSet in the document record must
  // survive, because ChoosePixels reads them next.
  state.resourcesSize = 0;
  state.remaining = 0;
  state.colourMapType = 0;
  state.colourMapFirst = state.colourMapLength = 0;
  state.colourMapEntrySize = 0;
  // Both offsets start right after the 18-byte header; PlaceAreas later replaces those of absent
  // areas with -1.
  info.imageIdOffset = info.colourMapOffset = static_cast<std::int32_t>(kTargaHeaderBytes);
  info.idLength = 0;
  info.colourMapBytes = 0;
}

// The image type, pixel depth, row length and colour map of the document's mode; false for a mode it cannot hold.
bool ChoosePixels(TargaFormatState& state, TargaFileInfo& info) {
  const abi::FormatRecord& record = *state.record;
  const std::int64_t columns = record.columns;
  switch (static_cast<abi::ImageMode>(record.imageMode)) {
    case abi::ImageMode::RGB:
      state.imageType = static_cast<std::uint8_t>(TargaImageType::TrueColour);
      // The mark is used up here: one layout takes the depth chosen in the options, and a later
      // one without a new options step returns to the default for the document's planes.
      if (info.optionsSet) {
        info.optionsSet = 0;
      } else {
        info.bitsPerPixel = DefaultDepth(record);
      }
      state.pixelDepth = info.bitsPerPixel;
      state.fileRowBytes = columns * TrueColourPixelBytes(state.pixelDepth);
      // TrueColourPixelBytes counted 4 bytes for every other depth, so the depth is set to 32 to
      // agree with the row length. A row of 100 columns takes 200 bytes at 16 bits, 300 at 24 and
      // 400 otherwise.
      if (state.pixelDepth != 16 && state.pixelDepth != 24) state.pixelDepth = 32;
      break;
    case abi::ImageMode::Indexed:
      state.imageType = static_cast<std::uint8_t>(TargaImageType::ColourMapped);
      state.pixelDepth = kIndexedPixelBits;
      state.fileRowBytes = columns;
      state.colourMapType = 1;
      state.colourMapLength = kWrittenMapEntries;
      state.colourMapEntrySize = kWrittenMapEntryBits;
      info.colourMapBytes = kWrittenMapBytes;
      break;
    case abi::ImageMode::Grey:
      state.imageType = static_cast<std::uint8_t>(TargaImageType::Grey);
      state.pixelDepth = kIndexedPixelBits;
      state.fileRowBytes = columns;
      break;
    default:
      return false;
  }
  // Run-length types are the plain ones plus 8, so 1, 2 and 3 become 9, 10 and 11. fileRowBytes
  // keeps the unpacked length, so the estimate does not count on any saving.
  if (info.compress) state.imageType = static_cast<std::uint8_t>(state.imageType + kTargaRunLengthType);
  return true;
}

// Where the colour map, the image data, the developer area with the document's resources and the footer lie; the
// sizes that the estimate reports are capped at what its fields hold.
void PlaceAreas(TargaFormatState& state, TargaFileInfo& info) {
  const abi::FormatRecord& record = *state.record;
  const std::int64_t imageBytes = state.fileRowBytes * record.rows;
  const std::int64_t end = kTargaHeaderBytes + info.colourMapBytes + imageBytes;
  info.imageDataOffset = static_cast<std::int32_t>(kTargaHeaderBytes + info.colourMapBytes);
  info.imageDataBytes = static_cast<std::int32_t>(std::min<std::int64_t>(imageBytes, kLargestEstimate));
  const std::int64_t resources =
      record.imageResources != nullptr && record.imageResourcesSize > 0 ? record.imageResourcesSize : 0;
  std::int64_t developerBytes = 0;
  if (resources > 0) {
    state.tagCount = 1;
    // The directory comes directly after the image and the resources directly after the directory,
    // hence the 14 bytes between them.
    state.resourcesOffset = static_cast<std::uint32_t>(end + kDeveloperDirectoryBytes);
    developerBytes = kDeveloperDirectoryBytes + resources;
  } else {
    state.tagCount = 0;
    state.resourcesOffset = 0;
  }
  info.developerBytes = static_cast<std::int32_t>(std::min<std::int64_t>(developerBytes, kLargestEstimate));
  info.extensionBytes = 0;
  info.footerOffset = static_cast<std::int32_t>(std::min<std::int64_t>(end + developerBytes, kLargestEstimate));
  info.fileSize = end + developerBytes + kTargaFooterBytes;
  // An offset of -1 marks an area that the file does not have; image id and extension area are
  // never laid out here.
  info.imageIdOffset = -1;
  info.extensionOffset = -1;
  // With a map the offset stays at 18, where ForgetLayout put it, and the image data follows the
  // 768 map bytes at 786.
  if (info.colourMapBytes == 0) info.colourMapOffset = -1;
  if (imageBytes == 0) info.imageDataOffset = -1;
  info.developerOffset = developerBytes == 0 ? -1 : static_cast<std::int32_t>(std::min(end, kLargestEstimate));
}

}  // namespace

// Only looks up the record and may return null, which callers have to test; MakeTargaInfo is the
// one that creates it.
TargaFileInfo* TargaInfoOf(TargaFormatState& state) {
  return HandleData<TargaFileInfo>(state.record->perDocumentHandle);
}

TargaFileInfo* MakeTargaInfo(TargaFormatState& state) {
  bool fresh = false;
  TargaFileInfo* info = DocumentRecord<TargaFileInfo>(*state.record, fresh);
  // Only a new record gets the default depth; an existing one keeps the choice made in an earlier
  // step.
  if (info != nullptr && fresh) info->bitsPerPixel = 24;
  return info;
}

// Clears each pointer after freeing it, so a second call finds nothing left to free.
void FreeTargaBuffers(TargaFormatState& state) {
  const abi::FormatRecord& record = *state.record;
  state.chunkBuffer.Release(record);
  delete state.decoder;
  state.decoder = nullptr;
  if (state.resourcesHandle != nullptr) {
    // The host's record may point to the same handle. It is cleared before the disposal, or the
    // host would be left with a dangling handle; a different handle in the record is not touched.
    if (record.imageResources == state.resourcesHandle) {
      state.record->imageResources = nullptr;
      state.record->imageResourcesSize = 0;
    }
    DisposeHostHandle(record, state.resourcesHandle);
  }
  state.resourcesHandle = nullptr;
  state.resourcesSize = 0;
}

// Estimate start: fixes the type, depth, colour map, descriptor and resource area that the write follows.
void TargaLayOut(TargaFormatState& state) {
  TargaFileInfo* info = MakeTargaInfo(state);
  if (info == nullptr) {
    state.result = kMemoryFull;
    return;
  }
  // The order matters: the old layout is cleared first, ChoosePixels sets the row and map sizes,
  // and PlaceAreas adds them up.
  ForgetLayout(state, *info);
  if (!ChoosePixels(state, *info)) {
    state.result = kNotSupported;
    return;
  }
  PlaceAreas(state, *info);
  // Uses the depth as ChoosePixels settled it; 8- and 24-bit pixels have no attribute bits and get
  // 0.
  state.descriptor = state.pixelDepth == 16 ? kAttributeBits16 : state.pixelDepth == 32 ? kAlphaBits32 : 0;

  abi::FormatRecord& record = *state.record;
  state.chunkRows = state.rowsPerChunk = state.rowsDone = 0;
  record.rowBytes = 0;
  // An empty rectangle with a null data pointer requests no pixels during the estimate.
  SetTransferRect(record, 0, 0, 0, 0);
  record.data = nullptr;
  state.laidOut = 1;
}

void TargaFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                     const FormatDialog& dialog) {
  RunFormatSelector<TargaFormatState>(record, dataSlot, result, dialog, [selector](TargaFormatState& state) {
    RunFormatStep(state, selector, kTargaSteps);
  });
}

}  // namespace Project
