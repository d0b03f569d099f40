// Horizontal only without a mask: rows do not move, so a tile needs one row of source columns, worked out by the
// workers column by column, copied to every row and sampled along the rows in one call.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "filters/common/samplers.h"
#include "filters/common/tile_driver.h"
#include "filters/common/tile_requests.h"
#include "filters/common/worker_set.h"
#include "filters/spherize/spherize_map.h"

namespace Project {

namespace {

struct ColumnShare {
  const SpherizeEngine* engine;
  std::int64_t* columns;  // the first row's slots of this worker's columns
  std::int32_t firstColumn;
  std::int32_t endColumn;
};

void MapShare(void* scratch, std::int32_t, std::int32_t) {
  ColumnShare share;
  std::memcpy(&share, scratch, sizeof share);
  MapSpherizeColumns(*share.engine, share.columns, share.firstColumn, share.endColumn);
}

struct Piece {
  std::int32_t top;
  std::int32_t left;
  std::int32_t rows;
  std::int32_t columns;
};

void MapPieceColumns(SpherizeEngine& engine, const Piece& piece, std::int32_t firstColumn) {
  // The workers' scratch is sized for the row mappers' share, which holds more than a column share.
  WorkerSet* workers =
      sizeof(ColumnShare) <= static_cast<std::size_t>(driver::kWorkerScratchSize) ? engine.workers : nullptr;
  const std::int32_t count = GetWorkerCount(workers);
  const std::int32_t share = piece.columns / count;
  ColumnShare only{};
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t begin = i * share;
    const std::int32_t end = i == count - 1 ? piece.columns : begin + share;
    const ColumnShare worker{&engine, engine.columnRows.data() + begin, firstColumn + begin, firstColumn + end};
    if (void* scratch = GetWorkerScratch(workers, i)) {
      std::memcpy(scratch, &worker, sizeof worker);
    } else {
      only = worker;
    }
  }
  RunWorkerSet(&only, workers, &MapShare);
}

void SamplePieceRows(SpherizeEngine& engine, const Piece& piece, const Origin& origin) {
  const abi::FilterRecord& record = *engine.record;
  std::int64_t* first = engine.columnRows.data();
  for (std::int32_t row = 1; row < piece.rows; ++row) {
    std::copy(first, first + piece.columns, first + static_cast<std::ptrdiff_t>(row) * piece.columns);
  }
  // Each output row takes the input row at the same place.
  SampleSource source = DeliveredInput(record);
  source.data = static_cast<const std::uint8_t*>(record.inData) +
                static_cast<std::int64_t>(piece.top - origin.row) * record.inRowBytes;
  source.vertical = {0, piece.rows};
  SampleTarget target = OutputTarget(record, piece.columns);
  target.data = static_cast<std::uint8_t*>(record.outData) +
                static_cast<std::int64_t>(piece.top - record.outRect.top) * record.outRowBytes +
                static_cast<std::int64_t>(piece.left - record.outRect.left) * target.columnBytes;
  target.rows = static_cast<std::int16_t>(piece.rows);
  SampleRows1DDeep(record, first, source, target, engine.interpolation);
}

}  // namespace

void ProcessSpherizeColumns(SpherizeEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  if (!record.inData || !record.outData) return;
  if (engine.tileWidth <= 0 || engine.tileHeight <= 0) return;
  if (engine.columnRows.size() < static_cast<std::size_t>(engine.tileWidth) * engine.tileHeight) return;
  const Origin origin = InputOrigin(record);
  const abi::Rect16 out = record.outRect;
  // The preview may ask for more than a tile at once; it is done in tile-sized pieces.
  for (std::int32_t top = out.top; top < out.bottom; top += engine.tileHeight) {
    for (std::int32_t left = out.left; left < out.right; left += engine.tileWidth) {
      const Piece piece{top, left, std::min(engine.tileHeight, out.bottom - top),
                        std::min(engine.tileWidth, out.right - left)};
      MapPieceColumns(engine, piece, left - origin.column);
      SamplePieceRows(engine, piece, origin);
    }
  }
}

}  // namespace Project
