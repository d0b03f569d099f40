/*
 * Turns a Targa file into a described image and chunks of rows for the host. Start keeps one
 * running count that begins as the file's length; the footer, developer, extension, header, id and
 * colour map areas are taken off it, and what is left bounds the image data. It leaves the stream
 * at the first image byte, and the decoder, chunk buffer and row order in the shared state.
 * Continue relies on all of these, so it must follow a successful start; it reads forward without
 * seeking and refills the same buffer for each chunk.
 */
#include <algorithm>
#include <vector>

#include "abi/image_mode.h"
#include "formats/targa/targa_format.h"
#include "formats/targa/targa_pixels.h"

// Read start checks the footer, the developer directory, the header and the colour map, and describes the image to
// the host; read continue delivers the rows chunk by chunk.
namespace Project {
namespace {

// Upper bound in bytes for the chunk buffer; a single row longer than this is still moved, as a
// chunk of one row.
constexpr std::uint64_t kLargestChunk = 1'048'576;
// A two-byte count and ten bytes for each of the at most 65,535 entries such a count can announce:
// 655,352 bytes.
constexpr std::size_t kLargestDirectory = 2 + 10 * 65535;
constexpr std::int32_t kScreenResolution = 72 << 16;  // the file records none: 72 dots per inch, in 16.16

// The image bytes of the file, never more than the header and footer leave for them (`remaining` counts what has
// not been loaded yet). They are loaded a block at a time, so that packet headers and short packets cost no call
// of the stream; long takes go straight from the stream. Read continue moves every row in one call, so nothing
// loaded is left over when it ends.
class ImageBytes {
 public:
  static constexpr std::size_t kBlockBytes = 65'536;
  // Takes of this much or more (whole rows; packets are at most 512 bytes) skip the block.
  static constexpr std::size_t kStraightBytes = 4'096;

  // Both references must outlive this object; the count in the caller's state goes down as bytes
  // are loaded, not as they are handed out.
  ImageBytes(HostFileStream& stream, std::uint32_t& remaining) : stream_(stream), remaining_(remaining) {}

  FormatResult Next(std::uint8_t& value) {
    // Both positions start at 0, so the very first call loads a block too.
    if (at_ == loaded_) {
      if (FormatResult r = Load(); r != kNoError) return r;
    }
    value = block_[at_++];
    return kNoError;
  }

  FormatResult Take(std::span<std::uint8_t> into) {
    // at_ never passes loaded_, so the subtraction cannot wrap. A request for exactly what is left
    // is still served from the block.
    if (into.size() > loaded_ - at_) return TakeLong(into);
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(at_), into.size(), into.begin());
    at_ += into.size();
    return kNoError;
  }

 private:
  // The end of the file inside the image is a damaged file here, not a normal end, so it gets the
  // general read error; other errors pass unchanged.
  static FormatResult Missing(FormatResult result) { return result == kEndOfFile ? kCannotReadFile : result; }

  // Replaces the whole block, so callers come here only once everything in it has been used.
  FormatResult Load() {
    if (remaining_ == 0) return kCannotReadFile;
    block_.resize(kBlockBytes);
    // Capped by remaining_, so that the areas behind the image are not taken for pixels. With
    // 70,000 bytes left the first load asks for 65,536 and the second for 4,464.
    std::uint64_t count = std::min<std::uint64_t>(remaining_, kBlockBytes);
    const FormatResult r = stream_.Read(count, block_.data());
    remaining_ -= static_cast<std::uint32_t>(count);
    at_ = 0;
    loaded_ = static_cast<std::size_t>(count);
    return r == kNoError ? kNoError : Missing(r);
  }

