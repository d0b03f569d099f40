#include "host/plugin/memory_budget.h"

#include <gtest/gtest.h>

namespace Tarvo {
namespace {

struct SplitCase {
  std::uint32_t maximumSpace;
  MemorySplit proposed;
  MemorySplit clamped;
};

TEST(MemoryBudget, FilterProposesFourFifthsRoundedToNearest) {
  EXPECT_EQ(FilterMemorySplit(1000).pluginShare, 800u);
  EXPECT_EQ(FilterMemorySplit(1000).hostShare, 200u);
  EXPECT_EQ(FilterMemorySplit(1048576).pluginShare, 838861u);  // 838860.8
  EXPECT_EQ(FilterMemorySplit(1048576).hostShare, 209715u);
  EXPECT_EQ(FilterMemorySplit(2147483647).pluginShare, 1717986918u);  // 1717986917.6
  EXPECT_EQ(FilterMemorySplit(0xFFFFFFFFu).pluginShare, 3435973836u);
}

TEST(MemoryBudget, FilterSharesAreKeptBetweenTheFloorAndWhatTheOtherLeaves) {
  const SplitCase cases[] = {
      // 1 MiB: the floor is 512 KiB, so both shares end at it.
      {1048576, {838861, 209715}, {524288, 524288}},
      // 100 bytes: the floor is half the budget.
      {100, {80, 20}, {50, 50}},
      // The largest budget the host offers: the floor binds neither share.
      {2147483647, {1717986918, 429496729}, {1717986918, 429496729}},
      {0, {0, 0}, {0, 0}},
  };
  for (const SplitCase& c : cases) {
    const MemorySplit split = ClampFilterMemorySplit(c.maximumSpace, c.proposed);
    EXPECT_EQ(split.pluginShare, c.clamped.pluginShare) << c.maximumSpace;
    EXPECT_EQ(split.hostShare, c.clamped.hostShare) << c.maximumSpace;
  }
}

TEST(MemoryBudget, EvenSplitGivesTheOddByteToTheHost) {
  EXPECT_EQ(EvenMemorySplit(101).pluginShare, 50u);
  EXPECT_EQ(EvenMemorySplit(101).hostShare, 51u);
}

TEST(MemoryBudget, FormatHeapLimitIsHalfTheMemoryBetween32MiBAnd1GiB) {
  constexpr std::uint64_t MiB = 1ull << 20;
  EXPECT_EQ(FormatHeapLimit(16384 * MiB), 1024 * MiB);
  EXPECT_EQ(FormatHeapLimit(1024 * MiB), 512 * MiB);
  EXPECT_EQ(FormatHeapLimit(32 * MiB), 32 * MiB);
  EXPECT_EQ(FormatHeapLimit(0), 32 * MiB);
  EXPECT_EQ(FormatHeapLimit(2 * 100 * MiB + 1), 100 * MiB + 1);  // rounded half away from zero
}

TEST(MemoryBudget, FilterHeapLimitTakesTheSmallerOfMemoryAndBudget) {
  constexpr std::uint64_t MiB = 1ull << 20;
  EXPECT_EQ(FilterHeapLimit(16384 * MiB, 1717986918), 1717986918u);
  EXPECT_EQ(FilterHeapLimit(16384 * MiB, -1), 3072 * MiB);  // a negative budget counts as the 3 GiB cap
  EXPECT_EQ(FilterHeapLimit(1024 * MiB, 2000000000), 512 * MiB);
  EXPECT_EQ(FilterHeapLimit(16384 * MiB, 524288), 32 * MiB);  // raised to the 32 MiB floor
}

}  // namespace
}  // namespace Tarvo
