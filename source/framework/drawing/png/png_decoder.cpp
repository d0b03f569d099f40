/*
 * Turns a PNG stream into a planar 8-bit pixmap in one ordered run. Decode sets the byte order,
 * then DecodeImage takes the signature, header and chunks from the stream before it makes any
 * pixels. HandleChunk routes each chunk to a handler, and the handlers for palette, transparency
 * and image data store what they read in members. The collected image data is inflated as a whole,
 * unfiltered in place and written pass by pass. The header must come first, because the tRNS
 * handler and the size arithmetic depend on its fields.
 */
#include "framework/drawing/png/png_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "abi/types.h"
#include "framework/core/errors/exception.h"
#include "framework/core/streams/container.h"
#include "framework/drawing/png/png_image_data.h"
#include "framework/pixmaps/basic_pixmap.h"

namespace Tarvo {

namespace {

constexpr const char* kInvalidSignature =
    "$$$/Tarvo/PNGDecoder/Error/InvalidSig=This is not valid PNG data. It does not begin with a proper signature.";
constexpr const char* kInvalidHeader = "$$$/Tarvo/PNGDecoder/Error/InvalidHeader=The PNG header data is not valid.";
constexpr const char* kMemoryError = "$$$/Tarvo/CPNGDecoder/Error/MemoryError=PNG Decoder Memory Error.";
constexpr const char* kInvalidDepth = "$$$/Tarvo/PNGDecoder/Error/InvalidDepth=The PNG pixel depth is not supported.";

[[noreturn]] void Fail(const char* text) { throw CError(text, /*silent=*/false, /*alert=*/true); }

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::uint32_t kHeaderLength = 13;
constexpr std::uint64_t kHeaderQuantum = 4096;
constexpr std::uint8_t kSupportedDepth = 8;
// Chunk data is read in steps of this size, so that memory grows only with the bytes that are really there.
constexpr std::uint64_t kChunkReadStep = 64 * 1024;

constexpr bool IsDefinedDepth(std::uint8_t depth) {
  return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
}

constexpr std::uint32_t kIHDR = abi::MakeFourCC("IHDR");
constexpr std::uint32_t kIEND = abi::MakeFourCC("IEND");

// Replaces the container's content with the next length bytes of the stream. With a length of
// 150000 the loop reads 65536, 65536 and then 18928 bytes; with 0 it reads nothing and the
// container stays empty.
void ReadChunkData(CStream& stream, CMemoryContainer& container, std::uint32_t length) {
  container.SetSize(0);
  std::vector<std::uint8_t> step(std::min<std::uint64_t>(length, kChunkReadStep));
  for (std::uint64_t done = 0; done < length;) {
    const std::uint64_t count = std::min<std::uint64_t>(step.size(), length - done);
    stream.Read(step.data(), count);
    container.Write(step.data(), count);
    done += count;
  }
  // Writing left the position at the end, so it goes back to the start for the handlers, which
  // read from the current position. The byte order is copied too, so that 16-bit and 32-bit fields
  // read from the container come out as they would from the stream.
  container.SetPosition(0);
  container.SetSwapBytes(stream.GetSwapBytes());
}

// The output size is fixed beforehand from the header. zlib reports an error when the data needs
// more room than that; when it inflates to less, the rest of the image keeps the zeros it was
// filled with.
std::vector<std::uint8_t> Inflate(const CMemoryBlock& compressed, std::int32_t decompressedSize) {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(decompressedSize), 0);
  uLongf filled = static_cast<uLongf>(image.size());
  const int result = uncompress(image.data(), &filled, compressed.GetDataAs<const Bytef>(),
                                static_cast<uLong>(compressed.GetLength()));
  // Corrupt data and a full output buffer end here too, not just a failed allocation, and all give
  // the same message.
  if (result != Z_OK) Fail(kMemoryError);
  return image;
}

}  // namespace

// The base class clears the header, passes and palette; the compressed bytes belong to this class
// and have to be dropped here, or the next image's data would be appended to them.
void CPNGDecoder::Reset() {
  CPNGFormat::Reset();
  compressed_.Clear();
}

