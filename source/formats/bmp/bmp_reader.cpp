/*
 * Turns a BMP file into host rows. BmpReadStart settles what the decoding relies on: the row
 * sizes, the channel layout, both buffers, and the stream placed on the first stored row.
 * BmpReadContinue then decodes from that point in file order, so it needs a successful start
 * before it. Progress lives in the state: rowsDone places each chunk in the image, while rleRow
 * tells the run-length decoder which stored row comes next.
 */
#include <algorithm>

#include "abi/image_mode.h"
#include "formats/bmp/bmp_format.h"
#include "formats/bmp/bmp_rows.h"

// Read start parses the headers and the palette and describes the image to the host; read continue decodes the
// rows chunk by chunk into the transfer buffer.
namespace Project {
namespace {

constexpr std::uint64_t kLargestChunk = 1'048'576;

struct StreamBytes {
  HostFileStream& stream;
  FormatResult Next(std::uint8_t& value) { return stream.ReadByte(value); }
};

struct HostLayout {
  abi::ImageMode mode;
  std::int16_t depth;
  std::int16_t planes;
  std::int16_t colBytes;
  bool mapped;  // blue, green, red (and a fourth byte) go to planes 2, 1, 0 (and 3)
};

// Files of 4 bits report a depth of 8 because their rows are unpacked to one byte a pixel. The
// default case takes 16 and 32 bits, which both reach the host as four bytes a pixel.
HostLayout LayoutFor(std::uint16_t bitCount) {
  switch (bitCount) {
    case 1:
      return {abi::ImageMode::Bitmap, 1, 1, 1, false};
    case 4:
    case 8:
      return {abi::ImageMode::Indexed, 8, 1, 1, false};
    case 24:
      return {abi::ImageMode::RGB, 8, 3, 3, true};
    default:
      return {abi::ImageMode::RGB, 8, 4, 4, true};
  }
}

// Only 4- and 16-bit rows change size on the way to the host. With a width of 10, a 16-bit row
// grows to 40 bytes, and a 4-bit row takes the padded length of an 8-bit one, 12 bytes.
std::uint32_t HostRowBytesFor(const BmpHeaderInfo& info, std::uint32_t fileRowBytes) {
  if (info.bitCount == 4) return static_cast<std::uint32_t>(BmpRowBytes(static_cast<std::uint32_t>(info.width), 8));
  if (info.bitCount == 16) return static_cast<std::uint32_t>(info.width) * 4;
  return fileRowBytes;
}

FormatResult ReadHeaders(BmpFormatState& state, BmpHeaderInfo& info, ColourTables& tables) {
  HostFileStream& stream = *state.stream;
  std::uint64_t length = 0;
  if (FormatResult r = stream.Size(length); r != kNoError) return r;
  if (static_cast<std::int64_t>(length) < kBmpShortestFile) return kCannotReadFile;
  if (FormatResult r = stream.Seek(SeekOrigin::Start, 0); r != kNoError) return r;
  std::uint8_t prefix[kBmpLongestHeaderPrefix];
  std::uint64_t got = std::min<std::uint64_t>(length, sizeof prefix);
  if (FormatResult r = stream.Read(got, prefix); r != kNoError) return r;
  if (FormatResult r = ParseBmpHeader(std::span(prefix, got), static_cast<std::int64_t>(length), info); r != 0) {
    return r;
  }
  if (info.coloursUsed == 0) return kNoError;
  std::vector<std::uint8_t> palette(BmpPaletteBytes(info));
  if (FormatResult r = stream.Seek(SeekOrigin::Start, info.headerSize); r != kNoError) return r;
  std::uint64_t count = palette.size();
  if (FormatResult r = stream.Read(count, palette.data()); r != kNoError) return r;
  ReadBmpPalette(palette, info, tables);
  return kNoError;
}

void DescribeImage(BmpFormatState& state, const BmpHeaderInfo& info) {
  abi::FormatRecord& record = *state.record;
  const HostLayout layout = LayoutFor(info.bitCount);
  record.imageMode = static_cast<std::int16_t>(layout.mode);
  record.depth = layout.depth;
  record.planes = layout.planes;
  record.loPlane = 0;
  record.hiPlane = static_cast<std::int16_t>(layout.planes - 1);
  record.colBytes = layout.colBytes;
  if (layout.mapped) {
    record.planeBytes = 1;
    const std::int16_t map[] = {2, 1, 0, 3};
    std::copy_n(map, layout.planes, record.planeMap);
  }
  record.rows = static_cast<std::int16_t>(info.height);
  record.columns = static_cast<std::int16_t>(info.width);
  record.rows32 = info.height;
  record.columns32 = info.width;
  record.rowBytes = static_cast<std::int32_t>(state.hostRowBytes);
  const auto horizontal = info.xPelsPerMeter != 0 ? ResolutionFromPelsPerMeter(info.xPelsPerMeter) : std::nullopt;
  const auto vertical = info.yPelsPerMeter != 0 ? ResolutionFromPelsPerMeter(info.yPelsPerMeter) : std::nullopt;
  record.imageHRes = horizontal.value_or(RoundToEighthDpi(record.imageHRes));
  record.imageVRes = vertical.value_or(RoundToEighthDpi(record.imageVRes));
}

FormatResult StartReading(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.data = nullptr;
  state.stream = OpenHostFileStream(record, StreamDirection::Reading);
  if (state.stream == nullptr) return kMemoryFull;
  // The header is parsed every time: a kept record may describe an older version of the file.
  bool fresh = false;
  BmpHeaderInfo* kept = DocumentRecord<BmpHeaderInfo>(record, fresh);
  if (kept == nullptr) return kMemoryFull;
  BmpHeaderInfo info{};
  ColourTables tables = TablesOf(record);
  if (FormatResult r = ReadHeaders(state, info, tables); r != kNoError) return r;

  // A negative height marks rows stored top to bottom. The sign moves into topDown and flip, so
  // that the later arithmetic can use a positive height.
  state.topDown = info.flip = info.height < 0;
  if (info.height < 0) info.height = -info.height;
  state.invertBits = false;
  state.fileRowBytes = static_cast<std::uint32_t>(BmpRowBytes(static_cast<std::uint32_t>(info.width), info.bitCount));
  // Must come before the row count below, which divides by hostRowBytes.
  if (info.width == 0) return kSeekFailed;
  state.hostRowBytes = HostRowBytesFor(info, state.fileRowBytes);
  // As many whole rows as fit in kLargestChunk, but at least one. With rows of 3000 bytes and a
  // height of 2000, the 6000000 bytes are cut to 1048576, which gives 349 rows; a single row
  // longer than the limit still makes a chunk.
  state.rowsPerChunk = static_cast<std::int32_t>(std::max<std::uint64_t>(
      1, std::min<std::uint64_t>(std::uint64_t{state.hostRowBytes} * info.height, kLargestChunk) / state.hostRowBytes));

  // Host rows are to have the darker colour on set bits. A palette of black then white has the
  // sums 0 and 765, so the bits will be inverted and the two entries swapped; doing one without
  // the other would show a negative.
  if (info.bitCount == 1 &&
      tables.red[0] + tables.green[0] + tables.blue[0] < tables.red[1] + tables.green[1] + tables.blue[1]) {
    state.invertBits = true;
    std::swap(tables.red[0], tables.red[1]);
    std::swap(tables.green[0], tables.green[1]);
    std::swap(tables.blue[0], tables.blue[1]);
  }
  if (!SupportsMode(record, LayoutFor(info.bitCount).mode)) return kNotSupported;
  *kept = info;
  if (info.coloursUsed != 0) StoreTables(record, tables);
  DescribeImage(state, info);
  SetTransferRect(record, 0, 0, 0, info.width);
  if (info.bitCount == 16 || info.bitCount == 32) state.channels = ChannelsFromMasks(info.masks);

  const std::uint64_t chunkBytes = std::uint64_t{state.hostRowBytes} * static_cast<std::uint32_t>(state.rowsPerChunk);
  if (FormatResult r = state.chunkBuffer.Allocate(record, chunkBytes); r != kNoError) return r;
  if (FormatResult r = state.rowBuffer.Allocate(record, state.fileRowBytes); r != kNoError) return r;
  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, info.bitsOffset); r != kNoError) return r;
  record.data = state.chunkBuffer.address;
  state.rowsDone = state.rleRow = 0;
  state.decoder = {};
  return kNoError;
}

