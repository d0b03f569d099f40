// Spherize's tile routine: every output tile is mapped into 64-bit coordinates and sampled by the host in one call.
//
// Without a mask the workers map the tile: the normal and vertical-only modes share its rows, and horizontal only,
// which moves no row, shares its columns and maps one row, copied to the others and sampled along the rows. With a
// mask the map is made on the host's calling thread, row by row, reporting progress and asking about abort between
// rows; every mode then maps pairs.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "filters/common/engine_result.h"
#include "filters/common/samplers.h"
#include "filters/common/tile_driver.h"
#include "filters/common/tile_requests.h"
#include "filters/common/worker_set.h"
#include "filters/spherize/spherize_map.h"
#include "os/clock.h"

namespace Project {

namespace {

constexpr std::uint32_t kReportTicks = 10;

struct Piece {
  std::int32_t top;  // in the record's coordinates
  std::int32_t left;
  std::int32_t rows;
  std::int32_t columns;
};

// The tile's coordinates as one 64-bit value a pixel, for the horizontal-only sampling along rows.
std::int64_t* ColumnsOf(SpherizeEngine& engine) { return &engine.points.data()->vertical; }

// One worker's part of a tile: rows (a pair a pixel) or, in horizontal only, columns of the first row.
struct Share {
  SpherizeEngine* engine;
  SpherizeRows rows;
  std::int64_t* columns;  // null for a share of rows
  bool reports;           // worker 0 of a row mapping outside the dialog
};

void RunShare(void* scratch, std::int32_t index, std::int32_t) {
  Share share;
  std::memcpy(&share, scratch, sizeof share);
  SpherizeEngine& engine = *share.engine;
  if (share.columns) {
    MapSpherizeColumns(engine, share.columns, share.rows.firstColumn, share.rows.endColumn);
    return;
  }
  if (index == 0 && share.reports) {
    abi::FilterRecord& record = *engine.record;
    if (record.progressProc) record.progressProc(engine.pixelsDone.load(), engine.pixelsTotal);
    if (record.abortProc && record.abortProc()) {
      engine.result = kResultStopped;
      return;
    }
  }
  MapSpherizeRows(engine, share.rows);
  if (!engine.showDialog) {
    engine.pixelsDone += (share.rows.endRow - share.rows.firstRow) * (share.rows.endColumn - share.rows.firstColumn);
  }
}

// The workers' scratch is sized by the shared tile driver; a share that would not fit runs on this thread alone.
WorkerSet* Workers(const SpherizeEngine& engine) {
  return sizeof(Share) <= static_cast<std::size_t>(driver::kWorkerScratchSize) ? engine.workers : nullptr;
}

void HandOut(WorkerSet* workers, std::int32_t i, const Share& share, Share& only) {
  if (void* scratch = GetWorkerScratch(workers, i)) {
    std::memcpy(scratch, &share, sizeof share);
  } else {
    only = share;
  }
}

void MapRowsOverWorkers(SpherizeEngine& engine, const Piece& piece, const Origin& origin) {
  WorkerSet* workers = Workers(engine);
  const std::int32_t count = GetWorkerCount(workers);
  const std::int32_t each = piece.rows / count;
  const std::int32_t firstRow = piece.top - origin.row;
  const std::int32_t firstColumn = piece.left - origin.column;
  Share only{};
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t begin = i * each;
    const std::int32_t end = i == count - 1 ? piece.rows : begin + each;
    const SpherizeRows rows{engine.points.data() + static_cast<std::size_t>(begin) * piece.columns,
                            firstColumn,
                            firstColumn + piece.columns,
                            firstRow + begin,
                            firstRow + end,
                            {}};
    HandOut(workers, i, Share{&engine, rows, nullptr, !engine.showDialog}, only);
  }
  RunWorkerSet(&only, workers, &RunShare);
}

void MapColumnsOverWorkers(SpherizeEngine& engine, const Piece& piece, const Origin& origin) {
  WorkerSet* workers = Workers(engine);
  const std::int32_t count = GetWorkerCount(workers);
  const std::int32_t each = piece.columns / count;
  const std::int32_t firstColumn = piece.left - origin.column;
  Share only{};
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t begin = i * each;
    const std::int32_t end = i == count - 1 ? piece.columns : begin + each;
    const SpherizeRows columns{nullptr, firstColumn + begin, firstColumn + end, 0, 0, {}};
    HandOut(workers, i, Share{&engine, columns, ColumnsOf(engine) + begin, false}, only);
  }
  RunWorkerSet(&only, workers, &RunShare);
  std::int64_t* first = ColumnsOf(engine);
  for (std::int32_t row = 1; row < piece.rows; ++row) {
    std::copy(first, first + piece.columns, first + static_cast<std::ptrdiff_t>(row) * piece.columns);
  }
}

