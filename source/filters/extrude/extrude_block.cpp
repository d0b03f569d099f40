#include <algorithm>
#include <array>
#include <utility>

#include "filters/common/engine_result.h"
#include "filters/common/wide_fixed.h"
#include "filters/extrude/extrude.h"
#include "os/fixed_point.h"

namespace Project {

namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;
constexpr std::int32_t kFull = 255;

using Colour = std::array<std::int32_t, kExtrudeMaxPlanes>;

// A host buffer as delivered: its rectangle in filter coordinates and its strides in bytes.
struct Buffer {
  std::uint8_t* data;
  std::int32_t top, left, rows, columns;
  std::int32_t rowBytes, columnBytes;

  std::uint8_t* At(std::int32_t row, std::int32_t column) const {
    return data + static_cast<std::int64_t>(row - top) * rowBytes +
           static_cast<std::int64_t>(column - left) * columnBytes;
  }
  bool Holds(std::int32_t row, std::int32_t column) const {
    return row >= top && row < top + rows && column >= left && column < left + columns;
  }
};

// A buffer of the host with its rectangle moved into filter coordinates.
Buffer BufferOf(const abi::FilterRecord& record, void* data, const abi::Rect16& r, std::int32_t rowBytes,
                std::int32_t columnBytes) {
  return Buffer{static_cast<std::uint8_t*>(data),
                r.top - record.filterRect.top,
                r.left - record.filterRect.left,
                r.bottom - r.top,
                r.right - r.left,
                rowBytes,
                columnBytes};
}

Buffer InputOf(const abi::FilterRecord& record) {
  return BufferOf(record, record.inData, record.inRect, record.inRowBytes, record.inColumnBytes);
}

Buffer OutputOf(const abi::FilterRecord& record) {
  return BufferOf(record, record.outData, record.outRect, record.outRowBytes, record.outColumnBytes);
}

// The offsets [first, end) of a run of `count` that keep both `from` + offset in [fromFirst, fromEnd) and `to` +
// offset in [toFirst, toEnd).
std::pair<std::int32_t, std::int32_t> Overlap(std::int32_t count, std::int32_t from, std::int32_t fromFirst,
                                              std::int32_t fromEnd, std::int32_t to, std::int32_t toFirst,
                                              std::int32_t toEnd) {
  const std::int32_t first = std::max({0, fromFirst - from, toFirst - to});
  const std::int32_t end = std::min({count, fromEnd - from, toEnd - to});
  return {first, std::max(first, end)};
}

// Copies a square of the input to a place in the output, pixel by pixel: what lies before either buffer's first
// row or column is passed over, and the copy stops at either buffer's end.
void CopyBlock(const ExtrudeEngine& engine, const Buffer& in, const Buffer& out, std::int32_t fromRow,
               std::int32_t fromColumn, std::int32_t toRow, std::int32_t toColumn, std::int32_t rows,
               std::int32_t columns) {
  const auto [firstRow, endRow] = Overlap(rows, fromRow, in.top, in.top + in.rows, toRow, out.top, out.top + out.rows);
  const auto [firstColumn, endColumn] =
      Overlap(columns, fromColumn, in.left, in.left + in.columns, toColumn, out.left, out.left + out.columns);
  for (std::int32_t r = firstRow; r < endRow; ++r) {
    const std::uint8_t* source = in.At(fromRow + r, fromColumn + firstColumn);
    std::uint8_t* target = out.At(toRow + r, toColumn + firstColumn);
    for (std::int32_t c = firstColumn; c < endColumn; ++c) {
      std::copy_n(source, engine.planes, target);
      source += in.columnBytes;
      target += out.columnBytes;
    }
  }
}

Colour MeanColour(const ExtrudeEngine& engine, const Buffer& in, std::int32_t x) {
  Colour mean{};
  const std::int32_t first = std::max({x, 0, in.left});
  const std::int32_t end = std::min({x + engine.size, engine.width, in.left + in.columns});
  if (first >= end || in.rows <= 0) return mean;
  std::array<std::int64_t, kExtrudeMaxPlanes> sums{};
  for (std::int32_t row = in.top; row < in.top + in.rows; ++row) {
    const std::uint8_t* pixel = in.At(row, first);
    for (std::int32_t column = first; column < end; ++column, pixel += in.columnBytes) {
      for (std::int32_t p = 0; p < engine.planes; ++p) sums[static_cast<std::size_t>(p)] += pixel[p];
    }
  }
  const std::int64_t count = static_cast<std::int64_t>(end - first) * in.rows;
  for (std::int32_t p = 0; p < engine.planes; ++p) {
    mean[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(sums[static_cast<std::size_t>(p)] / count);
  }
  return mean;
}

std::int32_t Level(ExtrudeEngine& engine, const Colour& c) {
  if (engine.randomDepth) {
    engine.randomState = engine.randomState * kMultiplier + kIncrement;
    return static_cast<std::int32_t>((engine.randomState >> 8) & 255);
  }
  if (engine.planes == 1) return c[0];
  std::int32_t level = (c[0] + c[1] + c[2]) / 3;
  if (engine.planes == 4) level = (c[3] * level) >> 8;
  return level;
}

std::uint32_t Packed(const Colour& c, std::int32_t numerator, std::int32_t denominator, bool capped) {
  std::uint32_t packed = 0;
  for (std::size_t p = 0; p < kExtrudeMaxPlanes; ++p) {
    std::int32_t v = c[p] * numerator / denominator;
    if (capped) v = std::min(v, kFull);
    packed |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(v)) << (8 * p);
  }
  return packed;
}

struct Face {
  bool visible;
  std::vector<CellPoint> points;  // (column, row) pairs given as (row, column) cells
  std::uint32_t colour;
};

CellPoint At(std::int32_t column, std::int32_t row) { return CellPoint{row, column}; }

// Lays one row of cells over the output pixels from `pixel` on; the plane count is fixed for the loop.
template <int Planes>
void LayRow(const PolygonCells& box, std::int64_t first, std::int64_t end, std::uint8_t* pixel,
            std::int32_t columnBytes) {
  for (std::int64_t index = first; index < end; ++index, pixel += columnBytes) {
    const std::int32_t a = box.alpha[index];
    if (a == 0) continue;
    const std::uint32_t colour = box.colours[index];
    for (int p = 0; p < Planes; ++p) {
      const auto cell = static_cast<std::int32_t>((colour >> (8 * p)) & 0xFF);
      pixel[p] = a == kFull ? static_cast<std::uint8_t>(cell)
                            : static_cast<std::uint8_t>((cell * a + pixel[p] * (kFull - a)) >> 8);
    }
  }
}

// Lays the cells that the faces were drawn into over the output, and clears their alpha for the next block (the
// cells outside what was drawn have none).
void LayCells(ExtrudeEngine& engine, const Buffer& out) {
  PolygonCells& box = engine.faces;
  const std::int32_t outLeft = out.left - engine.boxLeft, outRight = out.left + out.columns - engine.boxLeft;
  constexpr void (*kLayRow[])(const PolygonCells&, std::int64_t, std::int64_t, std::uint8_t*, std::int32_t) = {
      &LayRow<1>, &LayRow<2>, &LayRow<3>, &LayRow<4>};
  const auto layRow = kLayRow[std::clamp(engine.planes, 1, kExtrudeMaxPlanes) - 1];
  for (std::int32_t r = box.drawn.top; r < box.drawn.bottom; ++r) {
    CellRow& drawn = box.drawnRows[static_cast<std::size_t>(r)];
    if (drawn.left >= drawn.right) continue;
    const std::int64_t rowStart = static_cast<std::int64_t>(r) * engine.boxWidth;
    const std::int32_t row = engine.boxTop + r;
    const std::int32_t first = std::max(drawn.left, outLeft), end = std::min(drawn.right, outRight);
    if (row >= out.top && row < out.top + out.rows && first < end) {
      layRow(box, rowStart + first, rowStart + end, out.At(row, engine.boxLeft + first), out.columnBytes);
    }
    std::fill(box.alpha + rowStart + drawn.left, box.alpha + rowStart + drawn.right, std::uint8_t{0});
    drawn = {};
  }
}

// Where a block's front face lies, or a pyramid's apex, in filter coordinates.
struct Front {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  std::int32_t apexX = 0, apexY = 0;
};

// Places the front of the block at the engine's band row and block column for its level, and the drawing box
// around its back and front.
Front PlaceFront(ExtrudeEngine& engine, std::int32_t level) {
  const std::int32_t hw = engine.width >> 1, hh = engine.height >> 1, s = engine.size;
  const std::int32_t x = engine.blockColumn, y = engine.bandRow;
  const Tarvo::os::Fixed factor = Tarvo::os::FixMul(engine.depth * level, kExtrudePerspective) + Tarvo::os::kFixedOne;
  auto project = [&](std::int32_t v, std::int32_t centre) {
    return centre + static_cast<std::int32_t>(
                        wide::FixMul(static_cast<std::int64_t>(v - centre) * Tarvo::os::kFixedOne, factor) >> 16);
  };
  engine.boxTop = y, engine.boxLeft = x, engine.boxBottom = y + s, engine.boxRight = x + s;
  auto widen = [&](std::int32_t column, std::int32_t row) {
    engine.boxLeft = std::min(engine.boxLeft, column);
    engine.boxRight = std::max(engine.boxRight, column);
    engine.boxTop = std::min(engine.boxTop, row);
    engine.boxBottom = std::max(engine.boxBottom, row);
  };
  Front front;
  if (!engine.pyramids) {
    front.left = project(x, hw);
    front.top = project(y, hh);
    front.right = engine.solidFronts ? project(x + s, hw) : front.left + s;
    front.bottom = engine.solidFronts ? project(y + s, hh) : front.top + s;
    widen(front.left, front.top);
    widen(front.right, front.bottom);
  } else {
    front.apexX = project(x + (s >> 1), hw);
    front.apexY = project(y + (s >> 1), hh);
    widen(front.apexX, front.apexY);
  }
  engine.boxRight += 1;
  engine.boxBottom += 1;
  engine.boxWidth = engine.boxRight - engine.boxLeft;
  engine.boxHeight = engine.boxBottom - engine.boxTop;
  return front;
}

bool BoxLeavesImage(const ExtrudeEngine& engine) {
  return engine.boxLeft < 0 || engine.boxRight > engine.width || engine.boxTop < 0 || engine.boxBottom > engine.height;
}

// The front face of a block: its own pixels moved out, or its mean colour.
void DrawFrontFace(const ExtrudeEngine& engine, const Buffer& in, const Buffer& out, const Front& front,
                   const Colour& c) {
  const std::int32_t s = engine.size;
  if (!engine.solidFronts) {
    CopyBlock(engine, in, out, engine.bandRow, engine.blockColumn, front.top, front.left, s, s);
    return;
  }
  for (std::int32_t row = std::max(front.top, 0); row < std::min(front.bottom, engine.height); ++row) {
    for (std::int32_t column = std::max(front.left, 0); column < std::min(front.right, engine.width); ++column) {
      if (!out.Holds(row, column)) continue;
      std::uint8_t* pixel = out.At(row, column);
      for (std::int32_t p = 0; p < engine.planes; ++p)
        pixel[p] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(p)]);
    }
  }
}

