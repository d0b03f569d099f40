/*
 * Shares a limited amount of memory among tiles and hands out the tile records that stand for
 * scratch file slots. A block is either owned by a resident tile and linked in the LRU list, or
 * unowned and stacked in its class's cache; bytesHeld_ counts both kinds, bytesCached_ only the
 * second. MakeTileResident tries a cached block first, then evicts, then allocates. Records have
 * their own free lists, which AcquireTile takes from and ReleaseTile refills, so a tile can exist
 * without memory.
 */
#include "framework/pixmaps/virtual_heap.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/memory/low_memory_hook.h"
#include "framework/core/services/service.h"
#include "framework/pixmaps/core_links.h"
#include "framework/pixmaps/scratch_file.h"

namespace Tarvo {

namespace {

constexpr std::uint64_t kMinimumLimit = 16ull << 20;
constexpr double kDefaultMemoryShare = 0.5;
constexpr double kShrinkShare = 0.05;
constexpr std::uint64_t kSmallRequest = 1ull << 20;
constexpr std::uint64_t kSmallExtra = 4096;
constexpr std::uint64_t kLargeExtra = 64ull << 10;
// Up to this class the batch is 1 << (8 - class) slots: 256 for class 0, 2 for class 7. The cap
// also keeps the shift count from going negative in higher classes.
constexpr int kLastBatchedClass = 7;

CServiceT<CVirtualHeap>& HeapService() {
  static CServiceT<CVirtualHeap> service;
  return service;
}

// What the framework allocator asks after a failed allocation, while a heap lives.
void MakeRoomForAllocation(std::uint64_t size) {
  // Asking with false keeps a failed allocation from creating a heap just when memory is short.
  if (CVirtualHeap* heap = CVirtualHeap::Get(false)) heap->MakeRoom(size);
}

CVirtualAllocator*& InstalledAllocator() {
  static CVirtualAllocator* allocator = nullptr;
  return allocator;
}

// Small classes grow by 64 KiB of slots at a time, the others by one slot.
std::uint32_t GrowthBatch(int sizeClass) { return sizeClass <= kLastBatchedClass ? 1u << (8 - sizeClass) : 1u; }

}  // namespace

// Takes ownership: the pointer must come from new, because the next call deletes it.
void SetBufferSuiteAllocator(CVirtualAllocator* allocator) {
  delete InstalledAllocator();
  InstalledAllocator() = allocator;
}

CVirtualHeap* CVirtualHeap::Get(bool create) { return HeapService().Get(create); }

void CVirtualHeap::Recreate() { HeapService().Recreate(); }

CVirtualHeap::CVirtualHeap() {
  const double half = RoundHalfAwayFromZero(static_cast<double>(GetPhysicalMemorySize()) * kDefaultMemoryShare);
  // A machine with 8 GiB gets a limit of 4 GiB; one with 24 MiB gets 16 MiB, as its half falls
  // below the floor.
  limit_ = std::max(kMinimumLimit, static_cast<std::uint64_t>(half));
  SetLowMemoryHook(&MakeRoomForAllocation);
}

CVirtualHeap::~CVirtualHeap() {
  // Unhooked first, so that an allocation failing during the teardown cannot call back into a heap
  // that is half taken apart.
  SetLowMemoryHook(nullptr);
  TearDown();
}

void CVirtualHeap::TearDown() {
  for (auto& head : cachedBlocks_) {
    while (head != nullptr) {
      CTileBlock* block = head;
      head = block->next;
      FreeBlock(block);
    }
  }
  while (lruHead_ != nullptr) {
    CTileBlock* block = lruHead_;
    // Unlinking moves the head on to a block that is still allocated.
    UnlinkFromLRU(block);  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    // The record may still sit in a pixmap's table and outlive the heap, so it must not keep a
    // pointer to the freed block.
    if (block->tile != nullptr) block->tile->block = nullptr;
    FreeBlock(block);
  }
  for (auto& list : freeTiles_) {
    while (list.head != nullptr) {
      CVirtualTile* tile = list.head;
      list.head = tile->next;
      delete tile;
    }
    list = FreeList{};
  }
  bytesHeld_ = 0;
  bytesCached_ = 0;
  while (!scratchFiles_.empty()) scratchFiles_.pop_back();
  scratchFilesOpen_ = false;
}

// Only unlocked tiles can be evicted, so the bytes held may stay above the new limit. The 16 MiB
// floor of the constructor is not applied here.
void CVirtualHeap::SetLimit(std::uint64_t bytes) {
  limit_ = bytes;
  if (bytesHeld_ > limit_) Evict(bytesHeld_ - limit_);
}

std::uint64_t CVirtualHeap::Evict(std::uint64_t bytes) {
  // Eviction only has to supply what the cache lacks: asked for 100 KiB with 30 KiB cached, it
  // aims at 70 KiB, and the blocks are then freed from the cache.
  if (bytesCached_ < bytes) EvictLeastRecent(bytes - bytesCached_);
  if (bytes == 0) return 0;
  return FreeCachedBlocks(bytes);
}

void CVirtualHeap::MakeRoom(std::uint64_t size) {
  // The margin is a sixteenth of the request, at least 4 KiB: 256 KiB asks for 16 KiB more. From 1
  // MiB on it stays at 64 KiB.
  const std::uint64_t extra = size < kSmallRequest ? std::max(kSmallExtra, size / 16) : kLargeExtra;
  Evict(size + extra);
}

std::uint64_t CVirtualHeap::EvictLeastRecent(std::uint64_t bytes) {
  std::uint64_t freed = 0;
  CTileBlock* block = lruHead_;
  while (block != nullptr && freed < bytes) {
    // Read before the eviction, since releasing a block reuses its next pointer for the cache
    // list.
    CTileBlock* following = block->next;
    if (block->tile->IsEvictable()) {
      freed += TileBytes(block->sizeClass);
      block->tile->Evict();
    }
    block = following;
  }
  return freed;
}

std::uint64_t CVirtualHeap::FreeCachedBlocks(std::uint64_t bytes) {
  std::uint64_t freed = 0;
  for (int sizeClass = 0; sizeClass < kTileSizeClasses && freed < bytes; ++sizeClass) {
    while (cachedBlocks_[sizeClass] != nullptr && freed < bytes) {
      CTileBlock* block = cachedBlocks_[sizeClass];
      cachedBlocks_[sizeClass] = block->next;
      const std::uint64_t size = TileBytes(sizeClass);
      // A cached block is counted in both totals, so both must drop. Whole blocks are freed, so
      // the sum can exceed the request.
      bytesHeld_ -= size;
      bytesCached_ -= size;
      freed += size;
      FreeBlock(block);
    }
  }
  return freed;
}

CTileBlock* CVirtualHeap::TakeCachedBlock(int sizeClass) {
  CTileBlock* block = cachedBlocks_[sizeClass];
  if (block == nullptr) return nullptr;
  cachedBlocks_[sizeClass] = block->next;
  block->next = nullptr;
  // bytesHeld_ stays as it is, because the block remains allocated and only changes its role.
  bytesCached_ -= TileBytes(sizeClass);
  return block;
}

CTileBlock* CVirtualHeap::NewBlock(int sizeClass) {
  const std::uint64_t size = TileBytes(sizeClass);
  auto block = std::make_unique<CTileBlock>();
  block->sizeClass = static_cast<std::uint8_t>(sizeClass);
  if (CVirtualAllocator* allocator = InstalledAllocator()) {
    block->data = static_cast<std::uint8_t*>(allocator->Allocate(static_cast<std::uint32_t>(size)));
    // Remembered for each block, since the installed allocator may change before the block is
    // freed.
    block->fromSystem = false;
  } else {
    block->data = static_cast<std::uint8_t*>(std::malloc(size));
    block->fromSystem = true;
  }
  // Thrown before the bytes are counted, so a failed attempt leaves the totals unchanged.
  if (block->data == nullptr) throw CSystemError(abi::kOutOfMemory);
  bytesHeld_ += size;
  return block.release();
}

// Data goes back where it came from; an allocator block goes back through the allocator installed now.
void CVirtualHeap::FreeBlock(CTileBlock* block) {
  // The byte totals are left to the callers: FreeCachedBlocks subtracts first, and TearDown sets
  // them to zero.
  if (block->fromSystem) {
    std::free(block->data);
  } else if (CVirtualAllocator* allocator = InstalledAllocator()) {
    allocator->Free(block->data);
  }
  delete block;
}

void CVirtualHeap::AppendToLRU(CTileBlock* block) {
  block->next = nullptr;
  block->previous = lruTail_;
  if (lruTail_ != nullptr) {
    lruTail_->next = block;
  } else {
    lruHead_ = block;
  }
  lruTail_ = block;
}

void CVirtualHeap::UnlinkFromLRU(CTileBlock* block) {
  if (block->previous != nullptr) {
    block->previous->next = block->next;
  } else {
    lruHead_ = block->next;
  }
  if (block->next != nullptr) {
    block->next->previous = block->previous;
  } else {
    lruTail_ = block->previous;
  }
  block->next = nullptr;
  block->previous = nullptr;
}

// Eviction starts at the head, so a move to the tail makes this tile the last candidate. A tile
// without a block has no place in the list.
void CVirtualHeap::Touch(CVirtualTile* tile) {
  if (tile->block == nullptr || tile->block == lruTail_) return;
  UnlinkFromLRU(tile->block);
  AppendToLRU(tile->block);
}

// Nothing is written to a scratch file here; contents that are still needed must be saved before
// the call. The block stays allocated for the next tile of its class.
void CVirtualHeap::ReleaseBlock(CVirtualTile* tile) {
  CTileBlock* block = tile->block;
  if (block == nullptr) return;
  UnlinkFromLRU(block);
  block->tile = nullptr;
  tile->block = nullptr;
  block->next = cachedBlocks_[block->sizeClass];
  cachedBlocks_[block->sizeClass] = block;
  bytesCached_ += TileBytes(block->sizeClass);
}

// Drops the contents along with any lock count, so no one may still use the tile's data. The
// record goes to the head and is the next one acquired.
void CVirtualHeap::ReleaseTile(CVirtualTile* tile) {
  if (tile->IsResident()) ReleaseBlock(tile);
  tile->flags = 0;
  tile->lockCount = 0;
  FreeList& list = freeTiles_[tile->sizeClass];
  tile->next = list.head;
  list.head = tile;
  if (list.tail == nullptr) list.tail = tile;
  ++list.count;
}

void CVirtualHeap::LocateTile(std::uint32_t handle, CScratchFile*& file, std::uint64_t& byteOffset) const {
  // The upper bits of a handle are an index into scratchFiles_, so a file must keep its position
  // while handles refer to it. An index past the end throws.
  file = scratchFiles_.at(handle >> kHandleFileShift).get();
  // Widened before multiplying, so offsets beyond 4 GiB do not wrap.
  byteOffset = std::uint64_t{handle & kHandleOffsetMask} * kSlotGrain;
}

void CVirtualHeap::AddScratchFile(std::size_t position, std::unique_ptr<CScratchFile> file) {
  position = std::min(position, scratchFiles_.size());
  scratchFiles_.insert(scratchFiles_.begin() + static_cast<std::ptrdiff_t>(position), std::move(file));
}

void CVirtualHeap::EnsureScratchFiles() {
  if (!scratchFilesOpen_) OpenScratchFiles(*this, nullptr);
}

void CVirtualHeap::GrowFreeList(int sizeClass, std::uint32_t wanted) {
  FreeList& list = freeTiles_[sizeClass];
  for (auto& file : scratchFiles_) {
    if (list.count >= wanted) break;
    CVirtualTile* first = nullptr;
    CVirtualTile* last = nullptr;
    // Each file is asked only for what is still lacking: with 10 wanted and 3 free, the first is
    // asked for 7; if it makes 4, the next is asked for 3.
    const std::uint32_t made = file->Grow(sizeClass, wanted - list.count, first, last);
    if (made == 0) continue;
    if (list.tail != nullptr) {
      list.tail->next = first;
    } else {
      list.head = first;
    }
    list.tail = last;
    list.count += made;
  }
}

std::uint32_t CVirtualHeap::ReserveTiles(int sizeClass, std::uint32_t count) {
  EnsureScratchFiles();
  if (freeTiles_[sizeClass].count < count) GrowFreeList(sizeClass, count);
  return freeTiles_[sizeClass].count;
}

CVirtualTile* AcquireTile(int sizeClass, std::uint32_t minimum) {
  CVirtualHeap& heap = *CVirtualHeap::Get(true);
  heap.EnsureScratchFiles();
  CVirtualHeap::FreeList& list = heap.freeTiles_[sizeClass];
  if (list.head == nullptr) heap.GrowFreeList(sizeClass, std::max(GrowthBatch(sizeClass), minimum));
  // Still empty after growing means that no scratch file could supply a slot.
  if (list.head == nullptr) {
    CError error("", false, true);
    error.SetMessage("$$$/Tarvo/VirtualHeap/AcquireTileError=No more virtual tiles can be allocated.");
    throw error;
  }
  CVirtualTile* tile = list.head;
  list.head = tile->next;
  // Without this, the next growth would append its records behind one already handed out.
  if (list.head == nullptr) list.tail = nullptr;
  tile->next = nullptr;
  --list.count;
  return tile;
}

void MakeTileResident(CVirtualTile& tile) {
  if (tile.IsResident()) return;
  CVirtualHeap& heap = *CVirtualHeap::Get(true);
  const int sizeClass = tile.sizeClass;
  const std::uint64_t size = TileBytes(sizeClass);

  CTileBlock* block = heap.TakeCachedBlock(sizeClass);
  if (block == nullptr) {
    // The bytes held can exceed the limit, and the unsigned difference would then wrap to a huge
    // value.
    const std::uint64_t room = heap.bytesHeld_ >= heap.limit_ ? 0 : heap.limit_ - heap.bytesHeld_;
    if (size > room + heap.bytesCached_) {
      // In KiB, with limit 1024, 1000 held, 8 cached and 64 needed, room is 24 and 32 must be
      // evicted. If no cached block fits, 40 are freed below, and the new block brings the total
      // to at most 1024.
      heap.EvictLeastRecent(size - (room + heap.bytesCached_));
      block = heap.TakeCachedBlock(sizeClass);
    }
    if (block == nullptr) {
      if (size > room) heap.FreeCachedBlocks(size - room);
      try {
        block = heap.NewBlock(sizeClass);
      } catch (const CSystemError&) {
        heap.Evict(size);
        // The system gave out before the limit did, so the limit follows what it could supply:
        // with 200 MiB still held it becomes 190 MiB. A second failure below goes to the caller.
        if (heap.bytesHeld_ > kMinimumLimit) {
          const auto shrink =
              static_cast<std::uint64_t>(RoundHalfAwayFromZero(static_cast<double>(heap.bytesHeld_) * kShrinkShare));
          heap.limit_ = heap.bytesHeld_ - shrink;
          if (shrink > 0) heap.Evict(shrink);
        }
        block = heap.NewBlock(sizeClass);
      }
    }
  }
  // Reached only with a block in hand, so a throw above leaves the tile non-resident. A reused
  // block still holds its former tile's bytes.
  heap.AppendToLRU(block);
  block->tile = &tile;
  tile.block = block;
}

}  // namespace Tarvo
