// The Lens Flare preview's clean copy of the reduced image: the flare is drawn into the host's input in place, so
// every render first puts the clean pixels back. Each row is copied in full at the record's depth, planes and row
// bytes, so 16- and 32-bit images come back whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/filter_record.h"

namespace Project {

class FlareInputCopy {
 public:
  FlareInputCopy() = default;
  ~FlareInputCopy();
  FlareInputCopy(const FlareInputCopy&) = delete;
  FlareInputCopy& operator=(const FlareInputCopy&) = delete;

  // Copies the record's input rectangle; false, holding nothing, when the memory cannot be had.
  bool Take(const abi::FilterRecord& record);
  // Puts the clean pixels back into the record's input; nothing when the input is no longer the one copied.
  void Restore(abi::FilterRecord& record) const;
  // Restores, then frees the copy: the input is clean again before the host is asked for a new one.
  void Release(abi::FilterRecord& record);

  bool Holds() const { return pixels_ != nullptr; }

 private:
  void Free();

  std::uint8_t* pixels_ = nullptr;
  const void* source_ = nullptr;  // the input it was taken from
  std::int32_t rows_ = 0;
  std::size_t rowLength_ = 0;  // bytes of one row's pixels
  std::int32_t rowBytes_ = 0;  // the input's row step
};

}  // namespace Project
