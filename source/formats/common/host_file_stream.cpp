/*
 * Serves reads and writes on one host descriptor from two chunk-sized buffers cut out of a single
 * block. When reading, the current buffer holds the chunk around position_ and the other holds the
 * chunk after it; once the current one is used up, they swap roles and the freed one loads ahead.
 * When writing, one buffer collects bytes until it is full and is written out, then the other
 * takes over at the next chunk. The first failure stays in error_ and stops further loads and
 * writes; only a reading seek that reloads clears it.
 */
#include "formats/common/host_file_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace Project {
namespace {

constexpr std::int64_t kChunk = static_cast<std::int64_t>(HostFileStream::kBufferSize);

std::int64_t ChunkStart(std::int64_t offset) { return offset - offset % kChunk; }

void CopyBytes(void* destination, const void* source, std::uint64_t count) {
  // Fields of one to eight bytes are the common case; a call of memcpy costs more than the copy.
  if (count <= 8) {
    auto* to = static_cast<std::uint8_t*>(destination);
    const auto* from = static_cast<const std::uint8_t*>(source);
    for (std::uint64_t i = 0; i < count; ++i) to[i] = from[i];
  } else {
    std::memcpy(destination, source, count);
  }
}

}  // namespace

std::unique_ptr<HostFileStream> HostFileStream::Open(int descriptor, StreamDirection direction) {
  std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[2 * kBufferSize]);
  if (!block) return nullptr;
  std::unique_ptr<HostFileStream> stream(new (std::nothrow) HostFileStream(descriptor, direction, std::move(block)));
  if (!stream) return nullptr;
  // A bad descriptor still yields a stream, and the failure shows in the result of a later call.
  // If Size fails, length_ stays -1 and Load reads until the descriptor reports the end.
  if (stream->Reading()) {
    std::uint64_t length = 0;
    if (stream->Size(length) == kNoError) stream->length_ = static_cast<std::int64_t>(length);
    stream->LoadAround(0);
  } else {
    stream->PlaceDescriptor(0);
  }
  return stream;
}

HostFileStream::HostFileStream(int descriptor, StreamDirection direction, std::unique_ptr<std::uint8_t[]> block)
    : descriptor_(descriptor), direction_(direction), block_(std::move(block)) {
  buffers_[0].bytes = block_.get();
  buffers_[1].bytes = block_.get() + kBufferSize;
  buffers_[1].origin = kChunk;
}

HostFileStream::~HostFileStream() { Close(); }

// Skips the lseek when the descriptor already stands at offset, so sequential transfers need no
// extra call. The remembered offset is cleared first, so that a failed seek forces a new one next
// time.
bool HostFileStream::PlaceDescriptor(std::int64_t offset) {
  if (descriptorOffset_ == offset) return true;
  descriptorOffset_ = -1;
  if (descriptor_ <= 0) return false;
  if (::lseek(descriptor_, offset, SEEK_SET) != offset) return false;
  descriptorOffset_ = offset;
  return true;
}

// Fills the buffer with the chunk at chunkOffset, as far as the file reaches.
void HostFileStream::Load(Buffer& buffer, std::int64_t chunkOffset) {
  // Set even when nothing can be loaded, because Read and Seek compute with the origin of an empty
  // buffer too.
  buffer.origin = chunkOffset;
  buffer.fill = 0;
  if (error_ != kNoError) return;
  if (descriptor_ <= 0) {
    error_ = kCannotReadFile;
    return;
  }
  if (length_ >= 0 && chunkOffset >= length_) return;  // nothing there to read
  if (!PlaceDescriptor(chunkOffset)) {
    error_ = kSeekFailed;
    return;
  }
  // A read may return fewer bytes than asked, so the loop goes on until the buffer is full, the
  // file ends or an error comes. Other methods rely on this: a buffer that is not full has no
  // loaded successor.
  while (buffer.fill < kBufferSize) {
    const ssize_t got = ::read(descriptor_, buffer.bytes + buffer.fill, kBufferSize - buffer.fill);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error_ = kIoError;
      descriptorOffset_ = -1;
      return;
    }
    if (got == 0) break;
    buffer.fill += static_cast<std::uint64_t>(got);
    descriptorOffset_ += got;
  }
}

