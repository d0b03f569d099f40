// The sweeps with eight rows at once in AVX2 registers; the only file of Smart Blur built for AVX2.
//
// The rows are regrouped by eights, starting at row 0. Within a group, lane i takes column t - i at step t, so
// that its neighbour above has just passed the column and its neighbour below has not reached it, as in the
// row-by-row order. A group is stored by diagonals: cell (lane i, column x) at diagonal x + i, so that the eight
// cells of a step lie side by side.
//
// Every lane is computed and the inactive ones keep their values. Activity is rebuilt from one `pushed` byte a
// pixel, set when its last update pushed harder than the limit: in the row-by-row form a pixel is active exactly
// when it pushed hard at its last update, or its right or lower neighbour did so after it (last sweep), or its
// upper or left neighbour did so in this sweep, or this is the first sweep of the scale.
//
// Only plain functions and local types are used here, so that no code built for AVX2 can stand in for an inline
// function of the other files.
#include <immintrin.h>

#include <cstddef>
#include <cstring>

#include "filters/smartblur/smart_blur_sweep.h"

namespace Project {

namespace {

constexpr int kGroup = 8;
constexpr std::int32_t kPushShift = 16;
constexpr std::int32_t kPushHalf = 1 << (kPushShift - 1);

std::int32_t GroupsOf(std::int32_t count) { return (count + kGroup - 1) / kGroup; }
std::int32_t DiagonalsOf(std::int32_t columns) { return columns + kGroup - 1; }
std::size_t CellsOf(std::int32_t count, std::int32_t columns) {
  return static_cast<std::size_t>(GroupsOf(count)) * static_cast<std::size_t>(DiagonalsOf(columns)) * kGroup;
}

// The strip's rows by groups and diagonals, in the caller's memory; past the last cell, one spare diagonal of
// zeros stands for the groups before the first and after the last, whose lanes never update.
class Diagonals {
 public:
  Diagonals(std::int32_t count, std::int32_t columns, const SmartBlurVectorCells& memory)
      : groups_(GroupsOf(count)),
        diagonals_(DiagonalsOf(columns)),
        cells_(CellsOf(count, columns)),
        values_(memory.values),
        anchors_(memory.anchors),
        pushed_(memory.pushed) {}

  void Clear() const {
    std::memset(values_, 0, (cells_ + kGroup) * sizeof(std::int16_t));
    std::memset(anchors_, 0, (cells_ + kGroup) * sizeof(std::int16_t));
    std::memset(pushed_, 0, cells_ + kGroup);
  }

  std::int32_t Groups() const { return groups_; }
  std::size_t At(std::int32_t row, std::int32_t column) const {
    const std::int32_t group = row / kGroup;
    const std::int32_t lane = row % kGroup;
    return (static_cast<std::size_t>(group) * diagonals_ + column + lane) * kGroup + lane;
  }
  std::int16_t* Values(std::int32_t group) const { return values_ + Offset(group); }
  std::int16_t* Anchors(std::int32_t group) const { return anchors_ + Offset(group); }
  std::uint8_t* Pushed(std::int32_t group) const { return pushed_ + Offset(group); }
  std::int16_t* SpareValues() const { return values_ + cells_; }
  std::uint8_t* SparePushed() const { return pushed_ + cells_; }
  std::int16_t* ValueAt(std::int32_t row, std::int32_t column) const { return values_ + At(row, column); }
  std::int16_t* AnchorAt(std::int32_t row, std::int32_t column) const { return anchors_ + At(row, column); }
  std::uint8_t* PushedAt(std::int32_t row, std::int32_t column) const { return pushed_ + At(row, column); }

 private:
  std::size_t Offset(std::int32_t group) const { return static_cast<std::size_t>(group) * diagonals_ * kGroup; }

