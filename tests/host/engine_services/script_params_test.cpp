#include "host/engine_services/script_params.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "host/engine_services/filter_rect.h"
#include "host/engine_services/host_memory.h"

namespace Project {
namespace {

// A descriptor host that keeps values by key and can fail one put or get.
struct Fake {
  std::vector<std::pair<abi::DescriptorKey, double>> values;  // what the read token walks
  // Index of the value GetKey hands out next. Opening does not rewind it, so a second walk needs a
  // fresh Fake.
  std::size_t next = 0;
  abi::DescriptorKey current = 0;
  std::int16_t failStatus = 0;
  // One key serves for reading and writing alike. The default 0 matches none of the four-character
  // keys used here, so nothing fails until a test sets it.
  abi::DescriptorKey failKey = 0;
  int opens = 0, closes = 0, disposed = 0, readerCalls = 0;
  std::map<abi::DescriptorKey, double> written;
  bool openFails = false;
};
Fake gFake;

abi::ReadDescriptor Open(abi::Handle, const abi::DescriptorKey*) {
  ++gFake.opens;
  // The token is just the address of gFake; it has to be non-null, and the callbacks do not look
  // at it.
  return gFake.openFails ? nullptr : reinterpret_cast<abi::ReadDescriptor>(&gFake);
}
abi::HostResult Close(abi::ReadDescriptor) {
  ++gFake.closes;
  return 0;
}
abi::Boolean GetKey(abi::ReadDescriptor, abi::DescriptorKey* key, abi::DescriptorType*, std::int32_t*) {
  // False ends the reader's walk and leaves the key as it was.
  if (gFake.next >= gFake.values.size()) return false;
  // The key is remembered as well as returned, because GetFloat is not told which key it is
  // reading and must know whether to fail.
  gFake.current = *key = gFake.values[gFake.next++].first;
  return true;
}
abi::HostResult GetFloat(abi::ReadDescriptor, double* value) {
  // Valid only after a GetKey that returned true, since the value is taken from next - 1. On
  // failure the caller's number stays unwritten.
  if (gFake.current == gFake.failKey) return gFake.failStatus;
  *value = gFake.values[gFake.next - 1].second;
  return 0;
}
abi::HostResult GetObject(abi::ReadDescriptor, abi::DescriptorClass* objectClass, abi::Handle* object) {
  // Static, because the handle must still point to something after the return. GetSize answers 0
  // for it, so there are no bytes to read.
  static char* bytes = nullptr;
  *objectClass = abi::kPointClass;
  *object = &bytes;
  return 0;
}
abi::WriteDescriptor OpenWrite() { return reinterpret_cast<abi::WriteDescriptor>(&gFake); }
abi::HostResult CloseWrite(abi::WriteDescriptor, abi::Handle* descriptor) {
  static char* made = nullptr;
  *descriptor = &made;
  return 0;
}
abi::HostResult PutFloat(abi::WriteDescriptor, abi::DescriptorKey key, const double* value) {
  // A refused put leaves no entry in written.
  if (key == gFake.failKey) return gFake.failStatus;
  gFake.written[key] = *value;
  return 0;
}
abi::HostResult PutObject(abi::WriteDescriptor, abi::DescriptorKey, abi::DescriptorClass, abi::Handle) { return 0; }

abi::Handle NewHandle(std::int32_t) { return nullptr; }
// Counts only: the handles in these tests point to statics or fixture members, so there is nothing
// to free.
void Dispose(abi::Handle) { ++gFake.disposed; }
std::int32_t GetSize(abi::Handle) { return 0; }
abi::HostResult SetSize(abi::Handle, std::int32_t) { return 0; }

class ScriptParams : public testing::Test {
 protected:
  void SetUp() override {
    gFake = Fake{};
    read_.open = Open;
    read_.close = Close;
    read_.getKey = GetKey;
    read_.getFloat = GetFloat;
    read_.getObject = GetObject;
    write_.open = OpenWrite;
    write_.close = CloseWrite;
    write_.putFloat = PutFloat;
    write_.putObject = PutObject;
    // Of the procedures only the first four are given; the code under test runs here without the
    // rest, which stay null.
    handles_ = abi::HandleProcs{1, 8, NewHandle, Dispose, GetSize, SetSize, nullptr, nullptr, nullptr, nullptr};
    parameters_ = abi::DescriptorParameters{0, 2, 4, descriptorData_, &write_, &read_};
  }

  static bool Reader(void*, abi::DescriptorParameters*, abi::ReadDescriptor*, std::int16_t*) {
    // Does nothing but count, so a test can tell whether the reading got as far as the callback.
    ++gFake.readerCalls;
    return true;
  }
  static bool FailingWriter(void*, abi::DescriptorParameters*, abi::WriteDescriptor*, std::int16_t* status) {
    *status = -1715;
    return false;
  }

