/*
 * Writes the header with two open lengths, then pulls the image from the host tile by tile, and
 * finally patches the lengths. WriteMayaHeader sets the record's depth, plane order and the tile
 * buffers that MayaWriteContinue uses; FinishMayaFile needs the stream at the end of the last
 * tile. A tile is first fetched as separate planes, flipped, split into byte planes and packed. If
 * packing saves nothing, the same tile is fetched again interleaved and stored raw.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "abi/results.h"
#include "formats/iff/iff_alerts.h"
#include "formats/iff/iff_format.h"
#include "formats/iff/maya_rle.h"
#include "formats/iff/maya_tiles.h"

// The Maya half of writing: "FOR4" of type "CIMG" with its "TBHD", then the image as 64 by 64 tiles from the
// bottom left, each packed per byte plane when that is smaller and raw otherwise.
namespace Project {
namespace {

constexpr std::uint32_t kTileHeaderBytes = 32;
constexpr std::uint32_t kFlagsRgb = 1;
constexpr std::uint32_t kFlagsRgbAlpha = 3;
constexpr std::int32_t kTileSide = 64;

std::int64_t SampleBytes(const abi::FormatRecord& record) { return record.depth == 16 ? 2 : 1; }

// The host's samples of a tile as the file stores them: 16-bit samples scaled to 0-65535 and, planar, split into
// the high bytes of all samples followed by their low bytes; interleaved, high byte first.
void ToFileBytes(std::uint8_t* data, std::int64_t samples, std::int64_t b, bool planar,
                 std::vector<std::uint8_t>& scratch) {
  if (b != 2) return;
  scratch.resize(static_cast<std::size_t>(2 * samples));
  for (std::int64_t i = 0; i < samples; ++i) {
    std::uint16_t v = 0;
    std::memcpy(&v, data + 2 * i, 2);
    // Rounds to the nearest: 16384 becomes 32768 and 32768 becomes 65535.
    v = HostToFileSample(v);
    if (planar) {
      scratch[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> 8);
      scratch[static_cast<std::size_t>(samples + i)] = static_cast<std::uint8_t>(v);
    } else {
      scratch[static_cast<std::size_t>(2 * i)] = static_cast<std::uint8_t>(v >> 8);
      scratch[static_cast<std::size_t>(2 * i + 1)] = static_cast<std::uint8_t>(v);
    }
  }
  std::memcpy(data, scratch.data(), scratch.size());
}

}  // namespace

FormatResult WriteMayaHeader(IffFormatState& state, IffImageInfo& info) {
  abi::FormatRecord& record = *state.record;
  HostFileStream& stream = *state.stream;
  // Alpha is written if the record has a fourth plane or names a transparency plane.
  const int c = record.planes >= 4 || record.transparencyPlane >= 1 ? 4 : 3;
  // Rounds up in both directions, so 100 by 70 pixels take 2 * 2 = 4 tiles.
  const std::uint32_t tiles = static_cast<std::uint32_t>(((info.width + kTileSide - 1) / kTileSide) *
                                                         ((info.height + kTileSide - 1) / kTileSide));
  FormatResult r = WriteTag(stream, IffTag::kForm4);
  if (r == kNoError) r = WriteU32(stream, 0);
  if (r == kNoError) r = WriteTag(stream, IffTag::kImage);
  if (r == kNoError) r = WriteTag(stream, IffTag::kTileHeader);
  if (r == kNoError) r = WriteU32(stream, kTileHeaderBytes);
  if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(info.width));
  if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(info.height));
  if (r == kNoError) r = WriteU16(stream, 1);
  if (r == kNoError) r = WriteU16(stream, 1);
  if (r == kNoError) r = WriteU32(stream, c == 4 ? kFlagsRgbAlpha : kFlagsRgb);
  if (r == kNoError) r = WriteU16(stream, info.sixteenBit);
  if (r == kNoError) r = WriteU16(stream, static_cast<std::uint16_t>(tiles));  // the count wraps past 65535 tiles
  if (r == kNoError) r = WriteU32(stream, 1);
  if (r == kNoError) r = WriteU32(stream, 0);
  if (r == kNoError) r = WriteU32(stream, 0);
  if (r == kNoError) r = WriteTag(stream, IffTag::kForm4);
  if (r == kNoError) r = WriteU32(stream, 0);
  if (r != kNoError) return r;
  // Lies before the type tag, as the inner length counts that tag too. The reader's data position,
  // by contrast, lies after it.
  info.dataPosition = stream.Tell();
  if ((r = WriteTag(stream, IffTag::kTileBitmap)) != kNoError) return r;

  // Has to precede SampleBytes below, which reads the depth to size the buffers.
  record.depth = static_cast<std::int16_t>(info.sixteenBit ? 16 : 8);
  record.transparencyMatting = 0;
  // Colour channels are stored in reverse order, the same mapping the reader sets up.
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record.planeMap[i] = static_cast<std::int16_t>(i < c ? c - 1 - i : i);
  record.loPlane = 0;
  record.hiPlane = static_cast<std::int16_t>(c - 1);
  state.colourPlanes = static_cast<std::int16_t>(c);
  const std::int64_t tileBytes = c * SampleBytes(record) * kTileSide * kTileSide;
  if ((r = state.chunky.Allocate(record, static_cast<std::uint64_t>(tileBytes))) != kNoError) return r;
  // No packet takes more than twice the bytes it covers, so twice the tile is enough even when
  // packing makes it larger.
  if ((r = state.packed.Allocate(record, static_cast<std::uint64_t>(2 * tileBytes + 4))) != kNoError) return r;
  record.data = state.chunky.address;
  SetTransferRect(record, 0, 0, 0, 0);
  return kNoError;
}

// Asks the host for each tile through AdvanceState, rows of tiles from the bottom up. Every exit
// on failure goes through fail, which stores the result and clears record.data.
void MayaWriteContinue(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  HostFileStream& stream = *state.stream;
  const IffImageInfo* info = IffInfoOf(state);
  if (info == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  const std::int64_t b = SampleBytes(record);
  const std::int64_t c = state.colourPlanes;
  const std::int32_t W = info->width, H = info->height;
  std::uint8_t* data = state.chunky.address;
  std::vector<std::uint8_t> scratch;
  // The alert is optional, so cancelling ends without a message.
  auto fail = [&](FormatResult r, const char* alert = nullptr) {
    if (alert != nullptr) ShowIffAlert(alert);
    state.result = r;
    record.data = nullptr;
  };
  for (std::int32_t ty = 0; ty < H; ty += kTileSide) {
    if (Aborted(record)) return fail(kUserCancelled);
    ReportProgress(record, ty, H);
    const std::int32_t th = std::min(H, ty + kTileSide) - ty;
    for (std::int32_t tx = 0; tx < W; tx += kTileSide) {
      const std::int32_t tw = std::min(W, tx + kTileSide) - tx;
      const std::int64_t t = std::int64_t{tw} * th;
      const std::int64_t raw = c * b * t;
      record.data = data;
      // Flips the vertical position: with H = 100 the first row of tiles covers host rows 36 to
      // 100 and the second, 36 rows high, covers 0 to 36.
      SetTransferRect(record, H - ty - th, tx, H - ty, tx + tw);
      record.colBytes = static_cast<std::int16_t>(b);
      record.rowBytes = static_cast<std::int32_t>(tw * b);
      record.planeBytes = static_cast<std::int32_t>(t * b);
      if (AdvanceState(record) != kNoError) return fail(abi::kWriteError, IffAlert::kTileWrite);
      // Flipping works on whole samples and so must come before ToFileBytes splits them into byte
      // planes.
      ReverseTileRows(data, c, th, tw * b);
      ToFileBytes(data, c * t, b, true, scratch);
      std::size_t packed = 0;
      // With 16-bit samples there are c * b byte planes of t bytes, all high ones first. Packing
      // them one by one keeps packets within a plane.
      for (std::int64_t p = 0; p < c * b; ++p) {
        packed += PackMayaPlane(std::span<const std::uint8_t>(data + p * t, static_cast<std::size_t>(t)),
                                state.packed.address + packed);
      }
      // The stored length is what tells the reader whether a tile is packed, so a packed tile of
      // exactly raw bytes must be stored raw.
      const std::int64_t size = std::min<std::int64_t>(static_cast<std::int64_t>(packed), raw);
      FormatResult r = WriteTag(stream, IffTag::kColourTile);
      // The 8 covers the four coordinates that follow, each two bytes.
      if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(size + 8));
      if (r == kNoError) r = WriteU16(stream, static_cast<std::uint16_t>(tx));
      if (r == kNoError) r = WriteU16(stream, static_cast<std::uint16_t>(ty));
      if (r == kNoError) r = WriteU16(stream, static_cast<std::uint16_t>(tx + tw - 1));
      if (r == kNoError) r = WriteU16(stream, static_cast<std::uint16_t>(ty + th - 1));
      if (r != kNoError) return fail(abi::kWriteError, IffAlert::kTileWrite);
      if (static_cast<std::int64_t>(packed) < raw) {
        if (stream.Write(packed, state.packed.address) != kNoError) return fail(abi::kWriteError, IffAlert::kTileWrite);
      } else {
        // The buffer now holds flipped and split planes, so the tile is requested again with
        // interleaved strides; the rectangle is unchanged.
        record.colBytes = static_cast<std::int16_t>(c * b);
        record.rowBytes = static_cast<std::int32_t>(c * tw * b);
        record.planeBytes = static_cast<std::int32_t>(b);
        if (AdvanceState(record) != kNoError) return fail(abi::kWriteError, IffAlert::kTileWrite);
        ReverseTileRows(data, 1, th, c * tw * b);
        ToFileBytes(data, c * t, b, false, scratch);
        if (stream.Write(static_cast<std::uint64_t>(raw), data) != kNoError) {
          return fail(abi::kWriteError, IffAlert::kRawTileWrite);
        }
      }
      // Fills the chunk to a multiple of four without counting the padding in its length: a size
      // of 4097 makes 4105 and needs 3 bytes.
      const std::int64_t pad = (4 - (size + 8) % 4) % 4;
      if (WriteZeros(stream, static_cast<std::uint64_t>(pad)) != kNoError) {
        return fail(abi::kWriteError, IffAlert::kPaddingWrite);
      }
    }
  }
  // An empty rectangle in the closing call tells the host that no more tiles are wanted, and the
  // call's result becomes the final one.
  record.data = nullptr;
  SetTransferRect(record, 0, 0, 0, 0);
  state.result = AdvanceState(record);
}

// The tiles are already padded, so only lengths remain. The header puts dataPosition at 60 in a
// file begun at 0; with an end at 16468 the inner length is 16408 and the outer 16460.
FormatResult FinishMayaFile(IffFormatState& state, const IffImageInfo& info) {
  HostFileStream& stream = *state.stream;
  const std::int64_t end = stream.Tell();
  FormatResult r = stream.Seek(SeekOrigin::Start, info.dataPosition - 4);
  if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(end - info.dataPosition));
  if (r == kNoError) r = stream.Seek(SeekOrigin::Start, 4);
  if (r == kNoError) r = WriteU32(stream, static_cast<std::uint32_t>(end - 8));
  return r;
}

}  // namespace Project
