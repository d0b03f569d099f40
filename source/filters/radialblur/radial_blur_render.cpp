#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "filters/common/engine_result.h"
#include "filters/radialblur/radial_blur_render.h"
#include "framework/pixmaps/sample_traits.h"
#include "host/engine_services/park_miller.h"
#include "os/clock.h"

namespace Project {

namespace {

constexpr std::int32_t kPhaseBits = (1 << 26) - 1;
constexpr std::int32_t kPhaseRound = 1 << 15;
constexpr std::int32_t kFractionMask = 0xFFFF;
constexpr std::int32_t kStartPhaseMask = 1023;
constexpr std::uint32_t kJitterMask = 31;
constexpr std::uint32_t kProgressTicks = 6;
// Positions are worked out and sampled this many at a time.
constexpr std::int32_t kSampleGroup = 16;

// One band as the workers see it. Each worker takes its draws and jitter steps where a single worker would reach
// its first row, so the image does not depend on the number of workers.
struct Band {
  RadialBlurEngine* engine;
  const std::uint8_t* input;  // the filter rectangle's top-left pixel
  std::int32_t inRowBytes;
  std::uint8_t* output;  // the band's first row
  std::int32_t outRowBytes;
  const std::uint8_t* mask;  // null without a selection
  std::int32_t maskRowBytes;
  std::int32_t firstRow;  // of the band, relative to the filter rectangle
  std::int32_t rows;
  std::int32_t generatorStart;
  std::uint32_t jitterStart;
  std::vector<std::int64_t> pixelsBefore;  // rendered pixels before each row of the band, and the total
  std::uint32_t startTick;
};

// The blur's arithmetic for each sample type.
template <class Sample>
struct BlurArithmetic;

// Whole-number samples: the bilinear steps round their products to the nearest, and the average is capped at the
// depth's largest value.
template <class Sample>
struct IntegerBlurArithmetic {
  using Sum = typename Tarvo::SampleTraits<Sample>::Sum;
  static Sum Bilinear(const Sample* p, std::int32_t column, std::int32_t row, std::int32_t fx, std::int32_t fy) {
    const Sum a = p[0], b = p[column], c = p[row], d = p[row + column];
    const Sum top = a + (((b - a) * fx + kPhaseRound) >> 16);
    const Sum bottom = c + (((d - c) * fx + kPhaseRound) >> 16);
    return top + (((bottom - top) * fy + kPhaseRound) >> 16);
  }
  static Sample Average(Sum sum, std::int32_t n) {
    return static_cast<Sample>(std::min<Sum>(Tarvo::SampleTraits<Sample>::kLargest, (sum + n / 2) / n));
  }
};

template <>
struct BlurArithmetic<std::uint8_t> : IntegerBlurArithmetic<std::uint8_t> {};

template <>
struct BlurArithmetic<std::uint16_t> : IntegerBlurArithmetic<std::uint16_t> {};

template <>
struct BlurArithmetic<float> {
  using Sum = float;
  static Sum Bilinear(const float* p, std::int32_t column, std::int32_t row, std::int32_t fx, std::int32_t fy) {
    const float x = static_cast<float>(fx) / 65536.0f, y = static_cast<float>(fy) / 65536.0f;
    const float top = p[0] + (p[column] - p[0]) * x;
    const float bottom = p[row] + (p[row + column] - p[row]) * x;
    return top + (bottom - top) * y;
  }
  static float Average(Sum sum, std::int32_t n) { return sum * (1.0f / static_cast<float>(n)); }
};

// The loops over the planes are compiled for the common counts (grey; RGB and Lab; CMYK), so that the compiler
// unrolls them and keeps the sums in registers; 0 takes the count from the engine.
template <int kPlanes>
std::int32_t PlanesOf(const RadialBlurEngine& engine) {
  if constexpr (kPlanes > 0) {
    return kPlanes;
  } else {
    return engine.planes;
  }
}

// One pixel's sum for each plane: on the stack for a count known when compiling, else on the heap, made once.
template <class Sum, int kPlanes>
class PlaneSums {
 public:
  explicit PlaneSums(std::int32_t planes) {
    if constexpr (kPlanes == 0) heap_.resize(static_cast<std::size_t>(planes));
  }
  Sum* data() {
    if constexpr (kPlanes > 0) {
      return fixed_;
    } else {
      return heap_.data();
    }
  }