  // What is loaded, then the rest from the stream: straight into place when it is long.
  FormatResult TakeLong(std::span<std::uint8_t> into) {
    const std::size_t buffered = loaded_ - at_;
    // Tested before anything is copied. Take sends only requests larger than what is buffered, so
    // the difference stays positive: with 100 bytes buffered, 300 wanted and 150 remaining, 200 >
    // 150 is refused.
    if (into.size() - buffered > remaining_) return kCannotReadFile;
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(at_), buffered, into.begin());
    at_ = loaded_;
    std::span<std::uint8_t> rest = into.subspan(buffered);
    // The rest is within remaining_ and smaller than a block, so one full load covers it and the
    // second Take copies from the block.
    if (rest.size() < kStraightBytes) {
      if (FormatResult r = Load(); r != kNoError) return r;
      return Take(rest);
    }
    std::uint64_t count = rest.size();
    const FormatResult r = stream_.Read(count, rest.data());
    remaining_ -= static_cast<std::uint32_t>(count);
    return r == kNoError ? kNoError : Missing(r);
  }

  HostFileStream& stream_;
  std::uint32_t& remaining_;
  std::vector<std::uint8_t> block_;
  std::size_t at_ = 0;
  std::size_t loaded_ = 0;
};

// Reads count bytes at offset; anything short or failed is a file the format cannot read.
FormatResult ReadAt(HostFileStream& stream, std::int64_t offset, std::uint8_t* into, std::uint64_t count) {
  if (stream.Seek(SeekOrigin::Start, offset) != kNoError) return kCannotReadFile;
  // Goes in as the number wanted and comes back as the number delivered, hence the comparison
  // after the read.
  std::uint64_t got = count;
  return stream.Read(got, into) == kNoError && got == count ? kNoError : kCannotReadFile;
}

// Takes part off what is left for the image, refusing parts that do not fit.
bool Consume(std::int64_t& left, std::int64_t part) {
  // Sizes worked out from offsets in the file can be negative, and subtracting one would make the
  // image area grow. On refusal left is unchanged.
  if (part < 0 || part > left) return false;
  left -= part;
  return true;
}

// Sizes the areas behind the image from their offsets alone, taking the order as developer,
// extension, footer. With the footer at 900, the extension area at 800 and the developer area at
// 600, they get 100 and 200 bytes. Were the extension area at 600 and the developer area at 800,
// the latter would come to 900 - 800 - 300 = -200, and Consume refuses the file.
FormatResult ReadFooter(TargaFormatState& state, TargaFileInfo& info, std::int64_t length, std::int64_t& left) {
  HostFileStream& stream = *state.stream;
  TargaFooter footer;
  if (length >= kTargaFooterBytes) {
    std::uint8_t bytes[kTargaFooterBytes];
    if (FormatResult r = ReadAt(stream, length - kTargaFooterBytes, bytes, sizeof bytes); r != kNoError) return r;
    if (ParseTargaFooter(bytes, footer) != kNoError) return kCannotReadFile;
  }
  state.hasFooter = footer.present;
  if (!footer.present) {
    // -1 marks an area the file does not have, since 0 is a real position in a file.
    info.footerOffset = info.developerOffset = info.extensionOffset = -1;
    info.developerBytes = info.extensionBytes = 0;
    return kNoError;
  }
  const std::int64_t footerOffset = length - kTargaFooterBytes;
  // An offset of 0 in the footer means the area is absent; without this test its size would be
  // counted from the start of the file.
  const std::int64_t extensionBytes = footer.extensionOffset ? footerOffset - footer.extensionOffset : 0;
  const std::int64_t developerBytes =
      footer.developerOffset ? footerOffset - footer.developerOffset - extensionBytes : 0;
  info.footerOffset = static_cast<std::int32_t>(footerOffset);
  info.extensionOffset = footer.extensionOffset ? static_cast<std::int32_t>(footer.extensionOffset) : -1;
  info.developerOffset = footer.developerOffset ? static_cast<std::int32_t>(footer.developerOffset) : -1;
  if (!Consume(left, kTargaFooterBytes) || !Consume(left, developerBytes) || !Consume(left, extensionBytes)) {
    return kCannotReadFile;
  }
  info.developerBytes = static_cast<std::int32_t>(developerBytes);
  info.extensionBytes = static_cast<std::int32_t>(extensionBytes);
  if (developerBytes == 0) return kNoError;

  // The directory opens the developer area and the tagged data may follow it, so no more than the
  // largest possible directory is loaded: an area of 5,000,000 bytes costs 655,352.
  std::vector<std::uint8_t> directory(
      std::min<std::size_t>(static_cast<std::size_t>(developerBytes), kLargestDirectory));
  if (FormatResult r = ReadAt(stream, footer.developerOffset, directory.data(), directory.size()); r != kNoError) {
    return r;
  }
  TargaResourceRange range;
  if (FindTargaResources(directory, range) != kNoError) return kCannotReadFile;
  if (range.found) {
    // The range must lie in the file before anything is allocated for it.
    if (std::uint64_t{range.offset} + range.size > static_cast<std::uint64_t>(length)) return kCannotReadFile;
    // Only the place is noted here; ReadResources loads the data once the header and the image
    // have been accepted.
    state.tagCount = 1;
    state.resourcesOffset = range.offset;
    state.resourcesSize = range.size;
  }
  return kNoError;
}

