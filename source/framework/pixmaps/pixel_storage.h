// A plain block of pixel bytes that takes its memory through the framework allocator (which asks the tile heap for
// room before it gives up). Growing keeps the old bytes up to the smaller size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarvo {

class PixelStorage {
 public:
  PixelStorage() = default;
  PixelStorage(const PixelStorage& other);
  PixelStorage& operator=(const PixelStorage&) = delete;
  ~PixelStorage() { Free(); }

  // Exactly `bytes` bytes afterwards; 0 frees the storage.
  void SetLength(std::size_t bytes);
  void Free();
  std::uint8_t* Data() const { return data_; }
  std::size_t Length() const { return length_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t length_ = 0;
};

}  // namespace Tarvo
