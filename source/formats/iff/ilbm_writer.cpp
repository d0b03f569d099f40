/*
 * Writes the file in three steps that share IffFormatState and IffImageInfo. WriteIlbmHeader emits
 * the chunks with zero lengths, sizes the strip buffers and describes the first strip in the
 * record. IlbmWriteContinue converts, packs and writes one strip before asking for the next, and
 * FinishIlbmFile goes back to fill in the two lengths. The order matters: the loop expects the
 * first strip to be in its buffer already, and the finish needs the recorded body position and a
 * stream still standing at the end of the data.
 */
#include <algorithm>
#include <vector>

#include "abi/image_mode.h"
#include "formats/iff/byterun1.h"
#include "formats/iff/iff_format.h"
#include "formats/iff/ilbm_planes.h"

// The Amiga half of writing: the "FORM" with its "BMHD", "CMAP" and "BODY", the host's rows turned into bit
// planes and packed with ByteRun1 strip by strip, and the sizes patched at the end.
namespace Project {
namespace {

constexpr std::uint32_t kBitmapHeaderBytes = 20;
// Limits the host rows and the plane rows of a strip separately, in bytes; a single row above the
// limit still makes a strip of one row.
constexpr std::int64_t kStripBudget = 65'536;

// Spreads count greys evenly over 0 to 255, adding half the divisor to round to the nearest. With
// four greys entry 1 is (1 + 255) / 3 = 85 and entry 2 is (1 + 510) / 3 = 170. Count must be at
// least 2, since count - 1 is the divisor.
std::uint8_t GreyEntry(int i, int count) {
  return static_cast<std::uint8_t>(((count - 1) / 2 + i * 255) / (count - 1));
}

// The map's size follows the plane depth, not the number of colours in use: four planes give 16
// entries and 48 bytes even for a table of 10 colours.
FormatResult WriteColourMap(IffFormatState& state, IffImageInfo& info) {
  abi::FormatRecord& record = *state.record;
  HostFileStream& stream = *state.stream;
  const int entries = 1 << info.planeDepth;
  if (FormatResult r = WriteTag(stream, IffTag::kColourMap); r != kNoError) return r;
  // Taken between tag and length, so it points at the length field and not at the first colour.
  info.colourMapPosition = stream.Tell();
  if (FormatResult r = WriteU32(stream, static_cast<std::uint32_t>(3 * entries)); r != kNoError) return r;
  // The zero fill leaves the entries beyond count black.
  std::vector<std::uint8_t> map(static_cast<std::size_t>(3 * entries), 0);
  const int count = std::min<int>(state.colourCount, entries);
  const ColourTables tables = TablesOf(record);
  for (int i = 0; i < count; ++i) {
    std::uint8_t* entry = map.data() + 3 * i;
    switch (static_cast<abi::ImageMode>(record.imageMode)) {
      case abi::ImageMode::Indexed:
        entry[0] = tables.red[i], entry[1] = tables.green[i], entry[2] = tables.blue[i];
        break;
      case abi::ImageMode::Grey:
        entry[0] = entry[1] = entry[2] = GreyEntry(i, count);
        break;
      default:  // bitmap: entry 0 white, entry 1 black
        entry[0] = entry[1] = entry[2] = static_cast<std::uint8_t>(255 - GreyEntry(i, count));
        break;
    }
  }
  return stream.Write(map.size(), map.data());
}

// Keeps the leftmost width % 8 bits of the partly used byte and zeroes the bytes after it. For a
// width of 11 the shift gives 0x1FE0, whose low byte 0xE0 keeps three pixels. A width divisible by
// 8 has no such byte, and row[width / 8] could then lie past the row.
void ClearBitmapPadding(std::uint8_t* row, std::int32_t width, std::int64_t rowBytes) {
  if (width % 8 != 0) row[width / 8] &= static_cast<std::uint8_t>(0xFF00 >> (width % 8));
  for (std::int64_t i = (width + 7) / 8; i < rowBytes; ++i) row[i] = 0;
}

}  // namespace

FormatResult WriteIlbmHeader(IffFormatState& state, IffImageInfo& info) {
  abi::FormatRecord& record = *state.record;
  HostFileStream& stream = *state.stream;
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  const auto w = static_cast<std::uint16_t>(info.width);
  const auto h = static_cast<std::uint16_t>(info.height);
  FormatResult r = WriteTag(stream, IffTag::kForm);
  // Holds the place of the file length, which FinishIlbmFile writes at offset 4.
  if (r == kNoError) r = WriteU32(stream, 0);
  if (r == kNoError) r = WriteTag(stream, IffTag::kIlbm);
  if (r == kNoError) r = WriteTag(stream, IffTag::kBitmapHeader);
  if (r == kNoError) r = WriteU32(stream, kBitmapHeaderBytes);
  // Sizes go high byte first whatever the machine's byte order. The 1 after the masking byte
  // announces ByteRun1, so the body loop has to pack every row, even one that grows.
  const std::uint8_t fields[kBitmapHeaderBytes] = {static_cast<std::uint8_t>(w >> 8),
                                                   static_cast<std::uint8_t>(w),
                                                   static_cast<std::uint8_t>(h >> 8),
                                                   static_cast<std::uint8_t>(h),
                                                   0,
                                                   0,
                                                   0,
                                                   0,
                                                   static_cast<std::uint8_t>(info.bitsPerPixel),
                                                   0,
                                                   1,
                                                   0,
                                                   0,
                                                   0,
                                                   1,
                                                   1,
                                                   static_cast<std::uint8_t>(w >> 8),
                                                   static_cast<std::uint8_t>(w),
                                                   static_cast<std::uint8_t>(h >> 8),
                                                   static_cast<std::uint8_t>(h)};
  if (r == kNoError) r = stream.Write(sizeof fields, fields);
  if (r == kNoError && mode != abi::ImageMode::RGB) r = WriteColourMap(state, info);
  if (r == kNoError) r = WriteTag(stream, IffTag::kBody);
  if (r == kNoError) r = WriteU32(stream, 0);
  if (r != kNoError) return r;
  // The first body byte; the length field to be patched is the four bytes before it.
  info.dataPosition = stream.Tell();

  record.planeBytes = 1;
  record.loPlane = record.hiPlane = 0;
  record.colBytes = 1;
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record.planeMap[i] = static_cast<std::int16_t>(i);
  std::int64_t rowBytes = info.width;
  // RGB arrives interleaved, three bytes a pixel. A bitmap arrives with the padded row length of a
  // file plane, and the other modes with one byte a pixel.
  if (mode == abi::ImageMode::RGB) {
    record.depth = 8;
    record.transparencyMatting = record.transparencyPlane >= 1 ? 3 : 0;
    record.colBytes = 3;
    record.hiPlane = 2;
    rowBytes = std::int64_t{3} * info.width;
  } else if (mode == abi::ImageMode::Bitmap) {
    record.depth = 1;
    rowBytes = state.planeRowBytes;
  } else {
    record.depth = 8;
  }
  record.rowBytes = static_cast<std::int32_t>(rowBytes);
  // A strip has as many rows as fit the budget in both layouts, but at least one and no more than
  // the image. With 1920 bytes a row on either side, 65536 / 1920 gives 34 rows.
  const std::int64_t planeRows = std::int64_t{state.planeRowBytes} * state.bits;
  state.rowsPerStrip = static_cast<std::int16_t>(
      std::clamp<std::int64_t>(std::min(kStripBudget / rowBytes, kStripBudget / planeRows), 1, info.height));
  const std::int64_t strip = state.rowsPerStrip;
  if (mode != abi::ImageMode::Bitmap) {
    if ((r = state.chunky.Allocate(record, static_cast<std::uint64_t>(strip * rowBytes))) != kNoError) return r;
  }
  if ((r = state.planar.Allocate(record, static_cast<std::uint64_t>(strip * planeRows))) != kNoError) return r;
  const std::uint64_t packedSize = static_cast<std::uint64_t>(strip * state.bits * state.packedRowBytes);
  if ((r = state.packed.Allocate(record, packedSize)) != kNoError) return r;
  // Bitmap rows already have the file's layout, so the host fills the planar buffer directly and
  // no chunky buffer is allocated.
  record.data = mode == abi::ImageMode::Bitmap ? state.planar.address : state.chunky.address;
  state.currentRow = 0;
  state.stripRows = static_cast<std::int16_t>(std::min<std::int64_t>(strip, info.height));
  SetTransferRect(record, 0, 0, state.stripRows, info.width);
  return kNoError;
}

// Each turn handles the strip the host has already delivered and only then requests another.
// Failure or cancelling is reported through state.result; a normal end leaves that field as it
// was.
void IlbmWriteContinue(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  IffImageInfo* info = IffInfoOf(state);
  if (info == nullptr || state.stream == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  const auto mode = static_cast<abi::ImageMode>(record.imageMode);
  const std::int64_t planeRow = state.planeRowBytes;
  // Indexed rows are translated into this separate row, so the host's buffer stays unchanged.
  std::vector<std::uint8_t> remapped;
  if (mode == abi::ImageMode::Indexed) remapped.resize(static_cast<std::size_t>(info->width));
  for (;;) {
    if (Aborted(record)) {
      state.result = kUserCancelled;
      return;
    }
    if (mode == abi::ImageMode::Bitmap) {
      for (int y = 0; y < state.stripRows; ++y) {
        ClearBitmapPadding(state.planar.address + y * planeRow, info->width, planeRow);
      }
      state.currentRow += state.stripRows;
      ReportProgress(record, state.currentRow, info->height);
    } else {
      for (int y = 0; y < state.stripRows; ++y) {
        // Row 0 is left out because the check at the top of the loop has just covered it.
        if (y > 0 && Aborted(record)) {
          state.result = kUserCancelled;
          return;
        }
        const std::uint8_t* row = state.chunky.address + static_cast<std::int64_t>(y) * record.rowBytes;
        if (mode == abi::ImageMode::Indexed) {
          for (std::int32_t x = 0; x < info->width; ++x) remapped[static_cast<std::size_t>(x)] = state.remap[row[x]];
          row = remapped.data();
        }
        // The planes of one row lie next to each other, so row y begins state.bits * planeRow
        // bytes after the row before it.
        ChunkyToPlanes(row, info->width, info->bitsPerPixel, planeRow,
                       state.planar.address + static_cast<std::int64_t>(y) * state.bits * planeRow);
        state.currentRow += 1;
        ReportProgress(record, state.currentRow, info->height);
      }
    }
    std::size_t packedBytes = 0;
    // Each plane row is packed by its own call, so no packet runs over a row's end; the results
    // are joined without gaps and written in one go.
    for (std::int64_t i = 0; i < std::int64_t{state.bits} * state.stripRows; ++i) {
      packedBytes += PackByteRun1(
          std::span<const std::uint8_t>(state.planar.address + i * planeRow, static_cast<std::size_t>(planeRow)),
          state.packed.address + packedBytes);
    }
    if (FormatResult r = state.stream->Write(packedBytes, state.packed.address); r != kNoError) {
      state.result = r;
      return;
    }
    // The last strip may be shorter: 100 rows in strips of 34 give 34, 34 and 32, and then 0,
    // which ends the loop.
    state.stripRows =
        static_cast<std::int16_t>(std::min<std::int32_t>(state.rowsPerStrip, info->height - state.currentRow));
    if (state.stripRows <= 0) {
      record.data = nullptr;
      return;
    }
    SetTransferRect(record, state.currentRow, 0, state.currentRow + state.stripRows, info->width);
    if (FormatResult r = AdvanceState(record); r != kNoError) {
      state.result = r;
      return;
    }
  }
}

// Has to be called with the stream at the end of the body, because both lengths are computed from
// that position.
FormatResult FinishIlbmFile(IffFormatState& state, const IffImageInfo& info) {
  HostFileStream& stream = *state.stream;
  const std::int64_t end = stream.Tell();
  FormatResult r = (end & 1) != 0 ? WriteZeros(stream, 1) : kNoError;
  // The pad byte counts in the FORM length but not in the BODY length. With the body at 120 and an
  // end at 1001, BODY gets 881 and FORM gets 1002 - 8 = 994.
  const std::int64_t length = end + (end & 1);
  if (r == kNoError) r = stream.Seek(SeekOrigin::Start, info.dataPosition - 4);
  if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(end - info.dataPosition));
  if (r == kNoError) r = stream.Seek(SeekOrigin::Start, 4);
  if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(length - 8));
  return r;
}

}  // namespace Project