// Chooses the host's mode, plane count and row length from the image type, and refuses depths that
// have no conversion here. The row length for the host differs from the file's only at 16 bits.
FormatResult DescribeImage(TargaFormatState& state, const TargaHeader& header, TargaFileInfo& info, std::int64_t& left,
                           std::int32_t& hostRowBytes) {
  abi::FormatRecord& record = *state.record;
  switch (static_cast<TargaImageType>(state.imageType)) {
    case TargaImageType::Grey:
      if (header.pixelDepth != 8) return kNotSupported;
      record.imageMode = static_cast<std::int16_t>(abi::ImageMode::Grey);
      record.planes = 1;
      hostRowBytes = static_cast<std::int32_t>(state.fileRowBytes);
      break;
    case TargaImageType::TrueColour:
      info.optionsSet = 0;
      info.bitsPerPixel = header.pixelDepth;
      record.imageMode = static_cast<std::int16_t>(abi::ImageMode::RGB);
      if (header.pixelDepth == 16) {
        record.planes = 3;
        // Two file bytes become three host bytes, one for each colour: 100 pixels take 200 bytes
        // in the file and 300 in the chunk.
        hostRowBytes = static_cast<std::int32_t>(state.fileRowBytes / 2 * 3);
      } else if (header.pixelDepth == 24 || header.pixelDepth == 32) {
        record.planes = header.pixelDepth == 24 ? 3 : 4;
        hostRowBytes = static_cast<std::int32_t>(state.fileRowBytes);
      } else {
        return kNotSupported;
      }
      break;
    case TargaImageType::ColourMapped: {
      if (header.pixelDepth != 8 || header.colourMapType != 1) return kNotSupported;
      std::vector<std::uint8_t> map(static_cast<std::size_t>(info.colourMapBytes));
      if (FormatResult r = ReadAt(*state.stream, info.colourMapOffset, map.data(), map.size()); r != kNoError) {
        return r;
      }
      ColourTables tables = TablesOf(record);
      if (ReadTargaColourMap(map, header, tables) != kNoError) return kCannotReadFile;
      StoreTables(record, tables);
      record.imageMode = static_cast<std::int16_t>(abi::ImageMode::Indexed);
      record.planes = 1;
      hostRowBytes = static_cast<std::int32_t>(state.fileRowBytes);
      break;
    }
  }
  record.depth = 8;
  // Charged for every image type, because a file that is not colour mapped may carry a map as well
  // and the image data starts behind it.
  if (!Consume(left, info.colourMapBytes)) return kCannotReadFile;
  // Asked last, since it needs the mode chosen above.
  if (!SupportsMode(record, static_cast<abi::ImageMode>(record.imageMode))) return kNotSupported;
  return kNoError;
}

// Tells the host where each colour lies within a pixel of the chunk. Pixels of 24 and 32 bits keep
// the file's order of blue, green, red, so the plane map swaps the first and third instead of the
// bytes being moved; 16-bit pixels are converted before the host sees them and need no swap.
void SetUpPlanes(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  record.loPlane = 0;
  record.planeBytes = 1;
  if (record.imageMode != static_cast<std::int16_t>(abi::ImageMode::RGB)) {
    record.hiPlane = 0;
    record.colBytes = 1;
  } else if (state.pixelDepth == 16) {
    record.hiPlane = 2;
    record.colBytes = 3;
    record.planeMap[0] = 0;
    record.planeMap[1] = 1;
    record.planeMap[2] = 2;
  } else {
    record.hiPlane = static_cast<std::int16_t>(record.planes - 1);
    record.colBytes = record.planes;
    record.planeMap[0] = 2;
    record.planeMap[1] = 1;
    record.planeMap[2] = 0;
  }
}

