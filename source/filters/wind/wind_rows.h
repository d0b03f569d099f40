// Wind's start-column tables and its six row routines.
#pragma once

#include <cstdint>

#include "filters/wind/wind.h"

namespace Project {

// Draws the tables for a filter of the given width from the shared generator.
void BuildWindTables(WindEngine& engine, std::int32_t width);

// One band of the output, worked in place.
struct WindBand {
  const WindEngine* engine;
  std::uint8_t* rows;
  std::int32_t rowBytes;
  std::int32_t pixelBytes;  // from one pixel to the next
  std::int32_t channels;    // summed for the brightness, one byte each
  std::int32_t width;       // pixels of each row
  std::int32_t rowCount;
  std::int32_t filterWidth;
  std::int32_t generatorStart;  // the shared generator's state before the band's first row
  WindMethod method;
  WindDirection direction;
};

// The row routines, worker callbacks over a WindBand: each worker takes its share of the band's rows.
void WindRowsWindLeft(void* band, std::int32_t index, std::int32_t count);
void WindRowsWindRight(void* band, std::int32_t index, std::int32_t count);
void WindRowsBlastLeft(void* band, std::int32_t index, std::int32_t count);
void WindRowsBlastRight(void* band, std::int32_t index, std::int32_t count);
void WindRowsStaggerLeft(void* band, std::int32_t index, std::int32_t count);
void WindRowsStaggerRight(void* band, std::int32_t index, std::int32_t count);

// Runs the row routine of the band's method and direction over its rows on the worker set.
void RunWindRows(WindBand& band, WorkerSet* workers);

}  // namespace Project