// The four side faces in the order they are drawn, each with whether it can be seen and its shade of the colour.
std::vector<Face> SideFaces(const ExtrudeEngine& engine, const Front& f, const Colour& c, std::int32_t level) {
  const std::int32_t s = engine.size, x = engine.blockColumn, y = engine.bandRow;
  if (engine.pyramids) {
    const std::int32_t ax = f.apexX, ay = f.apexY;
    return {
        {ax > x, {At(x, y), At(x, y + s), At(ax, ay)}, Packed(c, 1020 - level, 1020, false)},
        {ax < x + s, {At(x + s, y), At(ax, ay), At(x + s, y + s)}, Packed(c, 640 - level, 1020, false)},
        {ay > y, {At(ax, ay), At(x + s, y), At(x, y)}, Packed(c, 765 + level, 765, true)},
        {ay < y + s, {At(ax, ay), At(x, y + s), At(x + s, y + s)}, Packed(c, 510 - level, 510, false)},
    };
  }
  const std::int32_t fl = f.left, ft = f.top, fr = f.right, fb = f.bottom;
  return {
      {fl > x, {At(fl, ft), At(x, y), At(x, y + s), At(fl, fb)}, Packed(c, 15, 16, false)},
      {fr < x + s, {At(fr, ft), At(fr, fb), At(x + s, y + s), At(x + s, y)}, Packed(c, 7, 8, false)},
      {ft > y, {At(fl, ft), At(fr, ft), At(x + s, y), At(x, y)}, Packed(c, 9, 8, true)},
      {fb < y + s, {At(fl, fb), At(x, y + s), At(x + s, y + s), At(fr, fb)}, Packed(c, 13, 16, false)},
  };
}

