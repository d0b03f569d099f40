/*
 * Drives the tile heap through its life: acquiring tiles, locking them into memory, paging them
 * out to scratch files and reading them back. Most tests set a small memory limit, fill whole
 * tiles with one byte value through Write and later compare both ends through Read, so lost or
 * mixed-up contents show as a wrong number. The error tests make a slot read, a slot write or the
 * growth of a file fail and then check that the tiles are still usable. Tiles go back to the heap
 * while it is alive; the last test covers a pixmap that is destroyed after it.
 */
#include "framework/pixmaps/virtual_heap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <vector>

#include "framework/pixmaps/core_links.h"
#include "framework/pixmaps/scratch_file.h"
#include "framework/pixmaps/virtual_pixmap.h"
#include "scratch_fixture.h"

namespace Tarvo::testing {
namespace {

constexpr int kMegaClass = 12;  // 1 MiB tiles
constexpr std::uint64_t kMega = TileBytes(kMegaClass);

// Fills the whole tile and passes true as the second argument of Unlock, where Read passes false
// because it changes nothing. Without that mark the new bytes could be dropped when the tile is
// paged out.
void Write(CVirtualTile& tile, std::uint8_t value) {
  std::uint8_t* data = nullptr;
  tile.Lock(data, true);
  std::fill(data, data + TileBytes(tile.sizeClass), value);
  tile.Unlock(data, true, true);
}

// The tile's first and last byte, which must agree with every byte written by Write.
std::pair<int, int> Read(CVirtualTile& tile) {
  std::uint8_t* data = nullptr;
  tile.Lock(data, true);
  const std::pair<int, int> ends{data[0], data[TileBytes(tile.sizeClass) - 1]};
  tile.Unlock(data, false, true);
  return ends;
}

using VirtualHeap = ScratchHeapTest;

// Seventeen tiles of 1 MiB compete for 16 MiB, so touching one that is out of memory has to push
// out exactly one other.
TEST_F(VirtualHeap, FullBudgetPagesOutTheLeastRecentTileAndReusesItsBlock) {
  Heap().SetLimit(16 * kMiB);
  std::vector<CVirtualTile*> tiles;
  tiles.reserve(17);
  for (int i = 0; i < 17; ++i) tiles.push_back(AcquireTile(kMegaClass, 1));
  for (int i = 0; i < 16; ++i) Write(*tiles[i], static_cast<std::uint8_t>(i + 1));
  EXPECT_EQ(Heap().GetBytesHeld(), 16 * kMiB);

  Write(*tiles[16], 99);
  EXPECT_EQ(Heap().GetBytesHeld(), 16 * kMiB);
  EXPECT_FALSE(tiles[0]->IsResident());
  // Equality, not a bit test: the tile is on disk and no longer dirty.
  EXPECT_EQ(tiles[0]->flags, kTileOnDisk);
  EXPECT_TRUE(tiles[1]->IsResident());

  EXPECT_EQ(Read(*tiles[0]), std::make_pair(1, 1));
  EXPECT_FALSE(tiles[1]->IsResident());
  // Tile 1 is out at this point. Reading it pushes out tile 2, reading that pushes out tile 3 and
  // so on, so the loop checks contents that come back from the slots, not from memory.
  for (int i = 1; i < 17; ++i) EXPECT_EQ(Read(*tiles[i]).first, i < 16 ? i + 1 : 99);
  for (CVirtualTile* tile : tiles) Heap().ReleaseTile(tile);
}

// The limit gives way to locks: three locked tiles of 1 MiB stay in memory under a limit of 2 MiB,
// because a caller still holds pointers into them.
TEST_F(VirtualHeap, LockedTilesAreNeverEvictedEvenBeyondTheLimit) {
  Heap().SetLimit(2 * kMiB);
  std::vector<CVirtualTile*> tiles;
  std::vector<std::uint8_t*> data(3, nullptr);
  for (int i = 0; i < 3; ++i) {
    tiles.push_back(AcquireTile(kMegaClass, 1));
    tiles[i]->Lock(data[i], true);
  }
  EXPECT_EQ(Heap().GetBytesHeld(), 3 * kMiB);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(tiles[i]->IsResident());
  for (int i = 0; i < 3; ++i) tiles[i]->Unlock(data[i], false, false);
  for (CVirtualTile* tile : tiles) Heap().ReleaseTile(tile);
}

TEST_F(VirtualHeap, MakeRoomAsksForItsMarginBeyondTheRequest) {
  // Twenty cached blocks of 256 bytes: a request of 100 evicts 4196 bytes, that is 17 blocks.
  std::vector<CVirtualTile*> small;
  for (int i = 0; i < 20; ++i) {
    small.push_back(AcquireTile(0, 1));
    Write(*small.back(), 1);
  }
  // Releasing the tiles keeps their memory blocks in the heap's cache, which is what MakeRoom then
  // takes from.
  for (CVirtualTile* tile : small) Heap().ReleaseTile(tile);
  ASSERT_EQ(Heap().GetBytesCached(), 20 * 256u);
  // 4196 / 256 is 16.4, rounded up to 17 whole blocks, so 3 of the 20 remain.
  Heap().MakeRoom(100);
  EXPECT_EQ(Heap().GetBytesCached(), 3 * 256u);
  // Empties the cache so that the second half starts with no bytes held and can end on exactly 0.
  Heap().Evict(Heap().GetBytesCached());

  // Three resident 1 MiB tiles: 2 MiB asks for 2 MiB + 64 KiB, so all three go.
  std::vector<CVirtualTile*> large;
  for (int i = 0; i < 3; ++i) {
    large.push_back(AcquireTile(kMegaClass, 1));
    Write(*large.back(), 2);
  }
  // Two tiles would free exactly 2 MiB and miss the 64 KiB margin, which costs the third tile too.
  Heap().MakeRoom(2 * kMiB);
  EXPECT_EQ(Heap().GetBytesHeld(), 0u);
  for (CVirtualTile* tile : large) EXPECT_EQ(Read(*tile), std::make_pair(2, 2));
  for (CVirtualTile* tile : large) Heap().ReleaseTile(tile);
}

TEST_F(VirtualHeap, LoweringTheLimitEvictsAtOnce) {
  std::vector<CVirtualTile*> tiles;
  for (int i = 0; i < 4; ++i) {
    tiles.push_back(AcquireTile(kMegaClass, 1));
    Write(*tiles.back(), static_cast<std::uint8_t>(10 + i));
  }
  // At most one of the four tiles fits from here on. The check comes straight after the call, with
  // no lock in between that could have caused the eviction.
  Heap().SetLimit(kMiB);
  EXPECT_LE(Heap().GetBytesHeld(), kMiB);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Read(*tiles[i]), std::make_pair(10 + i, 10 + i));
  for (CVirtualTile* tile : tiles) Heap().ReleaseTile(tile);
}

TEST_F(VirtualHeap, ScratchFilesGrowBySixtyFourKiBOfSmallSlotsOrOneLargeSlot) {
  CVirtualTile* small = AcquireTile(0, 1);
  ASSERT_EQ(Heap().GetScratchFileCount(), 1u);
  // 65536 bytes make 256 slots of 256 bytes; one went to the tile just acquired, which leaves 255
  // free.
  EXPECT_EQ(Heap().GetScratchFile(0).GetLength(), 65536u);
  EXPECT_EQ(Heap().GetFreeCount(0), 255u);
  CVirtualTile* large = AcquireTile(10, 1);
  // A class 10 slot is 256 << 10 bytes, or 256 KiB, already above the 64 KiB step, so the file
  // grows by that one slot and none is left over.
  EXPECT_EQ(Heap().GetScratchFile(0).GetLength(), 65536u + 256 * 1024);
  EXPECT_EQ(Heap().GetFreeCount(10), 0u);

  // The last released record is the first reused, slot and all.
  const std::uint32_t handle = small->handle;
  Heap().ReleaseTile(small);
  CVirtualTile* again = AcquireTile(0, 1);
  EXPECT_EQ(again, small);
  EXPECT_EQ(again->handle, handle);
  Heap().ReleaseTile(again);
  Heap().ReleaseTile(large);
}

TEST_F(VirtualHeap, LockingAResidentTileKeepsItsNewerPixels) {
  CVirtualTile* tile = AcquireTile(4, 1);
  Write(*tile, 1);
  tile->Evict();
  ASSERT_EQ(tile->flags, kTileOnDisk);
  EXPECT_EQ(Read(*tile), std::make_pair(1, 1));
  // From here the tile is resident and also has an older copy on disk. The next lock must not read
  // that copy over the new bytes, and the next eviction must write the slot again although it was
  // written before.
  Write(*tile, 2);
  EXPECT_EQ(Read(*tile), std::make_pair(2, 2));
  tile->Evict();
  EXPECT_EQ(Read(*tile), std::make_pair(2, 2));
  Heap().ReleaseTile(tile);
}

TEST_F(VirtualHeap, AFailedSlotReadLeavesTheTileOutOfMemoryForTheNextTry) {
  CVirtualTile* tile = AcquireTile(kMegaClass, 1);
  Write(*tile, 7);
  tile->Evict();
  const std::string path = Heap().GetScratchFile(0).GetPath();
  const auto length = std::filesystem::file_size(path);
  // Cutting the file to nothing makes the slot read hit the end of the file. The lock has to undo
  // its work: no lock count, no block and no pointer left behind.
  std::filesystem::resize_file(path, 0);

  std::uint8_t* data = nullptr;
  EXPECT_THROW(tile->Lock(data, true), CSystemError);
  EXPECT_FALSE(tile->IsResident());
  EXPECT_EQ(tile->lockCount, 0);
  EXPECT_EQ(data, nullptr);

  // Extending a file fills it with zeros, so the retry succeeds but finds 0 instead of the 7
  // written earlier.
  std::filesystem::resize_file(path, length);
  EXPECT_EQ(Read(*tile), std::make_pair(0, 0));
  Heap().ReleaseTile(tile);
}

TEST_F(VirtualHeap, AFullScratchVolumeRefusesNewTilesAndKeepsTheWrittenOnes) {
  // Room for exactly three 1 MiB slots above the reserve. The memory limit of one tile forces the
  // earlier ones out to disk while the later ones are written.
  volumes_->freeForFiles = kScratchReserve + 3 * kMega;
  Heap().SetLimit(kMega);
  std::vector<CVirtualTile*> tiles;
  for (int i = 0; i < 3; ++i) {
    tiles.push_back(AcquireTile(kMegaClass, 1));
    Write(*tiles.back(), static_cast<std::uint8_t>(i + 1));
  }
  try {
    // The error arises on acquiring, not on a later page-out, because a tile gets its slot when it
    // is handed out.
    AcquireTile(kMegaClass, 1);
    ADD_FAILURE() << "a fourth slot was handed out";
  } catch (const CError& error) {
    CString message;
    error.GetMessage(message);
    EXPECT_TRUE(message == "$$$/Tarvo/VirtualHeap/AcquireTileError=No more virtual tiles can be allocated.");
    EXPECT_FALSE(error.IsSilent());
    EXPECT_TRUE(error.ShouldAlert());
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Read(*tiles[i]), std::make_pair(i + 1, i + 1));
  for (CVirtualTile* tile : tiles) Heap().ReleaseTile(tile);
}

// Lets no file grow past a length, as a disk that is full from there on would; writes beyond it fail.
class FileSizeCap {
 public:
  explicit FileSizeCap(std::uint64_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process; with the signal ignored, the write returns an error
    // that the heap can report.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved_;
    // Only the soft limit is lowered. Lowering the hard limit could not be undone by an ordinary
    // user in the destructor.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;
  ~FileSizeCap() {
    // The limit is restored before the signal handling, so no write can meet the cap with the
    // default action in force.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit saved_{};
  void (*signal_)(int) = SIG_DFL;
};

TEST_F(VirtualHeap, AFailedPageOutPassesItsErrorOnAndKeepsTheTileInMemory) {
  Heap().SetLimit(kMega);
  // The order matters: this tile takes the slot below the later cap, so the slot of the next tile
  // lies wholly beyond it. Both are acquired before the cap, which would stop the file from
  // growing.
  CVirtualTile* waiting = AcquireTile(kMegaClass, 1);  // the slot at offset 0
  CVirtualTile* written = AcquireTile(kMegaClass, 1);  // the slot behind it
  Write(*written, 9);
  {
    FileSizeCap full(kMega);
    std::uint8_t* data = nullptr;
    // The other tile fills the 1 MiB limit, so this lock first has to page it out, and that write
    // fails. The error comes from a tile the caller did not ask for.
    EXPECT_THROW(waiting->Lock(data, true), CSystemError);
    EXPECT_EQ(data, nullptr);
    EXPECT_FALSE(waiting->IsResident());
    EXPECT_EQ(waiting->lockCount, 0);
    EXPECT_TRUE(written->IsResident());
    // Still dirty, so a later page-out tries the write again instead of dropping the only copy of
    // the nines.
    EXPECT_EQ(written->flags & kTileDirty, kTileDirty);
    EXPECT_EQ(written->lockCount, 0);
  }
  EXPECT_EQ(Read(*written), std::make_pair(9, 9));
  Read(*waiting);  // pages the written tile out now that there is room on the disk
  EXPECT_FALSE(written->IsResident());
  EXPECT_EQ(Read(*written), std::make_pair(9, 9));
  Heap().ReleaseTile(waiting);
  Heap().ReleaseTile(written);
}

TEST_F(VirtualHeap, ScratchFilesArePrivateAndGoneWhenTheHeapEnds) {
  CVirtualTile* tile = AcquireTile(0, 1);
  Write(*tile, 1);
  tile->Evict();
  struct stat status {};
  ASSERT_EQ(stat(folder_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(Heap().GetScratchFile(0).GetPath().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0077, 0u);
  EXPECT_EQ(ScratchFilesOnDisk(), 1u);
  Heap().ReleaseTile(tile);
  ShutdownServices();
  EXPECT_EQ(ScratchFilesOnDisk(), 0u);
}

TEST_F(VirtualHeap, TheScratchFolderMustBeOursAndClosedToOthers) {
  std::filesystem::create_directory(folder_);
  // A folder that exists with wider rights is narrowed to 0700 rather than refused, while a link
  // to a folder elsewhere is refused.
  std::filesystem::permissions(folder_, std::filesystem::perms(0755));
  EnsurePrivateFolder(folder_);
  EXPECT_EQ(std::filesystem::status(folder_).permissions(), std::filesystem::perms(0700));

  const std::string redirected = (root_ / "redirected").string();
  std::filesystem::create_directory(root_ / "elsewhere");
  std::filesystem::create_directory_symlink(root_ / "elsewhere", redirected);
  EXPECT_THROW(EnsurePrivateFolder(redirected), CSystemError);

  // Only root may give a folder to another user, so this part runs for root alone.
  if (geteuid() == 0) {
    const std::string foreign = (root_ / "foreign").string();
    std::filesystem::create_directory(foreign);
    ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    EXPECT_THROW(EnsurePrivateFolder(foreign), CSystemError);
  }
}

TEST_F(VirtualHeap, APixmapThatOutlivesTheHeapStillEndsCleanly) {
  auto pixmap = std::make_unique<CVirtualPixmap>(3, 100, 100, 1, 4, true, true);
  std::uint8_t* data = nullptr;
  pixmap->LockTile(0, 0, 0, data, true);
  pixmap->UnlockTile(0, 0, 0, data, true, true);
  ShutdownServices();
  // The heap that issued the tiles is gone. The destructor must neither use it nor create a new
  // one, which Get(false) and the empty folder confirm.
  pixmap.reset();
  EXPECT_EQ(CVirtualHeap::Get(false), nullptr);
  EXPECT_EQ(ScratchFilesOnDisk(), 0u);
}

}  // namespace
}  // namespace Tarvo::testing
