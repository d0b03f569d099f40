/*
 * Ties a scratch file under /tmp to the lifetime of one object, which owns both descriptor and
 * name, and makes byte patterns for test data.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace Project::testing {

// A scratch file that is removed again; the descriptor is opened read-write.
class TempFile {
 public:
  TempFile() {
    char name[] = "/tmp/lv_formats_XXXXXX";
    descriptor_ = ::mkstemp(name);
    path_ = name;
  }
  explicit TempFile(const std::vector<std::uint8_t>& bytes) : TempFile() {
    if (!bytes.empty() && ::write(descriptor_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
  }
  ~TempFile() {
    ::close(descriptor_);
    ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int descriptor() const { return descriptor_; }
  const std::string& path() const { return path_; }

  std::vector<std::uint8_t> Contents() const {
    // Finding the size moves the file offset to the end, and pread leaves it there. A short read
    // gives an empty vector.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(::lseek(descriptor_, 0, SEEK_END)));
    if (::pread(descriptor_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) bytes.clear();
    return bytes;
  }

 private:
  int descriptor_ = -1;
  std::string path_;
};

inline std::vector<std::uint8_t> CountingBytes(std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  // Without i / 251 the pattern would repeat every 256 bytes: byte 0 is 0, but byte 256 is 1792 +
  // 1, stored as 1.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

}  // namespace Project::testing
