/*
 * Checks how one job is spread over a set of workers and what each worker is handed. The jobs note
 * their index, the worker count and their thread, either in a shared tally or in the worker's own
 * scratch memory, and the tests read these notes once the run has returned. A set may be run many
 * times between its creation and its destruction.
 */
#include "filters/common/worker_set.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace Project {
namespace {

// Atomic because the workers of a set add to the same tally at the same time.
struct Tally {
  std::atomic<int> calls{0};
  std::atomic<int> indexSum{0};
  std::atomic<int> lastCount{0};
};

void CountCall(void* context, std::int32_t index, std::int32_t count) {
  auto* tally = static_cast<Tally*>(context);
  tally->calls++;
  tally->indexSum += index;
  tally->lastCount = count;
}

TEST(WorkerSet, NullSetRunsTheJobOnceHere) {
  Tally tally;
  RunWorkerSet(&tally, nullptr, CountCall);
  EXPECT_EQ(tally.calls, 1);
  EXPECT_EQ(tally.lastCount, 1);
  RunWorkerSet(&tally, nullptr, nullptr);  // no job: nothing happens
  EXPECT_EQ(tally.calls, 1);
  DestroyWorkerSet(nullptr);
  EXPECT_EQ(GetWorkerScratch(nullptr, 0), nullptr);
}

// Three workers have indices 0 to 2, so 3 and -1 fall just outside and give null. A set made with
// scratch size 0 gives null even for a valid index.
TEST(WorkerSet, ScratchIsPerWorkerAndBoundsChecked) {
  WorkerSet* set = NewWorkerSet(40, 3);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(GetWorkerCount(set), 3);
  std::set<void*> distinct;
  for (int i = 0; i < 3; ++i) distinct.insert(GetWorkerScratch(set, i));
  EXPECT_EQ(distinct.size(), 3u);
  EXPECT_EQ(distinct.count(nullptr), 0u);
  EXPECT_EQ(GetWorkerScratch(set, 3), nullptr);
  EXPECT_EQ(GetWorkerScratch(set, -1), nullptr);
  DestroyWorkerSet(set);

  WorkerSet* bare = NewWorkerSet(0, 2);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(GetWorkerScratch(bare, 0), nullptr);
  DestroyWorkerSet(bare);
}

TEST(WorkerSet, AtLeastOneWorkerWhateverTheCount) {
  WorkerSet* set = CreateCoreWorkerSet(8);
  ASSERT_NE(set, nullptr);
  EXPECT_GE(GetWorkerCount(set), 1);
  DestroyWorkerSet(set);
}

struct Slot {
  std::thread::id thread;
  std::int32_t index;
  std::int32_t count;
};

// Expects the worker's scratch as its first argument, so the set must be made with room for a
// Slot. The scratch is raw memory, hence the copy by memcpy.
void RecordThread(void* scratch, std::int32_t index, std::int32_t count) {
  Slot slot{std::this_thread::get_id(), index, count};
  std::memcpy(scratch, &slot, sizeof slot);
}

TEST(WorkerSetThreads, EveryWorkerRunsEachJobOnceWithWorkerZeroHere) {
  constexpr int kWorkers = 4;
  WorkerSet* set = NewWorkerSet(sizeof(Slot), kWorkers);
  ASSERT_NE(set, nullptr);
  for (int round = 0; round < 50; ++round) {
    // The slots are read below without a lock, which relies on the run returning after all workers
    // have finished.
    RunWorkerSet(nullptr, set, RecordThread);
    std::set<std::thread::id> threads;
    for (int i = 0; i < kWorkers; ++i) {
      Slot slot;
      std::memcpy(&slot, GetWorkerScratch(set, i), sizeof slot);
      EXPECT_EQ(slot.index, i);
      EXPECT_EQ(slot.count, kWorkers);
      threads.insert(slot.thread);
      if (i == 0) {
        EXPECT_EQ(slot.thread, std::this_thread::get_id());
      }
      // Wiping the slot keeps an old result from passing for a new one: a worker that skipped the
      // next round would show a count of 0 instead of 4.
      std::memset(GetWorkerScratch(set, i), 0, sizeof slot);
    }
    // Four different thread ids show that no worker did another's share.
    EXPECT_EQ(threads.size(), static_cast<std::size_t>(kWorkers));
  }
  DestroyWorkerSet(set);
}

TEST(WorkerSetThreads, ScratchlessSetHandsEveryWorkerTheContext) {
  Tally tally;
  WorkerSet* set = NewWorkerSet(0, 5);
  ASSERT_NE(set, nullptr);
  RunWorkerSet(&tally, set, CountCall);
  RunWorkerSet(&tally, set, CountCall);
  EXPECT_EQ(tally.calls, 10);
  // Two runs of workers 0 to 4 add 10 each. The sum catches an index given twice where the number
  // of calls alone would not.
  EXPECT_EQ(tally.indexSum, 2 * (0 + 1 + 2 + 3 + 4));
  EXPECT_EQ(tally.lastCount, 5);
  DestroyWorkerSet(set);
}

TEST(WorkerSetThreads, DestroyingAFreshSetEndsItsThreads) {
  // No job is ever run here, so destruction has to end threads that are still waiting for their
  // first one.
  for (int i = 0; i < 20; ++i) DestroyWorkerSet(NewWorkerSet(16, 6));
}

TEST(WorkerSet, OneWorkerStartsNoThread) {
  WorkerSet* set = NewWorkerSet(sizeof(Slot), 1);
  ASSERT_NE(set, nullptr);
  RunWorkerSet(nullptr, set, RecordThread);
  Slot slot;
  std::memcpy(&slot, GetWorkerScratch(set, 0), sizeof slot);
  EXPECT_EQ(slot.thread, std::this_thread::get_id());
  EXPECT_EQ(slot.count, 1);
  DestroyWorkerSet(set);
}

}  // namespace
}  // namespace Project
