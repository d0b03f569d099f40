// One tile of a tiled pixmap: a slot of fixed size in a scratch file and, while resident, a memory block of the
// same size. A locked tile is never evicted; a dirty one is written to its slot before its block is reused.
#pragma once

#include <cstdint>

namespace Tarvo {

struct CVirtualTile;

// Tile memory: 256 << sizeClass bytes, on the heap's LRU list while resident, in a cached list while free.
struct CTileBlock {
  CTileBlock* next = nullptr;
  CTileBlock* previous = nullptr;
  CVirtualTile* tile = nullptr;
  std::uint8_t* data = nullptr;
  std::uint8_t sizeClass = 0;
  bool fromSystem = true;
};

enum TileFlags : std::uint8_t {
  kTileOnDisk = 2,  // the slot holds the tile's pixels
  kTileDirty = 4,   // the memory copy is newer than the slot
};

inline constexpr int kTileSizeClasses = 16;
inline constexpr std::uint32_t kSlotGrain = 256;
inline constexpr int kHandleFileShift = 28;
inline constexpr std::uint32_t kHandleOffsetMask = (1u << kHandleFileShift) - 1;

constexpr std::uint64_t TileBytes(int sizeClass) { return std::uint64_t{kSlotGrain} << sizeClass; }

struct CVirtualTile {
  CVirtualTile(int sizeClass, std::uint32_t fileIndex, std::uint64_t byteOffset)
      : handle(fileIndex << kHandleFileShift | static_cast<std::uint32_t>(byteOffset / kSlotGrain)),
        sizeClass(static_cast<std::uint8_t>(sizeClass)) {}

  bool IsResident() const { return block != nullptr; }
  bool IsEvictable() const { return IsResident() && lockCount == 0; }

  // Makes the tile resident, counts the lock and hands out its data.
  void Lock(std::uint8_t*& data, bool touch);
  // Only when the handed-out pointer is not null: uncounts the lock and clears the pointer.
  void Unlock(std::uint8_t*& data, bool dirty, bool touch);
  void MarkDirty();
  void Touch();
  // Writes a dirty tile to its slot and gives its block back to the heap.
  void Evict();

  CVirtualTile* next = nullptr;
  CTileBlock* block = nullptr;
  std::uint32_t handle;
  std::uint16_t lockCount = 0;
  std::uint8_t flags = 0;
  std::uint8_t sizeClass;
};

// A tile made resident here reads its slot when the slot holds its pixels; a tile that is already resident keeps
// its memory copy, which is the newer one.
void PageInTile(CVirtualTile& tile);
// A clean tile is not written.
void PageOutTile(CVirtualTile& tile);

}  // namespace Tarvo
