#include <algorithm>
#include <cstdlib>

#include "filters/common/parameter_handle.h"
#include "filters/fibers/fibers.h"
#include "filters/fibers/fibers_texture.h"

namespace Project {

namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;
constexpr int kWarmUpSteps = 310;
constexpr std::int32_t kFront = 3;
constexpr std::int32_t kWords = static_cast<std::int32_t>(kFibersGeneratorWords);
constexpr std::int64_t kTop = 255;
constexpr std::int32_t kColourPlanes = 4;
constexpr std::int64_t kMax16 = 32768;

std::uint32_t Step(FibersEngine& engine) {
  const auto front = static_cast<std::size_t>(engine.front);
  const std::uint32_t x = engine.state[front] + engine.state[static_cast<std::size_t>(engine.rear)];
  engine.state[front] = x;
  engine.front = (engine.front + 1) % kWords;
  engine.rear = (engine.rear + 1) % kWords;
  return x;
}

std::int64_t Clamp(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, kTop); }

// floor(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

std::int64_t Wide(std::uint8_t byte) { return (static_cast<std::int64_t>(byte) * kMax16 + 127) / 255; }

void WriteRow(const abi::FilterRecord& record, const std::int32_t* values, std::int32_t columns, std::uint8_t* out) {
  const std::int32_t planes = record.outHiPlane - record.outLoPlane + 1;
  const std::int32_t colours = std::min(planes, kColourPlanes);
  const std::uint8_t* back = record.backColor;
  const std::uint8_t* fore = record.foreColor;
  for (std::int32_t c = 0; c < columns; ++c) {
    const std::int64_t t = values[c];
    if (record.depth == 16) {
      auto* pixel = reinterpret_cast<std::uint16_t*>(out) + static_cast<std::int64_t>(c) * planes;
      const std::int64_t wide = (t * kMax16 + 127) / 255;
      for (std::int32_t p = 0; p < planes; ++p) {
        if (p >= colours) {
          pixel[p] = static_cast<std::uint16_t>(wide);
          continue;
        }
        const std::int64_t b = Wide(back[p]);
        const std::int64_t d = Wide(fore[p]) - b;
        pixel[p] = static_cast<std::uint16_t>(b + ((d * wide + 16384 - (d < 0 ? 1 : 0)) >> 15));
      }
    } else if (record.depth == 32) {
      auto* pixel = reinterpret_cast<float*>(out) + static_cast<std::int64_t>(c) * planes;
      const float e = static_cast<float>(t) / 255.0f;
      for (std::int32_t p = 0; p < planes; ++p) {
        if (p >= colours) {
          pixel[p] = e;
          continue;
        }
        const float b = static_cast<float>(back[p]) / 255.0f;
        const float f = static_cast<float>(fore[p]) / 255.0f;
        pixel[p] = b + (f - b) * e;
      }
    } else {
      std::uint8_t* pixel = out + static_cast<std::int64_t>(c) * planes;
      for (std::int32_t p = 0; p < planes; ++p) {
        if (p >= colours) {
          pixel[p] = static_cast<std::uint8_t>(t);
          continue;
        }
        // background + (foreground - background) t / 255, halves rounding up
        const std::int64_t d = static_cast<std::int64_t>(fore[p]) - back[p];
        pixel[p] = static_cast<std::uint8_t>(back[p] + FloorDiv(2 * d * t + 255, 510));
      }
    }
  }
}

}  // namespace

void FibersSeedRandom(FibersEngine& engine, std::int32_t seed) {
  engine.state[0] = static_cast<std::uint32_t>(seed);
  for (std::size_t i = 1; i < kFibersGeneratorWords; ++i)
    engine.state[i] = engine.state[i - 1] * kMultiplier + kIncrement;
  engine.front = kFront;
  engine.rear = 0;
  for (int i = 0; i < kWarmUpSteps; ++i) Step(engine);
}

void FibersRender(FibersEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!record.outData || !HasParameters(record)) return;
  const FibersParams params = LoadParameters(record, kFibersDefaults);
  // A negative strength would divide by zero in the carry; it weaves as the weakest the dialog offers.
  const std::int64_t strength = params.strength < 0 ? kFibersDialogMin : params.strength;
  const std::int32_t variance = params.variance;
  auto noise = [&] { return FibersNoise(Step(engine), variance); };

  const abi::Rect16& filter = record.filterRect;
  const abi::Rect16& out = record.outRect;
  const std::int32_t left = filter.left;
  const std::int32_t width = filter.right - filter.left;
  const std::int32_t first = out.left - left;
  const std::int32_t end = out.right - left;
  if (first < 0 || end > width) return;  // the output lies inside the filter rectangle
  const auto needed = static_cast<std::size_t>(width) + 8;
  if (engine.row.size() < needed) return;
  std::int32_t* b = engine.row.data();
  auto* output = static_cast<std::uint8_t*>(record.outData);

  for (std::int32_t y = out.top; y < out.bottom; ++y, output += record.outRowBytes) {
    if (!engine.seeded) {
      FibersSeedRandom(engine, params.seed);
      const std::uint32_t x1 = Step(engine);
      const std::int64_t u = std::abs((static_cast<std::int64_t>((x1 >> 1) & 65535) * 255 - 8343297) >> 15);
      std::int64_t v = std::max<std::int64_t>(u + noise(), 0);
      if (filter.left <= filter.right) {
        v = std::min(v, kTop);
        for (std::int32_t c = 0; c <= width; ++c) {
          v = Clamp(v + noise());
          b[c] = static_cast<std::int32_t>(v);
        }
      }
      engine.seeded = true;
    }
    b[end] = static_cast<std::int32_t>(Clamp(b[end - 1 >= 0 ? end - 1 : 0] + noise()));
    std::int64_t v = std::max<std::int64_t>(b[0] + noise(), 0);
    if (out.left < out.right && out.top < out.bottom) v = std::min(v, kTop);
    for (std::int32_t c = first; c < end; ++c) {
      v = Clamp((2 * strength * b[c] + v + (strength + 1) + b[c + 1]) / (2 * strength + 2) + noise());
      b[c] = static_cast<std::int32_t>(v);
    }
    WriteRow(record, b + first, end - first, output);
  }
}

}  // namespace Project
