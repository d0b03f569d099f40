#include "editor/row_bands.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace standin {
namespace {

// The editor's threads number the processors of the affinity mask, however many or few the machine has.
TEST(RowBands, TheThreadsNumberTheProcessorsOfTheAffinityMask) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(UsableProcessors(), CPU_COUNT(&saved));
  int first = 0;
  while (!CPU_ISSET(first, &saved)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int narrowed = UsableProcessors();
  sched_setaffinity(0, sizeof saved, &saved);
  EXPECT_EQ(narrowed, 1) << "the machine has " << std::thread::hardware_concurrency();
}

}  // namespace
}  // namespace standin
