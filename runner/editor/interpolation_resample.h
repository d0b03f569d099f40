#pragma once
// The resampling loops of the editor's interpolation: one template over the sample type, the coordinate type and the
// number of planes, with the method and the form (1-D or 2-D) chosen once for each call. Taps are clamped to the
// source only where a point's footprint crosses an edge. Planes are worked in groups of four lanes so that the
// compiler can keep a pixel's planes in one vector, but each plane is still summed term by term in the order of the
// plain per-plane loop: every specialisation gives the same bytes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "editor/interpolation.h"
#include "editor/interpolation_vector.h"

namespace standin::interpolation {

inline constexpr int kFractionBits = 8;  // bilinear and bicubic positions are rounded to 1/256 pixel
inline constexpr int kFractionSteps = 1 << kFractionBits;
inline constexpr int kCubicTaps = 4;
inline constexpr int kLanes = 4;  // planes worked together
inline constexpr int kAnyPlanes = 0;

// Catmull-Rom weights of the four taps around a position, one set for each fraction.
struct CubicWeights {
  std::array<std::array<double, kCubicTaps>, kFractionSteps> weights;
  CubicWeights() noexcept;
};
extern const CubicWeights kCubic;

// floor(v + 0.5) clamped to 0..kMax. Integer taps give finite sums; at or below zero the clamp decides, so
// truncation stands in for the floor and the result matches the plain formula for every such sum.
template <class T, int kMax>
T RoundedInteger(double value) {
  const double half = value + 0.5;
  if (!(half > 0)) return 0;
  if (half >= kMax) return T(kMax);
  return T(half);
}

// The largest value of an integer sample: the editor's 16-bit samples run from 0 to 32768.
template <class T>
inline constexpr int kMaxSample = std::is_same_v<T, uint8_t> ? 255 : 32768;

// A sample of type T read as the double that the sums take, and a sum stored back: integers rounded and clamped,
// floats as they are.
template <class T>
struct Sample {
  static double Load(const uint8_t* at) {
    T sample;
    std::memcpy(&sample, at, sizeof sample);
    return sample;
  }
  static void Store(uint8_t* at, double value) {
    T sample;
    if constexpr (std::is_floating_point_v<T>) {
      sample = T(value);
    } else {
      sample = RoundedInteger<T, kMaxSample<T>>(value);
    }
    std::memcpy(at, &sample, sizeof sample);
  }
};

// One source axis: its first and last pixel (inclusive) and the byte distance between neighbours.
struct Axis {
  int64_t first = 0, last = 0, stride = 0;

  int64_t Offset(int64_t index) const { return (std::clamp(index, first, last) - first) * stride; }

  // Byte offsets of kTaps neighbours from index on, clamped only when they cross an edge; answers whether all were
  // inside (and so one stride apart).
  template <int kTaps>
  bool Offsets(int64_t index, int64_t* offsets) const {
    if (index >= first && index + kTaps - 1 <= last) {
      const int64_t base = (index - first) * stride;
      for (int k = 0; k < kTaps; ++k) offsets[k] = base + k * stride;
      return true;
    }
    for (int k = 0; k < kTaps; ++k) offsets[k] = Offset(index + k);
    return false;
  }

  // Bytes from the first pixel to the end of the last.
  int64_t Span(int64_t sampleBytes) const { return (last - first) * stride + sampleBytes; }
};

inline int64_t NearestIndex(int64_t position) { return (position + 0x7FFF) >> 16; }
inline int64_t FinePosition(int64_t position) { return (position + 127) >> 8; }  // in 1/256 pixel
inline int64_t Whole(int64_t fine) { return fine >> kFractionBits; }
inline int Fraction(int64_t fine) { return int(fine & (kFractionSteps - 1)); }

// Where a bicubic point takes its taps: byte offsets of four rows and four columns from the source's first sample,
// and the weights of each. The 1-D form leaves the rows at 0 and uses the horizontal weights only.
struct CubicFootprint {
  int64_t rows[kCubicTaps] = {}, columns[kCubicTaps] = {};
  const double* wy = nullptr;
  const double* wx = nullptr;
  bool columnsInside = false;  // the columns are neighbours, none clamped
};

template <class Coord>
CubicFootprint CubicPoint2D(const Axis& vertical, const Axis& horizontal, const Coord* point) {
  CubicFootprint footprint;
  const int64_t fy = FinePosition(point[0]), fx = FinePosition(point[1]);
  vertical.Offsets<kCubicTaps>(Whole(fy) - 1, footprint.rows);
  footprint.columnsInside = horizontal.Offsets<kCubicTaps>(Whole(fx) - 1, footprint.columns);
  footprint.wy = kCubic.weights[Fraction(fy)].data();
  footprint.wx = kCubic.weights[Fraction(fx)].data();
  return footprint;
}

template <class Coord>
CubicFootprint CubicPoint1D(const Axis& horizontal, const Coord* point) {
  CubicFootprint footprint;
  const int64_t fx = FinePosition(point[0]);
  footprint.columnsInside = horizontal.Offsets<kCubicTaps>(Whole(fx) - 1, footprint.columns);
  footprint.wx = kCubic.weights[Fraction(fx)].data();
  return footprint;
}

// One output row of a request: its points' coordinates, its first output sample and the source it reads (the 2-D
// form starts from the source's first sample, the 1-D form from the source row of the same index).
template <class Coord>
struct OutputRow {
  const uint8_t* source;
  const Coord* points;
  uint8_t* out;
};

template <class Coord, int kPerPoint>
OutputRow<Coord> RowOf(const InterpolationJob& job, int64_t columns, int64_t r) {
  return {job.source.data + (kPerPoint == 1 ? r * job.source.rowBytes : 0),
          static_cast<const Coord*>(job.coordinates) + r * columns * kPerPoint,
          job.destination.data + r * job.destination.rowBytes};
}

// The axes of a request's source, in bytes.
inline Axis VerticalAxis(const InterpolationJob& job) {
  return {job.source.top, int64_t(job.source.bottom) - 1, job.source.rowBytes};
}
inline Axis HorizontalAxis(const InterpolationJob& job) {
  return {job.source.left, int64_t(job.source.right) - 1, job.source.columnBytes};
}

// The planes [first, first + count) of one output point, count at most kWidth. Lanes past count are worked on zeros
// and dropped.
template <class T, int kWidth>
struct Lanes {
  const uint8_t* source;  // the first plane of the source sample at offset 0
  uint8_t* out;
  int first, count;

