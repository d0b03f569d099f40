#include "filters/crystallize/crystallize.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "filters/common/processor_count.h"
#include "filters/crystallize/p_filter_crystallize.h"
#include "filters/fixture/filter_host.h"
#include "host/dialogs/dialog_provider.h"
#include "support/harness.h"

namespace Project {
namespace {

using fixture::FilterHost;
using fixture::Image;
using fixture::Integer;
using standin::Document;
using standin::ImageMode;
using standin::RunOptions;
using standin::RunResult;
using standin::test::Noise;

// Takes left, top, right, bottom, while the host's rectangle stores top first. Values have to fit
// in 16 bits.
abi::Rect16 Rect(int left, int top, int right, int bottom) {
  return abi::Rect16{static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(bottom),
                     static_cast<std::int16_t>(right)};
}

// The cell size and seed for the fixture host; RunCrystallize gives the same two keys as text for
// the module's route.
fixture::Script Keys(int size, int seed) { return {Integer("ClSz", size), Integer("FlRs", seed)}; }

RunResult RunCrystallize(Document& doc, int size, int seed, RunOptions options = {}) {
  return standin::test::Module().Filter("Crystallize", doc,
                                        {"ClSz=" + std::to_string(size), "FlRs=" + std::to_string(seed)}, options);
}

// Every pixel's colour names its place: a pair of values drawn at random for it, which a blend of two pixels almost
// never gives again. The third plane stays 0.
struct Places {
  Document image;
  std::map<std::pair<int, int>, std::pair<int, int>> place;  // by colour

  // The generator starts from a fixed state, so the picture is the same in every run. Both values
  // are 15 bits wide, 0 to 32767, and the state wraps as unsigned arithmetic does.
  Places(int width, int height) : image(standin::MakeDocument(ImageMode::RGB, 16, width, height)) {
    std::uint32_t state = 7;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        std::pair<int, int> colour;
        // Draws again while the colour is taken. Were two places to share one, the map would keep
        // the later and the lookup would name the wrong pixel.
        do {
          state = state * 1664525u + 1013904223u;
          colour = {static_cast<int>(state >> 17), static_cast<int>((state >> 2) & 0x7FFF)};
        } while (place.contains(colour));
        place[colour] = {x, y};
        image.Set(0, x, y, colour.first);
        image.Set(1, x, y, colour.second);
      }
    }
  }

  // The pixel whose colour this is, or (-1, -1).
  std::pair<int, int> Of(const Document& result, int x, int y) const {
    // The match has to be exact, so a pixel blended from two cells normally isn't found.
    const auto found = place.find({static_cast<int>(result.Get(0, x, y)), static_cast<int>(result.Get(1, x, y))});
    return found == place.end() ? std::pair{-1, -1} : found->second;
  }
};

TEST(Crystallize, FlatImagesStayFlatAtEveryDepth) {
  for (const int depth : {8, 16, 32}) {
    Document flat = standin::MakeDocument(ImageMode::RGB, depth, 80, 60);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        // Integer depths get 40, 80 and 120, and 32-bit samples 0.25, 0.5 and 0.75. Different
        // values per plane also show planes that were mixed up.
        for (int p = 0; p < 3; ++p) flat.Set(p, x, y, depth == 32 ? 0.25 * (p + 1) : 40 * (p + 1));
      }
    }
    Document doc = flat;
    ASSERT_TRUE(RunCrystallize(doc, 7, 3).Ok());
    // All points pick up the same colour, so blending at cell borders has to give back exactly
    // that value, with no rounding drift.
    EXPECT_TRUE(doc.planes == flat.planes) << depth;
  }
}

// The mosaic is the nearest-point partition: where a pixel holds a point's colour unblended, no other point that
// shows anywhere lies more than the blending pixel nearer, and a point lies within two cells of the pixel.
TEST(Crystallize, EveryPixelTakesItsNearestPoint) {
  for (const int size : {3, 10, 25}) {
    constexpr int kWidth = 150, kHeight = 100;
    const Places places(kWidth, kHeight);
    Document doc = places.image;
    ASSERT_TRUE(RunCrystallize(doc, size, 11).Ok());
    std::set<std::pair<int, int>> points;
    std::vector<std::pair<int, int>> owner(kWidth * kHeight, {-1, -1});
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        owner[y * kWidth + x] = places.Of(doc, x, y);
        // A point enters the set if at least one pixel shows its colour unblended; points that are
        // covered or wholly blended stay unknown to the test.
        if (owner[y * kWidth + x].first >= 0) points.insert(owner[y * kWidth + x]);
      }
    }
    // For size 10 this is 16 * 11 = 176 grid squares, so between 177 and 352 points have to show:
    // more than one a square on average, at most two.
    const int squares = (kWidth / size + 1) * (kHeight / size + 1);
    EXPECT_LE(points.size(), static_cast<std::size_t>(2 * squares)) << size;
    EXPECT_GT(points.size(), static_cast<std::size_t>(squares)) << size;
    int pure = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const auto [qx, qy] = owner[y * kWidth + x];
        // A blended pixel has no single owner, so it's left out of the distance checks.
        if (qx < 0) continue;
        ++pure;
        const double mine = std::hypot(qx - x, qy - y);
        // At size 10 the owner has to be less than 21 pixels away.
        ASSERT_LT(mine, 2.0 * size + 1) << size;
        for (const auto& [ox, oy] : points) {
          // Another point may be nearer than the owner by up to 1.01 pixels, which allows for the
          // blending at a border. Beyond that, the pixel took the wrong point.
          ASSERT_GE(std::hypot(ox - x, oy - y) + 1.01, mine) << "size " << size << " at " << x << ", " << y;
        }
      }
    }
    // Guards against a pass with hardly any pixels checked. Size 3 has more border for its area,
    // so over 3000 of the 15000 pixels will do; the larger sizes need over 7500.
    EXPECT_GT(pure, kWidth * kHeight / (size < 10 ? 5 : 2)) << size;
  }
}

