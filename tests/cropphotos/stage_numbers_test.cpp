// The worked numbers of the analysis stages, on images made in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cropphotos/context.h"
#include "cropphotos/crop_photos_main.h"
#include "cropphotos/progress.h"
#include "cropphotos/run_driver.h"
#include "cropphotos/stages.h"
#include "cropphotos/tile_grid.h"
#include "memory_ports.h"

namespace cropphotos_test {
namespace {

using cp::Area;
using cp::IntRect;
using cp::Status;

// Runs the analysis stages and their helpers on small synthetic pictures and compares single
// samples with hand-worked numbers or with sums taken tap by tap. Pictures and scratch blocks come
// from a MemoryHost, declared before the images so that it is destroyed after them; StageBlocks
// bundles the scratch memory a stage call takes. Noise serves both as a picture and as the
// reference the expected sums read. Rectangles are written top, left, bottom, right but an Area is
// left, top, width, height, so a picture 50 wide and 30 high is {0, 0, 30, 50} and {0, 0, 50, 30}.
constexpr std::int32_t kTile = 256;
// Margin on each side of a scratch block. The strength tests use windows up to 10, so a full tile
// with its surroundings takes 256 + 2 * 10 = 276 samples a side; a test with a larger window needs
// a larger border here.
constexpr std::int32_t kBorder = 10;

// The blocks belong to the host, which releases them, so this struct has no destructor and must
// not be used once its host is gone. One set can serve several calls in turn, as in the threshold
// test, because the results are kept in images and not in these blocks.
struct StageBlocks {
  explicit StageBlocks(MemoryHost& host) {
    for (int p = 0; p < cp::kMaxPlanes; ++p) {
      x[p] = host.Block(kTile + 2 * kBorder, kTile + 2 * kBorder, 32);
      y[p] = host.Block(kTile + 2 * kBorder, kTile + 2 * kBorder, 32);
      bytes[p] = host.Block(kTile + 2 * kBorder, kTile + 2 * kBorder, 8);
    }
    sum = host.Block(kTile + 2 * kBorder, kTile + 2 * kBorder, 32);
  }
  cp::PixelBlock* x[cp::kMaxPlanes];
  cp::PixelBlock* y[cp::kMaxPlanes];
  cp::PixelBlock* bytes[cp::kMaxPlanes];
  cp::PixelBlock* sum;
};

// Puts a step from 0 to 100 at coordinate 20 and returns the ten strengths at 15 to 24, read
// across the step. With horizontalStep the levels change with y, so the samples go down column 12
// and not along row 12; 12 is far enough from both the border and the step for a window of 4.
std::vector<int> Strengths(MemoryHost& host, int planes, bool horizontalStep, int window, int tile = kTile) {
  const IntRect rect{0, 0, 40, 40};
  auto source = host.Image(planes, rect, [&](int c, int x, int y) -> std::uint8_t {
    // Planes after the first are flat, so they add no gradient of their own and only enter through
    // the division by the plane count.
    if (c != 0) return 50;
    return (horizontalStep ? y : x) >= 20 ? 100 : 0;
  });
  auto map = host.Image(1, rect);
  StageBlocks blocks(host);
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function has
  // to return a vector.
  EXPECT_EQ(cp::ComputeStrengthMap(*source, planes, Area{0, 0, 40, 40}, *blocks.bytes[0], window, tile, tile,
                                   *blocks.sum, blocks.x, blocks.y, *map, *blocks.bytes[1], nullptr),
            Status::Ok);
  std::vector<int> across;
  for (int i = 15; i < 25; ++i) across.push_back(horizontalStep ? At(*map, 0, 12, i) : At(*map, 0, i, 12));
  return across;
}

TEST(StrengthMap, KernelsMatchTheWorkedTaps) {
  struct Case {
    int window;
    std::vector<std::int32_t> smoothing, derivative;
  };
  // The derivative taps cancel about the centre, so a flat area gives no response. At window 4
  // each side adds up to 19 + 56 + 100 + 90 = 265, which is the largest answer to a step of one
  // level.
  const Case cases[] = {
      {1, {4, 100, 4}, {100, 0, -100}},
      {2, {4, 46, 100, 46, 4}, {19, 100, 0, -100, -19}},
      {4, {4, 17, 46, 82, 100, 82, 46, 17, 4}, {19, 56, 100, 90, 0, -90, -100, -56, -19}},
  };
  for (const Case& c : cases) {
    const cp::StrengthKernels k = cp::MakeStrengthKernels(c.window);
    EXPECT_EQ(k.smoothing, c.smoothing) << "window " << c.window;
    EXPECT_EQ(k.derivative, c.derivative) << "window " << c.window;
  }
  // The map folds the taps about the centre, so every window the context gives must keep the symmetry.
  for (int window = 1; window <= 10; ++window) {
    const cp::StrengthKernels k = cp::MakeStrengthKernels(window);
    for (int i = 0; i <= 2 * window; ++i) {
      EXPECT_EQ(k.smoothing[i], k.smoothing[2 * window - i]) << "window " << window << ", tap " << i;
      // At the centre tap, i == window, this compares a value with its own negative, so it also
      // requires the middle derivative tap to be 0.
      EXPECT_EQ(k.derivative[i], -k.derivative[2 * window - i]) << "window " << window << ", tap " << i;
    }
  }
}

// The gradient sums are averaged over the planes before the root is taken, so a step in one plane
// of three is divided by the square root of 3: 99 becomes 57 and 28 becomes 16.
TEST(StrengthMap, StepResponseInEveryDirectionAndAcrossTiles) {
  MemoryHost host;
  // At 15 the window of 4 ends at 19 and sees no step. From 16 on it takes in one more derivative
  // tap at a time, giving partial sums of 19, 75, 175 and 265, in the ratio of 7, 28, 66 and 99.
  // At 20 the added centre tap is 0, hence the second 99.
  const std::vector<int> full{0, 7, 28, 66, 99, 99, 66, 28, 7, 0};
  EXPECT_EQ(Strengths(host, 1, false, 4), full);
  EXPECT_EQ(Strengths(host, 1, true, 4), full);
  // Tiles of 7 put tile borders across the step; the values must not change.
  EXPECT_EQ(Strengths(host, 1, false, 4, 7), full);
  // The same step in one of three planes.
  EXPECT_EQ(Strengths(host, 3, false, 4), (std::vector<int>{0, 4, 16, 38, 57, 57, 38, 16, 4, 0}));
}

TEST(StrengthMap, UniformImageAndImageEdgesGiveNoStrength) {
  MemoryHost host;
  const IntRect rect{0, 0, 30, 50};
  auto source = host.Image(1, rect, [](int, int x, int) -> std::uint8_t { return x < 25 ? 0 : 255; });
  auto map = host.Image(1, rect);
  StageBlocks blocks(host);
  ASSERT_EQ(cp::ComputeStrengthMap(*source, 1, Area{0, 0, 50, 30}, *blocks.bytes[0], 10, 16, 16, *blocks.sum, blocks.x,
                                   blocks.y, *map, *blocks.bytes[1], nullptr),
            Status::Ok);
  // Mirrored borders: no edge along the image border; the full step of 255 is clamped to 255 at most.
  EXPECT_EQ(At(*map, 0, 0, 15), 0);
  EXPECT_EQ(At(*map, 0, 49, 0), 0);
  EXPECT_EQ(At(*map, 0, 10, 0), 0);
  // Column 24 is the last dark one beside the step at 25, so the response peaks here. The bound is
  // loose because this test is about the flat parts and the borders, not the exact peak.
  EXPECT_GE(At(*map, 0, 24, 15), 240);
}

// A fixed pseudo-random picture: every sample from 0 to 255, no structure the kernels could hide behind.
std::uint8_t Noise(int c, int x, int y) {
  // The sum is formed in int and only then made unsigned, where the multiplication may wrap. The
  // coordinates must therefore stay small: y * 1299709 alone would overflow an int from y = 1653
  // on, and the pictures here are less than 100 samples a side.
  std::uint32_t v = std::uint32_t(c * 7919 + x * 104729 + y * 1299709) * 2654435761u;
  return std::uint8_t(v >> 24);
}

TEST(StrengthMap, NoiseMatchesTheSumsTakenTapByTap) {
  // Strengths away from the border, from the two-pass sums written out one tap at a time, across several tiles.
  const int width = 61, height = 47;
  for (const int planes : {1, 3}) {
    for (const int window : {1, 3, 10}) {
      MemoryHost host;
      auto source = host.Image(planes, IntRect{0, 0, height, width}, Noise);
      auto map = host.Image(1, IntRect{0, 0, height, width});
      StageBlocks blocks(host);
      ASSERT_EQ(cp::ComputeStrengthMap(*source, planes, Area{0, 0, width, height}, *blocks.bytes[0], window, 16, 16,
                                       *blocks.sum, blocks.x, blocks.y, *map, *blocks.bytes[1], nullptr),
                Status::Ok);
      const cp::StrengthKernels k = cp::MakeStrengthKernels(window);
      // The 0.5 cancels the factor 2 in twiceLargest. With one plane and a purely horizontal
      // gradient, twiceLargest is 2 * gx * gx and the strength comes out as |gx| / factor.
      const double normalisation = 0.5 / (planes * k.factor * k.factor);
      const int b = window, taps = 2 * b + 1;
      int wrong = 0;
      // Starting and stopping one window inside the picture keeps each tap on a real sample, so
      // the reference sums need no border rule. The limit on wrong ends a broken run after five
      // reports instead of thousands.
      for (int y = b; y < height - b && wrong < 5; ++y)
        for (int x = b; x < width - b && wrong < 5; ++x) {
          double sxx = 0, sxy = 0, syy = 0;
          for (int p = 0; p < planes; ++p) {
            std::int64_t gx = 0, gy = 0;
            for (int i = 0; i < taps; ++i)
              for (int j = 0; j < taps; ++j) {
                const int sample = Noise(p, x - b + j, y - b + i);
                gx += std::int64_t(k.smoothing[i]) * k.derivative[j] * sample;
                gy += std::int64_t(k.derivative[i]) * k.smoothing[j] * sample;
              }
            sxx += double(gx) * double(gx), sxy += double(gx) * double(gy), syy += double(gy) * double(gy);
          }
          // Twice the larger eigenvalue of the matrix {sxx, sxy; sxy, syy} summed over the planes.
          // It measures the gradient along its strongest direction, so planes whose gradients
          // point opposite ways reinforce each other instead of cancelling out.
          const double twiceLargest = sxx + syy + std::sqrt((sxx - syy) * (sxx - syy) + 4.0 * sxy * sxy);
          // NOLINTNEXTLINE(bugprone-incorrect-roundings): the stage's own rounding, of a value never negative
          const int expected = int(std::min(255.0, std::sqrt(normalisation * twiceLargest)) + 0.5);
          if (At(*map, 0, x, y) != expected) {
            ++wrong;
            ADD_FAILURE() << planes << " planes, window " << window << ", at " << x << ", " << y << ": "
                          << int(At(*map, 0, x, y)) << " for " << expected;
          }
        }
    }
  }
}

TEST(ContextSetUp, ResolutionDecidesScaleWindowAndMargins) {
  struct Case {
    double ppi;
    std::int32_t scale, window, border, offsetRange;
    double margin;
  };
  // The margins are compared exactly, which works because 2.0, 3.0, 4.0 and 0.5 have exact binary
  // forms. At 20 pixels per inch the window falls to 0 while the tile border stays at 2, so the
  // border can't be taken to equal the window.
  const Case cases[] = {{72, 1, 4, 4, 2, 2.0}, {300, 2, 8, 8, 4, 3.0}, {190, 1, 10, 10, 3, 4.0}, {20, 1, 0, 2, 2, 0.5}};
  for (const Case& c : cases) {
    MemoryHost host;
    auto source = host.Image(3, IntRect{0, 0, 300, 400});
    cp::CropContext context;
    cp::InitCropContext(context, source.get(), nullptr, IntRect{0, 0, 300, 400}, false, c.ppi, host.Callbacks());
    EXPECT_EQ(context.analysisScale, c.scale) << c.ppi;
    EXPECT_EQ(context.edgeWindow, c.window) << c.ppi;
    EXPECT_EQ(context.tileBorder, c.border) << c.ppi;
    EXPECT_EQ(context.refineOffsetRange, c.offsetRange) << c.ppi;
    EXPECT_EQ(context.borderMargin, c.margin) << c.ppi;
    cp::DestroyCropContext(context);
    // The count is static and spans hosts, so ports left behind by one case would also upset the
    // cases after it. The three expected are the channels of the source image, which is still
    // alive here.
    EXPECT_EQ(MemoryHost::LivePorts(), 3) << "only the source's own ports remain";
  }
  for (const auto& [width, tile] : {std::pair{200, 200}, {256, 256}, {1000, 256}}) {
    MemoryHost host;
    auto source = host.Image(1, IntRect{0, 0, 10, width});
    cp::CropContext context;
    cp::InitCropContext(context, source.get(), nullptr, IntRect{0, 0, 10, width}, false, 72, host.Callbacks());
    EXPECT_EQ(context.tileWidth, tile);
    // The back-end's work figure: 30 A without 'One ', A with it.
    const double a = double(width) * 10;
    // The terms add up to 49 * a: for a width of 1000, a is 10000 and the figure is 490000.
    EXPECT_DOUBLE_EQ(cp::EstimateCropWork(context), (2.0 * a + a) * 4 + a + 30 * a + (2.0 * a + a) * 2);
    cp::DestroyCropContext(context);
  }
}

TEST(TileGrid, CoversTheRectangleLessItsMargin) {
  cp::TileGrid grid = cp::PlainTiles(0, 0, 1000, 600, 256, 256);
  ASSERT_EQ(grid.tiles.size(), 12u);
  EXPECT_EQ(cp::TileGridColumns(grid), 4);
  EXPECT_EQ(cp::TileGridCount(grid), 12);
  // Tiles run row by row, so index 3 ends the first row with 1000 - 3 * 256 = 232 columns, and
  // index 11 is the last tile, with 600 - 2 * 256 = 88 rows.
  EXPECT_EQ(grid.tiles[3].width, 232);
  EXPECT_EQ(grid.tiles[11].height, 88);
  grid.margin = 10;
  grid.overlap = 8;
  // Changing the margin or overlap doesn't touch tiles already made; the grid has to be built
  // again. The first tile then starts at 10 - 8 = 2, and taking the overlap of 8 off both sides
  // leaves 256 - 16 = 240 for its inner part.
  cp::BuildTiles(grid);
  EXPECT_EQ(grid.tiles[0].top, 2);
  EXPECT_EQ(grid.tiles[0].left, 2);
  EXPECT_EQ(grid.tiles[0].width, 256);
  EXPECT_EQ(grid.tiles[0].height, 256);
  EXPECT_EQ(cp::TileInnerRect(grid.tiles[0]).right - cp::TileInnerRect(grid.tiles[0]).left, 240);
  EXPECT_TRUE(cp::PlainTiles(0, 0, 0, 600, 256, 256).tiles.empty());
}

TEST(Reduction, KernelsTransformsAndUniformLevels) {
  EXPECT_EQ(cp::MakeReductionKernel(2).taps, (std::vector<std::int32_t>{4, 46, 100, 46, 4}));
  // The multiplier is slightly more than 200, the sum of the integer taps. That small gap is why a
  // uniform white picture may come out just below 255.
  EXPECT_NEAR(cp::MakeReductionKernel(2).multiplier, 200.354, 0.001);
  EXPECT_EQ(cp::MakeReductionKernel(3).taps, (std::vector<std::int32_t>{4, 25, 71, 100, 71, 25, 4}));
  // The reduction folds its taps about the centre too, at every scale a resolution of the host can give: its whole
  // part is at most 32767 pixels per inch, so the scale is at most 164.
  for (int scale = 2; scale <= 164; ++scale) {
    const std::vector<std::int32_t> taps = cp::MakeReductionKernel(scale).taps;
    EXPECT_TRUE(std::equal(taps.begin(), taps.end(), taps.rbegin())) << "scale " << scale;
  }
  std::int32_t width = 0, height = 0;
  cp::ScaleTransform reduce, restore;
  cp::SetScaleTransforms(Area{100, 50, 400, 400}, 4, width, height, reduce, restore);
  EXPECT_DOUBLE_EQ(reduce.scaleX, 0.25);
  // The offset is the area's origin after scaling, -100 / 4 = -25. Going back, reduced column 10
  // maps to 10 * 4 + 100 = 140 and row 10 to 10 * 4 + 50 = 90.
  EXPECT_DOUBLE_EQ(reduce.offsetX, -25);
  EXPECT_DOUBLE_EQ(reduce.offsetY, -12.5);
  EXPECT_DOUBLE_EQ(10 * restore.scaleX + restore.offsetX, 140);
  EXPECT_DOUBLE_EQ(10 * restore.scaleY + restore.offsetY, 90);
  cp::SetScaleTransforms(Area{0, 0, 1001, 10}, 2, width, height, reduce, restore);
  // An incomplete last step still gets a column: (1001 - 1) / 2 + 1 = 501.
  EXPECT_EQ(width, 501);

  // The divisor is the square of the multiplier, not of the tap sum.
  struct Case {
    std::uint8_t level;
    std::int32_t scale;
    std::uint8_t reduced;
  };
  // For 255 at scale 2 the result is 255 * 200 * 200 / (200.354 * 200.354) = 254.1, stored as 254.
  // Dividing by the square of the tap sum would give 255 and fail.
  for (const Case& c :
       {Case{255, 2, 254}, Case{255, 3, 255}, Case{255, 4, 253}, Case{128, 2, 128}, Case{128, 4, 127}}) {
    MemoryHost host;
    const IntRect rect{0, 0, 37, 45};
    auto source = host.Image(1, rect, [&](int, int, int) { return c.level; });
    const IntRect reducedRect{0, 0, 36 / c.scale + 1, 44 / c.scale + 1};
    auto reduced = host.Image(1, reducedRect);
    StageBlocks blocks(host);
    ASSERT_EQ(cp::ReduceImage(*source, 1, Area{0, 0, 45, 37}, *blocks.bytes[0], c.scale, 16, 16, *blocks.sum,
                              *blocks.x[0], *reduced, *blocks.y[0], nullptr),
              Status::Ok);
    // Every sample is checked, edges included, so the stage has to fill the area beyond the
    // picture with something like its edge; zeros there would darken the outer rows and columns.
    for (std::uint8_t v : ReadAll(*reduced, 0)) ASSERT_EQ(v, c.reduced) << int(c.level) << " at " << c.scale;
  }
  MemoryHost host;
  auto source = host.Image(1, IntRect{0, 0, 8, 8});
  auto reduced = host.Image(1, IntRect{0, 0, 4, 4});
  StageBlocks blocks(host);
  // The same kind of call with one tile side cut to 2 at scale 2 must be refused with BadRequest
  // rather than carried out.
  EXPECT_EQ(cp::ReduceImage(*source, 1, Area{0, 0, 8, 8}, *blocks.bytes[0], 2, 16, 2, *blocks.sum, *blocks.x[0],
                            *reduced, *blocks.y[0], nullptr),
            Status::BadRequest);
}

TEST(Reduction, AnImpulseGivesTheProductOfTheTapsAtEveryWidth) {
  // At s = 2 the taps 4, 46, 100, 46, 4 with t = 200.354: an impulse on an even column falls on the centre tap of one
  // reduced column and the outer taps of its neighbours, one on an odd column on the 46s of two. Narrow tiles cut
  // the wider images into several.
  const int taps[] = {4, 46, 100, 46, 4};
  const double t = 200.354;
  // Reduced column j is centred on source column 2 * j, so its five taps cover 2 * j - 2 to 2 * j
  // + 2. An impulse outside that span contributes 0.
  auto tap = [&](int offset) { return offset >= 0 && offset < 5 ? taps[offset] : 0; };
  for (const int width : {7, 8, 9, 33}) {
    MemoryHost host;
    // The impulse sits one column in from the right edge, where the last kernel reaches past the
    // picture. The expected weight counts it only at its own place, so a border fill that repeated
    // it would fail the test.
    const int impulseX = width - 2, impulseY = 4, height = 9;
    auto source = host.Image(1, IntRect{0, 0, height, width},
                             [&](int, int x, int y) { return std::uint8_t(x == impulseX && y == impulseY ? 255 : 0); });
    const int columns = (width - 1) / 2 + 1, rows = (height - 1) / 2 + 1;
    auto reduced = host.Image(1, IntRect{0, 0, rows, columns});
    StageBlocks blocks(host);
    ASSERT_EQ(cp::ReduceImage(*source, 1, Area{0, 0, width, height}, *blocks.bytes[0], 2, 16, 16, *blocks.sum,
                              *blocks.x[0], *reduced, *blocks.y[0], nullptr),
              Status::Ok);
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j) {
        const double weight = tap(impulseX - 2 * j + 2) * tap(impulseY - 2 * i + 2);
        // At width 8 the impulse is on column 6 and meets both centre taps at j = 3, i = 2: 255 *
        // 100 * 100 / 40141.7 = 63.5, so 64. At width 7 it is on column 5, and columns 2 and 3
        // each get 255 * 46 * 100 / 40141.7 = 29.
        EXPECT_EQ(At(*reduced, 0, j, i), int(std::lround(255 * weight / (t * t))))
            << width << " wide, at " << j << ", " << i;
      }
  }
}

TEST(Reduction, NoiseMatchesTheSumsTakenTapByTap) {
  // Reduced samples whose kernel lies inside the picture, from the row and column sums written out tap by tap.
  const int width = 83, height = 59;
  for (const int scale : {2, 3, 5}) {
    MemoryHost host;
    auto source = host.Image(2, IntRect{0, 0, height, width}, Noise);
    const int columns = (width - 1) / scale + 1, rows = (height - 1) / scale + 1;
    auto reduced = host.Image(2, IntRect{0, 0, rows, columns});
    StageBlocks blocks(host);
    ASSERT_EQ(cp::ReduceImage(*source, 2, Area{0, 0, width, height}, *blocks.bytes[0], scale, 40, 40, *blocks.sum,
                              *blocks.x[0], *reduced, *blocks.y[0], nullptr),
              Status::Ok);
    const cp::ReductionKernel k = cp::MakeReductionKernel(scale);
    int wrong = 0;
    for (int p = 0; p < 2; ++p)
      for (int i = 1; (i + 1) * scale < height && wrong < 5; ++i)
        for (int j = 1; (j + 1) * scale < width && wrong < 5; ++j) {
          // The kernel spans 2 * scale + 1 samples from (j - 1) * scale to (j + 1) * scale; the
          // loop bounds above keep both ends inside the picture.
          std::int64_t sum = 0;
          for (int l = 0; l <= 2 * scale; ++l)
            for (int m = 0; m <= 2 * scale; ++m)
              sum += std::int64_t(k.taps[l]) * k.taps[m] * Noise(p, (j - 1) * scale + m, (i - 1) * scale + l);
          // NOLINTNEXTLINE(bugprone-incorrect-roundings): the stage's own rounding, of a value never negative
          const int expected = int(std::min(255.0, double(sum) / (k.multiplier * k.multiplier)) + 0.5);
          if (At(*reduced, p, j, i) != expected) {
            ++wrong;
            ADD_FAILURE() << "scale " << scale << ", plane " << p << " at " << j << ", " << i << ": "
                          << int(At(*reduced, p, j, i)) << " for " << expected;
          }
        }
  }
}

TEST(Transparency, PremultipliesAndRescalesTheThresholds) {
  EXPECT_EQ(cp::Premultiply(255, 128), 128);
  EXPECT_EQ(cp::Premultiply(200, 0), 0);
  EXPECT_EQ(cp::Premultiply(100, 255), 100);
  struct Case {
    int channels;
    std::uint8_t threshold;
    double score;
  };
  // The extra plane dilutes the averaged strength, so the limits shrink by the root of n / (n +
  // 1). For one channel, 10 * sqrt(1 / 2) = 7.07 gives 7; for three, 10 * sqrt(3 / 4) = 8.66 gives
  // 9. The scores are 30 scaled in the same way.
  for (const Case& c : {Case{1, 7, 21.21}, Case{3, 9, 25.98}}) {
    MemoryHost host;
    const IntRect rect{0, 0, 40, 60};
    auto source = host.Image(c.channels, rect, [](int, int, int) -> std::uint8_t { return 200; });
    auto opaque = host.Image(1, rect, [](int, int, int) -> std::uint8_t { return 255; });
    auto partial =
        host.Image(1, rect, [](int, int x, int y) -> std::uint8_t { return x == 59 && y == 39 ? 254 : 255; });
    cp::CropContext context;
    cp::InitCropContext(context, source.get(), opaque.get(), rect, false, 72, host.Callbacks());
    ASSERT_EQ(cp::ApplyTransparency(context, nullptr), Status::Ok);
    EXPECT_EQ(context.planeCount, c.channels);
    EXPECT_EQ(context.edgeThreshold, 10);
    cp::DestroyCropContext(context);
    cp::InitCropContext(context, source.get(), partial.get(), rect, false, 72, host.Callbacks());
    ASSERT_EQ(cp::ApplyTransparency(context, nullptr), Status::Ok);
    // A single sample of 254 is enough to add the transparency as a plane after the colour
    // channels, whereas the fully opaque channel above left the plane count and threshold alone.
    EXPECT_EQ(context.planeCount, c.channels + 1);
    EXPECT_EQ(context.edgeThreshold, c.threshold);
    EXPECT_NEAR(context.refineMinScore, c.score, 0.005);
    EXPECT_EQ(At(*context.sourceImage, 0, 59, 39), cp::Premultiply(200, 254));
    EXPECT_EQ(At(*context.sourceImage, c.channels, 59, 39), 254);
    cp::DestroyCropContext(context);
  }
}

TEST(Diffusion, ConductionAndOneIteration) {
  // The first argument sets the damping and the second is the difference being damped: 100 *
  // exp(-100 / 100) = 36.8 gives 37, and 255 * exp(-255 / 100) = 19.9 gives 20. With a first
  // argument of 0 the difference passes unchanged.
  const cp::ConductionTable table = cp::MakeConductionTable(100.0);
  EXPECT_EQ(table.At(100, 100), 37);
  EXPECT_EQ(table.At(255, 255), 20);
  EXPECT_EQ(table.At(100, -100), -37);
  EXPECT_EQ(table.At(0, 77), 77);
  for (const int iterations : {0, 1}) {
    MemoryHost host;
    const IntRect rect{0, 0, 11, 11};
    auto source = host.Image(1, rect, [](int, int x, int y) -> std::uint8_t { return x == 5 && y == 5 ? 100 : 0; });
    auto diffused = host.Image(1, rect);
    StageBlocks blocks(host);
    // An 8-bit view of the sum block's memory, usable because the diffusion call doesn't take sum
    // itself, while the x, y and bytes blocks are all in use. The view owns nothing.
    const cp::PixelBlock copy{blocks.sum->width, blocks.sum->height, 8, blocks.sum->samples};
    ASSERT_EQ(cp::DiffuseImage(*source, copy, 1, Area{0, 0, 11, 11}, 100.0, iterations, 4, 4, blocks.x, blocks.y,
                               *diffused, blocks.bytes, nullptr),
              Status::Ok);
    // Each of the four neighbours differs by 100, which the table damps to 37, and a quarter of
    // that flows: the centre drops by 37 to 63 and each neighbour gains 9.25, stored as 9. Two
    // samples away nothing arrives in one iteration.
    EXPECT_EQ(At(*diffused, 0, 5, 5), iterations ? 63 : 100);
    EXPECT_EQ(At(*diffused, 0, 4, 5), iterations ? 9 : 0);
    EXPECT_EQ(At(*diffused, 0, 5, 6), iterations ? 9 : 0);
    EXPECT_EQ(At(*diffused, 0, 3, 5), 0);
  }
}

TEST(Diffusion, RunsInTheDriverWhenRaisedAndGrowsWithTheTransparencyPlane) {
  MemoryHost host;
  const std::int64_t ports = MemoryHost::LivePorts();
  {
    const IntRect rect{0, 0, 200, 260};
    auto source = host.Image(
        1, rect, [](int, int x, int y) -> std::uint8_t { return x >= 40 && x < 220 && y >= 30 && y < 170 ? 50 : 230; });
    // One column of 254 makes the transparency count as a second plane.
    auto transparency = host.Image(1, rect, [](int, int x, int) -> std::uint8_t { return x == 0 ? 254 : 255; });
    cp::CropContext context;
    cp::InitCropContext(context, source.get(), transparency.get(), rect, false, 72, host.Callbacks());
    context.diffusionIterations = 2;
    // The iterations are raised only after the context was set up, so the test makes the diffused
    // image itself. It deliberately gets one channel; the driver has to enlarge it to two once the
    // transparency plane is added.
    ASSERT_EQ(context.makeWorkImage(1, context.workRect, context.portSuite, &context.diffusedImage), Status::Ok);
    cp::QuadList quads;
    ASSERT_EQ(cp::FindPhotos(context, quads, nullptr), Status::Ok);
    EXPECT_EQ(context.diffusedImage->ChannelCount(), 2);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads.front().corner[0].x, 40, 1.0);
    EXPECT_NEAR(quads.front().corner[2].y, 169, 1.0);
    cp::DestroyCropContext(context);
  }
  // Checked outside the inner block, after the source, the transparency and the context have given
  // up their ports.
  EXPECT_EQ(MemoryHost::LivePorts(), ports);
}

