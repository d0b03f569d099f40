/*
 * Drives reading, writing, options and size estimates for both IFF layouts. IffFormatMain passes
 * the host's selector to the step table, whose entries work on one IffFormatState and on the image
 * record in the per-document handle. A read finds the container, scans the chunks up to the image
 * data and then hands over to the Amiga or Maya row code; a write sets up the record, opens the
 * stream and writes the platform's header. state.platform, set by the options or by the container
 * found, selects the branch throughout. A failed start or any finish releases the stream and
 * buffers.
 */
#include "formats/iff/iff_format.h"

#include "abi/image_mode.h"
#include "abi/results.h"
#include "formats/common/format_steps.h"

#include <algorithm>

namespace Project {
namespace {

constexpr std::uint32_t kAmigaValue = abi::MakeFourCC("Amga");
constexpr std::uint32_t kMayaValue = abi::MakeFourCC("Maya");
constexpr std::int16_t kLargestColourCount = 32767;
constexpr std::int32_t kLargestSide = 32767;

bool ReadIffPlatformKey(void* opaque, abi::DescriptorParameters& parameters, abi::ReadDescriptor token,
                        std::int16_t& status) {
  auto& state = *static_cast<IffFormatState*>(opaque);
  const abi::ReadDescriptorProcs& procs = *parameters.readProcs;
  abi::DescriptorKey key = 0;
  abi::DescriptorType type = 0;
  std::int32_t flags = 0;
  // Other keys are passed over, and any value but kMayaValue selects Amiga. The loop ends when the
  // keys run out or a call reports an error.
  while (status == kNoError && procs.getKey(token, &key, &type, &flags)) {
    if (key != kKeyPlatform || procs.getEnumerated == nullptr) continue;
    abi::DescriptorEnum value = 0;
    status = procs.getEnumerated(token, &value);
    if (status == kNoError) state.platform = value == kMayaValue ? IffPlatform::Maya : IffPlatform::Amiga;
  }
  return status == kNoError;
}

bool WriteIffPlatformKey(void* opaque, abi::DescriptorParameters& parameters, abi::WriteDescriptor token,
                         std::int16_t& status) {
  const auto& state = *static_cast<IffFormatState*>(opaque);
  parameters.recordMode = 0;
  // Without the host's procedure nothing is recorded, and status keeps the value it came with.
  if (parameters.writeProcs->putEnumerated == nullptr) return false;
  status = parameters.writeProcs->putEnumerated(token, kKeyPlatform, kKeyPlatform,
                                                state.platform == IffPlatform::Maya ? kMayaValue : kAmigaValue);
  return status == kNoError;
}

// Indexed images: the colours up to the last one that is not a repetition of entry 255's grey, plus the first
// black and the first white entry. Pixels of a dropped entry are written as the first kept entry of their colour.
std::int16_t IndexedColourCount(const ColourTables& tables, std::uint8_t (&remap)[256]) {
  const std::uint8_t f = tables.red[255];
  int last = 255;
  // Only a black or white tail can be cut, because dropped entries are remapped to the first black
  // or white entry. With white at 0, black at 1, colours at 2 to 9 and black from 10 on, last is
  // 9, the count is 10 and pixels 10 to 255 become 1. If entry 255 is no such grey, all 256
  // entries stay.
  if (f == 0 || f == 255) {
    last = -1;
    for (int i = 255; i >= 0; --i) {
      if (!tables.IsGrey(i, f)) {
        last = i;
        break;
      }
    }
  }
  int black = 0, white = 0;
  for (int i = 0; i < 256; ++i) {
    if (tables.IsGrey(i, 0)) {
      black = i;
      break;
    }
  }
  for (int i = 0; i < 256; ++i) {
    if (tables.IsGrey(i, 255)) {
      white = i;
      break;
    }
  }
  // The first black and first white entry must lie inside the kept range, since the remap below
  // points at one of them.
  const int count = std::max({last, black, white}) + 1;
  for (int i = 0; i < 256; ++i) {
    remap[i] = static_cast<std::uint8_t>(i < count ? i : (f == 0 ? black : white));
  }
  return static_cast<std::int16_t>(count);
}

// The smallest depth from 1 to 8 whose entries cover count: 2 gives 1, 5 gives 3 and 256 gives 8.
std::int16_t BitsForCount(int count) {
  std::int16_t bits = 1;
  while (bits < 8 && (1 << bits) < count) ++bits;
  return bits;
}

void ComputeRowSizes(IffFormatState& state, const IffImageInfo& info) {
  // Plane rows are padded to whole 16-bit words: a width of 10 gives 2 bytes and a width of 17
  // gives 4. The packed size allows a third more, rounded up, so 4 bytes become 6.
  state.planeRowBytes = ((info.width + 15) >> 3) & ~1;
  state.packedRowBytes = (state.planeRowBytes * 4 + 2) / 3;
}

FormatResult MakeInfo(IffFormatState& state, IffImageInfo*& info) {
  bool fresh = false;
  // Whether the record is new does not matter here, because the callers overwrite it before they
  // use its fields.
  info = DocumentRecord<IffImageInfo>(*state.record, fresh);
  return info != nullptr ? kNoError : kMemoryFull;
}

// Fills the image record from the host's document before options, estimate and write.
FormatResult SetupIffImageInfo(IffFormatState& state, IffImageInfo& info) {
  abi::FormatRecord& record = *state.record;
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  // Every mode starts with the identity map; only indexed images replace it.
  for (int i = 0; i < 256; ++i) state.remap[i] = static_cast<std::uint8_t>(i);
  switch (mode) {
    case abi::ImageMode::Bitmap:
      state.colourCount = 2;
      break;
    case abi::ImageMode::Grey:
      state.colourCount = 256;
      break;
    case abi::ImageMode::RGB:
    case abi::ImageMode::RGB16:
      state.colourCount = kLargestColourCount;
      break;
    case abi::ImageMode::Indexed:
      state.colourCount = IndexedColourCount(TablesOf(record), state.remap);
      break;
    default:
      return kNotSupported;
  }
  // The old record is replaced only after the mode has been accepted, so kNotSupported leaves it
  // unchanged.
  info = IffImageInfo{};
  // A zero in a 32-bit size field falls back to the 16-bit field.
  info.height = record.rows32 != 0 ? record.rows32 : record.rows;
  info.width = record.columns32 != 0 ? record.columns32 : record.columns;
  info.xAspect = info.yAspect = 1;
  info.compression = 1;
  info.planePick = 0xFFFF;
  info.planeMask = 0xFFFF;
  if (mode == abi::ImageMode::RGB || mode == abi::ImageMode::RGB16) {
    // The record's depth decides, not the mode: RGB with a depth of 16 counts as sixteen-bit too.
    info.sixteenBit = record.depth == 16 ? 1 : 0;
    info.bitsPerPixel = info.sixteenBit ? 48 : 24;
  } else {
    info.bitsPerPixel = mode == abi::ImageMode::Bitmap ? 1 : BitsForCount(state.colourCount);
  }
  info.planeDepth = info.bitsPerPixel;
  return kNoError;
}

void OptionsStart(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  IffImageInfo* info = nullptr;
  if ((state.result = MakeInfo(state, info)) != kNoError) return;
  if ((state.result = SetupIffImageInfo(state, *info)) != kNoError) return;
  const abi::DescriptorParameters* parameters = record.descriptorParameters;
  // Without script parameters the dialog is shown; with them, only when the play mode asks for it.
  state.showDialog =
      parameters == nullptr || parameters->playMode == static_cast<std::int16_t>(abi::PlayMode::ShowDialog);
  std::int16_t status = kNoError;
  ReadScriptParams(&state, record, &ReadIffPlatformKey, status);
  if (status != kNoError) {
    state.result = status;
    return;
  }
  if (state.showDialog && !state.dialog.Run()) state.result = kUserCancelled;
}

void EstimateStart(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  IffImageInfo* info = nullptr;
  if ((state.result = MakeInfo(state, info)) != kNoError) return;
  if ((state.result = SetupIffImageInfo(state, *info)) != kNoError) return;
  const std::int64_t n = info->bitsPerPixel;
  const std::int64_t w = info->width;
  const std::int64_t h = info->height;
  state.bits = info->bitsPerPixel;
  ComputeRowSizes(state, *info);
  // For 8 bits per pixel this is 256 + 56 = 312 bytes, for 24 bits a flat 48.
  const std::int64_t overhead =
      n == 24 || info->sixteenBit ? 48 : (std::int64_t{1} << std::min<std::int64_t>(n, 24)) + 56;
  // The estimate takes each plane row as long runs: 128 equal bytes, or 1024 pixels, pack into 2
  // bytes, hence one byte per 512 pixels plus 2. An image of 640 by 480 at 24 bits gives 3 * 24 *
  // 480 + 48 = 34608.
  StoreEstimate(record, (((w + 15) >> 9) + 2) * n * h + overhead);
  // The upper figure uses the packed row allowance. At 24 bits, 30000 by 30000 pixels come to
  // about 3.6 billion bytes, so the sum is made in 64 bits and then cut to what the signed field
  // holds.
  record.maxDataBytes =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(n * h * state.packedRowBytes + overhead, 0, kLargestEstimate));
}

// Walks the file from its start until a FORM of type ILBM or a FOR4 of type CIMG turns up.
// Containers of other types are entered, not skipped: their size and type are read and the search
// goes on with their contents. If none matches, the failed read at the end of the data ends the
// loop.
FormatResult ContainerSearch(IffFormatState& state) {
  HostFileStream& stream = *state.stream;
  state.platform = IffPlatform::Amiga;
  for (;;) {
    std::uint32_t tag = 0, size = 0, type = 0;
    if (FormatResult r = ReadU32(stream, tag); r != kNoError) return r;
    if (tag == IffTag::kForm || tag == IffTag::kForm4) {
      if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
      if (FormatResult r = ReadU32(stream, type); r != kNoError) return r;
      // Set before the type is checked, because chunks inside a container that does not match are
      // skipped with its alignment.
      state.platform = tag == IffTag::kForm4 ? IffPlatform::Maya : IffPlatform::Amiga;
      if ((tag == IffTag::kForm && type == IffTag::kIlbm) || (tag == IffTag::kForm4 && type == IffTag::kImage)) {
        return kNoError;
      }
    } else if (tag == IffTag::kCatalogue) {
      if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
      if (FormatResult r = ReadU32(stream, type); r != kNoError) return r;
    } else {
      // Tell is 4 just after the first tag, so a file that opens with an unknown tag is refused,
      // while unknown chunks further on are skipped.
      if (stream.Tell() <= 4) return kCannotReadFile;
      if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
      if (FormatResult r = SkipIffChunk(state, size); r != kNoError) return r;
    }
  }
}

// Reads chunk after chunk until a chunk reader sets done or something fails. A colourMapPosition
// of 0 stands for no colour map, which ReadStart tests afterwards. Tags of the other platform's
// layout are refused, except colour map and destination chunks, which a Maya file may carry
// unread.
FormatResult HeaderScan(IffFormatState& state, IffImageInfo& info) {
  HostFileStream& stream = *state.stream;
  info.colourMapPosition = 0;
  bool seenHeader = false;
  for (bool done = false; !done;) {
    std::uint32_t tag = 0;
    if (FormatResult r = ReadU32(stream, tag); r != kNoError) return r;
    FormatResult r = kNoError;
    const bool maya = state.platform == IffPlatform::Maya;
    switch (tag) {
      case IffTag::kBitmapHeader:
      case IffTag::kBody:
        if (maya) return kCannotReadFile;
        if (tag == IffTag::kBitmapHeader) seenHeader = true;
        // The body can only be interpreted with the bitmap header's fields, so a body that comes
        // first is an error.
        if (tag == IffTag::kBody && !seenHeader) return kCannotReadFile;
        r = ReadIlbmHeaderChunk(state, info, tag, done);
        break;
      case IffTag::kColourMap:
      case IffTag::kDestination:
        if (maya) {  // a Maya image has no colour map: skipped
          std::uint32_t size = 0;
          if ((r = ReadU32(stream, size)) == kNoError) r = SkipIffChunk(state, size);
        } else {
          r = ReadIlbmHeaderChunk(state, info, tag, done);
        }
        break;
      case IffTag::kTileHeader:
      case IffTag::kTileBitmap:
      case IffTag::kForm4:
        if (!maya) return kCannotReadFile;
        r = ReadMayaHeaderChunk(state, info, tag, seenHeader, done);
        break;
      default: {
        std::uint32_t size = 0;
        if ((r = ReadU32(stream, size)) == kNoError) r = SkipIffChunk(state, size);
      }
    }
    if (r != kNoError) return r;
  }
  return seenHeader ? kNoError : kCannotReadFile;
}

FormatResult ReadStart(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  // Checked before anything is opened, so that a host without these services costs nothing to
  // refuse.
  if (record.bufferProcs == nullptr || record.advanceState == nullptr) return kNoHostService;
  IffImageInfo* info = nullptr;
  if (FormatResult r = MakeInfo(state, info); r != kNoError) return r;
  *info = IffImageInfo{};
  // The state can still hold values from an earlier transfer, so the flags and counters are
  // cleared before the scan.
  state.ham = state.invertBits = state.hasDepth = state.hasRgb = 0;
  state.mapEntries = 0;
  state.currentRow = 0;
  state.stream = OpenHostFileStream(record, StreamDirection::Reading);
  if (state.stream == nullptr) return kCannotReadFile;
  std::uint64_t length = 0;
  if (FormatResult r = state.stream->Size(length); r != kNoError) return r;
  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, 0); r != kNoError) return r;
  // Must be set before the container search, because SkipIffChunk measures its targets against it.
  info->fileSize = static_cast<std::int64_t>(length);
  if (length < 8) return kCannotReadFile;
  if (FormatResult r = ContainerSearch(state); r != kNoError) return r;
  if (FormatResult r = HeaderScan(state, *info); r != kNoError) return r;
  const bool maya = state.platform == IffPlatform::Maya;
  // Sides are held to 1 to 32767, so the casts to the 16-bit rows and columns below lose nothing.
  if (info->width <= 0 || info->height <= 0 || info->width > kLargestSide || info->height > kLargestSide) {
    return kCannotReadFile;
  }
  // Without a colour map only 24-bit, 32-bit and sixteen-bit images can be shown.
  if (info->colourMapPosition == 0 && !info->sixteenBit && info->bitsPerPixel != 24 && info->bitsPerPixel != 32) {
    return kCannotReadFile;
  }
  if (info->colourMapPosition != 0) {
    if (FormatResult r = ReadIlbmColourMap(state, *info); r != kNoError) return r;
  }
  record.rows = static_cast<std::int16_t>(info->height);
  record.columns = static_cast<std::int16_t>(info->width);
  record.rows32 = info->height;
  record.columns32 = info->width;
  SetTransferRect(record, 0, 0, 0, info->width);
  // The axis with the smaller aspect gets exactly 72 pixels per inch as a 16.16 value, and the
  // other proportionally less: aspects 10 and 11 give 72 and about 65.45.
  const std::int64_t m = std::min(info->xAspect, info->yAspect);
  record.imageHRes = static_cast<abi::Fixed>(m * 72 * 65536 / info->xAspect);
  record.imageVRes = static_cast<abi::Fixed>(m * 72 * 65536 / info->yAspect);
  return maya ? SetUpMayaRead(state, *info) : SetUpIlbmRead(state, *info);
}

