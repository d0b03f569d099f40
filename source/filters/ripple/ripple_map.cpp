/*
 * Turns a square pattern of fixed-point displacements into source coordinates for each pixel of a
 * tile. LoadScaledRipplePattern prepares the pattern in place and leaves it in engine.table;
 * MapRippleRows then reads it without changing it, and FreeRipplePattern ends its use.
 */
#include "filters/ripple/ripple_map.h"

#include <cstring>
#include <span>

#include "filters/common/engine_result.h"
#include "filters/common/tile_requests.h"
#include "framework/core/files/byte_reader.h"

namespace Project {

using Tarvo::os::Fixed;
using Tarvo::os::FixMul;

namespace {

// The pattern's columns start 37 pixels in, so that rows and columns do not share a phase.
constexpr std::int32_t kColumnPhase = 37;
// 100 % displaces by 100/128 of the pattern: amount x 512 in 16.16.
constexpr std::int32_t kAmountScale = 512;

Fixed PatternAt(const Fixed* pattern, std::int32_t row, std::int32_t column) {
  return pattern[row * kRipplePatternSide + column];
}

}  // namespace

std::int16_t LoadScaledRipplePattern(RippleEngine& engine) {
  // LoadRippleTable hands back a block that is already loaded, so without this release a second
  // call would convert the bytes and apply the amount twice.
  FreeRipplePattern(engine);
  Fixed* const* table = LoadRippleTable(engine.working.size);
  if (!table || RippleTableSize() < static_cast<std::int64_t>(kRipplePatternEntries * sizeof(Fixed))) {
    FreeRippleTable();
    return kResultNoResource;
  }
  Fixed* pattern = *table;
  // Whole words only: a trailing odd byte is left alone.
  const auto words = static_cast<std::size_t>(RippleTableSize() / static_cast<std::int64_t>(sizeof(Fixed)));
  // Each word is read before it is overwritten with its value.
  ByteReader in(std::span(reinterpret_cast<const std::uint8_t*>(pattern), words * sizeof(Fixed)));
  for (std::size_t i = 0; i < words; ++i) pattern[i] = static_cast<Fixed>(in.U32BE());
  const std::int32_t reduction = engine.previewRun ? WholeRate(engine.record->inputRate) : 1;
  // Amount 100 gives 51200, or 0.78125 in 16.16; a preview at reduction 2 gets 25600, since its
  // pixels are twice as large.
  const Fixed factor = engine.working.amount * kAmountScale / reduction;
  for (int i = 0; i < kRipplePatternEntries; ++i) pattern[i] = FixMul(pattern[i], factor);
  engine.table = table;
  return kResultOk;
}

void FreeRipplePattern(RippleEngine& engine) {
  if (engine.table) FreeRippleTable();
  engine.table = nullptr;
}

void MapRippleRows(const RippleEngine& engine, const MapJob& job) {
  if (!engine.table) return;
  const Fixed* pattern = *engine.table;
  const std::int32_t rate = job.rate;
  MapPoint* point = job.points;
  for (std::int32_t y = job.firstRow; y < job.endRow; ++y) {
    const std::uint8_t* maskRow = job.mask ? job.mask.Row(y) : nullptr;
    // Stepping by the rate keeps a reduced preview in phase with the full image: at rate 2,
    // preview row 10 uses the pattern row of image row 20.
    const std::int32_t patternRow = (rate * y) % kRipplePeriod;
    for (std::int32_t x = job.firstColumn; x < job.endColumn; ++x, ++point) {
      const std::int32_t patternColumn = (rate * x + kColumnPhase) % kRipplePeriod;
      // One table serves both axes: the vertical displacement is read with row and column
      // exchanged.
      Fixed dy = PatternAt(pattern, patternColumn, patternRow);
      Fixed dx = PatternAt(pattern, patternRow, patternColumn);
      if (maskRow) {
        dy = FixMul(dy, MaskWeight(maskRow[x]));
        dx = FixMul(dx, MaskWeight(maskRow[x]));
      }
      *point = MapPoint{y * Tarvo::os::kFixedOne + dy, x * Tarvo::os::kFixedOne + dx};
    }
  }
}

}  // namespace Project
