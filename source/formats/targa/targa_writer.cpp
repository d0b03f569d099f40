/*
 * Writes a Targa file from the rows the host supplies. Start fixes how the host must lay out its
 * pixels, writes the header and any colour map, and asks for the lowest chunk of the image.
 * Continue finds that chunk already filled, writes its rows from the last to the first, and asks
 * for the chunk above it until none is left. Both share the stream, the chunk buffer and the row
 * counts in the state. The areas behind the image come last, because the length of packed rows is
 * known only once they are written.
 */
#include <algorithm>
#include <vector>

#include "abi/image_mode.h"
#include "formats/targa/targa_format.h"
#include "formats/targa/targa_pixels.h"
#include "framework/core/files/byte_reader.h"

// Write start sets up the transfer and writes the header and the colour map; write continue converts and packs the
// rows, bottom row first, and ends the file with the resource area and the footer.
namespace Project {
namespace {

constexpr std::uint64_t kLargestChunk = 1'048'576;

enum class HostRows { Interleaved, Planar };

// The step is the distance in bytes from one row to the next in the chunk; it becomes the record's
// rowBytes and sizes the buffer.
struct Transfer {
  HostRows layout;
  std::int32_t rowStep;
};

// Asks for pixels in the file's own layout where the host can supply it, so that rows need no
// conversion. Planar rows are used where pixels must be rebuilt: for 16 bits, and for 32 bits when
// the host has no fourth plane. Write continue recognises them by an RGB mode with colBytes of 1.
Transfer SetUpTransfer(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const std::int32_t columns = record.columns;
  record.loPlane = 0;
  if (record.imageMode != static_cast<std::int16_t>(abi::ImageMode::RGB)) {
    record.hiPlane = 0;
    record.colBytes = 1;
    record.planeBytes = 1;
    return {HostRows::Interleaved, static_cast<std::int32_t>(state.fileRowBytes)};
  }
  if (state.pixelDepth == 16 || (state.pixelDepth == 32 && record.planes < 4)) {
    // Red, green and blue rows one after another.
    record.hiPlane = 2;
    record.colBytes = 1;
    // Each colour takes one byte per column: with 100 columns red starts at 0, green at 100 and
    // blue at 200, and the row takes 300 bytes.
    record.planeBytes = columns;
    record.planeMap[0] = 0;
    record.planeMap[1] = 1;
    record.planeMap[2] = 2;
    return {HostRows::Planar, 3 * columns};
  }
  // Planes beyond the fourth are not asked for, and at 24 bits a fourth is left out as well.
  const int moved = state.pixelDepth == 24 ? 3 : std::min<int>(record.planes, 4);
  record.hiPlane = static_cast<std::int16_t>(moved - 1);
  record.colBytes = static_cast<std::int16_t>(moved);
  record.planeBytes = 1;
  // Swaps red and blue, so that the host delivers the blue, green, red order the file stores.
  record.planeMap[0] = 2;
  record.planeMap[1] = 1;
  record.planeMap[2] = 0;
  if (moved == 4) record.planeMap[3] = 3;
  return {HostRows::Interleaved, moved * columns};
}

FormatResult Put(TargaFormatState& state, std::span<const std::uint8_t> bytes) {
  return state.stream->Write(bytes.size(), bytes.data());
}

FormatResult StartWriting(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  if (TargaInfoOf(state) == nullptr || !state.laidOut) {
    TargaLayOut(state);
    if (state.result != kNoError) return state.result;
  }
  // Fetched after the layout step, since there may be no information block before it.
  const TargaFileInfo& info = *TargaInfoOf(state);
  const Transfer transfer = SetUpTransfer(state);
  record.rowBytes = transfer.rowStep;
  state.stream = OpenHostFileStream(record, StreamDirection::Writing);
  if (state.stream == nullptr) return kCannotReadFile;
  // At least 1, because the step is a divisor just below.
  const auto rowStep = static_cast<std::uint64_t>(std::max(transfer.rowStep, 1));
  // Whole rows within the limit, at least one: a step of 3,000 bytes and 1,000 rows give 1,048,576
  // / 3,000 = 349 rows.
  state.rowsPerChunk = static_cast<std::int32_t>(std::max<std::uint64_t>(
      1, std::min<std::uint64_t>(rowStep * static_cast<std::uint32_t>(record.rows), kLargestChunk) / rowStep));
  if (FormatResult r = state.chunkBuffer.Allocate(record, rowStep * static_cast<std::uint32_t>(state.rowsPerChunk));
      r != kNoError) {
    return r;
  }

  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, 0); r != kNoError) return r;
  const bool indexed = record.imageMode == static_cast<std::int16_t>(abi::ImageMode::Indexed);
  TargaHeader header{};
  header.colourMapType = indexed ? 1 : 0;
  header.imageType = state.imageType;
  // Must agree with the loop that writes the map: 256 entries of three bytes, 768 in all.
  header.colourMapLength = indexed ? 256 : 0;
  header.colourMapEntrySize = indexed ? 24 : 0;
  header.width = static_cast<std::uint16_t>(record.columns);
  header.height = static_cast<std::uint16_t>(record.rows);
  header.pixelDepth = state.pixelDepth;
  header.descriptor = state.descriptor;
  if (FormatResult r = Put(state, EncodeTargaHeader(header)); r != kNoError) return r;
  if (indexed) {
    if (FormatResult r = state.stream->Seek(SeekOrigin::Start, info.colourMapOffset); r != kNoError) return r;
    ByteWriter map;
    for (int i = 0; i < 256; ++i) {
      // The map is written back to front, blue first in each entry, and write continue complements
      // the indexes to match. Host index 10 is stored as 245, and entry 245 of the file comes from
      // slot 255 - 245 = 10.
      map.U8(record.blueLUT[255 - i]);
      map.U8(record.greenLUT[255 - i]);
      map.U8(record.redLUT[255 - i]);
    }
    if (FormatResult r = Put(state, map.bytes()); r != kNoError) return r;
  }
  state.rowsDone = 0;
  state.chunkRows = std::min(state.rowsPerChunk, static_cast<std::int32_t>(record.rows));
  // The lowest rows come first: 10 rows in chunks of 4 start with the rectangle 6 to 10. The host
  // fills it before write continue runs.
  SetTransferRect(record, record.rows - state.chunkRows, 0, record.rows, record.columns);
  record.data = state.chunkBuffer.address;
  return kNoError;
}

