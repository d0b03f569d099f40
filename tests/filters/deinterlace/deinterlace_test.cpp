#include "filters/deinterlace/deinterlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "filters/fixture/filter_host.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using standin::Document;
using standin::ImageMode;
using standin::RunOptions;
using standin::test::Module;
using standin::test::Noise;

// The kernel (-1, 6, 6, -1) / 10 with +5 before the division, clamped to the depth; floats average the middle two.
double Kernel(double a, double b, double c, double d, int depth) {
  if (depth == 32) return static_cast<float>((static_cast<float>(b) + static_cast<float>(c)) * 0.5f);
  const double top = depth == 8 ? 255 : 32768;
  return std::clamp(std::trunc((5 - a + 6 * (b + c) - d) / 10), 0.0, top);
}
double Average(double a, double b, int depth) {
  if (depth == 32) return static_cast<float>((static_cast<float>(a) + static_cast<float>(b)) * 0.5f);
  return std::floor((a + b + 1) / 2);
}

struct Case {
  const char* eliminate;
  const char* create;
};

// Runs De-Interlace through the stand-in editor.
bool Deinterlace(Document& doc, const Case& c, RunOptions options = {}) {
  return Module()
      .Filter("Deinterlace", doc, {std::string("IntE=") + c.eliminate, std::string("IntC=") + c.create}, options)
      .Ok();
}

// Rows of the filter rectangle, away from its bottom, as a few lines of arithmetic on the original rows.
double Expected(const Case& c, const Document& in, int x, int top, int r, int p, int depth) {
  auto o = [&](int row) { return in.Get(p, x, top + row); };
  const bool odd = std::strcmp(c.eliminate, "ElmO") == 0;
  if (std::strcmp(c.create, "CrtD") == 0) return odd ? o(r | 1) : o(r & ~1);
  const bool kept = (r % 2 == 1) == odd;
  if (kept) return o(r);
  if (odd && r <= 1) return o(1);
  if (r <= 2) return Average(o(r - 1), o(r + 1), depth);
  return Kernel(o(r - 3), o(r - 1), o(r + 1), o(r + 3), depth);
}

TEST(Deinterlace, EveryFieldChoiceAtEveryDepthFollowsTheRowFormulas) {
  const Case cases[] = {{"ElmO", "CrtD"}, {"ElmE", "CrtD"}, {"ElmO", "CrtI"}, {"ElmE", "CrtI"}};
  for (const int depth : {8, 16, 32}) {
    for (const Case& c : cases) {
      const Document original = Noise(ImageMode::RGB, depth, 40, 70, 0, 7);
      Document doc = original;
      RunOptions options;
      options.rect = standin::Rect{5, 3, 37, 66};  // moved off the corner: 32 x 63
      ASSERT_TRUE(Deinterlace(doc, c, options));
      for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 40; ++x) {
          for (int p = 0; p < 3; ++p) {
            const bool inside = x >= 5 && x < 37 && y >= 3 && y < 66;
            const int r = y - 3;
            if (inside && r + 4 >= 63) continue;  // the bottom edge has its own test
            const double want = inside ? Expected(c, original, x, 3, r, p, depth) : original.Get(p, x, y);
            ASSERT_EQ(doc.Get(p, x, y), want)
                << c.eliminate << c.create << " depth " << depth << " at " << x << ", " << y << " plane " << p;
          }
        }
      }
    }
  }
}

// Worked by hand from the band rules: the missing kept rows repeat the last one, and the later write stands.
TEST(Deinterlace, BottomRowsRepeatTheLastKeptRow) {
  const double rows[] = {10, 200, 30, 250, 50};
  struct Worked {
    Case choice;
    double result[5];
  } const worked[] = {
      {{"ElmE", "CrtI"}, {10, 20, 30, 42, 52}},
      {{"ElmO", "CrtI"}, {200, 200, 225, 250, 255}},  // the kernel clamps at 255
      {{"ElmO", "CrtD"}, {200, 200, 250, 250, 50}},   // an odd count leaves the last row
      {{"ElmE", "CrtD"}, {10, 10, 30, 30, 50}},
  };
  for (const Worked& w : worked) {
    Document doc = standin::MakeDocument(ImageMode::Grey, 8, 1, 5);
    for (int y = 0; y < 5; ++y) doc.Set(0, 0, y, rows[y]);
    ASSERT_TRUE(Deinterlace(doc, w.choice));
    for (int y = 0; y < 5; ++y) {
      EXPECT_EQ(doc.Get(0, 0, y), w.result[y]) << w.choice.eliminate << w.choice.create << y;
    }
  }
}

TEST(Deinterlace, SixteenBitKernelCeilingIs32768AndNegativesClampToZero) {
  Document doc = standin::MakeDocument(ImageMode::Grey, 16, 2, 8);
  const double bright = 32768, dark = 0;
  for (int y = 0; y < 8; ++y) {
    doc.Set(0, 0, y, y == 2 || y == 4 ? bright : dark);  // a bright pair around row 3
    doc.Set(0, 1, y, y == 0 || y == 6 ? bright : dark);  // bright outer rows only
  }
  ASSERT_TRUE(Deinterlace(doc, {"ElmE", "CrtI"}));
  EXPECT_EQ(doc.Get(0, 0, 3), 32768);  // 12 x 32768 / 10 is beyond the ceiling
  EXPECT_EQ(doc.Get(0, 1, 3), 0);      // (5 - 2 x 32768) / 10 is negative
}

TEST(Deinterlace, ReportsProgressOverEveryPlaneAndStopsOnAbort) {
  FilterHost host(fixture::NoisyImage(16, 20, 3, 8));
  ASSERT_EQ(host.Run(DeinterlaceMain, {Enum("IntE", "ElmE"), Enum("IntC", "CrtD")}), 0);
  EXPECT_EQ(host.progressCalls, 3 * 10);  // ten bands of two rows in each plane

  FilterHost stopped(fixture::NoisyImage(16, 20, 3, 8));
  stopped.abortAtQuery = 2;
  EXPECT_EQ(stopped.Run(DeinterlaceMain, {}), 1);

  FilterHost failed(fixture::NoisyImage(16, 20, 1, 8));
  failed.failAdvanceAt = 3;
  failed.advanceFailure = -50;
  EXPECT_EQ(failed.Run(DeinterlaceMain, {}), -50);
}

TEST(Deinterlace, DescriptorWritesBothChoicesAndReplays) {
  FilterHost host(fixture::NoisyImage(20, 30, 1, 8));
  ASSERT_EQ(host.Run(DeinterlaceMain, {Enum("IntE", "ElmE"), Enum("IntC", "what")}), 0);
  ASSERT_EQ(host.written.size(), 2u);
  EXPECT_EQ(host.written[0].key, abi::MakeFourCC("IntE"));
  EXPECT_EQ(host.written[0].value, abi::MakeFourCC("ElmE"));
  EXPECT_EQ(host.written[1].value, abi::MakeFourCC("CrtI"));  // unknown codes interpolate
  FilterHost replay(fixture::NoisyImage(20, 30, 1, 8));
  ASSERT_EQ(replay.Run(DeinterlaceMain, host.written), 0);
  EXPECT_TRUE(replay.result == host.result);
  EXPECT_EQ(host.Call(DeinterlaceMain, 6), -30100);
}

}  // namespace
}  // namespace Project
