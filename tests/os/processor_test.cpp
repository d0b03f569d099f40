/*
 * Compares the processor counts with the affinity mask the kernel reports, first as found and then
 * under masks narrowed to one and two processors. The narrowing lives in a scoped object, so the
 * mask is back in place before the final check.
 */
#include "os/processor.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace Tarvo::os {
namespace {

// Narrows the process to its first `count` allowed processors for the life of the object.
class NarrowedAffinity {
 public:
  explicit NarrowedAffinity(int count) {
    CPU_ZERO(&saved_);
    sched_getaffinity(0, sizeof saved_, &saved_);
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    // Takes the lowest-numbered allowed processors: from {2, 3, 5} a count of 2 gives {2, 3}. With
    // fewer allowed than asked for, it takes them all.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &narrow);
        ++taken;
      }
    }
    sched_setaffinity(0, sizeof narrow, &narrow);
  }
  ~NarrowedAffinity() { sched_setaffinity(0, sizeof saved_, &saved_); }
  // A copy would restore the mask a second time, perhaps while another narrowing is in force.
  NarrowedAffinity(const NarrowedAffinity&) = delete;
  NarrowedAffinity& operator=(const NarrowedAffinity&) = delete;

 private:
  cpu_set_t saved_;
};

TEST(Processor, TheCountsAreThoseOfTheProcessorsTheProcessMayRunOn) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_EQ(LogicalProcessorCount(), std::uint32_t(CPU_COUNT(&allowed)));
  {
    const NarrowedAffinity one(1);
    // The count must follow the mask as it is now; one remembered from the call above would fail
    // here wherever more than one processor is allowed.
    EXPECT_EQ(LogicalProcessorCount(), 1u);
    EXPECT_EQ(PhysicalCoreCount(), 1u);
  }
  // With a single allowed processor there are no two to narrow to, so this part is skipped.
  if (CPU_COUNT(&allowed) >= 2) {
    const NarrowedAffinity two(2);
    EXPECT_EQ(LogicalProcessorCount(), 2u);
    EXPECT_GE(PhysicalCoreCount(), 1u);  // two threads of one core, or two cores
    EXPECT_LE(PhysicalCoreCount(), 2u);
  }
  EXPECT_EQ(LogicalProcessorCount(), std::uint32_t(CPU_COUNT(&allowed)));
}

}  // namespace
}  // namespace Tarvo::os