// Loads the chunk that holds target into the current buffer and the chunk after it into the other.
void HostFileStream::LoadAround(std::int64_t target) {
  Buffer& here = buffers_[current_];
  Buffer& next = buffers_[current_ ^ 1];
  Load(here, ChunkStart(target));
  if (here.fill == kBufferSize) {
    Load(next, here.origin + kChunk);
  } else {
    next.origin = here.origin + kChunk;
    next.fill = 0;
  }
  position_ = target;
}

// The current buffer is used up: it takes the chunk after the other one, which becomes current.
void HostFileStream::MoveToNextBuffer() {
  Buffer& used = buffers_[current_];
  const Buffer& next = buffers_[current_ ^ 1];
  // With chunks 0 and 131072 loaded, the used buffer takes the chunk at 262144. If that load
  // fails, the error waits in error_ while Read still delivers the chunk already in memory.
  if (next.fill == kBufferSize) {
    Load(used, next.origin + kChunk);
  } else {
    used.origin = next.origin + kChunk;
    used.fill = 0;
  }
  current_ ^= 1;
}

FormatResult HostFileStream::Read(std::uint64_t& count, void* destination) {
  const std::uint64_t wanted = Reading() ? count : 0;
  std::uint64_t delivered = 0;
  auto* to = static_cast<std::uint8_t*>(destination);
  while (delivered < wanted) {
    const Buffer& buffer = buffers_[current_];
    const auto offset = static_cast<std::uint64_t>(position_ - buffer.origin);
    // A failed load and the plain end of the file both leave too few bytes here; error_ tells them
    // apart.
    if (offset >= buffer.fill) {
      count = delivered;
      return error_ != kNoError ? error_ : kEndOfFile;
    }
    const std::uint64_t n = std::min(buffer.fill - offset, wanted - delivered);
    CopyBytes(to + delivered, buffer.bytes + offset, n);
    delivered += n;
    position_ += static_cast<std::int64_t>(n);
    // Moves on as soon as the last byte is taken, so position_ stays inside the current buffer's
    // chunk.
    if (offset + n == kBufferSize) MoveToNextBuffer();
  }
  count = delivered;
  return Reading() ? kNoError : kCannotReadFile;
}

void HostFileStream::WritePending() {
  Buffer& buffer = buffers_[current_];
  if (error_ != kNoError || buffer.fill <= buffer.start) return;
  // Writing begins at start, not at the chunk's first byte, so file bytes in front of a seek
  // target stay untouched.
  if (!PlaceDescriptor(buffer.origin + static_cast<std::int64_t>(buffer.start))) {
    error_ = descriptor_ <= 0 ? kCannotReadFile : kSeekFailed;
    return;
  }
  const std::uint8_t* from = buffer.bytes + buffer.start;
  std::uint64_t left = buffer.fill - buffer.start;
  while (left > 0) {
    const ssize_t put = ::write(descriptor_, from, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      error_ = kCannotReadFile;  // a short write: the disk is full or the file may grow no more
      descriptorOffset_ = -1;
      return;
    }
    from += put;
    left -= static_cast<std::uint64_t>(put);
    descriptorOffset_ += put;
  }
  // The cursor stays put, so after a flush the same buffer goes on filling and later writes only
  // its new bytes.
  buffer.start = buffer.fill;
}

