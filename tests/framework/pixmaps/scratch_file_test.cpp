/*
 * Exercises how scratch files are opened and how a single file grows. The first two tests set up
 * the fake volumes, open files through the heap and count them; the heap has to be shut down
 * between rounds so that the next one starts with no files. The other two build a scratch file
 * directly and ask it for slots, which come back as a linked chain of tile records that the test
 * itself deletes.
 */
#include "framework/pixmaps/scratch_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "framework/pixmaps/virtual_heap.h"
#include "scratch_fixture.h"

namespace Tarvo::testing {
namespace {

using ScratchFiles = ScratchHeapTest;

// Ends the records that Grow hands out. The next pointer is read before the delete, since the
// record is gone afterwards; a null chain is fine.
void FreeChain(CVirtualTile* first) {
  while (first != nullptr) {
    CVirtualTile* next = first->next;
    delete first;
    first = next;
  }
}

TEST_F(ScratchFiles, VolumesDecideHowManyFilesAreMade) {
  struct Case {
    const char* what;
    std::vector<std::uint64_t> spaces;
    std::size_t files;
  };
  const Case cases[] = {
      {"three volumes: 3 + 1 in the first pass, 3 in the second", {10 * kGiB, 200 * kGiB, 70 * kGiB}, 7},
      {"twenty volumes of 1 TiB: 15 + 1, none in the second pass", std::vector<std::uint64_t>(20, 1024 * kGiB), 16},
      {"one small volume", {kGiB}, 1},
      {"no mounted volume: the fallback file", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    volumes_->mounted.clear();
    for (std::uint64_t space : c.spaces) volumes_->mounted.push_back(LocalVolume(space));
    // A null list means the mounted volumes are considered; a list of paths, as in the next test,
    // is looked up path by path instead.
    OpenScratchFiles(Heap(), nullptr);
    EXPECT_EQ(Heap().GetScratchFileCount(), c.files);
    EXPECT_EQ(ScratchFilesOnDisk(), c.files);
    // Ends the heap so that the next case gets a new one; otherwise the files of this case would
    // be counted again.
    ShutdownServices();
  }
}

TEST_F(ScratchFiles, OnlyQualifyingVolumesCount) {
  // Both unsuitable volumes are given 500 GiB, enough for eight files on a volume that qualifies,
  // so accepting either would show in the count.
  ScratchVolume removable = LocalVolume(500 * kGiB);
  removable.fixed = false;
  ScratchVolume readOnly = LocalVolume(500 * kGiB);
  readOnly.readOnly = true;
  volumes_->mounted = {removable, readOnly, LocalVolume(100 * kGiB)};
  OpenScratchFiles(Heap(), nullptr);
  EXPECT_EQ(Heap().GetScratchFileCount(), 2u);  // 100 GiB: one in each pass
  ShutdownServices();

  // A host list takes removable volumes but not network ones; an empty list makes the fallback file.
  ScratchVolume network = LocalVolume(500 * kGiB);
  network.network = true;
  // The removable volume is not fixed either, yet it is accepted below, so the network flag alone
  // accounts for the refusal.
  network.fixed = false;
  volumes_->byPath = {{"/Volumes/Net", network}, {"/Volumes/Stick", removable}};
  const std::vector<std::string> networkOnly{"/Volumes/Net"};
  OpenScratchFiles(Heap(), &networkOnly);
  EXPECT_EQ(Heap().GetScratchFileCount(), 1u);
  ShutdownServices();
  // The second path has no entry in byPath, so its lookup yields no volume and it adds no files.
  const std::vector<std::string> stick{"/Volumes/Stick", "/Volumes/Missing"};
  OpenScratchFiles(Heap(), &stick);
  EXPECT_EQ(Heap().GetScratchFileCount(), 8u);  // 500 GiB: 7 + 1
  ShutdownServices();
  const std::vector<std::string> none;
  OpenScratchFiles(Heap(), &none);
  EXPECT_EQ(Heap().GetScratchFileCount(), 1u);
}

TEST_F(ScratchFiles, GrowthLeavesTheReserveFreeAndStopsAtTheMaximum) {
  // The fixture creates only the parent folder, and these files are built without
  // OpenScratchFiles, so the scratch folder has to be made first.
  EnsurePrivateFolder(folder_);
  CVirtualTile* first = nullptr;
  CVirtualTile* last = nullptr;

  // 1000 bytes above the reserve hold three whole slots of 256 bytes (768), so a request for 256
  // slots is cut to 3. The last slot starts at byte 512.
  volumes_->freeForFiles = kScratchReserve + 1000;
  CScratchFile tight(folder_, "tight", kScratchReserve, kScratchMaximum, 0);
  EXPECT_EQ(tight.Grow(0, 256, first, last), 3u);
  EXPECT_EQ(tight.GetLength(), 768u);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->next->next, last);
  EXPECT_EQ(last->handle, 512u / kSlotGrain);
  FreeChain(first);

  volumes_->freeForFiles = 100 * kGiB;
  CScratchFile nearFull(folder_, "near-full", kScratchReserve, 4096, 3);
  // Fourteen slots of 256 bytes fill 3584 of the 4096 allowed and leave 512. A class 2 slot needs
  // 1024 and gets nothing; of five class 1 slots of 512 bytes, one fits.
  EXPECT_EQ(nearFull.Grow(0, 14, first, last), 14u);
  FreeChain(first);
  EXPECT_EQ(nearFull.Grow(2, 1, first, last), 0u);
  EXPECT_EQ(nearFull.Grow(1, 5, first, last), 1u);
  // A handle carries the file's index, here 3, in its high bits and the slot's offset, counted in
  // units of kSlotGrain, below them.
  EXPECT_EQ(first->handle, (3u << kHandleFileShift) | (3584u / kSlotGrain));
  FreeChain(first);
  EXPECT_EQ(nearFull.GetLength(), 4096u);
  EXPECT_EQ(nearFull.Grow(0, 0, first, last), 0u);
}

TEST_F(ScratchFiles, NewSlotsTakeTheirRoomOnTheVolumeAtOnce) {
  EnsurePrivateFolder(folder_);
  CScratchFile file(folder_, "taken", kScratchReserve, kScratchMaximum, 0);
  CVirtualTile* first = nullptr;
  CVirtualTile* last = nullptr;
  ASSERT_EQ(file.Grow(12, 2, first, last), 2u);
  FreeChain(first);
  struct stat status {};
  ASSERT_EQ(stat(file.GetPath().c_str(), &status), 0);
  EXPECT_EQ(static_cast<std::uint64_t>(status.st_size), 2 * kMiB);
  // Allocated, not merely a longer file, so that the free space measured next is what is really left.
  EXPECT_GE(static_cast<std::uint64_t>(status.st_blocks) * 512, 2 * kMiB);
}

}  // namespace
}  // namespace Tarvo::testing
