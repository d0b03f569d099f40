#include "filters/spherize/spherize.h"
#include "filters/spherize/spherize_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/fixture/filter_host.h"
#include "filters/fixture/half_selection.h"
#include "filters/fixture/images.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::Enum;
using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using fixture::PositionImage;
using fixture::Script;
using standin::Document;
using standin::ImageMode;
using standin::InterpolationMethod;
using standin::RunOptions;
using standin::RunResult;
using standin::test::Coordinates;
using standin::test::Module;
using standin::test::Noise;

fixture::ScriptValue Mode(const char* code) {
  char name[5] = {};
  std::memcpy(name, code, 4);
  return fixture::ScriptValue{abi::MakeFourCC("SphM"), abi::MakeFourCC("enum"), abi::MakeFourCC(name),
                              abi::MakeFourCC("SphM")};
}

// Runs Spherize with the editor's interpolation set to `method`; the host's choice is put back after. The
// descriptor is made by hand, so that it may hold values that no command line would pass.
RunResult RunSpherize(Document& doc, int amount, const char* mode,
                      InterpolationMethod method = InterpolationMethod::Bilinear, RunOptions options = {}) {
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = method;
  auto keys = std::make_shared<standin::Descriptor>();
  keys->Put(standin::FourCCFromText("Amnt"), standin::Value{static_cast<std::int32_t>(amount)});
  const standin::FourCC modeKey = standin::FourCCFromText("SphM");
  keys->Put(modeKey, standin::Value{standin::Enumerated{modeKey, standin::FourCCFromText(mode)}});
  RunResult run = Module().Replay("Spherize", doc, keys, options);
  properties.interpolation = kept;
  return run;
}

bool SamePlanes(const Document& a, const Document& b) {
  for (std::size_t p = 0; p < a.planes.size(); ++p) {
    if (!(a.planes[p] == std::vector<std::uint8_t>(b.planes[p].begin(), b.planes[p].end()))) return false;
  }
  return true;
}

// Amount 0 is exact on a square in every mode, and along the longer side in the one-axis modes.
TEST(Spherize, AmountZeroReturnsTheImageByteForByte) {
  struct Case {
    const char* mode;
    standin::Rect rect;
  };
  const Case cases[] = {
      {"Nrml", {17, 9, 17 + 530, 9 + 530}},
      {"HrzO", {3, 20, 3 + 556, 20 + 521}},  // wider than high
      {"VrtO", {30, 2, 30 + 515, 2 + 540}},  // higher than wide
  };
  for (const int depth : {8, 16, 32}) {
    for (const auto method :
         {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      for (const Case& c : cases) {
        const Document original = Noise(ImageMode::RGB, depth, 560, 545);
        Document doc = original;
        RunOptions options;
        options.rect = c.rect;
        ASSERT_TRUE(RunSpherize(doc, 0, c.mode, method, options).Ok());
        EXPECT_TRUE(SamePlanes(doc, original))
            << c.mode << " depth " << depth << " method " << static_cast<int>(method);
      }
    }
  }
}

// The coordinate map against the closed forms: the source radius is asin(m) / (pi / 2) of the edge radius at
// amount 100 and sin(m x pi / 2) at -100, m being the destination radius over the edge radius.
TEST(Spherize, CoordinateMapFollowsTheArcSineAndTheSine) {
  constexpr int kSide = 201;
  constexpr int kMiddle = kSide / 2;
  const double centre = kMiddle;
  const double edge = kSide / 2.0 - 1;  // the quarter-pixel radius 2 x side - 4
  for (const int amount : {100, -100}) {
    Document doc = Coordinates(kSide, kSide);
    ASSERT_TRUE(RunSpherize(doc, amount, "Nrml").Ok());
    double worst = 0;
    for (int y = 0; y < kSide; y += 3) {
      for (int x = 0; x < kSide; x += 3) {
        const double dx = x - centre, dy = y - centre;
        const double m = std::hypot(dx, dy) / edge;
        if (m >= 0.9 || m == 0) continue;  // where the arc sine grows steep, quarter pixels of radius weigh more
        const double source = amount > 0 ? std::asin(m) / (std::numbers::pi / 2) : std::sin(m * std::numbers::pi / 2);
        const double ratio = source / m;
        worst = std::max({worst, std::abs(doc.Get(0, x, y) - (centre + dx * ratio)),
                          std::abs(doc.Get(1, x, y) - (centre + dy * ratio))});
      }
    }
    EXPECT_LT(worst, 0.5) << amount;
    // Near the centre the bulge magnifies by pi / 2: the source lies at 2 / pi of the distance.
    if (amount == 100) {
      EXPECT_NEAR(doc.Get(0, 110, 100) - centre, 10 * 2 / std::numbers::pi, 0.02);
    }
  }
}

TEST(Spherize, OneAxisModesKeepTheOtherCoordinate) {
  for (const char* mode : {"HrzO", "VrtO"}) {
    for (const auto& [w, h] : {std::pair{150, 90}, std::pair{90, 150}}) {
      Document doc = Coordinates(w, h);
      ASSERT_TRUE(RunSpherize(doc, 80, mode).Ok());
      const int kept = std::strcmp(mode, "HrzO") == 0 ? 1 : 0;  // the row plane, or the column plane
      int moved = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(doc.Get(kept, x, y), kept == 1 ? y : x) << mode << " " << x << ", " << y;
          moved += doc.Get(1 - kept, x, y) != (kept == 1 ? x : y);
        }
      }
      EXPECT_GT(moved, w * h / 3) << mode;
    }
  }
}

