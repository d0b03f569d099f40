/*
 * Checks the resampling code against worked rows, an independently computed exact resample, and
 * its handling of unusable input. ScaleRow drives ScalePixmap over one-row pixmaps, so a list of
 * samples goes in and a list comes out, while ExactAxis builds the reference weights that the
 * random test multiplies out in double precision. Pixels are written and read through SetSample
 * and GetSample rather than through the scaler's own row access. Other tests look at the planning
 * state of CPixScaler and CPixmapScaler directly, without going by the pixels.
 */
#include "framework/pixmaps/pix_scaler.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "framework/pixmaps/basic_pixmap.h"
#include "framework/pixmaps/pixel_operations.h"
#include "framework/pixmaps/pixmap_scaler.h"
#include "sample_access.h"

namespace Tarvo::testing {
namespace {

// These must match the kind numbers that ScalePixmap takes. A kind also has to fit the pixmap's
// depth: 0 with 8 bits, 1 with 16 and 2 with 32.
constexpr std::int32_t kBytes = 0, kWords = 1, kFloats = 2;

// Both pixmaps are one row high, so the vertical axis is a plain copy and the result shows the
// horizontal kernel alone. Float samples travel as their bit patterns, which lets one vector type
// serve the three kinds and makes comparisons exact to the bit.
std::vector<std::uint32_t> ScaleRow(std::int32_t depth, std::int32_t kind, const std::vector<std::uint32_t>& samples,
                                    std::int32_t width) {
  CMemoryPixmap source(depth, static_cast<std::int32_t>(samples.size()), 1, 1, 1, 0);
  for (std::size_t x = 0; x < samples.size(); ++x) SetSample(source, static_cast<int>(x), 0, 0, samples[x]);
  CMemoryPixmap destination(depth, width, 1, 1, 1, 0);
  // The pairs 0, -1 select planes from plane 0 to the last, first for the destination and then for
  // the source.
  ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), kind, 0, -1, 0, -1);
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) out.push_back(GetSample(destination, x, 0, 0));
  return out;
}

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(PixScaler, WorkedRowsRoundAsTheKernelsSay) {
  using Row = std::vector<std::uint32_t>;
  // Going from three samples to two, each result covers 1.5 source samples: (10 + 0.5 * 20) / 1.5
  // = 13.33 gives 13, and (0.5 * 20 + 30) / 1.5 = 26.67 gives 27.
  EXPECT_EQ(ScaleRow(8, kBytes, {10, 20, 30}, 2), (Row{13, 27}));
  // Growing puts the first and last results on the corner samples, so the four positions are 0,
  // 1/3, 2/3 and 1, and 255 / 3 = 85.
  EXPECT_EQ(ScaleRow(8, kBytes, {0, 255}, 4), (Row{0, 85, 170, 255}));
  // A full-scale average must neither overflow nor lose a level to rounded weights.
  EXPECT_EQ(ScaleRow(8, kBytes, {255, 255, 255, 255}, 1), (Row{255}));
  // The mean is exactly 0.5, which pins down that halves round up.
  EXPECT_EQ(ScaleRow(8, kBytes, {0, 1}, 1), (Row{1}));
  EXPECT_EQ(ScaleRow(16, kWords, {0, 65535}, 4), (Row{0, 21845, 43690, 65535}));
  EXPECT_EQ(ScaleRow(32, kFloats, {Bits(1.0f), Bits(2.0f)}, 1), (Row{Bits(1.5f)}));

  // Corner samples are taken as they are, so a NaN or a negative zero passes through bit for bit.
  const std::uint32_t nan = 0x7FC01234;
  // Three results from two samples sit at 0, 0.5 and 1. The middle one blends a NaN, whose
  // resulting bits are not fixed, so just the two ends are compared.
  const Row copied = ScaleRow(32, kFloats, {Bits(-0.0f), nan}, 3);
  EXPECT_EQ(copied[0], Bits(-0.0f));
  EXPECT_EQ(copied[2], nan);
}

// Shows that the first pass is rounded to whole levels before the second one starts. The source
// rows are 0, 1 and 0, 0; their means 0.5 and 0 become 1 and 0, and the mean of those is 0.5,
// which becomes 1. Carrying full precision to the end would give 0.25 and so 0.
TEST(PixScaler, BothAxesRoundTheHorizontalPassFirst) {
  CMemoryPixmap source(8, 2, 2, 1, 1, 0);
  SetSample(source, 1, 0, 0, 1);
  for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {1, 1}}) SetSample(source, x, y, 0, 0);
  CMemoryPixmap destination(8, 1, 1, 1, 1, 0);
  ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), kBytes, 0, -1, 0, -1);
  EXPECT_EQ(GetSample(destination, 0, 0, 0), 1u);
}