// Reads count bytes of a stored row. Only the last row of the file may lack its padding.
FormatResult ReadStoredRow(BmpFormatState& state, const BmpHeaderInfo& info, std::uint8_t* into, std::uint64_t count) {
  std::uint64_t got = count;
  const FormatResult result = state.stream->Read(got, into);
  if (result == kNoError) return kNoError;
  // Width 10 at 24 bits is 30 bytes of pixels in a 32-byte row. A last row that stops after 30 or
  // 31 bytes is accepted and its tail zeroed, while 29 bytes, or a shortfall on an earlier row,
  // answers the error of the read.
  const std::uint64_t pixelBytes = (std::uint64_t{static_cast<std::uint32_t>(info.width)} * info.bitCount + 7) / 8;
  if (result == kEndOfFile && state.rowsDone + 1 == info.height && got >= std::min(pixelBytes, count)) {
    std::fill(into + got, into + count, std::uint8_t{0});
    return kNoError;
  }
  return result;
}

// Rows whose file and host forms agree are read straight into row; uncompressed 4-bit rows, 16-bit
// rows and 32-bit rows with masks go through rowBuffer. Run-length rows take their bytes one at a
// time from the stream, since their stored length is not known beforehand.
FormatResult DecodeRow(BmpFormatState& state, const BmpHeaderInfo& info, const BmpChannelDecoder& channels,
                       std::span<std::uint8_t> row) {
  const auto compression = info.compression;
  std::span<std::uint8_t> stored(state.rowBuffer.address, state.fileRowBytes);
  switch (info.bitCount) {
    case 1: {
      const FormatResult r = ReadStoredRow(state, info, row.data(), row.size());
      if (state.invertBits) InvertBits(row);
      return r;
    }
    case 4:
      if (compression == BmpCompression::Rle4) {
        StreamBytes in{*state.stream};
        // A delta can make the decoder skip rows, so it must know which stored row this call is
        // for; for a skipped one it leaves zeros and reads nothing.
        state.decoder.row = state.rleRow;
        return DecodeBmpRleRow(in, BmpRleKind::Rle4, state.decoder, row);
      } else {
        const FormatResult r = ReadStoredRow(state, info, stored.data(), stored.size());
        UnpackNibbles(stored, row, info.coloursUsed == 0);
        return r;
      }
    case 8:
      if (compression == BmpCompression::Rle8) {
        StreamBytes in{*state.stream};
        state.decoder.row = state.rleRow;
        return DecodeBmpRleRow(in, BmpRleKind::Rle8, state.decoder, row);
      }
      return ReadStoredRow(state, info, row.data(), row.size());
    case 16:
    case 32:
      if (info.bitCount == 16 || compression == BmpCompression::BitFields) {
        const FormatResult r = ReadStoredRow(state, info, stored.data(), stored.size());
        channels.DecodeRow(stored, info.bitCount / 8, info.width, row);
        return r;
      }
      return ReadStoredRow(state, info, row.data(), row.size());
    default:
      return ReadStoredRow(state, info, row.data(), row.size());
  }
}

}  // namespace

