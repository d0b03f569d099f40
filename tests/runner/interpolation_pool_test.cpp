#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "editor/interpolation_pool.h"

namespace standin::interpolation {
namespace {

// Runs one request whose shares each take a little while, so that every thread that may join has time to, and
// answers how many threads worked and whether every row was worked exactly once.
struct Outcome {
  size_t threads = 0;
  bool eachRowOnce = false;
};

Outcome RunSlowly(RowPool& pool, int64_t rows, int shares, int threads) {
  std::mutex mutex;
  std::set<std::thread::id> workers;
  std::vector<int> visits(size_t(rows), 0);
  pool.Run(rows, shares, threads, [&](int64_t first, int64_t end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::lock_guard lock(mutex);
    workers.insert(std::this_thread::get_id());
    for (int64_t r = first; r < end; ++r) ++visits[size_t(r)];
  });
  bool once = true;
  for (int v : visits) once = once && v == 1;
  return {workers.size(), once};
}

TEST(RowPoolThreads, ARequestUsesNoMoreThreadsThanItAsksForAfterAWiderOne) {
  RowPool pool;
  const Outcome wide = RunSlowly(pool, 100, 28, 7);
  EXPECT_TRUE(wide.eachRowOnce);
  EXPECT_LE(wide.threads, 7U);
  for (int threads : {2, 3, 1}) {
    const Outcome narrow = RunSlowly(pool, 100, 4 * threads, threads);
    EXPECT_TRUE(narrow.eachRowOnce) << threads;
    EXPECT_LE(narrow.threads, size_t(threads)) << threads;
  }
}

}  // namespace
}  // namespace standin::interpolation