TEST(Threshold, KeepsOnlyStrengthsAboveIt) {
  MemoryHost host;
  const IntRect rect{0, 0, 3, 300};
  auto strength = host.Image(1, rect, [](int, int x, int) { return std::uint8_t(x % 20); });
  auto candidates = host.Image(1, rect);
  StageBlocks blocks(host);
  for (const std::uint8_t threshold : {std::uint8_t{10}, std::uint8_t{0}}) {
    ASSERT_EQ(cp::ThresholdStrengthMap(*strength, *blocks.bytes[1], Area{0, 0, 300, 3}, threshold, 256, 256,
                                       *candidates, *blocks.bytes[0], nullptr),
              Status::Ok);
    const auto out = ReadAll(*candidates, 0);
    // Only the first row is compared. The threshold itself is dropped: at 10 a strength of 10
    // becomes 0 and 11 stays 11. The width of 300 crosses the tile boundary at 256.
    for (int x = 0; x < 300; ++x) ASSERT_EQ(out[std::size_t(x)], x % 20 > threshold ? x % 20 : 0) << x;
  }
}

class RecordingProgress {
 public:
  static void Report(std::int32_t done, std::int32_t total) { reports.push_back({done, total}); }
  // Static because the progress object takes a plain function pointer, which can't carry an
  // object. The list outlives a test, so it is cleared before use.
  static inline std::vector<std::pair<std::int32_t, std::int32_t>> reports;
};

