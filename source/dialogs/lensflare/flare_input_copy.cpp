/*
 * Saves the pixels of a record's input rectangle in one heap block and writes them back on demand.
 * Take stores the rows packed together and remembers the input's address, row step and size;
 * Restore compares these with the record before it writes anything. An object holds at most one
 * copy and frees it on the next Take, on Release or when it is destroyed.
 */
#include "dialogs/lensflare/flare_input_copy.h"

#include <cstring>

#include "os/memory.h"

namespace Project {

namespace {

constexpr std::int32_t kBitsPerByte = 8;

std::int32_t Rows(const abi::FilterRecord& record) { return record.inRect.bottom - record.inRect.top; }

// The bytes that one row's pixels span: all but the last pixel a column step apart, the last one its planes.
std::size_t RowLength(const abi::FilterRecord& record) {
  const std::int32_t columns = record.inRect.right - record.inRect.left;
  if (columns <= 0) return 0;
  const std::int32_t planes = record.inHiPlane - record.inLoPlane + 1;
  // Depths up to 8 count as one byte a sample, 16 as two and 32 as four; this serves only when the
  // record gives no plane step.
  const std::int32_t sampleBytes = record.depth > kBitsPerByte ? record.depth / kBitsPerByte : 1;
  // With 100 columns 4 bytes apart and planes 0 to 2 one byte apart, this is 99 * 4 + 3 = 399
  // bytes, so padding after the last pixel is neither read nor overwritten.
  return static_cast<std::size_t>(columns - 1) * static_cast<std::size_t>(record.inColumnBytes) +
         static_cast<std::size_t>(planes > 0 ? planes : 0) *
             static_cast<std::size_t>(record.inPlaneBytes > 0 ? record.inPlaneBytes : sampleBytes);
}

}  // namespace

FlareInputCopy::~FlareInputCopy() { Free(); }

void FlareInputCopy::Free() {
  if (pixels_ != nullptr) Tarvo::os::HeapFree(pixels_);
  pixels_ = nullptr;
  source_ = nullptr;
  rows_ = 0;
  rowLength_ = 0;
}

bool FlareInputCopy::Take(const abi::FilterRecord& record) {
  // Freed first, so a failed Take leaves the object empty rather than holding an older image.
  Free();
  const std::int32_t rows = Rows(record);
  const std::size_t rowLength = RowLength(record);
  if (record.inData == nullptr || rows <= 0 || rowLength == 0) return false;
  pixels_ = static_cast<std::uint8_t*>(Tarvo::os::HeapAllocateCleared(rowLength * static_cast<std::size_t>(rows)));
  if (pixels_ == nullptr) return false;
  source_ = record.inData;
  rows_ = rows;
  rowLength_ = rowLength;
  rowBytes_ = record.inRowBytes;
  const auto* from = static_cast<const std::uint8_t*>(record.inData);
  for (std::int32_t row = 0; row < rows; ++row) {
    // The copy's rows lie rowLength apart, the input's rowBytes_ apart; the signed offset also
    // allows a negative row step.
    std::memcpy(pixels_ + static_cast<std::size_t>(row) * rowLength,
                from + static_cast<std::ptrdiff_t>(row) * rowBytes_, rowLength);
  }
  return true;
}

void FlareInputCopy::Restore(abi::FilterRecord& record) const {
  if (pixels_ == nullptr || record.inData != source_ || record.inRowBytes != rowBytes_ || Rows(record) != rows_ ||
      RowLength(record) != rowLength_) {
    return;
  }
  auto* to = static_cast<std::uint8_t*>(record.inData);
  for (std::int32_t row = 0; row < rows_; ++row) {
    std::memcpy(to + static_cast<std::ptrdiff_t>(row) * rowBytes_, pixels_ + static_cast<std::size_t>(row) * rowLength_,
                rowLength_);
  }
}

void FlareInputCopy::Release(abi::FilterRecord& record) {
  Restore(record);
  Free();
}

}  // namespace Project
