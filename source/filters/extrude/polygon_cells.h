// The coverage rasteriser of Extrude's faces: fills one polygon with one colour into a box of cells, anti-aliased
// by the exact area of each pixel that the polygon covers (even-odd rule), and lays it over what the cells hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Project {

// A vertex (vertical, horizontal) in pixel borders: pixel (c, r) is the square c .. c + 1, r .. r + 1.
struct CellPoint {
  std::int32_t v;
  std::int32_t h;
};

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
  // Height rows of width cells, one array for each of the cells' parts: the colour, one byte a plane with the first
  // plane in the lowest byte; the coverage that the polygon being drawn gives the cell itself, zero between calls;
  // the alpha of everything drawn since the box was cleared.
  std::uint32_t* colours = nullptr;
  std::uint8_t* coverage = nullptr;
  std::uint8_t* alpha = nullptr;
  std::int32_t top = 0;  // the box's corner, in the vertices' coordinates
  std::int32_t left = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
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
  struct CellPlace {
    std::int32_t row;
    std::int32_t column;
  };
  std::vector<CellPlace> ownCoverage;  // the cells whose coverage byte was written
  // The crossed cells inside runs that the complements cover, as they are to be once laid.
  struct CrossedCell {
    std::int64_t index;
    std::uint32_t colour;
    std::uint8_t alpha;
  };
  std::vector<CrossedCell> crossedInRuns;
};

// The arrays behind a box of cells; they grow with the boxes, and new cells are zero.
struct CellStore {
  std::vector<std::uint32_t> colours;
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint8_t> alpha;

  void Grow(std::size_t count) {
    if (colours.size() >= count) return;
    colours.resize(count);
    coverage.resize(count);
    alpha.resize(count);
  }
  void Attach(PolygonCells& box) {
    box.colours = colours.data();
    box.coverage = coverage.data();
    box.alpha = alpha.data();
  }
};

// Fills the polygon of `vertices` (moved into box coordinates in place) with `colour` (plane bytes, first plane in
// the lowest byte). Answers 0, or -108 when memory for its working lists runs out; then nothing is drawn.
std::int16_t FillPolygonCells(std::vector<CellPoint>& vertices, PolygonCells& box, std::uint32_t colour);

}  // namespace Project
