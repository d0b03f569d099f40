// The interpolation's specialised loops (by sample size, plane count, coordinate width and form), scalar and vector,
// against a plain loop that clamps every tap and sums every plane on its own, compared byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "editor/interpolation.h"
#include "editor/interpolation_vector.h"

namespace standin {
namespace {

constexpr int64_t kOne = 0x10000;

// The slow, obvious form of the editor's interpolation.
struct PlainInterpolation {
  const InterpolationJob& job;

  // The tap at (row, column), both clamped to the source; a 1-D point names its source row itself.
  const uint8_t* At(int64_t row, int64_t column, int plane) const {
    const auto& s = job.source;
    const int64_t rowOffset =
        job.twoDimensional ? (std::clamp<int64_t>(row, s.top, s.bottom - 1) - s.top) * s.rowBytes : row * s.rowBytes;
    return s.data + rowOffset + (std::clamp<int64_t>(column, s.left, s.right - 1) - s.left) * s.columnBytes +
           plane * job.sampleBytes;
  }
  double Load(const uint8_t* at) const {
    if (job.sampleBytes == 1) return *at;
    if (job.sampleBytes == 2) {
      uint16_t v;
      std::memcpy(&v, at, 2);
      return v;
    }
    float v;
    std::memcpy(&v, at, 4);
    return v;
  }
  void Store(uint8_t* at, double value) const {
    if (job.sampleBytes == 4) {
      const auto v = float(value);
      std::memcpy(at, &v, 4);
      return;
    }
    const double max = job.sampleBytes == 1 ? 255 : 32768;
    const auto v = uint16_t(std::clamp(std::floor(value + 0.5), 0.0, max));
    if (job.sampleBytes == 1) {
      *at = uint8_t(v);
    } else {
      std::memcpy(at, &v, 2);
    }
  }
  static double Cubic(int tap, double t) {
    const double t2 = t * t, t3 = t2 * t;
    const double w[4] = {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
    return w[tap];
  }

  // One plane of one point; row is the source row of a 1-D point.
  void Point(int64_t row, const int64_t* position, uint8_t* out, int plane) const {
    const bool twoD = job.twoDimensional;
    const int64_t v = twoD ? position[0] : 0, h = twoD ? position[1] : position[0];
    auto tap = [&](int64_t y, int64_t x) { return Load(At(twoD ? y : row, x, plane)); };
    uint8_t* sample = out + plane * job.sampleBytes;
    if (job.method == InterpolationMethod::Nearest) {
      std::memcpy(sample, At(twoD ? (v + 0x7FFF) >> 16 : row, (h + 0x7FFF) >> 16, plane), size_t(job.sampleBytes));
      return;
    }
    const int64_t fy = (v + 127) >> 8, fx = (h + 127) >> 8;
    const double ty = (fy & 255) / 256.0, tx = (fx & 255) / 256.0;
    if (job.method == InterpolationMethod::Bilinear) {
      const double top = tap(fy >> 8, fx >> 8) * (1 - tx) + tap(fy >> 8, (fx >> 8) + 1) * tx;
      if (!twoD) return Store(sample, top);
      const double bottom = tap((fy >> 8) + 1, fx >> 8) * (1 - tx) + tap((fy >> 8) + 1, (fx >> 8) + 1) * tx;
      return Store(sample, top * (1 - ty) + bottom * ty);
    }
    double sum = 0;
    for (int i = 0; i < (twoD ? 4 : 1); ++i) {
      double line = 0;
      for (int j = 0; j < 4; ++j) line += Cubic(j, tx) * tap((fy >> 8) - 1 + i, (fx >> 8) - 1 + j);
      sum += twoD ? Cubic(i, ty) * line : line;
    }
    Store(sample, sum);
  }

  void Run(const std::vector<int64_t>& positions) const {
    const auto& d = job.destination;
    const int perPoint = job.twoDimensional ? 2 : 1;
    for (int64_t r = 0; r < d.bottom; ++r)
      for (int64_t c = 0; c < d.right; ++c)
        for (int p = 0; p < d.planes; ++p)
          Point(r, &positions[size_t((r * d.right + c) * perPoint)], d.data + r * d.rowBytes + c * d.columnBytes, p);
  }
};

struct Shape {
  int32_t rows, columns;  // of the source; the destination has the same number of rows for the 1-D form
};

class PathCase {
 public:
  // Odd bounds, row padding in the destination, and a spare plane and row padding in the source when asked for
  // (without, the source ends at its last sample, where the sanitizer sees any read past it). Float samples are
  // finite: the sign of a NaN that a sum passes on is the compiler's choice.
  PathCase(int sampleBytes, int planes, Shape source, Shape target, bool sparePlane, std::mt19937& random)
      : sampleBytes_(sampleBytes), planes_(planes), source_(source), target_(target) {
    sourceColumnBytes_ = (planes + (sparePlane ? 1 : 0)) * sampleBytes;
    sourceRowBytes_ =
        int64_t(source.columns + (sparePlane ? 5 : 0)) * sourceColumnBytes_ + (sparePlane ? 3 * sampleBytes : 0);
    samples_.resize(size_t(sourceRowBytes_) * source.rows);
    for (size_t i = 0; i < samples_.size(); i += size_t(sampleBytes)) Fill(&samples_[i], random);
    targetRowBytes_ = int64_t(target.columns) * planes * sampleBytes + 3 * sampleBytes;
    positions2D_.resize(size_t(target.rows) * target.columns * 2);
    positions1D_.resize(size_t(target.rows) * target.columns);
    for (size_t i = 0; i < positions2D_.size(); ++i)
      positions2D_[i] = Position(random, i % 2 == 0 ? source.rows : source.columns);
    for (auto& p : positions1D_) p = Position(random, source.columns);
  }