// Before each row outside the dialog: the row counts as done, and once the report time has come the host hears of
// the progress and is asked about abort. False when the user stopped.
bool BeforeMaskedRow(SpherizeEngine& engine, std::int32_t columns, std::uint32_t& nextReport) {
  if (engine.showDialog) return true;
  engine.pixelsDone += columns;
  const std::uint32_t now = Tarvo::os::TickCount();
  if (now < nextReport) return true;
  abi::FilterRecord& record = *engine.record;
  if (record.progressProc) record.progressProc(engine.pixelsDone.load(), engine.pixelsTotal);
  if (record.abortProc && record.abortProc()) {
    engine.result = kResultStopped;
    return false;
  }
  nextReport = now + kReportTicks;
  return true;
}

void MapMaskedRows(SpherizeEngine& engine, const Piece& piece, const Origin& origin, const MaskRows& mask) {
  const std::int32_t firstColumn = piece.left - origin.column;
  std::uint32_t nextReport = Tarvo::os::TickCount();
  for (std::int32_t row = 0; row < piece.rows; ++row) {
    if (!BeforeMaskedRow(engine, piece.columns, nextReport)) return;
    const std::int32_t y = piece.top - origin.row + row;
    MapSpherizeRows(engine, SpherizeRows{engine.points.data() + static_cast<std::size_t>(row) * piece.columns,
                                         firstColumn, firstColumn + piece.columns, y, y + 1, mask});
  }
}

void Sample(SpherizeEngine& engine, const Piece& piece, const Origin& origin, bool alongRows) {
  const abi::FilterRecord& record = *engine.record;
  SampleSource source = DeliveredInput(record);
  SampleTarget target = OutputTarget(record, piece.columns);
  target.data = static_cast<std::uint8_t*>(record.outData) +
                static_cast<std::int64_t>(piece.top - record.outRect.top) * record.outRowBytes +
                static_cast<std::int64_t>(piece.left - record.outRect.left) * target.columnBytes;
  target.rows = static_cast<std::int16_t>(piece.rows);
  if (!alongRows) {
    SamplePoints2DDeep(record, engine.points.data(), source, target, engine.interpolation);
    return;
  }
  // Each output row takes the input row at the same place.
  source.data = static_cast<const std::uint8_t*>(record.inData) +
                static_cast<std::int64_t>(piece.top - origin.row) * record.inRowBytes;
  source.vertical = {0, piece.rows};
  SampleRows1DDeep(record, ColumnsOf(engine), source, target, engine.interpolation);
}

}  // namespace

void ProcessSpherizeTile(SpherizeEngine& engine) {
  const abi::FilterRecord& record = *engine.record;
  if (!record.inData || !record.outData) return;
  if (engine.tileWidth <= 0 || engine.tileHeight <= 0) return;
  if (engine.points.size() < static_cast<std::size_t>(engine.tileWidth) * engine.tileHeight) return;
  const MaskRows mask = SelectionMask(record);
  const bool alongRows = !mask && engine.working.mode == static_cast<std::int16_t>(SpherizeMode::HorizontalOnly);
  const Origin origin = InputOrigin(record);
  const abi::Rect16 out = record.outRect;
  // The preview may ask for more than a tile at once; it is done in tile-sized pieces.
  for (std::int32_t top = out.top; top < out.bottom; top += engine.tileHeight) {
    for (std::int32_t left = out.left; left < out.right; left += engine.tileWidth) {
      const Piece piece{top, left, std::min(engine.tileHeight, out.bottom - top),
                        std::min(engine.tileWidth, out.right - left)};
      if (mask) {
        MapMaskedRows(engine, piece, origin, mask);
      } else if (alongRows) {
        MapColumnsOverWorkers(engine, piece, origin);
      } else {
        MapRowsOverWorkers(engine, piece, origin);
      }
      if (engine.result != kResultOk) return;
      Sample(engine, piece, origin, alongRows);
    }
  }
}

}  // namespace Project