  std::int32_t groups_;
  std::int32_t diagonals_;
  std::size_t cells_;
  std::int16_t* values_;
  std::int16_t* anchors_;  // 32 x the source sample
  std::uint8_t* pushed_;
};

__m256i LoadValues(const std::int16_t* cells) {
  return _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells)));
}
__m256i LoadBytes(const std::uint8_t* cells) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cells)));
}
void StoreValues(std::int16_t* cells, __m256i v) {
  const __m128i packed = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), packed);
}
void StoreBytes(std::uint8_t* cells, __m256i v) {
  const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(cells), _mm_packus_epi16(words, words));
}
// Lane i takes lane i - 1; lane 0 takes `first`.
__m256i FromAbove(__m256i v, std::int32_t first) {
  const __m256i moved = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(0, 0, 1, 2, 3, 4, 5, 6));
  return _mm256_blend_epi32(moved, _mm256_set1_epi32(first), 0x01);
}
// Lane i takes lane i + 1; lane 7 takes `last`.
__m256i FromBelow(__m256i v, std::int32_t last) {
  const __m256i moved = _mm256_permutevar8x32_epi32(v, _mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 7));
  return _mm256_blend_epi32(moved, _mm256_set1_epi32(last), 0x80);
}

struct Kernel {
  const std::int32_t* influence;
  std::int32_t fidelity;
  std::int32_t activityLimit;
  std::int32_t columns;
  std::int32_t count;
  bool firstSweep;  // every pixel that is updated is active
};

