#include "editor/interpolation_vector.h"

#include <immintrin.h>

#include <atomic>
#include <cstring>
#include <type_traits>

#include "editor/avx2_region.h"
#include "editor/interpolation_resample.h"

namespace standin::interpolation {
namespace {

// Asked while statics are being made, so the processor's features are read first.
bool ProcessorHasVectorUnit() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

std::atomic<bool> gUseVectorUnit{ProcessorHasVectorUnit()};

}  // namespace

bool VectorUnitInUse() { return gUseVectorUnit.load(std::memory_order_relaxed); }

void UseVectorUnit(bool use) { gUseVectorUnit.store(use && ProcessorHasVectorUnit()); }

// Everything below runs only where the processor has the unit.
STANDIN_AVX2_BEGIN

namespace {

// Reads the first kCount planes of a sample into the low lanes of an integer (the rest 0), in registers: a narrow
// store and a wide reload of the same bytes would stall the load.
template <class Bits, class T, int kCount>
Bits PackedPlanes(const uint8_t* at) {
  Bits bits = 0;
  for (int plane = 0; plane < kCount; ++plane) {
    T sample;
    std::memcpy(&sample, at + plane * sizeof(T), sizeof(T));
    bits |= Bits(sample) << (plane * 8 * sizeof(T));
  }
  return bits;
}

// floor(sum + 0.5) clamped to 0..max in each lane: the clamp comes first, so truncation gives the floor (a NaN
// becomes 0).
__m128i RoundedWhole(__m256d sum, double max) {
  const __m256d half = _mm256_add_pd(sum, _mm256_set1_pd(0.5));
  return _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(half, _mm256_setzero_pd()), _mm256_set1_pd(max)));
}

// Loads the first kCount planes of a sample as doubles (the other lanes 0) and stores them back rounded and clamped
// as the scalar `Sample` does.
template <class T>
struct VectorSample;

template <>
struct VectorSample<uint8_t> {
  template <int kCount>
  static __m256d Load(const uint8_t* at) {
    const auto bits = PackedPlanes<uint32_t, uint8_t, kCount>(at);
    return _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(bits))));
  }
  template <int kCount>
  static void Store(uint8_t* at, __m256d sum) {
    const __m128i whole = RoundedWhole(sum, kMaxSample<uint8_t>);
    const __m128i words = _mm_packus_epi32(whole, whole);
    const auto bits = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    std::memcpy(at, &bits, kCount);
  }
};

template <>
struct VectorSample<uint16_t> {
  template <int kCount>
  static __m256d Load(const uint8_t* at) {
    const auto bits = PackedPlanes<uint64_t, uint16_t, kCount>(at);
    return _mm256_cvtepi32_pd(_mm_cvtepu16_epi32(_mm_cvtsi64_si128(int64_t(bits))));
  }
  template <int kCount>
  static void Store(uint8_t* at, __m256d sum) {
    const __m128i whole = RoundedWhole(sum, kMaxSample<uint16_t>);
    const auto bits = uint64_t(_mm_cvtsi128_si64(_mm_packus_epi32(whole, whole)));
    std::memcpy(at, &bits, kCount * sizeof(uint16_t));
  }
};

template <>
struct VectorSample<float> {
  template <int kCount>
  static __m256d Load(const uint8_t* at) {
    float samples[4] = {};
    for (int plane = 0; plane < kCount; ++plane)
      std::memcpy(&samples[plane], at + plane * sizeof(float), sizeof(float));
    return _mm256_cvtps_pd(_mm_setr_ps(samples[0], samples[1], samples[2], samples[3]));
  }
  template <int kCount>
  static void Store(uint8_t* at, __m256d sum) {
    float samples[4];
    _mm_storeu_ps(samples, _mm256_cvtpd_ps(sum));
    std::memcpy(at, samples, kCount * sizeof(float));
  }
};

constexpr int64_t kVectorBytes = 16;

// The four neighbouring pixels of a line of one-byte samples, read in one load: each pixel's planes in the four bytes
// of one 32-bit lane, a missing fourth plane as 0. Only where the load stays within the row's pixels.
template <int kPlanes>
__m128i NeighbourBytes(const uint8_t* first) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
  if constexpr (kPlanes == 3)
    return _mm_shuffle_epi8(bytes, _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
  return bytes;
}

template <class T, int kPlanes>
struct Line {
  // Whether a footprint's lines can be read in one load each.
  static bool Packed(const CubicFootprint& at, const Axis& horizontal) {
    return std::is_same_v<T, uint8_t> && kPlanes >= 3 && at.columnsInside && horizontal.stride == kPlanes &&
           at.columns[0] + kVectorBytes <= horizontal.Span(kPlanes);
  }

  static __m256d Cubic(const uint8_t* line, const CubicFootprint& at, bool packed) {
    __m256d sum = _mm256_setzero_pd();
    if constexpr (std::is_same_v<T, uint8_t>) {
      if (packed) {
        __m128i pixels = NeighbourBytes<kPlanes>(line + at.columns[0]);
        for (int j = 0; j < kCubicTaps; ++j, pixels = _mm_srli_si128(pixels, 4)) {
          const __m256d tap = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(pixels));
          sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_broadcast_sd(at.wx + j), tap));
        }
        return sum;
      }
    }
    for (int j = 0; j < kCubicTaps; ++j) {
      const __m256d tap = VectorSample<T>::template Load<kPlanes>(line + at.columns[j]);
      sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_broadcast_sd(at.wx + j), tap));
    }
    return sum;
  }
};

