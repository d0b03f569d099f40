#include "filters/smartblur/smart_blur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/smartblur/smart_blur_core.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Float;
using standin::Document;
using standin::ImageMode;
using standin::test::Module;
using standin::test::Noise;

// Takes the sides in left, top, right, bottom order, while abi::Rect16 is filled top first. The
// casts narrow to 16 bits, so coordinates must stay within -32768 to 32767.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

TEST(SmartBlur, WorkedConstantsOfRadius3Threshold25) {
  const SmartBlurConstants c = SmartBlurConstantsOf(3.0f, 25.0f, 3);
  EXPECT_FLOAT_EQ(c.fidelityScale, 937.5f);
  // The expected value is rounded to seven decimals, which alone can put it off by 5e-8, so the
  // tolerance cannot be much tighter.
  EXPECT_NEAR(c.relaxation, 0.0322557f, 1e-7);
  EXPECT_EQ(c.fidelity, 2113);
  EXPECT_EQ(c.activityLimit, 524288);
  EXPECT_EQ(c.edgeLimit, 313);
  // Each scale is a quarter of the one before. The linear part widens as the scale falls (53, 103,
  // 181) while the end draws in (1986, 1032, 588), so a change that moves both the same way fails
  // here.
  const struct {
    float scale;
    std::int32_t linear, end;
  } scales[] = {{1.0f, 53, 1986}, {0.25f, 103, 1032}, {0.0625f, 181, 588}};
  for (const auto& s : scales) {
    const SmartBlurReach reach = SmartBlurReachAt(3.0f, c, s.scale);
    EXPECT_EQ(reach.linear, s.linear) << s.scale;
    EXPECT_EQ(reach.end, s.end) << s.scale;
  }
  // A larger threshold reaches further.
  EXPECT_GT(SmartBlurReachAt(3.0f, SmartBlurConstantsOf(3.0f, 100.0f, 3), 1.0f).end, 1986);
}

// Runs Smart Blur through the stand-in editor.
bool Blur(Document& doc, const std::vector<std::string>& keys) { return Module().Filter("SmartBlur", doc, keys).Ok(); }

// Every sample of every plane gets the same byte, so value must lie in 0 to 255 or the cast wraps
// it.
Document FlatDocument(int width, int height, ImageMode mode, int value) {
  Document doc = standin::MakeDocument(mode, 8, width, height);
  for (auto& plane : doc.planes) std::fill(plane.begin(), plane.end(), static_cast<std::uint8_t>(value));
  return doc;
}

// At radius 0.1 no scale runs; only the outer rows are replaced by their neighbours, also over several strips.
TEST(SmartBlur, TinyRadiusOnlyCopiesTheOuterRows) {
  const Document original = Noise(ImageMode::RGB, 8, 40, 600);
  Document doc = original;
  ASSERT_TRUE(Blur(doc, {"Rds =0.1", "Thsh=50"}));
  for (int y = 0; y < 600; ++y) {
    // Row 0 is expected to hold row 1, row 599 to hold row 598, and each row between to hold
    // itself. On noise, a row wrongly replaced where two strips meet would show as a mismatch.
    const int from = y == 0 ? 1 : y == 599 ? 598 : y;
    for (int x = 0; x < 40; ++x) {
      for (int p = 0; p < 3; ++p) ASSERT_EQ(doc.Get(p, x, y), original.Get(p, x, from)) << x << ", " << y;
    }
  }
}

// Without any difference between pixels there is nothing to smooth and no edge to mark: normal and
// overlay must give back 77, and edge-only must be 0 throughout.
TEST(SmartBlur, FlatImagesSurviveNormalAndOverlayAndTurnBlackUnderEdgeOnly) {
  const struct {
    const char* mode;
    int want;
  } modes[] = {{"SBMN", 77}, {"SBMO", 77}, {"SBME", 0}};
  for (const auto& m : modes) {
    Document doc = FlatDocument(70, 300, ImageMode::RGB, 77);
    ASSERT_TRUE(Blur(doc, {"Rds =6", "SmBQ=SBQH", std::string("SmBM=") + m.mode}));
    for (const auto& plane : doc.planes) {
      for (const std::uint8_t b : plane) ASSERT_EQ(b, m.want) << m.mode;
    }
  }
}

