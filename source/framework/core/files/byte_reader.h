#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The one way file bytes are read: fields from a span that never reads past its end. A read beyond the end gives
// zero and marks the reader short; callers check ok() once after a group of fields.
namespace Project {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8() { return Take(1) ? bytes_[offset_ - 1] : 0; }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::uint16_t U16BE() { return static_cast<std::uint16_t>(Big(2)); }
  std::uint32_t U32BE() { return static_cast<std::uint32_t>(Big(4)); }

  void Skip(std::size_t count) { Take(count); }
  void Bytes(std::span<std::uint8_t> into) {
    if (Take(into.size())) std::memcpy(into.data(), bytes_.data() + offset_ - into.size(), into.size());
  }

  bool ok() const { return ok_; }
  std::size_t offset() const { return offset_; }
  std::size_t left() const { return bytes_.size() - offset_; }

 private:
  bool Take(std::size_t count) {
    if (!ok_ || count > left()) {
      ok_ = false;
      offset_ = bytes_.size();
      return false;
    }
    offset_ += count;
    return true;
  }
  std::uint64_t Little(std::size_t count) {
    if (!Take(count)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;) value = value << 8 | bytes_[offset_ - count + i];
    return value;
  }
  std::uint64_t Big(std::size_t count) {
    if (!Take(count)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes_[offset_ - count + i];
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

// Little-endian fields into a byte vector, for headers that are built whole and written at once.
class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) { Little(value, 2); }
  void U32(std::uint32_t value) { Little(value, 4); }
  void Bytes(std::span<const std::uint8_t> more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  void Little(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Project
