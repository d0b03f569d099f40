#include "filters/smartblur/smart_blur_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "filters/common/engine_result.h"
#include "filters/smartblur/smart_blur_sweep.h"
#include "host/classic/filter_rect.h"

namespace Project {

namespace {

constexpr std::int32_t kTableReach = 8192;  // the influence table's entries end before it
constexpr std::int64_t kBudgetReserve = 65536;
constexpr std::int32_t kMaxStripRows = 256;
constexpr std::int32_t kMinStripRows = 2;
constexpr std::int32_t kMinSweptRows = 3;
constexpr std::uint8_t kEdge = 255;

struct Working {
  std::int32_t capacity;  // buffered rows
  std::int32_t columns;
  std::vector<std::int16_t> values;
  std::vector<std::uint8_t> active;
  std::vector<std::uint8_t> source;  // the plane's samples, later the edge mask
  SmartBlurDiffusion diffusion;

  std::int16_t* Values(std::int32_t row) { return values.data() + static_cast<std::size_t>(row) * columns; }
  std::uint8_t* Active(std::int32_t row) { return active.data() + static_cast<std::size_t>(row) * columns; }
  std::uint8_t* Source(std::int32_t row) { return source.data() + static_cast<std::size_t>(row) * columns; }
};

// Where the rows of the rectangle lie in the host's buffers.
struct Buffers {
  const std::uint8_t* input;
  std::int32_t inputRowBytes;
  std::int32_t inputStep;
  std::int32_t inputFirst;  // the rectangle row at the start of the input buffer
  std::uint8_t* output;
  std::int32_t outputRowBytes;
  std::int32_t outputStep;
  std::int32_t outputFirst;

