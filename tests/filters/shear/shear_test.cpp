#include "filters/shear/shear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::Script;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::test::Coordinates;
using standin::test::Module;
using standin::test::Noise;
using Points = std::vector<std::pair<double, double>>;

constexpr std::int16_t kSilent = 2;
constexpr std::int16_t kShowDialog = 1;

fixture::ScriptValue Areas(const char* code) {
  char name[5] = {};
  std::memcpy(name, code, 4);
  return fixture::ScriptValue{abi::MakeFourCC("UndA"), abi::MakeFourCC("enum"), abi::MakeFourCC(name),
                              abi::MakeFourCC("UndA")};
}

Script ShearScript(const Points& points, const char* areas, int first, int last) {
  Script script;
  fixture::AppendPoints(script, "ShrP", points);
  script.push_back(Areas(areas));
  script.push_back(Integer("ShrS", first));
  script.push_back(Integer("ShrE", last));
  return script;
}

const Points kStraight{{0, 1}, {0, 128}};  // NOLINT(cert-err58-cpp)

// Runs Shear through the editor with its keys as the command line gives them and the editor's interpolation set
// to nearest neighbour; the host's choice is put back after.
bool RunShear(Document& doc, const Points& points, const char* areas, int first, int last) {
  std::ostringstream list;
  for (std::size_t i = 0; i < points.size(); ++i) list << (i ? ":" : "") << points[i].first << "," << points[i].second;
  auto keys = Module().Keys("Shear", {"ShrP=" + list.str(), std::string("UndA=") + areas,
                                      "ShrS=" + std::to_string(first), "ShrE=" + std::to_string(last)});
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = InterpolationMethod::Nearest;
  const bool ok = Module().Replay("Shear", doc, keys).Ok();
  properties.interpolation = kept;
  return ok;
}

TEST(Shear, DefaultCurveReturnsTheImageByteForByteOverSeveralBands) {
  for (const int depth : {8, 16, 32}) {
    for (const char* areas : {"WrpA", "RptE"}) {
      FilterHost host(fixture::NoisyImage(5000, 110, 3, depth));
      host.filterRect = abi::Rect16{3, 7, 3 + 100, 7 + 4990};  // bands of 32 rows
      ASSERT_EQ(host.Run(ShearMain, ShearScript(kStraight, areas, 0, 1)), 0);
      EXPECT_TRUE(host.result == host.original) << depth << " " << areas;
      EXPECT_GE(host.committedTiles.size(), 4u);
    }
  }
}

// Heights that divide 128 sample the box curve at its last row, 128.
TEST(Shear, ShortImagesSampleTheBoxCurveAndStayExact) {
  for (const int height : {1, 2, 4, 8, 16, 32, 64, 100, 127}) {
    const Document original = Noise(ImageMode::Grey, 8, 40, height);
    Document doc = original;
    ASSERT_TRUE(RunShear(doc, kStraight, "RptE", 0, 1)) << height;
    EXPECT_TRUE(doc.planes[0] == std::vector<std::uint8_t>(original.planes[0].begin(), original.planes[0].end()))
        << height;
  }
}

// (0, 1) to (64, 128): the bottom row moves half the height to the right, the rows in between linearly less.
TEST(Shear, StraightSlopeMovesTheBottomRowHalfTheHeight) {
  constexpr int kWidth = 300, kHeight = 160;
  Document doc = Coordinates(kWidth, kHeight);
  ASSERT_TRUE(RunShear(doc, {{0, 1}, {64, 128}}, "RptE", 0, 1));
  double worst = 0;
  for (int y = 0; y < kHeight; ++y) {
    const double shift = kHeight / 2.0 * y / (kHeight - 1);
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_EQ(doc.Get(1, x, y), y);  // rows never move
      const double source = x - shift;
      if (source < 1 || source > kWidth - 2) continue;
      worst = std::max(worst, std::abs(doc.Get(0, x, y) - source));
    }
  }
  EXPECT_LT(worst, 0.01);
}

// The spline's 2 is 131070, so a constant offset comes out a hair short of whole pixels.
TEST(Shear, ConstantOffsetWrapsOrRepeatsTheEdge) {
  constexpr int kWidth = 90, kHeight = 128;  // 20 box units are 20 pixels here
  for (const char* areas : {"WrpA", "RptE"}) {
    Document doc = Coordinates(kWidth, kHeight);
    ASSERT_TRUE(RunShear(doc, {{20, 1}, {20, 128}}, areas, 0, 1));
    const bool wrap = std::strcmp(areas, "WrpA") == 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (x >= 18 && x <= 21) continue;  // the seam, where the cubic reaches over the edge
        const double source = wrap ? (x - 20 + kWidth) % kWidth : std::max(x - 20, 0);
        ASSERT_NEAR(doc.Get(0, x, y), source, 0.01) << areas << " " << x << ", " << y;
      }
    }
  }
}

