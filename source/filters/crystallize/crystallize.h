// Crystallize: paints the filter rectangle as a mosaic of polygonal cells. Each square of a grid of the cell size
// gets two random points that take the colour under them; every pixel takes the colour of the nearest point of its
// own and the eight neighbouring squares, blended across the last pixel before a cell border.
//
// This is what the Crystallize dialog sees of the engine: the parameter record with its range and default, the
// current engine and the operations its preview calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/script_keys.h"
#include "filters/common/worker_set.h"

namespace Project {

// The parameter record that the host keeps between runs.
struct CrystallizeParams {
  std::int16_t cellSize;
  std::uint8_t unused[2];
  std::int32_t seed;
};
static_assert(sizeof(CrystallizeParams) == 8);
static_assert(offsetof(CrystallizeParams, cellSize) == 0);
static_assert(offsetof(CrystallizeParams, seed) == 4);

inline constexpr std::int16_t kCrystallizeDefaultCellSize = 10;
inline constexpr std::int16_t kCrystallizeMinCellSize = 3;
inline constexpr std::int16_t kCrystallizeMaxCellSize = 300;
inline constexpr CrystallizeParams kCrystallizeDefaults{kCrystallizeDefaultCellSize, {}, 0};
// The cell size's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<CrystallizeParams> kCrystallizeCellSizeKey{
    "ClSz", &CrystallizeParams::cellSize, kCrystallizeMinCellSize, kCrystallizeMaxCellSize};
// The output goes in tiles of at most this side.
inline constexpr std::int32_t kCrystallizeTileSide = 256;

struct CrystallizeEngine {
  abi::FilterRecord* record = nullptr;
  WorkerSet* workers = nullptr;
  // Point k of the grid: its position in sixteenths of a pixel from the reference rectangle's top-left, and its
  // colour as plane-count samples. Square (column j, row i) owns the points 2 (columns i + j) and the next.
  std::vector<std::int32_t> xs;
  std::vector<std::int32_t> ys;
  std::vector<std::uint8_t> colours;
  std::int16_t result = 0;

  // The reference rectangle: the filter rectangle, or the output rectangle in a reduced preview.
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int16_t cellSize = 0;  // the working copy, edited by the dialog
  std::int32_t lastColumn = 0;
  std::int32_t lastRow = 0;
  std::int32_t jitter = 0;       // the range of a point's offsets inside its square
  std::int32_t minDistance = 0;  // between a square's two points, in sixteenths of a pixel
  std::int32_t planes = 0;
  std::int32_t sampleBytes = 1;
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::int32_t progressTotal = 0;
  std::int32_t progressDone = 0;
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  bool showDialog = false;
  bool previewRun = false;
  bool cellsBuilt = false;
};

void CrystallizeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
CrystallizeEngine* CurrentCrystallizeEngine();

// The grid and the point tables for the reference rectangle and the cell size; -108 in the result when memory is
// short, with nothing left allocated.
void CrystallizePrepareCells(CrystallizeEngine& engine);
// Walks the input in bands of one cell and places and colours every point.
void CrystallizeBuildCells(CrystallizeEngine& engine);
void CrystallizeFreeCells(CrystallizeEngine& engine);
// The preview's cells, made afresh for the engine's cell size and placed from the run's own seed, so that a
// preview at full size shows the cells that the run gives.
void CrystallizePreparePreview();
// Renders the record's current output rectangle from the points, moving no rectangle.
void CrystallizeRenderPreview();
// Stores the default cell size (true) or the engine's (false) in the host's parameter record.
void CrystallizeResetParams(bool defaults);

// The cell size that the dialog edits while it runs.
std::int16_t& CrystallizeDialogCellSize();
// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare.
std::int16_t RunCrystallizeDialog();
void ReserveCrystallizePreview();

}  // namespace Project
