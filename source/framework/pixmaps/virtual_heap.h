// The tiled virtual heap: tile memory kept under a byte limit, the least recently used unlocked tiles paged out to
// scratch files when more is needed. There is one heap for the module, made on first use and ended with the
// plug-in object's services.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/pixmaps/virtual_tile.h"

namespace Tarvo {

class CScratchFile;

// Where tile memory comes from when the host lends its buffers.
class CVirtualAllocator {
 public:
  virtual ~CVirtualAllocator() = default;
  virtual void* Allocate(std::uint32_t size) = 0;
  virtual void Free(void* pointer) = 0;
};

// Deletes the installed allocator and installs the given one (or none).
void SetBufferSuiteAllocator(CVirtualAllocator* allocator);

class CVirtualHeap {
 public:
  // The heap, made on request and then ended by ShutdownServices; null when there is none and `create` is false.
  static CVirtualHeap* Get(bool create);
  // Replaces an existing heap by a fresh one.
  static void Recreate();

  CVirtualHeap();
  CVirtualHeap(const CVirtualHeap&) = delete;
  CVirtualHeap& operator=(const CVirtualHeap&) = delete;
  ~CVirtualHeap();

  // Evicts down to a lower limit at once.
  void SetLimit(std::uint64_t bytes);
  std::uint64_t GetLimit() const { return limit_; }
  // Gives up to n bytes back to the system; answers the bytes freed.
  std::uint64_t Evict(std::uint64_t bytes);
  // What the framework allocator asks after a failed allocation, before its one retry.
  void MakeRoom(std::uint64_t size);

  // Grows the scratch files until the free list of the class holds `count` records or every file was asked once.
  std::uint32_t ReserveTiles(int sizeClass, std::uint32_t count);
  void ReleaseTile(CVirtualTile* tile);
  void ReleaseBlock(CVirtualTile* tile);
  void Touch(CVirtualTile* tile);
  void LocateTile(std::uint32_t handle, CScratchFile*& file, std::uint64_t& byteOffset) const;
  void AddScratchFile(std::size_t position, std::unique_ptr<CScratchFile> file);

  std::uint64_t GetBytesHeld() const { return bytesHeld_; }
  std::uint64_t GetBytesCached() const { return bytesCached_; }
  std::uint32_t GetFreeCount(int sizeClass) const { return freeTiles_[sizeClass].count; }
  bool AreScratchFilesOpen() const { return scratchFilesOpen_; }
  std::size_t GetScratchFileCount() const { return scratchFiles_.size(); }
  const CScratchFile& GetScratchFile(std::size_t index) const { return *scratchFiles_[index]; }

 private:
  friend CVirtualTile* AcquireTile(int sizeClass, std::uint32_t minimum);
  friend void MakeTileResident(CVirtualTile& tile);
  friend void OpenScratchFiles(CVirtualHeap& heap, const std::vector<std::string>* volumePaths);

  struct FreeList {
    CVirtualTile* head = nullptr;
    CVirtualTile* tail = nullptr;
    std::uint32_t count = 0;
  };

  void EnsureScratchFiles();
  // Asks each scratch file once for slots until `wanted` records of the class are free.
  void GrowFreeList(int sizeClass, std::uint32_t wanted);
  void AppendToLRU(CTileBlock* block);
  void UnlinkFromLRU(CTileBlock* block);
  CTileBlock* TakeCachedBlock(int sizeClass);
  // Evicts unlocked tiles from the least recently used end until `bytes` were given up or the list ends.
  std::uint64_t EvictLeastRecent(std::uint64_t bytes);
  // Frees cached blocks, class 0 first, until `bytes` were freed.
  std::uint64_t FreeCachedBlocks(std::uint64_t bytes);
  CTileBlock* NewBlock(int sizeClass);
  void FreeBlock(CTileBlock* block);
  void TearDown();

  std::vector<std::unique_ptr<CScratchFile>> scratchFiles_;
  std::array<FreeList, kTileSizeClasses> freeTiles_{};
  std::array<CTileBlock*, kTileSizeClasses> cachedBlocks_{};
  CTileBlock* lruHead_ = nullptr;  // least recently used
  CTileBlock* lruTail_ = nullptr;  // most recently used
  std::uint64_t bytesHeld_ = 0;
  std::uint64_t bytesCached_ = 0;
  std::uint64_t limit_ = 0;
  bool scratchFilesOpen_ = false;
};

// The first free tile record of the class, growing the scratch files first when there is none.
CVirtualTile* AcquireTile(int sizeClass, std::uint32_t minimum);
// Gives a non-resident tile a memory block; its contents are not read here.
void MakeTileResident(CVirtualTile& tile);

}  // namespace Tarvo