// A spline segment over 30000 rows is 30000 x 65536 long in 16.16, beyond 32 bits.
TEST(Shear, TallImagesKeepTheSplineIn64Bits) {
  constexpr int kHeight = 30000;
  FilterHost host(Image(1, kHeight, 1, 8));
  ASSERT_EQ(host.Begin(ShearMain, ShearScript({{0, 1}, {64, 128}}, "RptE", 0, 1), kSilent), 0);
  const ShearEngine& engine = *CurrentShearEngine();
  for (const int row : {0, 1000, 15000, 29999}) {
    const double want = -(kHeight / 2.0) * row / (kHeight - 1);
    EXPECT_NEAR(engine.displacement[static_cast<std::size_t>(row) + 1] / 65536.0, want, 0.5) << row;
  }
  EXPECT_EQ(host.Call(ShearMain, 5), 0);
}

TEST(Shear, BandsHoldAbout262144Pixels) {
  for (const auto& [width, band] : {std::pair{4095, 64}, std::pair{4096, 32}, std::pair{100, 100}}) {
    FilterHost host(Image(width, 100, 1, 8));
    ASSERT_EQ(host.Begin(ShearMain, ShearScript(kStraight, "WrpA", 0, 1), kSilent), 0);
    EXPECT_EQ(CurrentShearEngine()->bandHeight, band) << width;
    EXPECT_EQ(host.record.outRect.bottom - host.record.outRect.top, band) << width;
    EXPECT_EQ(host.Call(ShearMain, 5), 0);
  }
}

TEST(Shear, PointsThatCannotMakeACurveAreRefusedAtPrepare) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    Points points;
    int first, last, height;
  };
  const Case cases[] = {
      {"one point", {{0, 1}}, 0, 0, 200},
      {"first not before last", {{0, 1}, {5, 60}, {0, 128}}, 2, 1, 200},
      {"negative position", {{0, -3}, {0, 128}}, 0, 1, 200},
      {"not a number", {{0, 1}, {0, nan}}, 0, 1, 200},
      {"not increasing", {{0, 1}, {3, 90}, {0, 90}}, 0, 2, 200},
      {"beyond the box on a short image", {{0, 1}, {0, 200}}, 0, 1, 100},
  };
  for (const Case& c : cases) {
    FilterHost host(fixture::NoisyImage(30, c.height, 1, 8));
    EXPECT_EQ(host.Run(ShearMain, ShearScript(c.points, "WrpA", c.first, c.last)), -50) << c.what;
    EXPECT_TRUE(host.result == host.original) << c.what;
  }
  // Tall enough, positions beyond 128 only rescale the curve.
  FilterHost tall(fixture::NoisyImage(30, 200, 1, 8));
  EXPECT_EQ(tall.Run(ShearMain, ShearScript({{0, 1}, {0, 200}}, "WrpA", 0, 1)), 0);
}

// 60 points are cut to 50; a last point of 59 is pinned to 49.
TEST(Shear, LongScriptsAreCutAndTheirIndicesPinned) {
  Points points;
  for (int i = 0; i < 60; ++i) points.emplace_back(i % 2 ? 4 : -4, 1 + 2 * i);
  FilterHost host(fixture::NoisyImage(60, 150, 1, 8));
  ASSERT_EQ(host.Run(ShearMain, ShearScript(points, "WrpA", 0, 59)), 0);
  ShearParams stored{};
  std::memcpy(&stored, *host.record.parameters, sizeof stored);
  EXPECT_EQ(stored.count, 50);
  EXPECT_EQ(stored.last, 49);
  EXPECT_FALSE(host.result == host.original);
  int written = 0;
  for (const auto& entry : host.written) {
    double h = 0, v = 0;
    if (fixture::ReadPoint(entry, &h, &v)) ++written;
  }
  EXPECT_EQ(written, 50);
}

TEST(ShearThreads, SameBytesForAnyWorkerCountAndTheDescriptorReplaysIt) {
  const Image image = fixture::NoisyImage(200, 300, 3, 8);
  const Script script = ShearScript({{0, 1}, {30, 40}, {-25, 90}, {10, 128}}, "WrpA", 0, 3);
  auto run = [&](int workers, const Script& s, std::int16_t services = 4) {
    OverrideProcessorCount(workers);
    FilterHost host(image);
    host.imageServicesVersion = services;
    EXPECT_EQ(host.Run(ShearMain, s), 0);
    OverrideProcessorCount(0);
    return std::pair{host.result, host.written};
  };
  const auto [one, written] = run(1, script);
  EXPECT_FALSE(one == image);
  EXPECT_TRUE(run(3, script).first == one);
  EXPECT_TRUE(run(700, script).first == one);
  EXPECT_TRUE(run(2, written).first == one);
  EXPECT_TRUE(run(2, script, 3).first == one);  // one plane at a time
}

