/*
 * Pins the numeric results of the distance table and of the Park-Miller generator to fixed values.
 * The distance tests copy the table into a local one and pass that to the approximation. The
 * generator keeps one state for the whole process, so each of its tests seeds before it draws and
 * relies on nothing an earlier test left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

#include "host/engine_services/hypot_table.h"
#include "host/engine_services/park_miller.h"

namespace Project {
namespace {

TEST(HypotTable, HoldsThePublishedEntries) {
  HypotTable table{};
  CopyHypotTable(table);
  EXPECT_EQ(table[0], 16384);
  EXPECT_EQ(table[128], 18318);
  // The checked entries fit 16384 * sqrt(1 + (i / 256)^2), rounded: for i = 192 the root is 1.25,
  // which gives 20480.
  EXPECT_EQ(table[192], 20480);
  EXPECT_EQ(table[256], 23170);
  // The sum covers the entries not checked singly, so a change to one of them alone still shows.
  EXPECT_EQ(std::accumulate(table.begin(), table.end(), std::int64_t{0}), 4833977);
}

TEST(HypotTable, ApproximatesTheDistance) {
  HypotTable table{};
  CopyHypotTable(table);
  struct Case {
    std::int32_t a, b, distance;
  };
  // The expected values carry the steps of the table, not the exact distance. Equal sides of
  // 8388608 give 512 * 23170 = 11863040, but 8388608 with 8388607 falls one entry lower and gives
  // 512 * 23125 = 11840000.
  const Case cases[] = {
      {3, 4, 5},
      {4, 3, 5},
      {0, 0, 0},
      {-7, 0, 7},
      {0, -7, 7},
      {-3, -4, 5},
      {1000, 1000, 1414},
      {23000, 23000, 32526},
      {INT32_MIN, 0, static_cast<std::int32_t>(0x80000000u)},  // the magnitude of the smallest int32 stays unsigned
      // Either side of 2^23, the longest side whose table index is worked out in 32 bits.
      {8388607, 8388607, 11863038},
      {8388607, -4194304, 9378814},
      {8388608, 8388608, 11863040},
      {-8388608, 8388607, 11840000},
  };
  for (const auto& c : cases) EXPECT_EQ(ApproxHypot(table, c.a, c.b), c.distance) << c.a << ", " << c.b;
}

TEST(ParkMiller, FollowsTheMinimalStandardSequence) {
  ParkMillerSeed(1);
  // A step multiplies the state by 16807 modulo 2^31 - 1, so seed 1 leaves 16807, and the value
  // drawn is 16807 - 32768 = -15961.
  EXPECT_EQ(ParkMillerNext(), -15961);
  EXPECT_EQ(ParkMillerState(), 16807);
  ParkMillerSeed(1);
  for (int i = 0; i < 10000; ++i) ParkMillerNext();
  EXPECT_EQ(ParkMillerState(), 1043618065);
}

TEST(ParkMiller, JumpsAheadAndStreamsTakeTheSharedOrder) {
  EXPECT_EQ(ParkMillerJump(1, 10000), 1043618065);  // the published 10,000th state
  EXPECT_EQ(ParkMillerJump(123, 0), 123);
  ParkMillerSeed(777);
  std::vector<std::int16_t> shared;
  shared.reserve(50);
  for (int i = 0; i < 50; ++i) shared.push_back(ParkMillerNext());
  ParkMillerSeed(777);
  // Reserving returns the state before the block and moves the shared state 50 steps on, as if the
  // draws had been made.
  const std::int32_t start = ParkMillerReserve(50);
  EXPECT_EQ(start, 777);
  EXPECT_EQ(ParkMillerState(), ParkMillerJump(777, 50));
  // Started 20 steps in, the stream must give the 21st shared value first, so a block can be split
  // and drawn from the middle.
  ParkMillerStream late(ParkMillerJump(start, 20));
  for (int i = 20; i < 50; ++i) EXPECT_EQ(late.Next(), shared[static_cast<std::size_t>(i)]) << i;
}

TEST(ParkMiller, RefusedSeedsStartFromOne) {
  // Zero would stay zero under multiplication, and 2147483647 is the modulus itself, so neither
  // can be a state; the largest valid seed is one less.
  for (const std::int32_t seed : {0, -5, 2147483647}) {
    ParkMillerSeed(seed);
    EXPECT_EQ(ParkMillerState(), 1) << seed;
  }
  ParkMillerSeed(2147483646);
  EXPECT_EQ(ParkMillerState(), 2147483646);
}

TEST(ParkMiller, ValuesStayInTheirRange) {
  ParkMillerSeed(12345);
  for (int i = 0; i < 100000; ++i) {
    const int value = ParkMillerNext();
    ASSERT_GE(value, -32767);
    ASSERT_LE(value, 32766);
  }
}

// Draws from several threads lose no step of the sequence: the state ends where as many draws in a row leave it.
TEST(ParkMillerThreads, ConcurrentDrawsAdvanceTheSequenceOnce) {
  constexpr int kThreads = 4, kDraws = 5000;
  ParkMillerSeed(1);
  for (int i = 0; i < kThreads * kDraws; ++i) ParkMillerNext();
  const std::int32_t sequential = ParkMillerState();
  ParkMillerSeed(1);
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < kDraws; ++i) ParkMillerNext();
    });
  }
  for (auto& thread : threads) thread.join();
  // Which thread gets which value is left open, so only the state after all 20000 draws can be
  // compared.
  EXPECT_EQ(ParkMillerState(), sequential);
}

}  // namespace
}  // namespace Project
