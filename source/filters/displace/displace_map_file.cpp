/*
 * Parses a map file in two stages that share one port. The header stage checks the fields in file
 * order and stops right where the channel data begins; the data stage goes on from there and fills
 * the caller's buffer with the first channels, one whole channel after the other. Neither seeks
 * back, so they must run in that order with nothing moving the port in between. Header failures
 * come back as codes, with 0 for success, while data failures are a plain false.
 */
#include "filters/displace/displace_map_file.h"

#include <algorithm>

#include "abi/types.h"
#include "filters/displace/displace.h"
#include "framework/core/errors/exception.h"
#include "framework/core/files/byte_reader.h"

namespace Project {

namespace {

constexpr std::int16_t kFormatError = -25090;
constexpr std::int16_t kVersionError = -25050;
constexpr std::int16_t kSignatureReadError = -25040;
constexpr std::uint32_t kSignature = abi::MakeFourCC("8BLV");
constexpr std::uint32_t kFirstDisk = abi::MakeFourCC("8BM1");
constexpr std::uint32_t kSecondDisk = abi::MakeFourCC("8BM2");
constexpr std::uint16_t kVersion = 1;
constexpr std::int64_t kReservedBytes = 6;
constexpr std::uint16_t kEightBits = 8;
constexpr std::uint16_t kLastColourMode = 9;
constexpr std::uint16_t kIndexedMode = 2;
constexpr std::uint32_t kPaletteBytes = 768;
constexpr std::uint16_t kRunLength = 1;
constexpr std::int8_t kNoOperation = -128;

// Big-endian fields read whole or not at all.
class MapReader {
 public:
  explicit MapReader(Tarvo::CFilePort& port) : port_(port) {}

  // A short read counts as a failure just like a port exception. A zero count succeeds without
  // touching the port.
  bool Bytes(void* into, std::uint64_t count) {
    try {
      return count == 0 || port_.Read(into, count) == count;
    } catch (const Tarvo::CException&) {
      return false;
    }
  }
  bool U16(std::uint16_t& value) {
    std::uint8_t b[2];
    if (!Bytes(b, sizeof b)) return false;
    value = ByteReader(b).U16BE();
    return true;
  }
  bool U32(std::uint32_t& value) {
    std::uint8_t b[4];
    if (!Bytes(b, sizeof b)) return false;
    value = ByteReader(b).U32BE();
    return true;
  }
  // Skips count bytes, which must all be there.
  bool Skip(std::uint64_t count) {
    try {
      const std::uint64_t at = port_.GetPosition();
      // Nothing is read here that would show a truncated file, so the end is checked against the
      // file size first.
      if (at + count > port_.GetSize()) return false;
      port_.MoveReadPosition(static_cast<std::int64_t>(count));
      return true;
    } catch (const Tarvo::CException&) {
      return false;
    }
  }
  // A section: its 32-bit length, then that many bytes.
  bool SkipSection() {
    std::uint32_t length = 0;
    return U32(length) && Skip(length);
  }

