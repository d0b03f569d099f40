/*
 * Owns one block of bytes and changes its size by allocating a new block, copying the bytes that
 * fit and freeing the old one.
 */
#include "framework/pixmaps/pixel_storage.h"

#include <algorithm>
#include <cstring>

#include "framework/pixmaps/core_links.h"

namespace Tarvo {

PixelStorage::PixelStorage(const PixelStorage& other) {
  SetLength(other.length_);
  if (length_ > 0) std::memcpy(data_, other.data_, length_);
}

void PixelStorage::SetLength(std::size_t bytes) {
  if (bytes == length_) return;
  if (bytes == 0) {
    Free();
    return;
  }
  // Allocating first keeps the old block intact if the allocation throws.
  auto* fresh = static_cast<std::uint8_t*>(AllocMemory(bytes));
  if (data_ != nullptr) std::memcpy(fresh, data_, std::min(bytes, length_));
  Free();
  data_ = fresh;
  length_ = bytes;
}

void PixelStorage::Free() {
  if (data_ != nullptr) DisposeMemory(data_);
  data_ = nullptr;
  length_ = 0;
}

}  // namespace Tarvo