  double Tap(int64_t offset, int lane) const {
    return lane < count ? Sample<T>::Load(source + offset + (first + lane) * int64_t(sizeof(T))) : 0.0;
  }
  void Store(int lane, double value) const { Sample<T>::Store(out + (first + lane) * int64_t(sizeof(T)), value); }

  void Bicubic(const CubicFootprint& at) const {
    double sum[kWidth] = {};
    for (int i = 0; i < kCubicTaps; ++i) {
      double row[kWidth] = {};
      for (int j = 0; j < kCubicTaps; ++j) {
        for (int lane = 0; lane < kWidth; ++lane) row[lane] += at.wx[j] * Tap(at.rows[i] + at.columns[j], lane);
      }
      for (int lane = 0; lane < kWidth; ++lane) sum[lane] += at.wy[i] * row[lane];
    }
    for (int lane = 0; lane < count; ++lane) Store(lane, sum[lane]);
  }

  void CubicRow(const CubicFootprint& at) const {
    double sum[kWidth] = {};
    for (int j = 0; j < kCubicTaps; ++j) {
      for (int lane = 0; lane < kWidth; ++lane) sum[lane] += at.wx[j] * Tap(at.columns[j], lane);
    }
    for (int lane = 0; lane < count; ++lane) Store(lane, sum[lane]);
  }

  void Bilinear(const int64_t* rows, const int64_t* columns, double wy, double wx) const {
    for (int lane = 0; lane < count; ++lane) {
      const double top = Tap(rows[0] + columns[0], lane) * (1 - wx) + Tap(rows[0] + columns[1], lane) * wx;
      const double bottom = Tap(rows[1] + columns[0], lane) * (1 - wx) + Tap(rows[1] + columns[1], lane) * wx;
      Store(lane, top * (1 - wy) + bottom * wy);
    }
  }

  void LinearRow(int64_t row, const int64_t* columns, double wx) const {
    for (int lane = 0; lane < count; ++lane)
      Store(lane, Tap(row + columns[0], lane) * (1 - wx) + Tap(row + columns[1], lane) * wx);
  }
};

// Runs an operation on a point's planes: one lane for a single plane, groups of four lanes otherwise.
template <class T, int kPlanes, class Operation>
void ForEachLaneGroup(const uint8_t* source, uint8_t* out, int planes, Operation operation) {
  if constexpr (kPlanes == 1) {
    operation(Lanes<T, 1>{source, out, 0, 1});
  } else if constexpr (kPlanes != kAnyPlanes && kPlanes <= kLanes) {
    operation(Lanes<T, kLanes>{source, out, 0, kPlanes});
  } else {
    for (int first = 0; first < planes; first += kLanes)
      operation(Lanes<T, kLanes>{source, out, first, std::min(kLanes, planes - first)});
  }
}

template <class T, class Coord, int kPlanes>
class Resampler {
 public:
  explicit Resampler(const InterpolationJob& job)
      : job_(job),
        vertical_(VerticalAxis(job)),
        horizontal_(HorizontalAxis(job)),
        columns_(int64_t(job.destination.right) - job.destination.left),
        planes_(kPlanes == kAnyPlanes ? job.destination.planes : kPlanes) {}

