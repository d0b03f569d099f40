// The module as the editor sees it: its entries, the budget split, failures of every host call, and the balance of
// what the editor hands out. These run against whatever plug-ins the module has; the others skip.

#include <gtest/gtest.h>

#include <fstream>

#include "abi/entry.h"
#include "support/harness.h"

namespace standin::test {
namespace {

TEST(ModuleDoorway, ExportsAllThirtyOneEntries) {
  // HasEntry takes the name without its prefix: substr(5) turns a symbol such as EntryProbe into
  // Probe.
  for (const auto& entry : abi::kPluginEntries) {
    const std::string symbol(entry.symbol);
    EXPECT_TRUE(Module().HasEntry(symbol.substr(5))) << symbol;
  }
  for (const auto& plugin : Plugins()) EXPECT_TRUE(Module().HasEntry(plugin.name)) << plugin.name;
}

TEST(ModuleDoorway, EntriesWithoutAFormatRefuseAndLeaveTheModuleReady) {
  for (const char* name : {"GIF", "PNG", "ElectricImage"}) {
    EXPECT_NE(Module().Editor().About(name), 0) << name;
    TemporaryFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before OpenFile reads it.
    std::ofstream(folder / "x") << "anything";
    EXPECT_FALSE(Module().Editor().OpenFile(name, folder / "x").run.Ok()) << name;
  }
  // The requirement stands after the loop, so the refusals are checked even when the module has no
  // BMP. The round trip then shows that they did not spoil the module for a plug-in that works.
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  TemporaryFolder folder;
  Document doc = Noise(ImageMode::RGB, 8, 5, 3);
  ASSERT_TRUE(Module().Save("BMP", doc, folder / "a.bmp", {"depth=24"}).Ok());
  const OpenResult back = Module().Open("BMP", folder / "a.bmp");
  ASSERT_TRUE(back.run.Ok());
  EXPECT_EQ(back.document.planes, doc.planes);
}

TEST(ModuleDoorway, PrepareCutsTheBudgetAsTheFilterBaseSays) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  struct Case {
    int32_t maxSpace, after;
  };
  // The two smaller budgets come back halved. The largest comes back as a fifth, rounded down:
  // 2147483647 / 5 = 429496729.
  for (const Case& c : {Case{1048576, 524288}, Case{100, 50}, Case{2147483647, 429496729}}) {
    Document doc = Noise(ImageMode::Grey, 8, 16, 16);
    RunOptions options;
    options.maxSpace = c.maxSpace;
    const RunResult run = Module().Filter("Twirl", doc, {"angle=10"}, options);
    EXPECT_EQ(run.maxSpaceAfterPrepare, c.after) << c.maxSpace;
  }
}

TEST(ModuleDoorway, TwirlAtAngleZeroIsTheIdentityAtEveryDepthAndMethod) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  Host& host = Module().Editor();
  // The host object outlives this test, so the method found here is put back at the end for the
  // tests that follow.
  const InterpolationMethod kept = host.properties.interpolation;
  for (int depth : {8, 16, 32}) {
    for (auto method : {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      host.properties.interpolation = method;
      // Both cases filter an area of 513 x 513: once as the whole document, once as a rectangle
      // set off from the corner of a larger one. Comparing whole planes also covers the pixels
      // around that rectangle.
      for (const std::optional<Rect>& rect : {std::optional<Rect>{}, std::optional<Rect>{Rect{20, 9, 533, 522}}}) {
        const Document before = Noise(ImageMode::RGB, depth, rect ? 560 : 513, rect ? 540 : 513, 0, depth);
        Document doc = before;
        RunOptions options;
        options.rect = rect;
        const RunResult run = Module().Filter("Twirl", doc, {"angle=0"}, options);
        ASSERT_TRUE(run.Ok()) << depth << " bits, method " << int(method) << ": " << run.result;
        EXPECT_EQ(doc.planes, before.planes) << depth << " bits, method " << int(method);
      }
    }
  }
  host.properties.interpolation = kept;
}

TEST(ModuleDoorway, TwirlsSideLimitIsElevenThousandFiveHundred) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  // A height of 2 keeps the documents small while the width sits exactly on the limit, then one
  // above it.
  Document thin = MakeDocument(ImageMode::Grey, 8, 11500, 2);
  EXPECT_TRUE(Module().Filter("Twirl", thin, {"angle=50"}).Ok());
  Document wider = MakeDocument(ImageMode::Grey, 8, 11501, 2);
  const RunResult run = Module().Filter("Twirl", wider, {"angle=50"});
  EXPECT_EQ(run.result, 1);
  // Selector 2 is the prepare step, so the refusal comes before the filter has started on any
  // pixels.
  EXPECT_EQ(run.selector, 2);
}

TEST(ModuleDoorwayThreads, ImageServicesVersionsAndReplayGiveTheSameTwirl) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  Host& host = Module().Editor();
  const Document before = Noise(ImageMode::RGB, 8, 300, 200);
  Document four = before, three = before, replayed = before;
  const RunResult run = Module().Filter("Twirl", four, {"angle=200"});
  ASSERT_TRUE(run.Ok());
  // The descriptor is dereferenced next and replayed below, so the test must stop here if none was
  // recorded.
  ASSERT_TRUE(run.recorded);
  EXPECT_EQ(DescribeDescriptor(*run.recorded), "Angl=200");
  // The switch stays set on the host until it is changed, so version 4 is chosen again before the
  // replay.
  host.switches.imageServicesVersion = 3;
  ASSERT_TRUE(Module().Filter("Twirl", three, {"angle=200"}).Ok());
  host.switches.imageServicesVersion = 4;
  ASSERT_TRUE(Module().Replay("Twirl", replayed, run.recorded).Ok());
  // If the filter did nothing, the two comparisons below would hold trivially; this one rules that
  // out.
  EXPECT_NE(four.planes, before.planes);
  EXPECT_EQ(three.planes, four.planes);
  EXPECT_EQ(replayed.planes, four.planes);
}