// A step between two flat halves: the edge mask marks the rows beside it, never the last row or column.
TEST(SmartBlur, EdgeOnlyDrawsTheStepInWhite) {
  Document doc = FlatDocument(30, 20, ImageMode::Grey, 40);
  for (int y = 10; y < 20; ++y) {
    // Rows 0 to 9 stay at 40 and rows 10 to 19 become 220, so the step lies between rows 9 and 10.
    for (int x = 0; x < 30; ++x) doc.Set(0, x, y, 220);
  }
  ASSERT_TRUE(Blur(doc, {"Rds =2", "Thsh=10", "SmBM=SBME"}));
  for (int x = 0; x < 29; ++x) EXPECT_EQ(doc.Get(0, x, 9), 255) << x;
  for (int y = 0; y < 20; ++y) {
    EXPECT_EQ(doc.Get(0, 29, y), 0);
    // Rows 8 and 10 touch the marked row and are left open apart from their last column;
    // everything further from the step must be black.
    if (y < 8 || y > 10) {
      for (int x = 0; x < 30; ++x) ASSERT_EQ(doc.Get(0, x, y), 0) << x << ", " << y;
    }
  }
}

// Standard deviation of plane 0, as the root of the mean square less the squared mean. x1 and y1
// are exclusive, and the area must hold a pixel, or the division by n = 0 gives NaN.
double Spread(const Document& image, int x0, int y0, int x1, int y1) {
  double sum = 0, squares = 0, n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double v = image.Get(0, x, y);
      sum += v;
      squares += v * v;
      ++n;
    }
  }
  return std::sqrt(squares / n - (sum / n) * (sum / n));
}

TEST(SmartBlur, SmoothsNoiseButKeepsAStrongEdge) {
  Document image = standin::MakeDocument(ImageMode::Grey, 8, 120, 80);
  std::uint32_t state = 12345;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) {
      state = state * 1103515245u + 12345u;
      // The noise runs from -8 to 8, so the left half holds 42 to 58 and the right half 192 to
      // 208, and no clamping is needed.
      image.Set(0, x, y, (x < 60 ? 50 : 200) + static_cast<int>((state >> 16) % 17) - 8);
    }
  }
  Document doc = image;
  ASSERT_TRUE(Blur(doc, {"Rds =5", "Thsh=30", "SmBQ=SBQM", "SmBM=SBMN"}));
  // The measured area ends ten columns short of the step at column 60, so the spread counts noise
  // and not the edge.
  EXPECT_LT(Spread(doc, 10, 10, 50, 70), Spread(image, 10, 10, 50, 70) / 2);
  for (int y = 5; y < 75; ++y) {
    // Columns 57 and 62 lie close on either side of the step. The limits 70 and 180 sit only 12
    // levels beyond the noise's own extremes, 58 and 192, so an edge that bleeds across fails.
    EXPECT_LT(doc.Get(0, 57, y), 70);
    EXPECT_GT(doc.Get(0, 62, y), 180);
  }
}

