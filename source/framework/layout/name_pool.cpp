/*
 * Copies texts one behind another into heap blocks and hands out pointers that stay good as long
 * as the pool.
 */
#include "framework/layout/name_pool.h"

#include <algorithm>
#include <cstring>

namespace Tarvo {

const char* CNamePool::Store(const char* text, std::size_t length) {
  const std::size_t needed = length + 1;
  if (free_ < needed) {
    // A long text gets a block of its exact size: 5000 characters take 5001 bytes.
    const std::size_t size = std::max(needed, kBlockSize);
    auto block = std::make_unique<char[]>(size);
    blocks_.push_back(std::move(block));
    write_ = blocks_.back().get();
    free_ = size;
  }
  char* stored = write_;
  if (length != 0) std::memcpy(stored, text, length);
  stored[length] = '\0';
  write_ += needed;
  free_ -= needed;
  return stored;
}

// A null text is stored as an empty string.
const char* CNamePool::Store(const char* text) { return Store(text, text == nullptr ? 0 : std::strlen(text)); }

}  // namespace Tarvo