// The stream over the document's file, its length, and the footer with the developer directory behind the image.
FormatResult OpenFile(TargaFormatState& state, TargaFileInfo& info, std::int64_t& left) {
  state.stream = OpenHostFileStream(*state.record, StreamDirection::Reading);
  if (state.stream == nullptr) return kMemoryFull;
  std::uint64_t size = 0;
  if (state.stream->Size(size) != kNoError) return kCannotReadFile;
  const auto length = static_cast<std::int64_t>(size);
  info.fileSize = length;
  if (length < kTargaHeaderBytes) return kCannotReadFile;
  // From here on left shrinks with each area that is accounted for, and MakeBuffers takes what
  // remains as the size of the image data.
  left = length;
  state.tagCount = 0;
  return ReadFooter(state, info, length, left);
}

// The header into the state, the record's size and where each area of the file lies.
FormatResult TakeHeader(TargaFormatState& state, TargaFileInfo& info, std::int64_t& left, TargaHeader& header) {
  abi::FormatRecord& record = *state.record;
  std::uint8_t bytes[kTargaHeaderBytes];
  if (FormatResult r = ReadAt(*state.stream, 0, bytes, sizeof bytes); r != kNoError) return r;
  if (ParseTargaHeader(bytes, header) != kNoError) return kCannotReadFile;
  // Whole bytes per pixel: 640 pixels of 24 bits make 1,920 bytes. A depth such as 15 is rounded
  // down here, but DescribeImage refuses it.
  state.fileRowBytes = std::int64_t{header.pixelDepth / 8} * header.width;
  // A packed type is the plain type plus a constant. Targa's type 10 is type 2 packed, so it is
  // kept as type 2 with rle set, and later code tests the two separately.
  state.rle = header.imageType > kTargaRunLengthType;
  state.imageType = static_cast<std::uint8_t>(header.imageType - (state.rle ? kTargaRunLengthType : 0));
  state.pixelDepth = header.pixelDepth;
  state.descriptor = header.descriptor;
  state.colourMapType = header.colourMapType;
  state.colourMapFirst = header.colourMapFirst;
  state.colourMapLength = header.colourMapLength;
  state.colourMapEntrySize = header.colourMapEntrySize;
  record.columns = static_cast<std::int16_t>(header.width);
  record.rows = static_cast<std::int16_t>(header.height);
  record.columns32 = header.width;
  record.rows32 = header.height;

  info.idLength = header.idLength;
  info.colourMapBytes = static_cast<std::int32_t>(TargaColourMapBytes(header));
  info.colourMapOffset = info.colourMapBytes == 0 ? -1 : static_cast<std::int32_t>(kTargaHeaderBytes + header.idLength);
  // The areas follow one another: header, id, colour map, image.
  info.imageDataOffset = static_cast<std::int32_t>(kTargaHeaderBytes + header.idLength + info.colourMapBytes);
  // Holds for unpacked rows; MakeBuffers replaces it for a packed file.
  info.imageDataBytes = static_cast<std::int32_t>(state.fileRowBytes * header.height);
  info.imageIdOffset = header.idLength == 0 ? -1 : static_cast<std::int32_t>(kTargaHeaderBytes);
  // The colour map is not taken off here; DescribeImage does that after it has checked the type.
  if (!Consume(left, kTargaHeaderBytes) || !Consume(left, header.idLength)) return kCannotReadFile;
  return kNoError;
}