FormatResult WriteStart(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  IffImageInfo* info = nullptr;
  if (FormatResult r = MakeInfo(state, info); r != kNoError) return r;
  if (FormatResult r = SetupIffImageInfo(state, *info); r != kNoError) return r;
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  const bool rgb = mode == abi::ImageMode::RGB || mode == abi::ImageMode::RGB16;
  const bool maya = state.platform == IffPlatform::Maya;
  // Maya files take only RGB, and Amiga files take no sixteen-bit data. Both are refused before
  // the stream is opened, so nothing has been written by then.
  if ((maya && !rgb) || (!maya && info->sixteenBit)) return kNotSupported;
  if (info->width <= 0 || info->height <= 0 || info->width > kLargestSide || info->height > kLargestSide) {
    return kNotSupported;
  }
  state.stream = OpenHostFileStream(record, StreamDirection::Writing);
  if (state.stream == nullptr) return kCannotReadFile;
  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, 0); r != kNoError) return r;
  state.bits = info->bitsPerPixel;
  ComputeRowSizes(state, *info);
  state.currentRow = 0;
  return maya ? WriteMayaHeader(state, *info) : WriteIlbmHeader(state, *info);
}

void Finish(IffFormatState& state, bool writing) {
  // The closing part of the file is written only after an error-free write, and before the
  // release, which closes the stream it needs.
  if (writing && state.result == kNoError && state.stream != nullptr) {
    if (IffImageInfo* info = IffInfoOf(state); info != nullptr) {
      state.result = state.platform == IffPlatform::Maya ? FinishMayaFile(state, *info) : FinishIlbmFile(state, *info);
    }
  }
  ReleaseIffTransfer(state);
}

