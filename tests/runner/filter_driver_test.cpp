/*
 * Runs a probe filter plug-in through the editor's host on small documents and checks what reaches
 * the planes. Key strings such as Tile=16 steer the plug-in, which inverts samples unless told to
 * Copy. A run changes the document it is given in place, so the tests hold an untouched copy to
 * compare with. The outcome comes back in the RunResult, while probe.Log() holds the counts of the
 * latest run and has to be read before the next one.
 */
#include <gtest/gtest.h>

#include "probe.h"
#include "support/harness.h"

namespace standin::test {
namespace {

// The value a sample is subtracted from to invert it. 16-bit samples run from 0 to 32768, not
// 65535, so 0 becomes 32768 and 32768 becomes 0.
double Top(int depth) { return depth == 16 ? 32768 : depth == 32 ? 1.0 : 255; }

// Inside the rectangle every sample is inverted, outside it nothing moved.
void ExpectInvertedInside(const Document& before, const Document& after, const Rect& rect) {
  for (int p = 0; p < before.PlaneCount(); ++p)
    for (int32_t y = 0; y < before.height; ++y)
      for (int32_t x = 0; x < before.width; ++x) {
        const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
        const double v = before.Get(p, x, y);
        // The 32-bit case subtracts in float, because the stored sample is a float. A difference
        // taken in double keeps bits that a float cannot hold, and the comparison below would then
        // fail.
        const double inverted = before.depth == 32 ? double(1.0f - float(v)) : Top(before.depth) - v;
        const double expected = inside ? inverted : v;
        // A failed ASSERT returns from this helper alone, so the calling test carries on with its
        // own checks.
        ASSERT_DOUBLE_EQ(after.Get(p, x, y), expected) << "plane " << p << " at " << x << "," << y;
      }
}

TEST(FilterDriver, CommitsEveryTileInsideTheFilterRectangleOnly) {
  Probe probe;
  // Left, top, right, bottom, with the last two exclusive: 90 - 7 = 83 wide and 61 - 5 = 56 high.
  // In tiles of 16 that makes 6 columns, the last 3 wide, and 4 rows, the last 8 high, so partial
  // tiles are covered too.
  const Rect rect{7, 5, 90, 61};
  for (int depth : {8, 16, 32}) {
    for (bool advanceFirst : {false, true}) {
      const Document before = Noise(ImageMode::RGB, depth, 100, 70, 1, depth);
      Document doc = before;
      RunOptions options;
      options.rect = rect;
      std::vector<std::string> keys = {"Tile=16"};
      if (advanceFirst) keys.push_back("AdvF");
      const RunResult run = probe.Run(doc, keys, options);
      ASSERT_TRUE(run.Ok()) << run.result;
      ExpectInvertedInside(before, doc, rect);
      EXPECT_EQ(probe.Log().tiles, 6 * 4) << "83 x 56 in tiles of 16";
      EXPECT_EQ(probe.Log().nullDeliveries, 0);
    }
  }
}

TEST(FilterDriver, EdgeModesReplicateOrClipRequestsBeyondTheImage) {
  Probe probe;
  for (const char* edge : {"Edge=-1", "Edge=-2"}) {
    const Document before = Noise(ImageMode::Grey, 8, 40, 30);
    Document doc = before;
    // Each output tile reads the input one pixel around it; at the image's border that lies outside.
    const RunResult run = probe.Run(doc, {"Tile=16", "Grow=1", "Copy", edge});
    ASSERT_TRUE(run.Ok()) << edge;
    EXPECT_EQ(doc.planes, before.planes) << edge;
    EXPECT_EQ(probe.Log().tiles, 3 * 2) << edge;
  }
}

TEST(FilterDriver, KeepsABufferWhoseRequestDidNotChange) {
  Probe probe;
  Document doc = Noise(ImageMode::RGB, 8, 64, 64);
  // 64 x 64 in tiles of 8 is 8 x 8 = 64 tiles, all served from one input buffer because the
  // request stays the same.
  ASSERT_TRUE(probe.Run(doc, {"Tile=8", "WhIn"}).Ok());
  EXPECT_EQ(probe.Log().tiles, 64);
  EXPECT_EQ(probe.Log().inputBuffers, 1) << "the whole input was asked for at every tile";
}

TEST(FilterDriver, AWholeOutputWrittenATileAtATimeIsCommittedWhole) {
  Probe probe;
  const Rect rect{3, 2, 45, 33};
  const Document before = Noise(ImageMode::RGB, 8, 50, 40);
  Document doc = before;
  RunOptions options;
  options.rect = rect;
  for (bool advanceFirst : {false, true}) {
    // Each pass needs a fresh copy, since inverting the first pass's result again would bring back
    // the original samples.
    doc = before;
    std::vector<std::string> keys = {"Tile=8", "WhOu"};
    if (advanceFirst) keys.push_back("AdvF");
    ASSERT_TRUE(probe.Run(doc, keys, options).Ok());
    ExpectInvertedInside(before, doc, rect);
    EXPECT_EQ(probe.Log().inputBuffers, 1);
  }
}

TEST(FilterDriver, AppliesTheSelectionWhenAutoMaskStaysOn) {
  Probe probe;
  // Black inverts to 255, so blending through the mask gives the mask's own values. For 128: x =
  // 32640 + 128 = 32768, and (32768 + 128) >> 8 = 128.
  Document doc = MakeDocument(ImageMode::Grey, 8, 4, 1);
  doc.planes[0] = {0, 0, 0, 0};
  doc.selection = std::vector<uint8_t>{0, 128, 255, 64};
  Document masked = doc;
  ASSERT_TRUE(probe.Run(masked, {}).Ok());
  // The blend of 255 over 0: x = M * 255 + 128, (x + (x >> 8)) >> 8.
  EXPECT_EQ(masked.planes[0], (std::vector<uint8_t>{0, 128, 255, 64}));

  Document unmasked = doc;
  ASSERT_TRUE(probe.Run(unmasked, {"NoAutoMask"}).Ok());
  // The filter rectangle is the selection's bounds, which leave out the first pixel.
  EXPECT_EQ(unmasked.planes[0], (std::vector<uint8_t>{0, 255, 255, 255}))
      << "a plug-in that blends itself gets no second blend";
}

TEST(FilterDriver, DeepMasksBlendByTheirOwnRule) {
  Probe probe;
  Document doc = MakeDocument(ImageMode::Grey, 16, 2, 1);
  // At 16 bits the blend is one rounded division by 255. Mask 128 gives 4194431 / 255 = 16448, and
  // mask 1 gives 32895 / 255 = 129, where leaving out the 127 would give 128.
  doc.selection = std::vector<uint8_t>{128, 1};
  ASSERT_TRUE(probe.Run(doc, {}).Ok());
  EXPECT_EQ(doc.Get(0, 0, 0), (128 * 32768 + 127) / 255);
  EXPECT_EQ(doc.Get(0, 1, 0), (1 * 32768 + 127) / 255);
}

TEST(FilterDriver, ReducedRatesDeliverButNeverCommit) {
  Probe probe;
  const Document before = Noise(ImageMode::RGB, 8, 50, 40);
  Document doc = before;
  ASSERT_TRUE(probe.Run(doc, {"Tile=16", "Rate=131072"}).Ok());
  EXPECT_EQ(doc.planes, before.planes);
  EXPECT_EQ(probe.Log().nullDeliveries, 0);
}

TEST(FilterDriver, FailuresLeaveTheDocumentAndCallFinishOnlyAfterContinue) {
  Probe probe;
  struct Case {
    const char* selector;
    int16_t code;
  };
  // FSel names the selector that fails and FCod its code. Selector 4 comes twice, as a positive
  // code has to end the run and be handed back just like a negative one.
  for (const Case& c :
       {Case{"FSel=2", -108}, Case{"FSel=3", -30900}, Case{"FSel=4", -128}, Case{"FSel=4", 1}, Case{"FSel=5", -50}}) {
    const Document before = Noise(ImageMode::Grey, 8, 20, 20);
    Document doc = before;
    const RunResult run = probe.Run(doc, {c.selector, "FCod=" + std::to_string(c.code)});
    EXPECT_EQ(run.result, c.code) << c.selector;
    // The digit follows the five characters of "FSel=", so this works for one-digit selectors.
    EXPECT_EQ(run.selector, c.selector[5] - '0');
    EXPECT_EQ(doc.planes, before.planes) << c.selector;
    EXPECT_FALSE(run.recorded);
  }
}

TEST(FilterDriver, RecordsTheDescriptorAndSetsTheBudgetBeforePrepare) {
  Probe probe;
  Document doc = Noise(ImageMode::Grey, 8, 20, 20);
  const RunResult run = probe.Run(doc, {"Tile=10", "Copy"});
  ASSERT_TRUE(run.Ok());
  // Has to be an ASSERT, because the next check dereferences run.recorded. Its Tils=4 is the tile
  // count, 20 x 20 in tiles of 10.
  ASSERT_TRUE(run.recorded);
  EXPECT_EQ(DescribeDescriptor(*run.recorded), "Tile=10 Oper=Copy Tils=4");
  EXPECT_EQ(probe.Log().maxSpaceAtPrepare, 0x7FFFFFFF);
}

TEST(FilterDriver, EveryFailedServiceCallEndsCleanlyAndTheNextRunWorks) {
  Probe probe;
  Host& host = probe.Editor();
  const Document before = Noise(ImageMode::RGB, 8, 33, 17);
  Document clean = before;
  // This undisturbed run supplies the expected planes and comes before the handle count is taken,
  // so handles that stay allocated after a first run belong to the baseline.
  ASSERT_TRUE(probe.Run(clean, {"Tile=8"}).Ok());
  const int64_t handles = host.Count().handles;
  // Fails service call 1, then 2, and so on, until a run makes fewer than n calls.
  for (int64_t n = 1;; ++n) {
    host.ResetCounts();
    host.switches.failServiceCall = n;
    Document doc = before;
    const RunResult run = probe.Run(doc, {"Tile=8"});
    // Has to be read before the second run below adds its own calls to the count.
    const bool reached = host.Count().serviceCalls >= n;
    host.switches.failServiceCall = 0;
    EXPECT_EQ(host.Count().handles, handles) << "call " << n;
    // A run may survive a failed call, but then its result must be complete. Otherwise the
    // document must be untouched.
    EXPECT_EQ(doc.planes, run.Ok() ? clean.planes : before.planes) << "call " << n;
    Document again = before;
    ASSERT_TRUE(probe.Run(again, {"Tile=8"}).Ok()) << "after failing call " << n;
    if (!reached) break;
    ASSERT_LT(n, 10000);
  }
}

TEST(FilterDriver, AnInterruptStopsAtTheNextAdvance) {
  Probe probe;
  // Already set when the run starts. The options hold a pointer to it, so it has to outlive the
  // run.
  std::atomic<bool> interrupt{true};
  const Document before = Noise(ImageMode::Grey, 8, 40, 40);
  Document doc = before;
  RunOptions options;
  options.interrupt = &interrupt;
  const RunResult run = probe.Run(doc, {"Tile=8", "AdvF"}, options);
  EXPECT_EQ(run.result, -128);
  EXPECT_EQ(doc.planes, before.planes);
}

TEST(FilterDriver, RefusesRectanglesOutsideTheImage) {
  Probe probe;
  Document doc = Noise(ImageMode::Grey, 8, 10, 10);
  RunOptions options;
  // Just the right edge is wrong, 11 in an image 10 wide. The refusal is an exception, not a
  // result code.
  options.rect = Rect{5, 5, 11, 8};
  EXPECT_THROW(probe.Run(doc, {}, options), std::invalid_argument);
}

}  // namespace
}  // namespace standin::test
