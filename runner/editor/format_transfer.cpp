/*
 * Moves samples between a format's buffer and a document, following the rectangle, planes and
 * strides that the format writes into the shared record. Advance carries out one request: on the
 * first read it builds the document from the record, then it checks the bounds and moves the
 * samples, either whole interleaved rows at once or plane by plane. A document being read belongs
 * to the transfer until TakeDocument hands it over; one being written is borrowed. Building a
 * document may start background work on its planes, which TakeDocument waits for.
 */
#include "editor/format_transfer.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "abi/results.h"
#include "editor/interleave.h"
#include "editor/page_memory.h"
#include "editor/row_bands.h"
#include "editor/strided_rows.h"

namespace standin {

namespace {

// How many bytes of samples a byte of a file may fill at most before its pages are faulted in ahead of the reader:
// more than the compression of the formats' own files gives, less than a hostile file's claim.
constexpr int64_t kFilledPerFileByte = 8;

// Answers 0 when the descriptor is negative or cannot be examined, which keeps CreateDocument from
// touching pages early.
int64_t FileBytes(int descriptor) {
  struct stat status {};
  return descriptor >= 0 && fstat(descriptor, &status) == 0 ? int64_t(status.st_size) : 0;
}

// A format may count 16-bit samples up to 65535, while the document's run from 0 to 32768.
constexpr int32_t kSixteenBitFileMaximum = 65535;
constexpr int32_t kMaxSample16 = 32768;
constexpr int32_t kUnitResolution = 0x10000;

Rect FromAbi(const abi::Rect16& r) { return {r.left, r.top, r.right, r.bottom}; }
Rect FromAbi(const abi::Rect32& r) { return {r.left, r.top, r.right, r.bottom}; }

// The cells lie step bytes apart in the format's buffer; the document's samples lie side by side.
// WriteRow does the reverse, which is why its arguments swap places.
template <class Word>
void ReadRow(uint8_t* cells, int64_t step, uint8_t* samples, int32_t count) {
  strided::Gather<Word>(cells, step, samples, count);
}

template <class Word>
void WriteRow(uint8_t* cells, int64_t step, uint8_t* samples, int32_t count) {
  strided::Scatter<Word>(samples, cells, step, count);
}

// A 16-bit reader whose largest value is 65535.
void ReadRescaledRow(uint8_t* cells, int64_t step, uint8_t* samples, int32_t count) {
  strided::EachCell<uint16_t>(cells, step, samples, count, [](const uint8_t* cell, uint8_t* sample) {
    const uint32_t v = strided::Load<uint16_t>(cell);
    // Adding half the divisor rounds to nearest: 65535 becomes 32768 and 1 becomes 1. The largest
    // sum, 65535 * 32768 + 32767 = 2147483647, fits in 32 bits.
    strided::Store(sample, uint16_t((v * kMaxSample16 + kSixteenBitFileMaximum / 2) / kSixteenBitFileMaximum));
  });
}

// Depth 1 is packed, top bit first; the document holds 1 for black.
void ReadBitRow(const uint8_t* bits, uint8_t* samples, int32_t count) {
  // Pixel 10 is in byte 10 >> 3 = 1 under the mask 0x80 >> 2 = 0x20.
  for (int32_t x = 0; x < count; ++x) samples[x] = (bits[x >> 3] & (0x80 >> (x & 7))) ? 1 : 0;
}

// Sets or clears one bit at a time, so the unused bits at the end of the last byte keep their
// values.
void WriteBitRow(uint8_t* bits, const uint8_t* samples, int32_t count) {
  for (int32_t x = 0; x < count; ++x) {
    const auto mask = uint8_t(0x80 >> (x & 7));
    if (samples[x]) {
      bits[x >> 3] |= mask;
    } else {
      bits[x >> 3] &= uint8_t(~mask);
    }
  }
}

using RowMove = void (*)(uint8_t* cells, int64_t step, uint8_t* samples, int32_t count);

// Rescaling applies only to 16-bit reads. Depth 1 would land in the default case, but Advance
// moves packed bits itself and does not use the result.
RowMove RowMoveFor(FormatTransfer::Direction direction, int depth, bool rescale) {
  const bool read = direction == FormatTransfer::Direction::Read;
  switch (depth) {
    case 16:
      return read ? (rescale ? ReadRescaledRow : ReadRow<uint16_t>) : WriteRow<uint16_t>;
    case 32:
      return read ? ReadRow<uint32_t> : WriteRow<uint32_t>;
    default:
      return read ? ReadRow<uint8_t> : WriteRow<uint8_t>;
  }
}

// Cells that hold every plane in turn, each a different plane of the document, in rows that do not overlap: the
// planes then move together, a row at a time. Answers false, having moved nothing, for any other layout.
bool MoveInterleaved(const abi::FormatRecord& record, FormatTransfer::Direction direction, Document& doc,
                     const Rect& asked, bool rescale) {
  // The test below wants cells packed without gaps: for three 8-bit planes, planeBytes 1 and
  // colBytes 3. A single row needs no check of rowBytes, since there is no next row to overlap.
  const int planes = record.hiPlane - record.loPlane + 1, sample = doc.SampleBytes();
  const int64_t cellBytes = int64_t(planes) * sample;
  if (doc.depth == 1 || rescale || !interleave::Handles(planes, sample) || record.planeBytes != sample ||
      record.colBytes != cellBytes || (asked.Height() > 1 && record.rowBytes < asked.Width() * cellBytes))
    return false;
  std::array<int, interleave::kMostPlanes> mapped{};
  for (int i = 0; i < planes; ++i) {
    mapped[i] = record.planeMap[i];
    // A plane number out of range or named twice sends the request to the general path, which
    // skips the former and handles the latter in plane order.
    if (mapped[i] < 0 || mapped[i] >= doc.PlaneCount() || std::count(mapped.begin(), mapped.begin() + i, mapped[i]))
      return false;
  }
  auto* data = static_cast<uint8_t*>(record.data);
  uint8_t* rows[interleave::kMostPlanes];
  for (int32_t y = asked.top; y < asked.bottom; ++y) {
    for (int i = 0; i < planes; ++i) rows[i] = doc.At(mapped[i], asked.left, y);
    // Widened to 64 bits before multiplying, as row times stride can exceed 32 bits in a large
    // image.
    uint8_t* cells = data + (y - asked.top) * int64_t(record.rowBytes);
    if (direction == FormatTransfer::Direction::Read) {
      interleave::Split(cells, planes, sample, rows, asked.Width());
    } else {
      interleave::Join(rows, planes, sample, cells, asked.Width());
    }
  }
  return true;
}

}  // namespace

FormatTransfer::FormatTransfer(abi::FormatRecord& record, Direction direction, Document* document)
    : record_(record), direction_(direction), document_(document) {}

// Call only once a document exists. The wait must come first, because the background threads still
// hold addresses inside its planes. The matting is read this late so that it reflects the record
// at the end of the run.
Document FormatTransfer::TakeDocument() {
  faulting_.Wait();
  Document doc = std::move(*created_);
  doc.matting = record_.transparencyMatting;
  created_.reset();
  document_ = nullptr;
  return doc;
}

Rect FormatTransfer::RequestRect() const {
  // The wide rectangle counts only when the editor offers 32-bit coordinates and the format has
  // said that it uses them.
  if (record_.hostSupports32BitCoordinates && record_.pluginUsing32BitCoordinates) return FromAbi(record_.theRect32);
  return FromAbi(record_.theRect);
}

abi::HostResult FormatTransfer::CreateDocument() {
  ImageMode mode;
  int depth;
  if (!ModeFromRecord(record_.imageMode, mode, depth)) return abi::kFormatBadParameters;
  // The record's own depth replaces the one derived from the mode; a depth of 1 then forces the
  // bitmap mode.
  depth = record_.depth;
  if (depth != 1 && depth != 8 && depth != 16 && depth != 32) return abi::kFormatBadParameters;
  if (depth == 1) mode = ImageMode::Bitmap;
  const bool wide = record_.hostSupports32BitCoordinates && record_.pluginUsing32BitCoordinates;
  const int32_t rows = wide ? record_.rows32 : record_.rows;
  const int32_t columns = wide ? record_.columns32 : record_.columns;
  const int planes = record_.planes;
  // Sizes and plane count are checked before anything is allocated from them.
  if (rows < 1 || columns < 1 || rows > kMaxDocumentSide || columns > kMaxDocumentSide) return abi::kFormatCannotRead;
  if (planes < ColourPlanesOf(mode, planes) || planes > abi::kPlaneMapSize) return abi::kFormatBadParameters;
  Document doc;
  doc.mode = mode;
  doc.depth = depth;
  doc.width = columns;
  doc.height = rows;
  doc.planes.resize(size_t(planes));
  for (auto& plane : doc.planes) plane = Samples(size_t(doc.PlaneBytes()));  // each made, none copied
  // 4718592 / 65536 gives 72; zero or a negative value falls back to 72.
  doc.resolution = record_.imageHRes > 0 ? record_.imageHRes / double(kUnitResolution) : 72.0;
  // Accepted only directly after the colour planes and within the plane count: with three colour
  // planes, index 3 needs at least four planes.
  doc.transparency = record_.transparencyPlane >= 0 && record_.transparencyPlane == doc.ColourPlanes() &&
                     record_.transparencyPlane < planes;
  if (mode == ImageMode::Indexed) {
    std::memcpy(doc.palette.data(), record_.redLUT, 256);
    std::memcpy(doc.palette.data() + 256, record_.greenLUT, 256);
    std::memcpy(doc.palette.data() + 512, record_.blueLUT, 256);
  }
  created_ = std::move(doc);
  // Set after the move, so that it points at the stored document and not at the local one.
  document_ = &*created_;
  // The reader writes every sample once, a chunk at a time on this thread: the pages are faulted in over the
  // editor's threads while it reads. Only for a file that can fill them: a file that claims a huge image and holds
  // little costs only the rows that arrive.
  const int64_t rowBytes = int64_t(columns) * created_->SampleBytes();
  // An image of 1000 by 1000 with three 8-bit planes takes 3000000 bytes, so its file must hold at
  // least 375000.
  if (rowBytes * rows * planes <= kFilledPerFileByte * FileBytes(record_.posixFileDescriptor)) {
    const int bands = RowBandCount(rows, rowBytes * planes);
    std::vector<std::vector<FaultInBehind::Part>> shares(static_cast<size_t>(bands));
    for (int band = 0; band < bands; ++band) {
      // Each band starts where the previous one ends, so no row is missed or shared: 10 rows in 3
      // bands give 0 to 3, 3 to 6 and 6 to 10.
      const int64_t first = int64_t(rows) * band / bands, end = int64_t(rows) * (band + 1) / bands;
      for (auto& plane : created_->planes)
        shares[size_t(band)].push_back({plane.data() + first * rowBytes, size_t((end - first) * rowBytes)});
    }
    faulting_.Start(shares);
  }
  return abi::kNoError;
}

abi::HostResult FormatTransfer::Advance() {
  // No buffer or an empty rectangle is a successful request for nothing, and does not create a
  // document.
  if (!record_.data) return abi::kNoError;
  const Rect asked = RequestRect();
  if (asked.Empty()) return abi::kNoError;
  if (direction_ == Direction::Read && !document_) {
    if (const abi::HostResult created = CreateDocument()) return created;
  }
  Document& doc = *document_;
  // The row pointers below are computed without further checks, so a rectangle that leaves the
  // document is refused here.
  if (asked.left < 0 || asked.top < 0 || asked.right > doc.width || asked.bottom > doc.height)
    return abi::kParameterError;
  const int lo = record_.loPlane, hi = record_.hiPlane;
  // Both ends are inclusive, and the difference indexes planeMap, so it must stay below the map's
  // size.
  if (lo < 0 || hi < lo || hi - lo >= abi::kPlaneMapSize) return abi::kParameterError;
  auto* data = static_cast<uint8_t*>(record_.data);
  const int64_t rowStep = record_.rowBytes, columnStep = record_.colBytes, planeStep = record_.planeBytes;
  const bool rescale = doc.depth == 16 && record_.maxValue == kSixteenBitFileMaximum;
  if (MoveInterleaved(record_, direction_, doc, asked, rescale)) return abi::kNoError;
  const RowMove move = RowMoveFor(direction_, doc.depth, rescale);
  const int32_t count = asked.Width();
  for (int i = lo; i <= hi; ++i) {
    const int plane = record_.planeMap[i - lo];
    // An unmapped plane is skipped without an error, and its cells or samples stay as they were.
    if (plane < 0 || plane >= doc.PlaneCount()) continue;
    for (int32_t y = asked.top; y < asked.bottom; ++y) {
      // Strides are in bytes. With rowStep 300 and planeStep 1, the second plane of the third
      // requested row starts at 2 * 300 + 1 = 601.
      uint8_t* row = data + (y - asked.top) * rowStep + (i - lo) * planeStep;
      uint8_t* samples = doc.At(plane, asked.left, y);
      if (doc.depth != 1) {
        move(row, columnStep, samples, count);
      } else if (direction_ == Direction::Read) {
        // Packed rows ignore the column stride, and the top bit of the first byte is the request's
        // left edge, not the document's.
        ReadBitRow(row, samples, count);
      } else {
        WriteBitRow(row, samples, count);
      }
    }
  }
  return abi::kNoError;
}

}  // namespace standin