 private:
  Sum fixed_[std::max(kPlanes, 1)]{};
  std::vector<Sum> heap_;
};

}  // namespace

// Adds the bilinear value of every plane at each of `count` 16.16 positions, inside the sampled area, to the
// plane's sum. The input's planes are interleaved.
template <class Sample, int kPlanes = 0>
void RadialBlurSampleBilinear(const RadialBlurEngine& engine, typename BlurArithmetic<Sample>::Sum* sums,
                              std::int32_t count, const Tarvo::os::Fixed* xs, const Tarvo::os::Fixed* ys,
                              const Sample* input, std::int32_t inRowBytes) {
  const std::int32_t planes = PlanesOf<kPlanes>(engine);
  const std::int32_t row = inRowBytes / static_cast<std::int32_t>(sizeof(Sample));
  for (std::int32_t j = 0; j < count; ++j) {
    const Sample* pixel =
        input + static_cast<std::int64_t>(ys[j] >> 16) * row + static_cast<std::int64_t>(xs[j] >> 16) * planes;
    const std::int32_t fx = xs[j] & kFractionMask;
    const std::int32_t fy = ys[j] & kFractionMask;
    for (std::int32_t p = 0; p < planes; ++p)
      sums[p] += BlurArithmetic<Sample>::Bilinear(pixel + p, planes, row, fx, fy);
  }
}

namespace {

std::int32_t PhaseIndex(std::int32_t phase) { return (phase + kPhaseRound) >> 16; }

// Where sample j of a pixel lies, clamped into the sampled area; (dx, dy) is the centre's offset from the pixel in
// 16.16. The spin's first two samples share the start phase.
template <RadialBlurMethod kMethod>
void SamplePosition(const RadialBlurEngine& engine, std::int32_t origin, std::int32_t step, std::int32_t j, float dx,
                    float dy, Tarvo::os::Fixed& x, Tarvo::os::Fixed& y) {
  std::int64_t sx, sy;
  if constexpr (kMethod == RadialBlurMethod::Zoom) {
    const auto t = static_cast<std::size_t>(PhaseIndex((origin + j * step) & kPhaseBits));
    const float factor = engine.zoom[t];
    sx = engine.centreX16 - static_cast<std::int64_t>(factor * dx);
    sy = engine.centreY16 - static_cast<std::int64_t>(factor * dy);
  } else {
    const std::int32_t k = j == 0 ? 0 : j - 1;
    const auto t = static_cast<std::size_t>(PhaseIndex((origin + k * step) & kPhaseBits));
    const float c = engine.cosines[t], s = engine.sines[t];
    const float along = c * dx;
    const float across = s * dy;
    const float down = c * dy;
    const float side = s * dx;
    sx = engine.centreX16 - static_cast<std::int64_t>(along - across);
    sy = engine.centreY16 - static_cast<std::int64_t>(down + side);
  }
  x = static_cast<Tarvo::os::Fixed>(std::clamp<std::int64_t>(sx, 0, engine.limitX));
  y = static_cast<Tarvo::os::Fixed>(std::clamp<std::int64_t>(sy, 0, engine.limitY));
}

// One output pixel: the average of its n samples, plane by plane, starting at the phase `origin`.
template <class Sample, RadialBlurMethod kMethod, int kPlanes>
void BlurPixel(const Band& band, std::int32_t n, std::int32_t step, std::int32_t origin, float dx, float dy,
               typename BlurArithmetic<Sample>::Sum* sums, Sample* out) {
  using Sum = typename BlurArithmetic<Sample>::Sum;
  const RadialBlurEngine& engine = *band.engine;
  const std::int32_t planes = PlanesOf<kPlanes>(engine);
  const auto* input = reinterpret_cast<const Sample*>(band.input);
  Tarvo::os::Fixed xs[kSampleGroup], ys[kSampleGroup];
  std::fill(sums, sums + planes, Sum{});
  for (std::int32_t group = 0; group < n; group += kSampleGroup) {
    const std::int32_t size = std::min(kSampleGroup, n - group);
    for (std::int32_t g = 0; g < size; ++g)
      SamplePosition<kMethod>(engine, origin, step, group + g, dx, dy, xs[g], ys[g]);
    RadialBlurSampleBilinear<Sample, kPlanes>(engine, sums, size, xs, ys, input, band.inRowBytes);
  }
  for (std::int32_t p = 0; p < planes; ++p) out[p] = BlurArithmetic<Sample>::Average(sums[p], n);
}

template <class Sample, RadialBlurMethod kMethod, int kPlanes>
void RenderRows(Band& band, std::int32_t index, std::int32_t count) {
  using Sum = typename BlurArithmetic<Sample>::Sum;
  const RadialBlurEngine& engine = *band.engine;
  const std::int32_t first = static_cast<std::int32_t>(static_cast<std::int64_t>(index) * band.rows / count);
  const std::int32_t end = static_cast<std::int32_t>(static_cast<std::int64_t>(index + 1) * band.rows / count);
  if (first >= end) return;
  const std::int64_t before = band.pixelsBefore[static_cast<std::size_t>(first)];
  ParkMillerStream draws(ParkMillerJump(band.generatorStart, before));
  std::uint32_t jitterCounter = band.jitterStart + static_cast<std::uint32_t>(before);

  const std::int32_t column = PlanesOf<kPlanes>(engine);  // in samples
  PlaneSums<Sum, kPlanes> planeSums(column);
  std::uint32_t nextTick = band.startTick + kProgressTicks;
  const abi::FilterRecord& record = *engine.record;

  for (std::int32_t row = first; row < end; ++row) {
    const std::int32_t y = band.firstRow + row;
    if (index == 0 && record.progressProc && Tarvo::os::TickCount() >= nextTick) {
      record.progressProc(y, engine.height);
      nextTick = Tarvo::os::TickCount() + kProgressTicks;
    }
    auto* out = reinterpret_cast<Sample*>(band.output + static_cast<std::int64_t>(row) * band.outRowBytes);
    const std::uint8_t* maskRow = band.mask ? band.mask + static_cast<std::int64_t>(row) * band.maskRowBytes : nullptr;
    const float dy =
        static_cast<float>(static_cast<std::int64_t>(engine.centreY16) - static_cast<std::int64_t>(y) * 65536);
    const std::int64_t dy4 = static_cast<std::int64_t>(engine.centreY4) - 4 * static_cast<std::int64_t>(y);
    for (std::int32_t x = 0; x < engine.width; ++x, out += column) {
      if (maskRow && maskRow[x] == 0) continue;
      const std::int32_t start = draws.Next() & kStartPhaseMask;
      const std::int64_t dx4 = static_cast<std::int64_t>(engine.centreX4) - 4 * static_cast<std::int64_t>(x);
      const auto distance =
          static_cast<std::int64_t>(RadialBlurIntSqrt(static_cast<std::uint64_t>(dx4 * dx4 + dy4 * dy4)));
      ++jitterCounter;
      const std::int64_t jittered = distance + engine.jitter[jitterCounter & kJitterMask];
      const auto i = static_cast<std::size_t>(std::min<std::int64_t>(engine.diagonal - 2, jittered));
      const float dx =
          static_cast<float>(static_cast<std::int64_t>(engine.centreX16) - static_cast<std::int64_t>(x) * 65536);
      BlurPixel<Sample, kMethod, kPlanes>(band, engine.counts[i], engine.steps[i], start << 16, dx, dy,
                                          planeSums.data(), out);
    }
  }
}

template <class Sample, RadialBlurMethod kMethod>
void RenderRowsOfPlanes(Band& band, std::int32_t index, std::int32_t count) {
  switch (band.engine->planes) {
    case 1:
      RenderRows<Sample, kMethod, 1>(band, index, count);
      break;
    case 3:
      RenderRows<Sample, kMethod, 3>(band, index, count);
      break;
    case 4:
      RenderRows<Sample, kMethod, 4>(band, index, count);
      break;
    default:
      RenderRows<Sample, kMethod, 0>(band, index, count);
      break;
  }
}

}  // namespace

// The worker callback: worker `index` of `count` renders its share of the band's rows.
template <class Sample>
void RadialBlurRenderRows(void* context, std::int32_t index, std::int32_t count) {
  auto& band = *static_cast<Band*>(context);
  if (band.engine->method == RadialBlurMethod::Zoom) {
    RenderRowsOfPlanes<Sample, RadialBlurMethod::Zoom>(band, index, count);
  } else {
    RenderRowsOfPlanes<Sample, RadialBlurMethod::Spin>(band, index, count);
  }
}

namespace {

// A rectangle narrower or shorter than two pixels has nothing to sample between: the band keeps the input.
void CopyBand(const Band& band, std::int32_t pixelBytes) {
  for (std::int32_t row = 0; row < band.rows; ++row) {
    std::memcpy(band.output + static_cast<std::int64_t>(row) * band.outRowBytes,
                band.input + static_cast<std::int64_t>(band.firstRow + row) * band.inRowBytes,
                static_cast<std::size_t>(band.engine->width) * static_cast<std::size_t>(pixelBytes));
  }
}

}  // namespace

std::uint32_t RadialBlurIntSqrt(std::uint64_t value) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return static_cast<std::uint32_t>(root);
}

