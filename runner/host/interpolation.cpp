#include "host/interpolation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace standin {
namespace {

constexpr int kFractionSteps = 256;
constexpr int64_t kMinRowsPerThread = 16;
constexpr int64_t kMinPointsForThreads = 1 << 15;

std::atomic<int> gThreads{0};

int ThreadCount() {
  const int chosen = gThreads.load();
  if (chosen > 0) return chosen;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

// Catmull-Rom weights of the four taps around a position, one set for each 1/256 fraction.
struct CubicTable {
  std::array<std::array<double, 4>, kFractionSteps> weights;
  CubicTable() {
    for (int i = 0; i < kFractionSteps; ++i) {
      const double t = i / double(kFractionSteps), t2 = t * t, t3 = t2 * t;
      weights[i] = {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
    }
  }
};
const CubicTable kCubic;

template <class T>
struct SampleTrait;
template <>
struct SampleTrait<uint8_t> {
  static constexpr double kMax = 255;
  static uint8_t FromDouble(double v) { return uint8_t(std::clamp(std::floor(v + 0.5), 0.0, kMax)); }
};
template <>
struct SampleTrait<uint16_t> {
  static constexpr double kMax = 32768;
  static uint16_t FromDouble(double v) { return uint16_t(std::clamp(std::floor(v + 0.5), 0.0, kMax)); }
};
template <>
struct SampleTrait<float> {
  static float FromDouble(double v) { return float(v); }
};

// One axis: the clamped tap indices (relative to the source's first pixel) and the fraction of a position.
struct Axis {
  int32_t first, last;  // last is inclusive
  int32_t Clamp(int64_t index) const { return int32_t(std::clamp<int64_t>(index, first, last) - first); }
};

template <class T, class Coord>
class Resampler {
 public:
  explicit Resampler(const InterpolationJob& job) : job_(job) {
    const auto& s = job.source;
    vertical_ = {s.top, s.bottom - 1};
    horizontal_ = {s.left, s.right - 1};
  }

  void Rows(int64_t firstRow, int64_t endRow) const {
    const auto& d = job_.destination;
    const int64_t columns = d.right - d.left;
    const auto* coords = static_cast<const Coord*>(job_.coordinates);
    const int perPoint = job_.twoDimensional ? 2 : 1;
    for (int64_t r = firstRow; r < endRow; ++r) {
      for (int64_t c = 0; c < columns; ++c) {
        const Coord* point = coords + (r * columns + c) * perPoint;
        uint8_t* out = d.data + r * d.rowBytes + c * d.columnBytes;
        if (job_.twoDimensional) {
          Point2D(int64_t(point[0]), int64_t(point[1]), out);
        } else {
          Point1D(r, int64_t(point[0]), out);
        }
      }
    }
  }

 private:
  T Tap(int32_t row, int32_t column, int plane) const {
    const auto& s = job_.source;
    T value;
    std::memcpy(&value, s.data + row * s.rowBytes + column * s.columnBytes + plane * int64_t(sizeof(T)), sizeof(T));
    return value;
  }
  T TapRow(const uint8_t* row, int32_t column, int plane) const {
    T value;
    std::memcpy(&value, row + column * job_.source.columnBytes + plane * int64_t(sizeof(T)), sizeof(T));
    return value;
  }
  void Store(uint8_t* out, int plane, double value) const {
    const T sample = SampleTrait<T>::FromDouble(value);
    std::memcpy(out + plane * int64_t(sizeof(T)), &sample, sizeof(T));
  }
  void Copy(uint8_t* out, int plane, T sample) const {
    std::memcpy(out + plane * int64_t(sizeof(T)), &sample, sizeof(T));
  }

  static int64_t NearestIndex(int64_t c) { return (c + 0x7FFF) >> 16; }
  static int64_t Fine(int64_t c) { return (c + 127) >> 8; }  // position in 1/256 pixel

  void Point2D(int64_t v, int64_t h, uint8_t* out) const {
    const int planes = job_.destination.planes;
    switch (job_.method) {
      case InterpolationMethod::Nearest: {
        const int32_t y = vertical_.Clamp(NearestIndex(v)), x = horizontal_.Clamp(NearestIndex(h));
        for (int p = 0; p < planes; ++p) Copy(out, p, Tap(y, x, p));
        break;
      }
      case InterpolationMethod::Bilinear: {
        const int64_t fy = Fine(v), fx = Fine(h);
        const int32_t y0 = vertical_.Clamp(fy >> 8), y1 = vertical_.Clamp((fy >> 8) + 1);
        const int32_t x0 = horizontal_.Clamp(fx >> 8), x1 = horizontal_.Clamp((fx >> 8) + 1);
        const double wy = (fy & 255) / 256.0, wx = (fx & 255) / 256.0;
        for (int p = 0; p < planes; ++p) {
          const double top = Tap(y0, x0, p) * (1 - wx) + Tap(y0, x1, p) * wx;
          const double bottom = Tap(y1, x0, p) * (1 - wx) + Tap(y1, x1, p) * wx;
          Store(out, p, top * (1 - wy) + bottom * wy);
        }
        break;
      }
      case InterpolationMethod::Bicubic: {
        const int64_t fy = Fine(v), fx = Fine(h);
        const auto& wy = kCubic.weights[fy & 255];
        const auto& wx = kCubic.weights[fx & 255];
        int32_t rows[4], columns[4];
        for (int i = 0; i < 4; ++i) {
          rows[i] = vertical_.Clamp((fy >> 8) - 1 + i);
          columns[i] = horizontal_.Clamp((fx >> 8) - 1 + i);
        }
        for (int p = 0; p < planes; ++p) {
          double sum = 0;
          for (int i = 0; i < 4; ++i) {
            double row = 0;
            for (int j = 0; j < 4; ++j) row += wx[j] * Tap(rows[i], columns[j], p);
            sum += wy[i] * row;
          }
          Store(out, p, sum);
        }
        break;
      }
    }
  }

  void Point1D(int64_t r, int64_t h, uint8_t* out) const {
    const int planes = job_.destination.planes;
    const uint8_t* row = job_.source.data + r * job_.source.rowBytes;
    switch (job_.method) {
      case InterpolationMethod::Nearest: {
        const int32_t x = horizontal_.Clamp(NearestIndex(h));
        for (int p = 0; p < planes; ++p) Copy(out, p, TapRow(row, x, p));
        break;
      }
      case InterpolationMethod::Bilinear: {
        const int64_t fx = Fine(h);
        const int32_t x0 = horizontal_.Clamp(fx >> 8), x1 = horizontal_.Clamp((fx >> 8) + 1);
        const double wx = (fx & 255) / 256.0;
        for (int p = 0; p < planes; ++p) Store(out, p, TapRow(row, x0, p) * (1 - wx) + TapRow(row, x1, p) * wx);
        break;
      }
      case InterpolationMethod::Bicubic: {
        const int64_t fx = Fine(h);
        const auto& wx = kCubic.weights[fx & 255];
        int32_t columns[4];
        for (int j = 0; j < 4; ++j) columns[j] = horizontal_.Clamp((fx >> 8) - 1 + j);
        for (int p = 0; p < planes; ++p) {
          double sum = 0;
          for (int j = 0; j < 4; ++j) sum += wx[j] * TapRow(row, columns[j], p);
          Store(out, p, sum);
        }
        break;
      }
    }
  }

  const InterpolationJob& job_;
  Axis vertical_, horizontal_;
};

template <class T, class Coord>
void RunSplit(const InterpolationJob& job) {
  const Resampler<T, Coord> resampler(job);
  const int64_t rows = job.destination.bottom - job.destination.top;
  const int64_t columns = job.destination.right - job.destination.left;
  const int threads = int(std::min<int64_t>(ThreadCount(), std::max<int64_t>(rows / kMinRowsPerThread, 1)));
  if (threads <= 1 || rows * columns < kMinPointsForThreads) {
    resampler.Rows(0, rows);
    return;
  }
  std::vector<std::thread> workers;
  const int64_t share = rows / threads;
  for (int i = 1; i < threads; ++i) {
    const int64_t first = i * share, end = i == threads - 1 ? rows : first + share;
    workers.emplace_back([&resampler, first, end] { resampler.Rows(first, end); });
  }
  resampler.Rows(0, share);
  for (auto& worker : workers) worker.join();
}

template <class T>
void RunForSample(const InterpolationJob& job) {
  if (job.width == CoordinateWidth::Bits64) {
    RunSplit<T, int64_t>(job);
  } else {
    RunSplit<T, int32_t>(job);
  }
}

}  // namespace

void Interpolate(const InterpolationJob& job) {
  const auto& s = job.source;
  const auto& d = job.destination;
  if (!s.data || !d.data || !job.coordinates) return;
  if (d.bottom <= d.top || d.right <= d.left || d.planes < 1) return;
  if (s.right <= s.left || (job.twoDimensional && s.bottom <= s.top)) return;  // no pixel to sample
  switch (job.sampleBytes) {
    case 2:
      RunForSample<uint16_t>(job);
      break;
    case 4:
      RunForSample<float>(job);
      break;
    default:
      RunForSample<uint8_t>(job);
  }
}

void SetInterpolationThreads(int count) { gThreads.store(std::max(count, 0)); }

}  // namespace standin
