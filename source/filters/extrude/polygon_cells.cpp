#include "filters/extrude/polygon_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "filters/common/engine_result.h"
#include "os/fixed_point.h"

namespace Project {

namespace {

using Crossing = PolygonCells::Crossing;

// Rows and columns of the box, [top, bottom) x [left, right).
struct Area {
  std::int32_t top, left, bottom, right;
};

constexpr std::int32_t kOne = Tarvo::os::kFixedOne;
constexpr std::int32_t kFraction = kOne - 1;
constexpr std::int32_t kSnap = 130;  // a row crossing this close to a column border lies on it
constexpr std::int32_t kFarRow = 800;
constexpr std::int32_t kFull = 255;

std::int32_t Floor(std::int32_t v) { return v >> 16; }  // whole part, toward minus infinity
bool Whole(std::int32_t v) { return (v & kFraction) == 0; }

// Half the sum of two positions; the sum may pass 32 bits in a box more than 16,384 pixels across.
std::int32_t Middle(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(a) + b) >> 1);
}

// The position in 16.16 of a + n x d / q, from the double quotient.
std::int32_t Along(std::int32_t a, double n, double d, double q) {
  return a * kOne + static_cast<std::int32_t>(n * d / q * kOne);
}

std::uint8_t& Coverage(const PolygonCells& box, std::int32_t row, std::int32_t column) {
  return box.coverage[static_cast<std::int64_t>(row) * box.width + column];
}

// Whether an odd number of the complements of the row so far reach the column.
bool Complemented(const PolygonCells& box, std::int32_t row, std::int32_t column, std::int32_t end) {
  if (column >= end) return false;
  bool odd = false;
  for (const std::int32_t from : box.complements[static_cast<std::size_t>(row)]) odd ^= from <= column;
  return odd;
}

// Complements the coverage of the row from a column to the polygon's right end. The complement is only noted: the
// cells take it when the polygon is laid into them.
void Complement(PolygonCells& box, std::int32_t row, std::int32_t from, std::int32_t maxX) {
  if (row < 0 || row >= box.height) return;
  const std::int32_t start = std::max(from, 0);
  if (start >= std::min(maxX, box.width)) return;
  auto& starts = box.complements[static_cast<std::size_t>(row)];
  if (starts.empty()) box.complementedRows.push_back(row);
  starts.push_back(start);
}

// Takes |coverage - part| into a cell's coverage, as the complements noted so far leave it.
void TakeShare(PolygonCells& box, std::int32_t row, std::int32_t column, std::int32_t part, std::int32_t maxX) {
  box.ownCoverage.push_back({row, column});  // first, so that a byte written is always one to clear on failure
  std::uint8_t& own = Coverage(box, row, column);
  const bool complemented = Complemented(box, row, column, std::min(maxX, box.width));
  const std::int32_t now = complemented ? kFull - own : own;
  const std::int32_t taken = std::abs(now - part);
  own = static_cast<std::uint8_t>(complemented ? kFull - taken : taken);
}

// A column crossing that falls on a row border is a corner: the row crossing there moves onto the column and
// stands for both. False when the row has no crossing inside the box.
bool TakeCorner(std::vector<Crossing>& rows, std::int32_t x, std::int32_t y) {
  const auto row =
      std::lower_bound(rows.begin(), rows.end(), y, [](const Crossing& c, std::int32_t v) { return c.y < v; });
  if (row == rows.end() || row->y != y) return false;
  row->x = x;
  return true;
}

// A row crossing on a column stands for that column's crossing. Kept beside it, the column crossing would make a
// segment of no width that inverts its pixel; on a steep edge it lies a little off the row even when the row
// crossing was snapped onto the column. Column crossings are never on a whole row, and with the crossings in order
// along the edge, a row crossing on a column is next to that column's crossing.
//
// A column crossing merely near a row border is kept: left out, the segment from the crossing before it would span
// two columns and give the share of one to the other.
void DropColumnCrossingsBesideRowsOnTheirColumn(std::vector<Crossing>& points) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Crossing& point = points[i];
    const bool columnCrossing = !Whole(point.y);
    const bool besideRowOnColumn = (i > 0 && Whole(points[i - 1].y) && points[i - 1].x == point.x) ||
                                   (i + 1 < points.size() && Whole(points[i + 1].y) && points[i + 1].x == point.x);
    if (columnCrossing && besideRowOnColumn) continue;
    points[kept++] = point;
  }
  points.resize(kept);
}

