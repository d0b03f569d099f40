/*
 * Exercises the two kinds of memory block, pointers that stay in place and handles whose block may
 * move, together with the error code that MemError reports after a call. The last test forces
 * allocations to fail by count.
 */
#include "os/memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Tarvo::os {
namespace {

TEST(Memory, PointersKeepTheirSizeAndNeverMove) {
  Ptr pointer = NewPtrClear(10);
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(MemError(), kNoErr);
  EXPECT_EQ(GetPtrSize(pointer), 10u);
  EXPECT_EQ(pointer[9], 0);
  SetPtrSize(pointer, 4);
  EXPECT_EQ(MemError(), kNoErr);
  EXPECT_EQ(GetPtrSize(pointer), 4u);
  // Growing 4 bytes to 1 GiB must fail without harm: the error is set and the old size still
  // stands.
  SetPtrSize(pointer, std::uint64_t{1} << 30);  // no room where it is
  EXPECT_EQ(MemError(), kMemFullErr);
  EXPECT_EQ(GetPtrSize(pointer), 4u);
  DisposePtr(pointer);
}

TEST(Memory, HandlesMoveTheirBlockAndKeepTheBytes) {
  Handle handle = NewHandle(6);
  // Six bytes are the five letters and the terminating zero that EXPECT_STREQ relies on.
  std::memcpy(*handle, "bytes", 6);
  SetHandleSize(handle, 1 << 20);
  EXPECT_EQ(MemError(), kNoErr);
  // The handle is dereferenced afresh, because an address taken before the resize may be stale.
  EXPECT_STREQ(*handle, "bytes");
  EXPECT_EQ(GetHandleSize(handle), 1u << 20);
  DisposeHandle(handle);
  EXPECT_EQ(GetHandleSize(nullptr), 0u);
  EXPECT_EQ(MemError(), kNilHandleErr);
}

TEST(Memory, TheFailureSwitchCountsDown) {
  // NewPtr uses up the first failure and HeapAllocate the second, so both draw on one counter and
  // the third request succeeds.
  FailNextAllocations(2);
  EXPECT_EQ(NewPtr(8), nullptr);
  EXPECT_EQ(MemError(), kMemFullErr);
  EXPECT_EQ(HeapAllocate(8), nullptr);
  void* third = HeapAllocate(8);
  EXPECT_NE(third, nullptr);
  HeapFree(third);
  EXPECT_GT(GetPhysicalMemoryBytes(), std::uint64_t{1} << 24);
}

}  // namespace
}  // namespace Tarvo::os