// One group's sweep, a step at a time, with what it carries from one step to the next.
class GroupSweep {
 public:
  GroupSweep(const Diagonals& cells, std::int32_t group, const Kernel& k)
      : influence_(k.influence),
        values_(cells.Values(group)),
        anchors_(cells.Anchors(group)),
        pushed_(cells.Pushed(group)),
        // The row above lane 0 is lane 7 of the group before, at diagonal x + 7; the row below lane 7 is lane 0 of
        // the group after, at diagonal x.
        aboveValues_(group == 0 ? cells.SpareValues() : cells.Values(group - 1) + kGroup - 1),
        abovePushed_(group == 0 ? cells.SparePushed() : cells.Pushed(group - 1) + kGroup - 1),
        belowValues_(group + 1 == cells.Groups() ? cells.SpareValues() : cells.Values(group + 1)),
        belowPushed_(group + 1 == cells.Groups() ? cells.SparePushed() : cells.Pushed(group + 1)),
        lane_(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)),
        fidelity_(_mm256_set1_epi32(k.fidelity)),
        limit_(_mm256_set1_epi32(k.activityLimit)),
        negativeLimit_(_mm256_set1_epi32(-k.activityLimit)),
        lastColumn_(_mm256_set1_epi32(k.columns - 1)),
        left_(LoadValues(values_)),
        leftPushed_(LoadBytes(pushed_)),
        here_(LoadValues(values_ + kGroup)),
        herePushed_(LoadBytes(pushed_ + kGroup)),
        any_(_mm256_setzero_si256()),
        first_(group == 0),
        last_(group + 1 == cells.Groups()),
        firstSweep_(k.firstSweep) {
    const __m256i row = _mm256_add_epi32(lane_, _mm256_set1_epi32(group * kGroup));
    rowUpdates_ = _mm256_and_si256(_mm256_cmpgt_epi32(row, _mm256_setzero_si256()),
                                   _mm256_cmpgt_epi32(_mm256_set1_epi32(k.count - 1), row));
  }

  // Lane i takes column t - i; `Inner` when every lane's column is one that is updated.
  template <bool Inner>
  void Step(std::int32_t t) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(t) * kGroup;
    const std::ptrdiff_t above = first_ ? 0 : static_cast<std::ptrdiff_t>(t + kGroup - 1) * kGroup;
    const std::ptrdiff_t below = last_ || t < kGroup - 1 ? 0 : static_cast<std::ptrdiff_t>(t - (kGroup - 1)) * kGroup;
    const __m256i right = LoadValues(values_ + at + kGroup);
    const __m256i rightPushed = LoadBytes(pushed_ + at + kGroup);
    const __m256i up = FromAbove(left_, aboveValues_[above]);
    const __m256i down = FromBelow(right, belowValues_[below]);
    const __m256i upPushed = FromAbove(leftPushed_, abovePushed_[above]);
    const __m256i downPushed = FromBelow(rightPushed, belowPushed_[below]);

    __m256i inside = rowUpdates_;
    if constexpr (!Inner) {
      const __m256i column = _mm256_sub_epi32(_mm256_set1_epi32(t), lane_);
      inside = _mm256_and_si256(inside, _mm256_and_si256(_mm256_cmpgt_epi32(column, _mm256_setzero_si256()),
                                                         _mm256_cmpgt_epi32(lastColumn_, column)));
    }
    const __m256i woken = _mm256_or_si256(_mm256_or_si256(leftPushed_, upPushed),
                                          _mm256_or_si256(_mm256_or_si256(herePushed_, rightPushed), downPushed));
    const __m256i active =
        firstSweep_ ? inside : _mm256_and_si256(inside, _mm256_cmpgt_epi32(woken, _mm256_setzero_si256()));
    if (_mm256_testz_si256(active, active)) {
      // Nothing to update: no lane was woken, so none has a push to record either.
      left_ = here_;
      leftPushed_ = _mm256_setzero_si256();
      here_ = right;
      herePushed_ = rightPushed;
      return;
    }

    __m256i push = Influence(_mm256_sub_epi32(here_, up));
    push = _mm256_add_epi32(push, Influence(_mm256_sub_epi32(here_, down)));
    push = _mm256_add_epi32(push, Influence(_mm256_sub_epi32(here_, left_)));
    push = _mm256_add_epi32(push, Influence(_mm256_sub_epi32(here_, right)));
    const __m256i anchor = LoadValues(anchors_ + at);
    push = _mm256_add_epi32(push, _mm256_mullo_epi32(_mm256_sub_epi32(here_, anchor), fidelity_));

    const __m256i step = _mm256_srai_epi32(_mm256_add_epi32(push, _mm256_set1_epi32(kPushHalf)), kPushShift);
    __m256i next = _mm256_sub_epi32(here_, _mm256_and_si256(step, active));
    next = _mm256_max_epi32(_mm256_min_epi32(next, _mm256_set1_epi32(kSmartBlurValueLimit)),
                            _mm256_set1_epi32(-kSmartBlurValueLimit));
    const __m256i wakes = _mm256_or_si256(_mm256_cmpgt_epi32(push, limit_), _mm256_cmpgt_epi32(negativeLimit_, push));
    const __m256i nextPushed = _mm256_and_si256(_mm256_and_si256(wakes, active), _mm256_set1_epi32(1));
    StoreValues(values_ + at, next);
    StoreBytes(pushed_ + at, nextPushed);
    any_ = _mm256_or_si256(any_, active);

    left_ = next;
    leftPushed_ = nextPushed;
    here_ = right;
    herePushed_ = rightPushed;
  }

  bool Any() const { return !_mm256_testz_si256(any_, any_); }

 private:
  // The pushes of eight differences; beyond the table's ends a difference takes the end's entry, which is 0.
  __m256i Influence(__m256i difference) const {
    const __m256i inside = _mm256_max_epi32(_mm256_min_epi32(difference, _mm256_set1_epi32(kSmartBlurTableLast)),
                                            _mm256_set1_epi32(kSmartBlurTableFirst));
    return _mm256_i32gather_epi32(influence_, inside, 4);
  }

  const std::int32_t* influence_;
  std::int16_t* values_;
  const std::int16_t* anchors_;
  std::uint8_t* pushed_;
  const std::int16_t* aboveValues_;
  const std::uint8_t* abovePushed_;
  const std::int16_t* belowValues_;
  const std::uint8_t* belowPushed_;
  __m256i lane_;
  __m256i rowUpdates_;
  __m256i fidelity_;
  __m256i limit_;
  __m256i negativeLimit_;
  __m256i lastColumn_;
  __m256i left_;
  __m256i leftPushed_;
  __m256i here_;
  __m256i herePushed_;
  __m256i any_;
  bool first_;
  bool last_;
  bool firstSweep_;
};

