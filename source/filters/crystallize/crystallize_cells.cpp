/*
 * Sizes the point tables for a cell size and fills them from the input, which the host delivers in
 * bands one cell high. CrystallizePrepareCells works out the grid and allocates;
 * CrystallizeBuildCells then asks for each band through the advance-state callback, places two
 * random points in each square and copies the colours under them. After the last band it sets up
 * the first output request, and only a successful closing advance sets cellsBuilt. The points
 * depend on the order of the random draws, so the generator must be seeded before the build.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "filters/common/engine_result.h"
#include "filters/crystallize/crystallize.h"
#include "filters/crystallize/crystallize_render.h"
#include "os/clock.h"
#include "os/random.h"

namespace Project {

namespace {

constexpr std::int32_t kSubpixels = 16;  // positions and distances are in sixteenths of a pixel

struct Spacing {
  std::int32_t jitter;
  std::int32_t minDistance;
};

// How far a point may stray inside its square, and how close a square's two points may lie.
Spacing SpacingFor(std::int32_t cell) {
  // The range never exceeds the cell, which keeps a point's row inside the band of its own square.
  // Size 20, for example, gives offsets of 0 to 15 pixels and a distance of 128, which is eight
  // pixels.
  if (cell <= 4) return {cell, 4};
  if (cell == 5) return {cell, 32};
  if (cell <= 9) return {cell - 1, 32};
  if (cell <= 19) return {cell - 2, 32};
  return {cell - 4, 128};
}

// previewRun must be settled before the cells are prepared, since it decides which rectangle gives
// the grid its size.
const abi::Rect16& ReferenceRect(const CrystallizeEngine& engine) {
  return engine.previewRun ? engine.record->outRect : engine.record->filterRect;
}

void SampleColour(CrystallizeEngine& engine, const std::uint8_t* input, std::size_t point, std::int32_t column,
                  std::int32_t row) {
  const abi::FilterRecord& record = *engine.record;
  const std::uint8_t* pixel = input + static_cast<std::int64_t>(row) * record.inRowBytes +
                              static_cast<std::int64_t>(column) * record.inColumnBytes;
  const auto bytes = static_cast<std::size_t>(engine.planes) * static_cast<std::size_t>(engine.sampleBytes);
  // A preview delivers the colour planes only: the point's other planes stay as they are.
  const auto delivered =
      static_cast<std::size_t>(std::clamp(record.inHiPlane - record.inLoPlane + 1, 1, std::int32_t(engine.planes))) *
      static_cast<std::size_t>(engine.sampleBytes);
  std::memcpy(engine.colours.data() + point * bytes, pixel, delivered);
}

// Places a point of square (j, i) and takes its colour from the band.
void PlacePoint(CrystallizeEngine& engine, const std::uint8_t* input, std::size_t point, std::int32_t j,
                std::int32_t i) {
  // Each call takes two draws, x first and then y. Changing their number or order would give other
  // cells for the same seed.
  const std::int32_t c = engine.cellSize;
  // The last column can begin beyond the edge: at width 100 and cell size 10, column 10 starts at
  // 100 and its points are pulled back to 99.
  const std::int32_t x = std::min(c * j + Tarvo::os::Rand() % engine.jitter, engine.width - 1);
  const std::int32_t y = std::min(c * i + Tarvo::os::Rand() % engine.jitter, engine.height - 1);
  engine.xs[point] = x * kSubpixels;
  engine.ys[point] = y * kSubpixels;
  SampleColour(engine, input, point, x, y - c * i);
}

std::int16_t Advance(const abi::FilterRecord& record) {
  return record.advanceState ? record.advanceState() : kResultMissingService;
}

void KeepFirst(std::int16_t& result, std::int16_t next) {
  if (result == 0) result = next;
}

}  // namespace

void CrystallizePrepareCells(CrystallizeEngine& engine) {
  const abi::Rect16& reference = ReferenceRect(engine);
  const abi::FilterRecord& record = *engine.record;
  engine.width = reference.right - reference.left;
  engine.height = reference.bottom - reference.top;
  // A size of zero or less counts as 1 here, which keeps the divisions below defined.
  const std::int32_t c = std::max<std::int32_t>(engine.cellSize, 1);
  engine.columns = engine.width / c + 1;
  engine.rows = engine.height / c + 1;
  engine.lastColumn = engine.width / c;
  // Rows that divide evenly have no band for the extra grid row, so the renderer must not look
  // there: height 100 with cell 10 gives rows 11 but lastRow 9, and height 105 gives lastRow 10.
  // The extra column is filled in either case, so lastColumn needs no such correction.
  engine.lastRow = engine.height / c - (engine.height % c == 0 ? 1 : 0);
  const Spacing spacing = SpacingFor(c);
  engine.jitter = std::max(spacing.jitter, 1);
  engine.minDistance = spacing.minDistance;
  engine.planes = record.planes;
  engine.sampleBytes = record.depth == 16 ? 2 : record.depth == 32 ? 4 : 1;

  CrystallizeFreeCells(engine);
  // More than the 2 x rows x columns points in use: 100 by 50 pixels with cell 10 gives 417
  // entries for 132 points.
  const std::int64_t points =
      ((4 * static_cast<std::int64_t>(engine.height / c) + 12) * (static_cast<std::int64_t>(engine.width / c) + 3)) | 1;
  try {
    engine.xs.assign(static_cast<std::size_t>(points), 0);
    engine.ys.assign(static_cast<std::size_t>(points), 0);
    engine.colours.assign(static_cast<std::size_t>(points) * static_cast<std::size_t>(engine.planes) *
                              static_cast<std::size_t>(engine.sampleBytes),
                          0);
  } catch (const std::bad_alloc&) {
    // An earlier table may already be filled when a later one fails. Both the build and the
    // renderer take an empty xs to mean that there are no cells.
    CrystallizeFreeCells(engine);
    engine.result = kResultOutOfMemory;
  }
}

void CrystallizeFreeCells(CrystallizeEngine& engine) {
  engine.cellsBuilt = false;
  engine.xs = {};
  engine.ys = {};
  engine.colours = {};
}

void CrystallizeBuildCells(CrystallizeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  // Leaves engine.result alone, so an out-of-memory answer from the preparation survives.
  if (engine.xs.empty()) return;
  const abi::Rect16 reference = ReferenceRect(engine);
  const std::int32_t c = engine.cellSize;
  const bool dialog = engine.showDialog;
  record.inRect = reference;
  record.inRect.bottom = static_cast<std::int16_t>(reference.top + std::min(engine.height, c));
  engine.result = Advance(record);
  bool complete = false;
  for (std::int32_t i = 0; engine.result == kResultOk; ++i) {
    const auto* input = static_cast<const std::uint8_t*>(record.inData);
    if (!input) {
      complete = true;
      break;
    }
    const std::uint32_t bandTick = Tarvo::os::TickCount();
    if (!dialog) {
      engine.progressDone += engine.width;
      if (bandTick != Tarvo::os::TickCount()) {
        if (record.progressProc) record.progressProc(engine.progressDone, engine.progressTotal);
        if (record.abortProc && record.abortProc()) {
          // Both stops return without the closing advance and leave cellsBuilt false.
          engine.result = kResultStopped;
          return;
        }
      }
    }
    for (std::int32_t j = 0; j < engine.columns; ++j) {
      if (!dialog && record.abortProc && record.abortProc()) {
        engine.result = kResultStopped;
        return;
      }
      // With 11 columns, square (3, 2) owns points 50 and 51.
      const auto first = static_cast<std::size_t>(2 * (static_cast<std::int64_t>(engine.columns) * i + j));
      PlacePoint(engine, input, first, j, i);
      // The two points of a square keep their distance, but the last grid row keeps its first draw.
      std::int32_t distance = 0;
      // Without the exception for the last row this could loop forever: at 100 by 101 pixels with
      // cell 10, every draw for the corner square is clamped to pixel (99, 100), so the distance
      // stays 0.
      do {
        PlacePoint(engine, input, first + 1, j, i);
        distance = CrystallizeDistance(engine.xs[first], engine.ys[first], engine.xs[first + 1], engine.ys[first + 1]);
      } while (distance < engine.minDistance && i < engine.rows - 1);
    }
    record.inRect.top = static_cast<std::int16_t>(record.inRect.top + c);
    record.inRect.bottom =
        static_cast<std::int16_t>(std::min<std::int32_t>(record.inRect.bottom + c, reference.bottom));
    if (record.inRect.top >= reference.bottom) {
      if (!dialog) {
        record.outRect = record.filterRect;
        record.outRect.right = static_cast<std::int16_t>(record.filterRect.left + engine.tileWidth);
        record.outRect.bottom = static_cast<std::int16_t>(record.filterRect.top + engine.tileHeight);
        // Rendering needs only the stored points and colours, so no input is requested for the
        // output tiles.
        record.inRect = abi::Rect16{};
        if (record.haveMask) record.maskRect = abi::Rect16{};
      } else {
        record.inRect = record.outRect;
      }
      complete = true;
      break;
    }
    engine.result = Advance(record);
  }
  // One more advance hands over the first output tile; a failure before it stays the answer.
  KeepFirst(engine.result, Advance(record));
  // Set only now because the renderer writes to the output that the closing advance delivers.
  if (complete && engine.result == kResultOk) engine.cellsBuilt = true;
}

}  // namespace Project