TEST(Spherize, UnselectedPixelsStayAndTheMaskIsTheEnginesToBlend) {
  for (const char* mode : {"Nrml", "HrzO", "VrtO"}) {
    SCOPED_TRACE(mode);
    FilterHost host(fixture::NoisyImage(120, 90, 3, 8));
    fixture::SelectRightHalf(host);
    ASSERT_EQ(host.Run(SpherizeMain, {Integer("Amnt", -100), Mode(mode)}), 0);
    EXPECT_FALSE(host.record.autoMask);
    EXPECT_GT(fixture::ChangesInTheSelectedHalf(host), 500) << mode;
  }
}

TEST(Spherize, SideLimitIsInclusive) {
  FilterHost limit(Image(kSpherizeMaxSide, 2, 1, 8));
  EXPECT_EQ(limit.Run(SpherizeMain, {Integer("Amnt", 50), Mode("Nrml")}), 0);
  FilterHost over(Image(2, kSpherizeMaxSide + 1, 1, 8));
  EXPECT_EQ(over.Run(SpherizeMain, {Integer("Amnt", 50)}), 1);
}

// On long sides the pinch must still pull inwards, never flip.
TEST(Spherize, LongSidesKeepTheNegativeProfileInRange) {
  FilterHost host(Image(9000, 2, 1, 8));
  ASSERT_EQ(host.Begin(SpherizeMain, {Integer("Amnt", -100), Mode("Nrml")}, 2), 0);
  const SpherizeEngine& engine = *CurrentSpherizeEngine();
  ASSERT_FALSE(engine.profile.empty());
  for (std::size_t i = 1; i < engine.profile.size(); i += 97) {
    ASSERT_GE(engine.profile[i], 65535 - 1) << i;   // sin(m pi / 2) / m >= 1
    ASSERT_LE(engine.profile[i], 102943 + 1) << i;  // at most pi / 2
  }
  EXPECT_EQ(host.Call(SpherizeMain, 5), 0);
}

TEST(Spherize, DescriptorIsPinnedAndUnknownModesAreNormal) {
  const Document image = Noise(ImageMode::RGB, 8, 60, 40);
  Document first = image;
  const RunResult run = RunSpherize(first, -500, "Xxxx", InterpolationMethod::Nearest);
  ASSERT_TRUE(run.Ok());
  ASSERT_NE(run.recorded, nullptr);
  ASSERT_EQ(run.recorded->items.size(), 2u);
  const auto* amount = run.recorded->Find(standin::FourCCFromText("Amnt"));
  const auto* mode = run.recorded->Find(standin::FourCCFromText("SphM"));
  ASSERT_TRUE(amount && mode);
  EXPECT_EQ(std::get<std::int32_t>(amount->v), -100);
  EXPECT_EQ(std::get<standin::Enumerated>(mode->v).value, standin::FourCCFromText("Nrml"));
  EXPECT_FALSE(SamePlanes(first, image));
  Document replay = image;
  auto& properties = Module().Editor().properties;
  const InterpolationMethod kept = properties.interpolation;
  properties.interpolation = InterpolationMethod::Nearest;
  const bool replayed = Module().Replay("Spherize", replay, run.recorded).Ok();
  properties.interpolation = kept;
  ASSERT_TRUE(replayed);
  EXPECT_TRUE(SamePlanes(replay, first));
}