// Only each row's own update reads its outer columns, so they are copied when its group is done.
void CopyOuterColumns(const Diagonals& cells, std::int32_t group, const Kernel& k) {
  for (std::int32_t i = 0; i < kGroup; ++i) {
    const std::int32_t r = group * kGroup + i;
    if (r < 1 || r > k.count - 2) continue;
    *cells.ValueAt(r, 0) = *cells.ValueAt(r, 1);
    *cells.ValueAt(r, k.columns - 1) = *cells.ValueAt(r, k.columns - 2);
  }
}

// One sweep of a group; answers whether any of its pixels was active.
bool SweepGroup(const Diagonals& cells, std::int32_t group, const Kernel& k) {
  GroupSweep sweep(cells, group, k);
  const std::int32_t lastStep = k.columns - 2 + kGroup - 1;  // lane 7 at the last updated column
  std::int32_t t = 1;
  for (; t < kGroup; ++t) sweep.Step<false>(t);
  for (; t <= k.columns - 2; ++t) sweep.Step<true>(t);
  for (; t <= lastStep; ++t) sweep.Step<false>(t);
  CopyOuterColumns(cells, group, k);
  return sweep.Any();
}

void Regroup(const SmartBlurRows& rows, const Diagonals& cells) {
  for (std::int32_t r = 0; r < rows.count; ++r) {
    const std::int16_t* values = rows.values + static_cast<std::ptrdiff_t>(r) * rows.columns;
    const std::uint8_t* source = rows.source + static_cast<std::ptrdiff_t>(r) * rows.columns;
    std::int16_t* cellValues = cells.ValueAt(r, 0);
    std::int16_t* anchors = cells.AnchorAt(r, 0);
    for (std::int32_t x = 0; x < rows.columns; ++x) {
      cellValues[x * kGroup] = values[x];
      anchors[x * kGroup] = static_cast<std::int16_t>(kSmartBlurValueScale * source[x]);
    }
  }
}

void PutBack(const Diagonals& cells, const SmartBlurRows& rows) {
  for (std::int32_t r = 0; r < rows.count; ++r) {
    std::int16_t* values = rows.values + static_cast<std::ptrdiff_t>(r) * rows.columns;
    const std::int16_t* cellValues = cells.ValueAt(r, 0);
    for (std::int32_t x = 0; x < rows.columns; ++x) values[x] = cellValues[x * kGroup];
  }
}

void CopyRow(const Diagonals& cells, std::int32_t to, std::int32_t from, std::int32_t columns) {
  std::int16_t* target = cells.ValueAt(to, 0);
  const std::int16_t* origin = cells.ValueAt(from, 0);
  for (std::int32_t x = 0; x < columns; ++x) target[x * kGroup] = origin[x * kGroup];
}

}  // namespace

std::size_t SmartBlurVectorCellsFor(std::int32_t count, std::int32_t columns) {
  return CellsOf(count, columns) + kGroup;
}

void SmartBlurAvx2Regroup(const SmartBlurRows& rows, const SmartBlurVectorCells& memory) {
  const Diagonals cells(rows.count, rows.columns, memory);
  cells.Clear();
  Regroup(rows, cells);
}

void SmartBlurAvx2Sweeps(std::int32_t count, std::int32_t columns, const std::int32_t* influence,
                         const SmartBlurConstants& constants, std::int32_t quality,
                         const SmartBlurVectorCells& memory) {
  const Diagonals cells(count, columns, memory);
  Kernel kernel{influence, constants.fidelity, constants.activityLimit, columns, count, true};
  for (std::int32_t pass = 0; pass < quality; ++pass) {
    // The outer rows hold their inner neighbour as it was before the sweep: the inner row's update then finds
    // its own value there, as when it is its own neighbour.
    CopyRow(cells, 0, 1, columns);
    CopyRow(cells, count - 1, count - 2, columns);
    bool any = false;
    for (std::int32_t group = 0; group < cells.Groups(); ++group) any = SweepGroup(cells, group, kernel) || any;
    if (!any) break;
    kernel.firstSweep = false;
  }
}

void SmartBlurAvx2PutBack(const SmartBlurVectorCells& memory, const SmartBlurRows& rows) {
  PutBack(Diagonals(rows.count, rows.columns, memory), rows);
}

}  // namespace Project