  // Interpolates with the editor's service, with and without the vector unit, and with the plain loop; answers
  // whether the bytes agree.
  ::testing::AssertionResult Agree(InterpolationMethod method, bool twoD, CoordinateWidth width) const {
    const bool vector = interpolation::VectorUnitInUse();
    for (bool useVector : {false, true}) {
      interpolation::UseVectorUnit(useVector);
      auto agree = AgreeOnce(method, twoD, width);
      if (!agree) {
        interpolation::UseVectorUnit(vector);
        return agree << (useVector ? " with" : " without") << " the vector unit";
      }
    }
    interpolation::UseVectorUnit(vector);
    return ::testing::AssertionSuccess();
  }

  static constexpr int32_t kTop = -7, kLeft = 11;

 private:
  ::testing::AssertionResult AgreeOnce(InterpolationMethod method, bool twoD, CoordinateWidth width) const {
    std::vector<uint8_t> ours(size_t(targetRowBytes_) * target_.rows, 0xA5), plain = ours;
    const auto& positions = twoD ? positions2D_ : positions1D_;
    std::vector<int32_t> narrow(positions.begin(), positions.end());
    InterpolationJob job;
    job.source = {const_cast<uint8_t*>(samples_.data()),
                  kTop,
                  kLeft,
                  kTop + source_.rows,
                  kLeft + source_.columns,
                  sourceRowBytes_,
                  sourceColumnBytes_,
                  planes_};
    job.destination = {ours.data(), 0, 0, target_.rows, target_.columns, targetRowBytes_, planes_ * sampleBytes_,
                       planes_};
    job.width = width;
    job.coordinates = width == CoordinateWidth::Bits64 ? static_cast<const void*>(positions.data()) : narrow.data();
    job.twoDimensional = twoD;
    job.sampleBytes = sampleBytes_;
    job.method = method;
    Interpolate(job);
    job.destination.data = plain.data();
    job.destination.bottom = target_.rows, job.destination.right = target_.columns;
    std::vector<int64_t> wide = positions;
    if (width == CoordinateWidth::Bits32) wide.assign(narrow.begin(), narrow.end());
    PlainInterpolation{job}.Run(wide);
    if (ours == plain) return ::testing::AssertionSuccess();
    const auto at = std::mismatch(ours.begin(), ours.end(), plain.begin()).first - ours.begin();
    return ::testing::AssertionFailure() << "first difference at byte " << at << " of " << ours.size();
  }