std::int16_t RenderRadialBlurBand(RadialBlurEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const std::int32_t depth = record.depth == 0 ? 8 : record.depth;
  if (depth != 8 && depth != 16 && depth != 32) return kResultBadSelector;
  if (!record.inData || !record.outData) return kResultOk;
  const abi::Rect16& filter = record.filterRect;
  Band band{};
  band.engine = &engine;
  band.input = static_cast<const std::uint8_t*>(record.inData);
  band.inRowBytes = record.inRowBytes;
  band.output = static_cast<std::uint8_t*>(record.outData);
  band.outRowBytes = record.outRowBytes;
  band.firstRow = record.outRect.top - filter.top;
  band.rows = record.outRect.bottom - record.outRect.top;
  if (band.rows <= 0) return kResultOk;
  if (engine.width < 2 || engine.height < 2) {
    CopyBand(band, engine.planes * depth / 8);
    return kResultOk;
  }
  if (record.haveMask && record.maskData) {
    band.mask = static_cast<const std::uint8_t*>(record.maskData);
    band.maskRowBytes = record.maskRowBytes;
  }
  band.pixelsBefore.assign(static_cast<std::size_t>(band.rows) + 1, 0);
  for (std::int32_t row = 0; row < band.rows; ++row) {
    std::int64_t rendered = engine.width;
    if (band.mask) {
      const std::uint8_t* maskRow = band.mask + static_cast<std::int64_t>(row) * band.maskRowBytes;
      rendered = engine.width - std::count(maskRow, maskRow + engine.width, std::uint8_t{0});
    }
    band.pixelsBefore[static_cast<std::size_t>(row) + 1] = band.pixelsBefore[static_cast<std::size_t>(row)] + rendered;
  }
  const std::int64_t total = band.pixelsBefore.back();
  band.generatorStart = ParkMillerReserve(total);
  band.jitterStart = static_cast<std::uint32_t>(engine.jitterCounter);
  band.startTick = Tarvo::os::TickCount();
  switch (depth) {
    case 8:
      RunWorkerSet(&band, engine.workers, &RadialBlurRenderRows<std::uint8_t>);
      break;
    case 16:
      RunWorkerSet(&band, engine.workers, &RadialBlurRenderRows<std::uint16_t>);
      break;
    default:
      RunWorkerSet(&band, engine.workers, &RadialBlurRenderRows<float>);
      break;
  }
  // Stored once every worker is done, as one worker would have left it.
  engine.jitterCounter = static_cast<std::int32_t>(band.jitterStart + static_cast<std::uint32_t>(total));
  return kResultOk;
}

}  // namespace Project
