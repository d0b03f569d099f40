/*
 * Moves pixels from the host to the file one chunk at a time, with a state that lives between
 * selector calls as the shared memory. The start step fixes the row layout, allocates the buffers
 * and names the first rectangle of pixels, so the continue step finds a filled chunk when it
 * begins. Each later chunk comes from setting the next rectangle and asking the host to advance,
 * until no rows are left and the data pointer is cleared. The finish step relies on the open
 * stream and the header record, because the true lengths are known only once the rows are out.
 */
#include <algorithm>

#include "abi/image_mode.h"
#include "formats/bmp/bmp_format.h"
#include "formats/bmp/bmp_rows.h"

// Write start fits the options to the image and writes the headers and the palette; write continue converts and
// writes the rows chunk by chunk; write finish ends run-length data, pads the file and puts the real lengths in.
namespace Project {
namespace {

// Bytes of host pixels held at once. A single row longer than this still gets a chunk of its own.
constexpr std::uint64_t kLargestChunk = 1'048'576;

bool RunLength(const BmpHeaderInfo& info) { return IsRunLength(info.compression); }

FormatResult Put(BmpFormatState& state, std::span<const std::uint8_t> bytes) {
  return state.stream->Write(bytes.size(), bytes.data());
}

void ShareOptionsFromHeader(BmpFormatState& state, const BmpHeaderInfo& info) {
  // Another document may have been read or written since this one: everything comes from its own record.
  state.channels = ChannelsFromMasks(info.masks);
  state.topDown = info.flip;
  state.compress = RunLength(info);
  state.os2 = info.os2;
  state.bitDepth = static_cast<std::int16_t>(info.bitCount);
}

// Goes to GetBmpFormatOptions only when no header is kept or the kept options do not fit. An image
// that the plan says cannot be held is refused at once, without asking for options.
FormatResult FitOptions(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  if (BmpHeaderOf(state) == nullptr) return GetBmpFormatOptions(state);
  ShareOptionsFromHeader(state, *BmpHeaderOf(state));
  const BmpPlanResult plan = PlanBmpForState(state, true, false);
  if (plan == BmpPlanResult::CannotHold) return kNotSupported;
  if (plan == BmpPlanResult::Fits) return kNoError;
  record.data = nullptr;
  return GetBmpFormatOptions(state);
}

// Describes to the host how to lay pixels in the chunk buffer: interleaved, one byte per plane.
// The 1-bit, 8-bit and 24-bit layouts match the file's rows, so WriteRow can send them straight
// from that buffer.
void SetUpTransfer(BmpFormatState& state, const BmpHeaderInfo& info) {
  abi::FormatRecord& record = *state.record;
  const auto width = static_cast<std::uint32_t>(info.width);
  int planes = 1;
  if (info.bitCount == 24) {
    planes = 3;
  } else if (info.bitCount > 8) {
    // 16-bit and 32-bit files get a fourth plane only when the image has one to give, either a
    // transparency plane or a fourth channel.
    planes = record.transparencyPlane >= 1 || record.planes >= 4 ? 4 : 3;
  }
  record.loPlane = 0;
  record.hiPlane = static_cast<std::int16_t>(planes - 1);
  record.colBytes = static_cast<std::int16_t>(planes);
  record.planeBytes = 1;
  if (info.bitCount == 1) {
    state.hostRowBytes = static_cast<std::uint32_t>(BmpRowBytes(width, 1));
  } else if (info.bitCount <= 8) {
    // 4-bit images also arrive as one byte per pixel; WriteRow packs or run-length codes them
    // afterwards.
    state.hostRowBytes = static_cast<std::uint32_t>(BmpRowBytes(width, 8));
  } else {
    // BMP stores blue, green, red, so the first byte of each pixel is taken from plane 2. Without
    // this mapping, 24-bit rows would go out with red and blue exchanged.
    record.planeMap[0] = 2;
    record.planeMap[1] = 1;
    record.planeMap[2] = 0;
    if (planes == 4)
      record.planeMap[3] = static_cast<std::int16_t>(record.transparencyPlane >= 1 ? record.transparencyPlane : 3);
    state.hostRowBytes = static_cast<std::uint32_t>(BmpRowBytes(width, 8 * static_cast<std::uint64_t>(planes)));
  }
  record.rowBytes = static_cast<std::int32_t>(state.hostRowBytes);
}

FormatResult StartWriting(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  // Zero means that the header has no image size field to patch; BmpWriteFinish tests for it.
  state.imageSizePosition = 0;
  if (FormatResult r = FitOptions(state); r != kNoError) return r;
  BmpHeaderInfo& info = *BmpHeaderOf(state);
  // FitOptions may have passed through GetBmpFormatOptions, so the state is taken from the header
  // record again before the plan is checked.
  ShareOptionsFromHeader(state, info);
  // Options that still do not fit would write a file of the wrong kind.
  if (PlanBmpForState(state, true, false) != BmpPlanResult::Fits) return kNotSupported;
  const int bitCount = info.bitCount;
  if (bitCount > 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return kNotSupported;

  state.stream = OpenHostFileStream(record, StreamDirection::Writing);
  if (state.stream == nullptr) return kMemoryFull;
  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, 0); r != kNoError) return r;
  // A first value from the planned length. Where the header has the field, BmpWriteFinish replaces
  // it with the size really written.
  info.imageSize = static_cast<std::uint32_t>(info.fileLength - info.bitsOffset);
  const ColourTables tables = TablesOf(record);
  const auto headers = EncodeBmpHeaders(info, state.topDown, static_cast<abi::ImageMode>(record.imageMode), tables,
                                        state.palette.paletteCount);
  if (!info.os2) state.imageSizePosition = kBmpImageSizeOffset;
  if (FormatResult r = Put(state, headers); r != kNoError) return r;