// The run-length decoder of a packed file and the buffer of the chunks of rows handed to the host.
FormatResult MakeBuffers(TargaFormatState& state, TargaFileInfo& info, std::int64_t left, std::int32_t hostRowBytes,
                         std::int32_t height) {
  // The limit ImageBytes counts down from while the rows are read.
  state.remaining = static_cast<std::uint32_t>(left);
  if (state.rle) {
    // The packed length is recorded nowhere in the header, so all that the other areas leave is
    // counted as image data.
    info.imageDataBytes = static_cast<std::int32_t>(left);
    state.decoder =
        new (std::nothrow) TargaRleDecoder(static_cast<std::size_t>(state.fileRowBytes), state.pixelDepth / 8);
    if (state.decoder == nullptr) return kMemoryFull;
  }
  const auto rowBytes = static_cast<std::uint64_t>(hostRowBytes);
  // As many whole rows as fit the limit, at least one and no more than the image has. Rows of
  // 1,920 bytes in an image of 1,000 rows give 1,048,576 / 1,920 = 546 rows; an image of 100 such
  // rows goes in one chunk.
  state.rowsPerChunk = static_cast<std::int32_t>(std::max<std::uint64_t>(
      1, std::min<std::uint64_t>(rowBytes * static_cast<std::uint64_t>(height), kLargestChunk) / rowBytes));
  return state.chunkBuffer.Allocate(*state.record, std::uint64_t{static_cast<std::uint32_t>(hostRowBytes)} *
                                                       static_cast<std::uint32_t>(state.rowsPerChunk));
}

// The document's resources kept in the developer area, into a handle of the host's.
FormatResult ReadResources(TargaFormatState& state) {
  if (state.resourcesSize == 0) return kNoError;
  state.resourcesHandle = NewHostHandle(*state.record, state.resourcesSize);
  if (state.resourcesHandle == nullptr) return kMemoryFull;
  // The handle points to the pointer to its memory, hence the dereference for the address to fill.
  return ReadAt(*state.stream, state.resourcesOffset, reinterpret_cast<std::uint8_t*>(*state.resourcesHandle),
                state.resourcesSize);
}

// The record as read continue expects it: the resources, the planes, the first empty transfer and the row order.
void DescribeTransfer(TargaFormatState& state, const TargaHeader& header, std::int32_t hostRowBytes) {
  abi::FormatRecord& record = *state.record;
  record.imageResources = state.resourcesHandle;
  record.imageResourcesSize = static_cast<std::int32_t>(state.resourcesSize);
  record.imageHRes = record.imageVRes = kScreenResolution;
  SetUpPlanes(state);
  record.rowBytes = hostRowBytes;
  // Top and bottom are both 0, so the host finds no rows to take before read continue sets a real
  // rectangle.
  SetTransferRect(record, 0, 0, 0, header.width);
  state.rightToLeft = (header.descriptor & kTargaRightToLeft) != 0;
  // Targa stores the bottom row first unless this bit is set, so the flag is the bit's inverse.
  state.bottomUp = (header.descriptor & kTargaTopToBottom) == 0;
  state.rowsDone = 0;
  // A data pointer that is not null is what keeps the loop of read continue running.
  record.data = state.chunkBuffer.address;
}

// The order matters: the footer and the header must be taken off left before the image is
// described, and the buffers need the row length that DescribeImage finds.
FormatResult StartReading(TargaFormatState& state) {
  state.record->data = nullptr;
  TargaFileInfo* info = MakeTargaInfo(state);
  if (info == nullptr) return kMemoryFull;
  std::int64_t left = 0;
  if (FormatResult r = OpenFile(state, *info, left); r != kNoError) return r;
  TargaHeader header{};
  if (FormatResult r = TakeHeader(state, *info, left, header); r != kNoError) return r;
  std::int32_t hostRowBytes = 0;
  if (FormatResult r = DescribeImage(state, header, *info, left, hostRowBytes); r != kNoError) return r;
  if (FormatResult r = MakeBuffers(state, *info, left, hostRowBytes, header.height); r != kNoError) return r;
  if (FormatResult r = ReadResources(state); r != kNoError) return r;
  // Comes after the last ReadAt, because each of those moves the stream and ImageBytes reads from
  // wherever it stands.
  if (state.stream->Seek(SeekOrigin::Start, info->imageDataOffset) != kNoError) return kCannotReadFile;
  DescribeTransfer(state, header, hostRowBytes);
  return kNoError;
}

}  // namespace

