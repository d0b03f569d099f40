// The classic routine with a record of the test's own: one targeted channel of an RGB document, and a host that
// refuses the list suite.
#include "cropphotos/crop_photos_main.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "abi/channel_ports.h"
#include "abi/descriptors.h"
#include "abi/filter_record.h"
#include "abi/results.h"
#include "abi/suites.h"
#include "framework/core/cpu/cpuinfo.h"
#include "memory_ports.h"

namespace cropphotos_test {
namespace {

namespace abi = ::lumenvale_abi;

// The opaque references handed to the routine are pointers to these objects, cast back in each
// procedure. A descriptor remembers a single list and ignores the key it was stored under.
struct FakeDescriptor {
  std::vector<double> corners;
};
struct FakeList {
  std::vector<double> values;
};

// The suites are plain function pointers and cannot capture anything, so the host's state is
// static. It outlives each test: memory must be set before a run, and balance keeps counting
// across runs, which works because each run has to bring it back to zero.
struct FakeHost {
  static inline MemoryHost* memory = nullptr;
  static inline bool refuseLists = false;
  static inline std::map<std::string, int> balance;

  static abi::SuiteResult Acquire(const char* name, std::int32_t, const void** suite) {
    static const abi::ProgressSuite progress{
        [](std::int32_t segment, std::int32_t* counter, std::int32_t, abi::SuiteResult (*task)(void*), void* data) {
          // Runs the task at once on the calling thread and passes its code on, so a failure
          // inside the task reaches the routine.
          const abi::SuiteResult code = task(data);
          *counter += segment;
          return code;
        }};
    static const abi::DescriptorSuite descriptors = [] {
      // Zeroed first, so procedures not filled in below are null.
      abi::DescriptorSuite s{};
      s.make = [](abi::DescriptorRef* d) -> abi::SuiteResult {
        *d = reinterpret_cast<abi::DescriptorRef>(new FakeDescriptor);
        return 0;
      };
      s.free = [](abi::DescriptorRef d) -> abi::SuiteResult {
        delete reinterpret_cast<FakeDescriptor*>(d);
        return 0;
      };
      // Refuses to read stored parameters, so the routine has to manage without them.
      s.handleToDescriptor = [](abi::Handle, abi::DescriptorRef*) -> abi::SuiteResult { return -1; };
      s.putList = [](abi::DescriptorRef d, abi::DescriptorKey, abi::DescriptorListRef l) -> abi::SuiteResult {
        // Copies the values, so the routine may free its list straight afterwards.
        reinterpret_cast<FakeDescriptor*>(d)->corners = reinterpret_cast<FakeList*>(l)->values;
        return 0;
      };
      s.asHandle = [](abi::DescriptorRef d, abi::Handle* h) -> abi::SuiteResult {
        const auto& corners = reinterpret_cast<FakeDescriptor*>(d)->corners;
        // A handle is a pointer to a pointer, hence two allocations: the bytes here and the cell
        // that holds their address. The routine passes it on through the record and the test frees
        // both. Eight corner values take 8 * 8 + 1 = 65 bytes; the extra one keeps the block from
        // being empty.
        auto* bytes = new char[corners.size() * sizeof(double) + 1];
        std::memcpy(bytes, corners.data(), corners.size() * sizeof(double));
        *h = new char*(bytes);
        return 0;
      };
      return s;
    }();
    static const abi::DescriptorListSuite lists{[](abi::DescriptorListRef* l) -> abi::SuiteResult {
                                                  *l = reinterpret_cast<abi::DescriptorListRef>(new FakeList);
                                                  return 0;
                                                },
                                                [](abi::DescriptorListRef l) -> abi::SuiteResult {
                                                  delete reinterpret_cast<FakeList*>(l);
                                                  return 0;
                                                },
                                                [](abi::DescriptorListRef l, double v) -> abi::SuiteResult {
                                                  reinterpret_cast<FakeList*>(l)->values.push_back(v);
                                                  return 0;
                                                },
                                                nullptr};
    const std::string n = name;
    if (n == abi::kBufferSuiteName)
      *suite = memory->Buffers();
    else if (n == abi::kChannelPortsSuiteName)
      *suite = memory->Ports();
    else if (n == abi::kProgressSuiteName)
      *suite = &progress;
    else if (n == abi::kDescriptorSuiteName)
      *suite = &descriptors;
    else if (n == abi::kDescriptorListSuiteName && !refuseLists)
      *suite = &lists;
    else
      return -1;
    // Reached only when a suite was handed out, so a refused request needs no release.
    ++balance[n];
    return 0;
  }
  static abi::SuiteResult Release(const char* name, std::int32_t) {
    --balance[name];
    return 0;
  }
};

struct Outcome {
  std::int16_t prepare = 0, start = 0;
  std::vector<double> corners;
};

// Plays the editor's part for one run: builds the record, calls the routine with its selectors in
// order, and takes over the descriptor it leaves. Each step runs only if the ones before it
// returned 0.
Outcome RunOnOneTargetedChannel() {
  MemoryHost memory;
  // The memory host lives only as long as this call, so each run sets the pointer anew.
  FakeHost::memory = &memory;
  const cp::IntRect rect{0, 0, 300, 400};
  // One 16-bit port: the one channel targeted of an RGB document.
  abi::ChannelPort port = memory.WidePort(
      rect, [](int x, int y) -> std::uint16_t { return x >= 60 && x < 330 && y >= 50 && y < 240 ? 5000 : 30000; });
  const abi::ChannelInfo channel{{0, 0, 300, 400}, port};
  abi::DocumentInfo info{abi::kDocumentInfoVersion, 3, &channel, 1, nullptr, 0, nullptr};
  abi::DescriptorParameters parameters{};
  abi::BasicSuite basic{&FakeHost::Acquire, &FakeHost::Release};
  abi::FilterRecord record{};
  record.filterRect = {0, 0, 300, 400};
  // Resolution is 16.16 fixed point, so 72 pixels per inch is stored as 72 * 65536.
  record.imageHRes = 72 << 16;
  record.documentInfo = &info;
  record.descriptorParameters = &parameters;
  record.basicSuite = &basic;
  // Mode 3 is RGB, yet the list holds one channel. Code that took the channel count from the mode
  // would read past that single entry.
  record.imageMode = 3;
  std::intptr_t data = 0;
  Outcome run;
  cp::CropPhotosMain(2, &record, &data, &run.prepare);
  if (run.prepare == 0) cp::CropPhotosMain(3, &record, &data, &run.start);
  if (run.prepare == 0 && run.start == 0) {
    std::int16_t finish = 0;
    cp::CropPhotosMain(5, &record, &data, &finish);
  }
  // Checked after failed runs too: no finish call follows a failed start, so start itself must
  // have given up its data.
  EXPECT_EQ(data, 0);
  if (parameters.descriptor) {
    const auto* values = reinterpret_cast<const double*>(*parameters.descriptor);
    // Eight values are one photo: x and y for each of four corners.
    run.corners.assign(values, values + 8);
    // Undoes the two allocations of asHandle in reverse, the bytes before the cell that points to
    // them.
    delete[] * parameters.descriptor;
    delete parameters.descriptor;
  }
  return run;
}

TEST(CropPhotosMain, ReadsNoMoreChannelsThanTheListHolds) {
  // Live counts are taken beforehand and compared as differences, so objects that exist already do
  // not disturb the check.
  const std::int64_t ports = MemoryHost::LivePorts(), buffers = MemoryHost::LiveBuffers();
  FakeHost::refuseLists = false;
  const Outcome run = RunOnOneTargetedChannel();
  EXPECT_EQ(run.prepare, 0);
  EXPECT_EQ(run.start, 0);
  // Clockwise from the top left, in pixel centres. The dark area covers x from 60 up to but not
  // including 330 and y from 50 to 240, so its last column is 329 and its last row 239.
  const std::vector<double> expected{60, 50, 329, 50, 329, 239, 60, 239};
  // An assertion rather than an expectation, because the loop below indexes eight elements.
  ASSERT_EQ(run.corners.size(), 8u);
  // Short upright sides tie between level and a quarter-degree turn, and the first angle wins: within half a pixel.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(run.corners[std::size_t(i)], expected[std::size_t(i)], 0.5);
  for (const auto& [name, count] : FakeHost::balance) EXPECT_EQ(count, 0) << name;
  EXPECT_EQ(MemoryHost::LivePorts(), ports);
  EXPECT_EQ(MemoryHost::LiveBuffers(), buffers);
}

TEST(CropPhotosMain, AMissingListSuiteIsAFailureAndLeavesNothingBehind) {
  const std::int64_t ports = MemoryHost::LivePorts(), buffers = MemoryHost::LiveBuffers();
  FakeHost::refuseLists = true;
  const Outcome run = RunOnOneTargetedChannel();
  // The flag is static, so it is cleared before the checks for the sake of later tests.
  FakeHost::refuseLists = false;
  EXPECT_EQ(run.prepare, 0);
  // The missing suite shows only in the second step: prepare succeeds without lists, and start
  // reports the failure.
  EXPECT_EQ(run.start, abi::kMissingHostService);
  EXPECT_TRUE(run.corners.empty());
  for (const auto& [name, count] : FakeHost::balance) EXPECT_EQ(count, 0) << name;
  EXPECT_EQ(MemoryHost::LivePorts(), ports);
  EXPECT_EQ(MemoryHost::LiveBuffers(), buffers);
}

// Whatever the analysis spreads over workers, the corners do not depend on how many there are.
TEST(CropPhotosMainThreads, TheSameCornersWithOneTwoAndSevenWorkers) {
  FakeHost::refuseLists = false;
  std::vector<double> first;
  for (const std::uint32_t workers : {1u, 2u, 7u}) {
    quorix::cpuinfo::OverrideProcessorCounts(workers);
    const Outcome run = RunOnOneTargetedChannel();
    // Comes before the assertions because a failing ASSERT_EQ leaves the test at once and would
    // skip it.
    quorix::cpuinfo::OverrideProcessorCounts(0);
    ASSERT_EQ(run.start, 0) << workers << " workers";
    ASSERT_EQ(run.corners.size(), 8u) << workers << " workers";
    if (first.empty()) first = run.corners;
    // Compared exactly, without a tolerance: the first run, with one worker, sets the reference,
    // and even a last-bit difference from summing in another order would fail.
    EXPECT_EQ(run.corners, first) << workers << " workers";
  }
}

}  // namespace
}  // namespace cropphotos_test
