// The plug-in object's guarded calls into the host's tables, through a filter run's record.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "host/dispatch/filter_dispatch.h"
#include "host/errors/lumenvale_error.h"
#include "host/plugin/host_buffer.h"
#include "host/plugin/lumenvale_filter.h"
#include "recording_interface.h"
#include "scripted_plugins.h"

namespace Tarvo::testing {
namespace {

// Each test runs between a prepare and a finish, so that the filter object holds the record and
// calls into this host's tables. Tests change the tables directly and the object sees it at its
// next call.
class HostTables : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().Reset();
    InstallScriptedFactories();
    Call(2);  // prepare: the object now holds the record
    filter = GetCurrentFilter();
    ASSERT_NE(filter, nullptr);
  }
  // Finish goes first, so that whatever the object still holds is given back before the handles
  // and buffers are counted.
  void TearDown() override {
    Call(5);
    EXPECT_EQ(host.liveHandles, 0);
    EXPECT_EQ(host.liveBuffers, 0);
  }

  void Call(std::int16_t selector) {
    std::int16_t result = 0;
    FilterEntryDispatch(selector, &host.filter, &data, &result, 26);
  }

  FakeHost host;
  RecordingInterface ui;
  std::intptr_t data = 0;
  // Borrowed from the dispatcher; it dangles once finish has been sent.
  CLumenvaleFilter* filter = nullptr;
};

// The table is checked again for each call, so setting its count to 0 takes effect on the living
// object. The exception is caught by hand because its code, -108, is checked as well as its type.
TEST_F(HostTables, HandlesGoThroughTheHostAndAMissingTableThrowsMemoryFull) {
  abi::Handle handle = filter->Storage().NewHandle(10);
  EXPECT_EQ(filter->Storage().GetHandleSize(handle), 10);
  filter->Storage().SetHandleSize(handle, 20);
  EXPECT_EQ(filter->Storage().GetHandleSize(handle), 20);
  EXPECT_NE(filter->Storage().LockHandle(handle, false), nullptr);
  filter->Storage().UnlockHandle(handle);
  filter->Storage().DisposeHandle(handle);
  filter->Storage().DisposeHandle(nullptr);  // ignored

  host.handleProcs.count = 0;
  try {
    filter->Storage().NewHandle(10);
    ADD_FAILURE() << "no handle without the table";
  } catch (const CLumenvaleError& error) {
    EXPECT_EQ(error.Code(), -108);
  }
  // A null handle has size 0, even while the table is unusable.
  EXPECT_EQ(filter->Storage().GetHandleSize(nullptr), 0);
}

// A count of 4 is too small for the buffer table, and 8 is enough.
TEST_F(HostTables, TablesAreUsableOnlyWithTheirCountAndFirstProcedures) {
  EXPECT_TRUE(filter->BufferProcsUsable());
  EXPECT_TRUE(filter->HandleProcsUsable());
  EXPECT_TRUE(filter->PropertyProcsUsable());
  host.bufferProcs.count = 4;
  EXPECT_FALSE(filter->BufferProcsUsable());
  host.bufferProcs.count = 8;
  // The count is valid again, so only the missing procedure can cause the refusal.
  host.bufferProcs.unlock = nullptr;
  EXPECT_FALSE(filter->BufferProcsUsable());
  host.handleProcs.recoverSpace = nullptr;  // the seventh procedure
  EXPECT_FALSE(filter->HandleProcsUsable());
  EXPECT_FALSE(filter->PropertyProcsUsable());  // needs usable handle procedures too
}