// The resource area (when the host has resources) and the footer, at the end of the rows.
FormatResult EndFile(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  TargaFileInfo& info = *TargaInfoOf(state);
  HostFileStream& stream = *state.stream;
  record.data = nullptr;
  // The stream stands just behind the last row, which is where the developer area begins.
  const std::int64_t end = stream.Tell();
  // The announced size and the handle's real size may differ; taking the smaller avoids reading
  // past the handle's memory.
  const std::int64_t available =
      std::min<std::int64_t>(record.imageResourcesSize, HostHandleSize(record, record.imageResources));
  const bool resources = record.imageResources != nullptr && available > 0;
  // The 14 bytes are the entry count (2), one entry of tag, offset and size (2 + 4 + 4) and a
  // closing zero (2). Resources of 500 bytes make an area of 514, with the data at end + 14.
  const std::int64_t developerBytes = resources ? 14 + available : 0;
  info.developerOffset = static_cast<std::int32_t>(end);
  info.developerBytes = static_cast<std::int32_t>(developerBytes);
  info.extensionOffset = static_cast<std::int32_t>(end + developerBytes);
  info.footerOffset = static_cast<std::int32_t>(end + developerBytes + info.extensionBytes);
  if (resources) {
    ByteWriter directory;
    directory.U16(1);
    directory.U16(kTargaResourceTag);
    directory.U32(static_cast<std::uint32_t>(end + 14));
    directory.U32(static_cast<std::uint32_t>(available));
    directory.U16(0);
    if (FormatResult r = Put(state, directory.bytes()); r != kNoError) return r;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(*record.imageResources);
    if (FormatResult r = Put(state, std::span(bytes, static_cast<std::size_t>(available))); r != kNoError) return r;
  }
  if (FormatResult r = stream.Seek(SeekOrigin::Start, info.footerOffset); r != kNoError) return r;
  // An absent area is given as offset 0, which is how ReadFooter recognises it.
  const auto footer = EncodeTargaFooter(info.extensionBytes ? static_cast<std::uint32_t>(info.extensionOffset) : 0,
                                        resources ? static_cast<std::uint32_t>(end) : 0);
  return Put(state, footer);
}

}  // namespace