TEST(Spherize, DialogProfileAndParameterRecord) {
  FilterHost host(fixture::NoisyImage(40, 40, 1, 8));
  ASSERT_EQ(host.Run(SpherizeMain, {Integer("Amnt", 60), Enum("SphM", "VrtO")}), 0);
  SpherizeEngine& engine = *CurrentSpherizeEngine();
  SpherizeBuildProfile(&engine);
  EXPECT_EQ(engine.dialogProfile[0], 0xFFFF);
  // The picture's curve at 60: (60 x sin(m pi / 2) + 41 m) / 101 over m, at m = 1/2.
  const double m = std::trunc(31.0 * 65536 / 63) / 65536;
  const double expected = (60 * std::sin(m * std::numbers::pi / 2) + 41 * m) / 101 / m;
  EXPECT_NEAR(engine.dialogProfile[31] / 65536.0, expected, 1e-3);
  SpherizeResetParams(true);
  SpherizeParams stored{};
  std::memcpy(&stored, *host.record.parameters, sizeof stored);
  EXPECT_EQ(stored.amount, kSpherizeDefaultAmount);
  EXPECT_EQ(stored.mode, kSpherizeDefaultMode);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

TEST(Spherize, HorizontalOnlyWithoutAMaskNeverAsksToStop) {
  fixture::FilterHost horizontal(fixture::NoisyImage(600, 80, 3, 8));
  horizontal.abortAtQuery = 1;
  EXPECT_EQ(horizontal.Run(SpherizeMain, {fixture::Integer("Amnt", 80), Mode("HrzO")}), 0);
  EXPECT_EQ(horizontal.abortQueries, 0);
  fixture::FilterHost normal(fixture::NoisyImage(600, 80, 3, 8));
  normal.abortAtQuery = 1;
  EXPECT_EQ(normal.Run(SpherizeMain, {fixture::Integer("Amnt", 80), Mode("Nrml")}), 1);
  EXPECT_TRUE(normal.result == normal.original);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// On a rectangle the sphere is the inscribed ellipse: the distance is measured after stretching the shorter side
// to the longer, and both offsets shrink by the same profile ratio; a one-axis mode measures along its own axis.
TEST(Spherize, EllipseFollowsTheClosedFormOnEitherLongerSide) {
  struct Case {
    const char* mode;
    int width;
    int height;
  };
  const Case cases[] = {{"Nrml", 241, 161}, {"Nrml", 161, 241}, {"HrzO", 241, 161},
                        {"HrzO", 161, 241}, {"VrtO", 241, 161}, {"VrtO", 161, 241}};
  for (const Case& c : cases) {
    Document doc = Coordinates(c.width, c.height);
    ASSERT_TRUE(RunSpherize(doc, 100, c.mode).Ok());
    const int middleX = c.width / 2, middleY = c.height / 2;
    const double cx = middleX, cy = middleY;
    const double longer = std::max(c.width, c.height);
    const double edge = longer / 2 - 1;
    const bool horizontal = std::strcmp(c.mode, "HrzO") == 0, vertical = std::strcmp(c.mode, "VrtO") == 0;
    double worst = 0;
    for (int y = 0; y < c.height; y += 2) {
      for (int x = 0; x < c.width; x += 2) {
        const double dx = horizontal || !vertical ? (x - cx) * longer / c.width : 0;
        const double dy = vertical || !horizontal ? (y - cy) * longer / c.height : 0;
        const double m = std::hypot(dx, dy) / edge;
        if (m >= 0.9 || m == 0) continue;
        const double ratio = std::asin(m) / (std::numbers::pi / 2) / m;
        const double wantX = horizontal || !vertical ? cx + (x - cx) * ratio : x;
        const double wantY = vertical || !horizontal ? cy + (y - cy) * ratio : y;
        worst = std::max({worst, std::abs(doc.Get(0, x, y) - wantX), std::abs(doc.Get(1, x, y) - wantY)});
      }
    }
    EXPECT_LT(worst, 0.5) << c.mode << " " << c.width << " x " << c.height;
  }
}

// The map's distances must stay those of the library's single-precision hypot, or the picture moves: every column
// offset in the map's range, each with a spread of row offsets and the extremes.
TEST(Spherize, DistanceIsTheLibrarysSinglePrecisionHypot) {
  std::int64_t mismatches = 0;
  auto compare = [&](int a, int b) {
    const auto fa = static_cast<float>(a), fb = static_cast<float>(b);
    if (SpherizeHypot(fa, fb) != std::hypotf(fa, fb)) ++mismatches;
  };
  std::uint32_t state = 12345;
  for (int a = -60000; a <= 60000; ++a) {
    for (int k = 0; k < 8; ++k) {
      state = state * 1664525u + 1013904223u;
      compare(a, static_cast<int>(state >> 16) - 32768);
    }
    for (const int b : {-32768, -1, 0, 1, 32767}) compare(a, b);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// What the host's image services were asked, by procedure, passing each call on to the host's own.
struct SamplerLog {
  abi::ImageServicesProcs* host = nullptr;
  std::vector<std::string> calls;
  std::vector<std::int32_t> rows;
  std::vector<std::vector<std::int64_t>> coordinates;  // the 1-D calls' coordinates, as handed over
  abi::ProgressProc progress = nullptr;
  std::vector<std::int32_t> done;  // what each progress report said was done
};
SamplerLog gLog;

void Note(const char* name, const abi::Rect32* area) {
  gLog.calls.emplace_back(name);
  gLog.rows.push_back(area->bottom - area->top);
}

abi::ImageServicesProcs LoggingServices(const abi::ImageServicesProcs& host) {
  abi::ImageServicesProcs procs = host;
  procs.interpolate1D = [](const abi::ImagePlaneDesc* s, abi::ImagePlaneDesc* d, const abi::Rect32* a,
                           const abi::Fixed* c, std::int16_t m) {
    Note("1D", a);
    return gLog.host->interpolate1D(s, d, a, c, m);
  };
  procs.interpolate2D = [](const abi::ImagePlaneDesc* s, abi::ImagePlaneDesc* d, const abi::Rect32* a,
                           const abi::Fixed* c, std::int16_t m) {
    Note("2D", a);
    return gLog.host->interpolate2D(s, d, a, c, m);
  };
  procs.interpolate1DPlanes = [](const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                                 const abi::Fixed* c, std::int16_t m) {
    Note("1D planes", a);
    return gLog.host->interpolate1DPlanes(s, d, a, c, m);
  };
  procs.interpolate2DPlanes = [](const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                                 const abi::Fixed* c, std::int16_t m) {
    Note("2D planes", a);
    return gLog.host->interpolate2DPlanes(s, d, a, c, m);
  };
  procs.interpolate1DPlanes64 = [](const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                                   const std::int64_t* c, std::int16_t m) {
    Note("1D planes 64", a);
    const std::int64_t points = std::int64_t{a->bottom - a->top} * (a->right - a->left);
    gLog.coordinates.emplace_back(c, c + points);
    return gLog.host->interpolate1DPlanes64(s, d, a, c, m);
  };
  procs.interpolate2DPlanes64 = [](const abi::ImagePlanesDesc* s, abi::ImagePlanesDesc* d, const abi::Rect32* a,
                                   const std::int64_t* c, std::int16_t m) {
    Note("2D planes 64", a);
    return gLog.host->interpolate2DPlanes64(s, d, a, c, m);
  };
  return procs;
}

// A whole run as FilterHost::Run plays it, with the host's image services seen through the log.
std::int16_t LoggedRun(FilterHost& host, const Script& script) {
  gLog = SamplerLog{};
  if (const std::int16_t begun = host.Begin(SpherizeMain, script, 2)) return begun;
  gLog.host = host.record.imageServicesProcs;
  abi::ImageServicesProcs logging = LoggingServices(*gLog.host);
  host.record.imageServicesProcs = &logging;
  gLog.progress = host.record.progressProc;
  host.record.progressProc = [](std::int32_t done, std::int32_t total) {
    gLog.done.push_back(done);
    gLog.progress(done, total);
  };
  host.Advance();
  std::int16_t outcome = 0;
  while ((outcome = host.Call(SpherizeMain, 4)) == 0) {
    const abi::FilterRecord& r = host.record;
    if (r.inRect.top >= r.inRect.bottom && r.outRect.top >= r.outRect.bottom) {
      host.Commit();
      break;
    }
    host.Advance();
  }
  host.record.imageServicesProcs = gLog.host;
  const std::int16_t finished = host.Call(SpherizeMain, 5);
  return outcome != 0 ? outcome : finished;
}

// Every tile is sampled in one call with 64-bit coordinates. Horizontal only moves no row, so each tile gets one row
// of source columns, the same on every row, sampled along the rows; with a mask, and in the other modes, every point
// is a pair.
TEST(Spherize, EachTileIsSampledInOneCallWithWideCoordinates) {
  for (const int depth : {8, 16, 32}) {
    SCOPED_TRACE(depth);
    FilterHost plain(fixture::NoisyImage(700, 90, 3, depth));
    plain.interpolationMethod = 2;
    ASSERT_EQ(LoggedRun(plain, {Integer("Amnt", 70), Mode("HrzO")}), 0);
    ASSERT_EQ(gLog.calls, (std::vector<std::string>{"1D planes 64", "1D planes 64"}));  // two tiles wide
    EXPECT_EQ(gLog.rows, (std::vector<std::int32_t>{90, 90}));
    for (const std::vector<std::int64_t>& tile : gLog.coordinates) {
      const std::size_t columns = tile.size() / 90;
      for (std::size_t row = 1; row < 90; ++row) {
        ASSERT_TRUE(std::equal(tile.begin(), tile.begin() + static_cast<std::ptrdiff_t>(columns),
                               tile.begin() + static_cast<std::ptrdiff_t>(row * columns)));
      }
    }
    // The same pixels as a map of pairs: the columns moved by the closed form, the rows kept.
    FilterHost positions(PositionImage(700, 90));
    positions.interpolationMethod = 1;
    ASSERT_EQ(positions.Run(SpherizeMain, {Integer("Amnt", 70), Mode("HrzO")}), 0);
    for (int y = 0; y < 90; y += 7) ASSERT_EQ(positions.result.Get(650, y, 1), y);

    // Pairs, over the whole tile in one call at every depth.
    for (const char* mode : {"Nrml", "VrtO", "HrzO"}) {
      FilterHost paired(fixture::NoisyImage(700, 90, 3, depth));
      if (std::strcmp(mode, "HrzO") == 0) fixture::SelectRightHalf(paired);
      ASSERT_EQ(LoggedRun(paired, {Integer("Amnt", 70), Mode(mode)}), 0);
      EXPECT_EQ(gLog.calls, (std::vector<std::string>{"2D planes 64", "2D planes 64"})) << mode;
      EXPECT_EQ(gLog.rows, (std::vector<std::int32_t>{90, 90})) << mode;
    }
  }
}

// With a mask the map is made row by row on the calling thread: each tile reports before its first row, which
// already counts as done, and the user can stop it there.
TEST(Spherize, MaskedRunsReportBeforeEachTilesFirstRow) {
  for (const char* mode : {"Nrml", "HrzO", "VrtO"}) {
    SCOPED_TRACE(mode);
    FilterHost host(fixture::NoisyImage(700, 90, 3, 8));
    fixture::SelectRightHalf(host);
    ASSERT_EQ(LoggedRun(host, {Integer("Amnt", 70), Mode(mode)}), 0);
    ASSERT_FALSE(gLog.done.empty());
    EXPECT_EQ(gLog.done.front(), 512);
    EXPECT_NE(std::find(gLog.done.begin(), gLog.done.end(), 512 * 90 + 188), gLog.done.end());

    FilterHost stopped(fixture::NoisyImage(700, 90, 3, 8));
    fixture::SelectRightHalf(stopped);
    stopped.abortAtQuery = 1;
    EXPECT_EQ(stopped.Run(SpherizeMain, {Integer("Amnt", 70), Mode(mode)}), 1);
    EXPECT_TRUE(stopped.result == stopped.original);
  }
}

}  // namespace
}  // namespace Project

namespace Project {
namespace {

// The workers share a tile's rows, or in horizontal only its columns; narrower than the worker count, every column
// falls to the last worker.
TEST(SpherizeThreads, SameBytesForAnyWorkerCountInEveryMode) {
  for (const char* mode : {"Nrml", "HrzO", "VrtO"}) {
    for (const std::pair<int, int>& size : {std::pair{5, 40}, std::pair{530, 61}}) {
      const int width = size.first, height = size.second;
      auto run = [&](int workers) {
        OverrideProcessorCount(workers);
        FilterHost host(fixture::NoisyImage(width, height, 3, 16));
        const std::int16_t result = host.Run(SpherizeMain, {Integer("Amnt", -80), Mode(mode)});
        OverrideProcessorCount(0);
        EXPECT_EQ(result, 0);
        return host.result;
      };
      const Image one = run(1);
      EXPECT_TRUE(run(2) == one) << mode << " " << width;
      EXPECT_TRUE(run(7) == one) << mode << " " << width;
    }
  }
}

}  // namespace
}  // namespace Project