// Buffers are tried by hand first and then through HostBuffer, which allocates and locks when made
// and frees at the end of its scope.
TEST_F(HostTables, BuffersComeFromTheHostAndAreFreedThroughIt) {
  const abi::BufferID buffer = filter->Storage().AllocateBuffer(100);
  EXPECT_NE(filter->Storage().LockBuffer(buffer, true), nullptr);
  filter->Storage().UnlockBuffer(buffer);
  filter->Storage().FreeBuffer(buffer);
  {
    const HostBuffer owned(*filter, 64);
    ASSERT_NE(owned.Data(), nullptr);
    EXPECT_EQ(host.liveBuffers, 1);
  }
  EXPECT_EQ(host.liveBuffers, 0);
  host.bufferProcs.lock = nullptr;  // a buffer that cannot be locked is given back
  // The allocation succeeds and the lock fails, so the constructor has to free the buffer itself
  // before throwing: no destructor runs for an object that was not fully made.
  EXPECT_THROW(HostBuffer(*filter, 64), CLumenvaleError);
  EXPECT_EQ(host.liveBuffers, 0);
  host.bufferProcs.count = 0;
  EXPECT_THROW(filter->Storage().AllocateBuffer(100), CLumenvaleError);
  // Asking for space gives 0 without the table, where an allocation throws.
  EXPECT_EQ(filter->Storage().GetBufferSpaceOfHost(), 0);
}

// Reading needs a count of at least 18 and writing at least 14; 17 and 13 are each one short.
// Reading also needs a descriptor.
TEST_F(HostTables, DescriptorsNeedTheFullReadAndWriteTables) {
  abi::ReadDescriptorProcs read{};
  abi::WriteDescriptorProcs write{};
  char descriptorBytes = 0;
  // A handle is a pointer to a pointer, so one byte and a pointer to it are enough to stand for a
  // descriptor that is present.
  char* descriptorData = &descriptorBytes;
  host.descriptor.readProcs = &read;
  host.descriptor.writeProcs = &write;
  host.descriptor.descriptor = &descriptorData;
  read.count = 17;
  write.count = 13;
  EXPECT_FALSE(filter->DescriptorReadingAvailable());
  EXPECT_FALSE(filter->DescriptorWritingAvailable());
  read.count = 18;
  write.count = 14;
  EXPECT_TRUE(filter->DescriptorReadingAvailable());
  EXPECT_TRUE(filter->DescriptorWritingAvailable());
  host.descriptor.descriptor = nullptr;
  EXPECT_FALSE(filter->DescriptorReadingAvailable());
  // The two tables are locals of this test, and TearDown still sends finish with the same record,
  // so the pointers are cleared before they dangle.
  host.descriptor = {};
}

// The records list top before left and height before width, so {-2, 3, 100, 200} reads as left 3,
// top -2, right 200, bottom 100. The big values, such as 70000, do not fit in 16 bits and so
// cannot come from the small record.
TEST_F(HostTables, RectanglesComeFromTheBigDocumentOnlyWhenItIsInUse) {
  host.filter.filterRect = {-2, 3, 100, 200};  // top, left, bottom, right
  host.filter.imageSize = {120, 240};          // height, width
  host.bigDocument.filterRect = {10, 20, 70000, 80000};
  host.bigDocument.imageSize = {90000, 100000};
  const FilterRect32 small = filter->GetFilterRect();
  EXPECT_EQ(small.left, 3);
  EXPECT_EQ(small.top, -2);
  EXPECT_EQ(small.right, 200);
  EXPECT_EQ(small.bottom, 100);
  EXPECT_EQ(filter->GetImageSize().width, 240);
  // Switching the flag in the middle of a run is enough, as the source of the rectangle is chosen
  // at each call.
  host.bigDocument.wantsBigCoordinates = 1;
  const FilterRect32 big = filter->GetFilterRect();
  EXPECT_EQ(big.left, 20);
  EXPECT_EQ(big.bottom, 70000);
  EXPECT_EQ(filter->GetImageSize().width, 100000);
  EXPECT_EQ(filter->GetImageSize().height, 90000);
  // The resolution is 16.16 fixed point: 72 << 16 is 4718592, and divided by 65536 it gives 72.0.
  host.filter.imageHRes = 72 << 16;
  EXPECT_DOUBLE_EQ(filter->GetHorizontalResolution(), 72.0);
}

}  // namespace
}  // namespace Tarvo::testing