  void Fill(uint8_t* at, std::mt19937& random) const {
    if (sampleBytes_ == 1) {
      *at = uint8_t(random());
    } else if (sampleBytes_ == 2) {
      const auto v = uint16_t(random() % 32769);
      std::memcpy(at, &v, 2);
    } else {
      const float v = random() % 8 == 0 ? -0.0f : float(int(random() % 20001) - 10000) / 37.0f;
      std::memcpy(at, &v, 4);
    }
  }
  // A 16.16 position about a side: mostly inside, some on whole pixels and half pixels, some past either edge and
  // some far away.
  static int64_t Position(std::mt19937& random, int32_t side) {
    switch (random() % 8) {
      case 0:
        return (int64_t(random() % (side + 6)) - 3) * kOne;
      case 1:
        return (int64_t(random() % (side + 6)) - 3) * kOne + kOne / 2;
      case 2:
        return -int64_t(random() % (1000 * kOne));
      case 3:
        return (int64_t(side) + 1000) * kOne + int64_t(random() % kOne);
      default:
        return int64_t(random() % ((side + 4) * kOne)) - 2 * kOne;
    }
  }

  int sampleBytes_, planes_;
  Shape source_, target_;
  int64_t sourceColumnBytes_ = 0, sourceRowBytes_ = 0, targetRowBytes_ = 0;
  std::vector<uint8_t> samples_;
  std::vector<int64_t> positions2D_, positions1D_;
};

constexpr InterpolationMethod kMethods[] = {InterpolationMethod::Nearest, InterpolationMethod::Bilinear,
                                            InterpolationMethod::Bicubic};

// Every depth, 1 to 5 planes, widths about the vector size, on sources down to a single pixel.
TEST(InterpolationPaths, EverySpecialisationMatchesThePlainLoop) {
  std::mt19937 random(20261228);
  const Shape sources[] = {{1, 1}, {1, 7}, {7, 1}, {2, 3}, {9, 33}, {33, 8}};
  const Shape targets[] = {{1, 1}, {3, 7}, {2, 8}, {5, 9}, {4, 33}};
  for (int sampleBytes : {1, 2, 4})
    for (int planes = 1; planes <= 5; ++planes)
      for (const Shape& source : sources)
        for (const Shape& target : targets) {
          // The 1-D form reads source row r for output row r.
          const Shape target1D{std::min(target.rows, source.rows), target.columns};
          const bool sparePlane = random() % 2 == 0;
          const PathCase twoD(sampleBytes, planes, source, target, sparePlane, random);
          const PathCase oneD(sampleBytes, planes, source, target1D, !sparePlane, random);
          for (auto method : kMethods)
            for (auto width : {CoordinateWidth::Bits32, CoordinateWidth::Bits64}) {
              SCOPED_TRACE(::testing::Message()
                           << sampleBytes << " bytes, " << planes << " planes, source " << source.rows << "x"
                           << source.columns << ", output " << target.rows << "x" << target.columns << ", method "
                           << int(method) << ", " << (width == CoordinateWidth::Bits64 ? 64 : 32) << "-bit");
              EXPECT_TRUE(twoD.Agree(method, true, width)) << "2-D";
              EXPECT_TRUE(oneD.Agree(method, false, width)) << "1-D";
            }
        }
}

// A request large enough to be shared out over threads gives the plain loop's bytes whatever the thread count.
TEST(InterpolationPathsThreads, SharedRequestsMatchThePlainLoop) {
  std::mt19937 random(9);
  for (int sampleBytes : {1, 4})
    for (int planes : {3, 4}) {
      const PathCase large(sampleBytes, planes, {61, 70}, {200, 181}, false, random);
      for (int threads : {1, 3, 8}) {
        SetInterpolationThreads(threads);
        for (auto method : kMethods)
          EXPECT_TRUE(large.Agree(method, true, CoordinateWidth::Bits32))
              << sampleBytes << " bytes, " << planes << " planes, " << threads << " threads, method " << int(method);
      }
    }
  SetInterpolationThreads(0);
}

}  // namespace
}  // namespace standin
