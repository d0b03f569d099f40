/*
 * Pairs a small descriptor on the heap with sample memory from the host's buffer suite. A block
 * has to go back through the suite that allocated it.
 */
#include "cropphotos/pixel_block.h"

#include <new>

namespace Project::CropPhotos {

// Expects a suite that is not null; AllocateBlock checks that first.
PixelBlock* AllocateBlockFrom(const lumenvale_abi::BufferSuite* suite, std::int32_t width, std::int32_t height,
                              std::int32_t depth) {
  if (depth < 8 || depth > 32 || width < 0 || height < 0) return nullptr;
  auto* block = new (std::nothrow) PixelBlock;
  if (!block) return nullptr;
  // Computed in 64 bits, because 40000 by 30000 samples of 32 bits already need 4.8 billion bytes.
  const std::uint64_t bytes = std::uint64_t(width) * std::uint64_t(height) * std::uint64_t(depth / 8);
  block->samples = suite->allocate(bytes, bytes);
  if (!block->samples) {
    // Without samples the descriptor is dropped too, so a caller gets a complete block or null.
    delete block;
    return nullptr;
  }
  block->width = static_cast<std::uint32_t>(width);
  block->height = static_cast<std::uint32_t>(height);
  block->depth = static_cast<std::uint32_t>(depth);
  return block;
}

PixelBlock* AllocateBlock(std::int32_t width, std::int32_t height, std::int32_t depth,
                          const lumenvale_abi::BufferSuite* suite) {
  if (!suite) return nullptr;
  return AllocateBlockFrom(suite, width, height, depth);
}

void ReleaseBlock(PixelBlock* block, const lumenvale_abi::BufferSuite* suite) {
  if (!block || !suite) return;
  if (block->samples) suite->dispose(&block->samples);
  delete block;
}

void ReleaseBlockRef(const lumenvale_abi::BufferSuite* suite, PixelBlock** block) {
  // Clearing the caller's pointer turns a second release into a no-op.
  ReleaseBlock(*block, suite);
  *block = nullptr;
}

}  // namespace Project::CropPhotos