// The crossings of one edge with the row and column borders, in order from its upper end.
void Crossings(PolygonCells& box, std::int32_t xt, std::int32_t yt, std::int32_t xb, std::int32_t yb) {
  auto& rows = box.crossings;
  auto& columns = box.columnCrossings;
  rows.clear();
  columns.clear();
  const std::int32_t limitX = box.width * kOne;
  const double dx = xb - xt, dy = yb - yt;
  if (yt <= box.height) {
    for (std::int32_t y = yt; y <= yb; ++y) {
      if (y > box.height) break;
      std::int32_t x = Along(xt, y - yt, dx, dy);
      const std::int32_t nearest = (x + kOne / 2) & ~kFraction;
      if (std::abs(x - nearest) <= kSnap) x = nearest;
      if (y < 0 || x > limitX) continue;
      rows.push_back({x, y * kOne});
    }
  }
  if (xt != xb && (yb - yt) % (xb - xt) != 0) {
    const std::int32_t step = xb > xt ? 1 : -1;
    for (std::int32_t x = xt + step; x != xb; x += step) {
      const std::int32_t y = Along(yt, x - xt, dy, dx);
      if (y > box.height * kOne) break;
      if (y < 0 || x * kOne > limitX) continue;
      if (Whole(y) && TakeCorner(rows, x * kOne, y)) continue;
      columns.push_back({x * kOne, y});
    }
  }
  // Both lists run down the edge; merge them, a row crossing first on a tie.
  std::vector<Crossing> merged;
  merged.swap(columns);
  columns.clear();
  const std::size_t rowCount = rows.size();
  rows.resize(rowCount + merged.size());
  std::size_t r = rowCount, c = merged.size(), out = rows.size();
  while (c > 0) {
    if (r > 0 && rows[r - 1].y > merged[c - 1].y) {
      rows[--out] = rows[--r];
    } else {
      rows[--out] = merged[--c];
    }
  }
  merged.swap(columns);
  DropColumnCrossingsBesideRowsOnTheirColumn(rows);
}

// The share of its pixel that lies right of a segment, and whether the segment leaves the row unfinished.
void Share(const Crossing& a, const Crossing& b, std::int32_t& g, bool& partial) {
  const bool firstBorder = Whole(a.y), secondBorder = Whole(b.y);
  const std::int32_t dy = b.y - a.y;
  const std::int32_t dx = std::abs(b.x - a.x);
  const bool leftward = a.x >= b.x;
  partial = false;
  if (a.x == b.x && dy == kOne) {
    g = kOne;
  } else if (firstBorder && secondBorder) {
    const std::int32_t high = std::max(a.x, b.x);
    const std::int32_t border = Whole(high) ? high : (high & ~kFraction) + kOne;
    g = border - Middle(a.x, b.x);
  } else if (firstBorder) {
    const std::int32_t half = Tarvo::os::FixMul(dx, dy) >> 1;
    g = leftward ? kOne - half : half;
    partial = !leftward;
  } else if (secondBorder) {
    const std::int32_t half = Tarvo::os::FixMul(dx, dy) >> 1;
    g = leftward ? half : kOne - half;
    partial = leftward;
  } else {
    const std::int32_t row = a.y & ~kFraction;
    g = leftward ? row + kOne - Middle(a.y, b.y) : Middle(a.y, b.y) - row;
    partial = true;
  }
}

void DrawEdge(PolygonCells& box, std::int32_t xt, std::int32_t yt, std::int32_t xb, std::int32_t yb,
              std::int32_t maxX) {
  Crossings(box, xt, yt, xb, yb);
  const auto& points = box.crossings;
  if (points.empty()) return;
  std::int32_t last = Floor(points.front().y) - kFarRow;
  std::int32_t previous = Floor(points.front().x);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Crossing& a = points[i];
    const Crossing& b = points[i + 1];
    const std::int32_t row = Floor(a.y);
    const std::int32_t column = Floor(std::min(a.x, b.x));
    std::int32_t g = 0;
    bool partial = false;
    Share(a, b, g, partial);
    if (column >= 0 && column < box.width && row >= 0 && row < box.height) {
      TakeShare(box, row, column, Tarvo::os::FixMul(g, kFull * kOne) >> 16, maxX);
    }
    const std::int32_t gap = std::abs(row - last);
    if (gap == 2 || gap == 3) {
      ++last;
      Complement(box, last, previous + 1, maxX);
    }
    if (!partial && row != last) {
      Complement(box, row, column + 1, maxX);
      last = row;
    }
    previous = Floor(std::max(a.x, b.x));
  }
}