void TargaWriteStart(TargaFormatState& state) {
  state.result = StartWriting(state);
  if (state.result != kNoError) {
    CloseHostFileStream(state.stream);
    state.record->data = nullptr;
    FreeTargaBuffers(state);
  }
}

void TargaWriteContinue(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const TargaFileInfo* info = TargaInfoOf(state);
  if (state.stream == nullptr || state.chunkBuffer.address == nullptr || info == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  const bool indexed = record.imageMode == static_cast<std::int16_t>(abi::ImageMode::Indexed);
  // Grey and indexed rows have colBytes of 1 too, so the mode must be tested as well.
  const bool planar = record.imageMode == static_cast<std::int16_t>(abi::ImageMode::RGB) && record.colBytes == 1;
  const int bytesPerPixel = state.pixelDepth / 8;
  const auto rowStep = static_cast<std::size_t>(record.rowBytes);
  const auto fileRowBytes = static_cast<std::size_t>(state.fileRowBytes);
  std::vector<std::uint8_t> converted(fileRowBytes);
  std::vector<std::uint8_t> packed;
  while (record.data != nullptr) {
    // The buffer runs from top to bottom but the file from bottom to top, so the chunk is walked
    // backwards.
    for (std::int32_t i = state.chunkRows - 1; i >= 0; --i) {
      if (Aborted(record)) {
        state.result = kUserCancelled;
        return;
      }
      std::span<const std::uint8_t> row(state.chunkBuffer.address + rowStep * static_cast<std::size_t>(i), rowStep);
      std::span<const std::uint8_t> out = row.first(std::min(fileRowBytes, rowStep));
      if (indexed) {
        ComplementIndexes(row, converted);
        out = converted;
      } else if (planar && state.pixelDepth == 32) {
        PlanarToBgra(row, record.columns, converted);
        out = converted;
      } else if (planar) {
        PlanarTo555(row, record.columns, converted);
        out = converted;
      }
      // Packing comes after conversion, because runs are found by comparing pixels in the file's
      // form. The packed bytes have a buffer of their own, as out may still point into converted.
      if (info->compress) {
        PackTargaRow(out, bytesPerPixel, packed);
        out = packed;
      }
      state.result = Put(state, out);
      if (state.result != kNoError) return;
      state.rowsDone += 1;
      ReportProgress(record, state.rowsDone, record.rows);
    }
    const std::int32_t n = std::min(record.rows - state.rowsDone, state.rowsPerChunk);
    state.chunkRows = n;
    // Moves up the image: after 4 of 10 rows the rectangle is 2 to 6, after 8 it is 0 to 2. When
    // all rows are done it is empty and the file is ended.
    SetTransferRect(record, record.rows - state.rowsDone - n, 0, record.rows - state.rowsDone, record.columns);
    if (n == 0) {
      state.result = EndFile(state);
      return;
    }
    // Has the host fill the buffer for the new rectangle, so it must follow SetTransferRect and
    // the writing of all rows of the old chunk.
    state.result = AdvanceState(record);
    if (state.result != kNoError) return;
  }
}

}  // namespace Project
