#pragma once
// Takes typed values off the front of a fuzzer's input; past the end every value is zero, so any input is usable.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace lumenvale::fuzz {

class FuzzBytes {
 public:
  explicit FuzzBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t Byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
  bool Flag() { return (Byte() & 1) != 0; }

  // A value in [0, count); count must be positive.
  uint32_t Below(uint32_t count) {
    const uint32_t value = count <= 256 ? Byte() : Word();
    return value % count;
  }

  uint32_t Word() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return value;
  }

  double Double() {
    uint64_t raw = uint64_t(Word()) << 32 | Word();
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
  }

  // What is left, for sample bytes.
  std::span<const uint8_t> Rest() const { return bytes_.subspan(at_ < bytes_.size() ? at_ : bytes_.size()); }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace lumenvale::fuzz
