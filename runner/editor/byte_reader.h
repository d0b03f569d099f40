#pragma once
// One bounds-checked reader for file bytes: every read says whether the bytes were there, and a short read leaves
// the reader failed, so that a parser checks once at the end of a step.

#include <cstdint>
#include <cstring>
#include <span>

namespace standin {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool Ok() const { return ok_; }
  uint64_t Position() const { return position_; }
  uint64_t Remaining() const { return bytes_.size() - position_; }

  uint8_t U8() { return static_cast<uint8_t>(Big(1)); }
  uint16_t U16() { return static_cast<uint16_t>(Big(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Big(4)); }
  int16_t S16() { return static_cast<int16_t>(U16()); }
  int32_t S32() { return static_cast<int32_t>(U32()); }

  void Skip(uint64_t count) {
    if (!Check(count)) return;
    position_ += count;
  }
  std::span<const uint8_t> Take(uint64_t count) {
    if (!Check(count)) return {};
    auto out = bytes_.subspan(position_, count);
    position_ += count;
    return out;
  }

 private:
  bool Check(uint64_t count) {
    if (!ok_ || count > Remaining()) ok_ = false;
    return ok_;
  }
  uint64_t Big(int count) {
    if (!Check(count)) return 0;
    uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes_[position_ + i];
    position_ += count;
    return value;
  }

  std::span<const uint8_t> bytes_;
  uint64_t position_ = 0;
  bool ok_ = true;
};

}  // namespace standin
