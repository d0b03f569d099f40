/*
 * Turns document bytes into a Document and back. ParseLvd walks a byte span front to back: header,
 * colour-mode data, two skipped sections, compression code, then the planes, so each step relies
 * on the one before having consumed its exact length. ReadLvd fetches a file in steps, keeps the
 * bytes the parser needs, puts a zero length in place of what it passes over, and hands the
 * shortened copy to ParseLvd, which makes the final checks. SerialiseLvd writes the same layout
 * uncompressed. Both readers throw LvdError on bad input, so no partly filled Document reaches the
 * caller.
 */
#include "editor/lvd_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "editor/byte_reader.h"

namespace standin {
namespace {

constexpr uint32_t kSignature = 0x3842'4C56;  // '8BLV'
constexpr uint16_t kVersion = 1;
constexpr int kReservedBytes = 6;
constexpr uint32_t kPaletteBytes = 768;
constexpr int kMaxMode = 9;

enum class Compression : uint16_t { Raw = 0, RunLength = 1 };

struct LvdHeader {
  int channels = 0;
  int32_t rows = 0;
  int32_t columns = 0;
  int depth = 0;
  ImageMode mode = ImageMode::Grey;

  // Bytes of one row as the file holds it before run-length coding. Depth 1 rounds up to whole
  // bytes: 10 columns take (10 + 7) / 8 = 2 bytes, while 10 columns at depth 16 take 20.
  uint64_t RowBytes() const { return depth == 1 ? (uint64_t(columns) + 7) / 8 : uint64_t(columns) * depth / 8; }
};

LvdHeader ReadHeader(ByteReader& in) {
  LvdHeader header;
  const uint32_t signature = in.U32();
  const uint16_t version = in.U16();
  in.Skip(kReservedBytes);
  header.channels = in.S16();
  header.rows = in.S32();
  header.columns = in.S32();
  header.depth = in.U16();
  const int mode = in.S16();
  // Tested once after all the reads and before any field is judged, so a short file is reported as
  // short and not as having a wrong signature.
  if (!in.Ok()) throw LvdError("the file is too short for a document header");
  if (signature != kSignature) throw LvdError("the file is not a document (no '8BLV' signature)");
  if (version != kVersion) throw LvdError("the document version " + std::to_string(version) + " is not supported");
  if (header.channels < 1) throw LvdError("the document has no channels");
  if (header.rows < 1 || header.columns < 1 || header.rows > kMaxDocumentSide || header.columns > kMaxDocumentSide)
    throw LvdError("the document size " + std::to_string(header.columns) + " x " + std::to_string(header.rows) +
                   " lies outside 1..30000");
  if (header.depth != 1 && header.depth != 8 && header.depth != 16 && header.depth != 32)
    throw LvdError("the document depth " + std::to_string(header.depth) + " is not 1, 8, 16 or 32");
  if (mode < 0 || mode > kMaxMode) throw LvdError("the colour mode " + std::to_string(mode) + " is unknown");
  header.mode = static_cast<ImageMode>(mode);
  // Compares two truths, so it refuses both a bitmap with another depth and a depth of 1 in
  // another mode. StoreRow can then pick the sample layout from the depth alone.
  if ((header.depth == 1) != (header.mode == ImageMode::Bitmap))
    throw LvdError("bitmap documents, and only they, have depth 1");
  if (header.depth > 8 && RecordMode(header.mode, header.depth) < 0)
    throw LvdError(std::string(ModeName(header.mode)) + " documents have no " + std::to_string(header.depth) +
                   "-bit form");
  // Extra channels are accepted as alpha; only too few are refused.
  if (header.channels < ColourPlanesOf(header.mode, header.channels))
    throw LvdError("the document has fewer channels than its colour mode needs");
  return header;
}

void ReadModeData(ByteReader& in, const LvdHeader& header, Document& doc) {
  const uint32_t length = in.U32();
  if (header.mode == ImageMode::Indexed) {
    // The length must match exactly, because the copy below always moves 768 bytes.
    if (length != kPaletteBytes) throw LvdError("an indexed document needs a palette of 768 bytes");
    auto palette = in.Take(kPaletteBytes);
    if (in.Ok()) std::memcpy(doc.palette.data(), palette.data(), kPaletteBytes);
  } else {
    in.Skip(length);
  }
  in.Skip(in.U32());  // image resources
  in.Skip(in.U32());  // layers and masks
  // One test covers all the skips above; a length that overruns the data shows up here, before the
  // compression code is read.
  if (!in.Ok()) throw LvdError("the document's sections run past the end of the file");
}

// Samples of one row, from the file's big-endian form into the document's.
void StoreRow(const LvdHeader& header, std::span<const uint8_t> row, uint8_t* out) {
  switch (header.depth) {
    case 1:
      // Unpacks each bit to a byte of 0 or 1, top bit first: x = 10 reads row[1] shifted right by
      // 7 - 2 = 5.
      for (int32_t x = 0; x < header.columns; ++x) out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
      break;
    case 8:
      std::memcpy(out, row.data(), row.size());
      break;
    case 16:
      for (int32_t x = 0; x < header.columns; ++x) {
        // Built by value from high and low byte, then copied in the machine's own order: the bytes
        // 0x12 0x34 give 0x1234 on any processor. The memcpy also spares out from having to be
        // aligned.
        const uint16_t v = uint16_t(row[2 * x] << 8 | row[2 * x + 1]);
        std::memcpy(out + 2 * x, &v, 2);
      }
      break;
    case 32:
      for (int32_t x = 0; x < header.columns; ++x) {
        const uint32_t bits = uint32_t(row[4 * x]) << 24 | uint32_t(row[4 * x + 1]) << 16 |
                              uint32_t(row[4 * x + 2]) << 8 | row[4 * x + 3];
        // The bytes are assembled as an integer first and then reinterpreted, so the float keeps
        // its exact bit pattern.
        const float v = std::bit_cast<float>(bits);
        std::memcpy(out + 4 * x, &v, 4);
      }
      break;
  }
}

// Fills row to the size it already has; that size is the goal, and runs must land on it exactly.
// Both the source and the room left are checked before each copy, so a damaged run throws before
// it writes past the row.
void DecodeRunLength(std::span<const uint8_t> packed, std::vector<uint8_t>& row) {
  size_t out = 0, in = 0;
  while (out < row.size()) {
    if (in >= packed.size()) throw LvdError("a run-length row ends early");
    const int header = packed[in] < 128 ? int(packed[in]) : int(packed[in]) - 256;  // a signed byte
    ++in;
    if (header == -128) throw LvdError("a run-length row holds the code -128");
    if (header >= 0) {
      // Codes 0..127 copy the next 1..128 bytes as they stand: code 2 copies 3.
      const size_t count = size_t(header) + 1;
      if (out + count > row.size() || in + count > packed.size()) throw LvdError("a run-length row overshoots");
      std::memcpy(row.data() + out, packed.data() + in, count);
      in += count;
      out += count;
    } else {
      // Codes -1..-127 repeat one byte 2..128 times: the byte 254 reads as -2 and gives 3 copies.
      const size_t count = size_t(1 - header);
      if (out + count > row.size() || in >= packed.size()) throw LvdError("a run-length row overshoots");
      std::memset(row.data() + out, packed[in++], count);
      out += count;
    }
  }
}

void AllocatePlanes(const LvdHeader& header, Document& doc) {
  doc.mode = header.mode;
  doc.depth = header.depth;
  doc.width = header.columns;
  doc.height = header.rows;
  // The planes are only counted here and stay empty; ReadRaw and ReadRunLength size them after
  // checking that the file holds enough data.
  doc.planes.assign(header.channels, {});
}

void ReadRaw(ByteReader& in, const LvdHeader& header, Document& doc) {
  const uint64_t rowBytes = header.RowBytes();
  // Checked before any plane is sized, so a header claiming a huge image costs no memory. The
  // product is 64-bit because rowBytes is.
  if (in.Remaining() < rowBytes * header.rows * header.channels)
    throw LvdError("the file holds less image data than its header claims");
  for (auto& plane : doc.planes) {
    plane.resize(doc.PlaneBytes());
    // The document's stride is columns times sample bytes, not rowBytes: a bitmap row is packed in
    // the file but spread to a byte per pixel in the plane.
    for (int32_t y = 0; y < header.rows; ++y)
      StoreRow(header, in.Take(rowBytes), plane.data() + uint64_t(y) * header.columns * doc.SampleBytes());
  }
}

void ReadRunLength(ByteReader& in, const LvdHeader& header, Document& doc) {
  const uint64_t rowCount = uint64_t(header.rows) * header.channels;
  if (in.Remaining() < rowCount * 2) throw LvdError("the file is too short for its run-length counts");
  std::vector<uint16_t> counts(rowCount);
  uint64_t total = 0;
  // Stores each row's packed length and adds it to the sum in one go. The counts of all rows of
  // all channels come before the first packed row.
  for (auto& count : counts) total += count = in.U16();
  if (in.Remaining() < total) throw LvdError("the file holds less image data than its run-length counts claim");
  std::vector<uint8_t> row(header.RowBytes());
  // Runs on across the planes, since the counts are listed channel by channel in one table.
  size_t next = 0;
  for (auto& plane : doc.planes) {
    plane.resize(doc.PlaneBytes());
    for (int32_t y = 0; y < header.rows; ++y) {
      DecodeRunLength(in.Take(counts[next++]), row);
      StoreRow(header, row, plane.data() + uint64_t(y) * header.columns * doc.SampleBytes());
    }
  }
}

// Writes the lowest bytes of value, highest first: 0x0102 with bytes = 2 appends 01 then 02.
void PutBig(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

Document ParseLvd(std::span<const uint8_t> bytes) {
  ByteReader in(bytes);
  const LvdHeader header = ReadHeader(in);
  Document doc;
  ReadModeData(in, header, doc);
  const uint16_t compression = in.U16();
  if (!in.Ok()) throw LvdError("the file ends before its image data");
  AllocatePlanes(header, doc);
  switch (static_cast<Compression>(compression)) {
    case Compression::Raw:
      ReadRaw(in, header, doc);
      break;
    case Compression::RunLength:
      ReadRunLength(in, header, doc);
      break;
    default:
      throw LvdError("the compression " + std::to_string(compression) + " is not supported");
  }
  return doc;
}

namespace {

// A document file read in steps: the header first, then only what it and the section lengths claim, and never
// more than the file holds, so that a damaged header cannot make the editor read or reserve without bound.
class LvdFileReader {
 public:
  explicit LvdFileReader(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the check below then
    // refuses it as not a regular file.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw LvdError("cannot open " + path.string());
    struct stat status {};
    // The descriptor is closed by hand here because the destructor does not run when a constructor
    // throws.
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
      ::close(fd_);
      throw LvdError(path.string() + " is not a regular file");
    }
    left_ = uint64_t(status.st_size);
  }
  ~LvdFileReader() { ::close(fd_); }
  LvdFileReader(const LvdFileReader&) = delete;
  LvdFileReader& operator=(const LvdFileReader&) = delete;

  // Appends up to count bytes to the kept bytes; fewer only where the file ends.
  void Keep(uint64_t count) {
    // Capped before the buffer grows, so a false length can reserve no more than the file has
    // left.
    count = std::min(count, left_);
    const size_t start = kept_.size();
    kept_.resize(start + count);
    for (uint64_t done = 0; done < count;) {
      // A read may return less than asked, hence the loop. Zero here means the file shrank after
      // its size was taken, and counts as a failure.
      const ssize_t got = ::read(fd_, kept_.data() + start + done, count - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) throw LvdError("the file could not be read");
      done += uint64_t(got);
    }
    left_ -= count;
  }
  // Passes over count bytes that the editor does not keep.
  void Pass(uint64_t count) {
    // Tested first because lseek would go past the end of a file without an error.
    if (count > left_) throw LvdError("the document's sections run past the end of the file");
    if (::lseek(fd_, off_t(count), SEEK_CUR) < 0) throw LvdError("the file could not be read");
    left_ -= count;
  }
  uint32_t KeepU32() {
    Keep(4);
    return Last(4);
  }
  uint16_t KeepU16() {
    Keep(2);
    return uint16_t(Last(2));
  }
  // A length read and then forgotten: the section it counts is passed over and recorded as empty.
  uint32_t ReadLength() {
    if (left_ < 4) throw LvdError("the document's sections run past the end of the file");
    const uint32_t length = KeepU32();
    // Takes the length off the kept bytes again; the caller must then put one back with PutU32, or
    // the parser would read the following bytes as the length.
    kept_.resize(kept_.size() - 4);
    return length;
  }
  void PutU32(uint32_t value) {
    for (int i = 3; i >= 0; --i) kept_.push_back(uint8_t(value >> (8 * i)));
  }
  const std::vector<uint8_t>& Kept() const { return kept_; }

 private:
  uint32_t Last(int count) const {
    if (kept_.size() < size_t(count)) throw LvdError("the file ends before its image data");
    uint32_t value = 0;
    for (size_t i = kept_.size() - count; i < kept_.size(); ++i) value = value << 8 | kept_[i];
    return value;
  }

  int fd_ = -1;
  uint64_t left_ = 0;
  std::vector<uint8_t> kept_;
};

// The sum of the fields ReadHeader consumes: 4 + 2 + 6 + 2 + 4 + 4 + 2 + 2.
constexpr int kHeaderBytes = 26;

}  // namespace

Document ReadLvd(const std::filesystem::path& path) {
  LvdFileReader file(path);
  file.Keep(kHeaderBytes);
  ByteReader headerBytes(file.Kept());
  const LvdHeader header = ReadHeader(headerBytes);
  const uint32_t modeData = file.ReadLength();
  if (header.mode == ImageMode::Indexed && modeData == kPaletteBytes) {
    file.PutU32(modeData);
    file.Keep(kPaletteBytes);
  } else if (header.mode == ImageMode::Indexed) {
    file.PutU32(modeData);  // refused by the parser
  } else {
    file.Pass(modeData);
    file.PutU32(0);
  }
  for (int section = 0; section < 2; ++section) {  // image resources, layers and masks
    file.Pass(file.ReadLength());
    file.PutU32(0);
  }
  const uint16_t compression = file.KeepU16();
  const uint64_t rows = uint64_t(header.rows) * header.channels;
  if (compression == uint16_t(Compression::Raw)) {
    // Keep stops at the end of the file, so a short one is not refused here but by the size check
    // in ReadRaw.
    file.Keep(rows * header.RowBytes());
  } else if (compression == uint16_t(Compression::RunLength)) {
    const size_t countsAt = file.Kept().size();
    file.Keep(rows * 2);
    uint64_t total = 0;
    const auto& kept = file.Kept();
    // Adds up the big-endian row counts to learn how much packed data follows: 00 05 and 01 00
    // give 5 + 256 = 261 bytes.
    for (size_t i = countsAt; i + 1 < kept.size(); i += 2) total += uint64_t(kept[i]) << 8 | kept[i + 1];
    file.Keep(total);
  }
  // An unknown compression code arrives here without image data and is refused by the parser.
  return ParseLvd(file.Kept());
}

std::vector<uint8_t> SerialiseLvd(const Document& doc) {
  std::vector<uint8_t> out;
  PutBig(out, kSignature, 4);
  PutBig(out, kVersion, 2);
  out.insert(out.end(), kReservedBytes, 0);
  PutBig(out, doc.PlaneCount(), 2);
  PutBig(out, doc.height, 4);
  PutBig(out, doc.width, 4);
  PutBig(out, doc.depth, 2);
  PutBig(out, static_cast<uint16_t>(doc.mode), 2);
  if (doc.mode == ImageMode::Indexed) {
    PutBig(out, kPaletteBytes, 4);
    out.insert(out.end(), doc.palette.begin(), doc.palette.end());
  } else {
    PutBig(out, 0, 4);
  }
  PutBig(out, 0, 4);
  PutBig(out, 0, 4);
  PutBig(out, static_cast<uint16_t>(Compression::Raw), 2);
  for (int p = 0; p < doc.PlaneCount(); ++p) {
    for (int32_t y = 0; y < doc.height; ++y) {
      if (doc.depth == 1) {
        for (int32_t x = 0; x < doc.width; x += 8) {
          uint8_t byte = 0;
          // Stops at the width, so the spare low bits of the last byte stay 0: a row 10 wide
          // leaves six.
          for (int bit = 0; bit < 8 && x + bit < doc.width; ++bit)
            if (*doc.At(p, x + bit, y)) byte |= uint8_t(0x80 >> bit);
          out.push_back(byte);
        }
        continue;
      }
      for (int32_t x = 0; x < doc.width; ++x) {
        const uint8_t* sample = doc.At(p, x, y);
        if (doc.depth == 8) {
          out.push_back(*sample);
        } else if (doc.depth == 16) {
          uint16_t v;
          std::memcpy(&v, sample, 2);
          PutBig(out, v, 2);
        } else {
          // Takes the float's bits as an integer, so the value is written unconverted, as StoreRow
          // expects it back.
          uint32_t v;
          std::memcpy(&v, sample, 4);
          PutBig(out, v, 4);
        }
      }
    }
  }
  return out;
}

}  // namespace standin
