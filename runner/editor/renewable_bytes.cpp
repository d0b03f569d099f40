#include "editor/renewable_bytes.h"

#include <sys/mman.h>
#include <unistd.h>

namespace standin {
namespace {

uint8_t* MapFile(int file, size_t bytes, int sharing) {
  void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, sharing, file, 0);
  return mapped == MAP_FAILED ? nullptr : static_cast<uint8_t*>(mapped);
}

}  // namespace

std::unique_ptr<RenewableBytes> RenewableBytes::Make(size_t bytes) {
  if (bytes == 0) return nullptr;
  const int file = ::memfd_create("delivered samples", MFD_CLOEXEC);
  if (file < 0) return nullptr;
  uint8_t* source = ::ftruncate(file, off_t(bytes)) == 0 ? MapFile(file, bytes, MAP_SHARED) : nullptr;
  if (!source) {
    ::close(file);
    return nullptr;
  }
  return std::unique_ptr<RenewableBytes>(new RenewableBytes(file, bytes, source));
}

RenewableBytes::~RenewableBytes() {
  if (source_) ::munmap(source_, bytes_);
  if (view_) ::munmap(view_, bytes_);
  if (file_ >= 0) ::close(file_);
}

bool RenewableBytes::Freeze() {
  if (view_) return true;
  view_ = MapFile(file_, bytes_, MAP_PRIVATE);
  if (!view_) return false;
  // The view keeps the file; the writer's mapping and the descriptor are no longer needed.
  ::munmap(source_, bytes_);
  source_ = nullptr;
  ::close(file_);
  file_ = -1;
  return true;
}

bool RenewableBytes::Renew() {
  // In a private view of a file this drops the plug-in's copies of the pages; the next read maps the file again.
  return view_ && ::madvise(view_, bytes_, MADV_DONTNEED) == 0;
}

}  // namespace standin