  void Rows(int64_t firstRow, int64_t endRow) const {
    switch (job_.method) {
      case InterpolationMethod::Nearest:
        return job_.twoDimensional ? Walk<&Resampler::Nearest2D, 2>(firstRow, endRow)
                                   : Walk<&Resampler::Nearest1D, 1>(firstRow, endRow);
      case InterpolationMethod::Bilinear:
        return job_.twoDimensional ? Walk<&Resampler::Bilinear2D, 2>(firstRow, endRow)
                                   : Walk<&Resampler::Bilinear1D, 1>(firstRow, endRow);
      case InterpolationMethod::Bicubic:
        if constexpr (kPlanes == 1 && std::is_same_v<T, uint8_t>) {
          if (VectorUnitInUse() && job_.twoDimensional)
            return OneBytePlaneRows<Coord>::Bicubic2D(job_, firstRow, endRow);
        }
        if constexpr (kPlanes == 3 || kPlanes == 4) {
          if (VectorUnitInUse()) {
            return job_.twoDimensional ? VectorRows<T, Coord, kPlanes>::Bicubic2D(job_, firstRow, endRow)
                                       : VectorRows<T, Coord, kPlanes>::Bicubic1D(job_, firstRow, endRow);
          }
        }
        return job_.twoDimensional ? Walk<&Resampler::Bicubic2D, 2>(firstRow, endRow)
                                   : Walk<&Resampler::Bicubic1D, 1>(firstRow, endRow);
    }
  }

 private:
  using PointFunction = void (Resampler::*)(const uint8_t* source, const Coord* point, uint8_t* out) const;

  // Visits every output point of the rows with its coordinates, its output sample and, for the 1-D form, the source
  // row of the same index (the 2-D form starts from the source's first sample).
  template <PointFunction kPoint, int kPerPoint>
  void Walk(int64_t firstRow, int64_t endRow) const {
    const auto& d = job_.destination;
    const auto* coordinates = static_cast<const Coord*>(job_.coordinates);
    for (int64_t r = firstRow; r < endRow; ++r) {
      const uint8_t* source = job_.source.data + (kPerPoint == 1 ? r * job_.source.rowBytes : 0);
      const Coord* point = coordinates + r * columns_ * kPerPoint;
      uint8_t* out = d.data + r * d.rowBytes;
      for (int64_t c = 0; c < columns_; ++c, point += kPerPoint, out += d.columnBytes)
        (this->*kPoint)(source, point, out);
    }
  }

  void Copy(const uint8_t* sample, uint8_t* out) const {
    if constexpr (kPlanes == kAnyPlanes) {
      std::memcpy(out, sample, size_t(planes_) * sizeof(T));
    } else {
      std::memcpy(out, sample, kPlanes * sizeof(T));
    }
  }

  void Nearest2D(const uint8_t* source, const Coord* point, uint8_t* out) const {
    Copy(source + vertical_.Offset(NearestIndex(point[0])) + horizontal_.Offset(NearestIndex(point[1])), out);
  }
  void Nearest1D(const uint8_t* row, const Coord* point, uint8_t* out) const {
    Copy(row + horizontal_.Offset(NearestIndex(point[0])), out);
  }

  void Bilinear2D(const uint8_t* source, const Coord* point, uint8_t* out) const {
    const int64_t fy = FinePosition(point[0]), fx = FinePosition(point[1]);
    int64_t rows[2], columns[2];
    vertical_.Offsets<2>(Whole(fy), rows);
    horizontal_.Offsets<2>(Whole(fx), columns);
    const double wy = Fraction(fy) / double(kFractionSteps), wx = Fraction(fx) / double(kFractionSteps);
    ForEachLaneGroup<T, kPlanes>(source, out, planes_,
                                 [&](const auto& lanes) { lanes.Bilinear(rows, columns, wy, wx); });
  }
  void Bilinear1D(const uint8_t* row, const Coord* point, uint8_t* out) const {
    const int64_t fx = FinePosition(point[0]);
    int64_t columns[2];
    horizontal_.Offsets<2>(Whole(fx), columns);
    const double wx = Fraction(fx) / double(kFractionSteps);
    ForEachLaneGroup<T, kPlanes>(row, out, planes_, [&](const auto& lanes) { lanes.LinearRow(0, columns, wx); });
  }

  void Bicubic2D(const uint8_t* source, const Coord* point, uint8_t* out) const {
    const CubicFootprint at = CubicPoint2D(vertical_, horizontal_, point);
    ForEachLaneGroup<T, kPlanes>(source, out, planes_, [&at](const auto& lanes) { lanes.Bicubic(at); });
  }
  void Bicubic1D(const uint8_t* row, const Coord* point, uint8_t* out) const {
    const CubicFootprint at = CubicPoint1D(horizontal_, point);
    ForEachLaneGroup<T, kPlanes>(row, out, planes_, [&at](const auto& lanes) { lanes.CubicRow(at); });
  }

  const InterpolationJob& job_;
  Axis vertical_, horizontal_;
  int64_t columns_;
  int planes_;
};

}  // namespace standin::interpolation
