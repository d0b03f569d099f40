// The built module under a host whose every service call may fail: each failure ends the call cleanly, gives
// back what it took and leaves the module ready for the next run.
#include <gtest/gtest.h>

#include "os/memory.h"
#include "support/harness.h"

namespace {

using standin::Document;
using standin::ImageMode;
using standin::RunResult;
using standin::test::Harness;

// Runs work once for every service call that it makes, failing that call.
template <class Work>
void FailEachServiceCall(Harness& harness, Work&& work) {
  standin::Host& host = harness.Editor();
  const Harness::Balance before = harness.Snapshot();
  for (std::int64_t n = 1;; ++n) {
    host.ResetCounts();
    host.switches.failServiceCall = n;
    work(n);
    const bool reached = host.Count().serviceCalls >= n;
    host.switches.failServiceCall = 0;
    EXPECT_EQ(harness.Snapshot(), before) << "failing call " << n;
    if (!reached) break;
    ASSERT_LT(n, 20000);
  }
}

// The host keeps a filter's parameter handle while the module is loaded; the module made it with its own handle
// allocator, so the test gives it back the same way before the program ends.
void ForgetParameters(Harness& harness, const std::string& filter) {
  char**& kept = harness.Editor().LoadedModule().ParameterHandle(filter);
  if (kept != nullptr) Tarvo::os::DisposeHandle(kept);
  kept = nullptr;
}

TEST(FailingHostThreads, AFilterRunSurvivesEveryFailedCallAndTheNextRunWorks) {
  Harness& harness = standin::test::Module();
  const Document original = standin::test::Noise(ImageMode::RGB, 8, 40, 30);
  Document clean = original;
  ASSERT_TRUE(harness.Filter("Twirl", clean, {"angle=120"}).Ok());
  FailEachServiceCall(harness, [&](std::int64_t n) {
    Document doc = original;
    const RunResult run = harness.Filter("Twirl", doc, {"angle=120"});
    // A call whose failure has a fallback may still succeed (an unanswered interpolation property means nearest).
    if (!run.Ok()) {
      EXPECT_TRUE(doc.planes == original.planes) << "failing call " << n << " changed the document";
    }
    Document again = original;
    harness.Editor().switches.failServiceCall = 0;
    ASSERT_TRUE(harness.Filter("Twirl", again, {"angle=120"}).Ok()) << "after failing call " << n;
    EXPECT_TRUE(again.planes == clean.planes) << "after failing call " << n;
  });
  ForgetParameters(harness, "Twirl");
}

TEST(FailingHostThreads, FormatsWithoutAClassRefuseAndAReadStillWorks) {
  Harness& harness = standin::test::Module();
  const standin::test::TemporaryFolder folder;
  Document doc = standin::test::Noise(ImageMode::RGB, 8, 9, 7);
  ASSERT_TRUE(harness.Save("BMP", doc, folder / "noise.bmp").Ok());
  for (const char* format : {"GIF", "PNG", "ElectricImage"}) {
    EXPECT_NE(harness.Editor().CallSelector(format, 1, nullptr), 0) << format;
  }
  const standin::OpenResult opened = harness.Open("BMP", folder / "noise.bmp");
  ASSERT_TRUE(opened.run.Ok());
  ASSERT_GE(opened.document.planes.size(), 3u);
  for (int plane = 0; plane < 3; ++plane) EXPECT_TRUE(opened.document.planes[plane] == doc.planes[plane]) << plane;
}

TEST(FailingHostThreads, AFormatRoundTripSurvivesEveryFailedCall) {
  Harness& harness = standin::test::Module();
  const standin::test::TemporaryFolder folder;
  const Document original = standin::test::Noise(ImageMode::RGB, 8, 9, 7);
  Document warmUp = original;  // what the host keeps for the format from now on is not a leak
  ASSERT_TRUE(harness.Save("BMP", warmUp, folder / "warm.bmp").Ok());
  ASSERT_TRUE(harness.Open("BMP", folder / "warm.bmp").run.Ok());
  FailEachServiceCall(harness, [&](std::int64_t n) {
    Document doc = original;
    harness.Save("BMP", doc, folder / "noise.bmp");
    harness.Open("BMP", folder / "noise.bmp");
    harness.Editor().switches.failServiceCall = 0;
    Document again = original;
    ASSERT_TRUE(harness.Save("BMP", again, folder / "again.bmp").Ok()) << "after failing call " << n;
    const standin::OpenResult opened = harness.Open("BMP", folder / "again.bmp");
    ASSERT_TRUE(opened.run.Ok()) << "after failing call " << n;
    EXPECT_TRUE(opened.document.planes[0] == original.planes[0]) << "after failing call " << n;
  });
}

}  // namespace