bool SamePlanes(const Document& a, const Document& b) {
  for (int p = 0; p < a.PlaneCount(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return a.PlaneCount() == b.PlaneCount();
}

// Unlike in taller images, the outer rows must not copy here: a single row has no neighbour, and
// two rows would take each other's values.
TEST(SmartBlur, OneRowAndTwoRowsComeBackUnchanged) {
  for (const auto& size : {std::pair{40, 1}, std::pair{30, 2}}) {
    const Document original = Noise(ImageMode::RGB, 8, size.first, size.second);
    Document doc = original;
    ASSERT_TRUE(Blur(doc, {"Rds =4", "SmBM=SBMN"}));
    EXPECT_TRUE(SamePlanes(doc, original)) << size.first << " x " << size.second;
  }
}

// A single column has no pixel to sweep, but its outer rows still copy their neighbours, it has no column to mark
// an edge against, and edge-only still clears it.
TEST(SmartBlur, OneColumnCopiesItsOuterRowsAndTurnsBlackUnderEdgeOnly) {
  for (const char* mode : {"SBMN", "SBMO", "SBME"}) {
    const Document original = Noise(ImageMode::RGB, 8, 1, 40);
    Document doc = original;
    ASSERT_TRUE(Blur(doc, {"Rds =4", "Thsh=5", std::string("SmBM=") + mode}));
    // Going through string_view compares the text; comparing the bare pointer with a literal would
    // compare addresses.
    const bool black = std::string_view(mode) == "SBME";
    for (int y = 0; y < 40; ++y) {
      const int from = y == 0 ? 1 : y == 39 ? 38 : y;
      for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(doc.Get(p, 0, y), black ? 0 : original.Get(p, 0, from)) << mode << " row " << y;
      }
    }
  }
}

TEST(SmartBlur, ThinBudgetsGiveOutOfMemory) {
  FilterHost host(fixture::NoisyImage(200, 50, 3, 8));
  // The run is stepped by hand instead of with Run, so that the budget can shrink after the
  // opening calls and before the first call with selector 4. Selector 5 still follows the failure
  // to close the run.
  ASSERT_EQ(host.Begin(SmartBlurMain, {}, 2), 0);
  host.record.bufferSpace = 2 * 65536;  // room for no strip of two rows
  host.Advance();
  EXPECT_EQ(host.Call(SmartBlurMain, 4), -108);
  host.Call(SmartBlurMain, 5);
}

TEST(SmartBlur, KeysArePinnedWrittenAndReplayed) {
  FilterHost host(fixture::NoisyImage(60, 50, 3, 8));
  host.filterRect = Rect(5, 4, 55, 46);
  ASSERT_EQ(
      host.Run(SmartBlurMain, {Float("Rds ", 500), Float("Thsh", 0.01), Enum("SmBQ", "what"), Enum("SmBM", "SBMO")}),
      0);
  ASSERT_EQ(host.written.size(), 4u);
  // Radius 500 is pinned to 100 and threshold 0.01 to 0.1, both written as 16.16 fixed point. 100
  // is exact there, but 0.1 would be 6553.6 steps, hence the tolerance on the threshold. The
  // unknown quality comes back as SBQL.
  EXPECT_EQ(host.written[0].value, 100 * 65536);
  EXPECT_NEAR(host.written[1].value / 65536.0, 0.1, 1e-4);
  EXPECT_EQ(host.written[2].value, abi::MakeFourCC("SBQL"));
  EXPECT_EQ(host.written[3].value, abi::MakeFourCC("SBMO"));
  // Image takes column, row, plane, unlike Document, which takes the plane first. Row 2 lies above
  // the filter rectangle, whose top is 4.
  for (int x = 0; x < 60; ++x) EXPECT_EQ(host.result.Get(x, 2, 1), host.original.Get(x, 2, 1));  // outside
  FilterHost replay(fixture::NoisyImage(60, 50, 3, 8));
  replay.filterRect = Rect(5, 4, 55, 46);
  // Values that are already pinned must pass through unchanged, so the written keys alone have to
  // reproduce the same pixels.
  ASSERT_EQ(replay.Run(SmartBlurMain, host.written), 0);
  EXPECT_TRUE(replay.result == host.result);
}

TEST(SmartBlur, AbortAndFailedStripsEndTheRun) {
  FilterHost stopped(fixture::NoisyImage(50, 40, 1, 8));
  stopped.abortAtQuery = 1;
  EXPECT_EQ(stopped.Run(SmartBlurMain, {}), -128);
  FilterHost failed(fixture::NoisyImage(50, 40, 1, 8));
  failed.failAdvanceAt = 2;
  // The host's own failure code has to come out of the run as it is, not replaced by a general
  // one.
  failed.advanceFailure = -36;
  EXPECT_EQ(failed.Run(SmartBlurMain, {}), -36);
  FilterHost none(fixture::NoisyImage(50, 40, 1, 8));
  none.offerAdvanceState = false;
  EXPECT_EQ(none.Run(SmartBlurMain, {}), -30900);
}

// A tall image runs as several strips, which go to the workers in bands: every strip, and the row that two
// neighbours share, comes out as when one thread runs the strips in turn, in every mode.
TEST(SmartBlurThreads, StripsSpreadOverWorkersGiveTheBytesOfOneWorker) {
  const fixture::ScriptValue modes[] = {Enum("SmBM", "SBMN"), Enum("SmBM", "SBMO"), Enum("SmBM", "SBME")};
  for (const fixture::ScriptValue& mode : modes) {
    auto run = [&](int workers) {
      OverrideProcessorCount(workers);
      FilterHost host(fixture::NoisyImage(37, 1100, 3, 8, 3));
      const std::int16_t result = host.Run(SmartBlurMain, {Float("Rds ", 6), Float("Thsh", 20), mode});
      // The override outlives this call, so it is put back to 0 before the result is checked and
      // before any other test runs.
      OverrideProcessorCount(0);
      EXPECT_EQ(result, 0) << "mode " << mode.value << " with " << workers << " workers";
      return host.result;
    };
    const fixture::Image one = run(1);
    EXPECT_TRUE(run(2) == one) << "mode " << mode.value << ": two workers differ from one";
    EXPECT_TRUE(run(5) == one) << "mode " << mode.value << ": five workers differ from one";
  }
}

}  // namespace
}  // namespace Project