TEST(Crystallize, ACellSizeThatDividesTheWidthPutsPointsOnTheLastColumn) {
  const Places places(120, 50);
  Document doc = places.image;
  ASSERT_TRUE(RunCrystallize(doc, 10, 4).Ok());
  int onLastColumn = 0;
  // Adds one for each row whose last pixel shows a colour that came from column 119 itself. With
  // 120 / 10 = 12 exactly, that column is the end of the last whole cell.
  for (int y = 0; y < 50; ++y) onLastColumn += places.Of(doc, 119, y).first == 119;
  EXPECT_GT(onLastColumn, 10);
}

TEST(Crystallize, TheRecordedSeedReplaysAndAMovedRectangleMovesTheMosaic) {
  const Document image = Noise(ImageMode::RGB, 8, 140, 110, 0, 6);
  Document first = image;
  const RunResult run = RunCrystallize(first, 9, 12345);
  ASSERT_TRUE(run.Ok());
  EXPECT_FALSE(first.planes == image.planes);
  Document replay = image;
  ASSERT_TRUE(standin::test::Module().Replay("Crystallize", replay, run.recorded).Ok());
  EXPECT_TRUE(replay.planes == first.planes);
  Document other = image;
  // A different seed has to give a different mosaic; otherwise the replay above would prove
  // nothing about the seed.
  ASSERT_TRUE(RunCrystallize(other, 9, 54321).Ok());
  EXPECT_FALSE(other.planes == first.planes);

  // The same picture sits 13 pixels right and 7 down in a larger, otherwise zero document. The
  // selection covers just the picture, so the result must match the first run shifted by the same
  // amount, and the surround must stay 0. The cells thus depend on the place within the rectangle,
  // not within the document.
  Document moved = standin::MakeDocument(ImageMode::RGB, 8, 160, 125);
  for (int y = 0; y < 110; ++y) {
    for (int x = 0; x < 140; ++x) {
      for (int p = 0; p < 3; ++p) moved.Set(p, x + 13, y + 7, image.Get(p, x, y));
    }
  }
  RunOptions options;
  options.rect = standin::Rect{13, 7, 153, 117};
  ASSERT_TRUE(RunCrystallize(moved, 9, 12345, options).Ok());
  for (int y = 0; y < 125; ++y) {
    for (int x = 0; x < 160; ++x) {
      const bool inside = x >= 13 && x < 153 && y >= 7 && y < 117;
      for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(moved.Get(p, x, y), inside ? first.Get(p, x - 13, y - 7) : 0) << x << ", " << y;
      }
    }
  }
}

TEST(Crystallize, TilesOf256AndTheFirstFailureIsTheAnswer) {
  FilterHost host(fixture::NoisyImage(300, 270, 1, 8));
  ASSERT_EQ(host.Run(CrystallizeMain, Keys(20, 1)), 0);
  // 300 by 270 needs two tiles each way. The last starts at (256, 256) and is cut to 44 by 14
  // pixels.
  ASSERT_GE(host.committedTiles.size(), 4u);
  const abi::Rect16 last = host.committedTiles.back();
  EXPECT_EQ(last.left, 256);
  EXPECT_EQ(last.top, 256);
  EXPECT_EQ(last.right, 300);
  EXPECT_EQ(last.bottom, 270);

  for (const int failing : {1, 2, 5}) {  // the build's first advance, a band, and a band further down
    FilterHost failed(fixture::NoisyImage(60, 200, 1, 8));
    failed.failAdvanceAt = failing + 1;  // the host's own advance after start comes first
    // A value of its own, so the run's answer can be traced to this failure.
    failed.advanceFailure = -1234;
    EXPECT_EQ(failed.Run(CrystallizeMain, Keys(10, 1)), -1234) << failing;
  }
  FilterHost aborted(fixture::NoisyImage(60, 60, 1, 8));
  // The abort comes at the third query, after two that let the run go on, and ends it with 1.
  aborted.abortAtQuery = 3;
  EXPECT_EQ(aborted.Run(CrystallizeMain, Keys(10, 1)), 1);
  // A selector the entry doesn't accept is answered with -30100.
  EXPECT_EQ(aborted.Call(CrystallizeMain, 7), -30100);
}