template <class T, int kPlanes>
void BicubicPoint(const uint8_t* source, const CubicFootprint& at, const Axis& horizontal, uint8_t* out) {
  const bool packed = Line<T, kPlanes>::Packed(at, horizontal);
  __m256d sum = _mm256_setzero_pd();
  for (int i = 0; i < kCubicTaps; ++i) {
    const __m256d row = Line<T, kPlanes>::Cubic(source + at.rows[i], at, packed);
    sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_broadcast_sd(at.wy + i), row));
  }
  VectorSample<T>::template Store<kPlanes>(out, sum);
}

// The sixteen taps of a one-byte plane, tap j of line i at byte 4 j + i.
__m128i TapsByColumn(const uint8_t* source, const CubicFootprint& at, const Axis& horizontal) {
  if (at.columnsInside && horizontal.stride == 1) {  // each line's four taps are neighbouring bytes
    int32_t lines[kCubicTaps];
    for (int i = 0; i < kCubicTaps; ++i) std::memcpy(&lines[i], source + at.rows[i] + at.columns[0], sizeof lines[i]);
    const __m128i byLine = _mm_setr_epi32(lines[0], lines[1], lines[2], lines[3]);
    return _mm_shuffle_epi8(byLine, _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
  }
  alignas(16) uint8_t taps[kCubicTaps * kCubicTaps];
  for (int j = 0; j < kCubicTaps; ++j)
    for (int i = 0; i < kCubicTaps; ++i) taps[j * kCubicTaps + i] = source[at.rows[i] + at.columns[j]];
  return _mm_load_si128(reinterpret_cast<const __m128i*>(taps));
}

void BicubicOneBytePoint(const uint8_t* source, const CubicFootprint& at, const Axis& horizontal, uint8_t* out) {
  __m128i taps = TapsByColumn(source, at, horizontal);
  __m256d lines = _mm256_setzero_pd();
  for (int j = 0; j < kCubicTaps; ++j, taps = _mm_srli_si128(taps, 4)) {
    const __m256d column = _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(taps));
    lines = _mm256_add_pd(lines, _mm256_mul_pd(_mm256_broadcast_sd(at.wx + j), column));
  }
  alignas(32) double weighted[kCubicTaps];
  _mm256_store_pd(weighted, _mm256_mul_pd(_mm256_loadu_pd(at.wy), lines));
  double sum = 0;
  for (double line : weighted) sum += line;
  Sample<uint8_t>::Store(out, sum);
}

// Visits each point of the rows with its footprint and output sample (a lambda, so that the point is inlined).
template <class Coord, class Point>
void WalkBicubic2D(const InterpolationJob& job, int64_t firstRow, int64_t endRow, Point point) {
  const Axis vertical = VerticalAxis(job), horizontal = HorizontalAxis(job);
  const int64_t columns = int64_t(job.destination.right) - job.destination.left;
  const int64_t step = job.destination.columnBytes;
  for (int64_t r = firstRow; r < endRow; ++r) {
    const auto row = RowOf<Coord, 2>(job, columns, r);
    for (int64_t c = 0; c < columns; ++c)
      point(row.source, CubicPoint2D(vertical, horizontal, row.points + 2 * c), horizontal, row.out + c * step);
  }
}

}  // namespace

template <class T, class Coord, int kPlanes>
void VectorRows<T, Coord, kPlanes>::Bicubic2D(const InterpolationJob& job, int64_t firstRow, int64_t endRow) {
  WalkBicubic2D<Coord>(job, firstRow, endRow, [](const auto&... point) { BicubicPoint<T, kPlanes>(point...); });
}

template <class Coord>
void OneBytePlaneRows<Coord>::Bicubic2D(const InterpolationJob& job, int64_t firstRow, int64_t endRow) {
  WalkBicubic2D<Coord>(job, firstRow, endRow, [](const auto&... point) { BicubicOneBytePoint(point...); });
}

template <class T, class Coord, int kPlanes>
void VectorRows<T, Coord, kPlanes>::Bicubic1D(const InterpolationJob& job, int64_t firstRow, int64_t endRow) {
  const Axis horizontal = HorizontalAxis(job);
  const int64_t columns = int64_t(job.destination.right) - job.destination.left;
  const int64_t step = job.destination.columnBytes;
  for (int64_t r = firstRow; r < endRow; ++r) {
    const auto row = RowOf<Coord, 1>(job, columns, r);
    for (int64_t c = 0; c < columns; ++c) {
      const CubicFootprint at = CubicPoint1D(horizontal, row.points + c);
      const __m256d sum = Line<T, kPlanes>::Cubic(row.source, at, Line<T, kPlanes>::Packed(at, horizontal));
      VectorSample<T>::template Store<kPlanes>(row.out + c * step, sum);
    }
  }
}

template struct OneBytePlaneRows<int32_t>;
template struct OneBytePlaneRows<int64_t>;
template struct VectorRows<uint8_t, int32_t, 3>;
template struct VectorRows<uint8_t, int32_t, 4>;
template struct VectorRows<uint8_t, int64_t, 3>;
template struct VectorRows<uint8_t, int64_t, 4>;
template struct VectorRows<uint16_t, int32_t, 3>;
template struct VectorRows<uint16_t, int32_t, 4>;
template struct VectorRows<uint16_t, int64_t, 3>;
template struct VectorRows<uint16_t, int64_t, 4>;
template struct VectorRows<float, int32_t, 3>;
template struct VectorRows<float, int32_t, 4>;
template struct VectorRows<float, int64_t, 3>;
template struct VectorRows<float, int64_t, 4>;

STANDIN_AVX2_END

}  // namespace standin::interpolation