TEST(Progress, StaysWithinThirtyOneBits) {
  RecordingProgress::reports.clear();
  cp::GsProgress progress(nullptr, &RecordingProgress::Report);
  progress.SetTotal(3000000000.0);
  progress.SetDone(1500000000.0);
  // A total above 2147483647 is scaled down to it and the done part by the same ratio, so one half
  // becomes 1073741823. Later, 250 of 100 is held at 100, and adding 5 at weight 2 to 10 gives 20.
  EXPECT_EQ(RecordingProgress::reports.back(), (std::pair<std::int32_t, std::int32_t>{1073741823, 2147483647}));
  progress.SetTotal(100);
  progress.SetDone(250);
  EXPECT_EQ(RecordingProgress::reports.back(), (std::pair<std::int32_t, std::int32_t>{100, 100}));
  progress.SetDone(10);
  progress.SetWeight(2.0);
  progress.AddProgress(5);
  EXPECT_EQ(RecordingProgress::reports.back(), (std::pair<std::int32_t, std::int32_t>{20, 100}));
}

TEST(ImageModes, ColourChannelsOfEachMode) {
  // Modes 0 to 17: bitmap, grey, indexed, RGB, CMYK, HSB, HSL, multichannel, duotone, Lab, then the 16-bit forms
  // and the 32-bit ones.
  const std::vector<std::int32_t> channels{0, 1, 0, 3, 4, 0, 0, 1, 0, 3, 1, 3, 3, 4, 1, 0, 0, 0};
  for (std::int32_t mode = 0; mode < std::int32_t(channels.size()); ++mode)
    EXPECT_EQ(cp::ChannelCountForMode(mode), channels[std::size_t(mode)]) << mode;
}