void BmpReadStart(BmpFormatState& state) { StartBmpTransfer(state, StartReading); }

void BmpReadContinue(BmpFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const BmpHeaderInfo* kept = BmpTransferHeader(state);
  if (kept == nullptr) return;
  const BmpHeaderInfo info = *kept;
  const BmpChannelDecoder decoder(state.channels);
  for (;;) {
    const std::int32_t rows = std::min(state.rowsPerChunk, info.height - state.rowsDone);
    state.chunkRows = rows;
    if (state.topDown) {
      SetTransferRect(record, state.rowsDone, 0, state.rowsDone + rows, info.width);
    } else {
      // Bottom-up files fill the image from below: with a height of 100 and chunks of 30 rows, the
      // first rectangle is rows 70 to 100, and the first stored row lands in slot 29, the last of
      // the chunk.
      SetTransferRect(record, info.height - state.rowsDone - rows, 0, info.height - state.rowsDone, info.width);
    }
    if (rows == 0) {
      record.data = nullptr;
      return;
    }
    for (std::int32_t i = 0; i < rows; ++i) {
      if (Aborted(record)) {
        state.result = kUserCancelled;
        return;
      }
      const std::int32_t place = state.topDown ? i : rows - 1 - i;
      std::span<std::uint8_t> row(state.chunkBuffer.address + std::size_t{state.hostRowBytes} * place,
                                  state.hostRowBytes);
      state.result = DecodeRow(state, info, decoder, row);
      if (state.result != kNoError) return;
      state.rleRow += 1;
      state.rowsDone += 1;
      ReportProgress(record, state.rowsDone, info.height);
    }
    // Hands the filled chunk to the host. The next round decodes into the same buffer, so the loop
    // goes on only after this has succeeded.
    state.result = AdvanceState(record);
    if (state.result != kNoError) return;
  }
}

}  // namespace Project