  const std::uint8_t* In(std::int32_t row) const {
    return input + static_cast<std::int64_t>(row - inputFirst) * inputRowBytes;
  }
  std::uint8_t* Out(std::int32_t row) const {
    return output + static_cast<std::int64_t>(row - outputFirst) * outputRowBytes;
  }
};

Buffers BuffersOf(const abi::FilterRecord& record, std::int32_t planes, std::int32_t inputFirst,
                  std::int32_t outputFirst) {
  return Buffers{static_cast<const std::uint8_t*>(record.inData),
                 record.inRowBytes,
                 record.inColumnBytes > 0 ? record.inColumnBytes : planes,
                 inputFirst,
                 static_cast<std::uint8_t*>(record.outData),
                 record.outRowBytes,
                 record.outColumnBytes > 0 ? record.outColumnBytes : planes,
                 outputFirst};
}

// The edges of the strip's output rows, over all planes; the last row and column get none.
void MarkEdges(Working& work, const Buffers& buffers, std::int32_t first, std::int32_t end, std::int32_t planes,
               std::int32_t columns, const SmartBlurConstants& constants, SmartBlurMode mode) {
  for (std::int32_t r = first; r < end; ++r) std::fill_n(work.Source(r - first), columns, std::uint8_t{0});
  for (std::int32_t r = first; r + 1 < end; ++r) {
    const std::uint8_t* row = buffers.Out(r);
    const std::uint8_t* below = buffers.Out(r + 1);
    std::uint8_t* mask = work.Source(r - first);
    for (std::int32_t x = 0; x + 1 < columns; ++x) {
      std::int32_t vertical = 0, horizontal = 0;
      for (std::int32_t p = 0; p < planes; ++p) {
        const std::int32_t here = row[x * buffers.outputStep + p];
        const std::int32_t dv = here - below[x * buffers.outputStep + p];
        const std::int32_t dh = here - row[(x + 1) * buffers.outputStep + p];
        vertical += dv * dv;
        horizontal += dh * dh;
      }
      mask[x] = vertical > constants.edgeLimit || horizontal > constants.edgeLimit;
    }
  }
  for (std::int32_t r = first; r < end; ++r) {
    std::uint8_t* row = buffers.Out(r);
    const std::uint8_t* mask = work.Source(r - first);
    for (std::int32_t x = 0; x < columns; ++x) {
      for (std::int32_t p = 0; p < planes; ++p) {
        std::uint8_t& sample = row[x * buffers.outputStep + p];
        if (mode == SmartBlurMode::EdgeOnly) sample = 0;
        if (mask[x]) sample = kEdge;
      }
    }
  }
}

}  // namespace

SmartBlurConstants SmartBlurConstantsOf(float radius, float threshold, std::int32_t planes) {
  SmartBlurConstants c{};
  const double a = radius;
  c.fidelityScale = threshold * threshold * radius * 0.5f;
  c.smallestScale = static_cast<float>(1.0 / (4.0 * a * a));
  const auto first =
      static_cast<float>(2.0 / (std::sqrt(std::sqrt(2.0 * a) + 2.0) / (a / 1.4142135623730951 + 1.0) + 1.0));
  c.relaxation = static_cast<float>(static_cast<double>(first) / (4.0 * a * a + 1.0));
  c.slope = radius * radius * c.relaxation * static_cast<float>(kSmartBlurPushScale);
  c.fidelity = static_cast<std::int32_t>(c.relaxation * static_cast<float>(kSmartBlurPushScale));
  c.activityLimit = (static_cast<std::int32_t>(2097152.0f * threshold) + 50) / 100;
  // The edge limit is the integer part of the value plus a half, as the text has it.
  const double edge = static_cast<double>(static_cast<float>(planes) * threshold * threshold / (2.0f * radius));
  c.edgeLimit = static_cast<std::int32_t>(edge + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  return c;
}

SmartBlurReach SmartBlurReachAt(float radius, const SmartBlurConstants& constants, float scale) {
  const float a = 0.5f / scale;
  const auto b = static_cast<float>(std::sqrt((2.0 / a + 1.0 / (static_cast<double>(radius) * radius)) *
                                              static_cast<double>(constants.fidelityScale)));
  const float linear = constants.fidelityScale / (radius * radius * b) * static_cast<float>(kSmartBlurValueScale);
  return SmartBlurReach{std::min(kTableReach, static_cast<std::int32_t>(linear)),
                        std::min(kTableReach, static_cast<std::int32_t>(b * static_cast<float>(kSmartBlurValueScale)))};
}

std::int16_t SmartBlurCore(const SmartBlurRun& run) {
  SmartBlurEngine& engine = *run.engine;
  abi::FilterRecord& record = *engine.record;
  const float radius = run.params.radius;
  const float threshold = run.params.threshold;
  const std::int32_t width = run.columns;
  const std::int32_t height = run.rows;
  const std::int32_t planes = run.planes;

  const float room = static_cast<float>(run.budget - kBudgetReserve) - (1.0f + radius) * static_cast<float>(8 * width);
  std::int32_t stripRows = static_cast<std::int32_t>(room / static_cast<float>((2 * planes + 4) * width));
  if (!run.preview) {
    if (stripRows < 0) return kResultOutOfMemory;
    stripRows = std::min(stripRows, kMaxStripRows);
  }
  if (stripRows < kMinStripRows) return kResultOutOfMemory;
  const std::int32_t step = stripRows - 1;
  const std::int32_t strips = (height + stripRows - 2) / step;
  const auto margin = static_cast<std::int32_t>(std::ceil(radius));
  const std::int32_t capacity =
      std::min(height, static_cast<std::int32_t>(static_cast<float>(stripRows) + 2.0f + 2.0f * radius));

  Working work;
  try {
    const auto cells = static_cast<std::size_t>(capacity) * static_cast<std::size_t>(width);
    work.capacity = capacity;
    work.columns = width;
    work.values.assign(cells, 0);
    work.active.assign(cells, 0);
    work.source.assign(cells, 0);
    SmartBlurReserve(work.diffusion, capacity, width);
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  const SmartBlurConstants constants = SmartBlurConstantsOf(radius, threshold, planes);
  const auto mode = static_cast<SmartBlurMode>(run.params.mode);
  const abi::Rect16& filter = record.filterRect;

  std::int16_t result = kResultOk;
  for (std::int32_t k = 0; k < strips; ++k) {
    const std::int32_t outFirst = k * step;
    const std::int32_t outEnd = std::min(height, outFirst + stripRows);
    const std::int32_t inFirst = std::max(0, outFirst - margin);
    const std::int32_t inEnd = std::min(height, outEnd + margin);
    const std::int32_t count = std::min(inEnd - inFirst, capacity);
    Buffers buffers{};
    if (run.preview) {
      buffers = BuffersOf(record, planes, 0, 0);
    } else {
      if (result != kResultOk) break;
      SetFilterRect(&record.inRect, filter.left, filter.top + inFirst, filter.right, filter.top + inEnd);
      SetFilterRect(&record.outRect, filter.left, filter.top + outFirst, filter.right, filter.top + outEnd);
      if (const std::int16_t status = record.advanceState(); status != kResultOk) return status;
      buffers = BuffersOf(record, planes, inFirst, outFirst);
    }
    if (!buffers.input || !buffers.output) return result;

    for (std::int32_t p = 0; p < planes && result == kResultOk; ++p) {
      for (std::int32_t r = 0; r < count; ++r) {
        const std::uint8_t* row = buffers.In(inFirst + r);
        std::uint8_t* source = work.Source(r);
        std::int16_t* values = work.Values(r);
        for (std::int32_t x = 0; x < width; ++x) {
          source[x] = row[x * buffers.inputStep + p];
          values[x] = static_cast<std::int16_t>(source[x] * kSmartBlurValueScale);
        }
      }
      // Too few rows to sweep: the samples come back as they are.
      if (count >= kMinSweptRows) {
        const SmartBlurRows rows{count, width, work.values.data(), work.active.data(), work.source.data()};
        if (!SmartBlurDiffuse(rows, radius, constants, run.params.quality, record.abortProc, work.diffusion)) {
          result = kResultCancelled;
        }
        std::memcpy(work.Values(0), work.Values(1), sizeof(std::int16_t) * static_cast<std::size_t>(width));
        std::memcpy(work.Values(count - 1), work.Values(count - 2),
                    sizeof(std::int16_t) * static_cast<std::size_t>(width));
      }
      if (result != kResultOk) break;
      for (std::int32_t r = outFirst; r < outEnd; ++r) {
        const std::int16_t* values = work.Values(r - inFirst);
        std::uint8_t* row = buffers.Out(r);
        for (std::int32_t x = 0; x < width; ++x) {
          const std::int32_t v = values[x] + kSmartBlurValueScale / 2;
          row[x * buffers.outputStep + p] =
              v < 0 ? 0 : static_cast<std::uint8_t>(std::min(v >> kSmartBlurValueShift, 255));
        }
      }
    }
    if (mode == SmartBlurMode::EdgeOnly || mode == SmartBlurMode::OverlayEdge) {
      MarkEdges(work, buffers, outFirst, outEnd, planes, width, constants, mode);
    }
    if (!run.preview && record.progressProc) record.progressProc(k, strips);
  }
  return result;
}

}  // namespace Project