TEST(WideSource, SixteenBitSamplesBecomeEightBit) {
  EXPECT_EQ(cp::To8Bit(32768), 255);
  // 128 * 255 / 32768 is 0.996 and rounds to 1, while 64 gives 0.498 and rounds to 0. Full scale
  // is 32768 and not 65535.
  EXPECT_EQ(cp::To8Bit(128), 1);
  EXPECT_EQ(cp::To8Bit(127), 1);
  EXPECT_EQ(cp::To8Bit(64), 0);
  MemoryHost host;
  const IntRect rect{3, 5, 303, 305};
  auto port = host.WidePort(rect, [](int x, int y) { return std::uint16_t((x * 97 + y * 31) % 32769); });
  auto image = host.Image(1, rect);
  StageBlocks blocks(host);
  cp::PixelBlock* wide = host.Block(256, 256, 16);
  ASSERT_EQ(cp::CopyPortsToImage(&port, 1, rect, *wide, 256, 256, *image, *blocks.bytes[0], host.Ports(), nullptr),
            Status::Ok);
  // The rectangle starts at column 5 and row 3, so this sample lies beyond the first tile of 256
  // in both directions. Its value is 38400 % 32769 = 5631, and coordinates taken relative to the
  // rectangle would give another one.
  EXPECT_EQ(At(*image, 0, 300, 300), cp::To8Bit((300 * 97 + 300 * 31) % 32769));
  EXPECT_EQ(At(*image, 0, 5, 3), cp::To8Bit((5 * 97 + 3 * 31) % 32769));
}

}  // namespace
}  // namespace cropphotos_test