// The exact value of one destination sample along an axis: the mean over the covered span when shrinking, the
// corner-aligned interpolation when growing.
std::vector<std::vector<double>> ExactAxis(int destination, int source) {
  // Indexed as weights[destination][source]. The weights for one destination sample add up to 1,
  // apart from double rounding, so a constant input stays constant.
  std::vector<std::vector<double>> weights(destination, std::vector<double>(source, 0.0));
  for (int i = 0; i < destination; ++i) {
    if (destination == source) {
      weights[i][i] = 1;
    } else if (destination < source) {
      // The destination sample covers source positions from begin to end, and a source sample s
      // covers s to s + 1. From 3 to 2, sample 0 spans 0 to 1.5 and gets the weights 2/3, 1/3 and
      // 0.
      const double begin = static_cast<double>(source) * i / destination;
      const double end = static_cast<double>(source) * (i + 1) / destination;
      for (int s = 0; s < source; ++s) {
        const double covered = std::max(0.0, std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s)));
        weights[i][s] = covered / (end - begin);
      }
    } else {
      // This branch needs destination > source >= 1, so destination - 1 is at least 1 and the
      // division is defined.
      const double position = static_cast<double>(source - 1) * i / (destination - 1);
      const int below = static_cast<int>(position);
      const double fraction = position - below;
      weights[i][below] += 1 - fraction;
      // The last position falls exactly on source - 1, where below + 1 would be past the end of
      // the row. Its fraction is 0, so the test keeps the index in range.
      if (fraction > 0) weights[i][below + 1] += fraction;
    }
  }
  return weights;
}

// Compares random shapes, growing and shrinking independently on the two axes, with the exact
// weighted sum. The tolerance of one level follows from the two roundings: up to half a level from
// the horizontal pass, which vertical averaging cannot enlarge, and half a level more from the
// vertical pass.
TEST(PixScaler, ResultsLieWithinOneLevelOfTheExactResample) {
  std::mt19937 random(8);
  std::uniform_int_distribution<int> side(1, 40);
  for (int round = 0; round < 60; ++round) {
    const bool words = round % 2 == 1;
    const int depth = words ? 16 : 8;
    const std::uint32_t top = words ? 65535 : 255;
    const int sw = side(random), sh = side(random), dw = side(random), dh = side(random);
    CMemoryPixmap source(depth, sw, sh, 2, 4, 0);
    std::uniform_int_distribution<std::uint32_t> level(0, top);
    for (int plane = 0; plane < 2; ++plane) {
      for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) SetSample(source, x, y, plane, level(random));
      }
    }
    CMemoryPixmap destination(depth, dw, dh, 2, 4, 0);
    ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), words ? kWords : kBytes, 0, -1, 0,
                -1);
    const auto across = ExactAxis(dw, sw);
    const auto down = ExactAxis(dh, sh);
    for (int plane = 0; plane < 2; ++plane) {
      for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
          double exact = 0;
          for (int sy = 0; sy < sh; ++sy) {
            // Skipping rows without weight changes nothing in the sum, but it saves the inner loop
            // for most of a tall source.
            if (down[y][sy] == 0) continue;
            for (int sx = 0; sx < sw; ++sx) exact += down[y][sy] * across[x][sx] * GetSample(source, sx, sy, plane);
          }
          ASSERT_NEAR(GetSample(destination, x, y, plane), exact, 1.0)
              << sw << "x" << sh << " to " << dw << "x" << dh << " at " << x << "," << y;
        }
      }
    }
  }
}

// Weights that do not add up to one would show here as a drift in level, and sides of up to 300
// give long spans in which such errors can pile up. Integer kinds must return the exact value;
// floats get a small tolerance for the rounding of weights and sums.
TEST(PixScaler, ConstantsStayConstantInEverySampleKind) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> side(1, 300);
  for (int round = 0; round < 24; ++round) {
    const int kind = round % 3;
    const int depth = kind == kFloats ? 32 : 8 << kind;
    const std::uint32_t value = kind == kBytes ? 201 : kind == kWords ? 40000 : Bits(0.7f);
    const int sw = side(random), sh = side(random), dw = side(random), dh = side(random);
    CMemoryPixmap source(depth, sw, sh, 1, 4, 0);
    // FillPlanes takes an untyped pointer and reads elements of the pixmap's own sample width, so
    // the value is kept at three widths and the one matching the kind is passed.
    const std::uint32_t words32[1] = {value};
    const std::uint16_t words16[1] = {static_cast<std::uint16_t>(value)};
    const std::uint8_t bytes[1] = {static_cast<std::uint8_t>(value)};
    FillPlanes(source, source.GetBounds(),
               kind == kBytes   ? static_cast<const void*>(bytes)
               : kind == kWords ? static_cast<const void*>(words16)
                                : static_cast<const void*>(words32),
               0, -1);
    CMemoryPixmap destination(depth, dw, dh, 1, 4, 0);
    ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), kind, 0, -1, 0, -1);
    for (int y = 0; y < dh; y += 7) {
      for (int x = 0; x < dw; x += 5) {
        const std::uint32_t got = GetSample(destination, x, y, 0);
        if (kind == kFloats) {
          ASSERT_NEAR(std::bit_cast<float>(got), 0.7f, 1e-6f) << sw << "x" << sh << " to " << dw << "x" << dh;
        } else {
          ASSERT_EQ(got, value) << sw << "x" << sh << " to " << dw << "x" << dh;
        }
      }
    }
  }
}

