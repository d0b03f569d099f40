#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "formats/common/result_codes.h"

// The buffered byte stream that every format reads and writes its file through. It lies over the POSIX descriptor
// that the host opened for the document and never opens or closes it. Two buffers of 128 KiB hold whole chunks of
// the file, so that field-by-field parsing costs a memory copy and short seeks stay in memory.
namespace Project {

enum class StreamDirection : std::int16_t { Reading = 0, Writing = 1 };
enum class SeekOrigin : std::int16_t { Start = 0, Current = 1 };

class HostFileStream {
 public:
  static constexpr std::uint64_t kBufferSize = 131'072;
  static constexpr std::uint64_t kLargestFile = 4'294'967'295;

  // Null when the buffers cannot be had. The stream starts at offset 0, wherever the host left the descriptor.
  static std::unique_ptr<HostFileStream> Open(int descriptor, StreamDirection direction);

  // A writing stream that was not closed flushes here and drops the result; Close tells whether the bytes landed.
  ~HostFileStream();
  HostFileStream(const HostFileStream&) = delete;
  HostFileStream& operator=(const HostFileStream&) = delete;

  // Copies up to count bytes; count becomes the number delivered. Running out of data gives a short count and
  // kEndOfFile, which does not stick: a seek back reads on normally.
  FormatResult Read(std::uint64_t& count, void* destination);
  FormatResult ReadByte(std::uint8_t& value) {
    const Buffer& buffer = buffers_[current_];
    const auto offset = static_cast<std::uint64_t>(position_ - buffer.origin);
    if (offset + 1 < buffer.fill) {  // the last byte of a buffer goes the long way, which moves on to the next
      value = buffer.bytes[offset];
      ++position_;
      return kNoError;
    }
    std::uint64_t one = 1;
    return Read(one, &value);
  }

  // Fails with the stream's error as soon as a full buffer cannot be written; nothing reaches the file after that.
  FormatResult Write(std::uint64_t count, const void* source);

  // A negative target gives kSeekFailed and changes nothing; a target beyond the data gives kEndOfFile.
  FormatResult Seek(SeekOrigin origin, std::int64_t offset);
  std::int64_t Tell() const { return position_; }

  // The length the descriptor reports (bytes still buffered are not counted); files over 4 GiB give kSeekFailed.
  FormatResult Size(std::uint64_t& size) const;

  // Writes what is pending and answers the stream's sticky error.
  FormatResult Flush();
  FormatResult Close();

  FormatResult error() const { return error_; }
  StreamDirection direction() const { return direction_; }

 private:
  struct Buffer {
    std::uint8_t* bytes = nullptr;
    std::int64_t origin = 0;  // file offset of bytes[0]
    std::uint64_t fill = 0;   // reading: bytes loaded; writing: the cursor
    std::uint64_t start = 0;  // writing: first byte not yet written to the file
  };

  HostFileStream(int descriptor, StreamDirection direction, std::unique_ptr<std::uint8_t[]> block);

  bool Reading() const { return direction_ == StreamDirection::Reading; }
  void Load(Buffer& buffer, std::int64_t chunkOffset);
  void LoadAround(std::int64_t target);
  void MoveToNextBuffer();
  void WritePending();
  bool PlaceDescriptor(std::int64_t offset);
  std::int64_t Extent() const;

  int descriptor_;
  StreamDirection direction_;
  FormatResult error_ = kNoError;
  std::unique_ptr<std::uint8_t[]> block_;
  Buffer buffers_[2];
  int current_ = 0;
  std::int64_t position_ = 0;
  std::int64_t descriptorOffset_ = -1;  // where the descriptor is known to stand; -1 when unknown
  std::int64_t length_ = -1;            // reading: the file's length at opening
  std::int64_t written_ = 0;            // writing: the end of the furthest byte written
  bool closed_ = false;
};

}  // namespace Project
