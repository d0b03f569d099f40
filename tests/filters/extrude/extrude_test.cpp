#include "filters/extrude/extrude.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <set>

#include "filters/fixture/filter_host.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::RunOptions;
using standin::test::Noise;

using Code = const char (&)[5];

fixture::Script Keys(int size, int depth, Code type, Code depthFrom, int seed = 1) {
  return {Integer("ExtS", size), Integer("ExtD", depth), Enum("ExtT", type), Enum("ExtR", depthFrom),
          Integer("FlRs", seed)};
}

// With four planes the level is scaled by the fourth: a fourth plane of 0 raises no block, so every front face
// stays in place and shows its own pixels. Planes beyond the fourth are carried along untouched.
TEST(Extrude, BlocksOfLevelZeroLeaveTheImageAsItIs) {
  for (const int planes : {4, 5}) {
    Image image = fixture::NoisyImage(131, 97, planes, 8, 4);
    for (int y = 0; y < 97; ++y) {
      for (int x = 0; x < 131; ++x) image.Set(x, y, 3, 0);
    }
    for (const int size : {2, 7, 30, 200}) {
      FilterHost host(image);
      ASSERT_EQ(host.Run(ExtrudeMain, Keys(size, 255, "Blks", "LvlB")), 0) << planes << " planes, size " << size;
      EXPECT_TRUE(host.result == image) << planes << " planes, size " << size;
    }
  }
}

// Runs Extrude through the stand-in editor with its size, depth, type, relief and seed, and more words.
bool RunExtrude(Document& doc, int size, int depth, const char* type, const char* relief, int seed = 1,
                std::vector<std::string> more = {}, RunOptions options = {}) {
  std::vector<std::string> words = {"ExtS=" + std::to_string(size), "ExtD=" + std::to_string(depth),
                                    std::string("ExtT=") + type, std::string("ExtR=") + relief,
                                    "FlRs=" + std::to_string(seed)};
  words.insert(words.end(), more.begin(), more.end());
  return standin::test::Module().Filter("Extrude", doc, words, options).Ok();
}

// On a flat colour every side face takes one of its four shades, blended only against the colour or another shade.
TEST(Extrude, FacesOfAFlatImageTakeTheirShades) {
  for (const bool pyramids : {false, true}) {
    Document doc = standin::MakeDocument(ImageMode::RGB, 8, 120, 90);
    for (int y = 0; y < 90; ++y) {
      for (int x = 0; x < 120; ++x) {
        doc.Set(0, x, y, 160);
        doc.Set(1, x, y, 96);
        doc.Set(2, x, y, 48);
      }
    }
    ASSERT_TRUE(RunExtrude(doc, 15, 80, pyramids ? "Pyrm" : "Blks", "Rndm", 77));
    std::set<int> values;
    for (int y = 0; y < 90; ++y) {
      for (int x = 0; x < 120; ++x) {
        const double v = doc.Get(0, x, y);
        values.insert(static_cast<int>(v));
        ASSERT_LE(v, pyramids ? 255 : 180) << x << ", " << y;  // blocks: 160 x 9 / 8 at most
        ASSERT_GE(v, pyramids ? 0 : 160 * 13 / 16 * 3 / 4) << x << ", " << y;
      }
    }
    if (!pyramids) {
      for (const int shade : {160 * 15 / 16, 160 * 7 / 8, 160 * 9 / 8, 160 * 13 / 16}) {
        EXPECT_TRUE(values.contains(shade)) << shade;
      }
    }
    EXPECT_GT(values.size(), 5u);
  }
}

// Grey 128 on 64 x 64, blocks of 16 at depth 64: the factor is 1 + 1.625 x 64 x 128 / 65536 = 1.203125, so the
// corner block's front moves to -7 (floor of -38.5 from the centre 32) and the block at 48 to 51. The faces turned
// to the centre take their shades: right 7/8, bottom 13/16, left 15/16, top 9/8.
TEST(Extrude, BlocksStandOutByTheirWorkedGeometry) {
  Document grey = standin::MakeDocument(ImageMode::Grey, 8, 64, 64);
  std::fill(grey.planes[0].begin(), grey.planes[0].end(), std::uint8_t{128});
  ASSERT_TRUE(RunExtrude(grey, 16, 64, "Blks", "LvlB"));
  struct Expect {
    int x, y, value;
  };
  for (const Expect& e : std::vector<Expect>{{4, 4, 128}, {10, 4, 112}, {4, 10, 104}, {49, 4, 120}, {4, 49, 144}}) {
    EXPECT_EQ(grey.Get(0, e.x, e.y), e.value) << e.x << ", " << e.y;
  }
}

// Odd pyramids on a large white picture widen their box by one beyond the first sizing; sides of 1 to 3 run too.
TEST(Extrude, OddPyramidsAndTinyRectanglesStayInTheirBuffers) {
  Document white = standin::MakeDocument(ImageMode::Grey, 8, 256, 256);
  std::fill(white.planes[0].begin(), white.planes[0].end(), std::uint8_t{255});
  ASSERT_TRUE(RunExtrude(white, 5, 10, "Pyrm", "LvlB"));
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {3, 1}, {2, 2}, {3, 3}}) {
    Document tiny = Noise(ImageMode::RGB, 8, w + 6, h + 6);
    RunOptions options;
    options.rect = standin::Rect{3, 3, 3 + w, 3 + h};
    ASSERT_TRUE(RunExtrude(tiny, 2, 255, "Pyrm", "Rndm", 1, {}, options)) << w << " x " << h;
  }
}