TEST(CrystallizeThreads, SameBytesForAnyWorkerCount) {
  const Image image = fixture::NoisyImage(290, 180, 4, 16, 2);
  auto run = [&](int workers) {
    OverrideProcessorCount(workers);
    FilterHost host(image);
    host.filterRect = Rect(3, 2, 285, 177);
    // An EXPECT, since gtest's ASSERT returns without a value and can't be used in a lambda that
    // returns an image.
    EXPECT_EQ(host.Run(CrystallizeMain, Keys(6, 99)), 0);
    // Lifts the override, so that later tests don't run with this worker count.
    OverrideProcessorCount(0);
    return host.result;
  };
  const Image one = run(1);
  EXPECT_TRUE(run(2) == one);
  EXPECT_TRUE(run(7) == one);
}

// A dialog that previews a reduced copy of the whole image at another cell size, then confirms a third one.
class PreviewingProvider : public Tarvo::DialogProvider {
 public:
  PreviewingProvider() { previous_ = Tarvo::InstallDialogProvider(this); }
  ~PreviewingProvider() override { Tarvo::InstallDialogProvider(previous_); }

  bool RunDialog(Tarvo::DialogSession& session) override {
    // A cast to a reference throws if the session holds another kind of plugin, so a wrong setup
    // can't go on unnoticed.
    auto& filter = dynamic_cast<PFilter&>(session.plugin);
    FilterHost& host = fixture::CurrentHost();
    abi::FilterRecord& record = host.record;
    CrystallizeEngine& engine = *CurrentCrystallizeEngine();
    const abi::Rect16 filterRect = record.filterRect;
    record.inputRate = record.maskRate = 2 * abi::kFixedOne;
    // Halved to match the rate of 2: the test's rectangle of 6, 4, 220, 166 becomes 3, 2, 110, 83.
    record.outRect = Rect(filterRect.left / 2, filterRect.top / 2, filterRect.right / 2, filterRect.bottom / 2);
    // The flag is on while the preview uses the engine and off again before the dialog returns, so
    // the final run isn't taken for a preview.
    filter.SetEnginePreviewFlag(true);
    for (const std::int16_t size : {5, 7}) {  // preparing again must do no harm
      engine.cellSize = size;
      // The order matters: the old cells are freed before new ones are prepared for the changed
      // size, then they're built, and then the preview is rendered from them.
      CrystallizeFreeCells(engine);
      CrystallizePrepareCells(engine);
      CrystallizeBuildCells(engine);
      CrystallizeRenderPreview();
    }
    filter.SetEnginePreviewFlag(false);
    // Differs from the script's 9 and from the previewed 5 and 7, so the recorded value tells
    // which of them won. The engine itself is left with 7.
    CrystallizeDialogCellSize() = 13;
    ++runs;
    return true;
  }

  int runs = 0;

 private:
  Tarvo::DialogProvider* previous_;
};

TEST(Crystallize, AConfirmedDialogGivesTheImageOfItsRecord) {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("lumenvale-crystallize-prefs-" + std::to_string(::getpid()));
  ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  const Image image = fixture::NoisyImage(230, 170, 3, 8, 12);
  {
    // The inner block destroys the hosts, the provider and the filter before the preferences
    // directory is removed below.
    const auto filter = std::make_unique<PFilterCrystallize>();
    PreviewingProvider provider;
    FilterHost confirmed(image);
    confirmed.filterRect = Rect(6, 4, 220, 166);
    ASSERT_EQ(confirmed.Run(CrystallizeMain, Keys(9, 777), 1), 0);
    EXPECT_EQ(provider.runs, 1);
    ASSERT_EQ(confirmed.written.size(), 2u);
    // The cell size is written first of the two keys. The replay needs the other one too, since it
    // gets nothing but this record.
    EXPECT_EQ(confirmed.written[0].value, 13);
    FilterHost replayed(image);
    replayed.filterRect = confirmed.filterRect;
    ASSERT_EQ(replayed.Run(CrystallizeMain, confirmed.written), 0);
    EXPECT_FALSE(replayed.result == image);
    EXPECT_TRUE(replayed.result == confirmed.result);
  }
  std::filesystem::remove_all(root);
}

// Through the module and the stand-in editor: a run from the menu draws its seed, and its record replays it.
TEST(CrystallizeModule, TheRecordReplaysAtEveryDepth) {
  LUMENVALE_REQUIRE_PLUGIN("Crystallize");
  auto& h = standin::test::Module();
  for (const int depth : {8, 16, 32}) {
    const standin::Document original = standin::test::Noise(standin::ImageMode::RGB, depth, 90, 70, 0, 8);
    standin::Document doc = original;
    // No FlRs is given, so the replay can match only if the record carries the seed this run used.
    const auto run = h.Filter("Crystallize", doc, {"ClSz=8"});
    ASSERT_TRUE(run.Ok()) << run.result;
    EXPECT_FALSE(doc.planes == original.planes);
    standin::Document again = original;
    ASSERT_TRUE(h.Replay("Crystallize", again, run.recorded).Ok());
    EXPECT_TRUE(again.planes == doc.planes) << depth;
  }
}

}  // namespace
}  // namespace Project
