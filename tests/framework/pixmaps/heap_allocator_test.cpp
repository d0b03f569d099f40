#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/pixel_operations.h"
#include "framework/pixmaps/tile_shapes.h"
#include "framework/pixmaps/virtual_heap.h"
#include "framework/pixmaps/virtual_pixmap.h"
#include "sample_access.h"
#include "scratch_fixture.h"

namespace Tarvo::testing {
namespace {

// Tile memory lent as the host would, refusing every request from a chosen one on.
struct Lending {
  int allocations = 0;
  int frees = 0;
  int failFrom = -1;  // never
  int failCount = 0;  // how many refusals before giving again; 0 means every one
  int refused = 0;
};

class LendingAllocator final : public CVirtualAllocator {
 public:
  explicit LendingAllocator(Lending& lending) : lending_(lending) {}
  void* Allocate(std::uint32_t size) override {
    const int request = lending_.allocations + lending_.refused;
    if (lending_.failFrom >= 0 && request >= lending_.failFrom &&
        (lending_.failCount == 0 || lending_.refused < lending_.failCount)) {
      ++lending_.refused;
      return nullptr;
    }
    ++lending_.allocations;
    return std::malloc(size);
  }
  void Free(void* pointer) override {
    ++lending_.frees;
    std::free(pointer);
  }

 private:
  Lending& lending_;
};

class LentHeap : public ScratchHeapTest {
 protected:
  void SetUp() override {
    ScratchHeapTest::SetUp();
    SetBufferSuiteAllocator(new LendingAllocator(lending_));
  }
  void TearDown() override {
    ShutdownServices();
    SetBufferSuiteAllocator(nullptr);
    ScratchHeapTest::TearDown();
  }
  Lending lending_;
};

constexpr int kMegaClass = 12;

TEST_F(LentHeap, ARefusedBlockEvictsShrinksTheLimitAndTriesOnceMore) {
  Heap().SetLimit(64 * kMiB);
  std::vector<CVirtualTile*> tiles;
  std::uint8_t* data = nullptr;
  tiles.reserve(21);
  for (int i = 0; i < 21; ++i) tiles.push_back(AcquireTile(kMegaClass, 1));
  for (int i = 0; i < 20; ++i) {
    tiles[i]->Lock(data, true);
    tiles[i]->Unlock(data, true, true);
  }
  ASSERT_EQ(Heap().GetBytesHeld(), 20 * kMiB);

  lending_.failFrom = lending_.allocations;
  lending_.failCount = 1;
  tiles[20]->Lock(data, true);
  tiles[20]->Unlock(data, false, false);
  EXPECT_EQ(lending_.refused, 1);
  // One tile evicted for the request, then the limit 5% below the 19 MiB then held, and one more tile evicted.
  const std::uint64_t held = 19 * kMiB;
  EXPECT_EQ(Heap().GetLimit(), held - 996147);
  EXPECT_EQ(Heap().GetBytesHeld(), 19 * kMiB);
  EXPECT_FALSE(tiles[0]->IsResident());
  EXPECT_FALSE(tiles[1]->IsResident());
  EXPECT_TRUE(tiles[2]->IsResident());
  for (CVirtualTile* tile : tiles) Heap().ReleaseTile(tile);
}

TEST_F(LentHeap, NoMemoryAtAllIsMemoryFullAndEveryLentBlockGoesBack) {
  CVirtualTile* kept = AcquireTile(4, 1);
  std::uint8_t* data = nullptr;
  kept->Lock(data, true);
  kept->Unlock(data, true, true);
  lending_.failFrom = lending_.allocations;
  CVirtualTile* tile = AcquireTile(kMegaClass, 1);
  try {
    tile->Lock(data, true);
    ADD_FAILURE() << "a block was made without memory";
  } catch (const CSystemError& error) {
    EXPECT_EQ(error.GetStatus(), -108);
  }
  EXPECT_FALSE(tile->IsResident());
  EXPECT_EQ(tile->lockCount, 0);
  EXPECT_EQ(data, nullptr);
  Heap().ReleaseTile(tile);
  Heap().ReleaseTile(kept);
  ShutdownServices();
  EXPECT_EQ(lending_.frees, lending_.allocations);
}

// Scales a tiled source into a tiled destination whose part spans tiles, so that the destination is buffered,
// while the lender refuses memory from the n-th request on. The scale either fails or gives the right pixels:
// a failure while the buffer goes back to the destination must not pass for success.
TEST_F(LentHeap, AScaleThatRunsOutOfMemoryNeverPassesForDone) {
  CMemoryPixmap expected(8, 100, 90, 1, 1, 0);
  CMemoryPixmap plainSource(8, 70, 60, 1, 1, 0);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 70; ++x) SetSample(plainSource, x, y, 0, static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF));
  }
  ScalePixmap(expected, plainSource, expected.GetBounds(), plainSource.GetBounds(), 0, 0, -1, 0, -1);

  bool failedOnce = false;
  bool succeeded = false;
  for (int n = 0; n < 40 && !succeeded; ++n) {
    SCOPED_TRACE("refusing from request " + std::to_string(n));
    ShutdownServices();
    lending_ = Lending{};
    Heap().SetLimit(2 * TileBytes(SizeClassOf(kPresetMark, 3)));
    CVirtualPixmap source(3, 70, 60, 1, 5, true, true);                  // 128 x 64 tiles
    CVirtualPixmap destination(3, 100, 90, 1, kPresetMark, true, true);  // 64 x 64 tiles
    CopyPixels(source, plainSource, source.GetBounds(), source.GetBounds(), 0, -1, 0, -1);
    const std::uint8_t zero[1] = {0};
    FillPlanes(destination, destination.GetBounds(), zero, 0, -1);
    Heap().Evict(Heap().GetBytesHeld());
    lending_.failFrom = lending_.allocations + n;
    try {
      ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), 0, 0, -1, 0, -1);
    } catch (const CSystemError&) {
      failedOnce = true;
      continue;
    }
    lending_.failFrom = -1;
    succeeded = true;
    for (int y = 0; y < 90; ++y) {
      for (int x = 0; x < 100; ++x) ASSERT_EQ(GetSample(destination, x, y, 0), GetSample(expected, x, y, 0));
    }
  }
  EXPECT_TRUE(failedOnce);
  EXPECT_TRUE(succeeded);
}

}  // namespace
}  // namespace Tarvo::testing