TEST(Shear, CancelledDialogAnswersOneAndChangesNothing) {
  FilterHost host(fixture::NoisyImage(400, 300, 3, 8));
  EXPECT_EQ(host.Run(ShearMain, ShearScript(kStraight, "WrpA", 0, 1), kShowDialog), 1);
  EXPECT_TRUE(host.result == host.original);
  EXPECT_GE(host.record.outRect.top, host.record.outRect.bottom);
}

TEST(Shear, InsertedPointsKeepTheirOrder) {
  FilterHost host(fixture::NoisyImage(64, 64, 1, 8));
  ASSERT_EQ(host.Run(ShearMain, ShearScript(kStraight, "WrpA", 0, 1)), 0);
  ShearEngine& engine = *CurrentShearEngine();
  engine.count = 2;
  engine.first = 0;
  engine.last = 1;
  engine.vertical[0] = 1;
  engine.vertical[1] = 128;
  engine.horizontal[0] = engine.horizontal[1] = 0;
  engine.curveBoxOrigin = 10;
  std::int16_t remembered = -1;
  ASSERT_TRUE(ShearInsertPoint(&engine, 80, 74, &remembered));  // box row 64, 16 to the right
  EXPECT_EQ(remembered, 1);
  EXPECT_EQ(engine.count, 3);
  EXPECT_EQ(engine.last, 2);
  EXPECT_EQ(engine.vertical[1], 64);
  EXPECT_EQ(engine.horizontal[1], 16 * 65536);
  EXPECT_EQ(engine.vertical[2], 128);
  EXPECT_NEAR(engine.boxCurve[64] / 65536.0, 16, 0.01);
  EXPECT_FALSE(ShearInsertPoint(&engine, 80, 5, &remembered));  // above the box
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// The engine leaves the mask to the host, which blends the unselected half back.
TEST(Shear, UnselectedPixelsStayAndAutoMaskIsLeftOn) {
  fixture::FilterHost host(fixture::NoisyImage(120, 140, 3, 8));
  fixture::SelectRightHalf(host);
  ASSERT_EQ(host.Run(ShearMain, ShearScript({{0, 1}, {40, 128}}, "WrpA", 0, 1)), 0);
  EXPECT_TRUE(host.record.autoMask);
  EXPECT_GT(fixture::ChangesInTheSelectedHalf(host), 1000);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

TEST(Shear, UnknownSelectorsAndMissingServicesAreRefused) {
  fixture::FilterHost host(fixture::NoisyImage(30, 30, 1, 8));
  EXPECT_EQ(host.Call(ShearMain, 6), -30100);
  host.offerAdvanceState = false;
  EXPECT_EQ(host.Run(ShearMain, ShearScript(kStraight, "WrpA", 0, 1)), -30900);
  EXPECT_EQ(CurrentShearEngine()->workers, nullptr);  // a failed start leaves nothing behind
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// At height 256 box row v is table row 2v (the first 1, the last 256), which holds image row 2v - 1. Points on one
// straight line, unevenly spaced, keep their tangents at its slope and the spline is that line; points off a line
// bend the curve through every one of them.
TEST(Shear, SplineThroughSeveralPointsKeepsALineAndPassesThroughThePoints) {
  constexpr int kWidth = 400, kHeight = 256;
  const Points line{{0, 1}, {10.25, 21}, {20.25, 41}, {50.25, 101}, {63.75, 128}};  // half a pixel a row
  const Points bent{{0, 1}, {30, 33}, {-20, 65}, {10, 97}, {0, 128}};
  for (const Points* points : {&line, &bent}) {
    Document doc = Coordinates(kWidth, kHeight);
    ASSERT_TRUE(RunShear(doc, *points, "RptE", 0, 4));
    constexpr int kMiddle = kWidth / 2;
    auto shiftAt = [&](int y) { return kMiddle - doc.Get(0, kMiddle, y); };
    if (points == &line) {
      double worst = 0;
      for (int y = 0; y < kHeight; ++y) worst = std::max(worst, std::abs(shiftAt(y) - 0.5 * y));
      EXPECT_LT(worst, 0.05);
    } else {
      for (const auto& [h, v] : *points) {
        const int row = v == 1 ? 0 : static_cast<int>(2 * v) - 1;
        EXPECT_NEAR(shiftAt(row), 2 * h, 0.05) << v;
      }
    }
  }
}

}  // namespace
}  // namespace Project
