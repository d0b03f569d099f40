/*
 * Moves a tile's pixels between its memory block and its slot in a scratch file, and counts the
 * locks that hold the block in place. Lock pages the tile in before counting, Unlock records
 * changed pixels as dirty, and Evict writes a dirty tile out before its block goes back. The heap
 * supplies the slot positions and takes the touches and the released blocks.
 */
#include "framework/pixmaps/virtual_tile.h"

#include "framework/pixmaps/scratch_file.h"
#include "framework/pixmaps/virtual_heap.h"

namespace Tarvo {

namespace {

// Keeps a tile locked while its slot is read or written, so that no eviction takes its block meanwhile.
class SlotLock {
 public:
  explicit SlotLock(CVirtualTile& tile) : tile_(tile) { ++tile_.lockCount; }
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;
  ~SlotLock() { --tile_.lockCount; }

 private:
  CVirtualTile& tile_;
};

void LocateSlot(const CVirtualTile& tile, CScratchFile*& file, std::uint64_t& offset) {
  CVirtualHeap::Get(true)->LocateTile(tile.handle, file, offset);
}

}  // namespace

void PageInTile(CVirtualTile& tile) {
  if (tile.IsResident()) return;
  MakeTileResident(tile);
  // Without this flag the slot holds no pixels of the tile, so the block stays as MakeTileResident
  // left it.
  if ((tile.flags & kTileOnDisk) == 0) return;
  try {
    SlotLock lock(tile);
    CScratchFile* file = nullptr;
    std::uint64_t offset = 0;
    LocateSlot(tile, file, offset);
    file->ReadAt(tile.block->data, TileBytes(tile.sizeClass), offset);
  } catch (...) {
    // The block holds no valid pixels of this tile; the next lock reads again.
    CVirtualHeap::Get(true)->ReleaseBlock(&tile);
    throw;
  }
}

void PageOutTile(CVirtualTile& tile) {
  if (!tile.IsResident() || (tile.flags & kTileDirty) == 0) return;
  {
    SlotLock lock(tile);
    CScratchFile* file = nullptr;
    std::uint64_t offset = 0;
    LocateSlot(tile, file, offset);
    file->WriteAt(tile.block->data, TileBytes(tile.sizeClass), offset);
  }
  // The flags change only after WriteAt has returned, so a write that throws leaves the tile dirty
  // and resident. Flags of 4 become 2.
  tile.flags = static_cast<std::uint8_t>((tile.flags & ~kTileDirty) | kTileOnDisk);
}

void CVirtualTile::Lock(std::uint8_t*& data, bool touch) {
  PageInTile(*this);
  ++lockCount;
  data = block->data;
  if (touch) CVirtualHeap::Get(true)->Touch(this);
}

void CVirtualTile::Unlock(std::uint8_t*& data, bool dirty, bool touch) {
  // A null pointer stands for no lock, so a second Unlock through the same variable does not lower
  // the count twice.
  if (data == nullptr) return;
  --lockCount;
  data = nullptr;
  if (dirty) {
    flags |= kTileDirty;
    CVirtualHeap::Get(true)->Touch(this);
  } else if (touch) {
    CVirtualHeap::Get(true)->Touch(this);
  }
}

void CVirtualTile::MarkDirty() {
  if (!IsResident()) return;
  flags |= kTileDirty;
  CVirtualHeap::Get(true)->Touch(this);
}

void CVirtualTile::Touch() {
  if (IsResident()) CVirtualHeap::Get(true)->Touch(this);
}

void CVirtualTile::Evict() {
  if (!IsResident()) return;
  PageOutTile(*this);
  CVirtualHeap::Get(true)->ReleaseBlock(this);
}

}  // namespace Tarvo
