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
  return box.cells[(static_cast<std::int64_t>(row) * box.width + column) * kCellBytes + kCellCoverage];
}

void Complement(const PolygonCells& box, std::int32_t row, std::int32_t from, std::int32_t maxX) {
  if (row < 0 || row >= box.height) return;
  const std::int32_t end = std::min(maxX, box.width);
  for (std::int32_t c = std::max(from, 0); c < end; ++c) {
    std::uint8_t& n = Coverage(box, row, c);
    n = static_cast<std::uint8_t>(kFull - n);
  }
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
      // A row crossing on this column border already stands for the point.
      const bool taken = std::any_of(rows.begin(), rows.end(), [&](const Crossing& r) { return r.x == x * kOne; });
      if (!taken) columns.push_back({x * kOne, y});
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
      std::uint8_t& n = Coverage(box, row, column);
      const std::int32_t part = Tarvo::os::FixMul(g, kFull * kOne) >> 16;
      n = static_cast<std::uint8_t>(std::abs(n - part));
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

}  // namespace

std::int16_t FillPolygonCells(std::vector<CellPoint>& vertices, PolygonCells& box, std::uint32_t colour) {
  try {
    const std::size_t capacity = 3 * static_cast<std::size_t>(std::max(box.width, box.height)) + 8;
    if (box.crossings.capacity() < capacity) box.crossings.reserve(capacity);
    if (box.columnCrossings.capacity() < capacity) box.columnCrossings.reserve(capacity);
  } catch (const std::bad_alloc&) {
    return kResultOutOfMemory;
  }
  std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].h -= box.left;
    vertices[i].v -= box.top;
    if (i == 0) {
      minX = maxX = vertices[i].h;
      minY = maxY = vertices[i].v;
    }
    minX = std::min<std::int32_t>(minX, vertices[i].h);
    maxX = std::max<std::int32_t>(maxX, vertices[i].h);
    minY = std::min<std::int32_t>(minY, vertices[i].v);
    maxY = std::max<std::int32_t>(maxY, vertices[i].v);
  }
  const std::int64_t cells = static_cast<std::int64_t>(box.width) * box.height;
  for (std::int64_t i = 0; i < cells; ++i) box.cells[i * kCellBytes + kCellCoverage] = 0;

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
    DrawEdge(box, upper.h, upper.v, lower.h, lower.v, maxX);
  }

  const std::int32_t rowEnd = std::min(maxY, box.height), columnEnd = std::min(maxX, box.width);
  for (std::int32_t r = std::max(minY, 0); r < rowEnd; ++r) {
    for (std::int32_t c = std::max(minX, 0); c < columnEnd; ++c) {
      std::uint8_t* cell = box.cells + (static_cast<std::int64_t>(r) * box.width + c) * kCellBytes;
      const std::int32_t n = cell[kCellCoverage];
      if (n == 0) continue;
      if (n == kFull || cell[kCellAlpha] == 0) {
        for (std::int32_t p = 0; p < box.planes; ++p) cell[p] = static_cast<std::uint8_t>(colour >> (8 * p));
        cell[kCellAlpha] = static_cast<std::uint8_t>(n);
      } else {
        for (std::int32_t p = 0; p < box.planes; ++p) {
          const std::int32_t mine = (colour >> (8 * p)) & 0xFF;
          cell[p] = static_cast<std::uint8_t>((mine * n + cell[p] * (kFull - n)) >> 8);
        }
        cell[kCellAlpha] = static_cast<std::uint8_t>(std::min(kFull, cell[kCellAlpha] + n));
      }
    }
  }
  return kResultOk;
}

}  // namespace Project