TEST(PixScaler, PreparingChoosesAModePerAxisAndMapsPartsToTheirSource) {
  CPixScaler scaler(kBytes);
  // One destination sample covers source samples 0 to 4, hence the factor 1/5 and a last index of
  // 4.
  scaler.Prepare(CRectL{0, 0, 1, 1}, CRectL{0, 0, 5, 5});
  EXPECT_EQ(scaler.GetHorizontalMode(), AxisMode::Area);
  EXPECT_EQ(scaler.GetVerticalMode(), AxisMode::Area);
  EXPECT_FLOAT_EQ(scaler.GetHorizontalFactor(), 0.2f);
  EXPECT_EQ(scaler.GetVerticalWeights()[0].lastIndex, 4);

  // Columns shrink from 3 to 2, but there are 30 rows on both sides. The vertical axis is
  // therefore a copy even though the rectangles start at different rows, 10 and 5.
  scaler.Prepare(CRectL{10, 10, 12, 40}, CRectL{0, 5, 3, 35});
  EXPECT_EQ(scaler.GetHorizontalMode(), AxisMode::Area);
  EXPECT_EQ(scaler.GetVerticalMode(), AxisMode::Copy);
  CRectL source;
  // Destination column 11 is the second of two and covers source 1.5 to 3, which widens outwards
  // to whole columns 1 to 3. Rows 12 to 20 only shift by 5 - 10, giving 7 to 15.
  scaler.SourceRectFor(CRectL{11, 12, 12, 20}, source);
  EXPECT_EQ(source, (CRectL{1, 7, 3, 15}));
  scaler.SourceRectFor(scaler.GetDestinationRect(), source);
  EXPECT_EQ(source, scaler.GetSourceRect());

  scaler.Prepare(CRectL{0, 0, 9, 7}, CRectL{3, 2, 6, 6});
  scaler.SourceRectFor(scaler.GetDestinationRect(), source);
  EXPECT_EQ(source, scaler.GetSourceRect());
  const ScaleWeight* const weights = scaler.GetHorizontalWeights().data();
  // Preparing again with the same rectangles must keep the weight storage, so pointers into it
  // stay equal.
  scaler.Prepare(CRectL{0, 0, 9, 7}, CRectL{3, 2, 6, 6});
  EXPECT_EQ(scaler.GetHorizontalWeights().data(), weights);

  // An empty destination resets both axes, including the vertical one that alone would grow from 4
  // to 7, and leaves an empty rectangle with a factor of 1.
  scaler.Prepare(CRectL{0, 0, 0, 7}, CRectL{3, 2, 6, 6});
  EXPECT_EQ(scaler.GetHorizontalMode(), AxisMode::Copy);
  EXPECT_EQ(scaler.GetVerticalMode(), AxisMode::Copy);
  EXPECT_EQ(scaler.GetHorizontalFactor(), 1.0f);
  EXPECT_EQ(scaler.GetDestinationRect(), CRectL{});
}

TEST(PixScaler, AnUnknownKindLeavesTheDestinationAlone) {
  CMemoryPixmap source(8, 4, 4, 1, 1, 0);
  CMemoryPixmap destination(8, 2, 2, 1, 1, 0);
  const std::uint8_t nine[1] = {9}, one[1] = {1};
  FillPlanes(source, source.GetBounds(), one, 0, -1);
  FillPlanes(destination, destination.GetBounds(), nine, 0, -1);
  ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), 3, 0, -1, 0, -1);
  EXPECT_EQ(GetSample(destination, 1, 1, 0), 9u);
}

