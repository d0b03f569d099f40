/*
 * Smears, copies or shifts pixels along the rows of a band, from pseudo-random start columns.
 * BuildWindTables fills two tables once per run; RunWindRows then picks a callback for the method
 * and direction, and each worker takes a block of whole rows. A row draws one number as its entry
 * into the tables and makes a run from each of the entries that follow. The generator is
 * positioned by row number, so the picture does not depend on the number of workers.
 */
#include "filters/wind/wind_rows.h"

#include <algorithm>
#include <cstdlib>

#include "host/engine_services/park_miller.h"

namespace Project {

namespace {

// Table indices wrap at 65536, so the tables must hold at least that many entries.
constexpr std::uint32_t kTableMask = 0xFFFF;
constexpr std::int32_t kByteWidth = 256;

// A row of pixels of `Channels` bytes each (0: the band's own count), `step` bytes apart.
template <int Channels>
class Row {
 public:
  // A nonzero Channels overrides the count passed in. The row does not own its bytes and checks no
  // bounds: callers keep columns between 0 and width - 1.
  Row(std::uint8_t* data, std::int32_t step, std::int32_t channels)
      : data_(data), step_(step), channels_(Channels != 0 ? Channels : channels) {}

  std::uint8_t* At(std::int32_t column) const { return data_ + static_cast<std::int64_t>(column) * step_; }

  // Pixels are compared by the plain sum of their channels.
  std::int32_t Brightness(std::int32_t column) const {
    const std::uint8_t* p = At(column);
    std::int32_t sum = 0;
    for (std::int32_t c = 0; c < channels_; ++c) sum += p[c];
    return sum;
  }

  // Changes only the target and rounds down: 200 and 101 give 150.
  void Average(std::int32_t target, std::int32_t other) const {
    std::uint8_t* t = At(target);
    const std::uint8_t* o = At(other);
    for (std::int32_t c = 0; c < channels_; ++c) t[c] = static_cast<std::uint8_t>((t[c] + o[c]) >> 1);
  }

  void Copy(std::int32_t target, std::int32_t source) const {
    std::uint8_t* t = At(target);
    const std::uint8_t* s = At(source);
    for (std::int32_t c = 0; c < channels_; ++c) t[c] = s[c];
  }

  void Swap(std::int32_t a, std::int32_t b) const {
    std::uint8_t* p = At(a);
    std::uint8_t* q = At(b);
    for (std::int32_t c = 0; c < channels_; ++c) std::swap(p[c], q[c]);
  }

