/*
 * Scatters coloured points over a grid of square cells and paints each pixel from the nearest
 * ones. PointillizePrepareCells sizes the grid and the tables, PointillizeScatterPoints fills them
 * band by band from the host's input and finishes with noise and the background entry, and
 * PointillizeRenderRows then reads them to paint output rows. The calls must come in that order,
 * because each relies on what the one before left in the engine. Positions are relative to the
 * working rectangle, and the background is kept as one more entry in the colour table.
 */
#include "filters/pointillize/pointillize_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "abi/image_mode.h"
#include "filters/common/cell_candidates.h"
#include "filters/common/engine_result.h"
#include "filters/common/three_nearest.h"
#include "filters/common/tile_requests.h"
#include "host/engine_services/filter_rect.h"
#include "os/random.h"

namespace Project {

namespace {

// Positions are kept in 1/16 pixel; distances are taken in single precision on differences scaled by 2^-14.
constexpr std::int32_t kSubpixel = 16;
constexpr float kDistanceScale = 16384.0f;
// In 1/16 pixel, so just under one pixel. It must stay below kBlendWeight, or the farther colour
// would get a weight of zero or less.
constexpr std::int32_t kBlendReach = 15;  // distances this close blend
// The two weights are 16 + q and 16 - q, always 32 together, which the shift by 5 and the factor
// 0.03125 divide out again.
constexpr std::int32_t kBlendWeight = 16;
constexpr std::int32_t kBlendShift = 5;
constexpr float kBlendScale = 0.03125f;
// The last four point entries, those of the grid's last two cells.
constexpr int kUnnoisedEntries = 4;
constexpr std::int32_t kByteNoise = 63;
constexpr std::int32_t kWordNoise = 8191;
constexpr float kFloatNoiseScale = 1.0f / 32768.0f;
// Colour bytes of the background by image mode 1 to 17.
constexpr int kBackgroundSamples[] = {1, 0, 3, 4, 3, 3, 1, 1, 3, 1, 3, 3, 4, 1, 1, 3, 1};

// A reference into the record, so it changes when the host or this code moves that rectangle;
// PointillizeScatterPoints takes a copy.
const abi::Rect16& WorkingRect(const PointillizeEngine& engine) {
  return engine.previewRun ? engine.record->outRect : engine.record->filterRect;
}

// In 1/16 pixel, rounded down: 16 and 16 give 22. The differences are cut to 16 bits, so points
// must be less than 2048 pixels apart on each axis.
std::int32_t Distance(std::int32_t dx, std::int32_t dy) {
  const float x = static_cast<float>(static_cast<std::int16_t>(dx)) / kDistanceScale;
  const float y = static_cast<float>(static_cast<std::int16_t>(dy)) / kDistanceScale;
  return static_cast<std::int32_t>(std::sqrt(y * y + x * x) * kDistanceScale);
}

std::int32_t SampleBytes(const abi::FilterRecord& record) { return record.depth / 8; }

// Gives 0 to range - 1; the range must not be 0.
std::int32_t Draw(std::int32_t range) { return std::abs(Tarvo::os::Rand()) % range; }

// The column counts from the left of the working rectangle, but the row counts from the top of the
// band the host has just delivered.
void SamplePoint(PointillizeEngine& engine, std::int32_t entry, std::int32_t column, std::int32_t bandRow) {
  const abi::FilterRecord& record = *engine.record;
  const std::int32_t bytes = engine.planes * SampleBytes(record);
  // Without a column step from the host, the planes of a pixel lie next to each other.
  const std::int32_t step = record.inColumnBytes > 0 ? record.inColumnBytes : bytes;
  // A preview delivers the colour planes only: the entry's other planes stay as they are.
  const std::int32_t delivered =
      std::clamp(record.inHiPlane - record.inLoPlane + 1, 1, std::int32_t(engine.planes)) * SampleBytes(record);
  const auto* pixel = static_cast<const std::uint8_t*>(record.inData) +
                      static_cast<std::int64_t>(bandRow) * record.inRowBytes + static_cast<std::int64_t>(column) * step;
  // Entries are spaced by all planes of the image even when fewer are copied, so that every reader
  // finds an entry at the same place.
  std::memcpy(engine.colours.data() + static_cast<std::size_t>(entry) * bytes, pixel,
              static_cast<std::size_t>(delivered));
}

template <class Sample>
Sample* Entry(std::uint8_t* colours, std::int32_t entry, std::int32_t planes) {
  return reinterpret_cast<Sample*>(colours) + static_cast<std::size_t>(entry) * planes;
}

// Adds a - b to each sample, a and b drawn in turn for it; the draws come in blocks, in the same order.
template <class Noisy>
void AddNoiseTo(std::int64_t count, Noisy noisy) {
  constexpr std::int64_t kBlock = 2048;
  std::int32_t draws[2 * kBlock];
  for (std::int64_t first = 0; first < count; first += kBlock) {
    // The last block draws only what it needs, so the random sequence moves on by exactly two
    // draws a sample.
    const std::int64_t n = std::min(kBlock, count - first);
    Tarvo::os::RandFill(draws, static_cast<std::size_t>(2 * n));
    for (std::int64_t j = 0; j < n; ++j) noisy(first + j, draws[2 * j], draws[2 * j + 1]);
  }
}

// Treats the point colours as one flat run of samples. With 10 by 8 cells and 3 planes, 160 points
// less 4 give 468 noisy samples. The background entry lies beyond the run and stays exact.
void AddNoise(PointillizeEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  // A one-cell image has fewer entries than are left without noise.
  const std::int64_t count =
      std::max<std::int64_t>(0, (2LL * engine.cellColumns * engine.cellRows - kUnnoisedEntries) * engine.planes);
  std::uint8_t* colours = engine.colours.data();
  if (record.depth == 16) {
    AddNoiseTo(count, [colours](std::int64_t i, std::int32_t a, std::int32_t b) {
      // Copied through a local, since the colours are stored as plain bytes.
      std::uint16_t v;
      std::memcpy(&v, colours + 2 * i, 2);
      const auto noisy = static_cast<std::uint16_t>(
          std::clamp<std::int32_t>(v + (a & kWordNoise) - (b & kWordNoise), 0, abi::kMaxSample16));
      std::memcpy(colours + 2 * i, &noisy, 2);
    });
  } else if (record.depth == 32) {
    AddNoiseTo(count, [colours](std::int64_t i, std::int32_t a, std::int32_t b) {
      float v;
      std::memcpy(&v, colours + 4 * i, 4);
      // The noise is below a quarter either way, 8191 / 32768 at most, and the sum is not clamped.
      v += static_cast<float>((a & kWordNoise) - (b & kWordNoise)) * kFloatNoiseScale;
      std::memcpy(colours + 4 * i, &v, 4);
    });
  } else {
    AddNoiseTo(count, [colours](std::int64_t i, std::int32_t a, std::int32_t b) {
      // The difference of two draws from 0 to 63 lies between -63 and 63 and favours small
      // changes, so the mean colour holds except where the clamp cuts in.
      colours[i] = static_cast<std::uint8_t>(std::clamp(colours[i] + (a & kByteNoise) - (b & kByteNoise), 0, 255));
    });
  }
}

void WriteBackground(PointillizeEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  const int mode = record.imageMode;
  // Planes past the mode's colour samples, such as extra channels, get 0, and so do all planes in
  // a mode outside the table.
  const int given = mode >= 1 && mode <= 17 ? kBackgroundSamples[mode - 1] : 0;
  for (std::int32_t p = 0; p < engine.planes; ++p) {
    const std::uint8_t v = p < given && p < 4 ? record.backColor[p] : 0;
    const bool colour = p < given;
    if (record.depth == 16) {
      Entry<std::uint16_t>(engine.colours.data(), engine.background, engine.planes)[p] =
          colour ? static_cast<std::uint16_t>((v * abi::kMaxSample16 + 127) / 255) : 0;
    } else if (record.depth == 32) {
      float f = colour ? static_cast<float>(v) / 255.0f : 0.0f;
      std::memcpy(Entry<float>(engine.colours.data(), engine.background, engine.planes) + p, &f, 4);
    } else {
      engine.colours[static_cast<std::size_t>(engine.background) * engine.planes + p] = colour ? v : 0;
    }
  }
}

// The band of one cell row is done; the band moves down, and after the last one the noise and background go in.
bool FinishScatter(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  AddNoise(engine);
  WriteBackground(engine);
  if (engine.previewRun) {
    // A preview renders the output rectangle it already has, so the input is set to match it.
    record.inRect = record.outRect;
  } else {
    const abi::Rect16& filter = record.filterRect;
    // The first tile starts at the filter rectangle's top left corner. Rendering reads only the
    // point tables, so the input rectangle can be empty.
    SetFilterRect(&record.outRect, filter.left, filter.top, filter.left + engine.tileWidth,
                  filter.top + engine.tileHeight);
    SetFilterRect(&record.inRect, 0, 0, 0, 0);
    if (record.haveMask) record.maskRect = record.inRect;
  }
  engine.scatterDone = true;
  return true;
}

// Expects the entries sorted by distance, nearest first. A second point within reach is mixed in,
// then a third is mixed into that result, so at three equal distances the third point gets half
// and the other two a quarter each.
template <class Sample, class Blend>
void RenderPixel(const PointillizeEngine& engine, const std::int32_t entries[3], const std::int32_t distances[3],
                 std::uint8_t* pixel, std::int32_t planeBytes, std::int32_t outPlanes, Blend blend) {
  const auto* colours = engine.colours.data();
  for (std::int32_t p = 0; p < outPlanes; ++p) {
    Sample k1, k2, k3;
    std::memcpy(&k1, colours + (static_cast<std::size_t>(entries[0]) * engine.planes + p) * sizeof(Sample), sizeof k1);
    Sample out = k1;
    if (distances[1] - distances[0] <= kBlendReach) {
      std::memcpy(&k2, colours + (static_cast<std::size_t>(entries[1]) * engine.planes + p) * sizeof(Sample),
                  sizeof k2);
      out = blend(k1, k2, distances[1] - distances[0]);
      if (distances[2] - distances[0] <= kBlendReach) {
        std::memcpy(&k3, colours + (static_cast<std::size_t>(entries[2]) * engine.planes + p) * sizeof(Sample),
                    sizeof k3);
        out = blend(out, k3, distances[2] - distances[0]);
      }
    }
    std::memcpy(pixel + static_cast<std::int64_t>(p) * planeBytes, &out, sizeof out);
  }
}

// With a = 200, b = 100 and q = 4 this is (200 x 20 + 100 x 12 + 16) >> 5 = 163. At q = 0 both
// count the same; at 15 the nearer has 31 parts of 32. The result stays between the two inputs, so
// no clamp is needed.
template <class Sample>
Sample BlendIntegers(Sample a, Sample b, std::int32_t q) {
  return static_cast<Sample>((a * (kBlendWeight + q) + b * (kBlendWeight - q) + kBlendWeight) >> kBlendShift);
}

float BlendFloats(float a, float b, std::int32_t q) {
  return (a * static_cast<float>(kBlendWeight + q) + b * static_cast<float>(kBlendWeight - q)) * kBlendScale;
}

// The cells that count are those inside the grid.
CellCandidates CandidatesOf(const PointillizeEngine& engine, std::int32_t x, std::int32_t y) {
  const std::int32_t c = engine.cellSize;
  return CandidatesAround(
      engine.xs, engine.ys, engine.cellColumns, y / c, x / c,
      [&](std::int32_t i) { return i >= 0 && i <= engine.lastCellRow; },
      [&](std::int32_t j) { return j >= 0 && j <= engine.lastCellColumn; });
}

// Pixels of a row whose distances are taken together, each candidate against all of them.
constexpr std::int32_t kRun = 32;

// The pixels of columns [first, end) of one row, all in one cell; `out` is the first one's.
template <class Sample, class Blend>
void RenderRun(const PointillizeEngine& engine, std::uint8_t* out, std::int32_t step, std::int32_t outPlanes,
               std::int32_t first, std::int32_t end, std::int32_t y, Blend blend) {
  // One lookup serves the whole run because its pixels share a cell; a run that crossed a cell
  // border would miss neighbours.
  const CellCandidates candidates = CandidatesOf(engine, first, y);
  // For cells of 5 pixels this is 40, or 2.5 pixels.
  const std::int32_t start = engine.cellSize * 8;  // half a cell, in 1/16 pixel
  for (std::int32_t x0 = first; x0 < end; x0 += kRun) {
    const std::int32_t count = std::min(kRun, end - x0);
    // Each candidate has its own row, so the inner loop walks along consecutive pixels. A cell 300
    // pixels wide takes ten rounds, the last with 12 pixels.
    std::int32_t distances[CellCandidates::kMost][kRun];
    for (std::int32_t k = 0; k < candidates.count; ++k) {
      for (std::int32_t i = 0; i < count; ++i) {
        distances[k][i] = Distance((x0 + i) * kSubpixel - candidates.x[k], y * kSubpixel - candidates.y[k]);
      }
    }
    for (std::int32_t i = 0; i < count; ++i, out += step) {
      const std::int32_t background = engine.background;
      // The background stands in as three points half a cell away. Where no real point is nearer
      // it shows, and a dot whose distance comes within 15 of that limit blends into it, which
      // softens the dot's edge.
      ThreeNearest nearest{{start, start, start}, {background, background, background}};
      for (std::int32_t k = 0; k < candidates.count; ++k) nearest.Offer(distances[k][i], candidates.point[k]);
      RenderPixel<Sample>(engine, nearest.point, nearest.distance, out, static_cast<std::int32_t>(sizeof(Sample)),
                          outPlanes, blend);
    }
  }
}

template <class Sample, class Blend>
void RenderRows(const PointillizeJob& job, Blend blend) {
  const PointillizeEngine& engine = *job.engine;
  const abi::FilterRecord& record = *engine.record;
  // Without a column step from the host, output pixels are packed with all planes of the image.
  const std::int32_t step =
      record.outColumnBytes > 0 ? record.outColumnBytes : engine.planes * static_cast<std::int32_t>(sizeof(Sample));
  // A preview asks for the colour planes only, though the engine's colours hold every plane of the image.
  const std::int32_t outPlanes = std::clamp(record.outHiPlane - record.outLoPlane + 1, 1, std::int32_t(engine.planes));
  const std::int32_t rate = WholeRate(record.inputRate);
  const abi::Rect16& filter = record.filterRect;
  // In a preview the filter rectangle is in full-size pixels while the output rectangle is in
  // reduced ones: a left edge of 200 at rate 4 becomes 50.
  const std::int32_t originX = engine.previewRun ? filter.left / rate : filter.left;
  const std::int32_t originY = engine.previewRun ? filter.top / rate : filter.top;
  const std::int32_t c = engine.cellSize;
  // Subtracting the origin puts the columns into the coordinates in which the points were stored.
  const std::int32_t left = record.outRect.left - originX, right = record.outRect.right - originX;
  for (std::int32_t row = job.firstRow; row < job.endRow; ++row) {
    const std::int32_t y = record.outRect.top + row - originY;
    std::uint8_t* out =
        static_cast<std::uint8_t*>(record.outData) + static_cast<std::int64_t>(row) * record.outRowBytes;
    for (std::int32_t x = left; x < right;) {
      // A column left of the origin is a cell of its own: its cell column rounds towards zero.
      const std::int32_t end = std::min(right, x >= 0 ? (x / c + 1) * c : x + 1);
      RenderRun<Sample>(engine, out, step, outPlanes, x, end, y, blend);
      out += static_cast<std::int64_t>(end - x) * step;
      x = end;
    }
  }
}

}  // namespace

// Rendering skips its work when the tables are empty, so calling it after this leaves the output
// alone.
void PointillizeFreeCells(PointillizeEngine& engine) {
  engine.xs = {};
  engine.ys = {};
  engine.colours = {};
  engine.scatterDone = false;
}

void PointillizePrepareCells(PointillizeEngine& engine) {
  const abi::Rect16& rect = WorkingRect(engine);
  const std::int32_t h = rect.bottom - rect.top;
  const std::int32_t w = rect.right - rect.left;
  // Guards the divisions below against a cell size of 0, and the raised value is stored back.
  const std::int32_t c = std::max<std::int32_t>(engine.cellSize, 1);
  engine.height = static_cast<std::int16_t>(h);
  engine.width = static_cast<std::int16_t>(w);
  engine.cellSize = static_cast<std::int16_t>(c);
  engine.lastCellColumn = static_cast<std::int16_t>(w / c);
  // When cells fit the height exactly, the grid has one more row than the scatter visits. For
  // height 100 and cells of 5 there are 21 rows, but the last one used is 19; row 20 would
  // otherwise offer unplaced points at 0, 0. The extra column needs no such step, because the
  // scatter does fill it.
  engine.lastCellRow = static_cast<std::int16_t>(h / c - (h % c == 0 ? 1 : 0));
  engine.cellColumns = w / c + 1;
  engine.cellRows = h / c + 1;
  // Two points a cell take entries 0 to 2 x columns x rows - 1, so this index is clear of them.
  engine.background = engine.cellColumns * engine.cellRows * 2 + 1;
  // A quarter pixel for cells below 5, which on whole pixels just means two different places; 2
  // pixels below 20; 8 pixels from there on.
  engine.minimumSpacing = c < 5 ? 4 : c < 20 ? 32 : 128;
  // More than the points and the background need: 100 by 100 pixels with cells of 5 give 2117
  // entries, while the background is entry 883. The product is taken in 64 bits.
  const auto entries = static_cast<std::size_t>((4 * (h / c) + 12) * static_cast<std::int64_t>(w / c + 3) + 1);
  const auto bytes = entries * static_cast<std::size_t>(SampleBytes(*engine.record)) * engine.planes;
  try {
    engine.xs.assign(entries, 0);
    engine.ys.assign(entries, 0);
    engine.colours.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    // A later table may fail after an earlier one was filled, so all of them are emptied together.
    PointillizeFreeCells(engine);
    engine.result = kResultOutOfMemory;
  }
}

void PointillizeScatterPoints(PointillizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  const abi::Rect16 rect = WorkingRect(engine);
  const std::int32_t c = engine.cellSize, w = engine.width, h = engine.height;
  // Each band is one cell row high, or less where the rectangle ends, so the host never has to
  // deliver the whole image at once.
  SetFilterRect(&record.inRect, rect.left, rect.top, rect.right, rect.top + std::min(c, h));
  engine.result = record.advanceState();
  for (std::int32_t i = 0; engine.result == kResultOk && record.inRect.top < rect.bottom; ++i) {
    if (!record.inData) break;
    engine.progressDone += engine.cellColumns;
    if (!engine.showDialog) {
      engine.progressDone += w;
      if (record.progressProc) record.progressProc(engine.progressDone, engine.progressTotal);
      if (record.abortProc && record.abortProc()) {
        engine.result = kResultStopped;
        // Returns at once, so the advance at the end is not made after a cancel.
        return;
      }
    }
    for (std::int32_t j = 0; j < engine.cellColumns; ++j) {
      const std::int32_t first = 2 * (j + i * engine.cellColumns);
      auto place = [&](std::int32_t entry) {
        // x is drawn before y, and changing that order would give different dots for the same
        // seed. The limits keep points of cut-off cells on the image and inside the delivered
        // band: at width 103, column 104 becomes 102.
        const std::int32_t x = std::min(c * j + Draw(c), w - 1);
        const std::int32_t y = std::min(c * i + Draw(c), h - 1);
        engine.xs[static_cast<std::size_t>(entry)] = x * kSubpixel;
        engine.ys[static_cast<std::size_t>(entry)] = y * kSubpixel;
        SamplePoint(engine, entry, x, y - c * i);
      };
      place(first);
      // Draws the second point again, into the same entry, until it is far enough from the first.
      // The grid's last row is exempt because it may be a single pixel high, where two points in a
      // narrow cell could never get apart and the loop would not end.
      do {
        place(first + 1);
      } while (Distance(engine.xs[first + 1] - engine.xs[first], engine.ys[first + 1] - engine.ys[first]) <
                   engine.minimumSpacing &&
               i < engine.cellRows - 1);
    }
    // With 12 rows and cells of 5 the bands are 0 to 5, 5 to 10 and 10 to 12. The next top, 15, is
    // past the end, and FinishScatter then replaces that rectangle.
    const std::int32_t top = record.inRect.top + c;
    SetFilterRect(&record.inRect, rect.left, top, rect.right,
                  std::min<std::int32_t>(record.inRect.bottom + c, rect.bottom));
    if (top >= rect.bottom) {
      FinishScatter(engine);
      break;
    }
    engine.result = record.advanceState();
  }
  // The band's last advance delivers the first tile; a failure before it stands.
  if (engine.result == kResultOk) engine.result = record.advanceState();
}

// The worker's entry point: the scratch pointer leads to a PointillizeJob, which holds the rows to
// paint, and the two numbers are ignored. Without output data or points it writes nothing.
void PointillizeRenderRows(void* scratch, std::int32_t, std::int32_t) {
  const auto& job = *static_cast<const PointillizeJob*>(scratch);
  const abi::FilterRecord& record = *job.engine->record;
  if (!record.outData || job.engine->xs.empty()) return;
  if (record.depth == 16) {
    // Blending in 32 bits leaves room for the weights, as 65535 x 32 fits easily; RenderPixel
    // narrows the result again.
    RenderRows<std::uint16_t>(job, BlendIntegers<std::int32_t>);
  } else if (record.depth == 32) {
    RenderRows<float>(job, BlendFloats);
  } else {
    RenderRows<std::uint8_t>(job, BlendIntegers<std::int32_t>);
  }
}

}  // namespace Project