  SetUpTransfer(state, info);
  const auto rows = static_cast<std::uint32_t>(info.height);
  // As many whole rows as fit the limit, but at least one. With 4,000-byte rows and 1,000 rows,
  // 1,048,576 / 4,000 gives 262 rows; with 2,000,000-byte rows the division gives 0 and is raised
  // to 1.
  state.rowsPerChunk = static_cast<std::int32_t>(std::max<std::uint64_t>(
      1, std::min<std::uint64_t>(std::uint64_t{state.hostRowBytes} * rows, kLargestChunk) / state.hostRowBytes));
  const std::uint64_t chunkBytes = std::uint64_t{state.hostRowBytes} * static_cast<std::uint32_t>(state.rowsPerChunk);
  if (FormatResult r = state.chunkBuffer.Allocate(record, chunkBytes); r != kNoError) return r;
  // Holds one row in file form, for the depths whose file row differs from the host row.
  if (FormatResult r = state.rowBuffer.Allocate(record, state.fileRowBytes); r != kNoError) return r;
  record.data = state.chunkBuffer.address;
  state.rowsDone = state.rleRow = 0;
  state.encoder = {};
  // Bottom-up files begin with the last image row, so the first chunk is the bottom of the image:
  // rows 738 to 1,000 for a height of 1,000 and 262 rows per chunk. Top-down files begin with rows
  // 0 to 262.
  state.chunkRows = std::min(state.rowsPerChunk, info.height);
  if (state.topDown) {
    SetTransferRect(record, 0, 0, state.chunkRows, info.width);
  } else {
    SetTransferRect(record, info.height - state.chunkRows, 0, info.height, info.width);
  }
  return kNoError;
}

// Clears what lies beyond the pixels of a row: the host never fills it.
void ClearPadding(std::span<std::uint8_t> row, std::uint64_t pixelBits) {
  // For a 1-bit row of 10 pixels in 4 bytes, whole is 1 and partial is 2: byte 1 is masked with
  // 0xC0 to keep its two leftmost pixels, and bytes 2 and 3 become zero.
  const std::uint64_t whole = pixelBits / 8;
  if (whole >= row.size()) return;
  const unsigned partial = pixelBits % 8;
  std::size_t from = whole;
  if (partial != 0) {
    row[whole] &= static_cast<std::uint8_t>(0xFF << (8 - partial));
    from += 1;
  }
  std::fill(row.begin() + static_cast<std::ptrdiff_t>(from), row.end(), std::uint8_t{0});
}

// Writes one row in the file's form. The row is changed in place, so the chunk buffer no longer
// holds the host's pixels afterwards; codes is scratch space that the caller keeps to reuse its
// memory.
FormatResult WriteRow(BmpFormatState& state, const BmpHeaderInfo& info, const BmpChannelEncoder& encoder,
                      std::span<std::uint8_t> row, std::vector<std::uint8_t>& codes) {
  const auto width = static_cast<std::size_t>(info.width);
  const bool grey = state.record->imageMode == static_cast<std::int16_t>(abi::ImageMode::Grey);
  std::span<std::uint8_t> stored(state.rowBuffer.address, state.fileRowBytes);
  switch (info.bitCount) {
    case 1:
    case 24:
      ClearPadding(row, std::uint64_t{width} * info.bitCount);
      return Put(state, row);
    case 8:
      // Grey pixels are levels, not palette indexes, so they are left alone. For indexed images
      // this must come before coding, or the file would refer to entries missing from its palette.
      if (!grey) ReplaceDroppedIndexes(row.first(width), state.palette);
      if (info.compression == BmpCompression::Rle8) {
        codes.clear();
        // The encoder is kept in the state because the rows of one bitmap are spread over several
        // chunks. The row number counts rows in file order, not image order.
        state.encoder.row = state.rleRow;
        EncodeBmpRleRow(BmpRleKind::Rle8, row.first(width), state.encoder, codes);
        return Put(state, codes);
      }
      ClearPadding(row, std::uint64_t{width} * 8);
      return Put(state, row);
    case 4:
      PrepareNibbles(row.first(width), grey, state.palette);
      if (info.compression == BmpCompression::Rle4) {
        codes.clear();
        state.encoder.row = state.rleRow;
        EncodeBmpRleRow(BmpRleKind::Rle4, row.first(width), state.encoder, codes);
        return Put(state, codes);
      }
      PackNibbles(row.first(width), stored);
      return Put(state, stored);
    default: {
      // SetUpTransfer left the bytes per host pixel, 3 or 4, in colBytes; the file's pixel takes 2
      // or 4 bytes.
      const int planes = state.record->colBytes;
      encoder.EncodeRow(row, planes, info.bitCount / 8, info.width, stored);
      return Put(state, stored);
    }
  }
}

}  // namespace