 private:
  std::uint8_t* data_;
  std::int32_t step_;
  std::int32_t channels_;
};

// Each run starts at column s (below width - 1) and goes on while its condition holds.
template <int C>
void WindLeft(const Row<C>& row, std::int32_t s, std::int32_t) {
  // The averaged pixel is the next one's neighbour, so the trail fades: brightness 10, 10, 10, 90
  // with s = 2 becomes 10, 30, 50, 90. Column 0 is never changed.
  for (std::int32_t i = s; i >= 1 && row.Brightness(i + 1) > row.Brightness(i); --i) row.Average(i, i + 1);
}

template <int C>
void WindRight(const Row<C>& row, std::int32_t s, std::int32_t width) {
  // The mirror image, which does reach the last column: 90, 10, 10, 10 with s = 0 becomes 90, 50,
  // 30, 20.
  for (std::int32_t i = s; i + 1 <= width - 1 && row.Brightness(i + 1) < row.Brightness(i); ++i) row.Average(i + 1, i);
}

template <int C>
void BlastLeft(const Row<C>& row, std::int32_t s, std::int32_t) {
  // The source is the pixel after s, which exists because s is below width - 1. It is carried on
  // unfaded until a pixel at least as bright, the edge or the reach stops it.
  std::int32_t i = s + 1;
  for (std::int32_t copies = 0; copies < kWindBlastReach && i - 1 >= 0 && row.Brightness(i - 1) < row.Brightness(i);
       ++copies, --i) {
    row.Copy(i - 1, i);
  }
}

template <int C>
void BlastRight(const Row<C>& row, std::int32_t s, std::int32_t width) {
  std::int32_t i = s + 1;
  for (std::int32_t copies = 0;
       copies < kWindBlastReach && i + 1 <= width - 1 && row.Brightness(i + 1) < row.Brightness(i); ++copies, ++i) {
    row.Copy(i + 1, i);
  }
}

// Stagger from the left moves a dark pixel to the right past brighter ones; from the right, the other way.
template <int C>
void StaggerLeft(const Row<C>& row, std::int32_t s, std::int32_t width) {
  // Brightness 10, 50, 40 with s = 0 becomes 50, 40, 10. Equal pixels are passed too.
  for (std::int32_t i = s; i + 1 <= width - 1 && row.Brightness(i + 1) >= row.Brightness(i); ++i) row.Swap(i, i + 1);
}

template <int C>
void StaggerRight(const Row<C>& row, std::int32_t s, std::int32_t) {
  // Here the dark pixel starts at s + 1: 40, 50, 60, 10 with s = 2 becomes 40, 10, 50, 60. Column
  // 0 is not swapped.
  for (std::int32_t i = s; i >= 1 && row.Brightness(i) >= row.Brightness(i + 1); --i) row.Swap(i, i + 1);
}

template <int C>
using Routine = void (*)(const Row<C>&, std::int32_t, std::int32_t);

// The routines share one signature so that they fit one pointer type; those running left ignore
// the width.
template <int C>
Routine<C> RoutineFor(WindMethod method, WindDirection direction) {
  const bool left = direction == WindDirection::Left;
  switch (method) {
    case WindMethod::Wind:
      return left ? &WindLeft<C> : &WindRight<C>;
    case WindMethod::Blast:
      return left ? &BlastLeft<C> : &BlastRight<C>;
    default:
      return left ? &StaggerLeft<C> : &StaggerRight<C>;
  }
}

template <int C, WindMethod kMethod, WindDirection kDirection>
void RunRows(const WindBand& band, std::int32_t first, std::int32_t end) {
  const WindEngine& engine = *band.engine;
  const Routine<C> routine = RoutineFor<C>(kMethod, kDirection);
  const std::int32_t width = band.width;
  // Every row takes one draw, in row order, whichever worker renders it.
  ParkMillerStream draws(ParkMillerJump(band.generatorStart, first));
  for (std::int32_t r = first; r < end; ++r) {
    const Row<C> row(band.rows + static_cast<std::int64_t>(r) * band.rowBytes, band.pixelBytes, band.channels);
    // The low 16 bits of the draw are the row's first table index.
    std::uint32_t j = static_cast<std::uint16_t>(draws.Next());
    // A row gets as many table entries as it has pixels. Later runs see what earlier ones wrote,
    // so their order is part of the result and a row cannot be split between workers.
    for (std::int32_t k = 0; k < width; ++k, j = (j + 1) & kTableMask) {
      std::int32_t s;
      if (width == band.filterWidth) {
        // Already reduced by the filter's width, so it can be the last column, which is skipped
        // below.
        s = engine.columns[j];
      } else if (width == kByteWidth) {
        s = engine.magnitudes[j] & (kByteWidth - 1);
      } else {
        // Gives 0 to width - 2, so nothing is skipped: magnitude 250 at width 100 starts at column
        // 52. RunWindRows rejects widths up to 2, which keeps the divisor above 1.
        s = engine.magnitudes[j] % (width - 1);
      }
      // The routines read column s + 1, which must lie inside the row.
      if (s >= width - 1) continue;
      routine(row, s, width);
    }
  }
}

// Worker k of N takes N-th shares of the band's rows, the last worker also the rest.
template <WindMethod kMethod, WindDirection kDirection>
void RowsJob(void* context, std::int32_t index, std::int32_t count) {
  const auto& band = *static_cast<const WindBand*>(context);
  // Ten rows for four workers give 0 to 2, 2 to 4, 4 to 6 and 6 to 10. With fewer rows than
  // workers the share is 0, and the last worker does them all.
  const std::int32_t share = band.rowCount / count;
  const std::int32_t first = share * index;
  const std::int32_t end = index == count - 1 ? band.rowCount : share * (index + 1);
  if (first >= end) return;
  // The common channel counts get versions with the count fixed; others use the band's own.
  switch (band.channels) {
    case 1:
      RunRows<1, kMethod, kDirection>(band, first, end);
      break;
    case 3:
      RunRows<3, kMethod, kDirection>(band, first, end);
      break;
    case 4:
      RunRows<4, kMethod, kDirection>(band, first, end);
      break;
    default:
      RunRows<0, kMethod, kDirection>(band, first, end);
      break;
  }
}

}  // namespace

void BuildWindTables(WindEngine& engine, std::int32_t width) {
  engine.magnitudes.assign(kWindTableEntries, 0);
  engine.columns.assign(kWindTableEntries, 0);
  engine.tableWidth = width;
  for (std::size_t i = 0; i < kWindTableEntries; ++i) {
    // Only the low 16 bits are kept: a draw of 70000 is stored as 4464 and, at width 100, gives
    // column 64. One number is drawn per entry even without a width, so the generator ends in the
    // same state.
    const auto magnitude = static_cast<std::uint16_t>(std::abs(static_cast<std::int32_t>(ParkMillerNext())));
    engine.magnitudes[i] = magnitude;
    // A rectangle without width never gets a start column: the table stays 0 for it.
    engine.columns[i] = width > 0 ? static_cast<std::uint16_t>(magnitude % width) : 0;
  }
}

// Plain functions around the templates, so that they can be handed over as worker callbacks.
void WindRowsWindLeft(void* band, std::int32_t index, std::int32_t count) {
  RowsJob<WindMethod::Wind, WindDirection::Left>(band, index, count);
}
void WindRowsWindRight(void* band, std::int32_t index, std::int32_t count) {
  RowsJob<WindMethod::Wind, WindDirection::Right>(band, index, count);
}
void WindRowsBlastLeft(void* band, std::int32_t index, std::int32_t count) {
  RowsJob<WindMethod::Blast, WindDirection::Left>(band, index, count);
}
void WindRowsBlastRight(void* band, std::int32_t index, std::int32_t count) {
  RowsJob<WindMethod::Blast, WindDirection::Right>(band, index, count);
}
void WindRowsStaggerLeft(void* band, std::int32_t index, std::int32_t count) {
  RowsJob<WindMethod::Stagger, WindDirection::Left>(band, index, count);
}
void WindRowsStaggerRight(void* band, std::int32_t index, std::int32_t count) {
  RowsJob<WindMethod::Stagger, WindDirection::Right>(band, index, count);
}

void RunWindRows(WindBand& band, WorkerSet* workers) {
  // The size test catches tables that were not built; the band then stays a plain copy.
  if (band.rowCount <= 0 || band.width <= 2 || band.engine->magnitudes.size() != kWindTableEntries) return;
  const bool left = band.direction == WindDirection::Left;
  WorkerJob rows;
  switch (band.method) {
    case WindMethod::Wind:
      rows = left ? &WindRowsWindLeft : &WindRowsWindRight;
      break;
    case WindMethod::Blast:
      rows = left ? &WindRowsBlastLeft : &WindRowsBlastRight;
      break;
    default:
      rows = left ? &WindRowsStaggerLeft : &WindRowsStaggerRight;
      break;
  }
  // A preview draws from where the run will start without moving the shared generator, so the run after OK takes
  // the same draws as a run without the dialog.
  band.generatorStart = band.engine->showDialog ? ParkMillerState() : ParkMillerReserve(band.rowCount);
  // The band lives on the caller's stack, so the workers must be done with it when this returns.
  RunWorkerSet(&band, workers, rows);
}

}  // namespace Project
