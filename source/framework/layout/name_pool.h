// Storage for the names and texts of layout variables: blocks of at least 3900 bytes that are filled front to back
// and freed only with the pool, so that a stored text never moves and needs no release of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Tarvo {

class CNamePool {
 public:
  static constexpr std::size_t kBlockSize = 3900;

  CNamePool() = default;
  CNamePool(const CNamePool&) = delete;
  CNamePool& operator=(const CNamePool&) = delete;

  // Copies length bytes and a terminating NUL; what was free in the newest block is abandoned when it is too small.
  const char* Store(const char* text, std::size_t length);
  const char* Store(const char* text);

  std::size_t CountBlocks() const { return blocks_.size(); }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* write_ = nullptr;
  std::size_t free_ = 0;
};

}  // namespace Tarvo
