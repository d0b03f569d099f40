// The coverage rasteriser of Extrude's faces: fills one polygon with one colour into a box of cells, anti-aliased
// by the exact area of each pixel that the polygon covers (even-odd rule), and lays it over what the cells hold.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Project {

// A vertex (vertical, horizontal) in pixel borders: pixel (c, r) is the square c .. c + 1, r .. r + 1.
struct CellPoint {
  std::int32_t v;
  std::int32_t h;
};

// Bytes 0..3 the colour, one a plane; byte 4 the coverage that the polygon being drawn gives the cell itself (zero
// between calls); byte 5 the alpha of everything drawn since the box was cleared.
inline constexpr int kCellBytes = 6;
inline constexpr int kCellCoverage = 4;
inline constexpr int kCellAlpha = 5;

// Rows of the box, [top, bottom).
struct CellSpan {
  std::int32_t top = 0;
  std::int32_t bottom = 0;
};

// Columns of a row of the box, [left, right); empty when left >= right.
struct CellRow {
  std::int32_t left = std::numeric_limits<std::int32_t>::max();
  std::int32_t right = std::numeric_limits<std::int32_t>::min();
};

struct PolygonCells {
  std::uint8_t* cells = nullptr;  // height rows of width cells, coverage bytes zero
  std::int32_t top = 0;           // the box's corner, in the vertices' coordinates
  std::int32_t left = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t planes = 1;  // colour bytes used, at most 4
  // The rows, and the columns of each row, that hold every cell given an alpha; they grow with each polygon, and
  // the caller empties them when it clears the alpha.
  CellSpan drawn;
  std::vector<CellRow> drawnRows;

  // The crossings of one edge, reused for every edge.
  struct Crossing {
    std::int32_t x;  // 16.16
    std::int32_t y;
  };
  std::vector<Crossing> crossings;
  std::vector<Crossing> columnCrossings;
  // A row is complemented from a column to the polygon's right end; each row keeps the columns it was complemented
  // from, in order, and the coverage of a cell is its own byte complemented once for each of them at or left of it.
  std::vector<std::vector<std::int32_t>> complements;
  std::vector<std::int32_t> complementedRows;
  std::vector<std::int64_t> ownCoverage;  // the cells whose coverage byte was written
};

// Fills the polygon of `vertices` (moved into box coordinates in place) with `colour` (plane bytes, first plane in
// the lowest byte). Answers 0, or -108 when the crossing records cannot be had; then nothing is drawn.
std::int16_t FillPolygonCells(std::vector<CellPoint>& vertices, PolygonCells& box, std::uint32_t colour);

}  // namespace Project
