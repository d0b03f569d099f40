#include "filters/crystallize/crystallize_render.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "filters/common/cell_candidates.h"
#include "filters/common/three_nearest.h"
#include "filters/common/tile_requests.h"

namespace Project {

namespace {

constexpr std::int32_t kSubpixels = 16;
constexpr std::int32_t kBlendWidth = 16;  // one pixel, in sixteenths
constexpr std::int32_t kStartCells = 64;  // the first best distance: four cells, in sixteenths

template <class Sample>
Sample Blend(Sample near, Sample other, std::int32_t f) {
  if constexpr (std::is_same_v<Sample, float>) {
    return (near * static_cast<float>(kBlendWidth + f) + other * static_cast<float>(kBlendWidth - f)) * 0.03125f;
  } else {
    return static_cast<Sample>((near * (kBlendWidth + f) + other * (kBlendWidth - f) + kBlendWidth) >> 5);
  }
}

struct Rows {
  const CrystallizeEngine* engine;
  std::uint8_t* output;  // the first row of the output rectangle
  std::int32_t rowBytes;
  abi::Rect16 rect;
  Origin origin;
  std::int32_t outPlanes;  // the planes of each output pixel: all of the engine's, or fewer for a preview
};

// The squares above and to the left count unless the pixel lies in the first cell's width of the grid, those below
// unless its square is in the last row or beyond, and those to the right unless it is in the last column.
CellCandidates CandidatesOf(const CrystallizeEngine& engine, std::int32_t x, std::int32_t y) {
  const std::int32_t c = engine.cellSize;
  const std::int32_t gx = x / c, gy = y / c;
  return CandidatesAround(
      engine.xs, engine.ys, engine.columns, gy, gx,
      [&](std::int32_t i) { return !((i < gy && y < c) || (i > gy && gy >= engine.lastRow)); },
      [&](std::int32_t j) { return !((j < gx && x < c) || (j > gx && gx == engine.lastColumn)); });
}

template <class Sample>
void WritePixel(Sample* out, const ThreeNearest& nearest, const Sample* colours, std::int32_t planes,
                std::int32_t outPlanes) {
  const Sample* c0 = colours + static_cast<std::int64_t>(nearest.point[0]) * planes;
  const std::int32_t f1 = nearest.distance[1] - nearest.distance[0];
  if (f1 >= kBlendWidth) {
    std::memcpy(out, c0, sizeof(Sample) * static_cast<std::size_t>(outPlanes));
    return;
  }
  const Sample* c1 = colours + static_cast<std::int64_t>(nearest.point[1]) * planes;
  const Sample* c2 = colours + static_cast<std::int64_t>(nearest.point[2]) * planes;
  const std::int32_t f2 = nearest.distance[2] - nearest.distance[0];
  for (std::int32_t p = 0; p < outPlanes; ++p) {
    Sample v = Blend<Sample>(c0[p], c1[p], f1);
    if (f2 < kBlendWidth) v = Blend<Sample>(v, c2[p], f2);
    out[p] = v;
  }
}

// Pixels of a row whose distances are taken together, each candidate against all of them.
constexpr std::int32_t kRun = 32;

// The pixels of columns [first, end) of one row, all in one grid square.
template <class Sample>
void RenderRun(const CrystallizeEngine& engine, Sample* out, std::int32_t outPlanes, std::int32_t first,
               std::int32_t end, std::int32_t y) {
  const auto* colours = reinterpret_cast<const Sample*>(engine.colours.data());
  const auto start = static_cast<std::int32_t>(static_cast<std::int16_t>(engine.cellSize * kStartCells));
  const CellCandidates candidates = CandidatesOf(engine, first, y);
  const std::int32_t py = y * kSubpixels;
  for (std::int32_t x0 = first; x0 < end; x0 += kRun) {
    const std::int32_t count = std::min(kRun, end - x0);
    std::int32_t distances[CellCandidates::kMost][kRun];
    for (std::int32_t k = 0; k < candidates.count; ++k) {
      for (std::int32_t i = 0; i < count; ++i) {
        distances[k][i] = CrystallizeDistance((x0 + i) * kSubpixels, py, candidates.x[k], candidates.y[k]);
      }
    }
    for (std::int32_t i = 0; i < count; ++i, out += outPlanes) {
      ThreeNearest nearest{{start, start, start}, {0, 0, 0}};
      for (std::int32_t k = 0; k < candidates.count; ++k) nearest.Offer(distances[k][i], candidates.point[k]);
      WritePixel(out, nearest, colours, engine.planes, outPlanes);
    }
  }
}

template <class Sample>
void RenderRows(const Rows& job, std::int32_t first, std::int32_t end) {
  const CrystallizeEngine& engine = *job.engine;
  const std::int32_t c = engine.cellSize;
  for (std::int32_t r = first; r < end; ++r) {
    auto* out = reinterpret_cast<Sample*>(job.output + static_cast<std::int64_t>(r) * job.rowBytes);
    const std::int32_t y = job.rect.top + r - job.origin.row;
    for (std::int32_t column = job.rect.left; column < job.rect.right;) {
      const std::int32_t x = column - job.origin.column;
      // A column left of the origin is a square of its own: its grid column rounds towards zero.
      const std::int32_t squareEnd = x >= 0 ? (x / c + 1) * c : x + 1;
      const std::int32_t runEnd = std::min<std::int32_t>(job.rect.right - job.origin.column, squareEnd);
      RenderRun(engine, out, job.outPlanes, x, runEnd, y);
      out += static_cast<std::int64_t>(runEnd - x) * job.outPlanes;
      column += runEnd - x;
    }
  }
}

void RowsJob(void* context, std::int32_t index, std::int32_t count) {
  const auto& job = *static_cast<const Rows*>(context);
  const std::int32_t height = job.rect.bottom - job.rect.top;
  const std::int32_t share = height / count;
  const std::int32_t first = share * index;
  const std::int32_t end = index == count - 1 ? height : first + share;
  if (first >= end) return;
  switch (job.engine->sampleBytes) {
    case 2:
      RenderRows<std::uint16_t>(job, first, end);
      break;
    case 4:
      RenderRows<float>(job, first, end);
      break;
    default:
      RenderRows<std::uint8_t>(job, first, end);
      break;
  }
}

}  // namespace

void RenderCrystallizeRect(const CrystallizeEngine& engine, WorkerSet* workers) {
  const abi::FilterRecord& record = *engine.record;
  const abi::Rect16& rect = record.outRect;
  if (!record.outData || rect.left >= rect.right || rect.top >= rect.bottom || engine.xs.empty()) return;
  if (engine.cellSize <= 0) return;
  // A preview asks for the colour planes only, though the engine's colours hold every plane of the image.
  const std::int32_t outPlanes = std::clamp(record.outHiPlane - record.outLoPlane + 1, 1, std::int32_t(engine.planes));
  Rows job{&engine,  static_cast<std::uint8_t*>(record.outData), record.outRowBytes, rect, InputOrigin(record),
           outPlanes};
  RunWorkerSet(&job, workers, &RowsJob);
}

}  // namespace Project
