/*
 * Checks the interpolation service against values worked out by hand, then against the identity on
 * a larger image. Each test fills an InterpolationJob with a source grid, a destination grid and a
 * list of 16.16 fixed-point coordinates, and calls Interpolate, which writes through the
 * destination pointer. The job borrows all of these buffers, so they must live until the call
 * returns. Fields left unset mean 2-D points, 32-bit coordinates and one-byte samples.
 */
#include "editor/interpolation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace standin {
namespace {

// An 8-bit, one-plane source of the given samples, width w.
struct Source {
  std::vector<uint8_t> samples;
  int32_t width, height;
  // Top, left, bottom, right, then bytes per row, bytes per column and planes. The grid points
  // into samples, so the Source has to outlive it.
  SampleGrid Grid() { return {samples.data(), 0, 0, height, width, width, 1, 1}; }
};

uint8_t SampleAt(Source& source, InterpolationMethod method, int32_t vertical, int32_t horizontal) {
  uint8_t out = 0;
  // The vertical coordinate comes first in a 2-D point.
  const int32_t point[2] = {vertical, horizontal};
  InterpolationJob job;
  job.source = source.Grid();
  job.destination = {&out, 0, 0, 1, 1, 1, 1, 1};
  job.coordinates = point;
  job.method = method;
  Interpolate(job);
  return out;
}

constexpr int32_t kOne = 0x10000;

TEST(Interpolation, WorkedValuesOfEachMethod) {
  Source ramp{{0, 100, 200, 250}, 4, 1};
  struct Case {
    InterpolationMethod method;
    int32_t horizontal;
    int expected;
  };
  // Nearest adds 0x7FFF before dropping the fraction: 1.5 is 98304, and 98304 + 32767 = 131071
  // still gives column 1, while one unit more gives column 2. Bilinear at 1.25 is 0.75 * 100 +
  // 0.25 * 200 = 125. The bicubic half is 2450 / 16 = 153.125, rounded to 153.
  const Case cases[] = {
      {InterpolationMethod::Nearest, kOne, 100},
      {InterpolationMethod::Nearest, kOne + kOne / 2, 100},  // a half rounds down
      {InterpolationMethod::Nearest, kOne + kOne / 2 + 1, 200},
      {InterpolationMethod::Bilinear, kOne + kOne / 4, 125},
      {InterpolationMethod::Bilinear, -5 * kOne, 0},   // clamped to the first pixel
      {InterpolationMethod::Bilinear, 9 * kOne, 250},  // and to the last
      // Catmull-Rom at t = 1/2 between 100 and 200 with neighbours 0 and 250: (-0 + 9*100 + 9*200 - 250) / 16.
      {InterpolationMethod::Bicubic, kOne + kOne / 2, 153},
      {InterpolationMethod::Bicubic, 2 * kOne, 200},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SampleAt(ramp, c.method, 0, c.horizontal), c.expected)
        << int(c.method) << " at " << c.horizontal / double(kOne);
}

TEST(Interpolation, BicubicOvershootIsClampedForIntegersOnly) {
  Source step{{0, 0, 255, 255}, 4, 1};
  // Past the step the cubic rings above 255 (and below 0 before it).
  EXPECT_EQ(SampleAt(step, InterpolationMethod::Bicubic, 0, 2 * kOne + kOne / 4), 255);
  // At column 0.75 the taps are (0, 0, 0, 255) and the last weighs -9/128, about -17.9 before
  // clamping.
  EXPECT_EQ(SampleAt(step, InterpolationMethod::Bicubic, 0, kOne - kOne / 4), 0);

  // The same step in floats has to keep its overshoot, because float samples are not clamped.
  std::vector<float> floats = {0, 0, 1, 1};
  float out = 0;
  const int32_t point[2] = {0, 2 * kOne + kOne / 4};
  InterpolationJob job;
  job.source = {reinterpret_cast<uint8_t*>(floats.data()), 0, 0, 1, 4, 16, 4, 1};
  job.destination = {reinterpret_cast<uint8_t*>(&out), 0, 0, 1, 1, 4, 4, 1};
  job.coordinates = point;
  job.sampleBytes = 4;
  Interpolate(job);
  // t = 1/4 past 1, taps (0, 1, 1, 1): w(-1) = -9/128 on the 0, the rest sum to 1 + 9/128.
  EXPECT_FLOAT_EQ(out, 1 + 9.0f / 128);
}

TEST(InterpolationThreads, IdentityIsExactAtEveryDepthAndSplit) {
  constexpr int32_t kSide = 300;
  for (int sampleBytes : {1, 2, 4}) {
    for (auto method : {InterpolationMethod::Nearest, InterpolationMethod::Bilinear, InterpolationMethod::Bicubic}) {
      std::vector<uint8_t> source(size_t(kSide) * kSide * 3 * sampleBytes);
      for (size_t i = 0; i < source.size(); ++i) source[i] = uint8_t(i * 37 % 251);
      // On a little-endian machine the odd bytes are the high ones, so the largest sample is below
      // 0x7FFF.
      if (sampleBytes == 2)
        for (size_t i = 1; i < source.size(); i += 2) source[i] &= 0x7F;  // stay within 0..32768
      // A top byte of 0x3F keeps each float from 0.5 to just under 2, so no NaN or infinity can
      // upset the byte comparison.
      if (sampleBytes == 4)
        for (size_t i = 3; i < source.size(); i += 4) source[i] = 0x3F;  // plain positive floats
      std::vector<int64_t> coords;
      // The largest offsets that must still land on the pixel itself. Nearest: 0x8000 + 0x7FFF =
      // 0xFFFF, which shifts down to 0. The others round to 1/256 of a pixel: (128 + 127) >> 8 =
      // 0, so the fraction vanishes.
      const int64_t offset = method == InterpolationMethod::Nearest ? 0x8000 : 128;
      for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x)
          coords.insert(coords.end(), {y * int64_t(kOne), x * int64_t(kOne) + offset});
      for (int threads : {1, 5}) {
        SetInterpolationThreads(threads);
        std::vector<uint8_t> out(source.size());
        InterpolationJob job;
        job.source = {source.data(), 0, 0, kSide, kSide, int64_t(kSide) * 3 * sampleBytes, 3 * sampleBytes, 3};
        job.destination = {out.data(), 0, 0, kSide, kSide, int64_t(kSide) * 3 * sampleBytes, 3 * sampleBytes, 3};
        job.coordinates = coords.data();
        // Has to match the 64-bit element type of coords, which is passed as an untyped pointer.
        job.width = CoordinateWidth::Bits64;
        job.sampleBytes = sampleBytes;
        job.method = method;
        Interpolate(job);
        EXPECT_EQ(out, source) << sampleBytes << " bytes, method " << int(method) << ", threads " << threads;
      }
    }
  }
  // The thread count outlives the test, so it is put back for those that follow.
  SetInterpolationThreads(0);
}