void BmpWriteStart(BmpFormatState& state) { StartBmpTransfer(state, StartWriting); }

void BmpWriteContinue(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const BmpHeaderInfo* kept = BmpTransferHeader(state);
  if (kept == nullptr) return;
  // The loop works on a copy, so it does not depend on the kept record while AdvanceState gives
  // the host control.
  const BmpHeaderInfo info = *kept;
  const BmpChannelEncoder encoder(state.channels);
  std::vector<std::uint8_t> codes;
  while (record.data != nullptr) {
    const std::int32_t rows = state.chunkRows;
    for (std::int32_t i = 0; i < rows; ++i) {
      if (Aborted(record)) {
        state.result = kUserCancelled;
        return;
      }
      // Within a bottom-up chunk the buffer is still top to bottom, so it is read backwards: with
      // 262 rows, the first one written is at place 261.
      const std::int32_t place = state.topDown ? i : rows - 1 - i;
      std::span<std::uint8_t> row(state.chunkBuffer.address + std::size_t{state.hostRowBytes} * place,
                                  state.hostRowBytes);
      state.result = WriteRow(state, info, encoder, row, codes);
      if (state.result != kNoError) return;
      state.rleRow += 1;
      state.rowsDone += 1;
      ReportProgress(record, state.rowsDone, info.height);
    }
    // A height of 1,000 at 262 rows per chunk gives chunks of 262, 262, 262 and 214, then 0, which
    // ends the transfer.
    state.chunkRows = std::min(state.rowsPerChunk, info.height - state.rowsDone);
    if (state.topDown) {
      SetTransferRect(record, state.rowsDone, 0, state.rowsDone + state.chunkRows, info.width);
    } else {
      // Moves up the image: after the first 262 of 1,000 rows, the next rectangle runs from 476 to
      // 738.
      SetTransferRect(record, info.height - state.rowsDone - state.chunkRows, 0, info.height - state.rowsDone,
                      info.width);
    }
    if (state.chunkRows == 0) {
      record.data = nullptr;
      return;
    }
    // The host fills the buffer for the rectangle just set, so the rectangle has to be complete
    // before this call.
    state.result = AdvanceState(record);
    if (state.result != kNoError) return;
  }
}

void BmpWriteFinish(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  BmpHeaderInfo* info = BmpHeaderOf(state);
  if (state.stream != nullptr && info != nullptr) {
    FormatResult result = kNoError;
    // Keeps the first failure while the later steps still run, so the stream is closed whatever
    // went wrong before.
    auto keep = [&](FormatResult r) {
      if (result == kNoError) result = r;
    };
    // Goes before the padding and the length, so that the image size patched in below includes the
    // end marker.
    if (RunLength(*info)) keep(Put(state, kBmpRleEndOfBitmap));
    const std::uint8_t zeros[3] = {};
    // Pads to a multiple of four: a position of 1,001 needs 3 zeros, 1,000 needs none.
    keep(Put(state, std::span(zeros, static_cast<std::size_t>((4 - state.stream->Tell() % 4) % 4))));
    const std::int64_t length = state.stream->Tell();
    info->fileLength = length;
    std::uint8_t field[4];
    auto putField = [&](std::int64_t at, std::uint32_t value) {
      // Least significant byte first, as BMP stores its numbers: 0x00012345 becomes 45 23 01 00.
      for (int i = 0; i < 4; ++i) field[i] = static_cast<std::uint8_t>(value >> (8 * i));
      keep(state.stream->Seek(SeekOrigin::Start, at));
      keep(Put(state, field));
    };
    // The file length field follows the two signature bytes.
    putField(2, static_cast<std::uint32_t>(length));
    if (state.imageSizePosition != 0) {
      info->imageSize = static_cast<std::uint32_t>(length - info->bitsOffset);
      putField(state.imageSizePosition, info->imageSize);
    }
    keep(CloseHostFileStream(state.stream));
    state.result = result;
  }
  ReleaseBmpTransfer(state);
}

}  // namespace Project