TEST(Extrude, WithIncompleteBlocksMaskedNothingOutsideChanges) {
  const Document image = Noise(ImageMode::RGB, 8, 160, 120, 0, 8);
  Document doc = image;
  RunOptions options;
  options.rect = standin::Rect{10, 6, 150, 116};  // 140 x 110, size 30: the last column and band reach past it
  ASSERT_TRUE(RunExtrude(doc, 30, 40, "Blks", "Rndm", 9, {"ExtM=true"}, options));
  int changed = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      const bool inside = x >= 10 && x < 150 && y >= 6 && y < 116;
      for (int p = 0; p < 3; ++p) {
        if (!inside) {
          ASSERT_EQ(doc.Get(p, x, y), image.Get(p, x, y)) << x << ", " << y;
        }
        changed += inside && doc.Get(p, x, y) != image.Get(p, x, y);
      }
    }
  }
  EXPECT_GT(changed, 1000);
}

// A fourth plane of 0 gives level 0: every apex stays at its square's centre and all four faces show; only the
// right one changes the colour, to 640/1020 of it.
TEST(Extrude, PyramidsOfLevelZeroShowAllFourFaces) {
  Image flat(40, 40, 4, 8);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      flat.Set(x, y, 0, 200);
      flat.Set(x, y, 1, 100);
      flat.Set(x, y, 2, 50);
    }
  }
  FilterHost host(flat);
  ASSERT_EQ(host.Run(ExtrudeMain, Keys(10, 200, "Pyrm", "LvlB")), 0);
  for (int by = 0; by < 40; by += 10) {
    for (int bx = 0; bx < 40; bx += 10) {
      EXPECT_EQ(host.result.Get(bx + 8, by + 5, 0), 200 * 640 / 1020) << bx << ", " << by;
      EXPECT_EQ(host.result.Get(bx + 8, by + 5, 1), 100 * 640 / 1020) << bx << ", " << by;
      EXPECT_EQ(host.result.Get(bx + 8, by + 5, 3), 0) << bx << ", " << by;
      for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 5}, {5, 1}, {5, 8}}) {
        EXPECT_EQ(host.result.Get(bx + x, by + y, 0), 200) << bx + x << ", " << by + y;
      }
    }
  }
}

TEST(Extrude, AScriptedSeedRepeatsItsRandomDepths) {
  const Image image = fixture::NoisyImage(150, 110, 3, 8, 2);
  FilterHost first(image);
  ASSERT_EQ(first.Run(ExtrudeMain, Keys(12, 60, "Blks", "Rndm", 4321)), 0);
  EXPECT_FALSE(first.result == image);
  FilterHost second(image);
  ASSERT_EQ(second.Run(ExtrudeMain, first.written), 0);
  EXPECT_TRUE(second.result == first.result);
  FilterHost other(image);
  ASSERT_EQ(other.Run(ExtrudeMain, Keys(12, 60, "Blks", "Rndm", 4322)), 0);
  EXPECT_FALSE(other.result == first.result);
  ASSERT_FALSE(first.written.empty());
  EXPECT_EQ(first.written.back().key, abi::MakeFourCC("FlRs"));
  EXPECT_EQ(first.written.back().value, 4321);
}

TEST(Extrude, AbortStopsTheRunAndOtherSelectorsAreRefused) {
  FilterHost host(fixture::NoisyImage(100, 200, 3, 8));
  host.abortAtQuery = 2;
  EXPECT_EQ(host.Run(ExtrudeMain, Keys(10, 30, "Blks", "Rndm")), 1);
  EXPECT_EQ(host.Call(ExtrudeMain, 9), -30100);
}

TEST(ExtrudeModule, EveryKeyRunsAndTheRecordReplays) {
  LUMENVALE_REQUIRE_PLUGIN("Extrude");
  auto& h = standin::test::Module();
  const std::vector<std::vector<std::string>> keys = {
      {"ExtS=17", "ExtD=70", "ExtT=Pyrm", "ExtR=Rndm"},
      {"ExtS=9", "ExtD=200", "ExtT=Blks", "ExtR=LvlB", "ExtF=true"},
      {"ExtS=40", "ExtD=30", "ExtT=Blks", "ExtR=Rndm", "ExtM=true"},
  };
  for (const auto& words : keys) {
    const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, 8, 210, 170, 0, 6);
    standin::Document doc = original;
    const auto run = h.Filter("Extrude", doc, words);
    ASSERT_TRUE(run.Ok()) << words[0] << " " << run.result;
    EXPECT_FALSE(doc.planes == original.planes) << words[0];
    standin::Document again = original;
    ASSERT_TRUE(h.Replay("Extrude", again, run.recorded).Ok());
    EXPECT_TRUE(again.planes == doc.planes) << words[0];
  }
}

}  // namespace
}  // namespace Project