TEST(ModuleDoorway, PixelsOutsideTheSelectionAndAfterAnAbortStayAsTheyWere) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  Host& host = Module().Editor();
  const Document before = Noise(ImageMode::RGB, 8, 120, 90);
  Document doc = before;
  doc.selection = std::vector<uint8_t>(size_t(120 * 90), 0);
  // The selection ends up as columns 30 to 59 of rows 20 to 69; everything else stays 0 and is
  // compared pixel by pixel below.
  for (int y = 20; y < 70; ++y)
    for (int x = 30; x < 100; ++x) (*doc.selection)[size_t(y) * 120 + x] = uint8_t(x < 60 ? 255 : 0);
  ASSERT_TRUE(Module().Filter("Twirl", doc, {"angle=300"}).Ok());
  for (int p = 0; p < 3; ++p)
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 120; ++x)
        if (!(*doc.selection)[size_t(y) * 120 + x]) {
          ASSERT_EQ(doc.Get(p, x, y), before.Get(p, x, y)) << x << "," << y;
        }

  Document aborted = before;
  // The first abort query is answered with yes. The switch is cleared right after the run so that
  // it cannot reach later tests.
  host.switches.abortAtQuery = 1;
  const RunResult run = Module().Filter("Twirl", aborted, {"angle=300"});
  host.switches.abortAtQuery = 0;
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(aborted.planes, before.planes);
}

TEST(ModuleDoorway, FailingEveryHostCallInTurnNeitherCrashesNorLeaks) {
  LUMENVALE_REQUIRE_PLUGIN("Twirl");
  Host& host = Module().Editor();
  const Document before = Noise(ImageMode::RGB, 8, 40, 30);
  Document first = before;
  ASSERT_TRUE(Module().Filter("Twirl", first, {"angle=100"}).Ok());  // the kept state exists from here on
  const Harness::Balance balance = Module().Snapshot();
  // Each round lets the n-th service call fail. If a clean run makes 40 calls, rounds 1 to 40 each
  // hit one, and round 41 runs undisturbed and ends the loop.
  for (int64_t n = 1;; ++n) {
    host.ResetCounts();
    host.switches.failServiceCall = n;
    Document doc = before;
    const RunResult run = Module().Filter("Twirl", doc, {"angle=100"});
    // The count must be read before the second run below adds its own calls to it.
    const bool reached = host.Count().serviceCalls >= n;
    host.switches.failServiceCall = 0;
    EXPECT_EQ(Module().Snapshot(), balance) << "failing call " << n;
    // A run may get by without the call that failed, so untouched pixels are demanded just of runs
    // that report an error.
    if (!run.Ok()) {
      EXPECT_EQ(doc.planes, before.planes) << "failing call " << n;
    }
    Document again = before;
    // A clean run after each failure, compared with the first result, shows that no damaged state
    // was kept.
    ASSERT_TRUE(Module().Filter("Twirl", again, {"angle=100"}).Ok()) << "after failing call " << n;
    EXPECT_EQ(again.planes, first.planes);
    // Leaving here rather than earlier puts the undisturbed round through the same checks.
    if (!reached) break;
    ASSERT_LT(n, 100000);
  }
}

}  // namespace
}  // namespace standin::test

namespace standin::test {
namespace {

TEST(ModuleDoorway, FailingEveryHostCallOfABmpSaveAndOpenLeavesNothingBehind) {
  LUMENVALE_REQUIRE_PLUGIN("BMP");
  Host& host = Module().Editor();
  TemporaryFolder folder;
  const Document original = Noise(ImageMode::RGB, 8, 13, 7);
  Document first = original;
  // One save and one open come before the snapshot, so anything the module keeps from its first
  // use is already counted in the balance.
  ASSERT_TRUE(Module().Save("BMP", first, folder / "ok.bmp", {"depth=24"}).Ok());
  ASSERT_TRUE(Module().Open("BMP", folder / "ok.bmp").run.Ok());
  const Harness::Balance balance = Module().Snapshot();
  for (bool saving : {true, false}) {
    for (int64_t n = 1;; ++n) {
      host.ResetCounts();
      host.switches.failServiceCall = n;
      Document doc = original;
      // Saving goes to x.bmp, so a failed save cannot damage ok.bmp, which the opening rounds and
      // the final check read. Success is not asserted, since what counts here is the balance.
      const bool ok = saving ? Module().Save("BMP", doc, folder / "x.bmp", {"depth=24"}).Ok()
                             : Module().Open("BMP", folder / "ok.bmp").run.Ok();
      const bool reached = host.Count().serviceCalls >= n;
      host.switches.failServiceCall = 0;
      EXPECT_EQ(Module().Snapshot(), balance) << (saving ? "saving" : "opening") << ", failing call " << n;
      (void)ok;
      if (!reached) break;
      ASSERT_LT(n, 100000);
    }
  }
  const OpenResult back = Module().Open("BMP", folder / "ok.bmp");
  ASSERT_TRUE(back.run.Ok());
  EXPECT_EQ(back.document.planes, original.planes);
}

}  // namespace
}  // namespace standin::test