// A start that failed leaves nothing behind: finish may never come.
void Started(IffFormatState& state, FormatResult result) {
  // Stored before the release, which replaces the result only if it is still kNoError; the
  // original failure therefore survives.
  state.result = result;
  if (result != kNoError) ReleaseIffTransfer(state);
}

// A continue of a transfer that started: the platform's own rows, and no transfer after a failure.
template <void (*Maya)(IffFormatState&), void (*Ilbm)(IffFormatState&)>
void Continue(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  // Null data means that no transfer is running. A failure below sets it to null, so later
  // continue calls return here without touching the file.
  if (record.data == nullptr) return;
  if (state.platform == IffPlatform::Maya) {
    Maya(state);
  } else {
    Ilbm(state);
  }
  if (state.result != kNoError) record.data = nullptr;
}

void IffOptionsFinish(IffFormatState& state) {
  std::int16_t status = kNoError;
  // The status of the script record becomes the result of the whole step.
  WriteScriptParams(&state, *state.record, &WriteIffPlatformKey, status);
  state.result = status;
}

// Both starts go through Started, so a failure cleans up at once. The finishes share one function,
// and only the write passes true to have its file completed.
constexpr FormatSteps<IffFormatState> kIffSteps{
    .prepareClearsData = true,
    .readStart = [](IffFormatState& state) { Started(state, ReadStart(state)); },
    .readContinue = &Continue<&MayaReadContinue, &IlbmReadContinue>,
    .readFinish = [](IffFormatState& state) { Finish(state, false); },
    .optionsStart = &OptionsStart,
    .optionsFinish = &IffOptionsFinish,
    .estimateStart = &EstimateStart,
    .writeStart = [](IffFormatState& state) { Started(state, WriteStart(state)); },
    .writeContinue = &Continue<&MayaWriteContinue, &IlbmWriteContinue>,
    .writeFinish = [](IffFormatState& state) { Finish(state, true); },
};

}  // namespace

