/*
 * Reads the header chunks into IffImageInfo, prepares the host's record and then walks the tile
 * chunks. ReadMayaHeaderChunk has to see the tile header before anything else and notes where the
 * tiles begin; SetUpMayaRead turns that into planes, depth and buffers; MayaReadContinue runs a
 * MayaTileReader over the rest. Each tile's payload is read into the planar buffer, decoded into
 * the chunky buffer, flipped and handed over with a rectangle of its own. The depth range gathered
 * in the first pass scales the depth tiles of the second.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "abi/image_mode.h"
#include "formats/iff/iff_alerts.h"
#include "formats/iff/iff_format.h"
#include "formats/iff/maya_rle.h"
#include "formats/iff/maya_tiles.h"
#include "framework/core/files/byte_reader.h"

// The Maya half of reading: the "TBHD" header, then the tiles of colour ("RGBA") and depth ("ZBUF") handed to the
// host one by one. With a Z buffer the tiles are read twice: once for the range of the depths, once for the data.
namespace Project {
namespace {

constexpr std::uint32_t kTileHeaderBytes = 32;
constexpr std::uint32_t kTileCoordinateBytes = 8;
constexpr std::int32_t kLargestSide = 30'000;
constexpr std::uint32_t kFlagRgb = 1;
constexpr std::uint32_t kFlagAlpha = 2;
constexpr std::uint32_t kFlagDepth = 4;
constexpr std::int64_t kTileSide = 64;
// Extra bytes a chunk may hold beyond the raw tile before it is rejected; the buffers include
// them.
constexpr std::int64_t kTileSlack = 4;
constexpr std::uint16_t kByteToSample = 257;

// Both corners are inclusive, so x1 = 0 and x2 = 63 make a width of 64.
struct Tile {
  std::int32_t x1, y1, x2, y2;
  std::int64_t w() const { return x2 - x1 + 1; }
  std::int64_t h() const { return y2 - y1 + 1; }
};

// Grows both buffers together and never shrinks them, so the one size check covers both. A new
// chunky buffer may have another address, which is why PlaceTile sets record.data for every tile.
FormatResult EnsureBuffers(IffFormatState& state, std::int64_t size) {
  const abi::FormatRecord& record = *state.record;
  if (size <= state.chunkySize) return kNoError;
  if (FormatResult r = state.chunky.Allocate(record, static_cast<std::uint64_t>(size)); r != kNoError) return r;
  if (FormatResult r = state.planar.Allocate(record, static_cast<std::uint64_t>(size)); r != kNoError) return r;
  state.chunkySize = state.planarSize = size;
  return kNoError;
}

// Does both passes with one object, since range_ must survive from the first to the second. The
// record's depth has to be set before construction, because b_, the bytes per sample, is taken
// from it.
class MayaTileReader {
 public:
  MayaTileReader(IffFormatState& state, const IffImageInfo& info)
      : state_(state), info_(info), record_(*state.record), stream_(*state.stream), b_(record_.depth / 8) {}

  FormatResult Run() {
    const std::int64_t start = stream_.Tell();
    if (state_.hasDepth) {
      if (FormatResult r = Pass(true); r != kNoError) return r;
      if (FormatResult r = stream_.Seek(SeekOrigin::Start, start); r != kNoError) return r;
    }
    if (FormatResult r = Pass(false); r != kNoError) return r;
    // After the last tile an empty rectangle and a null pointer go to the host in one closing
    // call.
    record_.data = nullptr;
    SetTransferRect(record_, 0, 0, 0, 0);
    return AdvanceState(record_);
  }

 private:
  // Walks the chunks from the current position to the end of the file. The range pass skips colour
  // tiles and delivers nothing; the data pass handles both kinds, and chunks with other tags are
  // stepped over.
  FormatResult Pass(bool rangePass) {
    std::int32_t progress = 0;
    for (;;) {
      const std::int64_t at = stream_.Tell();
      std::uint32_t tag = 0, size = 0;
      // Running out of data at a tag is the normal end; running out inside the length field is an
      // error.
      if (FormatResult r = ReadU32(stream_, tag); r != kNoError) return r == kEndOfFile ? kNoError : r;
      if (FormatResult r = ReadU32(stream_, size); r != kNoError) return r;
      // Computed from the chunk's own start, so the next chunk is found however much of this one
      // was read.
      const std::int64_t next = at + 8 + static_cast<std::int64_t>(PaddedChunkSize(size, IffPlatform::Maya));
      if (Aborted(record_)) return kUserCancelled;
      ReportProgress(record_, progress, info_.height);
      const bool colour = tag == IffTag::kColourTile && !rangePass;
      const bool depth = tag == IffTag::kDepthTile && state_.hasDepth;
      if (colour || depth) {
        Tile tile{};
        if (FormatResult r = ReadTile(size, colour, tile); r != kNoError) return r;
        progress = std::max(progress, tile.y2);
        // ReadTile has already refused sizes below 8, so the subtraction cannot wrap around.
        if (FormatResult r = colour ? DeliverColour(tile, size - 8) : Depth(tile, size - 8, rangePass); r != kNoError) {
          return r;
        }
      }
      if (next > info_.fileSize) return kNoError;  // the last chunk reaches the end of the file
      if (FormatResult r = stream_.Seek(SeekOrigin::Start, next); r != kNoError) {
        return r == kEndOfFile ? kNoError : r;
      }
    }
  }

  // Checks the coordinates, sets raw_ to the unpacked size and loads the payload into the planar
  // buffer. DeliverColour and Depth rely on raw_ and on that buffer, so they must follow directly.
  FormatResult ReadTile(std::uint32_t size, bool colour, Tile& tile) {
    if (size < kTileCoordinateBytes) return kCannotReadFile;
    std::uint8_t fields[kTileCoordinateBytes];
    if (ReadExactly(stream_, fields) != kNoError) {
      ShowIffAlert(colour ? IffAlert::kColourTileCoordinates : IffAlert::kDepthTileCoordinates);
      return kCannotReadFile;
    }
    ByteReader in(fields);
    // Braces guarantee evaluation from left to right, so the four reads land in file order.
    tile = {in.U16BE(), in.U16BE(), in.U16BE(), in.U16BE()};
    // The values are unsigned in the file, so only the order of the corners and the upper limits
    // need testing.
    if (tile.x2 < tile.x1 || tile.y2 < tile.y1 || tile.x2 >= info_.width || tile.y2 >= info_.height) {
      return kCannotReadFile;
    }
    // A 64 by 64 tile with four 8-bit planes needs 4 * 4096 = 16384 bytes. Depth takes four bytes
    // a pixel whatever the colour depth.
    raw_ = (colour ? std::int64_t{state_.colourPlanes} * b_ : 4) * tile.w() * tile.h();
    const std::int64_t length = size - kTileCoordinateBytes;
    if (length > raw_ + kTileSlack) return kCannotReadFile;
    if (FormatResult r = EnsureBuffers(state_, raw_ + kTileSlack); r != kNoError) return r;
    if (ReadExactly(stream_, std::span(state_.planar.address, static_cast<std::size_t>(length))) != kNoError) {
      if (!colour) ShowIffAlert(IffAlert::kDepthTileData);
      return kCannotReadFile;
    }
    return kNoError;
  }

  // Turns the file's bottom-up rows into the host's top-down rectangle with exclusive right and
  // bottom edges. In an image 100 rows high, tile rows 0 to 63 become top 36 and bottom 100.
  void PlaceTile(const Tile& tile) {
    SetTransferRect(record_, info_.height - 1 - tile.y2, tile.x1, info_.height - tile.y1, tile.x2 + 1);
    record_.data = state_.chunky.address;
  }

  // The payload's length alone tells the two forms apart: shorter than raw_ means packed and
  // planar, otherwise raw and interleaved. The record's strides differ accordingly.
  FormatResult DeliverColour(const Tile& tile, std::int64_t length) {
    const std::int64_t c = state_.colourPlanes;
    const std::int64_t t = tile.w() * tile.h();
    std::uint8_t* data = state_.chunky.address;
    const std::uint8_t* read = state_.planar.address;
    if (length < raw_) {
      if (!UnpackMayaTile(std::span(read, static_cast<std::size_t>(length)),
                          std::span(data, static_cast<std::size_t>(raw_)))) {
        return kCannotReadFile;
      }
      if (b_ == 2) {  // high byte planes, then low byte planes: joined into native samples
        // Joining in place would overwrite high bytes not yet read, so the samples are built from
        // a copy.
        scratch_.assign(data, data + raw_);
        auto* samples = reinterpret_cast<std::uint16_t*>(data);
        for (std::int64_t i = 0; i < c * t; ++i) {
          samples[i] = static_cast<std::uint16_t>(scratch_[static_cast<std::size_t>(i)] << 8 |
                                                  scratch_[static_cast<std::size_t>(c * t + i)]);
        }
      }
      // Must come after the joining, because a row is only contiguous once its samples are whole.
      ReverseTileRows(data, c, tile.h(), tile.w() * b_);
      record_.colBytes = static_cast<std::int16_t>(b_);
      record_.rowBytes = static_cast<std::int32_t>(tile.w() * b_);
      record_.planeBytes = static_cast<std::int32_t>(t * b_);
    } else {
      std::memcpy(data, read, static_cast<std::size_t>(raw_));
      if (b_ == 2) {
        ByteReader in(std::span(read, static_cast<std::size_t>(raw_)));
        for (std::int64_t i = 0; i < c * t; ++i) {
          const std::uint16_t v = in.U16BE();
          std::memcpy(data + 2 * i, &v, 2);
        }
      }
      // Interleaved pixels count as one plane whose rows hold all channels.
      ReverseTileRows(data, 1, tile.h(), tile.w() * c * b_);
      record_.colBytes = static_cast<std::int16_t>(c * b_);
      record_.rowBytes = static_cast<std::int32_t>(tile.w() * c * b_);
      record_.planeBytes = static_cast<std::int32_t>(b_);
    }
    record_.loPlane = 0;
    record_.hiPlane = static_cast<std::int16_t>(c - 1);
    PlaceTile(tile);
    return AdvanceState(record_);
  }

  // Decodes a tile of big-endian floats, then either feeds them to range_ or scales them to bytes
  // for the host.
  FormatResult Depth(const Tile& tile, std::int64_t length, bool rangePass) {
    const std::int64_t t = tile.w() * tile.h();
    std::vector<float> values(static_cast<std::size_t>(t));
    const std::uint8_t* read = state_.planar.address;
    if (length < raw_) {
      scratch_.resize(static_cast<std::size_t>(raw_));
      if (!UnpackMayaTile(std::span(read, static_cast<std::size_t>(length)), scratch_)) return kCannotReadFile;
      // Packed floats are split into four byte planes, highest first. Pixel i takes its bytes from
      // i, t + i, 2t + i and 3t + i; 3F, 80, 00, 00 make 1.0.
      for (std::int64_t i = 0; i < t; ++i) {
        const auto bits = static_cast<std::uint32_t>(
            scratch_[static_cast<std::size_t>(i)] << 24 | scratch_[static_cast<std::size_t>(t + i)] << 16 |
            scratch_[static_cast<std::size_t>(2 * t + i)] << 8 | scratch_[static_cast<std::size_t>(3 * t + i)]);
        values[static_cast<std::size_t>(i)] = std::bit_cast<float>(bits);
      }
    } else {
      ByteReader in(std::span(read, static_cast<std::size_t>(4 * t)));
      for (std::int64_t i = 0; i < t; ++i) values[static_cast<std::size_t>(i)] = std::bit_cast<float>(in.U32BE());
    }
    if (rangePass) {
      for (float z : values) range_.Take(z);
      return kNoError;
    }
    std::uint8_t* data = state_.chunky.address;
    for (std::int64_t i = 0; i < t; ++i) {
      const std::uint8_t byte = range_.Byte(values[static_cast<std::size_t>(i)]);
      if (b_ == 2) {
        // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535 and 0 stays 0.
        const auto sample = static_cast<std::uint16_t>(byte * kByteToSample);
        std::memcpy(data + 2 * i, &sample, 2);
      } else {
        data[i] = byte;
      }
    }
    ReverseTileRows(data, 1, tile.h(), tile.w() * b_);
    // Depth is the last plane, after the colour planes, and is delivered alone.
    record_.loPlane = record_.hiPlane = static_cast<std::int16_t>(state_.totalPlanes - 1);
    record_.colBytes = static_cast<std::int16_t>(b_);
    record_.rowBytes = static_cast<std::int32_t>(tile.w() * b_);
    record_.planeBytes = static_cast<std::int32_t>(b_);
    PlaceTile(tile);
    return AdvanceState(record_);
  }

  IffFormatState& state_;
  const IffImageInfo& info_;
  abi::FormatRecord& record_;
  HostFileStream& stream_;
  const std::int64_t b_;
  std::int64_t raw_ = 0;
  DepthRange range_;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace

// Expects the tag to have been read already. The tile header fills info and state; a later tag
// sets done, and for a nested FOR4 the data position then lies just after its type.
FormatResult ReadMayaHeaderChunk(IffFormatState& state, IffImageInfo& info, std::uint32_t tag, bool& seenHeader,
                                 bool& done) {
  HostFileStream& stream = *state.stream;
  if (tag == IffTag::kTileHeader) {
    std::uint32_t size = 0;
    if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
    std::uint8_t fields[kTileHeaderBytes];
    if (FormatResult r = ReadExactly(stream, fields); r != kNoError) return r;
    ByteReader in(fields);
    info.width = static_cast<std::int32_t>(in.U32BE());
    info.height = static_cast<std::int32_t>(in.U32BE());
    in.Skip(4);
    const std::uint32_t flags = in.U32BE();
    const std::uint16_t bytes = in.U16BE();
    in.Skip(2);
    info.mayaCompression = static_cast<std::int32_t>(in.U32BE());
    seenHeader = true;
    state.hasRgb = (flags & kFlagRgb) != 0;
    state.hasDepth = (flags & kFlagDepth) != 0;
    // RGB with alpha gives 32 bits, doubled to 64 when samples have 16.
    info.bitsPerPixel = static_cast<std::int16_t>((state.hasRgb ? 24 : 0) + ((flags & kFlagAlpha) != 0 ? 8 : 0));
    info.sixteenBit = bytes != 0;
    if (info.sixteenBit) info.bitsPerPixel = static_cast<std::int16_t>(info.bitsPerPixel * 2);
    info.masking = info.compression = 0;
    info.planePick = info.planeMask = 0xFFFF;
    info.planeOnOff = 0;
    info.xAspect = info.yAspect = 1;
    info.planeDepth = info.bitsPerPixel;
    // Lengths of 2^31 and more turn negative in the cast and are caught by the test for zero or
    // less.
    if (info.width <= 0 || info.height <= 0 || info.width > kLargestSide || info.height > kLargestSide) {
      return kCannotReadFile;
    }
    if (info.bitsPerPixel == 0 || static_cast<std::uint32_t>(info.mayaCompression) > 1) return kCannotReadFile;
    if (!state.hasRgb && info.sixteenBit) return kCannotReadFile;  // 16-bit alpha alone
    return kNoError;
  }
  if (!seenHeader) return kCannotReadFile;
  if (tag == IffTag::kForm4) {
    std::uint32_t size = 0, type = 0;
    if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
    if (FormatResult r = ReadU32(stream, type); r != kNoError) return r;
    if (type != IffTag::kTileBitmap) return kCannotReadFile;
    info.bodySize = size;
  }
  info.dataPosition = stream.Tell();
  done = true;
  return kNoError;
}

// Must follow the header chunks and precede MayaReadContinue, which takes depth, plane counts and
// buffers from here.
FormatResult SetUpMayaRead(IffFormatState& state, IffImageInfo& info) {
  abi::FormatRecord& record = *state.record;
  const abi::ImageMode mode = info.sixteenBit ? abi::ImageMode::RGB16 : abi::ImageMode::RGB;
  if (!SupportsMode(record, mode)) return kNotSupported;
  record.imageMode = static_cast<std::int16_t>(mode);
  record.depth = info.sixteenBit ? 16 : 8;
  record.maxValue = 65535;
  const std::int16_t b = info.sixteenBit ? 2 : 1;
  // 48 and 64 bits give 3 and 4 planes, as do 24 and 32 with 8-bit samples; an 8-bit image below
  // 24 bits gets 3.
  const int c = info.sixteenBit ? info.bitsPerPixel / 16 : info.bitsPerPixel >= 24 ? info.bitsPerPixel / 8 : 3;
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record.planeMap[i] = static_cast<std::int16_t>(i);
  // The file stores the colour channels in reverse, so four planes map to 3, 2, 1, 0. A depth
  // plane at index c keeps its own number.
  for (int i = 0; i < c; ++i) record.planeMap[i] = static_cast<std::int16_t>(c - 1 - i);
  if (c > 3 && record.transparencyPlane == -1) {
    record.transparencyPlane = 3;
    record.transparencyMatting = 0;
  }
  state.colourPlanes = static_cast<std::int16_t>(c);
  state.totalPlanes = static_cast<std::int16_t>(c + (state.hasDepth ? 1 : 0));
  record.planes = state.totalPlanes;
  record.planeBytes = b;
  record.loPlane = 0;
  record.hiPlane = static_cast<std::int16_t>(state.totalPlanes - 1);
  record.colBytes = static_cast<std::int16_t>(state.totalPlanes * b);
  record.rowBytes = static_cast<std::int32_t>(std::int64_t{state.totalPlanes} * b * info.width);
  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, info.dataPosition); r != kNoError) return r;
  // Zero sizes force EnsureBuffers to allocate afresh for this image.
  state.chunkySize = state.planarSize = 0;
  // Room for a full 64 by 64 tile, so usual tiles cause no further allocation. The minimum of 4
  // covers a depth tile's floats: with 8-bit samples 4 * 4096 + 4 = 16388 bytes.
  const std::int64_t firstTile = std::max<std::int64_t>(4, c) * b * kTileSide * kTileSide + kTileSlack;
  if (FormatResult r = EnsureBuffers(state, firstTile); r != kNoError) return r;
  record.data = state.chunky.address;
  return kNoError;
}

void MayaReadContinue(IffFormatState& state) {
  const IffImageInfo* info = IffInfoOf(state);
  if (info == nullptr || state.stream == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  state.result = MayaTileReader(state, *info).Run();
  // Run clears the pointer only on success, so this covers its early returns too.
  state.record->data = nullptr;
}

}  // namespace Project