// The eight bytes are consumed whether they match or not, so a caller that only wants to test a
// stream must restore the position before decoding it.
bool CPNGDecoder::IsSignature(CStream& stream) {
  std::uint8_t bytes[sizeof kSignature];
  stream.Read(bytes, sizeof bytes);
  return std::memcmp(bytes, kSignature, sizeof bytes) == 0;
}

void CPNGDecoder::ReadSignature(CStream& stream) {
  if (!IsSignature(stream)) Fail(kInvalidSignature);
}

std::uint32_t CPNGDecoder::ReadChunk(CStream& stream, CMemoryContainer& container, ChunkType& type,
                                     std::uint32_t& length) {
  length = stream.ReadUInt32();
  type = stream.ReadOSType();
  // The type is not looked at before the data is read, so even an ignored chunk is fully consumed
  // and the stream stands at the next chunk after the CRC.
  ReadChunkData(stream, container, length);
  return stream.ReadUInt32();
}

void CPNGDecoder::ReadHeader(CStream& stream) {
  CMemoryContainer chunk(kHeaderQuantum);
  ChunkType type = 0;
  std::uint32_t length = 0;
  ReadChunk(stream, chunk, type, length);
  // The length is tested before the fields are read, since they take 4 + 4 + 5 = 13 bytes. A
  // longer header is accepted and its extra bytes are ignored.
  if (type != kIHDR || length < kHeaderLength) Fail(kInvalidHeader);
  width_ = chunk.ReadInt32();
  height_ = chunk.ReadInt32();
  bitDepth_ = chunk.ReadUInt8();
  colourType_ = chunk.ReadUInt8();
  compressionMethod_ = chunk.ReadUInt8();
  filterMethod_ = chunk.ReadUInt8();
  interlaceMethod_ = chunk.ReadUInt8();
  // A size that is not positive or does not fit the row arithmetic would give a buffer too short for the image.
  if (width_ <= 0 || height_ <= 0) Fail(kInvalidHeader);
  if (IsInterlaced()) SetInterlacePasses();
  // The sample count must be set before ComputeSizes, which multiplies by it. For an unknown
  // colour type it stays 0 after a Reset, and DecodeImage later returns no pixmap.
  SetSamplesPerPixel();
  if (!ComputeSizes()) Fail(kInvalidHeader);
}

// Appends the chunk to the data collected so far, because one compressed stream may be split over
// several IDAT chunks at any byte. With 100 bytes held and a chunk of 50, the block grows to 150
// and bytes 100 to 149 are filled.
bool CPNGDecoder::HandleIDAT(CContainer& container, std::uint32_t length) {
  const std::uint64_t start = compressed_.GetLength();
  compressed_.SetLength(start + length);
  if (length != 0) container.ReadAt(compressed_.GetDataAs<std::uint8_t>() + start, length, 0);
  return true;
}

bool CPNGDecoder::HandlePLTE(CContainer& container, std::uint32_t length) {
  // Entries are three bytes each and the tables hold 256, so a length of 10 gives 3 entries and a
  // length of 900 gives 256. Entries that are not supplied stay black from Reset.
  const std::uint32_t entries = std::min<std::uint32_t>(length / 3, 256);
  for (std::uint32_t n = 0; n < entries; ++n) {
    paletteRed_[n] = container.ReadUInt8();
    paletteGreen_[n] = container.ReadUInt8();
    paletteBlue_[n] = container.ReadUInt8();
  }
  return true;
}

