// The built module under a host whose every service call may fail: each failure ends the call cleanly, gives
// back what it took and leaves the module ready for the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  // Taken once, so every round is held to the same balance. Whatever the host keeps after a first
  // run must therefore exist already, which is why the tests run their work once beforehand.
  const Harness::Balance before = harness.Snapshot();
  // Work that makes three service calls runs four times: with n from 1 to 3 one call fails, and
  // with n = 4 the count stays below n, so nothing failed and the loop ends after that undisturbed
  // round.
  for (std::int64_t n = 1;; ++n) {
    // The failing call is numbered from the start of the round, so the counter goes back first.
    host.ResetCounts();
    host.switches.failServiceCall = n;
    work(n);
    const bool reached = host.Count().serviceCalls >= n;
    host.switches.failServiceCall = 0;
    EXPECT_EQ(harness.Snapshot(), before) << "failing call " << n;
    if (!reached) break;
    // Stops work whose number of calls keeps growing with n. The ASSERT leaves only this helper;
    // the calling test goes on.
    ASSERT_LT(n, 20000);
  }
}

// The host keeps a filter's parameter handle while the module is loaded; the module made it with its own handle
// allocator, so the test gives it back the same way before the program ends.
void ForgetParameters(Harness& harness, const std::string& filter) {
  // A reference to the host's own slot, so setting it to null below makes the host forget the
  // handle and not just this function.
  char**& kept = harness.Editor().LoadedModule().ParameterHandle(filter);
  if (kept != nullptr) Tarvo::os::DisposeHandle(kept);
  kept = nullptr;
}

TEST(FailingHostThreads, AFilterRunSurvivesEveryFailedCallAndTheNextRunWorks) {
  Harness& harness = standin::test::Module();
  const Document original = standin::test::Noise(ImageMode::RGB, 8, 40, 30);
  Document clean = original;
  // Gives the planes that later runs are compared with, and lets the host take its parameter
  // handle before the balance is noted.
  ASSERT_TRUE(harness.Filter("Twirl", clean, {"angle=120"}).Ok());
  FailEachServiceCall(harness, [&](std::int64_t n) {
    Document doc = original;
    const RunResult run = harness.Filter("Twirl", doc, {"angle=120"});
    // A call whose failure has a fallback may still succeed (an unanswered interpolation property means nearest).
    if (!run.Ok()) {
      EXPECT_TRUE(doc.planes == original.planes) << "failing call " << n << " changed the document";
    }
    Document again = original;
    // Switched off inside the round, because the run that follows has to show the module working
    // normally again.
    harness.Editor().switches.failServiceCall = 0;
    // Within the lambda an ASSERT ends just this round, so the remaining calls are still tried.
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
    // The refusal may be any non-zero code; the read further down shows that it did not disturb
    // the module.
    EXPECT_NE(harness.Editor().CallSelector(format, 1, nullptr), 0) << format;
  }
  const standin::OpenResult opened = harness.Open("BMP", folder / "noise.bmp");
  ASSERT_TRUE(opened.run.Ok());
  // Guards the loop below, which indexes three planes.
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
    // The results of both calls are ignored on purpose: with a call failing either may go wrong,
    // and what counts is the balance and the clean round trip that follows.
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

TEST(FailingHostThreads, EveryFormatRoundTripAndThePathExportSurviveEveryFailedCall) {
  Harness& harness = standin::test::Module();
  const standin::test::TemporaryFolder folder;
  struct Case {
    const char* format;
    const char* file;
    int depth;
    std::vector<std::string> keys;
  };
  for (const Case& c : {Case{"Targa", "noise.tga", 8, {}}, Case{"AIFF", "noise.iff", 8, {"Pltf=Amga"}},
                        Case{"AIFF", "noise.iff", 16, {"Pltf=Maya"}}, Case{"OpenEXR", "noise.exr", 32, {}}}) {
    // A module built without this format skips the case instead of failing it.
    if (!harness.HasPlugin(c.format)) continue;
    const Document original = standin::test::Noise(ImageMode::RGB, c.depth, 9, 7);
    // Saving and opening once beforehand puts what the host keeps into the balance, and leaves a
    // complete file for the rounds to open.
    Document warmUp = original;
    ASSERT_TRUE(harness.Save(c.format, warmUp, folder / c.file, c.keys).Ok()) << c.format;
    ASSERT_TRUE(harness.Open(c.format, folder / c.file).run.Ok()) << c.format;
    FailEachServiceCall(harness, [&](std::int64_t) {
      Document doc = original;
      // Saved under another name, so a broken save cannot damage the file that the next line
      // opens. Reading is thus tested on a complete file in every round.
      harness.Save(c.format, doc, folder / ("failed-" + std::string(c.file)), c.keys);
      harness.Open(c.format, folder / c.file);
    });
    harness.Editor().switches.failServiceCall = 0;
    Document again = original;
    ASSERT_TRUE(harness.Save(c.format, again, folder / ("again-" + std::string(c.file)), c.keys).Ok()) << c.format;
    ASSERT_TRUE(harness.Open(c.format, folder / ("again-" + std::string(c.file))).run.Ok()) << c.format;
  }

  const char* const exporter = "StrokecraftExport";
  // Leaves the test without a failure; the formats above have been checked by then.
  if (!harness.HasPlugin(exporter)) return;
  Document paper = standin::test::Noise(ImageMode::RGB, 8, 30, 20);
  paper.paths = {{"Alpha", "1 2 m\r3 4 l\r"}};
  paper.targetPath = 0;
  // Options and descriptor are built anew for each export, so a failed run cannot hand altered
  // ones to the next. The paper is shared by all of them.
  const auto exportTo = [&](const std::string& name) {
    standin::FormatOptions options;
    options.descriptor = harness.Keys(exporter, {"PthS=AllP"});
    // The target path travels inside the descriptor as an alias value, not as an argument of the
    // export call.
    options.descriptor->Put(standin::MakeFourCC("In  "), standin::Value{standin::AliasValue{(folder / name).string()}});
    return harness.Editor().ExportPaths(exporter, paper, options);
  };
  ASSERT_TRUE(exportTo("warm.sk").Ok());
  // The result is dropped here too; the helper checks the balance, and the export after the loop
  // checks that the module still works.
  FailEachServiceCall(harness, [&](std::int64_t) { exportTo("failed.sk"); });
  harness.Editor().switches.failServiceCall = 0;
  ASSERT_TRUE(exportTo("again.sk").Ok());
}

}  // namespace
