#include "filters/common/tile_driver.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/core/services/user_interface.h"

namespace Project::driver {

namespace {

constexpr std::int32_t kSampledDepth = 8;

struct WorkerShare {
  MapJob job;
  EngineBlock* block;
  MapRowsFunction mapRows;
  bool reportsProgress;
  bool clamps;  // clamps the points it mapped, for the 8-bit sampler
  SampleSource source;
};

// Worker 0 runs on the host's thread and is the only one that may call back into the host.
void RunShare(void* scratch, std::int32_t index, std::int32_t) {
  WorkerShare share;
  std::memcpy(&share, scratch, sizeof share);
  EngineBlock& block = *share.block;
  if (index == 0 && share.reportsProgress) {
    abi::FilterRecord& record = *block.record;
    if (record.progressProc) record.progressProc(block.pixelsDone.load(), block.pixelsTotal);
    if (record.abortProc && record.abortProc()) {
      block.result = kResultStopped;
      return;
    }
  }
  share.mapRows(share.job.engine, share.job);
  if (share.clamps) {
    const std::int64_t points = static_cast<std::int64_t>(share.job.endRow - share.job.firstRow) * share.job.columns;
    ClampPoints2D(share.job.points, points, share.source, block.interpolation);
  }
  if (!share.job.preview) block.pixelsDone += (share.job.endRow - share.job.firstRow) * share.job.columns;
}

struct Piece {
  std::int32_t top;
  std::int32_t left;
  std::int32_t rows;
  std::int32_t columns;
};

void MapPiece(EngineBlock& engine, const void* filterEngine, MapRowsFunction mapRows, bool reportsProgress,
              const Piece& piece) {
  const abi::FilterRecord& record = *engine.record;
  const Origin origin = InputOrigin(record);
  const std::int32_t count = GetWorkerCount(engine.workers);
  const std::int32_t share = piece.rows / count;
  const std::int32_t firstRow = piece.top - origin.row;
  const std::int32_t firstColumn = piece.left - origin.column;
  const SampleSource source = DeliveredInput(record);
  WorkerShare only{};
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t begin = i * share;
    const std::int32_t end = i == count - 1 ? piece.rows : begin + share;
    WorkerShare worker{};
    worker.job.engine = filterEngine;
    worker.job.points = engine.coordinates.data() + static_cast<std::size_t>(begin) * piece.columns;
    worker.job.firstColumn = firstColumn;
    worker.job.firstRow = firstRow + begin;
    worker.job.columns = piece.columns;
    worker.job.endColumn = firstColumn + piece.columns;
    worker.job.endRow = firstRow + end;
    worker.job.rate = WholeRate(record.inputRate);
    worker.job.mask = SelectionMask(record);
    worker.job.preview = engine.showDialog;
    worker.block = &engine;
    worker.mapRows = mapRows;
    worker.reportsProgress = reportsProgress;
    worker.clamps = record.depth == kSampledDepth;
    worker.source = source;
    if (void* scratch = GetWorkerScratch(engine.workers, i)) {
      std::memcpy(scratch, &worker, sizeof worker);
    } else {
      only = worker;
    }
  }
  RunWorkerSet(&only, engine.workers, &RunShare);
}

void SamplePiece(EngineBlock& engine, const Piece& piece) {
  const abi::FilterRecord& record = *engine.record;
  const SampleSource source = DeliveredInput(record);
  SampleTarget target = OutputTarget(record, piece.columns);
  auto* output = static_cast<std::uint8_t*>(record.outData) +
                 static_cast<std::int64_t>(piece.top - record.outRect.top) * record.outRowBytes +
                 static_cast<std::int64_t>(piece.left - record.outRect.left) * target.columnBytes;
  if (record.depth == kSampledDepth) {
    target.data = output;
    target.rows = static_cast<std::int16_t>(piece.rows);
    SampleClampedPoints2D(record, engine.coordinates.data(), source, target, engine.interpolation);
    return;
  }
  target.rows = 1;
  for (std::int32_t row = 0; row < piece.rows; ++row) {
    const MapPoint* points = engine.coordinates.data() + static_cast<std::size_t>(row) * piece.columns;
    for (std::int32_t column = 0; column < piece.columns; ++column) {
      engine.wideRow[static_cast<std::size_t>(column)] = {points[column].vertical, points[column].horizontal};
    }
    target.data = output + static_cast<std::int64_t>(row) * record.outRowBytes;
    SamplePoints2DDeep(record, engine.wideRow.data(), source, target, engine.interpolation);
  }
}

}  // namespace

const std::int16_t kWorkerScratchSize = static_cast<std::int16_t>(sizeof(WorkerShare));

bool HostCanSample(const abi::FilterRecord& record) {
  return record.imageServicesProcs && record.propertyProcs && record.advanceState;
}

void SetGeometryFromFilterRect(EngineBlock& engine) {
  const abi::Rect16& filter = engine.record->filterRect;
  engine.width = filter.right - filter.left;
  engine.height = filter.bottom - filter.top;
  engine.tileWidth = std::min(kMaxTileSide, engine.width);
  engine.tileHeight = std::min(kMaxTileSide, engine.height);
}

std::int16_t AllocateTileBuffers(EngineBlock& engine) {
  const auto tilePoints = static_cast<std::size_t>(std::max(engine.tileWidth, 0)) *
                          static_cast<std::size_t>(std::max(engine.tileHeight, 0));
  try {
    // Zeroed, so that a tile cut short by an abort never samples from undefined positions.
    engine.coordinates.assign(tilePoints, MapPoint{});
    if (engine.record->depth != kSampledDepth) {
      engine.wideRow.assign(static_cast<std::size_t>(std::max(engine.tileWidth, 0)), WideMapPoint{});
    }
  } catch (const std::bad_alloc&) {
    FreeTileBuffers(engine);
    return kResultOutOfMemory;
  }
  return kResultOk;
}

void FreeTileBuffers(EngineBlock& engine) {
  engine.coordinates = {};
  engine.wideRow = {};
}

void ProcessOutputRect(EngineBlock& engine, const void* filterEngine, MapRowsFunction mapRows, bool reportsProgress) {
  const abi::FilterRecord& record = *engine.record;
  if (!record.inData || !record.outData) return;
  if (engine.tileWidth <= 0 || engine.tileHeight <= 0 || engine.coordinates.empty()) return;
  if (record.depth != kSampledDepth && engine.wideRow.size() < static_cast<std::size_t>(engine.tileWidth)) return;
  const abi::Rect16 out = record.outRect;
  // The preview may ask for more than a tile at once; it is done in tile-sized pieces.
  for (std::int32_t top = out.top; top < out.bottom; top += engine.tileHeight) {
    for (std::int32_t left = out.left; left < out.right; left += engine.tileWidth) {
      const Piece piece{top, left, std::min(engine.tileHeight, out.bottom - top),
                        std::min(engine.tileWidth, out.right - left)};
      MapPiece(engine, filterEngine, mapRows, reportsProgress, piece);
      if (engine.result != kResultOk) return;
      SamplePiece(engine, piece);
    }
  }
}

void SetBufferSpace(abi::FilterRecord& record, std::int64_t bytes) {
  record.bufferSpace =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(bytes, 0, std::numeric_limits<std::int32_t>::max()));
}

void ShowWaitCursor() { Tarvo::GetUserInterface().SetWaitCursor(true); }

}  // namespace Project::driver