 private:
  Tarvo::CFilePort& port_;
};

}  // namespace

// The checks run in file order, so the first one that fails picks the code returned. The header is
// written only after they have all passed; on an error it keeps its old values.
std::int16_t ReadMapHeader(Tarvo::CFilePort& port, MapHeader& header) {
  MapReader in(port);
  std::uint32_t signature = 0;
  if (!in.U32(signature)) return kSignatureReadError;
  if (signature == kFirstDisk || signature == kSecondDisk) return kDisplaceAlertMultipleDisks;
  if (signature != kSignature) return kFormatError;
  std::uint16_t version = 0;
  if (!in.U16(version)) return kVersionError;
  if (version != kVersion) return kVersionError;
  std::uint16_t channels = 0, depth = 0, mode = 0, compression = 0;
  std::uint32_t rows = 0, columns = 0, paletteLength = 0;
  if (!in.Skip(kReservedBytes) || !in.U16(channels) || !in.U32(rows) || !in.U32(columns) || !in.U16(depth)) {
    return kDisplaceAlertReadError;
  }
  if (depth != kEightBits) return kDisplaceAlertDepth;
  if (!in.U16(mode) || !in.U32(paletteLength)) return kDisplaceAlertReadError;
  // Rows and columns are signed in the file; zero or negative sizes are refused with the oversized ones.
  const auto signedRows = static_cast<std::int32_t>(rows);
  const auto signedColumns = static_cast<std::int32_t>(columns);
  if (mode > kLastColourMode || signedColumns > kDisplaceMaxMapSide || signedRows > kDisplaceMaxMapSide ||
      signedColumns < 1 || signedRows < 1 || channels < 1 || (mode == kIndexedMode && paletteLength != kPaletteBytes)) {
    return kFormatError;
  }
  // Past the palette and two sections of stated length comes the compression field. After it the
  // port stands at the pixels, or at the row counts of a compressed map.
  if (!in.Skip(paletteLength) || !in.SkipSection() || !in.SkipSection() || !in.U16(compression)) {
    return kDisplaceAlertReadError;
  }
  if (compression > kRunLength) return kVersionError;
  header.channels = static_cast<std::int16_t>(std::min<std::uint16_t>(channels, INT16_MAX));
  header.rows = signedRows;
  header.columns = signedColumns;
  header.compressed = compression == kRunLength;
  return 0;
}

// Unpacks one run-length coded row and returns the coded bytes used, or -1. For six columns, the
// bytes 2, 10, 11, 12, -2, 7 first copy three values, as head 2 means 2 + 1, then repeat 7 three
// times, as 1 - (-2) is 3; the result is 6.
std::int64_t DecodeMapRow(const std::uint8_t* coded, std::int64_t codedLength, std::uint8_t* row,
                          std::int64_t columns) {
  std::int64_t at = 0;
  std::int64_t filled = 0;
  while (filled < columns) {
    if (at >= codedLength) return -1;
    const auto head = static_cast<std::int8_t>(coded[at++]);
    if (head == kNoOperation) return -1;
    if (head >= 0) {
      const std::int64_t count = head + 1;
      // A packet may cross neither the row's end nor the end of the coded bytes, so damaged data
      // can't write into the next row.
      if (filled + count > columns || at + count > codedLength) return -1;
      std::copy(coded + at, coded + at + count, row + filled);
      at += count;
      filled += count;
    } else {
      const std::int64_t count = 1 - head;
      if (filled + count > columns || at >= codedLength) return -1;
      std::fill(row + filled, row + filled + count, coded[at++]);
      filled += count;
    }
  }
  return at;
}

// The caller sizes data beforehand for used channels of rows by columns bytes; a smaller buffer is
// refused, not grown. After a false return it may be partly filled.
bool ReadMapData(Tarvo::CFilePort& port, const MapHeader& header, std::int16_t used, std::vector<std::uint8_t>& data) {
  MapReader in(port);
  const std::int64_t rowBytes = header.columns;
  const std::int64_t rows = static_cast<std::int64_t>(header.rows) * used;
  if (static_cast<std::int64_t>(data.size()) < rows * rowBytes) return false;
  if (!header.compressed) {
    for (std::int64_t done = 0; done < rows * rowBytes;) {
      const std::int64_t chunk = std::min<std::int64_t>(kDisplaceReadChunk, rows * rowBytes - done);
      if (!in.Bytes(data.data() + done, static_cast<std::uint64_t>(chunk))) return false;
      done += chunk;
    }
    return true;
  }
  std::vector<std::uint16_t> counts(static_cast<std::size_t>(rows));
  for (auto& count : counts) {
    if (!in.U16(count)) return false;
  }
  // The counts of all channels come before the coded rows. With 3 channels, 2 used and 100 rows,
  // 200 counts are read and the other 100, 200 bytes, are skipped.
  if (!in.Skip(static_cast<std::uint64_t>(header.channels - used) * static_cast<std::uint64_t>(header.rows) * 2)) {
    return false;
  }
  std::vector<std::uint8_t> chunk(kDisplaceReadChunk);
  for (std::int64_t row = 0; row < rows;) {
    // As many whole rows as fit one read.
    std::int64_t bytes = 0;
    std::int64_t end = row;
    while (end < rows && bytes + counts[static_cast<std::size_t>(end)] <= kDisplaceReadChunk) {
      bytes += counts[static_cast<std::size_t>(end)];
      ++end;
    }
    if (end == row) return false;  // one row alone is longer than a read
    if (!in.Bytes(chunk.data(), static_cast<std::uint64_t>(bytes))) return false;
    std::int64_t at = 0;
    for (; row < end; ++row) {
      const std::int64_t length = counts[static_cast<std::size_t>(row)];
      if (DecodeMapRow(chunk.data() + at, length, data.data() + row * rowBytes, rowBytes) < 0) return false;
      // The next row is found by the stored count, not by what the decoder used, so spare bytes at
      // a row's end are passed over.
      at += length;
    }
  }
  return true;
}

}  // namespace Project