// The record lives in the host's handle, so it is looked up for each use instead of being kept in
// the state; callers must test for null.
IffImageInfo* IffInfoOf(IffFormatState& state) { return HandleData<IffImageInfo>(state.record->perDocumentHandle); }

void ReleaseIffTransfer(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  const FormatResult closed = CloseHostFileStream(state.stream);
  // A failure on closing counts only if nothing failed before, so the first cause reaches the
  // host.
  if (state.result == kNoError) state.result = closed;
  state.chunky.Release(record);
  state.hamIndex.Release(record);
  state.planar.Release(record);
  state.packed.Release(record);
  // The sizes go back to zero together with the buffers they describe.
  state.chunkySize = state.planarSize = 0;
}

// Expects the stream just behind the chunk's size field. From offset 20 a size of 5 leads to 26 in
// an Amiga file and to 28 in a Maya file. A target equal to the file size is allowed; one beyond
// it answers kEndOfFile and leaves the position alone.
FormatResult SkipIffChunk(IffFormatState& state, std::uint32_t size) {
  HostFileStream& stream = *state.stream;
  const std::uint64_t target = static_cast<std::uint64_t>(stream.Tell()) + PaddedChunkSize(size, state.platform);
  const IffImageInfo* info = IffInfoOf(state);
  if (info == nullptr || target > static_cast<std::uint64_t>(info->fileSize)) return kEndOfFile;
  return stream.Seek(SeekOrigin::Start, static_cast<std::int64_t>(target));
}

void IffFormatMain(std::int16_t selector, abi::FormatRecord* record, std::intptr_t* dataSlot, std::int16_t* result,
                   const FormatDialog& dialog) {
  // The selector travels inside the lambda, which runs the matching step once the state is at
  // hand.
  RunFormatSelector<IffFormatState>(record, dataSlot, result, dialog,
                                    [selector](IffFormatState& state) { RunFormatStep(state, selector, kIffSteps); });
}

}  // namespace Project