// A full buffer is written at once; a smaller remainder waits in memory, so kNoError does not yet
// mean that the bytes are in the file.
FormatResult HostFileStream::Write(std::uint64_t count, const void* source) {
  if (Reading()) return kCannotReadFile;
  const auto* from = static_cast<const std::uint8_t*>(source);
  while (count > 0) {
    if (error_ != kNoError) return error_;
    Buffer& buffer = buffers_[current_];
    const std::uint64_t n = std::min(kBufferSize - buffer.fill, count);
    CopyBytes(buffer.bytes + buffer.fill, from, n);
    buffer.fill += n;
    from += n;
    count -= n;
    position_ += static_cast<std::int64_t>(n);
    // Kept as a maximum, so that seeking back and rewriting does not shorten the extent.
    written_ = std::max(written_, position_);
    if (buffer.fill == kBufferSize) {
      WritePending();
      if (error_ != kNoError) return error_;
      Buffer& next = buffers_[current_ ^ 1];
      next.origin = buffer.origin + kChunk;
      next.fill = next.start = 0;
      current_ ^= 1;
    }
  }
  return error_;
}

// Buffered bytes are missing from the descriptor's length: 100 bytes on disk with 300 written give
// 300. A reading stream of unknown length answers -1.
std::int64_t HostFileStream::Extent() const {
  if (Reading()) return length_;
  std::uint64_t onDisk = 0;
  if (Size(onDisk) != kNoError) return -1;
  return std::max(static_cast<std::int64_t>(onDisk), written_);
}

FormatResult HostFileStream::Seek(SeekOrigin origin, std::int64_t offset) {
  std::int64_t target = offset;
  if (origin == SeekOrigin::Current) {
    const std::int64_t extent = Extent();
    if (extent < 0) return kSeekFailed;
    target = position_ + offset;
    if (target > extent) return kEndOfFile;
  }
  if (target < 0) return kSeekFailed;
  if (target == position_) return Reading() ? kNoError : error_;

  // Pending bytes must go out before the buffer gets its new origin, or they would land at the
  // wrong offset. Target 131172 gives origin 131072 with start and fill at 100, so the 100 stale
  // bytes in front are never written.
  if (!Reading()) {
    WritePending();
    if (error_ != kNoError) return error_;
    Buffer& buffer = buffers_[current_];
    const std::int64_t inChunk = target % kChunk;
    buffer.origin = target - inChunk;
    buffer.start = buffer.fill = static_cast<std::uint64_t>(inChunk);
    position_ = target;
    return kNoError;
  }

  if (length_ >= 0 && target > length_) return kEndOfFile;
  const Buffer& here = buffers_[current_];
  const Buffer& next = buffers_[current_ ^ 1];
  // A target inside the chunk but past its loaded bytes is accepted too; the next Read reports the
  // end or the error.
  if (target >= here.origin && target < here.origin + kChunk) {
    position_ = target;
    return kNoError;
  }
  // Only behind a full chunk, with no failed load, is the other buffer known to be loaded; using
  // it saves reading that chunk again.
  if (error_ == kNoError && here.fill == kBufferSize && target >= next.origin && target < next.origin + kChunk) {
    MoveToNextBuffer();
    position_ = target;
    return kNoError;
  }
  // A reload starts afresh: it replaces whatever error the stream held with its own outcome.
  error_ = kNoError;
  LoadAround(target);
  return error_;
}

FormatResult HostFileStream::Size(std::uint64_t& size) const {
  if (descriptor_ <= 0) return kSeekFailed;
  const off_t here = ::lseek(descriptor_, 0, SEEK_CUR);
  if (here < 0) return kSeekFailed;
  // The length is found by moving the descriptor to the end. It is moved back because
  // descriptorOffset_ is not updated here.
  const off_t end = ::lseek(descriptor_, 0, SEEK_END);
  ::lseek(descriptor_, here, SEEK_SET);
  if (end < 0 || static_cast<std::uint64_t>(end) > kLargestFile) return kSeekFailed;
  size = static_cast<std::uint64_t>(end);
  return kNoError;
}

FormatResult HostFileStream::Flush() {
  if (!Reading()) WritePending();
  return error_;
}

FormatResult HostFileStream::Close() {
  // The destructor calls Close as well; a repeated call writes nothing and only gives the stored
  // error again.
  if (closed_) return error_;
  closed_ = true;
  return Flush();
}

}  // namespace Project
