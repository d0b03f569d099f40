/*
 * Checks the allocation wrappers when memory runs out, by telling the os layer to fail a set
 * number of requests. The LowMemory fixture installs a hook that records the room asked for; a
 * wrapper whose first try fails calls it once and tries again. A second failure, or a first one
 * with no hook, is thrown as a CSystemError. The last test covers zero sizes, null pointers and
 * overlapping moves.
 */
#include "framework/core/memory/allocation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/errors/exception.h"
#include "framework/core/memory/low_memory_hook.h"
#include "os/memory.h"

namespace Tarvo {
namespace {

// The hook is called with a size and nothing else, so its records are kept in globals, which SetUp
// clears.
std::uint64_t roomAskedFor = 0;
int roomRequests = 0;

void RecordRequest(std::uint64_t size) {
  roomAskedFor = size;
  ++roomRequests;
}

// Installs the recording hook for one test and leaves the failure switch off afterwards.
class LowMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    roomAskedFor = 0;
    roomRequests = 0;
    SetLowMemoryHook(&RecordRequest);
  }
  void TearDown() override {
    // The hook and the failure count outlive a test object, so both are reset here or they would
    // reach the next test.
    SetLowMemoryHook(nullptr);
    os::FailNextAllocations(0);
  }
};

std::int32_t StatusOf(auto&& work) {
  try {
    work();
  } catch (const CSystemError& error) {
    return error.GetStatus();
  }
  return 0;
}

TEST_F(LowMemory, OneFailureIsRetriedAfterMakingRoom) {
  os::FailNextAllocations(1);
  void* memory = AllocateMemory(1000, true);
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(roomRequests, 1);
  EXPECT_EQ(roomAskedFor, 1000u);
  // The second argument asks for cleared memory, and the last byte shows that the retried block
  // was cleared to its end.
  EXPECT_EQ(static_cast<unsigned char*>(memory)[999], 0);
  FreeMemory(memory);
}

TEST_F(LowMemory, TwoFailuresThrowMemoryFull) {
  // One failure for the first try and one for the retry; the hook is not called a second time.
  os::FailNextAllocations(2);
  EXPECT_EQ(StatusOf([] { AllocMemory(64); }), -108);
  EXPECT_EQ(roomRequests, 1);
}

TEST_F(LowMemory, WithoutTheHookTheFirstFailureThrows) {
  SetLowMemoryHook(nullptr);
  os::FailNextAllocations(1);
  EXPECT_EQ(StatusOf([] { AllocMemory(64); }), -108);
  EXPECT_EQ(roomRequests, 0);
}

TEST_F(LowMemory, AFailedReallocationKeepsTheOldBlock) {
  auto* memory = static_cast<char*>(AllocMemory(8));
  std::memcpy(memory, "kept", 5);
  os::FailNextAllocations(2);
  // The exception leaves before the assignment, so memory still points to the old block, which
  // remains ours to free.
  EXPECT_EQ(StatusOf([&] { memory = static_cast<char*>(ReallocateMemory(memory, 1 << 20)); }), -108);
  EXPECT_STREQ(memory, "kept");
  FreeMemory(memory);
}

TEST_F(LowMemory, PointersGrowThroughTheRetryAndShrinkWithoutIt) {
  os::Ptr pointer = AllocatePointer(16, true);
  std::memcpy(pointer, "pointer", 8);
  os::FailNextAllocations(1);
  pointer = ResizePointer(pointer, 1 << 20);
  EXPECT_EQ(roomRequests, 1);
  EXPECT_STREQ(pointer, "pointer");
  EXPECT_EQ(os::GetPtrSize(pointer), 1u << 20);
  // Five failures are waiting, yet shrinking to 4 bytes neither throws nor calls the hook.
  // TearDown clears what is left of them.
  os::FailNextAllocations(5);
  pointer = ResizePointer(pointer, 4);
  EXPECT_EQ(roomRequests, 1);
  EXPECT_EQ(os::GetPtrSize(pointer), 4u);
  DisposePointer(pointer);
}

TEST_F(LowMemory, ThePointerAllocatorsOwnStatusIsThrown) {
  SetLowMemoryHook(nullptr);
  os::FailNextAllocations(1);
  EXPECT_EQ(StatusOf([] { AllocatePointer(10, false); }), -108);
}

TEST(Allocation, EdgeSizesAndMoves) {
  void* empty = AllocateMemory(0, false);  // whatever the system gives, no throw
  FreeMemory(empty);
  void* fresh = ReallocateMemory(nullptr, 10);
  ASSERT_NE(fresh, nullptr);
  FreeMemory(fresh);
  MoveMemory(nullptr, nullptr, 0);

  char text[] = "abcdef";
  // Moves "abcd" over "cdef" while the two overlap. Copying forward byte by byte would read cells
  // it had already written and give "ababab".
  MoveMemory(text, text + 2, 4);  // the source comes first
  EXPECT_STREQ(text, "ababcd");
  EXPECT_EQ(GetHandleSizeOrZero(nullptr), 0u);
  // The bound is 16 MiB, low enough for the test to hold on small machines.
  EXPECT_GT(GetPhysicalMemorySize(), std::uint64_t{1} << 24);
}

}  // namespace
}  // namespace Tarvo
