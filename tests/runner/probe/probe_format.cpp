// A small format for the editor's own tests: a header (width, height, planes, depth, mode, all int32 in the
// machine's order) and then the samples, planes interleaved, rows top down. Reading pushes one row at a time,
// alternating interleaved and planar steps; 16-bit files hold 0..65535. Writing takes the first chunk between start
// and continue and the rest through advance state, and keeps a per-document handle.

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "abi/format_record.h"
#include "abi/results.h"

namespace {

namespace abi = ::lumenvale_abi;

// The struct is read and written as raw memory, so its field order is the file format: five int32
// without padding, 20 bytes.
struct Header {
  int32_t width, height, planes, depth, mode;
};

constexpr int kRowsPerChunk = 3;

// read may deliver less than asked, so the loop goes on until the block is full. End of file and
// an error both give false.
bool ReadAll(int fd, void* data, size_t size) {
  auto* bytes = static_cast<uint8_t*>(data);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= size_t(got);
  }
  return true;
}

// A single call must take the whole block; a short write counts as a failure.
bool WriteAll(int fd, const void* data, size_t size) { return ::write(fd, data, size) == ssize_t(size); }

int16_t ReadStart(abi::FormatRecord* r) {
  Header h;
  if (!ReadAll(r->posixFileDescriptor, &h, sizeof h)) return abi::kFormatCannotRead;
  r->imageMode = int16_t(h.mode);
  r->depth = int16_t(h.depth);
  r->planes = int16_t(h.planes);
  r->rows = int16_t(h.height);
  r->columns = int16_t(h.width);
  r->maxValue = h.depth == 16 ? 65535 : 0;
  const size_t sample = size_t(h.depth / 8);
  std::vector<uint8_t> row(size_t(h.width) * h.planes * sample), planar(row.size());
  r->loPlane = 0;
  r->hiPlane = int16_t(h.planes - 1);
  for (int y = 0; y < h.height; ++y) {
    if (!ReadAll(r->posixFileDescriptor, row.data(), row.size())) return abi::kFormatCannotRead;
    r->theRect = {int16_t(y), 0, int16_t(y + 1), int16_t(h.width)};
    r->rowBytes = int32_t(row.size());
    // For three 8-bit planes and width 4, an even row goes out with colBytes 3 and planeBytes 1,
    // an odd one with colBytes 1 and planeBytes 4. A row is 12 bytes either way.
    if (y % 2 == 0) {
      r->data = row.data();
      r->colBytes = int16_t(h.planes * sample);
      r->planeBytes = int32_t(sample);
    } else {
      // Sample p of pixel x moves from x * planes + p to p * width + x. With the same sizes, x = 1
      // and p = 2 go from index 5 to index 9.
      for (int x = 0; x < h.width; ++x)
        for (int p = 0; p < h.planes; ++p)
          std::memcpy(&planar[(size_t(p) * h.width + x) * sample], &row[(size_t(x) * h.planes + p) * sample], sample);
      r->data = planar.data();
      r->colBytes = int16_t(sample);
      r->planeBytes = int32_t(h.width * sample);
    }
    if (const abi::HostResult status = r->advanceState()) return status;
  }
  // row and planar die with this function, so the record must not keep pointing at them.
  r->data = nullptr;
  return 0;
}

// Global because the pointer handed out by selector 14 must still be valid when selector 15 writes
// the samples.
std::vector<uint8_t> gChunk;

void RequestRows(abi::FormatRecord* r, int first) {
  // The last chunk may be shorter: 7 rows are asked for as 3, 3 and 1.
  const int rows = std::min(kRowsPerChunk, r->rows - first);
  const size_t sample = size_t(r->depth / 8);
  r->theRect = {int16_t(first), 0, int16_t(first + rows), r->columns};
  r->loPlane = 0;
  r->hiPlane = int16_t(r->planes - 1);
  r->colBytes = int16_t(r->planes * sample);
  r->planeBytes = int32_t(sample);
  r->rowBytes = int32_t(r->columns * r->planes * sample);
  // The 0xEE fill makes samples that the host left out visible in the file. assign may move the
  // storage, so r->data is set after it.
  gChunk.assign(size_t(r->rowBytes) * rows, 0xEE);
  r->data = gChunk.data();
}

int16_t WriteRows(abi::FormatRecord* r) {
  for (int first = 0; first < r->rows; first += kRowsPerChunk) {
    // The first chunk was requested by selector 14 and is already filled; asking again would fetch
    // it twice.
    if (first > 0) {
      RequestRows(r, first);
      if (const abi::HostResult status = r->advanceState()) return status;
    }
    if (!WriteAll(r->posixFileDescriptor, gChunk.data(), gChunk.size())) return abi::kWriteError;
  }
  r->data = nullptr;
  return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void EntryProbeFormat(int16_t selector, void* block, intptr_t*,
                                                                        int16_t* result) {
  auto* r = static_cast<abi::FormatRecord*>(block);
  *result = 0;
  switch (selector) {
    case 2:
      *result = ReadStart(r);
      break;
    case 3:
      r->data = nullptr;
      break;
    case 6:  // options: the per-document handle remembers how often the document was saved
      // The handle is made once and zeroed before the increment, so the first save counts as 1 and
      // later ones add to it.
      if (!r->perDocumentHandle) {
        r->perDocumentHandle = r->newHandle(1);
        if (!r->perDocumentHandle) {
          *result = abi::kOutOfMemory;
          break;
        }
        **r->perDocumentHandle = 0;
      }
      ++**r->perDocumentHandle;
      break;
    case 14: {
      // The header goes out before any samples, because WriteRows just appends at the current file
      // position.
      const Header h{r->columns, r->rows, r->planes, r->depth, r->imageMode};
      if (!WriteAll(r->posixFileDescriptor, &h, sizeof h)) {
        *result = abi::kWriteError;
        break;
      }
      RequestRows(r, 0);
      break;
    }
    case 15:
      *result = WriteRows(r);
      break;
    default:
      break;
  }
}