TEST(PixmapScaler, ShrinkingAxesSplitEachCellAndBadRectanglesDoNothing) {
  CMemoryPixmap big(8, 1024, 300, 1, 1, 0);
  CMemoryPixmap small(8, 200, 200, 1, 1, 0);
  // The ratios are 1024 / 100 = 10.24 across and 300 / 200 = 1.5 down; the expected splits 16 and
  // 2 are the next powers of two, and their product is the stage count of 32.
  CPixmapScaler scaler(&small, &big, CRectL{0, 0, 100, 200}, CRectL{0, 0, 1024, 300}, kBytes, {0, -1, 0, -1});
  EXPECT_EQ(scaler.GetSplitX(), 16);
  EXPECT_EQ(scaler.GetSplitY(), 2);
  EXPECT_EQ(scaler.MaxStage(), 32u);
  CPixmapScaler growing(&big, &small, CRectL{0, 0, 1024, 300}, CRectL{0, 0, 200, 200}, kBytes, {0, -1, 0, -1});
  EXPECT_EQ(growing.GetSplitX(), 1);
  EXPECT_EQ(growing.GetSplitY(), 1);

  const std::uint8_t five[1] = {5}, one[1] = {1};
  FillPlanes(small, small.GetBounds(), five, 0, -1);
  FillPlanes(big, big.GetBounds(), one, 0, -1);
  // Columns 150 to 250 run past the width of 200. The request is dropped whole instead of being
  // clipped, so column 199 keeps its 5; the next call has zero width and also writes nothing.
  ScalePixmap(small, big, CRectL{150, 0, 250, 100}, big.GetBounds(), kBytes, 0, -1, 0, -1);
  ScalePixmap(small, big, CRectL{10, 10, 10, 20}, big.GetBounds(), kBytes, 0, -1, 0, -1);
  EXPECT_EQ(GetSample(small, 199, 50, 0), 5u);
  EXPECT_EQ(GetSample(small, 10, 15, 0), 5u);
  // A valid call follows to show that writing works and stops at the exclusive right edge: column
  // 99 changes and column 100 does not.
  ScalePixmap(small, big, CRectL{0, 0, 100, 200}, big.GetBounds(), kBytes, 0, -1, 0, -1);
  EXPECT_EQ(GetSample(small, 99, 199, 0), 1u);
  EXPECT_EQ(GetSample(small, 100, 199, 0), 5u);
}

// The last two cases have crossed bounds, low 4 and high 1. The value 2 is below the low bound and
// becomes 4, while 6 passes that test and is then cut to 1. std::clamp gives no defined result for
// such bounds.
TEST(PixmapScaler, ClampValueTakesTheLowBoundFirst) {
  EXPECT_EQ(ClampValue(5, 0, 3), 3);
  EXPECT_EQ(ClampValue(-1, 0, 3), 0);
  EXPECT_EQ(ClampValue(2, 4, 1), 4);
  EXPECT_EQ(ClampValue(6, 4, 1), 1);
}

// Growing float samples: across, each product and the sum are rounded to single precision; down, the blend is
// worked in double and rounded once.
TEST(PixScaler, FloatInterpolationRoundsAcrossInSingleAndDownInDouble) {
  const float a = 0.1f, b = 2.96f;
  // Growing from 2 samples to 4 puts result 1 at position 1/3, so t is the weight of the second
  // sample and w that of the first.
  const float t = static_cast<float>(1.0 / 3.0);
  const float w = 1.0f - t;
  const float across = w * a + t * b;
  const float down = static_cast<float>(static_cast<double>(t) * b + static_cast<double>(w) * a);
  // If both formulas gave the same float, the two checks below could pass with the roundings
  // swapped.
  ASSERT_NE(across, down) << "the samples must tell the two roundings apart";

  CMemoryPixmap row(32, 2, 1, 1, 1, 0);
  SetSample(row, 0, 0, 0, Bits(a));
  SetSample(row, 1, 0, 0, Bits(b));
  CMemoryPixmap wide(32, 4, 1, 1, 1, 0);
  ScalePixmap(wide, row, wide.GetBounds(), row.GetBounds(), kFloats, 0, -1, 0, -1);
  EXPECT_EQ(GetSample(wide, 1, 0, 0), Bits(across));

  CMemoryPixmap column(32, 1, 2, 1, 1, 0);
  SetSample(column, 0, 0, 0, Bits(a));
  SetSample(column, 0, 1, 0, Bits(b));
  CMemoryPixmap tall(32, 1, 4, 1, 1, 0);
  ScalePixmap(tall, column, tall.GetBounds(), column.GetBounds(), kFloats, 0, -1, 0, -1);
  EXPECT_EQ(GetSample(tall, 0, 1, 0), Bits(down));
}

}  // namespace
}  // namespace Tarvo::testing
