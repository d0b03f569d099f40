/*
 * Turns an Amiga ILBM file into host rows in stages. ReadIlbmHeaderChunk gathers sizes and
 * positions until the body turns up, ReadIlbmColourMap goes back for the palette once the plane
 * layout is known, and SetUpIlbmRead picks the image mode, sizes the buffers and places the stream
 * at the body. IlbmReadContinue then runs the strip loop, which reads planes, converts them and
 * gives them to the host. The palette reaches the later stages through the format record, so it
 * must be stored before the set-up runs.
 */
#include <algorithm>

#include "abi/image_mode.h"
#include "formats/iff/byterun1.h"
#include "formats/iff/iff_format.h"
#include "formats/iff/ilbm_planes.h"
#include "framework/core/files/byte_reader.h"

// The Amiga half of reading: the header chunks, the colour map with its remapping through "DEST", the choice of
// the host's image mode and the strips of bit planes turned into the host's rows.
namespace Project {
namespace {

constexpr std::uint32_t kBitmapHeaderBytes = 20;
constexpr std::uint32_t kDestinationBytes = 8;
constexpr int kHamEntries = 16;
constexpr int kHamPlanes = 6;
// Byte budgets for one strip: this one for unpacked planes and for host rows, the next for packed
// planes. A single row larger than its budget still goes through, as a strip of one row.
constexpr std::int64_t kStripBudget = 65'536;
constexpr std::int64_t kPackedStripBudget = 32'767;
constexpr std::int64_t kPlanarSlack = 128;

// Depends on the record's image mode, so that must be set first. A bitmap keeps the padded plane
// row because its planes are handed over without conversion.
std::int64_t HostRowBytes(const IffFormatState& state, const IffImageInfo& info) {
  switch (static_cast<abi::ImageMode>(state.record->imageMode)) {
    case abi::ImageMode::Bitmap:
      return state.planeRowBytes;
    case abi::ImageMode::RGB:
      return std::int64_t{3} * info.width;
    default:
      return info.width;
  }
}

constexpr std::int16_t kByteRun1 = 1;  // the bitmap header's compression

bool IsBlackWhitePair(const ColourTables& tables, bool blackFirst) {
  return tables.IsGrey(0, blackFirst ? 0 : 255) && tables.IsGrey(1, blackFirst ? 255 : 0);
}

// The strip's bit planes, unpacked when the body is compressed; a packed body is read from where the last strip's
// runs ended.
FormatResult ReadStripPlanes(IffFormatState& state, std::span<std::uint8_t> planar) {
  HostFileStream& stream = *state.stream;
  // An uncompressed body is read straight on, so the stream must still stand where the previous
  // strip, or the seek in SetUpIlbmRead, left it.
  if (IffInfoOf(state)->compression != kByteRun1) return ReadExactly(stream, planar);
  if (FormatResult r = stream.Seek(SeekOrigin::Start, state.bodyPosition); r != kNoError) return r;
  // A strip's packed length is not known beforehand, so a generous window is read, cut at the end
  // of the body. Bytes the decoder leaves over are read again with the next strip, since
  // bodyPosition moves on by the consumed bytes alone.
  std::uint64_t want = static_cast<std::uint64_t>(std::max<std::int64_t>(
      0,
      std::min<std::int64_t>(state.bits * state.stripRows * state.packedRowBytes, state.bodyEnd - state.bodyPosition)));
  // Meeting the end of the file is not yet a failure; the decoder's verdict on the strip decides.
  if (FormatResult r = stream.Read(want, state.packed.address); r != kNoError && r != kEndOfFile) return r;
  const ByteRun1Decoded decoded =
      UnpackByteRun1(std::span<const std::uint8_t>(state.packed.address, static_cast<std::size_t>(want)), planar);
  if (!decoded.complete) return kNotSupported;
  state.bodyPosition += static_cast<std::int64_t>(decoded.consumed);
  return kNoError;
}

// A bitmap's strip is its planes, inverted when the colour map has white first.
void DeliverBitmapStrip(IffFormatState& state, std::span<std::uint8_t> planar) {
  abi::FormatRecord& record = *state.record;
  const std::int32_t height = IffInfoOf(state)->height;
  const std::int64_t planeRow = state.planeRowBytes;
  if (!state.invertBits) {
    state.currentRow += state.stripRows;
    ReportProgress(record, state.currentRow, height);
    return;
  }
  // invertBits is set when entry 0 is black and entry 1 white. Flipping makes a set bit mean
  // black, as it already does in a map with white first. It is done in place because the host's
  // data pointer is this same buffer.
  for (int y = 0; y < state.stripRows; ++y) {
    std::uint8_t* row = planar.data() + y * planeRow;
    for (std::int64_t i = 0; i < planeRow; ++i) row[i] ^= 0xFF;
    state.currentRow += 1;
    ReportProgress(record, state.currentRow, height);
  }
}

// Every other strip's planes become the host's rows, through the hold-and-modify decoding where the image has it.
FormatResult DeliverChunkyStrip(IffFormatState& state, std::span<const std::uint8_t> planar,
                                const ColourTables& tables) {
  abi::FormatRecord& record = *state.record;
  const IffImageInfo& info = *IffInfoOf(state);
  const std::int64_t planeRow = state.planeRowBytes;
  for (int y = 0; y < state.stripRows; ++y) {
    // The caller checks for an abort just before the first row, so the test starts with the
    // second.
    if (y > 0 && Aborted(record)) return kUserCancelled;
    // The stride counts the mask plane, but the conversion takes only bitsPerPixel planes, so a
    // mask row is stepped over.
    const std::uint8_t* planes = planar.data() + y * state.bits * planeRow;
    std::uint8_t* row = state.chunky.address + static_cast<std::int64_t>(y) * record.rowBytes;
    if (state.ham) {
      std::uint8_t* index = state.hamIndex.address;
      PlanesToChunky(planes, planeRow, info.bitsPerPixel, info.width, index);
      DecodeHamRow(index, info.width, tables, row);
    } else {
      PlanesToChunky(planes, planeRow, info.bitsPerPixel, info.width, row);
    }
    state.currentRow += 1;
    ReportProgress(record, state.currentRow, info.height);
  }
  return kNoError;
}

// Reads strip after strip and hands each to the host, until the rows are done or something fails.
FormatResult ReadIlbmStrips(IffFormatState& state) {
  abi::FormatRecord& record = *state.record;
  const IffImageInfo* info = IffInfoOf(state);
  if (info == nullptr || state.stream == nullptr) return kCannotReadFile;
  const bool bitmap = static_cast<abi::ImageMode>(record.imageMode) == abi::ImageMode::Bitmap;
  const ColourTables tables = TablesOf(record);
  for (;;) {
    // The last strip may be shorter: 200 rows at 121 per strip go as 121 and 79. Delivery advances
    // currentRow, so the round after that finds no rows left and ends the transfer by clearing the
    // data pointer.
    state.stripRows =
        static_cast<std::int16_t>(std::min<std::int32_t>(state.rowsPerStrip, info->height - state.currentRow));
    if (state.stripRows <= 0) {
      record.data = nullptr;
      return kNoError;
    }
    // Must come before delivery, which moves currentRow past this strip.
    SetTransferRect(record, state.currentRow, 0, state.currentRow + state.stripRows, info->width);
    const std::int64_t planarBytes = state.bits * state.stripRows * state.planeRowBytes;
    const std::span<std::uint8_t> planar(state.planar.address, static_cast<std::size_t>(planarBytes));
    if (FormatResult r = ReadStripPlanes(state, planar); r != kNoError) return r;
    if (Aborted(record)) return kUserCancelled;
    if (bitmap) {
      DeliverBitmapStrip(state, planar);
    } else if (FormatResult r = DeliverChunkyStrip(state, planar, tables); r != kNoError) {
      return r;
    }
    if (FormatResult r = AdvanceState(record); r != kNoError) return r;
  }
}

}  // namespace

// Expects the tag to be consumed already and reads on from the size field. A tag that is not the
// colour map, body or destination is parsed as the bitmap header, so the caller must filter out
// other chunks.
FormatResult ReadIlbmHeaderChunk(IffFormatState& state, IffImageInfo& info, std::uint32_t tag, bool& done) {
  HostFileStream& stream = *state.stream;
  if (tag == IffTag::kColourMap) {
    // Noted before the size is read, because ReadIlbmColourMap starts again at the size. The
    // entries wait until then, as their mapping depends on fields from the other chunks.
    info.colourMapPosition = stream.Tell();
    std::uint32_t size = 0;
    if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
    return SkipIffChunk(state, size);
  }
  std::uint32_t size = 0;
  if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
  if (tag == IffTag::kBody) {
    info.bodySize = size;
    info.dataPosition = stream.Tell();
    done = true;
    return kNoError;
  }
  if (tag == IffTag::kDestination) {
    std::uint8_t fields[kDestinationBytes];
    if (FormatResult r = ReadExactly(stream, fields); r != kNoError) return r;
    ByteReader in(fields);
    const std::uint8_t depth = in.U8();
    in.Skip(1);
    info.planePick = in.U16BE();
    info.planeOnOff = in.U16BE();
    info.planeMask = in.U16BE();
    // Replaces the depth from the bitmap header. That header resets all the plane fields, so a
    // destination chunk takes effect only when it follows it.
    info.planeDepth = depth;
    return size == kDestinationBytes && depth >= 1 && depth <= 8 ? kNoError : kCannotReadFile;
  }
  std::uint8_t fields[kBitmapHeaderBytes];
  if (FormatResult r = ReadExactly(stream, fields); r != kNoError) return r;
  ByteReader in(fields);
  info.width = in.U16BE();
  info.height = in.U16BE();
  in.Skip(4);
  const std::uint8_t planes = in.U8();
  const std::uint8_t masking = in.U8();
  const std::uint8_t compression = in.U8();
  in.Skip(3);
  info.xAspect = in.U8();
  info.yAspect = in.U8();
  info.bitsPerPixel = info.planeDepth = planes;
  info.masking = masking;
  info.compression = compression;
  // With no destination chunk, these values map a pixel value to the palette entry of the same
  // number.
  info.planePick = info.planeMask = 0xFFFF;
  info.planeOnOff = 0;
  // A zero aspect becomes square. The two frame cases exchange 10:11 and 20:11 so that the picture
  // comes out 16:11: 320 by 400 at 20:11 is 6400:4400, the same shape as 320 by 200 or 640 by 400
  // at 10:11.
  if (info.xAspect == 0 || info.yAspect == 0) {
    info.xAspect = info.yAspect = 1;
  } else if (info.yAspect == 11 && info.xAspect == 10 && info.width == 320 && info.height == 400) {
    info.xAspect = 20;
  } else if (info.yAspect == 11 && info.xAspect == 20 &&
             ((info.width == 640 && info.height == 400) || (info.width == 320 && info.height == 200))) {
    info.xAspect = 10;
  }
  const bool planesOk = (planes >= 1 && planes <= 8) || planes == 24;
  return size == kBitmapHeaderBytes && planesOk && masking <= 3 && compression <= 1 ? kNoError : kCannotReadFile;
}

FormatResult ReadIlbmColourMap(IffFormatState& state, IffImageInfo& info) {
  HostFileStream& stream = *state.stream;
  if (FormatResult r = stream.Seek(SeekOrigin::Start, info.colourMapPosition); r != kNoError) return r;
  std::uint32_t size = 0;
  if (FormatResult r = ReadU32(stream, size); r != kNoError) return r;
  const std::uint32_t n = size / 3;
  if (n < 1 || n > 256 || size != 3 * n) return kCannotReadFile;
  // Entries the file does not supply stay black, and 768 bytes cover every index that the 0xFF
  // mask below lets through.
  std::uint8_t entries[768] = {};
  if (FormatResult r = ReadExactly(stream, std::span(entries, 3 * n)); r != kNoError) return r;
  state.mapEntries = static_cast<std::int16_t>(n);
  // When no byte uses its low four bits, the levels are taken as four-bit ones and widened: 0xA0
  // becomes 0xAA and 0xF0 becomes 0xFF.
  if (std::none_of(entries, entries + 3 * n, [](std::uint8_t b) { return (b & 0x0F) != 0; })) {
    for (std::uint32_t i = 0; i < 3 * n; ++i) entries[i] = static_cast<std::uint8_t>(entries[i] + (entries[i] >> 4));
  }
  ColourTables tables;
  const int count = std::min(1 << std::min<int>(info.bitsPerPixel, 8), 256);
  for (int i = 0; i < count; ++i) {
    int mapped = 0;
    int next = 0;  // the next bit of i not yet taken
    // Picked planes take the next bit of i, the others a fixed bit from planeOnOff. With depth 3,
    // planePick 5 and planeOnOff 2, i = 1 gives bits 1, 1, 0 from plane 0 up, which is entry 3.
    for (int k = 0; k < info.planeDepth; ++k) {
      const int bit = (info.planePick >> k & 1) != 0 ? (i >> next++ & 1) : (info.planeOnOff >> k & 1);
      mapped |= bit << k;
    }
    mapped &= info.planeMask;
    mapped &= 0xFF;
    tables.red[i] = entries[3 * mapped];
    tables.green[i] = entries[3 * mapped + 1];
    tables.blue[i] = entries[3 * mapped + 2];
  }
  if (count < 256) {
    // Entries no pixel value can reach become black if the last reachable one is black, otherwise
    // white.
    const std::uint8_t fill = tables.IsGrey(count - 1, 0) ? 0 : 255;
    for (int i = count; i < 256; ++i) tables.red[i] = tables.green[i] = tables.blue[i] = fill;
  }
  StoreTables(*state.record, tables);
  return kNoError;
}

FormatResult SetUpIlbmRead(IffFormatState& state, IffImageInfo& info) {
  abi::FormatRecord& record = *state.record;
  // The limit of eight planes keeps a value within one byte, as hamIndex and DecodeHamRow expect.
  state.ham = state.mapEntries == kHamEntries && info.planeDepth == kHamPlanes && info.bitsPerPixel <= 8;
  state.bits = static_cast<std::int16_t>(info.bitsPerPixel + (info.masking == 1 ? 1 : 0));
  // Plane rows are padded to 16 bits: a width of 17 takes 4 bytes. The packed allowance is a third
  // more, rounded up, so 40 bytes become 54.
  state.planeRowBytes = ((info.width + 15) >> 3) & ~1;
  state.packedRowBytes = (state.planeRowBytes * 4 + 2) / 3;
  record.planeBytes = 1;
  record.loPlane = 0;
  record.maxValue = 255;
  abi::ImageMode mode = abi::ImageMode::Indexed;
  if (info.bitsPerPixel == 24 || state.ham) {
    mode = abi::ImageMode::RGB;
    record.depth = 8;
    record.planes = 3;
    record.hiPlane = 2;
    record.colBytes = 3;
    record.maxValue = 65535;
  } else {
    const ColourTables tables = TablesOf(record);
    // A mask plane rules out bitmap mode, because its rows would lie between the image rows handed
    // to the host.
    if (state.bits == 1 && info.planeDepth == 1 &&
        (IsBlackWhitePair(tables, true) || IsBlackWhitePair(tables, false))) {
      mode = abi::ImageMode::Bitmap;
      record.depth = 1;
      state.invertBits = IsBlackWhitePair(tables, true);
    } else {
      record.depth = 8;
    }
    record.planes = 1;
    record.hiPlane = 0;
    record.colBytes = 1;
  }
  if (!SupportsMode(record, mode)) return kNotSupported;
  record.imageMode = static_cast<std::int16_t>(mode);
  for (int i = 0; i < abi::kPlaneMapSize; ++i) record.planeMap[i] = static_cast<std::int16_t>(i);
  const std::int64_t rowBytes = HostRowBytes(state, info);
  record.rowBytes = static_cast<std::int32_t>(rowBytes);

  const bool packed = info.compression == 1;
  // For 320 by 200 with five planes, packed, a file row is 5 * 54 = 270 bytes. That allows 121
  // rows by the packed budget and 204 by the host's, so a strip has 121.
  const std::int64_t fileRow = std::int64_t{state.bits} * (packed ? state.packedRowBytes : state.planeRowBytes);
  const std::int64_t a = (packed ? kPackedStripBudget : kStripBudget) / fileRow;
  const std::int64_t b = kStripBudget / rowBytes;
  state.rowsPerStrip = static_cast<std::int16_t>(std::clamp<std::int64_t>(std::min(a, b), 1, info.height));

  if (FormatResult r = state.stream->Seek(SeekOrigin::Start, info.dataPosition); r != kNoError) return r;
  state.bodyPosition = info.dataPosition;
  state.bodyEnd = std::min(info.dataPosition + std::int64_t{info.bodySize}, info.fileSize);
  const std::int64_t strip = state.rowsPerStrip;
  // A bitmap needs no second buffer; the host reads the planes themselves.
  if (mode != abi::ImageMode::Bitmap) {
    if (FormatResult r = state.chunky.Allocate(record, static_cast<std::uint64_t>(strip * rowBytes)); r != kNoError) {
      return r;
    }
  }
  state.planarSize = state.bits * strip * state.planeRowBytes;
  if (FormatResult r = state.planar.Allocate(record, static_cast<std::uint64_t>(state.planarSize + kPlanarSlack));
      r != kNoError) {
    return r;
  }
  if (packed) {
    const std::uint64_t size = static_cast<std::uint64_t>(state.bits * strip * state.packedRowBytes);
    if (FormatResult r = state.packed.Allocate(record, size); r != kNoError) return r;
  }
  if (state.ham) {
    if (FormatResult r = state.hamIndex.Allocate(record, static_cast<std::uint64_t>(info.width)); r != kNoError) {
      return r;
    }
  }
  record.data = mode == abi::ImageMode::Bitmap ? state.planar.address : state.chunky.address;
  state.currentRow = 0;
  return kNoError;
}

void IlbmReadContinue(IffFormatState& state) {
  // Success leaves the stored result alone, so an earlier failure is not wiped out.
  if (const FormatResult r = ReadIlbmStrips(state); r != kNoError) state.result = r;
}

}  // namespace Project