// Any failure along the way is undone in this one place, so the steps can simply return their
// error.
void TargaReadStart(TargaFormatState& state) {
  state.result = StartReading(state);
  if (state.result != kNoError) {
    CloseHostFileStream(state.stream);
    state.record->data = nullptr;
    FreeTargaBuffers(state);
  }
}

void TargaReadContinue(TargaFormatState& state) {
  abi::FormatRecord& record = *state.record;
  // Clears the record's reference if it is still the handle that start put there; a handle the
  // host has set in its place is left alone. The state keeps its own pointer.
  if (record.imageResources != nullptr && record.imageResources == state.resourcesHandle) {
    record.imageResources = nullptr;
    record.imageResourcesSize = 0;
  }
  if (state.stream == nullptr || state.chunkBuffer.address == nullptr) {
    state.result = kCannotReadFile;
    return;
  }
  const std::int32_t rows = record.rows;
  const bool indexed = record.imageMode == static_cast<std::int16_t>(abi::ImageMode::Indexed);
  // Rows whose host bytes are the file's bytes go straight into their place.
  const bool asStored = !state.rightToLeft && !indexed && state.pixelDepth != 16;
  const auto hostRowBytes = static_cast<std::size_t>(record.rowBytes);
  // One row in the file's form, for rows that are converted afterwards. Its size also serves as
  // the file's row length below.
  std::vector<std::uint8_t> stored(static_cast<std::size_t>(state.fileRowBytes));
  ImageBytes in(*state.stream, state.remaining);
  while (record.data != nullptr) {
    const std::int32_t n = std::min(rows - state.rowsDone, state.rowsPerChunk);
    state.chunkRows = n;
    if (n == 0) {
      record.data = nullptr;
      return;
    }
    if (state.bottomUp) {
      // The first rows of the file are the lowest of the image. With 10 rows in chunks of 4 the
      // rectangles are 6 to 10, 2 to 6 and 0 to 2.
      SetTransferRect(record, rows - state.rowsDone - n, 0, rows - state.rowsDone, record.columns);
    } else {
      SetTransferRect(record, state.rowsDone, 0, state.rowsDone + n, record.columns);
    }
    auto hostRow = [&](std::int32_t i) {
      // The buffer runs from top to bottom whatever the file's order, so in a bottom-up chunk of 4
      // the first row read goes to place 3.
      const std::int32_t place = state.bottomUp ? n - 1 - i : i;
      return std::span<std::uint8_t>(state.chunkBuffer.address + hostRowBytes * static_cast<std::size_t>(place),
                                     hostRowBytes);
    };
    if (asStored && !state.rle) {
      // Uncompressed rows as stored: the whole chunk is read, then progress is reported and abort asked once.
      for (std::int32_t i = 0; i < n && state.result == kNoError; ++i) {
        state.result = in.Take(hostRow(i).first(stored.size()));
      }
      state.rowsDone += n;
      ReportProgress(record, state.rowsDone, rows);
      if (state.result != kNoError) return;
      if (Aborted(record)) {
        state.result = kUserCancelled;
        return;
      }
    } else {
      for (std::int32_t i = 0; i < n; ++i) {
        if (Aborted(record)) {
          state.result = kUserCancelled;
          return;
        }
        const std::span<std::uint8_t> row = hostRow(i);
        if (asStored) {
          // A packet may run into the next row or even the next chunk; the decoder lives in the
          // state and carries the overflow, so rows must be decoded strictly in file order.
          state.result = state.decoder->DecodeRow(in, row.first(stored.size()));
        } else {
          state.result = state.rle ? state.decoder->DecodeRow(in, stored) : in.Take(stored);
          if (state.result == kNoError) {
            ConvertTargaRowForHost(stored, state.pixelDepth, indexed, state.rightToLeft != 0, row);
          }
        }
        if (state.result != kNoError) return;
        state.rowsDone += 1;
        ReportProgress(record, state.rowsDone, rows);
      }
    }
    // Hands the chunk to the host. It must come before the next round, which overwrites the same
    // buffer.
    state.result = AdvanceState(record);
    if (state.result != kNoError) return;
  }
}

}  // namespace Project