// Readies the cells of the drawing box; their alpha is already clear.
PolygonCells& PrepareBox(ExtrudeEngine& engine) {
  engine.cells.Grow(static_cast<std::size_t>(engine.boxWidth) * static_cast<std::size_t>(engine.boxHeight));
  PolygonCells& box = engine.faces;
  engine.cells.Attach(box);
  box.top = engine.boxTop;
  box.left = engine.boxLeft;
  box.width = engine.boxWidth;
  box.height = engine.boxHeight;
  box.drawn = {};
  return box;
}

}  // namespace

void RenderExtrudeBlock(ExtrudeEngine& engine) {
  abi::FilterRecord& record = *engine.record;
  if (!record.inData || !record.outData) return;
  const Buffer in = InputOf(record);
  const Buffer out = OutputOf(record);
  const Colour c = MeanColour(engine, in, engine.blockColumn);
  const std::int32_t level = Level(engine, c);
  const Front front = PlaceFront(engine, level);
  if (engine.maskIncomplete && BoxLeavesImage(engine)) {
    const std::int32_t x = engine.blockColumn, y = engine.bandRow;
    CopyBlock(engine, in, out, y, x, y, x, engine.size, engine.size);
    return;
  }
  if (!engine.pyramids) DrawFrontFace(engine, in, out, front, c);
  PolygonCells& box = PrepareBox(engine);
  for (Face& face : SideFaces(engine, front, c, level)) {
    if (!face.visible || engine.result != kResultOk) continue;
    if (const std::int16_t status = FillPolygonCells(face.points, box, face.colour)) engine.result = status;
  }
  LayCells(engine, out);
}

}  // namespace Project