// What tRNS holds depends on the colour type: one alpha per palette entry, or a single colour that
// counts as transparent. A count above zero is what later gives the pixmap its alpha plane.
bool CPNGDecoder::HandletRNS(CContainer& container, std::uint32_t length) {
  switch (static_cast<PNGColourType>(colourType_)) {
    case PNGColourType::kPalette: {
      const std::uint32_t entries = std::min<std::uint32_t>(length, 256);
      // A short list is normal: palette entries after its end keep the alpha of 255 that Reset
      // gave them. An empty list leaves the count at 0 and the pixmap without an alpha plane.
      if (entries != 0) container.Read(paletteAlpha_.data(), entries);
      transparencyCount_ = static_cast<std::int32_t>(entries);
      break;
    }
    case PNGColourType::kRGB:
      for (std::uint16_t& sample : transparentColour_) sample = container.ReadUInt16();
      transparencyCount_ = 1;
      break;
    case PNGColourType::kGray:
      transparentColour_.fill(container.ReadUInt16());
      transparencyCount_ = 1;
      break;
    // The two colour types with an alpha channel carry transparency in their samples, so the chunk
    // changes nothing for them.
    default:
      break;
  }
  return true;
}

// These handlers can leave the data unread because ReadChunk has already moved the stream past it.
// Returning true keeps ReadChunks going; false would end the reading as IEND does.
bool CPNGDecoder::HandlecHRM(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlegAMA(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandleiCCP(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlesBIT(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlesRGB(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlebKGD(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlehIST(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlepHYs(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlesPLT(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandletIME(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandleiTXt(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandletEXt(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandlezTXt(CContainer&, std::uint32_t) { return true; }
bool CPNGDecoder::HandleOtherChunk(CContainer&, ChunkType, std::uint32_t) { return true; }

// Looks the type up in a table of member pointers. The handlers are virtual, so a call through the
// pointer still reaches an override in a derived class.
bool CPNGDecoder::HandleChunk(CContainer& container, ChunkType type, std::uint32_t length) {
  using Handler = bool (CPNGDecoder::*)(CContainer&, std::uint32_t);
  struct Entry {
    std::uint32_t type;
    Handler handler;
  };
  static constexpr Entry kHandlers[] = {
      {abi::MakeFourCC("IDAT"), &CPNGDecoder::HandleIDAT}, {abi::MakeFourCC("PLTE"), &CPNGDecoder::HandlePLTE},
      {abi::MakeFourCC("cHRM"), &CPNGDecoder::HandlecHRM}, {abi::MakeFourCC("gAMA"), &CPNGDecoder::HandlegAMA},
      {abi::MakeFourCC("iCCP"), &CPNGDecoder::HandleiCCP}, {abi::MakeFourCC("sBIT"), &CPNGDecoder::HandlesBIT},
      {abi::MakeFourCC("sRGB"), &CPNGDecoder::HandlesRGB}, {abi::MakeFourCC("bKGD"), &CPNGDecoder::HandlebKGD},
      {abi::MakeFourCC("hIST"), &CPNGDecoder::HandlehIST}, {abi::MakeFourCC("tRNS"), &CPNGDecoder::HandletRNS},
      {abi::MakeFourCC("pHYs"), &CPNGDecoder::HandlepHYs}, {abi::MakeFourCC("sPLT"), &CPNGDecoder::HandlesPLT},
      {abi::MakeFourCC("tIME"), &CPNGDecoder::HandletIME}, {abi::MakeFourCC("iTXt"), &CPNGDecoder::HandleiTXt},
      {abi::MakeFourCC("tEXt"), &CPNGDecoder::HandletEXt}, {abi::MakeFourCC("zTXt"), &CPNGDecoder::HandlezTXt},
  };
  for (const Entry& entry : kHandlers) {
    if (entry.type == type) return (this->*entry.handler)(container, length);
  }
  // Any type not in the table lands here, including a second IHDR, which therefore does not change
  // the sizes already computed.
  return HandleOtherChunk(container, type, length);
}

void CPNGDecoder::ReadChunks(CStream& stream) {
  // One container serves all chunks; ReadChunkData empties it each time, so a handler must copy
  // what it wants to keep.
  CMemoryContainer chunk;
  for (;;) {
    ChunkType type = 0;
    std::uint32_t length = 0;
    ReadChunk(stream, chunk, type, length);
    if (type == kIEND || !HandleChunk(chunk, type, length)) return;
  }
}

bool CPNGDecoder::HasKnownColourType() const {
  switch (static_cast<PNGColourType>(colourType_)) {
    case PNGColourType::kGray:
    case PNGColourType::kRGB:
    case PNGColourType::kPalette:
    case PNGColourType::kGrayAlpha:
    case PNGColourType::kRGBAlpha:
      return true;
  }
  return false;
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::DecodeImage(CStream& stream) {
  ReadSignature(stream);
  ReadHeader(stream);
  ReadChunks(stream);
  // An unknown colour type has no samples per pixel, so its sizes would not hold the data: stop before inflating.
  if (!HasKnownColourType()) return nullptr;
  // The sizes follow the header's depth, so a depth that no PNG has (such as 252) would ask for up to 2 GB before
  // the depth test below: refuse it before inflating. The defined depths other than 8 still fail after unfiltering.
  if (!IsDefinedDepth(bitDepth_)) Fail(kInvalidDepth);

  std::vector<std::uint8_t> image = Inflate(compressed_, decompressedSize_);
  // The compressed bytes are no longer needed, so they are released before the pixmap is
  // allocated.
  compressed_.Clear();

  const bool typeBytes = filterMethod_ == kFilterMethodWithTypeByte;
  // A plain image uses just pass 0 and an interlaced one passes 1 to 7, so the same loops serve
  // both.
  const int firstPass = IsInterlaced() ? 1 : kWholeImagePass;
  const int lastPass = IsInterlaced() ? kPassCount - 1 : kWholeImagePass;
  if (typeBytes) {
    // The filters work on whole bytes, so a pixel smaller than a byte counts as one: 8-bit RGB
    // gives (24 + 7) / 8 = 3 and 1-bit gray gives (1 + 7) / 8 = 1.
    const int bytesPerPixel = (bitDepth_ * samplesPerPixel_ + 7) / 8;
    std::int64_t offset = 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
      UnfilterPass(image.data() + offset, passes_[pass], bytesPerPixel);
      // Passes lie one after another without gaps. An interlaced 8 by 8 RGB image has 4 bytes in
      // pass 1 and 4 in pass 2, so pass 3 begins at offset 8; an empty pass adds 0.
      offset += passes_[pass].byteSize;
    }
  }
  // WritePass takes one byte per sample, so no other depth may get past this point.
  if (bitDepth_ != kSupportedDepth) Fail(kInvalidDepth);

  const auto colourType = static_cast<PNGColourType>(colourType_);
  const PNGSampleTables tables{colourType,     samplesPerPixel_, transparencyCount_ > 0, &paletteRed_,
                               &paletteGreen_, &paletteBlue_,    &paletteAlpha_,         transparentColour_};
  auto pixmap = std::make_unique<CMemoryPixmap>(kSupportedDepth, width_, height_,
                                                PlaneCountFor(colourType, tables.transparent), 4, 0);
  std::int64_t offset = 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    // The leading byte is skipped only when the rows have one, matching what ComputeSizes counted
    // into rowBytes.
    WritePass(image.data() + offset, passes_[pass], typeBytes ? 1 : 0, tables, *pixmap);
    offset += passes_[pass].byteSize;
  }
  return pixmap;
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::Decode(CStream& stream) {
  Reset();
  // PNG numbers are big-endian, so a little-endian machine has to swap them. This must be set
  // before the first read; ReadChunkData hands it on to each chunk.
  stream.SetSwapBytes(std::endian::native == std::endian::little);
  try {
    std::unique_ptr<CMemoryPixmap> pixmap = DecodeImage(stream);
    Reset();
    return pixmap;
  } catch (...) {
    // Clears the half-filled state and frees the collected data before the exception goes on to
    // the caller.
    Reset();
    throw;
  }
}

std::unique_ptr<CMemoryPixmap> CPNGDecoder::DecodeContainer(CContainer& container) {
  // Decoding starts at the container's first byte, wherever its position was before.
  container.SetPosition(0);
  return Decode(container);
}

}  // namespace Tarvo
