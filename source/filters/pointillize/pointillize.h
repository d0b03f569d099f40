// Pointillize: repaints the image as coloured dots on a background-coloured canvas. Two random points are scattered
// in every square cell and take the image's colour there, with a little noise; every pixel then takes the colour
// of the nearest point within half a cell, blended with the next nearest where they are almost as near.
//
// This is what the Pointillize dialog sees of the engine: the parameter record, its range, the current engine and
// the operations its preview calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/filter_record.h"
#include "filters/common/script_keys.h"
#include "filters/common/worker_set.h"

namespace Project {

// The parameter record that the host keeps between runs.
struct PointillizeParams {
  std::int16_t cellSize;  // pixels
  std::uint8_t reserved[2];
  std::int32_t seed;
};
static_assert(sizeof(PointillizeParams) == 8);
static_assert(offsetof(PointillizeParams, cellSize) == 0 && offsetof(PointillizeParams, seed) == 4);

inline constexpr std::int16_t kPointillizeMinCell = 3;
inline constexpr std::int16_t kPointillizeMaxCell = 300;
inline constexpr std::int16_t kPointillizeDefaultCell = 5;
inline constexpr PointillizeParams kPointillizeDefaults{kPointillizeDefaultCell, {}, 0};
// The cell size's scripting key, which the dialog's slider takes its range from.
inline constexpr PinnedInteger<PointillizeParams> kPointillizeCellSizeKey{"ClSz", &PointillizeParams::cellSize,
                                                                          kPointillizeMinCell, kPointillizeMaxCell};

struct PointillizeEngine {
  abi::FilterRecord* record = nullptr;
  std::int16_t result = 0;
  WorkerSet* workers = nullptr;
  bool showDialog = false;
  bool previewRun = false;    // the scatter and rendering work on the output rectangle
  bool scaledPreview = true;  // the preview runs on a reduced copy of the whole image

  // The points, each at its pixel position x 16, and their colours: planes samples a point, then the background.
  std::vector<std::int32_t> xs;
  std::vector<std::int32_t> ys;
  std::vector<std::uint8_t> colours;

  // The cell grid of the working rectangle.
  std::int16_t height = 0;
  std::int16_t width = 0;
  std::int16_t cellSize = kPointillizeDefaultCell;
  std::int16_t lastCellColumn = 0;
  std::int16_t lastCellRow = 0;     // the last cell row with pixels
  std::int32_t cellColumns = 0;     // Nc
  std::int32_t cellRows = 0;        // Nr
  std::int32_t background = 0;      // entry of the background colour
  std::int32_t minimumSpacing = 0;  // of a cell's two points, in 1/16 pixel

  std::int32_t progressTotal = 0;
  std::int32_t progressDone = 0;
  std::int16_t planes = 0;
  bool scatterDone = false;
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
};

void PointillizeMain(std::int16_t selector, abi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

// The engine of the last call, or null before the first.
PointillizeEngine* CurrentPointillizeEngine();

// The cell grid of the working rectangle (the filter rectangle, or the output rectangle during a preview run) and
// the tables for the engine's cell size; -108 in the result, and nothing kept, when they cannot be had.
void PointillizePrepareCells(PointillizeEngine& engine);
void PointillizeFreeCells(PointillizeEngine& engine);
// Scatters the points over the working rectangle, asking the host for it band by band.
void PointillizeScatterPoints(PointillizeEngine& engine);
// The preview's points, made afresh for the engine's cell size and scattered from the run's own seed, so that a
// preview at full size shows the dots that the run gives.
void PointillizePreparePreview();
// Renders the record's current output rectangle on the calling thread; no rectangle moves.
void PointillizeRenderPreview();
// Stores the default cell size (true) or the engine's (false) in the host's parameter record.
void PointillizeResetParams(bool defaults);

// The dialog runner (0 confirmed, -128 cancelled) and the preview's memory reservation at prepare. While the
// dialog shows, it edits the cell size here; the runner hands it to the engine afterwards.
std::int16_t RunPointillizeDialog();
std::int16_t& PointillizeDialogCellSize();
void ReservePointillizePreview();

}  // namespace Project