// Empties the lists of crossed cells and complemented rows for the next polygon.
void ForgetNotes(PolygonCells& box) {
  box.ownCoverage.clear();
  for (const std::int32_t row : box.complementedRows) box.complements[static_cast<std::size_t>(row)].clear();
  box.complementedRows.clear();
}

// Lays the polygon's coverage n of a cell over what the cell holds. Colour bytes past the planes are never read.
void LayOver(std::uint32_t& held, std::uint8_t& alpha, std::int32_t n, std::uint32_t colour) {
  if (n == 0) return;
  if (n == kFull || alpha == 0) {
    held = colour;
    alpha = static_cast<std::uint8_t>(n);
    return;
  }
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t mine = (colour >> shift) & 0xFF, theirs = (held >> shift) & 0xFF;
    mixed |= ((mine * static_cast<std::uint32_t>(n) + theirs * static_cast<std::uint32_t>(kFull - n)) >> 8) << shift;
  }
  held = mixed;
  alpha = static_cast<std::uint8_t>(std::min(kFull, alpha + n));
}

// Takes a run of laid columns into the row's drawn span.
void Drawn(PolygonCells& box, std::int32_t row, std::int32_t from, std::int32_t to) {
  CellRow& drawn = box.drawnRows[static_cast<std::size_t>(row)];
  drawn.left = std::min(drawn.left, from);
  drawn.right = std::max(drawn.right, to);
}

// Lays the polygon into the cells of `area`: the runs that an odd number of complements reach have 255 less the
// cells' own bytes, the others their own bytes, which only the cells that edges crossed have. The crossed cells of a
// run are laid first and put back over it, so that the rest of the run is one fill. Leaves the coverage bytes and
// the notes zero for the next polygon.
void Compose(PolygonCells& box, const Area& area, std::uint32_t colour) {
  for (const std::int32_t row : box.complementedRows) {
    auto& starts = box.complements[static_cast<std::size_t>(row)];
    std::sort(starts.begin(), starts.end());
  }
  // A cell crossed twice is listed twice; the first visit takes its byte and leaves it zero.
  box.crossedInRuns.clear();
  for (const auto [row, column] : box.ownCoverage) {
    const std::int64_t index = static_cast<std::int64_t>(row) * box.width + column;
    const std::int32_t own = box.coverage[index];
    box.coverage[index] = 0;
    const bool inside = row >= area.top && row < area.bottom && column >= area.left && column < area.right;
    if (!inside || own == 0) continue;
    if (Complemented(box, row, column, area.right)) {
      PolygonCells::CrossedCell cell{index, box.colours[index], box.alpha[index]};
      LayOver(cell.colour, cell.alpha, kFull - own, colour);
      box.crossedInRuns.push_back(cell);
    } else {
      LayOver(box.colours[index], box.alpha[index], own, colour);
      Drawn(box, row, column, column + 1);
    }
  }
  for (const std::int32_t row : box.complementedRows) {
    const auto& starts = box.complements[static_cast<std::size_t>(row)];
    if (row < area.top || row >= area.bottom) continue;
    const std::int64_t rowStart = static_cast<std::int64_t>(row) * box.width;
    for (std::size_t i = 0; i < starts.size(); i += 2) {
      const std::int32_t from = std::max(starts[i], area.left);
      const std::int32_t to = i + 1 < starts.size() ? std::min(starts[i + 1], area.right) : area.right;
      if (from >= to) continue;
      std::fill(box.colours + rowStart + from, box.colours + rowStart + to, colour);
      std::fill(box.alpha + rowStart + from, box.alpha + rowStart + to, static_cast<std::uint8_t>(kFull));
      Drawn(box, row, from, to);
    }
  }
  for (const PolygonCells::CrossedCell& cell : box.crossedInRuns) {
    box.colours[cell.index] = cell.colour;
    box.alpha[cell.index] = cell.alpha;
  }
  ForgetNotes(box);
}

