// Vectors and matrices whose index ranges start at any integer, so that a table of trial offsets can be indexed
// from minus to plus its range. The index is translated in the accessor; no pointer ever points outside its storage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Project::CropPhotos {

template <typename T>
class OffsetVector {
 public:
  // Answers false when memory is refused or hi < lo - 1; hi = lo - 1 is the empty vector.
  bool Allocate(std::int32_t lo, std::int32_t hi) {
    if (hi < lo - 1) return false;
    try {
      values_.assign(static_cast<std::size_t>(static_cast<std::int64_t>(hi) - lo + 1), T{});
    } catch (const std::bad_alloc&) {
      return false;
    }
    lo_ = lo;
    hi_ = hi;
    return true;
  }
  void Free() {
    values_ = {};
    hi_ = lo_ - 1;
  }
  T& operator[](std::int32_t i) { return values_[static_cast<std::size_t>(i - lo_)]; }
  const T& operator[](std::int32_t i) const { return values_[static_cast<std::size_t>(i - lo_)]; }
  std::int32_t Lo() const { return lo_; }
  std::int32_t Hi() const { return hi_; }

 private:
  std::vector<T> values_;
  std::int32_t lo_ = 0;
  std::int32_t hi_ = -1;
};

template <typename T>
class OffsetMatrix {
 public:
  bool Allocate(std::int32_t loRow, std::int32_t hiRow, std::int32_t loColumn, std::int32_t hiColumn) {
    if (hiRow < loRow - 1 || hiColumn < loColumn - 1) return false;
    try {
      columns_ = static_cast<std::size_t>(static_cast<std::int64_t>(hiColumn) - loColumn + 1);
      values_.assign(static_cast<std::size_t>(static_cast<std::int64_t>(hiRow) - loRow + 1) * columns_, T{});
    } catch (const std::bad_alloc&) {
      return false;
    }
    loRow_ = loRow;
    hiRow_ = hiRow;
    loColumn_ = loColumn;
    hiColumn_ = hiColumn;
    return true;
  }
  T& At(std::int32_t row, std::int32_t column) {
    return values_[static_cast<std::size_t>(row - loRow_) * columns_ + static_cast<std::size_t>(column - loColumn_)];
  }
  const T& At(std::int32_t row, std::int32_t column) const {
    return values_[static_cast<std::size_t>(row - loRow_) * columns_ + static_cast<std::size_t>(column - loColumn_)];
  }
  void Fill(T value) {
    for (T& v : values_) v = value;
  }

 private:
  std::vector<T> values_;
  std::size_t columns_ = 0;
  std::int32_t loRow_ = 0, hiRow_ = -1, loColumn_ = 0, hiColumn_ = -1;
};

}  // namespace Project::CropPhotos
