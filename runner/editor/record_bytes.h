#pragma once
// A parameter block as the module sees it: bytes at fixed offsets. The editor writes and reads fields by offset so
// that the layout is stated once, in the offset tables beside each driver.

#include <cstdint>
#include <cstring>
#include <vector>

#include "editor/document.h"

namespace standin {

class RecordBytes {
 public:
  explicit RecordBytes(size_t size) : bytes_(size, 0) {}

  void* Data() { return bytes_.data(); }
  void Clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

  template <class T>
  T Get(size_t offset) const {
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }
  template <class T>
  void Set(size_t offset, T value) {
    std::memcpy(bytes_.data() + offset, &value, sizeof(T));
  }
  template <class F>
  void SetProc(size_t offset, F* proc) {
    Set<void*>(offset, reinterpret_cast<void*>(proc));
  }

  // Rectangles are four int16 in the order top, left, bottom, right.
  Rect GetRect16(size_t offset) const {
    return {Get<int16_t>(offset + 2), Get<int16_t>(offset), Get<int16_t>(offset + 6), Get<int16_t>(offset + 4)};
  }
  void SetRect16(size_t offset, const Rect& r) {
    Set<int16_t>(offset, int16_t(r.top));
    Set<int16_t>(offset + 2, int16_t(r.left));
    Set<int16_t>(offset + 4, int16_t(r.bottom));
    Set<int16_t>(offset + 6, int16_t(r.right));
  }
  Rect GetRect32(size_t offset) const {
    return {Get<int32_t>(offset + 4), Get<int32_t>(offset), Get<int32_t>(offset + 12), Get<int32_t>(offset + 8)};
  }
  void SetRect32(size_t offset, const Rect& r) {
    Set<int32_t>(offset, r.top);
    Set<int32_t>(offset + 4, r.left);
    Set<int32_t>(offset + 8, r.bottom);
    Set<int32_t>(offset + 12, r.right);
  }

 private:
  std::vector<uint8_t> bytes_;
};

// Four-character codes as the module compares them: the first character in the highest byte.
constexpr uint32_t Code(const char (&text)[5]) {
  return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
         uint32_t(uint8_t(text[3]));
}

}  // namespace standin