// Room for the crossings and notes of the largest polygon the box holds; false when it cannot be had.
bool ReserveScratch(PolygonCells& box) {
  try {
    const std::size_t capacity = 3 * static_cast<std::size_t>(std::max(box.width, box.height)) + 8;
    if (box.crossings.capacity() < capacity) box.crossings.reserve(capacity);
    if (box.columnCrossings.capacity() < capacity) box.columnCrossings.reserve(capacity);
    if (box.complements.size() < static_cast<std::size_t>(box.height)) {
      box.complements.resize(static_cast<std::size_t>(box.height));
    }
    if (box.drawnRows.size() < static_cast<std::size_t>(box.height)) {
      box.drawnRows.resize(static_cast<std::size_t>(box.height));
    }
    if (box.ownCoverage.capacity() < 2 * capacity) box.ownCoverage.reserve(2 * capacity);
    if (box.crossedInRuns.capacity() < 2 * capacity) box.crossedInRuns.reserve(2 * capacity);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Moves the vertices into box coordinates and answers the rows and columns they span; all zero for none.
Area MoveIntoBox(std::vector<CellPoint>& vertices, const PolygonCells& box) {
  Area bounds{0, 0, 0, 0};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].h -= box.left;
    vertices[i].v -= box.top;
    if (i == 0) bounds = Area{vertices[i].v, vertices[i].h, vertices[i].v, vertices[i].h};
    bounds.left = std::min<std::int32_t>(bounds.left, vertices[i].h);
    bounds.right = std::max<std::int32_t>(bounds.right, vertices[i].h);
    bounds.top = std::min<std::int32_t>(bounds.top, vertices[i].v);
    bounds.bottom = std::max<std::int32_t>(bounds.bottom, vertices[i].v);
  }
  return bounds;
}

// Takes the coverage of every edge into the box's notes; they alone change, so that Compose lays the polygon.
void DrawEdges(PolygonCells& box, const std::vector<CellPoint>& vertices, const Area& bounds) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const CellPoint& p = vertices[i];
    const CellPoint& q = vertices[(i + 1) % vertices.size()];
    if (p.v == q.v) continue;
    if (p.v < 0 && q.v < 0) continue;
    if (p.v >= box.height && q.v >= box.height) continue;
    if (p.h >= box.width && q.h >= box.width) continue;
    const bool down = p.v < q.v;
    const CellPoint& upper = down ? p : q;
    const CellPoint& lower = down ? q : p;
    DrawEdge(box, upper.h, upper.v, lower.h, lower.v, bounds.right);
  }
  // Compose allocates nothing once it has room for every crossed cell.
  box.crossedInRuns.reserve(box.ownCoverage.size());
}

// Forgets what the edges noted, leaving the coverage bytes zero as between calls.
void ForgetEdges(PolygonCells& box) {
  for (const auto [row, column] : box.ownCoverage) Coverage(box, row, column) = 0;
  ForgetNotes(box);
}

}  // namespace

std::int16_t FillPolygonCells(std::vector<CellPoint>& vertices, PolygonCells& box, std::uint32_t colour) {
  if (!ReserveScratch(box)) return kResultOutOfMemory;
  const Area bounds = MoveIntoBox(vertices, box);
  // A row's notes or a cell list can still outgrow what was reserved; the cells are untouched until Compose.
  try {
    DrawEdges(box, vertices, bounds);
  } catch (const std::bad_alloc&) {
    ForgetEdges(box);
    return kResultOutOfMemory;
  }
  const Area area{std::max(bounds.top, 0), std::max(bounds.left, 0), std::min(bounds.bottom, box.height),
                  std::min(bounds.right, box.width)};
  Compose(box, area, colour);
  if (area.top < area.bottom && area.left < area.right) {
    const bool first = box.drawn.top >= box.drawn.bottom;
    box.drawn.top = first ? area.top : std::min(box.drawn.top, area.top);
    box.drawn.bottom = first ? area.bottom : std::max(box.drawn.bottom, area.bottom);
  }
  return kResultOk;
}

}  // namespace Project
