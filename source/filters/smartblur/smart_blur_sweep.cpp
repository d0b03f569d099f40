/*
 * Smooths one plane by repeated sweeps that pull each pixel towards its four neighbours and back
 * towards its source sample. SmartBlurDiffuse walks the scales from coarse to fine, rebuilds the
 * influence table for each, and runs the sweeps either row by row here or in the AVX2 form. The
 * row-by-row form works directly in the caller's rows, while the AVX2 form moves them into cells
 * once, keeps them there across the scales and moves them back at the end. Activity bytes let
 * settled pixels be skipped.
 */
#include "filters/smartblur/smart_blur_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "framework/core/cpu/cpuinfo.h"

namespace Project {

namespace {

constexpr std::int32_t kPushShift = 16;
constexpr std::int32_t kPushHalf = 1 << (kPushShift - 1);
// Narrower rows have no pixel to visit, and their outer columns overlap.
constexpr std::int32_t kMinVectorColumns = 3;

// One sweep of row r, in place; answers whether any of its pixels was active.
bool SweepRow(const SmartBlurRows& rows, std::int32_t r, const SmartBlurInfluence& influence,
              const SmartBlurConstants& constants) {
  const std::int32_t width = rows.columns;
  const auto start = [&rows](std::int32_t row) { return static_cast<std::ptrdiff_t>(row) * rows.columns; };
  std::int16_t* row = rows.values + start(r);
  // The first and last inner rows stand in for their own outer neighbour, so that difference is 0
  // and the outer buffered rows are never read.
  const std::int16_t* up = rows.values + start(r == 1 ? 1 : r - 1);
  const std::int16_t* down = rows.values + start(r == rows.count - 2 ? rows.count - 2 : r + 1);
  const std::uint8_t* source = rows.source + start(r);
  std::uint8_t* active = rows.active + start(r);
  std::uint8_t* activeUp = rows.active + start(r - 1);
  std::uint8_t* activeDown = rows.active + start(r + 1);
  bool any = false;
  for (std::int32_t x = 1; x < width - 1; ++x) {
    if (!active[x]) continue;
    any = true;
    const std::int32_t value = row[x];
    // `up` and the left pixel already carry this sweep's values, `down` and the right one do not.
    // The AVX2 form reproduces this order, so changing it here makes the two differ.
    const std::int32_t push = influence(value - up[x]) + influence(value - down[x]) + influence(value - row[x - 1]) +
                              influence(value - row[x + 1]) +
                              (value - kSmartBlurValueScale * source[x]) * constants.fidelity;
    std::int32_t next = value - ((push + kPushHalf) >> kPushShift);
    // The limit keeps the value within 16 bits and still holds the largest sample, 255 * 32 =
    // 8160.
    next = std::min(next, kSmartBlurValueLimit);
    if (next <= -kSmartBlurValueLimit) next = -kSmartBlurValueLimit;
    row[x] = static_cast<std::int16_t>(next);
    // A hard push leaves the pixel active. The right and lower neighbours it wakes are still
    // visited in this sweep, the left and upper ones only in the next. A push equal to the limit
    // puts the pixel to sleep.
    if (push > constants.activityLimit || push < -constants.activityLimit) {
      activeUp[x] = 1;
      activeDown[x] = 1;
      active[x - 1] = 1;
      active[x + 1] = 1;
    } else {
      active[x] = 0;
    }
  }
  // A row of one column has no neighbour to copy into its outer columns; it keeps its value.
  if (width > 1) {
    // Copied after the loop, so an edge pixel is compared with a copy from before this sweep. With
    // two columns, both end with the value of the second.
    row[0] = row[1];
    row[width - 1] = row[width - 2];
  }
  return any;
}

bool Avx2Enabled() {
  static const bool enabled = quorix::cpuinfo::IsEnabledX86_AVX2();
  return enabled;
}

}  // namespace

// `centre_` points at the entry for difference 0, index 8192 of 16386, so negative differences
// index directly. It points into `entries_`, which must therefore never be resized.
SmartBlurInfluence::SmartBlurInfluence()
    : entries_(static_cast<std::size_t>(kSmartBlurTableLast - kSmartBlurTableFirst + 1), 0),
      centre_(entries_.data() - kSmartBlurTableFirst) {}

void SmartBlurInfluence::Build(float radius, const SmartBlurConstants& constants, float scale) {
  // The reach changes with the scale, so entries left from the last one must go.
  std::fill(entries_.begin(), entries_.end(), 0);
  const SmartBlurReach reach = SmartBlurReachAt(radius, constants, scale);
  const float a = 0.5f / scale;
  const double b = std::sqrt((2.0 / a + 1.0 / (static_cast<double>(radius) * radius)) *
                             static_cast<double>(constants.fidelityScale));
  const auto height = static_cast<float>(b);
  float sum = 0;
  // The push first grows by the slope, then falls in a straight line to 0 at `reach.end`. The
  // running float sum decides the truncated entries; j * slope could round differently.
  for (std::int32_t j = 0; j < reach.linear; ++j, sum += constants.slope) Set(j, static_cast<std::int32_t>(sum));
  for (std::int32_t j = reach.linear; j < reach.end; ++j) {
    const float push = (height - static_cast<float>(j) / kSmartBlurValueScale) * a * 0.5f *
                       static_cast<float>(kSmartBlurValueScale) * constants.relaxation *
                       static_cast<float>(kSmartBlurPushScale);
    Set(j, static_cast<std::int32_t>(push));
  }
}

// Keeps the table odd, so opposite differences push equally hard in opposite directions.
void SmartBlurInfluence::Set(std::int32_t j, std::int32_t value) {
  centre_[j] = value;
  centre_[-j] = -value;
}

namespace {

constexpr float kScaleStep = 4.0f;

void SweepRows(const SmartBlurRows& rows, const SmartBlurInfluence& influence, const SmartBlurConstants& constants,
               std::int32_t quality) {
  std::fill_n(rows.active, static_cast<std::size_t>(rows.count) * static_cast<std::size_t>(rows.columns),
              std::uint8_t{1});
  for (std::int32_t pass = 0; pass < quality; ++pass) {
    bool any = false;
    // SweepRow stands first because `||` would otherwise skip the remaining rows once one was
    // active.
    for (std::int32_t r = 1; r < rows.count - 1; ++r) any = SweepRow(rows, r, influence, constants) || any;
    if (!any) break;
  }
}

// SmartBlurReserve and SmartBlurDiffuse both ask this, so memory is sized under the same
// conditions that choose the form.
bool VectorFormFor(const SmartBlurDiffusion& work, std::int32_t columns, SmartBlurForm form) {
  return form == SmartBlurForm::Fastest && work.vectorFits && columns >= kMinVectorColumns && Avx2Enabled();
}

}  // namespace

std::size_t SmartBlurVectorBytes(std::int32_t count, std::int32_t columns) {
  // Two 16-bit arrays and one byte array make 5 bytes a cell: 16 rows of 100 columns need 2 * 107
  // * 8 + 8 = 1720 cells, or 8600 bytes.
  return SmartBlurVectorCellsFor(count, columns) * (2 * sizeof(std::int16_t) + sizeof(std::uint8_t));
}

void SmartBlurReserve(SmartBlurDiffusion& work, std::int32_t count, std::int32_t columns) {
  if (!VectorFormFor(work, columns, SmartBlurForm::Fastest)) return;
  const std::size_t cells = SmartBlurVectorCellsFor(count, columns);
  SmartBlurVectorMemory& memory = work.vector;
  if (memory.values.size() < cells) {
    memory.values.resize(cells);
    memory.anchors.resize(cells);
    memory.pushed.resize(cells);
  }
}

bool SmartBlurDiffuse(const SmartBlurRows& rows, float radius, const SmartBlurConstants& constants,
                      std::int32_t quality, abi::AbortProc abort, SmartBlurDiffusion& work, SmartBlurForm form) {
  const bool vector = VectorFormFor(work, rows.columns, form);
  SmartBlurVectorCells cells{};
  if (vector) {
    SmartBlurReserve(work, rows.count, rows.columns);
    // Taken after the reserve, which may move the vectors' storage.
    cells = SmartBlurVectorCells{work.vector.values.data(), work.vector.anchors.data(), work.vector.pushed.data()};
    SmartBlurAvx2Regroup(rows, cells);
  }
  bool stopped = false;
  // Each scale is a quarter of the last, which a float holds exactly.
  float scale = 1.0f;
  // With a smallest scale of 0.1, scales 1 and 0.25 run and 0.0625 ends the loop.
  while (scale >= constants.smallestScale) {
    work.influence.Build(radius, constants, scale);
    if (vector) {
      SmartBlurAvx2Sweeps(rows.count, rows.columns, work.influence.Centre(), constants, quality, cells);
    } else {
      SweepRows(rows, work.influence, constants, quality);
    }
    if (abort && abort()) {
      stopped = true;
      break;
    }
    scale /= kScaleStep;
  }
  // Done after a stop as well, so the rows hold the values reached so far in either form.
  if (vector) SmartBlurAvx2PutBack(cells, rows);
  return !stopped;
}

}  // namespace Project
