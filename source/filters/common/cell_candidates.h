// The points that the pixels of one grid square weigh, for the cell filters: two points a square, gathered from the
// square's neighbourhood in the order they are offered (the row of squares above, the square's own row and the row
// below, and in each the square to the left, the square itself and the one to the right). Which of the nine squares
// count is each filter's own rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Project {

struct CellCandidates {
  static constexpr std::int32_t kMost = 18;
  std::int32_t count = 0;
  std::int32_t point[kMost];  // the point's index in the filter's coordinate arrays
  std::int32_t x[kMost];
  std::int32_t y[kMost];
};

// The points of the squares around grid row `row` and column `column` of a grid `columns` squares wide, whose points
// are xs and ys, two a square in row order; rowCounts(i) and columnCounts(j) say which rows and columns count.
template <class RowCounts, class ColumnCounts>
CellCandidates CandidatesAround(const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys,
                                std::int32_t columns, std::int32_t row, std::int32_t column, RowCounts rowCounts,
                                ColumnCounts columnCounts) {
  CellCandidates candidates;
  for (std::int32_t i = row - 1; i <= row + 1; ++i) {
    if (!rowCounts(i)) continue;
    for (std::int32_t j = column - 1; j <= column + 1; ++j) {
      if (!columnCounts(j)) continue;
      const std::int32_t first = 2 * (columns * i + j);
      for (std::int32_t point = first; point < first + 2; ++point) {
        const auto p = static_cast<std::size_t>(point);
        candidates.point[candidates.count] = point;
        candidates.x[candidates.count] = xs[p];
        candidates.y[candidates.count] = ys[p];
        ++candidates.count;
      }
    }
  }
  return candidates;
}

}  // namespace Project