  char* descriptorBytes_ = nullptr;
  abi::Handle descriptorData_ = &descriptorBytes_;
  abi::ReadDescriptorProcs read_{};
  abi::WriteDescriptorProcs write_{};
  abi::HandleProcs handles_{};
  abi::DescriptorParameters parameters_{};
};

TEST_F(ScriptParams, NothingToReadKeepsTheParameters) {
  // Starts at 99 so that the later check shows 0 was really written.
  std::int16_t status = 99;
  EXPECT_FALSE(ReadScriptParams(nullptr, &handles_, nullptr, Reader, &status));
  parameters_.descriptor = nullptr;
  EXPECT_FALSE(ReadScriptParams(nullptr, &handles_, &parameters_, Reader, &status));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(gFake.readerCalls, 0);
}

TEST_F(ScriptParams, ReadingDisposesOfTheDescriptor) {
  std::int16_t status = 0;
  EXPECT_TRUE(ReadScriptParams(nullptr, &handles_, &parameters_, Reader, &status));
  EXPECT_EQ(gFake.readerCalls, 1);
  EXPECT_EQ(gFake.closes, 1);
  EXPECT_EQ(gFake.disposed, 1);
  EXPECT_EQ(parameters_.descriptor, nullptr);

  // The first read set the descriptor to null, so it is put back; otherwise the second call would
  // stop before it tries to open.
  parameters_.descriptor = descriptorData_;
  gFake.openFails = true;
  EXPECT_FALSE(ReadScriptParams(nullptr, &handles_, &parameters_, Reader, &status));
  EXPECT_EQ(status, -108);
}

TEST_F(ScriptParams, AFailedPutIsReportedThoughCloseSucceeds) {
  std::int16_t status = 0;
  EXPECT_FALSE(WriteScriptParams(nullptr, &handles_, &parameters_, FailingWriter, &status));
  EXPECT_EQ(status, -1715);
  EXPECT_EQ(gFake.disposed, 1);  // the old descriptor goes before the new one is stored
  // The descriptor that closing produced is stored even though the writer failed.
  EXPECT_NE(parameters_.descriptor, nullptr);
}

TEST_F(ScriptParams, PointsReadWithMissingKeysAsZeroAndFailHalfRead) {
  // Both start at 5, so a 0 for the missing horizontal key shows that it was written and not
  // merely left alone.
  double h = 5, v = 5;
  std::int16_t status = 0;
  gFake.values = {{abi::MakeFourCC("Vrtc"), 7.5}};
  EXPECT_TRUE(ReadScriptPoint(&handles_, &parameters_, nullptr, &h, &v, &status));
  EXPECT_EQ(h, 0);
  EXPECT_EQ(v, 7.5);

  // Rewinds the walk and clears the counters, so the checks below count this read alone.
  gFake = Fake{};
  gFake.values = {{abi::MakeFourCC("Hrzn"), 1}, {abi::MakeFourCC("Vrtc"), 2}};
  gFake.failKey = abi::MakeFourCC("Vrtc");
  gFake.failStatus = -1715;
  EXPECT_FALSE(ReadScriptPoint(&handles_, &parameters_, nullptr, &h, &v, &status));
  EXPECT_EQ(status, -1715);
  EXPECT_EQ(gFake.closes, 1);  // still closed and disposed
  EXPECT_EQ(gFake.disposed, 1);
}

TEST_F(ScriptParams, WritingPointsStopsAtTheFirstFailure) {
  const double horizontal[] = {1, 2, 3}, vertical[] = {4, 5, 6};
  std::int32_t count = 3;
  std::int16_t status = 0;
  EXPECT_TRUE(
      WriteScriptPoints(&handles_, &write_, nullptr, abi::MakeFourCC("ShrP"), &count, horizontal, vertical, &status));
  EXPECT_EQ(count, 3);
  gFake.failKey = abi::MakeFourCC("Vrtc");
  gFake.failStatus = -1;
  EXPECT_FALSE(
      WriteScriptPoints(&handles_, &write_, nullptr, abi::MakeFourCC("ShrP"), &count, horizontal, vertical, &status));
  // Still 3 from the first call, the count falls to 0 because the failing vertical value left not
  // even the first point complete.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(status, -1);
}

TEST(FilterRect, IntersectionAndEmptiness) {
  // The lower edge of a and the upper edge of b are both 10. The output starts with non-zero
  // fields, so the OR below is 0 only if all four were cleared.
  abi::Rect16 a{0, 0, 10, 10}, b{10, 0, 20, 10}, out{1, 2, 3, 4};
  EXPECT_FALSE(IntersectFilterRect(&a, &b, &out));  // touching rectangles share nothing
  EXPECT_EQ(out.top | out.left | out.bottom | out.right, 0);
  abi::Rect16 c{5, 5, 15, 15};
  EXPECT_TRUE(IntersectFilterRect(&a, &c, &out));
  // The overlap starts at the larger top, 5 rather than 0, and ends at the smaller right, 10
  // rather than 15.
  EXPECT_EQ(out.top, 5);
  EXPECT_EQ(out.right, 10);
  EXPECT_TRUE(IsFilterRectEmpty(nullptr));
  EXPECT_FALSE(OffsetFilterRect(nullptr, 1, 1));
  EXPECT_TRUE(InsetFilterRect(&a, 2, 3));
  // The first amount is horizontal and the second vertical: left becomes 0 + 2 and bottom 10 - 3.
  EXPECT_EQ(a.left, 2);
  EXPECT_EQ(a.bottom, 7);
}

TEST(HostMemory, BufferTablesAreUsedOnlyAtVersionTwo) {
  abi::BufferProcs procs{};
  procs.version = 3;
  procs.count = 8;
  // A non-null start value shows that a refused allocation clears the caller's buffer.
  abi::BufferID buffer = reinterpret_cast<abi::BufferID>(1);
  EXPECT_EQ(AllocateHostBuffer(&procs, 100, &buffer), -108);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(LockHostBuffer(nullptr, nullptr, false), nullptr);
  // Without a usable handle table the module's own handles serve.
  abi::Handle handle = NewHostHandle(nullptr, 12);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(GetHostHandleSize(nullptr, handle), 12);
  EXPECT_EQ(LockHostHandle(nullptr, handle, false), *handle);
  DisposeHostHandle(nullptr, handle);
}

}  // namespace
}  // namespace Project