TEST(Interpolation, OneDimensionalRowsReadTheirOwnSourceRow) {
  Source rows{{10, 20, 30, 40, 50, 60}, 3, 2};
  std::vector<uint8_t> out(4);
  // The 1-D form takes one coordinate per output sample. Output row 0 reads columns 0 and 2 of
  // source row 0, giving 10 and 30; row 1 reads columns 1 and 0 of source row 1, giving 50 and 40.
  const int32_t coords[4] = {0, 2 * kOne, kOne, 0};
  InterpolationJob job;
  job.source = rows.Grid();
  job.source.top = 100, job.source.bottom = 100;  // ignored by the 1-D form
  job.destination = {out.data(), 0, 0, 2, 2, 2, 1, 1};
  job.coordinates = coords;
  job.twoDimensional = false;
  job.method = InterpolationMethod::Nearest;
  Interpolate(job);
  EXPECT_EQ(out, (std::vector<uint8_t>{10, 30, 50, 40}));
}

TEST(Interpolation, EmptySourceBoundsLeaveTheDestination) {
  Source none{{7}, 1, 1};
  uint8_t out = 99;
  const int32_t point[2] = {0, 0};
  InterpolationJob job;
  job.source = none.Grid();
  // With no columns there is no pixel to clamp to, so the 99 must survive.
  job.source.right = job.source.left;
  job.destination = {&out, 0, 0, 1, 1, 1, 1, 1};
  job.coordinates = point;
  Interpolate(job);
  EXPECT_EQ(out, 99);
}

}  // namespace
}  // namespace standin
