#include "filters/smartblur/smart_blur_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Project {
namespace {

// A strip of one plane: flat patches, soft ramps, noise and hard steps, so that activity dies out in some places
// and not in others.
struct Strip {
  Strip(std::int32_t count, std::int32_t columns, std::uint32_t seed)
      : count(count), columns(columns), values(Cells()), active(Cells()), source(Cells()) {
    for (std::int32_t r = 0; r < count; ++r) {
      for (std::int32_t x = 0; x < columns; ++x) {
        seed = seed * 1103515245u + 12345u;
        const int noise = static_cast<int>((seed >> 16) % 41) - 20;
        const int base = ((x / 5 + r / 3) % 3) * 90;
        const int sample = std::clamp(base + ((x + r) % 4 == 0 ? noise : noise / 8), 0, 255);
        source[Cells(r) + x] = static_cast<std::uint8_t>(sample);
        values[Cells(r) + x] = static_cast<std::int16_t>(sample * kSmartBlurValueScale);
      }
    }
  }
  std::size_t Cells(std::int32_t rows = -1) const {
    return static_cast<std::size_t>(rows < 0 ? count : rows) * static_cast<std::size_t>(columns);
  }
  SmartBlurRows Rows() { return SmartBlurRows{count, columns, values.data(), active.data(), source.data()}; }
  std::vector<std::int16_t> Inner() const {  // the outer rows are the caller's to replace
    return {values.begin() + static_cast<std::ptrdiff_t>(columns), values.end() - columns};
  }

  std::int32_t count;
  std::int32_t columns;
  std::vector<std::int16_t> values;
  std::vector<std::uint8_t> active;
  std::vector<std::uint8_t> source;
};

// Every scale of a run, as the strip processing takes them.
std::vector<std::int16_t> Diffuse(SmartBlurForm form, Strip strip, float radius, float threshold,
                                  std::int32_t quality) {
  SmartBlurDiffusion work;
  EXPECT_TRUE(
      SmartBlurDiffuse(strip.Rows(), radius, SmartBlurConstantsOf(radius, threshold, 3), quality, nullptr, work, form));
  return strip.Inner();
}

// With the widest table the pushes run up to its end; any difference two values can have beyond it pushes nothing.
TEST(SmartBlurSweeps, DifferencesBeyondTheTablePushNothing) {
  const float radius = 100.0f, threshold = 100.0f;
  const SmartBlurConstants constants = SmartBlurConstantsOf(radius, threshold, 3);
  ASSERT_EQ(SmartBlurReachAt(radius, constants, 1.0f).end, 8192);
  SmartBlurInfluence influence;
  influence.Build(radius, constants, 1.0f);
  EXPECT_GT(influence(8191), 0);
  EXPECT_EQ(influence(-8191), -influence(8191));
  for (const std::int32_t difference : {8192, 8193, 8194, 12000, 2 * kSmartBlurValueLimit}) {
    EXPECT_EQ(influence(difference), 0) << difference;
    EXPECT_EQ(influence(-difference), 0) << difference;
  }
}

// On a processor with AVX2 the fastest form is the eight-row one; without it, the row-by-row one, and the sweeps
// below still hold it to the same values.
TEST(SmartBlurSweeps, EightRowsAtOnceGiveTheRowByRowValues) {
  const struct {
    float radius, threshold;
    std::int32_t quality;
  } settings[] = {{3.0f, 25.0f, 5}, {1.5f, 6.0f, 15}, {8.0f, 100.0f, 40}, {0.6f, 0.1f, 5}};
  const std::int32_t widths[] = {3, 4, 7, 8, 9, 16, 17, 33};
  const std::int32_t counts[] = {3, 4, 8, 9, 10, 16, 17, 18, 25, 41};
  std::uint32_t seed = 7;
  for (const auto& s : settings) {
    for (std::int32_t columns : widths) {
      for (std::int32_t count : counts) {
        const Strip strip(count, columns, ++seed);
        const auto want = Diffuse(SmartBlurForm::RowByRow, strip, s.radius, s.threshold, s.quality);
        const auto got = Diffuse(SmartBlurForm::Fastest, strip, s.radius, s.threshold, s.quality);
        ASSERT_EQ(got, want) << columns << " x " << count << ", radius " << s.radius << ", threshold " << s.threshold
                             << ", quality " << s.quality;
      }
    }
  }
}

// A wide strip over several bands of groups, with the values that a long run leaves.
TEST(SmartBlurSweeps, WideStripsMatchTooAndActuallyChange) {
  const Strip strip(70, 301, 99);
  const auto want = Diffuse(SmartBlurForm::RowByRow, strip, 3.0f, 25.0f, 40);
  EXPECT_EQ(Diffuse(SmartBlurForm::Fastest, strip, 3.0f, 25.0f, 40), want);
  EXPECT_NE(want, strip.Inner());
}

}  // namespace
}  // namespace Project
