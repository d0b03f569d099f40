#include "framework/core/streams/container.h"

#include <cstring>

#include "framework/core/errors/exception.h"

namespace Tarvo {

namespace {
constexpr const char* kEndOfData =
    "$$$/Tarvo/Container/Error/EndOfData=The end of data was reached while reading from a container.";
}  // namespace

void CContainer::ThrowEndOfData() { throw CError(kEndOfData, /*silent=*/false, /*alert=*/true); }

void CContainer::GrowTo(std::uint64_t size) {
  Resize(size);
  size_ = size;
}

void CContainer::Read(void* buffer, std::uint64_t count) {
  if (count == 0) return;
  if (count > size_ - position_) ThrowEndOfData();
  ReadBytes(buffer, count);
  position_ += count;
}

void CContainer::ReadAt(void* buffer, std::uint64_t count, std::uint64_t position) {
  if (position != position_) {
    if (position > size_) ThrowEndOfData();
    Seek(position);
    position_ = position;
  }
  Read(buffer, count);
}

void CContainer::Skip(std::uint64_t count) {
  if (count == 0) return;
  if (count > size_ - position_) ThrowEndOfData();
  Seek(position_ + count);
  position_ += count;
}

void CContainer::Write(const void* buffer, std::uint64_t count) {
  if (count == 0) return;
  WriteBytes(buffer, count);
  position_ += count;
  if (position_ > size_) size_ = position_;
}

void CContainer::WriteAt(const void* buffer, std::uint64_t count, std::uint64_t position) {
  if (position != position_) {
    if (position > size_) GrowTo(position);
    Seek(position);
    position_ = position;
  }
  Write(buffer, count);
}

void CContainer::SkipWrite(std::uint64_t count) {
  if (count == 0) return;
  const std::uint64_t target = position_ + count;
  if (target > size_) GrowTo(target);
  Seek(target);
  position_ = target;
}

void CContainer::SetPosition(std::uint64_t position) {
  if (position == position_) return;
  if (position > size_) ThrowEndOfData();
  Seek(position);
  position_ = position;
}

void CContainer::SetWritePosition(std::uint64_t position) {
  if (position == position_) return;
  if (position > size_) GrowTo(position);
  Seek(position);
  position_ = position;
}

void CContainer::SetSize(std::uint64_t size) {
  if (size == size_) return;
  Resize(size);
  size_ = size;
  if (position_ > size_) position_ = size_;
}

void CMemoryContainer::ReadBytes(void* destination, std::uint64_t count) {
  std::memcpy(destination, static_cast<const std::uint8_t*>(block_.GetData()) + GetPosition(), count);
}

void CMemoryContainer::WriteBytes(const void* source, std::uint64_t count) {
  if (GetPosition() + count > block_.GetLength()) block_.SetLength(GetPosition() + count, true);
  std::memcpy(static_cast<std::uint8_t*>(block_.GetData()) + GetPosition(), source, count);
}

CBlockContainer::CBlockContainer(CBlock& block) : block_(block) { SetSize(block.GetLength()); }

void CBlockContainer::ReadBytes(void* destination, std::uint64_t count) {
  std::memcpy(destination, static_cast<const std::uint8_t*>(block_.GetData()) + GetPosition(), count);
}

void CBlockContainer::WriteBytes(const void* source, std::uint64_t count) {
  if (GetPosition() + count > block_.GetLength()) block_.SetLength(GetPosition() + count, true);
  std::memcpy(static_cast<std::uint8_t*>(block_.GetData()) + GetPosition(), source, count);
}

}  // namespace Tarvo
